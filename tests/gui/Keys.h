#pragma once
// Typing into a widget from a test, one character at a time.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Sends a key press and release carrying each character of the text, as the keyboard would.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        int key = 0;
        if (ch == QLatin1Char('+'))
            key = Qt::Key_Plus;
        else if (ch.unicode() < 0x80)
            key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}
