#pragma once
// Windows meant to stay usable while a modal window is open (the comparison window, number
// analysis, the notebook, repetition of repetition, between-verses).
//
// A modal window blocks every other window of the program, a plain modeless one included,
// unless that window belongs to it. showModeless() shows the window (maximized when asked)
// with the modal window open at that moment as its transient parent, so it takes clicks and
// keys over it; with no modal window open it is shown as an ordinary window of its own
// parent. Call it each time such a window is shown.
class QWidget;

void showModeless(QWidget *window, bool maximized = false);
