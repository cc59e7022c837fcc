#pragma once
// The program's message box: every message of the program is shown through it.
#include <QDialog>

class QLabel;
class QPushButton;

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;        // the message
    QPushButton *BitBtn1 = nullptr;  // "موافق"

    void setMessage(const QString &text);

public slots:
    void BitBtn1Click();
};

// The one message box of the program, made on first use.
TForm10 *Form10();

namespace Unit10 {
// The look of the boxes' message and prompt labels: centred, "Traditional Arabic", maroon.
void styleLabel(QLabel *label, int pointSize);

// Shows a box modally over the window the user is working in (centred on it) and returns
// the dialog's result.
int execBox(QDialog *box);

// Shows the text in the message box and returns when the box is closed.
void showMessage(const QString &text);
} // namespace Unit10
