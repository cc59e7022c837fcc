#pragma once
// The between-verses window: the matches of a cross-verse search, each running from one
// verse (or surah) into the next, with the text of the verses it joins.
#include <QDialog>

class DisplayBox;
class Host;
class QLabel;
class QPushButton;
class QSplitter;
class TStringGrid;

class Tbayna_alayate : public QDialog
{
    Q_OBJECT
public:
    // The display box takes the main display box's font and colour, and its text mapping.
    explicit Tbayna_alayate(Host *host, QWidget *parent = nullptr);

    QLabel *Panel1 = nullptr;          // result line
    QPushButton *BitBtn1 = nullptr;    // close
    QPushButton *BitBtn2 = nullptr;    // workbook of the grid
    DisplayBox *RichEdit1 = nullptr;   // text of the selected row
    QSplitter *Splitter1 = nullptr;
    TStringGrid *StringGrid1 = nullptr;

    // The filler has written rows 1 .. count: sets the result line and the row count and
    // shows the window without blocking the one that filled it.
    void showResult(int count);

    void StringGrid1SelectCell(int row);
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void refresh();  // display style, row 1 shown and the grid focused
    void numberRows(int upTo);
    Host *m_host;
    int m_numbered = 0;  // column 0 holds 1 .. m_numbered
};
