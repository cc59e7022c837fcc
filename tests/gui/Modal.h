#pragma once
// Answering modal windows from a test.
//
// The program's own boxes (message box, input boxes, question box, save dialog) are answered
// through their seam, QueuedAnswers: queue the answers, run the command, compare what the
// boxes showed. onModal() is for the other modal windows, and for tests of the boxes
// themselves: the window runs its own event loop, so the test schedules what to do once it
// is shown.
#include "QueuedAnswers.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

inline void onModal(const std::function<void(QWidget *)> &act, int tries = 1000)
{
    QTimer::singleShot(5, [act, tries] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w->isVisible())
            act(w);
        else if (tries > 0)
            onModal(act, tries - 1);
    });
}

namespace QueuedAnswers {
// What the boxes answered from the queue showed since the last look, in order.
inline QStringList takeShownTexts()
{
    QStringList out;
    for (const Shown &s : takeShown())
        out << s.text;
    return out;
}

// Readable failures of QCOMPARE over what the boxes showed.
inline char *toString(const Shown &s)
{
    static const char *const kinds[] = {"message", "number", "text", "question", "save"};
    return QTest::toString(QString::fromLatin1(kinds[int(s.box)]) + QStringLiteral(": ") + s.text);
}
} // namespace QueuedAnswers
