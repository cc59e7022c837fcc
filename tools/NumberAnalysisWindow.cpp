#include "NumberAnalysisWindow.h"

#include "LineLabel.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "WindowPlacement.h"
#include "TriCodes.h"
#include "TriUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTime>

namespace {

const QString kWait = QStringLiteral("...إنتظر من فضلك");

template <class Label = QLabel>
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TForm6::TForm6(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form6"));
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(877, 214);
    // Opens centred over the window in use, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this]() -> const QWidget * {
        if (const QWidget *over = QApplication::activeWindow(); over && over != this)
            return over;
        return parentWidget() ? parentWidget()->window() : nullptr;
    });

    Label1 = label(this, "Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(12);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: maroon"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setLayoutDirection(Qt::LeftToRight);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setCursor(Qt::ArrowCursor);
    Label4 = label(this, "Label4");
    Label5 = label(this, "Label5");
    Label2 = label<LineLabel>(this, "Label2");   // the result line, which may be longer than the window
    Label2->setLayoutDirection(Qt::LeftToRight);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Reached by Tab, where the arrows and page keys scroll it and its text can be copied; the
    // keys it has no use for go on to the window.
    Memo1->setFocusPolicy(Qt::TabFocus);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label3 = label(this, "Label3");
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("--->"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    PageControl1 = new QTabBar(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Tab reaches the tabs (the arrows switch them) and the buttons (Space or Enter presses
    // them); a click leaves the focus where it was. The digits, Backspace, '+' and Esc go on
    // from them to the window.
    for (QWidget *w : {static_cast<QWidget *>(PageControl1), static_cast<QWidget *>(SpeedButton2),
                       static_cast<QWidget *>(SpeedButton1)})
        w->setFocusPolicy(Qt::TabFocus);
    PageControl1->setDocumentMode(true);
    PageControl1->addTab(QStringLiteral("القواسم"));   // TabSheet1
    PageControl1->addTab(QStringLiteral("التحليل"));   // TabSheet2

    auto *grid = new QGridLayout(this);
    grid->addWidget(PageControl1, 0, 0);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(SpeedButton2, 0, 3);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(SpeedButton1, 1, 3);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(Label2, 2, 1, 1, 3);
    grid->addWidget(Memo1, 3, 0, 1, 4);
    grid->addWidget(Label3, 4, 0, 1, 4);

    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(Edit1)})
        w->installEventFilter(this);

    connect(SpeedButton1, &QPushButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm6::SpeedButton2Click);
    connect(PageControl1, &QTabBar::currentChanged, this, [this](int index) {
        mode = index == 0 ? 2 : 1;
        ta7wil();
    });
    ta7wil();
}

void TForm6::ta7wil()
{
    const bool factorise = mode == 1;
    Label1->setText(factorise ? QStringLiteral("تحليل عدد طبيعي إلى جداء عوامل أولية")
                              : QStringLiteral("البحث عن كل قواسم عدد طبيعي"));
    setWindowTitle(factorise ? QStringLiteral("تحليل عدد") : QStringLiteral("قواسم عدد"));
    Memo1->setVisible(!factorise);
    {
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentIndex(factorise ? 1 : 0);
    }
    SpeedButton1Click();
}

void TForm6::open(int analysisMode, const QString &number)
{
    mode = analysisMode;
    ta7wil();
    for (const QChar c : number) {
        if (c.isDigit() && c.unicode() < 128 && Edit1->text().size() < digitLimit()) {
            Edit1->setText(Edit1->text() + c);
            nb = false;
        }
    }
    if (!Edit1->text().isEmpty()) {
        showDigitCount();
        compute();
    }
}

void TForm6::showEvent(QShowEvent *e)
{
    // Opened again, the window is placed anew on the screen: it is not slid aside.
    if (!e->spontaneous())
        SpeedButton2->setText(QStringLiteral("--->"));
    Label3->setText(QStringLiteral("إذا تجاوز العدد أربعة عشر رقما فممكن أن يطول الوقت اللازم لمعالجة العدد"));
    SpeedButton1->setText(QStringLiteral("إلغاء العملية (+)"));
    QWidget::showEvent(e);
}

void TForm6::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::WindowStateChange)
        SpeedButton2->setEnabled(!placedByTheDesktop());
    QWidget::changeEvent(e);
}

