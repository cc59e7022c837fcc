#pragma once
// Helpers of the result-window tests: words and letters counted here, independently of the
// program, and a command that opens a result window modally run with a look at the window.
#include "ResultWindow.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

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
