#include "PlainTextBox.h"

#include <QMimeData>

namespace {

// Whether the content holds anything a paste could insert.
bool holdsSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

bool PlainTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return holdsSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    if (holdsSomething(source))
        QPlainTextEdit::insertFromMimeData(source);
}
