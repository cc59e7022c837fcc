#pragma once
// What the result windows, choosers and tools may ask of the main window. The main window
// implements it; every other window gets a Host at start-up and never sees the main window.
// Grow it here, one section per family of windows, when a window needs more.
#include "Letters.h"
#include "ListSearch.h"
#include "TableFill.h"
#include "TriSearch.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

class Corpus;
class QProgressBar;
class QWidget;
struct ResultFill;

// The options of the main window that a result window reads when it is filled or shown.
struct AppSnapshot {
    bool verseMode = true;          // the table shows verses
    bool waw = false;               // waw merged
    int orthography = 2;            // 1..6
    bool codeMode = false;          // computing with letter codes
    bool distinctLetters = false;   // letters without repetition
    bool tableOnlySearch = false;   // search only the table rows
    bool exact = false, wholeWord = false, independentColouring = false, optionalShadda = true,
         overlap = false, acrossVerses = false;
    bool modernPages = true;        // the modern page numbering (false: the older one)
    QString lettersWord;            // "    الحروف " or "    الشيفرة "
    int lettersOrder = 0;           // letters box order: 0 first seen, 1 descending, 2 ascending, 3 alphabetical
    int letterScheme = 0;           // 0 every form, 1 29 letters, 2 abjad
    bool descendingNumbers = true;  // columns of numbers sort descending (the sort choice's direction item)
    Tri::LetterFrequency letters;   // the working text's letter counts, for the matcher
};

// The matcher options of the search box's menu, and those of colouring (whole-word tests
// following independent colouring).
inline Tri::MatchOptions searchOptions(const AppSnapshot &s)
{
    return {s.exact, s.wholeWord, s.optionalShadda, s.overlap, true, s.letters};
}
inline Tri::MatchOptions colouringOptions(const AppSnapshot &s)
{
    Tri::MatchOptions o = searchOptions(s);
    o.independent = s.independentColouring;
    return o;
}

// How the display boxes of every window look: the main display box's font and colours.
struct DisplayStyle {
    QFont font;
    QColor text;
    QColor background;
    QColor match;
    bool dotless = false;           // the dotless first script is shown
};

class Host
{
public:
    virtual ~Host() = default;

    // --- the main window and its state ---
    virtual QWidget *mainWidget() = 0;
    virtual const Corpus &corpusRef() const = 0;
    virtual AppSnapshot snapshot() const = 0;
    virtual DisplayStyle displayStyle() const = 0;

    // --- the verse and surah table ---
    virtual QVector<TableRowRef> tableRows() const = 0;  // empty for the no-result row
    virtual QVector<int> selectedRows() const = 0;       // 1-based rows of the selection
    virtual void applyTableResult(const TableFill &fill) = 0;
    virtual void goToVerse(int globalVerse) = 0;
    virtual void showInDisplay(const QString &text) = 0; // the display box shows a text
    virtual void setSummaryLine(const QString &line) = 0;

    // --- saved verse and surah lists (tools/SavedListsWindow) ---
    // The table becomes the rows of an opened list (global verse or surah numbers), in the
    // list's order, with the sort choice on mushaf order and no repetition column.
    virtual void showSavedList(bool verses, const QVector<int> &ids) = 0;

    // --- the search box ---
    virtual QString searchText() const = 0;
    virtual void setSearchText(const QString &text) = 0;

    // --- settings ---
    virtual QStringList settingsLines() const = 0;
    virtual void setSettingsLine(int index, const QString &value) = 0;  // saved at once
    // The page numbering the page lookups use from now on: modern (true) or the older one.
    virtual void setPageNumbering(bool modern) = 0;

    // --- other windows, reached through the main window ---
    // Adds the items to the item list. clearFirst: the list is cleared and takes every item,
    // then shows itself. Otherwise only the items not yet listed are added (a list of the
    // other kind refuses them all with a message), and the list shows itself in verse mode.
    // Either way the list's search options are set for a word search.
    virtual void addToItemList(const QStringList &items, bool clearFirst) = 0;
    virtual void showItemList() = 0;  // modally
    // The items become comparison group 1 or 2, numbered 1..n, as words; the results are
    // cleared.
    virtual void sendToComparison(int group, const QStringList &items) = 0;
    virtual void showComparison() = 0;  // not modally
    virtual void openNumberAnalysis(const QString &number) = 0;
    virtual void openNotebook() = 0;

    // --- word-sort and phrase-sort windows (results/ResultWindow) ---
    // How the main window's letters box is set up (order, scheme, alphabet, code
    // computation): the result windows' letters boxes follow it.
    virtual Letters::Context lettersBoxContext() const = 0;

    // --- group table (results/GroupTableWindow) ---
    // The repetition of repetition of column col of a table, shown in its window.
    virtual void showColumnStatistics(const StringGridData &table, int col) = 0;

    // --- the item-list and comparison windows (results/ItemListWindow, ComparisonWindow) ---
    // The search options the item-list window's boxes set: exact search, the optional shadda
    // (the main window's shadda item and the flag behind it) and table-only search (which
    // stays off while the search runs across verses).
    enum class ListOption { Exact, OptionalShadda, TableOnly };
    virtual void setListOption(ListOption option, bool on) = 0;
    // One item offered to the item list (a result window's double-click): the list's add
    // command with its refusals and messages; the item-list window is not shown.
    virtual void offerToItemList(const QString &item) = 0;
    // The main window's full verse fill (true) or full surah fill (false).
    virtual void fillWholeTable(bool verses) = 0;
    // The main window's complement command: the table becomes every verse (surah) it lacks,
    // in mushaf order. Nothing in the no-result state.
    virtual void showTableComplement() = 0;
    // A message in the message box, then the search box takes the focus with its text selected.
    virtual void messageToSearchBox(const QString &text) = 0;

