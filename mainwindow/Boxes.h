#pragma once
// The main window's three routines for the program's message box and input boxes. The
// answer of an input box is also left in Unit1::idkh; an empty answer means cancelled.
#include <QString>

namespace Unit1 {

// Shows the text in the message box and returns when the box is closed.
void ShowMessa(const QString &text);

// Shows the prompt in the numeric input box modally and returns the answer.
QString idkhale(const QString &prompt);

// Shows the prompt in the text input box modally and returns the answer.
QString idkhale2(const QString &prompt);

} // namespace Unit1
