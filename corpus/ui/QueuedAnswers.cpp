/*
 * Keeps the queued answers and the record of boxes answered in function-local statics shared by
 * every box. The functions named for each box add an answer to the queue, and take, called by the
 * box about to show, hands one out.
 */
#include "QueuedAnswers.h"

#include <QQueue>

#include <utility>

namespace {

QQueue<QueuedAnswers::Answer> &queue()
{
    static QQueue<QueuedAnswers::Answer> q;
    return q;
}

QList<QueuedAnswers::Shown> &record()
{
    static QList<QueuedAnswers::Shown> r;
    return r;
}

// While this is set, take answers even when the queue is empty, with the cancel of the asking box.
bool cancelUnqueued = false;

void push(QueuedAnswers::Box box, const QString &text = {}, bool yes = false, int filterIndex = 1)
{
    queue().enqueue({box, text, yes, filterIndex});
}

} // namespace

namespace QueuedAnswers {

void message()
{
    push(Box::Message);
}

void number(const QString &typed)
{
    push(Box::Number, typed);
}

void text(const QString &typed)
{
    push(Box::Text, typed);
}

void question(bool yes)
{
    push(Box::Question, {}, yes);
}

void save(const QString &fileName, int filterIndex)
{
    push(Box::Save, fileName, false, filterIndex);
}

void setCancelUnqueued(bool on)
{
    cancelUnqueued = on;
}

bool pending()
{
    return !queue().isEmpty();
}

QList<Shown> takeShown()
{
    return std::exchange(record(), {});
}

void clear()
{
    queue().clear();
    record().clear();
}

std::optional<Answer> take(Box box, const QString &shown)
{
    if (queue().isEmpty() && !cancelUnqueued)
        return std::nullopt;
    Answer a = queue().isEmpty() ? Answer{box, {}, false, 1} : queue().dequeue();
    record().append({box, shown});
    // For example, after question(true), a Number box that calls take uses up that answer, is
    // recorded as Number, and gets empty text, as if cancelled.
    if (a.box != box)
        a = Answer{box, {}, false, 1};   // the cancel of the box that came
    return a;
}

} // namespace QueuedAnswers
