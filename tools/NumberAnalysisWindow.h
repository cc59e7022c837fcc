#pragma once
// The number analysis window: factorises a natural number into primes (mode 1) or lists all
// its divisors (mode 2) while the user types it digit by digit, with its digit count and the
// time the computation took. Modeless and on top; the keys reach it through its key handler.
#include <QPoint>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

class TForm6 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;          // title line
    QLineEdit *Edit1 = nullptr;        // the number, fed by the key handler
    QLabel *Label4 = nullptr;          // digit count
    QLabel *Label5 = nullptr;          // elapsed time
    QLabel *Label2 = nullptr;          // the factor line
    QPlainTextEdit *Memo1 = nullptr;   // the divisor list (divisors mode)
    QLabel *Label3 = nullptr;          // a note
    QPushButton *SpeedButton1 = nullptr;  // cancel
    QPushButton *SpeedButton2 = nullptr;  // slide
    QTabBar *PageControl1 = nullptr;   // "القواسم" (divisors), "التحليل" (factorisation)

    int mode = 1;                      // 1 prime factorisation, 2 divisors

    // Follows the mode (title, caption, divisor list, tab) and empties the window.
    void ta7wil();
    // Sets the mode, empties the window, shows it over the window in use and, when a number
    // is given, takes its digits as typed.
    void open(int analysisMode, const QString &number = QString());

    // Handles a typed character as the window's key handler does: a digit, backspace, Esc
    // or '+'; true when handled.
    bool typeKey(QChar c);

    void SpeedButton1Click();          // cancel
    void SpeedButton2Click();          // slide

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void compute();
    void zubrani2(quint64 run);        // prime factorisation
    void zubrani3(quint64 run);        // divisors
    void showDigitCount();
    int digitLimit() const { return mode == 1 ? 19 : 12; }
    // Moves the window's content to the point, its frame kept within the screen's free area.
    void dragTo(const QPoint &contentTopLeft);
    // Maximised or full screen: the desktop's to place, neither dragged nor slid by the program.
    bool placedByTheDesktop() const { return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

    bool nb = false;                   // cancel flag
    quint64 m_run = 0;                 // the latest computation; an older one never shows
    enum class Drag { None, Armed, Moving };
    Drag m_drag = Drag::None;          // armed: pressed on a label, not yet moved far enough
    QPoint m_dragFrom;                 // where the left button went down on a label
    QPoint m_contentFrom;              // where the window's content was then
};
