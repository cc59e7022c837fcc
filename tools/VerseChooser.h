#pragma once
// The verse chooser: collects single verses by surah and verse number into a chosen list and
// applies them to the main verse table (isolate, display, add, exclude).
#include "ChooserParts.h"
#include "Choosers.h"

#include <QDialog>

class Host;
class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

class TForm8 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm8(Host *host, QWidget *parent = nullptr);

    // The opener: shows the chooser modally and returns when it closes.
    void open();

    // --- components ---
    QPushButton *BitBtn2 = nullptr;      // apply
    QPushButton *BitBtn4 = nullptr;      // the last verse of every surah
    QPushButton *BitBtn3 = nullptr;      // every verse of the surah
    QCheckBox *CheckBox1 = nullptr;      // Ctrl and Shift extend the selections
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr;  // isolate, display, add, exclude
    QListWidget *ListBox1 = nullptr;     // surahs
    QListWidget *ListBox2 = nullptr;     // verse numbers of the surah clicked last
    QPushButton *BitBtn1 = nullptr;      // add the selected verses to the chosen list
    QListWidget *ListBox3 = nullptr;     // the chosen list
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr;               // remove the selected chosen verses
    QAction *N2 = nullptr;               // clear the chosen list

    // --- handlers ---
    void ListBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();                 // apply
    void BitBtn3Click();
    void BitBtn4Click();
    void CheckBox1Click();
    void N1Click();
    void N2Click();
    void PopupMenu1Popup();

    const Choosers::ChosenVerses &chosenVerses() const { return m_chosen; }
    Choosers::Mode mode() const;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void addVerse(int v);
    void caption();                      // BitBtn1's caption with the count
    void clearChosen();

    Host *m_host;
    ChooserParts::ApplyModes m_modes;
    Choosers::ChosenVerses m_chosen;     // the global verses behind ListBox3, in its order
    int la = 0;                          // index of the surah clicked last
    int g = 1;                           // its first global verse
};
