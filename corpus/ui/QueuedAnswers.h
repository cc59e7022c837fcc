#pragma once
// Test seam of the program's own boxes: the message box, the numeric and text input boxes,
// the yes/no question box and the save dialog.
//
// An answer queued here is taken by the next of these boxes that is about to be shown. The
// box does what it does before showing itself (sets its message, prompt or filter), records
// what it would have shown, and returns the queued answer at once: nothing is shown and no
// modal loop runs, so a test drives a command that asks and tells without timers. With
// nothing queued every box is shown and runs as usual; the program itself never queues.
//
// The kind of box is part of the answer: an answer queued for one kind and taken by another
// is used up, the box that came answers as cancelled (the message box just closes, the input
// boxes give the empty answer, the question box says no, the save dialog is cancelled), and
// the record shows which box came, so that the test sees the difference.
#include <QList>
#include <QString>

#include <optional>

namespace QueuedAnswers {

enum class Box { Message, Number, Text, Question, Save };

struct Answer {
    Box box = Box::Message;
    QString text;           // input boxes: what the user types, then OK (empty: Cancel);
                            // save dialog: the file name given (empty: Cancel)
    bool yes = false;       // question box
    int filterIndex = 1;    // save dialog: the filter chosen, from 1
};

// A box answered from the queue: its kind and its message, prompt, question or filter.
struct Shown {
    Box box = Box::Message;
    QString text;
    bool operator==(const Shown &o) const { return box == o.box && text == o.text; }
    bool operator!=(const Shown &o) const { return !(*this == o); }
};

// Queue the answer of the next box.
void message();                                         // the message box, closed with OK
void number(const QString &typed);                      // the numeric input box
void text(const QString &typed);                        // the text input box
void question(bool yes);                                // the question box
void save(const QString &fileName, int filterIndex = 1);  // the save dialog

// While on, a box with nothing queued is not shown either: it answers as cancelled and is
// recorded like the others, so that a test meeting a box it did not expect goes on and fails
// on the record instead of waiting for a user. Off at start.
void setCancelUnqueued(bool on);

bool pending();              // answers queued and not yet taken
QList<Shown> takeShown();    // the boxes answered from the queue, in order, since the last call
void clear();                // drops the queued answers and the record

// For the boxes: when an answer is queued, takes it, records the box and returns the answer
// (an answer queued for another kind comes back as this kind's cancel); nullopt when nothing
// is queued and the box is to be shown.
std::optional<Answer> take(Box box, const QString &shown);

} // namespace QueuedAnswers
