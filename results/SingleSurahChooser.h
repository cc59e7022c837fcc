#pragma once
// The single-surah chooser: the user picks a surah by number, name or from the list, and the
// word-sort window lists the words that surah has and no other surah has. Shown modally; it
// stays open under the word-sort window so that one surah after another can be examined.
#include <QDialog>

class Host;
class QLineEdit;
class QListWidget;
class QPushButton;
class TForm3;

class TIkhtiayr_soar_2 : public QDialog
{
    Q_OBJECT
public:
    TIkhtiayr_soar_2(Host *host, TForm3 *wordSort, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;       // number or beginning of the name
    QListWidget *ListBox1 = nullptr;  // the 114 labels "NNN-name"
    QPushButton *BitBtn1 = nullptr;   // "موافق"

    // Selects the surah the typed text names: a number 0..114 (0 the first) or the beginning
    // of a name; otherwise a message, and the typed text is selected for a new try.
    void Edit1Change(const QString &text);
    // The words of the selected surah found in no other surah, into the word-sort window.
    void BitBtn1Click();

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool key(QKeyEvent *e);
    void retry(const QString &message);

    Host *m_host;
    TForm3 *m_wordSort;
};
