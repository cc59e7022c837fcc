#include "NumericOrderingWindow.h"

#include "Host.h"
#include "Modeless.h"
#include "TriCodes.h"
#include "WindowPlacement.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>
#include <QVBoxLayout>

namespace {
const QString kRemoveDots = QStringLiteral("حذف النقط");
const QString kRestoreDots = QStringLiteral("إستعادة النقط");
} // namespace

TForm14::TForm14(Host *host, QWidget *parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Form14"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return m_host ? m_host->mainWidget() : nullptr; });
    setWindowTitle(QStringLiteral("الترتيب الرقمي للآيات باستخدام الشيفرة"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    resize(936, 458);

    auto *outer = new QVBoxLayout(this);
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The whole table's ordering is one line of about a million characters: breaking it
    // anywhere lays it out at once, where word wrapping looks for breaks for a minute.
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);
    RichEdit1->setToolTip(QStringLiteral("قراءة الأرقام تكون من اليسار إلى اليمين"));
    outer->addWidget(RichEdit1, 1);

    auto *row = new QHBoxLayout;
    auto button = [this, row](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
    };
    // From right to left.
    button(BitBtn5, "BitBtn5", QStringLiteral("الترتيب الرقمي للآية المحددة"));
    button(BitBtn4, "BitBtn4", QStringLiteral("الترتيب الرقمي لكل آيات الجدول"));
    button(BitBtn1, "BitBtn1", QStringLiteral("تحديد الكل"));
    button(BitBtn6, "BitBtn6", QStringLiteral("مسح"));
    button(BitBtn2, "BitBtn2", QStringLiteral("نسخ"));
    button(BitBtn3, "BitBtn3", kRemoveDots);
    outer->addLayout(row);

    connect(BitBtn4, &QPushButton::clicked, this, &TForm14::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm14::BitBtn5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm14::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm14::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm14::BitBtn2Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm14::BitBtn6Click);
    connect(RichEdit1, &QPlainTextEdit::textChanged, this, &TForm14::RichEdit1Change);
    connect(RichEdit1, &QPlainTextEdit::selectionChanged, this, &TForm14::RichEdit1SelectionChange);

    RichEdit1->setPlainText(QStringLiteral("0"));
    RichEdit1SelectionChange();
}

void TForm14::open()
{
    showModeless(this);
    raise();
    activateWindow();
}

void TForm14::setOrdering(const QString &text)
{
    BitBtn3->setText(kRemoveDots);
    s.clear();
    setText(text);
}

void TForm14::setText(const QString &text)
{
    // Straight into the document: the edit's own setPlainText selects the whole new text to
    // format it, which lays the one long line out a second time.
    RichEdit1->document()->setPlainText(text);
}

void TForm14::BitBtn4Click()
{
    const QStringList texts = m_host ? m_host->tableVerseTexts(false) : QStringList();
    // The ordering skips every character that is not a code letter, so the line ends
    // leave no mark between the verses.
    setOrdering(Tri::tartib_ra9mi(texts.join(QStringLiteral("\r\n"))));
}

void TForm14::BitBtn5Click()
{
    const QStringList texts = m_host ? m_host->tableVerseTexts(true) : QStringList();
    setOrdering(Tri::tartib_ra9mi(texts.value(0)));
}

bool TForm14::ni9at(const QString &text)
{
    return text.left(4).contains(QLatin1Char('.'));
}

void TForm14::BitBtn3Click()
{
    if (BitBtn3->text() == kRemoveDots) {
        const QString text = RichEdit1->toPlainText();
        if (!ni9at(text))
            return;
        s = text;
        setText(QString(text).remove(QLatin1Char('.')));
        BitBtn3->setText(kRestoreDots);
    } else {
        setText(s);
        BitBtn3->setText(kRemoveDots);
        s.clear();
    }
}

void TForm14::BitBtn1Click()
{
    RichEdit1->selectAll();
}

void TForm14::BitBtn2Click()
{
    if (RichEdit1->textCursor().hasSelection())
        RichEdit1->copy();
}

void TForm14::BitBtn6Click()
{
    RichEdit1->clear();
    RichEdit1->setFocus();
}

void TForm14::RichEdit1Change()
{
    BitBtn6->setEnabled(!RichEdit1->document()->isEmpty());
}

void TForm14::RichEdit1SelectionChange()
{
    BitBtn2->setEnabled(RichEdit1->textCursor().hasSelection());
}