void TForm6::closeEvent(QCloseEvent *e)
{
    nb = true;
    QWidget::closeEvent(e);
}

void TForm6::hideEvent(QHideEvent *e)
{
    // A drag ends with its window, whatever the button does after.
    m_drag = Drag::None;
    // Slid aside, the window is placed anew at its next opening.
    if (!e->spontaneous() && SpeedButton2->text() != QLatin1String("--->"))
        WindowPlacement::forget(this);
    QWidget::hideEvent(e);
}

bool TForm6::eventFilter(QObject *obj, QEvent *e)
{
    // The labels and the number box drag the window, as its title bar does: once the pointer
    // has moved the drag distance with the left button held, the window follows it until the
    // button is released, however soon. A click, however short, moves nothing.
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<QMouseEvent *>(e);
        // A maximised window is not dragged: the desktop does not move one by its title bar either.
        if (m->button() != Qt::LeftButton || placedByTheDesktop())
            break;
        m_dragFrom = m->globalPosition().toPoint();
        m_contentFrom = geometry().topLeft();
        m_drag = Drag::Armed;
        return obj != Label2;   // the factor line stays selectable
    }
    case QEvent::MouseMove: {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m_drag == Drag::None)
            break;
        if (!(m->buttons() & Qt::LeftButton) || placedByTheDesktop()) {
            // The release went elsewhere (or the window was maximised meanwhile): the drag is over.
            if (m_drag == Drag::Moving)
                WindowPlacement::movedByUser(this);
            m_drag = Drag::None;
            break;
        }
        const QPoint by = m->globalPosition().toPoint() - m_dragFrom;
        if (m_drag == Drag::Armed && by.manhattanLength() < QApplication::startDragDistance())
            break;
        m_drag = Drag::Moving;
        dragTo(m_contentFrom + by);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool moved = m_drag == Drag::Moving;
        m_drag = Drag::None;
        if (moved) {
            WindowPlacement::movedByUser(this);
            return true;
        }
        break;
    }
    default:
        break;
    }
    if (obj == Label2 && e->type() == QEvent::Enter)
        Label2->setToolTip(Label2->text());
    return QWidget::eventFilter(obj, e);
}

void TForm6::dragTo(const QPoint &contentTopLeft)
{
    // The window goes where the pointer takes it, within the screen's free area: its title bar
    // never leaves the screen. Its content moves as far as the pointer; the desktop's frame about
    // it only bounds the move (the frame is read as it is now: it may have been framed since the
    // press).
    const QScreen *s = QGuiApplication::screenAt(QCursor::pos());
    if (!s)
        s = screen();
    const QMargins m = WindowPlacement::frameMargins(this);
    QRect frame(contentTopLeft - QPoint(m.left(), m.top()), size().grownBy(m));
    if (s)
        frame = WindowPlacement::within(frame, s->availableGeometry());
    setGeometry(QRect(frame.topLeft() + QPoint(m.left(), m.top()), size()));
    // Dragged onto the screen, the window is no longer slid aside.
    SpeedButton2->setText(QStringLiteral("--->"));
}

void TForm6::keyPressEvent(QKeyEvent *e)
{
    // Enter presses the button that has the focus, as Space does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && b->isEnabled()) {
            b->click();
            e->accept();
            return;
        }
    }
    QChar c;
    switch (e->key()) {
    case Qt::Key_Backspace: c = QChar(8); break;
    case Qt::Key_Escape: c = QChar(27); break;
    default: c = e->text().isEmpty() ? QChar() : e->text().at(0);
    }
    typeKey(c);
    e->accept();   // every other key is discarded
}

