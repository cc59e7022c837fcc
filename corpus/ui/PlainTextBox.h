#pragma once
// A multi-line plain text box the user types into. Clipboard content that holds no format at
// all (nothing copied since the login, or the program that copied has quit) is nothing to
// paste: Ctrl+V, the middle button, a drop or a paste command leave the text as it is. The
// base box would crash on it.
#include <QPlainTextEdit>

class PlainTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
