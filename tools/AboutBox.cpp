/*
 * Builds a modal, maximised, right-to-left dialog with a large centred title above a read-only,
 * unwrapped plain-text pane. The pane holds the text from acknowledgement(), which joins the
 * built-in text with the notice resource when that resource can be opened. showEvent places the
 * caret only when the program shows the dialog, not when the window system does.
 */
#include "AboutBox.h"

#include "TextFile.h"

#include <QFile>
#include <QLabel>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

Tpropose::Tpropose(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("propose"));
    setWindowTitle(QStringLiteral("حول البرنامج - الإصدار 3.5 - 2017/08/25"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Zilmora"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("Traditional Arabic"));
    title.setPixelSize(67);
    Label1->setFont(title);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setStyleSheet(QStringLiteral("QTextEdit { background: #fff8dc; }"));
    QFont body(QStringLiteral("Times New Roman"));
    body.setPixelSize(25);
    RichEdit1->setFont(body);
    // The text goes in as plain text first; selectAll then lets setAlignment centre every
    // paragraph, since the alignment applies to each block the cursor's selection covers.
    RichEdit1->setPlainText(acknowledgement());
    RichEdit1->selectAll();
    RichEdit1->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(RichEdit1, 1);
    setWindowState(Qt::WindowMaximized);
}

QString Tpropose::acknowledgement()
{
    QString text = QStringLiteral(
        "بسم الله الرحمن الرحيم\n"
        "\n"
        "برنامج Zilmora لعد وإحصاء حروف وكلمات وآيات وسور القرآن الكريم والبحث فيه\n"
        "الشكر لكل من ساهم في إعداده وتجربته بملاحظاته واقتراحاته\n"
        "\n"
        "مصادر نصوص القرآن الكريم\n"
        "نص حفص ونص الرسم الأول: مأخوذان من نص مشروع تنزيل بالرسم العثماني، الإصدار 1.0.2\n"
        "نص الرسم الإملائي: مأخوذ من نص مشروع تنزيل المبسط، الإصدار 1.1\n"
        "Tanzil Project — https://tanzil.net\n"
        "Creative Commons Attribution 3.0 (CC BY 3.0)\n"
        "مواضع واو العطف: من المدونة القرآنية العربية، الإصدار 0.4\n"
        "The Quranic Arabic Corpus — https://corpus.quran.com\n");
    // The notice that comes with the texts, as it is.
    QFile notice(QStringLiteral(":/texts/notice"));
    // When the resource cannot be opened the notice is left out and the text ends at its last
    // built-in line; otherwise, because the built-in text already ends in a newline, the added
    // '\n' leaves one empty line before the notice.
    if (notice.open(QIODevice::ReadOnly))
        text += QLatin1Char('\n') + TextFile::decode(notice.readAll());
    return text;
}

void Tpropose::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore from minimised, so the
    // caret the user left is kept.
    if (e->spontaneous())
        return;
    // The selection hidden, the caret at character 26.
    QTextCursor cursor = RichEdit1->textCursor();
    // Clamped to characterCount() - 1, the last valid position, so a shorter text puts the caret
    // at its end; setting a position without an anchor also drops the constructor's selection.
    cursor.setPosition(qMin(26, RichEdit1->document()->characterCount() - 1));
    RichEdit1->setTextCursor(cursor);
}
