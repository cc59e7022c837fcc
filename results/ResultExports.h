#pragma once
// What the word-sort and phrase-sort windows send out of themselves, written once for both:
// the table as a fixed-width text report or a new workbook, one column or the letters list
// as a text file, and the hand-offs of their items and letters to the item list, the column
// statistics, the number analysis window and the desktop calculator.
//
// A window makes one ResultExports over itself; it adds the two export buttons under the
// status line and its items to the window's table and letters-box menus, and sets their
// state whenever a menu opens. Every command checks again what it needs, since a command
// may run with the state the menu had when it last opened.
#include "ResultRows.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Host;
class QAction;
class QPushButton;
class ResultWindow;
class StringGridData;

class ResultExports : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Words, Phrases };

    ResultExports(ResultWindow *window, Host *host, Kind kind);

    QPushButton *BitBtn1 = nullptr;       // text report
    QPushButton *BitBtn2 = nullptr;       // workbook
    // Table menu (word-sort names; the phrase-sort window names some of them otherwise).
    QAction *columnExport = nullptr;      // N53 / N51
    QAction *clearAndAdd = nullptr;       // N22
    QAction *clearList = nullptr;         // N25
    QAction *columnStatistics = nullptr;  // N68 / N63
    QAction *factorisation = nullptr;     // N17
    QAction *divisors = nullptr;          // N64 / N60
    QAction *calculator = nullptr;        // N2
    // All-rows letters box menu.
    QAction *lettersExport = nullptr;     // N34
    QAction *lettersToList = nullptr;     // N27
    QAction *clearAndAddLetters = nullptr;  // N28
    QAction *clearList2 = nullptr;        // N29

    // --- commands ---
    void report();                  // BitBtn1
    void workbook();                // BitBtn2
    void exportColumn();            // asks the column number
    void exportLetters();           // the all-rows letters box as shown
    void clearAndAddAll();          // the item list becomes the table's items
    void letters(bool clearFirst);  // the all-rows letters box's letters to the item list
    void showColumnStatistics();    // asks the column, then its repetition of repetition

    // --- what the commands write, for any rows ---
    // Columns of a report or workbook: 1 sequence, 2 item, 3 letters, 4 repetition (a
    // detailed listing of words has no repetition column).
    static int columnCount(Kind kind, Results::Listing listing);
    // Column col (1..4) of the rows, heading first, one cell per line.
    static QStringList columnLines(const Results::Rows &rows, int col, const QString &heading);
    // The text report: caption, status line, the sort line when there is one, then the table
    // between rules, cells padded with blanks to their widths (a longer cell kept whole).
    // headings: those of columns 1..4.
    static QStringList reportLines(Kind kind, Results::Listing listing, const QString &caption,
                                   const QString &status, const QString &sortLine,
                                   const QStringList &headings, const Results::Rows &rows);
    // The table as the grid the column statistics read: columns 0..4, row 0 the headings.
    static StringGridData grid(const Results::Rows &rows, const QStringList &headings);

    static inline const QString kWait = QStringLiteral("إنتظر قليلا من فضلك");
    static inline const QString kWrongNumber = QStringLiteral("الرقم الذي كتبته غير صحيح");

private:
    void buildButtons();
    void buildMenus();
    void tableMenuState();
    void lettersMenuState();
    void buttonsState();
    QStringList headings() const;   // those of columns 1..4 as the table shows them
    bool letterLines() const;

    ResultWindow *w;
    Host *m_host;
    Kind m_kind;
};
