// The about box: opened modally from the help menu, titled with the program's name, and
// crediting the sources of the Quran texts with their terms.
#include "AboutBox.h"

#include <QAction>
#include <QLabel>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "Modal.h"

class TestAbout : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { form.reset(); }

    void helpItemShowsTheAboutBoxModally()
    {
        QAction *item = form->findChild<QAction *>(QStringLiteral("N108"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(item->text(), QStringLiteral("حول البرنامج"));

        QWidget *shown = nullptr;
        QString title, text;
        bool readOnly = false;
        onModal([&](QWidget *w) {
            shown = w;
            auto *box = qobject_cast<Tpropose *>(w);
            if (box) {
                title = box->Label1->text();
                text = box->RichEdit1->toPlainText();
                readOnly = box->RichEdit1->isReadOnly();
            }
            w->close();
        });
        item->trigger();
        QCOMPARE(shown, static_cast<QWidget *>(form->windows.propose));
        QCOMPARE(title, QStringLiteral("Zilmora"));
        QVERIFY(readOnly);
        // The texts' sources, their licence, the corpus of the waw positions, and the notice
        // that comes with the texts.
        for (const char *credit : {"Tanzil Project", "https://tanzil.net", "Creative Commons Attribution 3.0",
                                   "Uthmani", "Simple", "Quranic Arabic Corpus", "https://corpus.quran.com",
                                   "Copyright (C) 2007-2023 Tanzil Project"})
            QVERIFY2(text.contains(QLatin1String(credit)), credit);
        QVERIFY(!form->windows.propose->isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
