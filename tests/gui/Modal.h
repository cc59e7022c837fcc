#pragma once
// Acting on a modal box from a test: the boxes run their own event loop, so the test
// schedules what to do once the box is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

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
