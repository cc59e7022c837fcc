#pragma once
// Helpers of the result-window tests: words and letters counted here, independently of the
// program, a command that opens a result window modally run with a look at the window, the
// six orthographies with their keys, and the display box looked at under each face.
#include "Colouring.h"
#include "Corpus.h"
#include "DisplayBox.h"
#include "ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The words of a text as a regular expression finds them: runs of letters and diacritics.
inline QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Letters counted one by one: every letter but the small yeh.
inline qint64 lettersOf(const QString &text)
{
    qint64 n = 0;
    for (const QChar c : text)
        n += c.isLetter() && c.unicode() != 0x06E6;
    return n;
}

// Runs a command that opens a result window modally; act sees the window, which is then
// closed. Nothing is left waiting once the command has returned. Returns whether a window
// opened.
inline bool withResultWindow(const std::function<void(ResultWindow *)> &act, const std::function<void()> &command)
{
    auto live = std::make_shared<bool>(true);
    auto opened = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [live, opened, act, poll](int tries) {
        QTimer::singleShot(5, [live, opened, act, poll, tries] {
            if (!*live)
                return;
            if (auto *rw = qobject_cast<ResultWindow *>(QApplication::activeModalWidget()); rw && rw->isVisible()) {
                *live = false;
                *opened = true;
                act(rw);
                rw->close();
            } else if (tries > 0) {
                (*poll)(tries - 1);
            }
        });
    };
    (*poll)(400);
    command();
    *live = false;
    return *opened;
}

// Under the dotless orthography the face items of a result window's display box choose the
// box's face only. Each face in turn, row 1 selected: every cell of the item column shows its
// item as written; the display box shows row 1's item (`written`) as written, or undotted
// (`undotted`) under the dotless Kufi face alone.
inline void facesChangeOnlyTheDisplayBox(ResultWindow *w, const QString &written, const QString &undotted)
{
    QVERIFY(w->N61->isVisible());
    QCOMPARE(w->rows().value(0).item, written);
    const QAbstractItemModel *m = w->StringGrid1->model();
    struct Face { QAction *item; bool undotted; };
    const Face faces[] = {{w->N60, false}, {w->N61, true}, {w->N52, false}, {w->N61, true}, {w->N60, false}};
    for (const Face &f : faces) {
        f.item->trigger();
        QVERIFY(f.item->isChecked());
        w->StringGrid1->setRow(1);
        const QString face = f.item->objectName();
        QVERIFY2(w->RichEdit1->toPlainText() == (f.undotted ? undotted : written), qPrintable(face));
        QStringList shownOtherwise;
        for (int r = 0; r < w->rows().size(); ++r) {
            const QString cell = m->index(r, ResultModel::Item).data(Qt::DisplayRole).toString();
            if (cell != w->rows().at(r).item)
                shownOtherwise << cell;
        }
        QVERIFY2(shownOtherwise.isEmpty(), qPrintable(face + QLatin1Char(' ') + shownOtherwise.mid(0, 5).join(u'|')));
    }
}

// The six orthographies, each with the main window's key that installs it and its name.
inline const Orthography kEveryOrthography[] = {Orthography::First,     Orthography::Hafs,
                                                 Orthography::Modern,    Orthography::HafsPlain,
                                                 Orthography::ModernPlain, Orthography::Dotless};

inline QKeySequence orthographyKey(Orthography o)
{
    switch (o) {
    case Orthography::First: return QKeySequence(Qt::SHIFT | Qt::Key_F1);
    case Orthography::Hafs: return QKeySequence(Qt::SHIFT | Qt::Key_F2);
    case Orthography::Modern: return QKeySequence(Qt::SHIFT | Qt::Key_F3);
    case Orthography::HafsPlain: return QKeySequence(Qt::SHIFT | Qt::Key_F4);
    case Orthography::ModernPlain: return QKeySequence(Qt::SHIFT | Qt::Key_F5);
    default: return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X);
    }
}

// Installs an orthography as the user does, by its key in the main window (made the active
// window first). True when that orthography is then in force.
template <class MainWindow>
bool useOrthography(MainWindow *main, Orthography o)
{
    QApplication::setActiveWindow(main);
    QTest::keySequence(main, orthographyKey(o));
    return main->corpusRef().orthography == o;
}

inline QString orthographyName(Orthography o)
{
    switch (o) {
    case Orthography::First: return QStringLiteral("first script");
    case Orthography::Hafs: return QStringLiteral("Hafs");
    case Orthography::Modern: return QStringLiteral("modern");
    case Orthography::HafsPlain: return QStringLiteral("Hafs without diacritics");
    case Orthography::ModernPlain: return QStringLiteral("modern without diacritics");
    default: return QStringLiteral("dotless");
    }
}

// Each face item in turn (the dotless Kufi one too, hidden outside the dotless orthography):
// the display box should show row 1's item whole, its letters and marks clear of the
// viewport's top and bottom rows, and at a readable size, its ink at least two fifths of the
// viewport's height. Returns the faces that fail, with what their ink covered.
inline QStringList facesNotShowingTheItemWhole(ResultWindow *w, const QString &orthography)
{
    QStringList failed;
    for (QAction *face : {w->N52, w->N60, w->N61}) {
        face->trigger();
        w->StringGrid1->setRow(1);
        const InkRows ink = inkRows(w->RichEdit1);
        const bool whole = ink.first > 0 && ink.last < ink.height - 1;
        const bool readable = ink.size() * 5 >= ink.height * 2;
        if (!whole || !readable)
            failed << QStringLiteral("%1, %2, %3: ink rows %4..%5 of %6")
                          .arg(w->objectName(), orthography, face->text())
                          .arg(ink.first).arg(ink.last).arg(ink.height);
    }
    return failed;
}
