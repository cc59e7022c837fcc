#pragma once
// The group-table window: the rows of the verse table grouped by surah, juz, hizb or page,
// one row per group with its number, name and the totals of verses, words, letters (or code
// sums) and, after a search or count, repetitions. It sorts, filters, keeps or drops
// selected rows, lists all surahs or the missing ones, searches the table, hands a column
// to the column statistics and exports the table as a text report, a column or a workbook.
//
// A grouping command of the main window computes the rows (GroupRows) and hands them to
// fill(), then shows the window modally; on show the window sorts to mushaf order and
// writes its status line. It reaches the main window only through its Host.
#include "GroupRows.h"
#include "Host.h"
#include "ResultWindow.h"

#include <QAbstractTableModel>
#include <QDialog>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TRadioGroup;

// The group rows as the view shows them: 0 rank, 1 group number, 2 name, 3 verses, 4 words,
// 5 letters or code, 6 repetition. With no rows it shows one empty row.
class GroupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GroupModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    const Groups::Rows &rows() const { return m_rows; }
    Groups::Kind kind() const { return m_kind; }
    void setRows(Groups::Rows rows, Groups::Kind kind);
    void setHeaders(const QStringList &headers);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    Groups::Rows m_rows;
    Groups::Kind m_kind = Groups::Kind::Surahs;
    QStringList m_headers;
};

class TFormunit : public QDialog
{
    Q_OBJECT
public:
    explicit TFormunit(Host *host, QWidget *parent = nullptr);

    // --- components ---
    QLabel *Label2 = nullptr;             // status line
    QPushButton *BitBtn1 = nullptr;       // text report
    QPushButton *BitBtn2 = nullptr;       // workbook
    QProgressBar *Gauge1 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr;   // sort choice
    ResultView *StringGrid1 = nullptr;    // group table
    GroupModel *model = nullptr;

    QMenu *PopupMenu1 = nullptr;          // table menu
    QAction *N1 = nullptr;                // reverse the order
    QAction *N33 = nullptr;               // search in the table
    QAction *N50 = nullptr;               // column statistics
    QAction *N41 = nullptr;               // column export
    QAction *N32 = nullptr, *N21 = nullptr;  // keep / drop the selected rows
    QAction *N29 = nullptr, *N30 = nullptr;  // all surahs, missing surahs
    QMenu *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N34 = nullptr, *N43 = nullptr;  // range, exclude range, divisible, primes, not divisible
    QAction *N17 = nullptr, *N2 = nullptr, *N20 = nullptr;  // number analysis, calculator, notebook
    QMenu *PopupMenu2 = nullptr;          // status line menu
    QAction *N42 = nullptr;               // copy the status line

    // --- fill ---
    // The groups of a grouping in the order it found them; withRepetition when the verse
    // table showed its repetition column. Shown by exec() afterwards.
    void fill(Groups::Kind kind, Groups::Rows rows, bool withRepetition);

    // --- state ---
    const Groups::Rows &rows() const { return model->rows(); }
    Groups::Kind kind() const { return model->kind(); }
    bool withRepetition() const;          // the repetition column and its sort item are there
    const QString &savedStatus() const { return m_kz; }

    // --- operations ---
    void o7sob();                         // status line of the whole table
    void nigatife3();                     // the empty state
    void tahdide();                       // selection totals
    void RadioGroup1Click(int item);      // sorts by an item of the sort choice
    void N1Click();                       // reverses the order
    void selectionEdit(bool drop);        // N21 (and Delete) / N32
    void N29Click();                      // all surahs
    void N30Click();                      // surahs missing from the table
    void rangeFilter(int col, bool outside);
    void divisibilityFilter(int col, bool notDivisible);
    void primeFilter(int col);
    void N33Click();                      // search in the table
    void N50Click();                      // column statistics
    void N41Click();                      // column export
    void BitBtn1Click();                  // text report
    void BitBtn2Click();                  // workbook
    void PopupMenu1Popup();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void buildUi();
    void buildMenus();
    QMenu *filterMenu(const QString &caption, const char *menuName, const char *const names[6],
                      const std::function<void(int)> &run);
    void showRows(Groups::Rows rows);
    void afterEdit(Groups::Rows kept, int select);
    void setSortItems(bool withRepetition);
    void showSurahs(const QVector<int> &surahs);
    bool codeMode() const;
    QString lettersWord() const;
    // A bound or column number typed for this table: a 32-bit integer, anything else refused.
    bool ask(const QString &prompt, qint64 &value);
    StringGridData grid() const;

    Host *m_host;
    QString m_kz;                         // status line of the whole table
    QString m_findNext;
    QList<QAction *> m_numberItems;       // group-number items of the filter menus
    QList<QAction *> m_letterItems;       // their letters items
    QList<QAction *> m_repetitionItems;   // their repetition items
};
