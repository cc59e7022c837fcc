#pragma once
// Helpers of the result-window tests: words and letters counted here, independently of the
// program, and a command that opens a result window modally run with a look at the window.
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
