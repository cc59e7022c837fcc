/*
 * Builds the notebook's yes/no box: a QuestionBox with its own object name and title.
 */
#include "NotebookQuestionBox.h"

TForm12::TForm12(QWidget *parent) : QuestionBox(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("  تأكيد"));
}
