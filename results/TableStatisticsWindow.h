#pragma once
// The table-statistics window: a check list of the totals of the verse or surah table, from
// which the user builds a small table of chosen values (alone or summed) with their prime
// factorisations, and exports it to a workbook. The main window fills the check list and
// shows the window without waiting; showing it clears the small table.
#include <QDialog>

class QListWidget;
class QPushButton;
class TStringGrid;

class TIhsaa : public QDialog
{
    Q_OBJECT
public:
    explicit TIhsaa(QWidget *parent = nullptr);

    QListWidget *CheckListBox1 = nullptr;  // one checkable item per statistic
    QPushButton *BitBtn1 = nullptr;        // workbook
    QPushButton *BitBtn2 = nullptr;        // check all
    QPushButton *BitBtn3 = nullptr;        // uncheck all
    QPushButton *BitBtn4 = nullptr;        // add the checked items
    QPushButton *BitBtn5 = nullptr;        // add the sum of the checked items
    QPushButton *BitBtn6 = nullptr;        // clear the table
    QPushButton *BitBtn7 = nullptr;        // add an empty row
    TStringGrid *Stid1 = nullptr;          // label, value, factorisation

    // The check list becomes the items (unchecked), the table is cut to one data row and the
    // window shows itself without blocking the main window.
    void fill(const QStringList &items);

    void checkAll(bool on);                // BitBtn2 / BitBtn3
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QStringList checkedItems() const;
};
