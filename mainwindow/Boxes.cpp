/*
 * Forwards to the message box and the two input boxes, storing each input answer in Unit1::idkh
 * before returning it.
 */
#include "Boxes.h"

#include "Globals.h"
#include "MessageBox.h"
#include "TextInputBox.h"

void Unit1::ShowMessa(const QString &text)
{
    Unit10::showMessage(text);
}

QString Unit1::idkhale(const QString &prompt)
{
    idkh = idkhal()->ask(prompt);
    return idkh;
}

QString Unit1::idkhale2(const QString &prompt)
{
    idkh = idkhal2()->ask(prompt);
    return idkh;
}
