#pragma once
// The text input box: the numeric input box without its character filter.
#include "NumberInputBox.h"

class Tidkhal2 : public Tidkhal {
    Q_OBJECT
public:
    explicit Tidkhal2(QWidget *parent = nullptr);

protected:
    bool acceptsChar(QChar ch) const override;
    QueuedAnswers::Box answerKind() const override { return QueuedAnswers::Box::Text; }
};

// The one text input box of the program, made on first use.
Tidkhal2 *idkhal2();