    // --- exports and hand-offs of the word-sort and phrase-sort windows (results/ResultExports) ---
    virtual bool itemListEmpty() const = 0;
    virtual void clearItemList() = 0;
    // The letters of a letters box to the item list. clearFirst: the list is cleared, takes
    // every letter and shows itself. Otherwise the letters not yet listed are added (a list of
    // phrases refuses them with a message) and the list shows itself. Either way its
    // independent search is switched off.
    virtual void lettersToItemList(const QStringList &letters, bool clearFirst) = 0;
    // The number analysis window in a mode (1 prime factorisation, 2 divisors), not modally.
    virtual void openNumberAnalysisMode(int mode) = 0;

    // --- weight statistics (tools/WeightPatternWindow) ---
    // Weight statistics of a pattern (trimmed, possibly with vowel slots) over the scope of the
    // word searches, border mode 0..6, vowel set 0 (three vowels) or 1 (seven): the hits fill
    // the word-sort window, or the phrase-sort window for a pattern with a blank, shown
    // modally. An empty pattern runs nothing.
    virtual void weightStatistics(const QString &pattern, int border, int vowelSet) = 0;

    // --- numeric ordering window (tools/NumericOrderingWindow) ---
    // The verse texts of the table (column 4, heading left out): of every row, or of the first
    // selected row only. Empty in the surah table and in the no-result state.
    virtual QStringList tableVerseTexts(bool firstSelectedOnly) const = 0;

    // --- typed-text window (tools/TypedTextWindow) ---
    // The numeric ordering switch (N160) that the selection read-outs follow.
    virtual bool numericOrdering() const = 0;
    // The main window's gauge, in which the typed-text window shows its scans.
    virtual QProgressBar *mainGauge() = 0;
    // The word-sort window filled with the words of a typed text and shown modally.
    virtual void showTypedTextWords(const ResultFill &fill) = 0;

    // --- list-driven searches (results/ItemListWindow, results/ResultListSearch) ---
    // A verse or surah search by list: the table is refilled (the main window's independent
    // search item set for the search and put back after it), with the cross-verse pass where
    // the search has one. Table-only search on an empty table does nothing.
    virtual void listSearch(const ListSearch::Request &request) = 0;
    // A word search by list (request.kind as the word search's mode) into the word-sort
    // window, shown modally.
    virtual void listWordSearch(const ListSearch::Request &request) = 0;
    // The verse searches of the word-sort (phrases false) and phrase-sort windows: the verse
    // table first when surahs are shown, exact and independent search, the shadda not
    // optional for the search (the main window's item decides again afterwards).
    virtual void resultVerseSearch(const QStringList &items, bool allItems, bool phrases) = 0;

    // --- notebook (tools/NotebookWindow) ---
    // The status line the notebook pastes: that of the word-sort, phrase-sort or group-table
    // window on screen, in that order, else the main window's information bar.
    virtual QString notebookStatusLine() const = 0;

    // --- settings dialog and display-box slider (tools/StartSettingsDialog, DisplayHeightSlider) ---
    // The main window's own items chosen as the user chooses them: the command runs only when
    // its choice was not in force, and the item ends checked. Orthography as settings line 0
    // ("1".."6"), the "ma" variant as line 12 ("1".."3"); other values choose nothing.
    virtual void chooseOrthography(int value) = 0;
    virtual void chooseMaVariant(int value) = 0;
    virtual void setBasmala(bool on) = 0;          // the basmala item chosen when it differs
    virtual void setWawMerged(bool merged) = 0;    // the waw button pressed when the mode differs
    virtual void setLettersBoxShown(bool shown) = 0;  // letters box, its table item and N171
    virtual void setPageNumberingSwitch(bool modern) = 0;  // the division chooser's switch
    virtual void setDisplayFontSize(int size) = 0;
    virtual void setTableFontSize(int size) = 0;
    virtual void setTableRowHeight(int height) = 0;
    virtual void setDisplayTextColour(const QString &name) = 0;  // a colour name ("clGreen")
    virtual void setDisplayBackColour(const QString &name) = 0;
    virtual int displayHeight() const = 0;
    virtual void setDisplayHeight(int height) = 0;
    // The settings lines become these and are saved; false when the file could not be written.
    virtual bool saveSettings(const QStringList &lines) = 0;
    // --- letter code table window (tools/CodeTableWindow) ---
    // The codes in force, code computation or numeric ordering changed: every code figure on
    // show is computed again (the code column with the summary line, information bar and a
    // sort by that column, the whole-table letters box, the selection read-outs of the main
    // and typed-text windows).
    virtual void codesChanged() = 0;
    // Numeric ordering chosen in the code window: the display box's numeric ordering item
    // takes the state, its word and letter ordinal items the opposite one.
    virtual void setNumericOrderingItems(bool on) = 0;
    // The code window closes with code computation on or off: code mode, when on while
    // computation is off, is switched off (its command runs); the code mode item is offered
    // only while computation is on.
    virtual void codeWindowClosed(bool codeComputation) = 0;
};
