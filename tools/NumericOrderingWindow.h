#pragma once
// The numeric ordering window: the code of every letter of the table's verses (all rows, or
// the selected one) in text order, joined by dots, to read, select and copy, with or without
// the dots. Modeless; made once at start-up and only hidden when closed.
#include <QWidget>

class Host;
class QPlainTextEdit;
class QPushButton;

class TForm14 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm14(Host *host, QWidget *parent = nullptr);

    QPlainTextEdit *RichEdit1 = nullptr;   // the ordering, one line
    QPushButton *BitBtn5 = nullptr;        // ordering of the selected row
    QPushButton *BitBtn4 = nullptr;        // ordering of every row
    QPushButton *BitBtn1 = nullptr;        // select all
    QPushButton *BitBtn6 = nullptr;        // clear
    QPushButton *BitBtn2 = nullptr;        // copy
    QPushButton *BitBtn3 = nullptr;        // remove or restore the dots

    // Shows the window over the window in use, centred on the main window.
    void open();

    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();

    // True when one of the first four characters of the text is a dot.
    static bool ni9at(const QString &text);

private:
    void setOrdering(const QString &text);  // a new ordering: the dots back, the kept text gone
    void setText(const QString &text);      // the text of the box
    void RichEdit1Change();
    void RichEdit1SelectionChange();
    Host *m_host;
    QString s;                              // the dotted text while the dots are removed
};
