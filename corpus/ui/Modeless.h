#pragma once
// Windows meant to stay usable while a modal window is open (the comparison window, number
// analysis, the notebook, repetition of repetition, between-verses, the weight pattern window),
// and where the keyboard goes among the program's windows.
//
// A modal window blocks every other window of the program, a plain modeless one included,
// unless that window belongs to it. showModeless() shows the window (maximized when asked)
// with the modal window open at that moment as its transient parent, so it takes clicks and
// keys over it; with no modal window open it is shown as an ordinary window of its own
// parent. Call it each time such a window is shown: it shows the window again whatever the
// desktop made of it (minimised, taken off the screen), raises it and gives it the keyboard.
//
// giveKeyboard() raises a window and asks the desktop for the keyboard for it, with a request
// made at the server's time of the moment, which no choice the desktop has just made of its own
// outdates. A modal window that closes gives the keyboard back this way to the window it was
// opened from, whichever window the desktop would choose.
class QWidget;

void showModeless(QWidget *window, bool maximized = false);
void giveKeyboard(QWidget *window);
