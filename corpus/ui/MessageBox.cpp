#include "MessageBox.h"

#include "QueuedAnswers.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {
constexpr int kWidth = 589;
constexpr int kHeight = 132;
}

TForm10::TForm10(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Zilmora"));
    setLayoutDirection(Qt::RightToLeft);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(false);
    Unit10::styleLabel(Label1, 16);

    BitBtn1 = new QPushButton(QStringLiteral("موافق"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addWidget(BitBtn1);
    setFixedSize(kWidth, kHeight);
    BitBtn1->setFocus();
}

void TForm10::setMessage(const QString &text)
{
    Label1->setText(text);
    // The box keeps its size unless a long or many-lined message needs more room.
    // (The label's own layout: the box's may hold a scroll area round it on a small screen.)
    const QSize need = Label1->parentWidget()->layout()->sizeHint();
    setFixedSize(std::max(kWidth, need.width()), std::max(kHeight, need.height()));
}

void TForm10::BitBtn1Click()
{
    accept();
}

TForm10 *Form10()
{
    static QPointer<TForm10> box;
    if (!box)
        box = new TForm10;
    return box;
}

void Unit10::styleLabel(QLabel *label, int pointSize)
{
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Traditional Arabic"));
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));   // maroon
    label->setPalette(pal);
}

int Unit10::execBox(QDialog *box)
{
    QWidget *owner = QApplication::activeWindow();
    if (owner == box)
        owner = nullptr;
    if (owner) {
        box->winId();   // the native window, to tie it to its owner
        QWindow *own = box->windowHandle();
        QWindow *over = owner->windowHandle();
        // A window the box owns (a message box shown over it, still active while it closes)
        // does not become its owner: the two would own each other.
        if (own && over && !own->isAncestorOf(over, QWindow::IncludeTransients))
            own->setTransientParent(over);
    }
    // Centred over the window in use at every opening.
    WindowPlacement::opensOver(box, [over = QPointer<QWidget>(owner)] { return over.data(); },
                               WindowPlacement::Reopen::Centred);
    return box->exec();
}

void Unit10::showMessage(const QString &text)
{
    TForm10 *box = Form10();
    box->setMessage(text);
    if (QueuedAnswers::take(QueuedAnswers::Box::Message, text))
        return;
    box->BitBtn1->setFocus();
    Unit10::execBox(box);
}
