#pragma once
// The result window that the word-sort and phrase-sort windows are made of: a display box
// for the current item with its search items coloured, a status line with its saved copy,
// the gauge, two letters boxes (all rows, selected rows), the sort choice and the result
// table with its row filters, selection edits and selection totals.
//
// A command of the main window computes a ResultFill and hands it to fill(), then shows the
// window modally with exec(). The window reaches the main window only through its Host.
#include "Host.h"
#include "Letters.h"
#include "ResultFill.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>

#include <functional>

class Host;
class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class DisplayBox;
class TRadioGroup;

// The rows of a result table as the view shows them: 0 source index (hidden), 1 sequence,
// 2 item, 3 letters or code, 4 repetition. With no rows it shows one empty row.
class ResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Index, Sequence, Item, Letters, Repetition, ColumnCount };

    explicit ResultModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    const Results::Rows &rows() const { return m_rows; }
    void setRows(Results::Rows rows);
    QString header(int col) const { return col >= 0 && col < ColumnCount ? m_headers[col] : QString(); }
    void setHeader(int col, const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    Results::Rows m_rows;
    QString m_headers[ColumnCount];
};

// The result table's view: whole rows, one contiguous block selected. Rows are 1-based as in
// the other tables of the program.
class ResultView : public QTableView
{
    Q_OBJECT
public:
    explicit ResultView(QWidget *parent = nullptr);

    int Row() const;                 // current row, 0 when none
    void setRow(int row);            // makes the row current and selects it alone
    // Tells a search's message (when there is one), then makes the row found (when any) current
    // and gives the table the focus.
    void showFound(int row, const QString &message);
    void selectRows(int first, int last);
    int selectionTop() const;        // first and last selected rows (both Row() when none)
    int selectionBottom() const;
    // The column whose cell is made current when a row is selected (a column always shown).
    void setAnchorColumn(int col) { m_anchor = col; }

signals:
    void currentRowChanged(int row);
    void released();                 // a key or mouse button was released on the table

protected:
    void keyReleaseEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_anchor = 1;
};

// The words a result window uses for its items.
struct ResultWording {
    QString caption;          // design caption of the window
    QString itemHeader;       // heading of column 2: "الكلمة"
    QString itemsWord;        // status line: "الكلمات "
    QString beginItem;        // sort item 1: " بداية الكلمة"
    QString endItem;          // sort item 2: " نهاية الكلمة"
    QString lettersItem;      // filter sub-items: "عدد حروف الكلمة"
    QString codeItem;         // the same in code mode: "شيفرة الكلمة"
    QString repetitionItem;   // "تكرار الكلمة"
    QString dropSelected;     // "استثناء الكلمات المحددة"
    QString keepSelected;     // "اختيار الكلمات المحددة"
    QString addAllToList;     // "إضافة كل الكلمات إلى القائمة"
    QString searchWord;       // prompt word of the table search: "الكلمة"
    QString findItem;         // the table search item: "البحث عن كلمة في الجدول ..."
    QString countLetters;     // the all-rows letters box item: "إحصاء حروف الكلمات بتكراراتها"
    QString allRowsHint;      // hints of the all-rows and selected-rows letters boxes
    QString selectedRowsHint;
};

class ResultWindow : public QDialog
{
    Q_OBJECT
public:
    ResultWindow(Host *host, const ResultWording &wording, QWidget *parent = nullptr);

    // --- components ---
    DisplayBox *RichEdit1 = nullptr;      // display box of the current item
    QLabel *Label2 = nullptr;             // status line
    QProgressBar *Gauge1 = nullptr;
    QListWidget *ListBox2 = nullptr;      // letters of all rows
    QListWidget *ListBox1 = nullptr;      // letters of the current item or the selected rows
    TRadioGroup *RadioGroup1 = nullptr;   // sort choice
    ResultView *StringGrid1 = nullptr;    // result table
    ResultModel *model = nullptr;

    QMenu *PopupMenu1 = nullptr;          // table menu
    QAction *N1 = nullptr;                // reverse the order
    QAction *N42 = nullptr, *N63 = nullptr;  // find an item, go to a row
    QMenu *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N55 = nullptr, *N43 = nullptr;  // range, exclude range, divisible, not divisible, primes
    QAction *N21 = nullptr, *N37 = nullptr;  // drop / keep the selected rows
    QAction *N18 = nullptr, *N19 = nullptr;  // all items to the item list, show the item list
    QAction *N66 = nullptr, *N210 = nullptr, *N67 = nullptr;  // comparison groups 1 and 2, show them
    QAction *N20 = nullptr;               // notebook
    QMenu *PopupMenu2 = nullptr;          // all-rows letters box menu
    QAction *N36 = nullptr;               // count the letters with the repetitions
    QAction *N30 = nullptr;               // show the item list
    QMenu *PopupMenu3 = nullptr;          // display box menu
    QAction *N52 = nullptr, *N60 = nullptr, *N61 = nullptr;  // Uthmani, plain, dotless Kufi fonts
    QAction *N59 = nullptr;               // copy
    QMenu *PopupMenu4 = nullptr;          // status line menu
    QAction *N54 = nullptr;               // copy the status line

    // --- fill protocol ---
    // Caption, listing kind, rows, search items, row 1 shown and the status line (the fill's
    // own, or the window's status line of the rows). No rows: the empty state.
    void fill(const ResultFill &fill);

