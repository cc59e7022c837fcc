#pragma once
// The notebook: a plain-text note pad, one page at a time — the scratch page (unnamed,
// always there, kept in "obs") or one of the pages saved under a name. The shown page, when
// changed since it was read or written, is written to its file when the window is closed,
// when another page is opened, before the scratch page is shown and when the program ends.
// When it cannot be written the notebook says so and stays on it with its text; closing the
// window, or ending the program, asks instead whether to go without it. A file that was not
// read whole is never written over.
#include <QWidget>

class Host;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QPlainTextEdit;

class TForm12;

class TForm5 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm5(Host *host, QWidget *parent = nullptr);

    static inline const QString kNewCaption = QStringLiteral(" صفحة جديدة");
    static inline const QString kUnsavedCaption = QStringLiteral(" صفحة غير محفوظة");

    QPlainTextEdit *RichEdit1 = nullptr;  // the page
    QListWidget *ListBox1 = nullptr;    // saved page names, hidden until N7
    QLabel *Panel1 = nullptr;           // the page state: a caption beginning with a blank is the scratch page
    QPushButton *SpeedButton1 = nullptr;  // show the scratch page
    QPushButton *SpeedButton3 = nullptr;  // new page
    QMenu *PopupMenu1 = nullptr;
    QAction *N6 = nullptr, *N1 = nullptr, *N8 = nullptr, *N7 = nullptr, *N5 = nullptr, *N2 = nullptr;

    bool m3amar = false;                // the scratch page holds text

    bool scratchShown() const;          // the state caption begins with a blank
    QString shownName() const;          // the saved page shown; empty for the scratch page

    void RichEdit1Change();             // state and buttons
    void PopupMenu1Popup();             // what the page menu offers
    void openPage(const QString &name); // the list's click and Enter
    void deletePage(const QString &name);  // the list's Delete key
    void SpeedButton1Click();           // show the scratch page
    void SpeedButton3Click();           // new page
    void N6Click();                     // paste the status line at the end of the page
    void N1Click();                     // export
    void N8Click();                     // save under a name
    void N7Click();                     // show or hide the saved pages
    void N5Click();                     // clear the page, after asking
    // Writes the shown page to its file; a failure is shown in the message box.
    bool saveShown();
    // At the program's exit: the shown page is written when changed. When it cannot be, the
    // notebook is shown and asks whether to end without it; false keeps the program running.
    // True leaves nothing to keep.
    bool saveAtExit();
    void listPages();                   // the saved pages listed again

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    TForm12 *Form12;                    // the yes/no box of the notebook
    void mas7();                        // the page emptied and focused
    void setPage(const QString &text);  // a page loaded: nothing left to write
    void dropChanges();                 // the page back to its text as read or written
    // Writes the shown page when changed; empty when done or not needed, else the message
    // to show.
    QString writeShown();
    // Writes the shown page when changed; when it cannot be, shows the notebook and asks the
    // failure and the question: true when written, unchanged or to be left ("نعم", the
    // changes dropped), false to stay ("لا").
    bool saveOrAsk(const QString &question);
    // Shows a saved page read from its file; false (nothing changed) when it was not read
    // whole, after saying so.
    bool showSaved(const QString &name);
    void selectShown();                 // the list's selection follows the page shown
    QString m_kept;                     // the page's text as read or last written
    bool m_scratchRefused = false;      // "obs" was not read whole: it is never written
    bool m_sayRefusal = false;          // say so once the window is active
    Host *m_host;
};
