#pragma once
// The typed-text window: the word statistics of any text instead of the corpus, a text typed,
// pasted or imported from a ".txt" file. Selecting part of the text shows its words and
// letters (and its code sum or numeric ordering with code computation); the text's menu
// tallies the words that begin with, end with, begin and end with, or contain a typed text,
// or every word of the text, into the word-sort window. It stays usable beside the main
// window; the word-sort window opens modally over it.
#include "TypedText.h"

#include <QWidget>

#include <functional>

class Host;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TForm15 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm15(Host *host, QWidget *parent = nullptr);

    static inline const QString kCaption = QStringLiteral("إحصاء نص مكتوب أو مستورد");

    QPlainTextEdit *RichEdit1 = nullptr;  // the text
    QLabel *Label1 = nullptr;             // the selection read-out
    QPushButton *BitBtn1 = nullptr;       // import a TXT file
    QPushButton *BitBtn2 = nullptr;       // clear the text
    QPushButton *BitBtn4 = nullptr;       // select all
    QPushButton *BitBtn3 = nullptr;       // copy
    QPushButton *BitBtn5 = nullptr;       // paste
    QMenu *PopupMenu1 = nullptr;          // the text's menu
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N7 = nullptr;  // the four word tallies
    QAction *N5 = nullptr, *N6 = nullptr;  // every word: summary, word by word
    QMenu *PopupMenu2 = nullptr;          // the read-out's menu
    QAction *N9 = nullptr;                // copy the read-out

    void BitBtn1Click();                  // asks for a file and imports it
    // Loads a file into the text, decoded by its byte-order mark (UTF-8 without one, or
    // Windows-1256 when it is no valid UTF-8), and names it in the caption. False, with the
    // text and caption as they were and a message shown, when the file cannot be read.
    bool importFile(const QString &path);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void RichEdit1Change();
    void RichEdit1SelectionChange();
    void selectrich_2();                  // the read-out of the selection
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void N9Click();
    void N1Click() { tally(TypedText::Rule::Begins); }
    void N2Click() { tally(TypedText::Rule::Ends); }
    void N3Click() { tally(TypedText::Rule::BeginsAndEnds); }
    void N7Click() { tally(TypedText::Rule::Contains); }
    void N5Click() { wholeText(false); }
    void N6Click() { wholeText(true); }

    // The beginning and ending last asked by N3 (kept here, not in the main window's state).
    const QString &lastBegin() const { return m_a; }
    const QString &lastEnd() const { return m_b; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void tally(TypedText::Rule rule);
    void wholeText(bool wordByWord);
    // Runs a scan with the main window's gauge shown, then shows its fill in the word-sort window.
    void run(const std::function<ResultFill(const Words::Progress &)> &scan, qsizetype length);
    Host *m_host;
    QString m_a, m_b;
};
