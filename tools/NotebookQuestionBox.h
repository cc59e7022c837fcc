#pragma once
// The notebook's yes/no box: asks before a page is emptied and before an unsaved scratch page
// is left. Modal, so that the page it asks about is still the one shown when it is answered.
#include "QuestionBox.h"

class TForm12 : public QuestionBox {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
};
