#pragma once
// The about box: the program's title, thanks, and the sources of the Quran texts it carries
// with their terms.
#include <QDialog>

class QLabel;
class QTextEdit;

class Tpropose : public QDialog
{
    Q_OBJECT
public:
    explicit Tpropose(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;        // the program's title
    QTextEdit *RichEdit1 = nullptr;  // the acknowledgement text

    // The acknowledgement text: thanks, then the sources of the texts and their notice.
    static QString acknowledgement();

protected:
    void showEvent(QShowEvent *e) override;
};
