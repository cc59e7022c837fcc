#pragma once
// The division chooser: picks surahs, juz, hizb or pages and applies the choice to the main
// table (isolate, display, add, exclude). It also owns the page-numbering switch.
#include "ChooserParts.h"
#include "Choosers.h"

#include <QDialog>

class Host;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QValidator;

class TIkhtiyar_Souar : public QDialog
{
    Q_OBJECT
public:
    explicit TIkhtiyar_Souar(Host *host, QWidget *parent = nullptr);

    // The openers: the list of a kind with nothing selected, its texts, then the chooser
    // modally. Returns when it closes.
    void open(Choosers::Kind kind);
    // The same without showing: what the opener writes before the chooser is shown.
    void prepare(Choosers::Kind kind);
    Choosers::Kind kind() const { return m_kind; }

    // --- components ---
    QLabel *Label1 = nullptr;            // prompt, then the selection counter
    QLineEdit *Edit1 = nullptr;          // typed entry
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr;  // Meccan, Medinan, all
    QCheckBox *CheckBox2 = nullptr;      // checked: the modern page numbering
    QListWidget *ListBox1 = nullptr;     // the divisions
    QPushButton *BitBtn1 = nullptr;      // apply
    QPushButton *BitBtn2 = nullptr;      // close
    QCheckBox *CheckBox1 = nullptr;      // Ctrl and Shift extend the selection
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr;  // isolate, display, add, exclude
    QMenu *PopupMenu1 = nullptr;         // selection presets
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N7 = nullptr, *N8 = nullptr,
            *N5 = nullptr;

    // --- handlers ---
    void BitBtn1Click();                 // apply
    void ListBox1Click();
    void Edit1Change(const QString &text);
    void CheckBox1Click();
    void CheckBox2Click();
    void N1Click();                      // invert
    void N2Click();                      // odd numbers
    void N3Click();                      // multiples of a number
    void N4Click();                      // primes
    void N5Click();                      // all
    void N7Click();                      // revelation order = order of the copy
    void N8Click();                      // the 29 surahs with opening letters
    void PopupMenu1Popup();

    // The selected item numbers (1-based) in list order.
    QVector<int> chosen() const;
    Choosers::Mode mode() const;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void tahia();                        // reset: origin choices off, default hint, focus on the list
    void tahia_2();                      // layout by kind
    void kitaba();                       // counter
    void hintt();                        // hint rule
    void select(const QVector<int> &items);
    void selectOne(int item);
    void origin(int which);              // 1 Meccan, 2 Medinan, 3 all
    void layoutColumns();
    int columnWidth() const;
    void fitWidth();

    Host *m_host;
    Choosers::Kind m_kind = Choosers::Kind::Surahs;
    QButtonGroup *m_origins = nullptr;
    ChooserParts::ApplyModes m_modes;
    bool m_quiet = false;                // the selection is being set by the program
    QValidator *m_digitsOnly = nullptr;  // the entry's check in the juz, hizb and page kinds
};
