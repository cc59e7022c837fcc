#include "PlainTextBox.h"

#include <QMimeData>

bool PlainTextBox::holdsSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return holdsSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    if (holdsSomething(source))
        QPlainTextEdit::insertFromMimeData(source);
}
