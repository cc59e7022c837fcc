#include "NumberInputBox.h"

#include "MessageBox.h"
#include "ShowFocus.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

bool isNumberChar(QChar ch)
{
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char(',')
        || ch == QLatin1Char('.');
}

// Keeps only digits, "," and "." in the edit, whatever way the text arrives (typing, paste,
// drop, input method): other characters are removed and the rest is kept.
class NumberFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (isNumberChar(input.at(i)))
                kept.append(input.at(i));
            else if (i < pos)
                --newPos;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }
};

} // namespace

// A tool window: a slim title bar without buttons.
Tidkhal::Tidkhal(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("idkhal"));
    setWindowTitle(QStringLiteral("  مربع الإدخال"));
    setLayoutDirection(Qt::RightToLeft);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Unit10::styleLabel(Label1, 14);

    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont editFont(QStringLiteral("Times New Roman"));
    editFont.setPointSize(12);
    Edit1->setFont(editFont);
    // The answer reads from the right, whether it is a number or Arabic text.
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    Edit1->setValidator(new NumberFilter(Edit1));

    BitBtn1 = new QPushButton(QStringLiteral("موافق"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("إلغاء"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &Tidkhal::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tidkhal::BitBtn2Click);

    auto *buttons = new QHBoxLayout;   // right to left: OK on the right, Cancel on the left
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    setFixedSize(425, 134);

    // The box sees every key before its controls.
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(BitBtn1),
                       static_cast<QWidget *>(BitBtn2)})
        w->installEventFilter(this);
    setFocusProxy(Edit1);
}

bool Tidkhal::acceptsChar(QChar ch) const
{
    return isNumberChar(ch);
}

void Tidkhal::BitBtn1Click()
{
    m_answer = Edit1->text();
    accept();
}

void Tidkhal::BitBtn2Click()
{
    reject();
}

void Tidkhal::reject()
{
    m_answer.clear();
    QDialog::reject();
}

void Tidkhal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ShowFocus::selectEdit(this, Edit1);
}

bool Tidkhal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        BitBtn1Click();
        return true;
    }
    const Qt::KeyboardModifiers mods = key->modifiers();
    const bool shortcut = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    const QString text = key->text();
    if (shortcut || text.size() != 1 || !text.at(0).isPrint())
        return QDialog::eventFilter(watched, event);   // editing keys, shortcuts (paste), Escape
    if (text.at(0) == QLatin1Char('+')) {
        Edit1->selectAll();
        return true;
    }
    if (!acceptsChar(text.at(0)))
        return true;
    return QDialog::eventFilter(watched, event);
}

Tidkhal *idkhal()
{
    static QPointer<Tidkhal> box;
    if (!box)
        box = new Tidkhal;
    return box;
}

QString Tidkhal::ask(const QString &prompt)
{
    Label1->setText(prompt);
    if (const auto queued = QueuedAnswers::take(answerKind(), prompt)) {
        // As if typed over the selected text and confirmed: only what the keys would let
        // through reaches the edit. An empty answer is a Cancel.
        QString typed;
        for (QChar ch : queued->text)
            if (ch != QLatin1Char('+') && acceptsChar(ch))
                typed.append(ch);
        m_answer.clear();
        if (!queued->text.isEmpty()) {
            Edit1->setText(typed);
            m_answer = typed;
        }
        return m_answer;
    }
    if (Unit10::execBox(this) != QDialog::Accepted)
        m_answer.clear();
    return m_answer;
}
