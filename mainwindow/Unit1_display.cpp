// Display box: showing rows and texts, colouring matches, display fonts and layout.
#include "Unit1.h"

#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QListWidget>
#include <QTextEdit>

void TForm1::buildDisplayMenus() {}

// Forwards to zubrani_2; zubrani_3 and zubrani_4 below do the same, with zubrani_3 always passing
// false.
void TForm1::zubrani_0(const QString &text, const QString &mask, bool flag) { zubrani_2(text, mask, flag); }

void TForm1::zubrani_3(const QString &text, const QString &mask) { zubrani_2(text, mask, false); }

void TForm1::talween(int L, const QString &text, int start, QTextEdit *edit, const QString &pattern)
{
    Q_UNUSED(L); Q_UNUSED(text); Q_UNUSED(start); Q_UNUSED(edit); Q_UNUSED(pattern);
}

void TForm1::talween_mo3ayan(int k, int L, QTextEdit *edit, const QString &pattern, const QString &text)
{
    Q_UNUSED(k); Q_UNUSED(L); Q_UNUSED(edit); Q_UNUSED(pattern); Q_UNUSED(text);
}

void TForm1::amakin()
{
    // The letters box and its menu entry N6 follow the check state of N171 together.
    const bool letters = N171->isChecked();
    ListBox1->setVisible(letters);
    N6->setVisible(letters);
}

void TForm1::style()
{
    // Merges plain formatting over the whole document: palette text colour, normal weight, no
    // italic and no underline. Because the format is merged, the font family stays as it was.
    QTextCursor cur(RichEdit1->document());
    cur.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setForeground(RichEdit1->palette().color(QPalette::Text));
    fmt.setFontWeight(QFont::Normal);
    fmt.setFontItalic(false);
    fmt.setFontUnderline(false);
    cur.mergeCharFormat(fmt);
    RichEdit1->moveCursor(QTextCursor::Start);
}

QString TForm1::displayText(const QString &text) const
{
    // Maps the text to its dotless form only while N189 is checked.
    return N189->isChecked() ? dotless(text) : text;
}

void TForm1::zubrani_2(const QString &text, const QString &mask, bool flag)
{
    Q_UNUSED(mask);
    Q_UNUSED(flag);
    // The box is rewritten only while Unit1::ayat is set or N271 is checked; otherwise its text
    // stays as it was.
    if (!Unit1::ayat && !N271->isChecked())
        return;
    RichEdit1->setPlainText(displayText(text));
    // setPlainText keeps no colouring, and style then resets the base formatting and puts the
    // caret at the start.
    style();
}

void TForm1::zubrani_4(const QString &text, const QString &mask, bool flag)
{
    zubrani_2(text, mask, flag);
}

void TForm1::setDisplayFont(const QString &family)
{
    // Besides the widget font, the family is also merged into all text already in the document, so
    // characters that carry their own format take it too.
    QFont f = RichEdit1->font();
    f.setFamily(family);
    RichEdit1->setFont(f);
    QTextCursor cur(RichEdit1->document());
    cur.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setFontFamilies({family});
    cur.mergeCharFormat(fmt);
    RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm1::N103Click()
{
    setDisplayFont(QStringLiteral("KFGQPC Uthmanic Script HAFS"));
    // Redraws the current row with the new font; when there is no current row, Row() returns 0 and
    // row 1 is shown instead.
    zubrani_5(qMax(1, StringGrid1->Row()));
}

void TForm1::N172Click()
{
    setDisplayFont(QStringLiteral("Simplified Arabic"));
    zubrani_5(qMax(1, StringGrid1->Row()));
}