bool TForm6::typeKey(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        if (Edit1->text().size() >= digitLimit()) {
            Unit10::showMessage(QStringLiteral("هذا أقصى عدد من الأرقام يمكن معالجته في هذا البرنامج"));
            return true;
        }
        nb = false;
        Edit1->setText(Edit1->text() + c);
        showDigitCount();
        compute();
        return true;
    }
    if (c == QChar(8)) {
        if (Edit1->text().size() <= 1) {
            ++m_run;   // a computation still running never shows over the empty window
            Edit1->clear();
            Label2->clear();
            Label4->clear();
            Label5->clear();
            Memo1->clear();
        } else {
            Edit1->setText(Edit1->text().chopped(1));
            showDigitCount();
            compute();
        }
        return true;
    }
    if (c == QChar(27)) {
        SpeedButton1Click();
        close();
        return true;
    }
    if (c == QLatin1Char('+')) {
        SpeedButton1Click();
        return true;
    }
    return false;
}

void TForm6::showDigitCount()
{
    Label4->setText(QStringLiteral("%1").arg(Edit1->text().size(), 2, 10, QLatin1Char('0'))
                    + QStringLiteral(" عدد الأرقام "));
}

void TForm6::compute()
{
    const quint64 run = ++m_run;
    QElapsedTimer t;
    t.start();
    if (mode == 1)
        zubrani2(run);
    else
        zubrani3(run);
    if (run != m_run)
        return;
    Label5->setText(QTime(0, 0).addMSecs(int(t.elapsed())).toString(QStringLiteral("hh:mm:ss"))
                    + QStringLiteral(" الوقت المستغرق "));
}

void TForm6::zubrani2(quint64 run)
{
    Label2->setText(kWait);
    Edit1->end(false);
    const std::optional<qint64> a = Tri::wholeNumber(Edit1->text());
    if (!a) {
        Label2->clear();
        Memo1->clear();
        Unit10::showMessage(QStringLiteral("أكبر عدد ممكن معالجته هو 9223372036854775807"));
        return;
    }
    if (*a < 2) {
        Label2->clear();
        return;
    }
    // The factorisation takes milliseconds even for a 19-digit prime, so it runs straight
    // through: no event is handled in the middle of it, and a key typed meanwhile waits for
    // it and then computes its own number.
    const QString line = Tri::tahleel(*a);
    if (run != m_run)
        return;
    Label2->setText(line);
    Label2->setToolTip(Label2->text());
}

void TForm6::zubrani3(quint64 run)
{
    Memo1->setPlainText(kWait);
    Edit1->end(false);
    const QString typed = Edit1->text();
    const std::optional<qint64> a = Tri::wholeNumber(typed);
    if (!a) {
        Label2->clear();
        Memo1->clear();
        Unit10::showMessage(QStringLiteral("أكبر عدد ممكن معالجته لا يتجاوز 11 قما"));
        return;
    }
    const auto list = Numbers::divisors(*a);
    if (run != m_run || !list)
        return;
    Memo1->setPlainText(Numbers::divisorList(typed, *a, *list));
}

void TForm6::SpeedButton1Click()
{
    nb = true;
    ++m_run;
    Edit1->clear();
    Label2->clear();
    Label2->setToolTip(QString());
    Label4->clear();
    Label5->clear();
    Memo1->clear();
}

void TForm6::SpeedButton2Click()
{
    // A maximised window is the desktop's to place: it is not slid.
    if (placedByTheDesktop())
        return;
    const QScreen *s = screen();
    const QRect area = s ? s->availableGeometry() : frameGeometry();
    const QRect frame = frameGeometry();
    if (SpeedButton2->text() == QLatin1String("--->")) {
        // The window slides off the screen but for a strip as wide as the button: the strip
        // that holds the button, which brings it back. The button stands on the window's left
        // in its right-to-left layout, so the window goes right and that strip stays at the
        // screen's right edge; a button on the right would leave it at the left edge.
        const int buttonLeft = SpeedButton2->mapTo(this, QPoint(0, 0)).x() + (geometry().x() - frame.x());
        const int buttonRight = buttonLeft + SpeedButton2->width();
        if (buttonLeft + buttonRight < frame.width())
            move(area.right() + 1 - buttonRight, y());
        else
            move(area.left() - buttonLeft, y());
        SpeedButton2->setText(QStringLiteral("<---"));
    } else {
        move(area.left() + (area.width() - frame.width()) / 2, y());
        SpeedButton2->setText(QStringLiteral("--->"));
    }
}
