#pragma once
// The main window: verse and surah table, display box, letters box, information bar,
// search box and the command buttons.
#include "Corpus.h"
#include "Summary.h"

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

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // --- components ---
    TStringGrid *StringGrid1 = nullptr;   // verse and surah table
    QTextEdit *RichEdit1 = nullptr;       // display box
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

    // --- private lists of the window ---
    QStringList bidaya2;                  // settings lines
    QStringList val0;                     // scratch list of the exports
    QStringList m6236, m114, f6236, f114; // temporary memory flags and saved-list buffers
    QStringList tanzil, maki_madani;      // revelation order and kind of each surah

    int lettersBoxColumns = 7;            // column count of the letters box

    // ===================================================================
    // Verse and surah table (Unit1.cpp)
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
    bool tableEmpty() const;              // cell 4 of row 1 is empty
    int rows() const;                     // data rows
    // Column total of the table as text; totalling column 5 also rewrites column 7.
    QString columnTotal(int col);
    // The summary line of a form over the rows now in the table (totalling the words
    // column also rewrites the percentages).
    QString summaryLine(Summary::Form form, qint64 hits = 0);
    void fillVerseRow(int row, int v);
    void fillSurahRow(int row, int k);
    void BitBtn4Click();                  // go to verse

    // Corpus commands (Unit1.cpp)
    void orthographyClick(Orthography o);
    void N44Click();
    void BitBtn5Click();                  // waw toggle
    void N267Click();
    void N268Click();
    void N270Click();
    void N286Click();
    // Whether code computation of the letter code table window is on (read at close).
    bool codeComputationChecked() const;

    // ===================================================================
    // Display box and match colouring (Unit1_display.cpp)
    void buildDisplayMenus();
    void zubrani_0(const QString &text, const QString &mask, bool flag);  // display for the corpus search
    void zubrani_3(const QString &text, const QString &mask);             // display with the phrase list
    // Colours every match of the pattern within positions start+1..L of the text shown.
    void talween(int L, const QString &text, int start, QTextEdit *edit, const QString &pattern);
    // Colours only the k-th match; sets Unit1::y and Unit1::adk.
    void talween_mo3ayan(int k, int L, QTextEdit *edit, const QString &pattern, const QString &text);
    void zubrani_2(const QString &text, const QString &mask, bool flag);
    void zubrani_4(const QString &text, const QString &mask, bool flag);
    void style();
    void amakin();
    void N103Click();
    void N172Click();
    void setDisplayFont(const QString &family);
    QString displayText(const QString &text) const;

    // ===================================================================
    // Letters box, information bar and selection read-outs (Unit1_letters.cpp)
    void buildLettersMenus();
    // Fills a list box with the letters box of the text; an empty text leaves it unchanged.
    void zubrani_6(const QString &text, const QString &mask, QListWidget *box);
    void selectrich();                    // the selection read-out of the display box

    // ===================================================================
    // Search commands and search options (Unit1_search.cpp)
    void buildSearchMenus();
    void BitBtn1Click();                  // search (Enter)
    void bahte_2(const QString &phrase);  // table-only search (Ctrl+Enter)

    // ===================================================================
    // Table sorting (Unit1_sort.cpp)
    void buildSortMenus();
    void RadioGroup1Click(int item);
    void BitBtn6Click();                  // reverse the row order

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
    void fontStep(Orthography o);
    void showRowOrSurah(int row, bool flag);
    void setVerseLayout();
    void setSurahLayout();
    bool m_firstShow = true;
    QActionGroup *m_orthoGroup = nullptr;
    QActionGroup *m_maGroup = nullptr;
    QActionGroup *m_fontGroup = nullptr;
};

namespace Unit1 {
// The main window of the running program.
TForm1 *form1();
} // namespace Unit1
