// The typed-text window (Ctrl+R) as a user drives it: imports in the three encodings, the
// selection read-out, the whole-text tally of an imported copy of the text, the tallies of its
// menu into the word-sort window; and the word-sort window's extra commands: the merge of a
// word-by-word listing, the complementary words and the letter summing. Expected figures are
// counted here from the texts themselves.
#include "Corpus.h"
#include "Globals.h"
#include "QueuedAnswers.h"
#include "ResultRows.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "TypedTextWindow.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "ResultWindows.h"

namespace {

// Distinct words in order of first occurrence with their counts, counted with a regular
// expression.
QList<QPair<QString, qint64>> orderedTally(const QStringList &words)
{
    QList<QPair<QString, qint64>> out;
    QHash<QString, int> at;
    for (const QString &w : words) {
        auto it = at.find(w);
        if (it == at.end()) {
            at.insert(w, int(out.size()));
            out.append({w, 1});
        } else {
            ++out[*it].second;
        }
    }
    return out;
}

QList<QPair<QString, qint64>> rowPairs(const ResultWindow *w)
{
    QList<QPair<QString, qint64>> out;
    for (const Results::Row &r : w->rows())
        out.append({r.item, r.repetition});
    return out;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestTypedText : public MainWindowTest
{
    Q_OBJECT

    TForm15 *typed() const { return form->windows.form15; }
    TForm3 *words() const { return form->windows.form3; }

    void select(int start, int end)
    {
        QTextCursor c = typed()->RichEdit1->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        typed()->RichEdit1->setTextCursor(c);
    }

private slots:
    void opensWithoutBlockingAndImportsThreeEncodings()
    {
        startQueued();
        QApplication::setActiveWindow(form.get());
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(typed()->isVisible());
        QVERIFY(!typed()->isModal());
        QCOMPARE(typed()->RichEdit1->toPlainText(), QStringLiteral("بسم الله الرحمن الرحيم"));

        // سلام عليكم in Windows-1256, written byte by byte.
        const QByteArray cp1256("\xD3\xE1\xC7\xE3 \xDA\xE1\xED\xDF\xE3");
        const QString greeting = QStringLiteral("سلام عليكم");
        const QString second = QStringLiteral("قال\r\nرب");
        struct Case {
            const char *name;
            QByteArray bytes;
            QString text;
        };
        const Case cases[] = {
            {"bom.txt", QByteArray("\xEF\xBB\xBF") + greeting.toUtf8(), greeting},
            {"plain.txt", second.toUtf8(), QStringLiteral("قال\nرب")},
            {"arabic.txt", cp1256, greeting},
        };
        for (const Case &c : cases) {
            const QString path = home->filePath(QLatin1String(c.name));
            QVERIFY(writeBytes(path, c.bytes));
            QVERIFY2(typed()->importFile(path), c.name);
            QCOMPARE(typed()->RichEdit1->toPlainText(), c.text);
            QCOMPARE(typed()->windowTitle(), QStringLiteral(" نص من ملف ") + path);
        }
        // Typing keeps the caption of the file.
        typed()->RichEdit1->moveCursor(QTextCursor::End);
        typed()->RichEdit1->insertPlainText(QStringLiteral(" كتب"));
        QCOMPARE(typed()->windowTitle(), QStringLiteral(" نص من ملف ") + home->filePath(QStringLiteral("arabic.txt")));

        // A file that cannot be read changes nothing and says so.
        QueuedAnswers::message();
        QVERIFY(!typed()->importFile(home->filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(QueuedAnswers::takeShown().size(), 1);
        QCOMPARE(typed()->RichEdit1->toPlainText(), greeting + QStringLiteral(" كتب"));

        // Clearing empties the text and leaves nothing to select or clear.
        typed()->BitBtn2Click();
        QVERIFY(typed()->RichEdit1->toPlainText().isEmpty());
        QVERIFY(!typed()->BitBtn2->isEnabled() && !typed()->BitBtn4->isEnabled() && !typed()->BitBtn3->isEnabled());
        typed()->PopupMenu1Popup();
        QVERIFY(!typed()->N5->isEnabled());
    }

    void selectionReadout()
    {
        startQueued();
        typed()->RichEdit1->setPlainText(QStringLiteral("بسم الله\nالرحمن 12 الرحيم"));
        typed()->BitBtn4Click();
        QVERIFY(typed()->BitBtn3->isEnabled());
        // Five blank-separated runs over two lines (the number is one of them), the letters
        // counted one by one.
        const QString all = typed()->RichEdit1->toPlainText();
        QCOMPARE(typed()->Label1->text(), QStringLiteral("عدد الكلمات 5    عدد الحروف ") + QString::number(lettersOf(all)));
        select(0, 3);
        QCOMPARE(typed()->Label1->text(), QStringLiteral("عدد الكلمات 1    عدد الحروف 3"));
        // A selection without a letter empties the read-out.
        const int digits = int(all.indexOf(QStringLiteral("12")));
        select(digits, digits + 2);
        QVERIFY(typed()->Label1->text().isEmpty());
        typed()->PopupMenu2Popup();
        QVERIFY(!typed()->N9->isEnabled());
        select(0, 0);
        QVERIFY(typed()->Label1->text().isEmpty());
        QVERIFY(!typed()->BitBtn3->isEnabled());
    }

    void importedCopyOfTheTextTalliesAsTheCorpus()
    {
        startQueued();
        const QString text = corpus().working().join(QStringLiteral("\r\n"));
        const QString path = home->filePath(QStringLiteral("copy.txt"));
        QVERIFY(TextFile::writeText(path, text, true));
        QVERIFY(typed()->importFile(path));
        const QStringList all = wordsOf(text);

        QList<QPair<QString, qint64>> summary;
        QString status;
        QVERIFY(withResultWindow([&](ResultWindow *w) {
            summary = rowPairs(w);
            status = w->Label2->text();
        }, [&] { typed()->N5Click(); }));
        QCOMPARE(summary, orderedTally(all));
        QVERIFY(status.startsWith(QStringLiteral("الكلمات ") + QString::number(all.size()) + QStringLiteral("    النوع ")
                                  + QString::number(summary.size())));

        int listed = 0;
        bool allOnes = true;
        QVERIFY(withResultWindow([&](ResultWindow *w) {
            listed = int(w->rows().size());
            for (const Results::Row &r : w->rows())
                allOnes = allOnes && r.repetition == 1;
            QCOMPARE(w->RadioGroup1->count(), 4);
        }, [&] { typed()->N6Click(); }));
        QCOMPARE(listed, int(all.size()));
        QVERIFY(allOnes);
        QVERIFY(form->Gauge1->isHidden());
    }

    void menuTalliesKeepTheirAnswers()
    {
        startQueued();
        typed()->RichEdit1->setPlainText(QStringLiteral("كتب كتاب الكاتب، كتب كتبكتب"));
        const QString mainBegin = Unit1::a;
        QList<QPair<QString, qint64>> rows;
        QString title;
        QueuedAnswers::text(QStringLiteral("ك"));
        QueuedAnswers::text(QStringLiteral("ب"));
        QVERIFY(withResultWindow([&](ResultWindow *w) {
            rows = rowPairs(w);
            title = w->windowTitle();
        }, [&] { typed()->N3Click(); }));
        const QList<QPair<QString, qint64>> expected = {
            {QStringLiteral("كتب"), 2}, {QStringLiteral("كتاب"), 1}, {QStringLiteral("كتبكتب"), 1}};
        QCOMPARE(rows, expected);
        QCOMPARE(title, QStringLiteral("إحصاء كل الكلمات التي تبدأ بـ *ك*   وتنتهي بـ *ب*  في النص المعروض"));
        QCOMPARE(typed()->lastBegin(), QStringLiteral("ك"));
        QCOMPARE(typed()->lastEnd(), QStringLiteral("ب"));
        QCOMPARE(Unit1::a, mainBegin);  // the main window's colouring state is left alone

        // Independent search of the main window: only the words of exactly three letters.
        form->N104->setChecked(true);
        QueuedAnswers::text(QStringLiteral("كتب"));
        QVERIFY(withResultWindow([&](ResultWindow *w) { rows = rowPairs(w); }, [&] { typed()->N1Click(); }));
        QCOMPARE(rows, (QList<QPair<QString, qint64>>{{QStringLiteral("كتب"), 2}}));
        form->N104->setChecked(false);
        QueuedAnswers::text(QStringLiteral("كتب"));
        QVERIFY(withResultWindow([&](ResultWindow *w) { rows = rowPairs(w); }, [&] { typed()->N1Click(); }));
        QCOMPARE(rows, (QList<QPair<QString, qint64>>{{QStringLiteral("كتب"), 2}, {QStringLiteral("كتبكتب"), 1}}));

        // A cancelled answer ends the command without a window.
        QVERIFY(!withResultWindow([](ResultWindow *) {}, [&] { typed()->N7Click(); }));
        // The word-sort window of a typed text offers no complementary words.
        QVERIFY(withResultWindow([&](ResultWindow *) {
            words()->extrasPopup();
            QVERIFY(!words()->N23->isEnabled());
        }, [&] { typed()->N5Click(); }));
    }

    void mergeOfAWordByWordListing()
    {
        startQueued();
        // Ten words, قال three times: eight kinds.
        const QStringList list = {QStringLiteral("قال"), QStringLiteral("رب"), QStringLiteral("قال"),
                                  QStringLiteral("اغفر"), QStringLiteral("لي"), QStringLiteral("قال"),
                                  QStringLiteral("ولأخي"), QStringLiteral("وأدخلنا"), QStringLiteral("في"),
                                  QStringLiteral("رحمتك")};
        ResultFill f;
        f.listing = Results::Listing::Detailed;
        f.rows = Results::fromList(list, false);
        TForm3 *w = words();
        w->fill(f);
        w->extrasPopup();
        QVERIFY(w->N51->isVisible());
        w->RadioGroup1->setItemIndex(3);  // shown by letters, not in text order
        w->N51Click();
        QCOMPARE(w->rows().size(), 8);
        QCOMPARE(w->rows().first().item, QStringLiteral("قال"));
        QCOMPARE(w->rows().first().repetition, 3);
        qint64 weighted = 0;
        for (const Results::Row &r : w->rows())
            weighted += lettersOf(r.item) * r.repetition;
        QCOMPARE(weighted, lettersOf(list.join(QString())));
        QCOMPARE(w->Label2->text(), QStringLiteral("الكلمات 10    النوع 8    الحروف ") + QString::number(weighted));
        QCOMPARE(w->RadioGroup1->count(), 5);
        QVERIFY(!w->StringGrid1->isColumnHidden(ResultModel::Repetition));
        w->extrasPopup();
        QVERIFY(!w->N51->isVisible());
    }

    void complementaryWords()
    {
        startQueued();
        TForm3 *w = words();
        // The words of verse 1; table-only search off: every other word of the whole text.
        ResultFill f;
        f.rows = Results::fromList(wordsOf(corpus().working().at(0)), false);
        w->fill(f);
        w->N23Click();
        QSet<QString> held;
        for (const QString &x : wordsOf(corpus().working().at(0)))
            held.insert(x);
        QStringList rest;
        for (const QString &x : wordsOf(corpus().working().join(QLatin1Char('\n'))))
            if (!held.contains(x))
                rest << x;
        QCOMPARE(rowPairs(w), orderedTally(rest));
        QCOMPARE(w->windowTitle(), QStringLiteral("إحصاء كل الكلمات المكمِّلة في القرآن الكريم كله "));

        // Surahs, table-only: the surah of the first selected row, whatever the display box holds.
        form->fillWholeTable(false);
        form->N88->setChecked(true);
        grid()->setRow(3);
        form->RichEdit1->clear();
        w->fill(f);
        w->N23Click();
        rest.clear();
        for (const QString &x : wordsOf(corpus().souar.value(3)))
            if (!held.contains(x))
                rest << x;
        QCOMPARE(rowPairs(w), orderedTally(rest));
        QCOMPARE(w->windowTitle(), QStringLiteral("إحصاء كل الكلمات المكمِّلة   في سورة ") + Tri::surahName(3));

        // A table that holds every word of its scope: the empty state.
        f.rows = Results::fromList(wordsOf(corpus().souar.value(3)), false);
        w->fill(f);
        w->N23Click();
        QVERIFY(w->rows().isEmpty());
        QCOMPARE(w->Label2->text(), Results::kNoResult);
        form->N88->setChecked(false);
    }

    void letterSumming()
    {
        startQueued();
        TForm3 *w = words();
        ResultFill f;
        f.rows = Results::fromList({QStringLiteral("بيت"), QStringLiteral("باب"), QStringLiteral("تب")}, false);
        w->fill(f);
        w->show();  // showing builds the all-rows letters box
        // Letters of all rows: ب 4, ت 2, ي 1, ا 1.
        auto lineOf = [w](QChar letter) {
            for (int i = 2; i < w->ListBox2->count(); ++i)
                if (Letters::lineLetter(w->ListBox2->item(i)->text()) == letter)
                    return i;
            return -1;
        };
        auto click = [w](int i) {
            w->ListBox2->setCurrentRow(i);
            w->ListBox2Click();
        };
        const int ba = lineOf(u'ب'), ta = lineOf(u'ت');
        QVERIFY(ba > 1 && ta > 1);
        w->N47->setChecked(true);
        w->N47Click();
        click(ba);
        click(ta);
        QCOMPARE(w->Label2->text(), QStringLiteral("2.3  =  6") + QString(13, QLatin1Char(' ')) + QStringLiteral(" ب ت"));
        // A line below the closing rule shows its own number and leaves the sum.
        int below = -1;
        for (int i = w->ListBox2->count() - 1; i > ta; --i)
            if (Tri::numberall64(w->ListBox2->item(i)->text()) > 1 && w->ListBox2->item(i)->text().startsWith(QStringLiteral("حروف"))) {
                below = i;
                break;
            }
        QVERIFY(below > 0);
        const qint64 absent = Tri::numberall64(w->ListBox2->item(below)->text());
        click(below);
        QCOMPARE(w->Label2->text(), Tri::tahleel(absent) + QStringLiteral("  =  ") + QString::number(absent));
        QCOMPARE(w->letterSum().p9, 6);
        // Cancelling the sum brings the saved status line back.
        w->N49Click();
        QCOMPARE(w->Label2->text(), w->savedStatus());
        QCOMPARE(w->letterSum().p9, 0);
        // Summing off: a click shows the line's number alone.
        w->N47->setChecked(false);
        click(ba);
        QCOMPARE(w->Label2->text(), QStringLiteral("2.2  =  4"));

        // The first word that ends with the line's letter.
        w->ListBox2->setCurrentRow(lineOf(u'ت'));
        w->harfBidayaNihaya(false);
        QCOMPARE(w->StringGrid1->Row(), 1);
        w->ListBox2->setCurrentRow(lineOf(u'ب'));
        w->harfBidayaNihaya(false);
        QCOMPARE(w->StringGrid1->Row(), 2);

        // A letter line of the current word's letters box colours that letter in the display
        // box and shows its count factorised: باب has ب at its first and last places.
        QCOMPARE(w->RichEdit1->toPlainText(), QStringLiteral("باب"));
        int line = -1;
        for (int i = 2; i < w->ListBox1->count(); ++i)
            if (Letters::lineLetter(w->ListBox1->item(i)->text()) == u'ب')
                line = i;
        QVERIFY(line > 1);
        w->ListBox1->setCurrentRow(line);
        w->ListBox1Click();
        QCOMPARE(w->Label2->text(), QStringLiteral("2  =  2"));
        auto colourAt = [w](int pos) {
            QTextCursor c(w->RichEdit1->document());
            c.setPosition(pos + 1);
            return c.charFormat().foreground().color();
        };
        const QColor match = form->displayStyle().match;
        QCOMPARE(colourAt(0), match);
        QVERIFY(colourAt(1) != match);
        QCOMPARE(colourAt(2), match);
        w->close();
    }
};

QTEST_MAIN(TestTypedText)
#include "tst_typedtext.moc"
