/*
 * Makes the program's single text input box from the numeric one, with no validator and every
 * character accepted.
 */
#include "TextInputBox.h"

#include <QLineEdit>
#include <QPointer>

Tidkhal2::Tidkhal2(QWidget *parent) : Tidkhal(parent)
{
    setObjectName(QStringLiteral("idkhal2"));
    Edit1->setValidator(nullptr);
    Edit1->clear();
}

bool Tidkhal2::acceptsChar(QChar) const
{
    return true;
}

Tidkhal2 *idkhal2()
{
    static QPointer<Tidkhal2> box;
    // A destroyed box is made again on the next call, since the QPointer then reads null.
    if (!box)
        box = new Tidkhal2;
    return box;
}
