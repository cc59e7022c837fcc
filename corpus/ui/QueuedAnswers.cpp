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

void push(QueuedAnswers::Box box, const QString &text = {})
{
    queue().enqueue({box, text});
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
    if (queue().isEmpty())
        return std::nullopt;
    Answer a = queue().dequeue();
    record().append({box, shown});
    if (a.box != box)
        a = Answer{box, {}};   // the cancel of the box that came
    return a;
}

} // namespace QueuedAnswers
