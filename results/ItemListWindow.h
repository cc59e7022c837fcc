#pragma once
// The item-list window: diacritics, letters, words or phrases that the list-driven searches
// look for. The user types items or receives them from other windows; the window keeps the
// list unique and of one kind, trims, searches and strips it, saves it under a name in the
// data folder, loads, deletes, imports and exports lists, and hands it to the comparison
// window.
#include "ListSearch.h"
#include "TriSearch.h"

#include <QDialog>
#include <QStringList>

class Host;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(Host *host, QWidget *parent = nullptr);

    // The entry box's text while nothing is typed.
    static const QString kPlaceholder;

    QLabel *Label1 = nullptr;             // number of items
    QGroupBox *RadioGroup1 = nullptr;     // the options frame
    QCheckBox *CheckBox2 = nullptr;       // exact search
    QCheckBox *RadioButton2 = nullptr;    // independent search
    QCheckBox *CheckBox1 = nullptr;       // allow overlap
    QCheckBox *CheckBox3 = nullptr;       // a shadda may be skipped
    QCheckBox *CheckBox4 = nullptr;       // only the rows of the table
    QLineEdit *Edit1 = nullptr;           // entry box
    QPushButton *BitBtn1 = nullptr;       // add
    QListWidget *ListBox1 = nullptr;      // the item list
    QListWidget *ListBox2 = nullptr;      // names of the saved lists

    QMenu *PopupMenu1 = nullptr;
    QMenu *N45 = nullptr, *N46 = nullptr, *N8 = nullptr;  // word, verse and surah searches
    QAction *N13 = nullptr, *N28 = nullptr, *N26 = nullptr, *N29 = nullptr;  // table commands
    QAction *N14 = nullptr, *N23 = nullptr, *N9 = nullptr, *N11 = nullptr;   // export, import, save, names
    QAction *N10 = nullptr, *N16 = nullptr, *N17 = nullptr, *N7 = nullptr, *N22 = nullptr;  // list edits
    QAction *N110 = nullptr, *N111 = nullptr, *N43 = nullptr;  // comparison
    QAction *N21 = nullptr, *N19 = nullptr;  // calculator, notebook

    QStringList items() const;
    bool isEmpty() const;

    // The add command: the text is appended unless it is refused (with a message).
    void idhafa(const QString &text);
    // Clears the list, the count label and the overlap box.
    void ma7w();
    // Appends every text without any test and sets the count label to their number (after
    // the list was cleared).
    void appendAll(const QStringList &texts);
    // Appends the texts not yet listed and adds their number to the count label; a word to a
    // phrase list, or a phrase to a word list, refuses them all with a message. False then.
    bool appendMissing(const QStringList &texts);
    // The options of a word search: exact and independent search on (the shadda box follows
    // the main window's item when the window is shown).
    void setWordSearchOptions();

    void N10Click();  // exclude the selected items
    void N16Click();  // keep the selected items
    void N17Click();  // search in the list
    void findNext();  // F3
    void N22Click();  // remove the diacritics
    void N7Click();   // clear
    void N9Click();   // save under a name
    void N11Click();  // show or hide the saved names
    void N14Click();  // export
    void N23Click();  // import (asks for the file)
    void importFile(const QString &path);
    void loadSaved(int row);    // the saved list of that row of ListBox2 replaces the list
    void deleteSaved(int row);  // deletes the saved list of that row of ListBox2
    void PopupMenu1Popup();

    // --- list-driven searches (ItemListSearches.cpp) ---
    QAction *N4 = nullptr, *N5 = nullptr, *N33 = nullptr, *N1 = nullptr, *N2 = nullptr, *N3 = nullptr;       // verses
    QAction *N27 = nullptr, *N25 = nullptr, *N34 = nullptr, *N30 = nullptr, *N31 = nullptr, *N32 = nullptr;  // surahs
    QAction *N36 = nullptr, *N37 = nullptr, *N38 = nullptr, *N39 = nullptr, *N40 = nullptr, *N41 = nullptr;  // words
    // A verse or surah search (by the main table's mode) over the list with the boxes' options.
    void listSearch(ListSearch::Kind kind);
    // The word search by list, mode 1..6 (a non-empty list of single words only).
    void ma3an_7orouf(int mode);

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void FormShow();
    void buildMenu();
    void setItems(const QStringList &items);
    void showCount();
    void overlapFollows();      // the overlap box after the list changed
    void refillNames();
    Tri::MatchOptions matchOptions() const;          // the search box's options
    void showFound(int at, const QString &message);  // a list search's outcome
    // The main table (in verse mode or not, with that many rows) shows verses (surahs) and
    // lacks some of them, with at least one row: the complement of the table is there to show.
    static bool complementOffered(bool verses, bool verseMode, int rows);
    void complement(bool verses);  // N28 (verses), N29 (surahs)
    void CheckBox2Click(bool on);
    void RadioButton2Click(bool on);
    void CheckBox4Click(bool on);
    void buildSearchMenus();          // the items of the three search submenus
    void searchMenusPopup(bool phrases);  // their captions by the list's kind
    ListSearch::Request request(ListSearch::Kind kind) const;
    Host *m_host;
    QString m_findNext;         // the text of the last list search
};
