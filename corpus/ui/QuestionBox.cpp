/*
 * Builds the yes/no box on the message box's form by adding a "لا" button beside the existing one,
 * and makes "لا" the default. ask either returns a queued answer without showing anything or shows
 * the box modally. questionBox keeps a single instance that later calls reuse.
 */
#include "QuestionBox.h"

#include "QueuedAnswers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QuestionBox::QuestionBox(QWidget *parent) : TForm10(parent)
{
    setObjectName(QStringLiteral("QuestionBox"));
    BitBtn1->setText(QStringLiteral("نعم"));
    BitBtn2 = new QPushButton(QStringLiteral("لا"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Clicking "لا" goes through reject, so Escape and closing the window also give false.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Replacing or losing something must be chosen on purpose: Enter answers no.
    BitBtn1->setDefault(false);
    BitBtn1->setAutoDefault(false);
    BitBtn2->setDefault(true);

    auto *column = static_cast<QVBoxLayout *>(layout());
    column->removeWidget(BitBtn1);
    auto *buttons = new QHBoxLayout;   // right to left: yes on the right, no on the left
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    column->addLayout(buttons);
}

bool QuestionBox::ask(const QString &question)
{
    setMessage(question);
    // The question is set before the queue is read, so the question recorded for a queued answer
    // is the one the box would have shown.
    if (const auto queued = QueuedAnswers::take(QueuedAnswers::Box::Question, question))
        return queued->yes;
    BitBtn2->setFocus();
    return Unit10::execBox(this) == QDialog::Accepted;
}

QuestionBox *questionBox()
{
    // QPointer goes null if the box is deleted, and the next call then builds a new one.
    static QPointer<QuestionBox> box;
    if (!box)
        box = new QuestionBox;
    return box;
}
