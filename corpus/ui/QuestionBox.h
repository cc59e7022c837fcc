#pragma once
// The program's yes/no question box: the message box with "نعم" and "لا".
#include "MessageBox.h"

class QuestionBox : public TForm10 {
    Q_OBJECT
public:
    explicit QuestionBox(QWidget *parent = nullptr);

    // Label1 holds the question; BitBtn1 is "نعم", on the right.
    QPushButton *BitBtn2 = nullptr;  // "لا", on the left; also Escape, and Enter unless moved

    // Shows the question modally over the window the user is working in; true for "نعم".
    bool ask(const QString &question);
};

// The one question box of the program, made on first use.
QuestionBox *questionBox();
