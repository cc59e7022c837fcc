#pragma once
// The numeric input box: asks for a number and hands back the answer.
#include "QueuedAnswers.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tidkhal : public QDialog {
    Q_OBJECT
public:
    explicit Tidkhal(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;        // the prompt
    QLineEdit *Edit1 = nullptr;      // the answer; keeps its text between uses
    QPushButton *BitBtn1 = nullptr;  // "موافق"
    QPushButton *BitBtn2 = nullptr;  // "إلغاء"

    // Any way of closing the box other than OK (Cancel, Escape, the window's close command)
    // leaves an empty answer.
    void reject() override;

    // Shows the prompt modally and returns the answer: the edit's text after OK, empty
    // after any other way of closing.
    QString ask(const QString &prompt);

public slots:
    void BitBtn1Click();   // OK: the answer is the edit's text
    void BitBtn2Click();   // Cancel: the answer is empty

protected:
    void showEvent(QShowEvent *event) override;            // focus to the edit, all selected
    bool eventFilter(QObject *watched, QEvent *event) override;   // keys, seen before the controls
    // Whether a typed character may reach the edit.
    virtual bool acceptsChar(QChar ch) const;
    // Which box this is for a queued answer (see QueuedAnswers.h).
    virtual QueuedAnswers::Box answerKind() const { return QueuedAnswers::Box::Number; }

private:
    QString m_answer;   // the answer of the last showing
};

// The one numeric input box of the program, made on first use.
Tidkhal *idkhal();