    // --- state ---
    const Results::Rows &rows() const { return model->rows(); }
    Results::Listing listing() const { return m_listing; }
    bool sourceOrder() const { return m_awal; }     // the table is in the filler's order
    ResultFill::Source source() const { return m_source; }  // what the items come from
    const QString &savedStatus() const { return m_zq; }
    bool hasResult() const;                         // the display box is not empty
    bool hasRows() const;                           // row 1 holds an item

    // --- operations ---
    void tilvaro(const QString &item);    // shows an item with its letters and search items
    void tahdide();                       // selection totals of the selected rows
    void nigatif2();                      // the empty state
    void clo();                           // back to an ordinary listing (at close)
    void RadioGroup1Click(int item);      // sorts by an item of the sort choice
    void N1Click();                       // reverses the order
    void rangeFilter(Results::Column column, bool outside);
    void divisibilityFilter(Results::Column column, bool notDivisible);
    void primeFilter(Results::Column column);
    void selectionEdit(bool drop);        // drops or keeps the selected rows
    void findItem();                      // N42: asks for an item and goes to its row
    void findNext();                      // F3
    void goToRow();                       // N63
    void StringGrid1DblClick();           // the item to the search box and the item list
    void StringGrid1SelectCell(int row);
    void PopupMenu1Popup();
    void PopupMenu2Popup();

    // --- verse searches by the items of the table (ResultListSearch.cpp) ---
    // Adds the four verse searches to the table menu; phrases: the phrase-sort window's.
    void addVerseSearches(bool phrases);
    // The verses that hold at least one (allItems false) or all of the items of every row or
    // of the selected rows.
    void verseSearch(bool selectedOnly, bool allItems);
    // Whether that search is offered now: rows in an ordinary listing; all items of the table
    // need two rows, all items of the selection two selected rows.
    bool canSearchVerses(bool selectedOnly, bool allItems) const;

    // --- letters-box commands (ResultLetters.cpp) ---
    // Clicks on the two letters boxes, the letter summing of the all-rows letters box, the
    // reverse of its letter lines and the first item that begins or ends with a line's letter.
    QAction *N47 = nullptr;               // summing on (check item)
    QAction *N49 = nullptr;               // cancel the sum (N48 in the phrase-sort window)
    QAction *N26 = nullptr;               // reverse the letter lines
    QAction *N50 = nullptr, *N69 = nullptr;  // first item that begins / ends with the line's letter (N49, N64 there)
    void ListBox1Click();                 // colours the line's letter, reads out its number
    void ListBox2Click();                 // read-out and summing of the all-rows letters box
    void N47Click();
    void N49Click();                      // also a double-click on the status line
    void N26Click();
    void harfBidayaNihaya(bool begins);   // N50 (begins) and N69 (ends)
    void lettersPopup();                  // what the letters-box items offer when its menu opens
    const Letters::Sum &letterSum() const { return m_sum; }

protected:
    // Adds the letters-box commands; phrases: with the phrase-sort window's names and captions.
    void addLetterCommands(bool phrases);
    Host *host() const { return m_host; }
    Tri::MatchOptions matchOptions() const { return searchOptions(m_host->snapshot()); }
    const ResultWording &wording() const { return m_w; }
    // Caption of the source-order sort item, by what the rows come from.
    virtual QString sourceCaption() const;
    // The item displayed when the window is shown: row 1's.
    virtual QString itemOnShow() const;
    // The item the display box shows now, as written (the box may show it undotted).
    const QString &shownItem() const { return m_shown; }
    // The rows replaced as an ordinary listing, the caption, source and search items kept:
    // row 1 shown and selected, the status line of the rows saved, the all-rows letters box
    // rebuilt; no rows: the empty state.
    void replaceRows(Results::Rows rows);
    // The items as the item column (2) of a table, for the grid searches of the library.
    static StringGridData itemGrid(const Results::Rows &rows);

    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

public:
    void done(int r) override;            // every way of closing resets the window

private:
    void buildUi();
    void buildMenus();
    // A filter submenu; names: the submenu's, then its sequence, letters and repetition items'.
    QMenu *filterMenu(const char *const names[4], const QString &caption,
                      const std::function<void(Results::Column)> &run);
    void setListing(Results::Listing listing);
    void showRows(Results::Rows rows);
    void afterEdit(Results::Rows kept, int select);
    void rebuildAllRowsBox();
    void colour(const QString &text);
    void setStatus(const QString &line, bool saved);
    bool ask(const QString &prompt, qint64 &value);
    QString lettersWord() const;
    bool codeMode() const;
    // The display box shows the undotted letters: the dotless face chosen under the dotless
    // orthography.
    bool undotted() const;

    Host *m_host;
    QString m_findNext;                   // text of the last find, for find next (F3)
    ResultWording m_w;
    Results::Listing m_listing = Results::Listing::Ordinary;
    ResultFill::Source m_source = ResultFill::Source::Corpus;
    QStringList m_colour;
    QString m_weightPattern;
    Weights::VowelSet m_weightVowels = Weights::VowelSet::Three;
    bool m_endAnchored = false;
    int m_endLetters = 0;
    bool m_awal = true;
    QString m_zq;
    QString m_shown;
    bool m_shownUndotted = false;         // m_shown went in as the undotted letters
    QString m_designGridHint;
    QString m_designLettersHint;
    QActionGroup *m_fonts = nullptr;
    QList<QAction *> m_letterItems;       // the letters sub-items of the filter menus
    QList<QAction *> m_repetitionItems;   // their repetition sub-items
    bool m_phraseItems = false;           // the items are phrases (the verse searches)
    QList<QAction *> m_verseSearches;     // the four verse searches, in menu order
    Letters::Sum m_sum;                   // the letter sum and the letters summed
};
