#pragma once
// The repetition-of-repetition window: the distinct values of a numeric column with how
// often each occurs and the prime factorisations of both. It sorts by either column,
// reverses, repeats the counting on its own count column and exports to a workbook. It is
// shown without being modal and keeps its table between showings.
#include <QDialog>

class QPushButton;
class QRadioButton;
class StringGridData;
class TStringGrid;

class Ttikrar_atikrar : public QDialog
{
    Q_OBJECT
public:
    explicit Ttikrar_atikrar(QWidget *parent = nullptr);

    QRadioButton *RadioButton1 = nullptr;  // sort by column 2 (the values)
    QRadioButton *RadioButton2 = nullptr;  // sort by column 3 (the counts)
    QPushButton *BitBtn1 = nullptr;        // workbook
    QPushButton *BitBtn2 = nullptr;        // reverse the order
    QPushButton *BitBtn3 = nullptr;        // repeat on the counts
    TStringGrid *StringGrid1 = nullptr;

    // The repetition of repetition of column col of the table, then the window shows itself
    // (over the modal window open at the time).
    void fill(const StringGridData &table, int col);

    void sortRows(bool byValue);           // both radio buttons
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void reset();                          // grid focused, row 1, no radio button checked
};
