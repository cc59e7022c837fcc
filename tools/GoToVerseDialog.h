#pragma once
// The go-to-verse dialog: moves the main table's current row to a verse chosen by surah and
// verse number.
#include <QDialog>

class Host;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(Host *host, QWidget *parent = nullptr);

    // The opener: shows the dialog modally and returns when it closes.
    void open();

    QLineEdit *Edit1 = nullptr;          // surah number or the beginning of its name
    QListWidget *ListBox1 = nullptr;     // the 114 surah labels
    QPushButton *Button1 = nullptr;      // go
    QListWidget *ListBox2 = nullptr;     // verse numbers of the chosen surah

    void ListBox1Click();
    void ListBox2Click();
    void Edit1Change(const QString &text);
    void Button1Click();

    int a = 0;                           // surah index, from 0
    int b = 0;                           // verse index, from 0
    int g = 1;                           // the global verse sought

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void startAsFirst();                 // the state of the first opening, at every opening
    void chooseSurah(int index);         // selects the surah and lists its verses
    Host *m_host;
};
