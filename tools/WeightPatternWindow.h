#pragma once
// The weight pattern window: the user types or builds a weight pattern on its keypad, chooses
// a border mode and runs the statistics exact, triple flexible or sevenfold flexible. Shown
// without being modal; the result windows it fills open modally over it.
#include <QDialog>

class Host;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class TRadioGroup;

class TForm20 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm20(Host *host, QWidget *parent = nullptr);

    TRadioGroup *RadioGroup1 = nullptr;   // border mode 0..6
    QLineEdit *Edit1 = nullptr;           // the pattern
    // Keypad, right to left: wildcard, the eight marks, dagger alif, blank.
    QPushButton *BitBtn9 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr,
                *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn8 = nullptr,
                *BitBtn7 = nullptr, *BitBtn13 = nullptr, *BitBtn14 = nullptr;
    QPushButton *BitBtn11 = nullptr;      // "تراجع": remove the last character
    QPushButton *BitBtn10 = nullptr;      // exact statistics
    QPushButton *BitBtn12 = nullptr;      // triple flexible statistics
    QPushButton *BitBtn15 = nullptr;      // sevenfold flexible statistics
    QPushButton *BitBtn17 = nullptr;      // "مسح الكل": clear
    QMenu *PopupMenu1 = nullptr;          // of the two flexible buttons
    QAction *N1 = nullptr;                // vowels mandatory

    // Shows the window over the main window (without being modal).
    void showWindow();

    void BitBtn1Click(const QString &caption);  // a keypad button
    void BitBtn14Click();                       // a blank
    void BitBtn11Click();
    void BitBtn17Click();
    void BitBtn10Click();
    void BitBtn12Click();
    void BitBtn15Click();
    void PopupMenu1Popup();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void Edit1Change();
    void insert(const QString &text);
    void run(bool flexible, int vowelSet);

    Host *m_host;
};
