#pragma once
// The main window: verse and surah table, display box, letters box, information bar,
// search box and the command buttons.
#include "Corpus.h"
#include "DisplayBox.h"
#include "GroupRows.h"
#include "Host.h"
#include "Summary.h"
#include "TableFilters.h"
#include "TableSets.h"
#include "VerseStats.h"
#include "Windows.h"
#include "WordSort.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextEdit;
class TRadioGroup;
class TStringGrid;

class TForm1 : public QMainWindow, public Host
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // --- components ---
    TStringGrid *StringGrid1 = nullptr;   // verse and surah table
    DisplayBox *RichEdit1 = nullptr;      // display box
    QListWidget *ListBox1 = nullptr;      // letters box
    QLabel *Label2 = nullptr;             // information bar
    QLineEdit *Edit1 = nullptr;           // search box
    QPushButton *BitBtn1 = nullptr;       // search
    QPushButton *BitBtn2 = nullptr;       // all surahs (F4)
    QPushButton *BitBtn3 = nullptr;       // all verses (F3)
    QPushButton *BitBtn4 = nullptr;       // go to verse (F5)
    QPushButton *BitBtn5 = nullptr;       // waw toggle (F2)
    QPushButton *BitBtn6 = nullptr;       // reverse the order
    TRadioGroup *RadioGroup1 = nullptr;   // sort choice
    QProgressBar *Gauge1 = nullptr;

    QMenu *N44 = nullptr;                 // orthography menu
    QAction *N4 = nullptr, *_N4 = nullptr, *N5 = nullptr, *N140 = nullptr, *N137 = nullptr, *N141 = nullptr;
    QAction *N267 = nullptr, *N268 = nullptr, *N270 = nullptr, *N286 = nullptr;
    QAction *N171 = nullptr;              // show the letters box
    QAction *N6 = nullptr;                // letters of the table
    QAction *N7 = nullptr, *N8 = nullptr, *N20 = nullptr;  // word, verse and surah statistics menus
    QAction *N103 = nullptr, *N172 = nullptr, *N189 = nullptr;  // display fonts: Uthmani, simplified, dotless
    QAction *N271 = nullptr;              // show the selected surah in the display box
    QAction *N289 = nullptr, *N290 = nullptr, *N291 = nullptr;  // percentage kinds
    QAction *N280 = nullptr, *N184 = nullptr;                   // code mode, letters without repetition
    QAction *N274 = nullptr, *hija = nullptr, *abjad = nullptr; // letter schemes
    QAction *N88 = nullptr;               // table-only search

    // The secondary windows, made by createWindows (Windows.h) after the main window.
    Windows windows;

    // --- private lists of the window ---
    QStringList bidaya2;                  // settings lines

    int lettersBoxColumns = 7;            // column count of the letters box
    static constexpr int kLettersBoxHeight = 126;  // the letters box's height before its first lines

    // ===================================================================
    // Verse and surah table (MainWindow.cpp)
    void BitBtn3Click();                  // all verses
    void BitBtn2Click();                  // all surahs
    void addd();                          // repetition column on
    void dell();                          // repetition column off
    void nigatif(int found);              // the no-result state
    void bit(bool found);                 // end of every command that refilled the table
    void zubrani();                       // reset before a full fill
    void zubrani_5(int row);              // shows a table row
    QString bayanat(int row) const;       // row description
    void tahdid();                        // multi-row selection totals
    void mala_8(int kind);                // percentage column
    void ayat_kma_hia();                  // refresh verse rows after a text change
    void souar_kma_hia();                 // refresh surah rows after a text change
    void StringGrid1SelectCell(int row);
    void StringGrid1DblClick();           // go to a row by its number
    void PopupMenu1Popup();               // the table menu decides what it offers
    void N271Click();                     // surah display on or off
    QMenu *PopupMenu1 = nullptr;          // the table's context menu
    QMenu *N288 = nullptr;                // percentage kinds
    bool tableEmpty() const;              // cell 4 of row 1 is empty
    int rows() const;                     // data rows
    // Column total of the table as text; totalling column 5 also rewrites column 7.
    QString columnTotal(int col);
    // The summary line of a form over the rows now in the table (totalling the words
    // column also rewrites the percentages).
    QString summaryLine(Summary::Form form, qint64 hits = 0);
    // The column totals of the rows now in the table (rewrites the percentages too).
    Summary::Totals tableTotals();
    void fillVerseRow(int row, int v);
    void fillSurahRow(int row, int k);
    void BitBtn4Click();                  // go to verse

    // Corpus commands (MainWindow.cpp)
    void orthographyClick(Orthography o);
    void N44Click();
    void BitBtn5Click();                  // waw toggle
    void N267Click();
    void N268Click();
    void N270Click();
    void N286Click();
    // Whether code computation of the letter code table window is on (MainWindowCodeTables.cpp).
    bool codeComputationChecked() const;
    // What the code window has to say once the window is on screen: a damaged current table.
    void codeTableNotice();
    // Writes the code computation marker for the next start (at exit).
    void saveCodeComputation();

    // ===================================================================
    // Display box and match colouring (MainWindowDisplay.cpp)
    QMenu *PopupMenu4 = nullptr;          // popup menu of the display box
    QAction *N160 = nullptr;              // numeric ordering in the selection read-out
    QAction *N105 = nullptr, *N106 = nullptr;  // word and letter ordinals in the selection read-out
    QAction *N298 = nullptr, *N299 = nullptr, *N258 = nullptr;  // ordinals over the table / the shown text; rank
    QAction *N211 = nullptr;              // display box height slider
    QAction *N114 = nullptr;              // word sort of the selected text
    QAction *N145 = nullptr, *N146 = nullptr, *N147 = nullptr, *N148 = nullptr, *N149 = nullptr;  // weight patterns
    QAction *EditCopy1 = nullptr;         // copy the selection
    QAction *N100 = nullptr;              // select all
    void buildDisplayMenus();
    void zubrani_0(const QString &text, const QString &mask, bool flag);  // display for the corpus search
    void zubrani_3(const QString &text, const QString &mask);             // display with the phrase list
    // Colours every match of the pattern within positions start+1..L of the text shown.
    void talween(int L, const QString &text, int start, QTextEdit *edit, const QString &pattern);
    // Colours only the k-th match; sets Unit1::y and Unit1::adk.
    void talween_mo3ayan(int k, int L, QTextEdit *edit, const QString &pattern, const QString &text);
    // Colours the pattern anchored at the end of the text (after an ending search); letters
    // is the letter count of the ending phrase (wildcards counted) that sizes the tail.
    void talween_nihaya(const QString &text, int letters, QTextEdit *edit, const QString &pattern);
    void zubrani_2(const QString &text, const QString &mask, bool flag);
    void zubrani_4(const QString &text, const QString &mask, bool flag);
    void style();                         // resets the display box
    void style(QTextEdit *edit);          // resets any rich edit before it is written or coloured
    void amakin();
    void N103Click();
    void N172Click();
    void N100Click();
    void PopupMenu4Popup();
    void RichEdit1Change();
    void RichEdit1KeyDown();
    void RichEdit1KeyUp();
    void RichEdit1MouseDown();
    void RichEdit1SelectionChange();
    void setDisplayFont(const QString &family);
    // The display box shows a text as the orthography shows it and keeps the text itself.
    void showDisplayText(const QString &text);
    static QColor matchColour();          // colour of the matches (Unit1::colors)
    // The user has pressed the mouse in the display box since the last display.
    bool displayShowsSelection = false;

    // ===================================================================
    // Letters box, information bar and selection read-outs (MainWindowLetters.cpp)
    void buildLettersMenus();
    // Fills a list box with the letters box of the text; an empty text leaves it unchanged.
    void zubrani_6(const QString &text, const QString &mask, QListWidget *box);
    void selectrich();                    // the selection read-out of the display box
    QMenu *PopupMenu2 = nullptr;          // letters box menu
    QAction *N80 = nullptr;               // reverse the letter lines
    QAction *N87 = nullptr, *N181 = nullptr, *N182 = nullptr, *N269 = nullptr;  // letter orders
    QAction *N217 = nullptr;              // letters of the whole table
    QAction *N92 = nullptr, *N90 = nullptr, *N109 = nullptr, *N113 = nullptr;  // item list
    QAction *N81 = nullptr;               // letters box export
    QAction *N89 = nullptr, *N107 = nullptr;  // letter summing on/off, cancel the sum
    QMenu *PopupMenu7 = nullptr;          // information bar menu
    QAction *k1141 = nullptr;             // copy the information bar
    // The alphabet of the folding schemes; unchanged under the detailed scheme.
    void hijai(QString &alphabet) const;
    void kol_ayat_souar(int first, int last);  // whole-table letter statistics
    void allayat();                       // verse mode
    void allsouar(int first, int last);   // surah mode
    void naw3_atarteeb();                 // after an order item
    void hijai_mofasal();                 // after a scheme item
    void N6Click();
    void N217Click();
    void N80Click();
    void N87Click();
    void N181Click();
    void N182Click();
    void N269Click();
    void N274Click();
    void hijaClick();
    void abjadClick();
    void ListBox1Click();
    void N89Click();
    void N107Click();
    void PopupMenu2Popup();
    // The rank read-out of the selection sel starting at 0-based selStart of the shown text.
    void matilatiha(const QString &text, const QString &sel, int selStart, QString &readout);
    void N258Click();
    void N298Click();
    void N299Click();
    void Label2DblClick();
    void Label2MouseEnter();
    void k1141Click();
    void applyLettersColumns();           // lays the letters box out in lettersBoxColumns columns
    QString displaySource() const;        // the text behind the display box (before the dotless mapping)

    // ===================================================================
    // Search commands and search options (MainWindowSearch.cpp)
    void buildSearchMenus();
    void BitBtn1Click();                  // search (Enter)
    void bahte_2(const QString &phrase);  // table-only search (Ctrl+Enter)
    void bahte(const QString &phrase);    // corpus search
    // Cross-verse search over the whole text: lists its matches in the between-verses
    // window from row Unit1::ti + 1 on and leaves their number in Unit1::ti.
    void baht_tashkil_aya_wahda(const QString &phrase);
    void howMessage(const QString &text); // message, then the search box with its text selected
    void N156Click();                     // exact search
    void N104Click();                     // independent search
    void N130Click();                     // independent colouring
    void N133Click();                     // optional shadda
    void N129Click();                     // cross-verse search
    void N88Click();                      // table-only search
    void PopupMenu3Popup();
    void Edit1Enter();
    bool Edit1KeyPress(const QString &typed);  // true when the character is discarded
    void N155Click();                     // remove the diacritics of the search box
    void N202Click();                     // remove the blanks of the search box
    void N214Click();                     // insert the dagger alif
    void N215Click();                     // insert the small yeh
    void PopupMenu6Popup();
    class QToolButton *BitBtn1Arrow = nullptr;  // the drop-down part of the search button
    QMenu *PopupMenu3 = nullptr;          // search options
    QAction *N156 = nullptr, *N104 = nullptr, *N130 = nullptr, *N133 = nullptr, *h1 = nullptr, *N129 = nullptr;
    QMenu *PopupMenu6 = nullptr;          // search box menu
    QAction *N155 = nullptr, *N202 = nullptr, *N214 = nullptr, *N215 = nullptr;
    QAction *searchCopy = nullptr, *searchSelectAll = nullptr;

    // ===================================================================
    // Table sorting (MainWindowSort.cpp)
    void buildSortMenus();
    void RadioGroup1Click(int item);
    void BitBtn6Click();                  // reverse the row order
    // Sorts the rows by the item without the click's other effects; the row that was current
    // stays current where it went.
    void sortRowsKeepingCurrent(int item);
    QMenu *PopupMenu8 = nullptr;          // direction menu of the sort choice
    QAction *N179 = nullptr;              // descending (checked at start); the only mark read
    QAction *N180 = nullptr;              // ascending

    // ===================================================================
    // Division chooser, verse chooser and go-to-verse openers (MainWindowChoosers.cpp)
    QAction *N91 = nullptr, *N186 = nullptr, *N185 = nullptr, *N187 = nullptr;  // surahs, juz, hizb, pages
    QAction *N96 = nullptr;               // single verses
    void buildChooserMenus();             // their items in the table menu
    void choosersPopup();                 // their state when the table menu opens
    void openDivisionChooser(int kind);   // 0 surahs, 1 juz, 2 hizb, 3 pages
    void N91Click();
    void N186Click();
    void N185Click();
    void N187Click();
    void N96Click();

    // ===================================================================
    // What the other windows ask of the main window (MainWindowHost.cpp)
    QWidget *mainWidget() override;
    const Corpus &corpusRef() const override;
    AppSnapshot snapshot() const override;
    DisplayStyle displayStyle() const override;
    QVector<TableRowRef> tableRows() const override;
    QVector<int> selectedRows() const override;
    // The table result protocol: rows, sort choice, row count, row 1 in the display box,
    // summary line, repetition column, then the end of every table command.
    void applyTableResult(const TableFill &fill) override;
    // The table result protocol after the rows are written: the sort choice, the row count,
    // the repetition column, the summary line and row 1 in the display box (the corpus
    // search shows it with its own routine); with no rows, the no-result state.
    void finishTableResult(const TableFill &fill, int rows, bool corpusSearch = false);
    void goToVerse(int globalVerse) override;
    void showInDisplay(const QString &text) override;
    void setSummaryLine(const QString &line) override;
    QString searchText() const override;
    void setSearchText(const QString &text) override;
    QStringList settingsLines() const override;
    void setSettingsLine(int index, const QString &value) override;
    void setPageNumbering(bool modern) override;
    void addToItemList(const QStringList &items, bool clearFirst) override;
    void showItemList() override;
    void sendToComparison(int group, const QStringList &items) override;
    void showComparison() override;
    void openNumberAnalysis(const QString &number) override;
    void openNotebook() override;

    // ===================================================================
    // Word tally and word-sort commands (MainWindowWords.cpp)
    void buildWordMenus();                // the word statistics menu; its menu action is N7
    QMenu *wordStatistics = nullptr;      // "إحصاء الكلمات والحروف      "
    QMenu *wordSortAll = nullptr;         // the words of every row of the table
    QMenu *wordSortSelected = nullptr;    // the words of the selected rows
    QAction *N134 = nullptr, *N135 = nullptr;  // all rows: tally (F11), word by word (Shift+F11)
    QAction *N136 = nullptr, *N138 = nullptr;  // selected rows: tally (F12), word by word (Shift+F12)
    // The letters box set-up the result windows' letters boxes follow (Host).
    Letters::Context lettersBoxContext() const override;
    void N7Click();                       // the menu decides what it offers
    // What the title of a word or phrase search says of its scope: the whole text, the table,
    // or in surah mode with table-only search the surah of the first selected row.
    WordSort::EndingInput scopeEndingInput() const;
    void N134Click();
    void N135Click();
    void N136Click();
    void N138Click();
    void N114Click();                     // the words of the display box's selection
    // The words of the table rows (all of them or the selected ones), tallied or word by word.
    void wordSortOfTable(bool selectedRows, bool wordByWord);
    // Tallies the text (or lists it word by word) into the word-sort window and shows it.
    void farz(const QString &caption, const QString &text, bool wordByWord, bool tableRows);

    // ===================================================================
    // Grouping commands (MainWindowGroups.cpp)
    void buildGroupMenus();               // the table menu's grouping submenu N197
    QMenu *N197 = nullptr;                // "تجميع جدول الآيات على شكل"
    QAction *N115 = nullptr, *N167 = nullptr, *N168 = nullptr, *N169 = nullptr;  // surahs, juz, hizb, pages
    // Verse mode, two rows or more, letters counted with their repetitions.
    bool groupingOffered() const;
    // Groups the verse table's rows by the kind into the group-table window and shows it.
    void groupTable(Groups::Kind kind);
    // The repetition of repetition of a table's column (Host).
    void showColumnStatistics(const StringGridData &table, int col) override;

    // ===================================================================
    // Word searches by letters, phrase commands, first and last words and letters, and the
    // words special to the selected verses (MainWindowPhrases.cpp)
    void buildPhraseMenus();              // their items on the word statistics menu
    void phraseMenuState();               // what those items offer when the menu opens
    QAction *N9 = nullptr, *N10 = nullptr, *N11 = nullptr;  // begins with, ends with, both
    QAction *N17 = nullptr;               // letter count
    QAction *N18 = nullptr;               // contains (a word), or the phrases that contain a text
    QAction *N73 = nullptr;               // phrases anchored at a blank
    QAction *N43 = nullptr, *N45 = nullptr, *N132 = nullptr;  // letters in order, in any order, at least one
    QAction *N02 = nullptr;               // the nabira sign
    QMenu *N229 = nullptr, *N232 = nullptr, *N235 = nullptr, *N238 = nullptr;  // first/last word/letter
    QAction *N230 = nullptr, *N231 = nullptr, *N233 = nullptr, *N234 = nullptr;
    QAction *N236 = nullptr, *N237 = nullptr, *N239 = nullptr, *N240 = nullptr;
    QAction *N198 = nullptr;              // the words special to the selected verses
    void N9Click();
    void N10Click();
    void N11Click();
    void N17Click();
    void N18Click();
    void N73Click();
    void N43Click();
    void N45Click();
    void N132Click();
    void N02Click();
    void N198Click();
    // Begins with (1), ends with (2), begins and ends with (3).
    void kalimat_tantahi_bi(int mode);
    void youjad_biha1();                  // the words that contain the search box text
    void youjad_biha2();                  // the phrases that contain it
    void youjad_biha3(const QString &s);  // the phrases anchored at the blanks of s
    // Kind 1 first word, 2 last word, 3 first letter, 4 last letter of every table row; as a
    // tally or one per row.
    void farz_aw_akh_kal(int kind, bool tally);
    QString kol_am_joza();                // the text a word search runs over (gauge shown)
    // Item-list and comparison windows: the commands that open them or hand them data, and
    // what those windows ask of the main window (MainWindowItemLists.cpp)
    void buildWindowMenus();
    QMenu *N12 = nullptr;                 // tools menu
    QAction *N255 = nullptr;              // comparison window (Ctrl+Alt+Y)
    QAction *N78 = nullptr;               // item list (Ctrl+N)
    QAction *N256 = nullptr, *N1100 = nullptr, *N257 = nullptr;  // table to group 1, 2; show both groups
    void N78Click();
    void sendTableToComparison(int group);
    void idafakol(const QStringList &letters);       // a letters box's letters into the item list (N90)
    void idafa_7ourouf(const QStringList &letters);  // those not yet listed (N92)
    int itemListCount() const;
    void setListOption(ListOption option, bool on) override;
    void offerToItemList(const QString &item) override;
    void fillWholeTable(bool verses) override;
    void showTableComplement() override;
    void messageToSearchBox(const QString &text) override;
    // Number analysis and letter code commands (MainWindowNumberAnalysis.cpp)
    void buildCodeMenus();                // the tools menu's number analysis items
    QAction *N242 = nullptr, *N243 = nullptr;  // factorisation (Ctrl+F12), divisors (Ctrl+Alt+V)
    // Opens the number analysis window in the mode (1 factorisation, 2 divisors) with the
    // number given, if any.
    void numberAnalysis(int mode, const QString &number = QString());
    // Tools, help and window-opening commands (MainWindowTools.cpp)
    void buildToolMenus();                // the tools menu N12
    QAction *N47 = nullptr;               // notebook (Ctrl+Alt+C)
    void N47Click();
    QString notebookStatusLine() const override;
    QMenu *N150 = nullptr;                // the help menu "حول البرنامج       "
    QAction *N108 = nullptr;              // about box (F1)
    void N108Click();
    // Help menu: the manual, the web page and the settings dialog; the calculator and the
    // display-box slider; what the settings dialog and the slider ask of the main window
    // (MainWindowHelp.cpp)
    void buildHelpMenus();
    QAction *N27 = nullptr, *N152 = nullptr;  // open the manual (Ctrl+K), save it under a name (Ctrl+S)
    QAction *N153 = nullptr;              // the program's web page (Ctrl+D)
    QAction *N154 = nullptr;              // start-up settings dialog (Ctrl+E)
    QAction *N82 = nullptr;               // calculator (Ctrl+Alt+W)
    static const char *const kWebPage;
    void N27Click();
    void N152Click();
    void N153Click();
    void N154Click();
    void N82Click();
    void N211Click();                     // display-box slider
    void chooseOrthography(int value) override;
    void chooseMaVariant(int value) override;
    void setBasmala(bool on) override;
    void setWawMerged(bool merged) override;
    void setLettersBoxShown(bool shown) override;
    void setPageNumberingSwitch(bool modern) override;
    void setDisplayFontSize(int size) override;
    void setTableFontSize(int size) override;
    void setTableRowHeight(int height) override;
    void setDisplayTextColour(const QString &name) override;
    void setDisplayBackColour(const QString &name) override;
    int displayHeight() const override;
    void setDisplayHeight(int height) override;
    bool saveSettings(const QStringList &lines) override;
    // ===================================================================
    // Table statistics, column statistics and the numeric ordering window (MainWindowTableStatistics.cpp)
    void buildTableStatsMenus();          // their items in the table menu
    void tableStatsPopup();               // what they offer when the table menu opens
    QAction *N272 = nullptr;              // table statistics
    QAction *N276 = nullptr;              // statistics of a numeric column
    QAction *N161 = nullptr;              // numeric ordering window
    void N272Click();
    void N276Click();
    void N161Click();
    QStringList tableVerseTexts(bool firstSelectedOnly) const override;
    // Verse and surah statistics menus and the numbered lookups (MainWindowStatistics.cpp)
    void buildStatsMenus();               // the menus N8 and N20, the lookups on the word statistics menu
    QMenu *verseStatistics = nullptr;     // N8 "إحصاء الآيات      "
    QMenu *surahStatistics = nullptr;     // N20 "إحصاء الـسور     "
    QMenu *N222 = nullptr;                // unique verses by a key
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr;             // verses that begin / end / both
    QAction *N201 = nullptr, *N203 = nullptr, *N204 = nullptr;       // letters in order / any order / one
    QAction *N46 = nullptr;                                          // the nabira sign
    QAction *N219 = nullptr, *N220 = nullptr, *N221 = nullptr, *N224 = nullptr, *N225 = nullptr,
            *N227 = nullptr, *N228 = nullptr;                        // unique by number ... last word
    QAction *N51 = nullptr, *N77 = nullptr, *N173 = nullptr;         // identical, containing, same first and last
    QAction *N48 = nullptr, *N49 = nullptr, *N210 = nullptr, *N310 = nullptr;  // distinct, repeats, firsts, unique
    QAction *N24 = nullptr, *N25 = nullptr, *N31 = nullptr;          // surahs that begin / end / both
    QAction *N282 = nullptr, *N283 = nullptr, *N284 = nullptr, *N01 = nullptr;
    QAction *N245 = nullptr, *N246 = nullptr, *N247 = nullptr, *N249 = nullptr, *N250 = nullptr,
            *N251 = nullptr, *N252 = nullptr;                        // unique surahs by a key
    QAction *N22 = nullptr, *N28 = nullptr, *N29 = nullptr, *N30 = nullptr;  // word / letter n
    QAction *N170 = nullptr, *N260 = nullptr;                        // occurrence n, alphabet completion
    void N8Click();                       // the verse statistics menu decides what it offers
    void N20Click();
    void lookupsMenuState();              // what the lookups offer when the word statistics menu opens
    void ayat_tabda_ayat_tantahi(Stats::Edge mode);
    void souratabda(Stats::Edge mode);
    void lettersSearch(Stats::LetterTest test, bool verses);
    void N46Click();
    void N01Click();
    void ayat_monfarida(Stats::Key key);
    void souar_monfarida(Stats::Key key);
    void N48Click();
    void N49Click();
    void N210Click();
    void N51Click();
    void N77Click();
    void N173Click();
    void N22Click();
    void N28Click();
    void N29Click();
    void N30Click();
    void N170Click();
    void N260Click();
    void abjadia_tantahi(const QString &text);  // the alphabet completed within one text
    void N184Click();                     // letters column with or without repetition
    // The verses or surahs a statistics command scans: the table's rows under table-only
    // search, else the whole corpus.
    Stats::Scope statsScope(bool verses) const;
    void applyStats(TableFill fill);
    void restateSummary(const QString &line);
    void takeEdgeOptions(Stats::Edge mode, const QString &phrase);
    bool edgePhrases(Stats::Edge mode, const QString &where, QString &first, QString &second);
    void forceMushafOrder();
    bool repeatsOffered() const;
    bool askNumber(const QString &prompt, qint64 &n, QString &typed);
    bool lookupNumber(const QString &prompt, qint64 last, const QString &outOfRange, qint64 &n, QString &typed);
    void displayLookup(bool words);       // word or letter n of the display box
    void tableLookup(bool words);         // word or letter n of the table's verse texts
    void markDisplay(int first, int end); // blue and underlined, 0-based [first, end)
    void showTableRow(int row);           // makes the row current and shows it
    struct RowAmounts {
        QStringList texts;
        QVector<qint64> words, letters;
        qint64 totalWords = 0, totalLetters = 0;
    };
    RowAmounts rowAmounts() const;        // the verse texts of the table with their words and letters
    std::optional<Stats::Span> markInTable(const RowAmounts &a, const QVector<qint64> &amounts, qint64 n,
                                           std::optional<Stats::Span> (*nth)(const QString &, qint64), int &row);
    Stats::Folding completionFolding() const;
    void completionResult(const Stats::Completion &c, const QString &text, qint64 letters);

    // ===================================================================
    // What the exports and hand-offs of the word-sort and phrase-sort windows ask of the
    // main window (MainWindowHandoffs.cpp)
    bool itemListEmpty() const override;
    void clearItemList() override;
    void lettersToItemList(const QStringList &letters, bool clearFirst) override;
    void openNumberAnalysisMode(int mode) override;

    // ===================================================================
    // Typed-text window: its opener on the word statistics menu and what it asks of the main
    // window (MainWindowTypedText.cpp)
    void buildTypedMenus();
    QAction *N162 = nullptr;              // typed-text window (Ctrl+R)
    void N162Click();
    bool numericOrdering() const override;
    QProgressBar *mainGauge() override;
    void showTypedTextWords(const ResultFill &fill) override;

    // ===================================================================
    // Table menu: temporary memory, saved verse and surah lists, numeric row filters and
    // set commands (MainWindowTableMenu.cpp)
    void buildTableMenus();               // their items in the table menu
    void tableMenuPopup();                // their state when the table menu opens
    TableSets::Memory m6236{Corpus::kVerses}, m114{114};  // memory of verses, surahs
    TableSets::Memory &memory();          // of the table's mode
    QVector<int> tableIds() const;        // ids of the rows (none for the no-result row)
    QAction *N86 = nullptr, *N199 = nullptr, *N93 = nullptr, *N94 = nullptr, *N131 = nullptr;  // memory
    QAction *N157 = nullptr, *N158 = nullptr;  // save the table as a list, saved lists window
    QAction *N79 = nullptr, *N254 = nullptr;   // complement of verses, surahs
    QAction *N97 = nullptr, *N117 = nullptr, *N98 = nullptr, *N121 = nullptr;  // drop / keep selected
    QAction *N139 = nullptr, *N287 = nullptr;  // previous, following verses
    QAction *N266 = nullptr;                   // last verse or surah read
    QMenu *N58 = nullptr, *N59 = nullptr, *N66 = nullptr, *N15 = nullptr, *j1 = nullptr;  // filter submenus
    void hifdh_akhir_jadwal();            // snapshot of the table into the memory
    void N86Click();
    void N93Click();
    void N94Click();
    void N199Click();
    void N131Click();
    void N157Click();
    void N158Click();
    void N79Click();                      // complement (both modes)
    void N97Click();
    void N117Click();
    void hadf_ikhtiar_souar(bool exclude);
    void sabika_la7ika(bool previous);
    void N266Click();
    // A numeric row filter: asks its numbers, keeps the rows that pass.
    void filterTable(TableFilters::Test test, TableFilters::Quantity q);
    void showSavedList(bool verses, const QVector<int> &ids) override;

    // ===================================================================
    // Copy and export menu; verses and surahs of the table (MainWindowExport.cpp)
    void buildExportMenus();              // the menu N37 and the table menu's N277, N278
    void exportTablePopup();              // what N277 and N278 offer when the table menu opens
    QMenu *N37 = nullptr;                 // "نسخ البيانات     "
    QAction *N26 = nullptr, *N35 = nullptr;                          // row-by-row copy, letters box export
    QAction *N177 = nullptr, *N176 = nullptr;                        // grouped copy: selected, all rows
    QAction *N36 = nullptr, *N38 = nullptr, *N39 = nullptr, *N40 = nullptr;  // reports
    QAction *N263 = nullptr, *j2 = nullptr, *N265 = nullptr;         // workbook, column workbook, column file
    QAction *N33 = nullptr, *N34 = nullptr;                          // whole text, waw separated / merged
    QAction *N277 = nullptr, *N278 = nullptr;                        // surahs of the verses / verses of the surahs
    void N37Click();                      // the menu decides what it offers
    // The text report of all rows or the selected ones, with or without the verse texts.
    void bi_doun_tikrar(bool withText, bool selectedOnly, bool withRepetition);
    // Asks the column number of a filled table; the grid column, or -1 (after the wrong-number
    // message when asked).
    int askExportColumn(bool tellWrong);
    void N265Click();
    void wholeText(bool merged);          // N33 (separated), N34 (merged)
    void N35Click();
    void N26Click();
    void ayat_wa7daha(bool selectedOnly); // grouped copy (N177 selected, N176 all)
    void N263Click();
    void j2Click();
    void N277Click();
    void N278Click();
    void souar_alayat();                  // the surahs of the verse table's rows
    void ayat_alsouar(bool selected);     // every verse of the surah table's (selected) rows
    void ayat_souar_fiayat();             // every verse of the surahs of the selected verses

    // ===================================================================
    // Weight statistics and the single-surah chooser (MainWindowWeights.cpp)
    void buildWeightMenus();              // N142 and N164 on the word statistics menu
    void connectWeightPatterns();         // N145..N149 of the display box menu, once it is built
    QAction *N142 = nullptr;              // the weight pattern window (Shift+F10)
    QAction *N164 = nullptr;              // the single-surah chooser (Ctrl+Y)
    void N142Click();
    void N145Click();                     // the selection as a pattern in the weight pattern window
    void nas_wazn(int border);            // exact statistics of the selection's weight (N146..N149)
    void N164Click();
    // Weight statistics of a trimmed pattern over the word searches' scope (Host).
    void weightStatistics(const QString &pattern, int border, int vowelSet) override;

    // ===================================================================
    // Letter code tables and code mode (MainWindowCodeTables.cpp)
    void buildCodeTableMenus();           // N122 in the tools menu, N280 in the table menu
    void codeModePopup();                 // what the table menu offers of them
    QAction *N122 = nullptr;              // letter code table window (Ctrl+B)
    void N122Click();
    void N280Click();                     // code mode on or off
    void N160Click();                     // numeric ordering in the selection read-out
    // Column 6 written again under the options now checked, and the summary line restated.
    void lettersColumnAgain();
    // The code column of code mode written again, the table sorted again by it when it is
    // the sort choice (the no-result row keeps its cells); within the caller's grid update.
    void codeColumnAgain();
    void codesChanged() override;
    void setNumericOrderingItems(bool on) override;
    void codeWindowClosed(bool codeComputation) override;

    // ===================================================================
    // List-driven verse, surah and word searches of the item-list and result windows
    // (MainWindowListSearch.cpp)
    void listSearch(const ListSearch::Request &request) override;
    void listWordSearch(const ListSearch::Request &request) override;
    void resultVerseSearch(const QStringList &items, bool allItems, bool phrases) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void FormCreate();
    void buildUi();
    void buildMenus();
    void applySettings();
    void setCaptionFor(Orthography o);
    void setLettersColumns(int n);
    void letterBoxColumnsForScheme();
    void redisplay(bool wasEmpty);
    void joinOrSeparateMa(MaVariant v);
    void setWawCaption();
    void fontStep(Orthography o);
    void showRowOrSurah(int row);
    void setVerseLayout();
    void setSurahLayout();
    void setSortCaptions(bool verses);    // items 1-3 of the sort choice for verses or surahs
    void useTable(bool verses);           // switches the table between verses and surahs
    bool m_firstShow = true;
    // Event filters that the window puts on its parts; the destructor removes them first,
    // since the parts outlive it for a moment and must not call back into it.
    QList<QObject *> m_partFilters;
    QActionGroup *m_orthoGroup = nullptr;
    QActionGroup *m_maGroup = nullptr;
    QActionGroup *m_fontGroup = nullptr;
};
