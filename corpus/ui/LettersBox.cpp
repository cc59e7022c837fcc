/*
 * Fills, lays out and reads back any list widget as a letters box. setUp gives the look, setLines
 * and showText replace the lines, lines reads them back, and letters keeps only the lines between
 * the two indexes that Tri::alkhat and Tri::alkhat_2 return. applyColumns measures the items
 * present when it is called, so it should run again after the lines change.
 */
#include "LettersBox.h"

#include "Corpus.h"
#include "Tri.h"

#include <QFontMetrics>

LettersBox::LettersBox(QWidget *parent) : QListWidget(parent) { setUp(this); }

void LettersBox::setUp(QListWidget *box)
{
    QFont lf(QStringLiteral("Times New Roman"));
    lf.setPixelSize(17);
    box->setFont(lf);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00));
    box->setPalette(pal);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setViewMode(QListView::ListMode);
    box->setFlow(QListView::TopToBottom);
    box->setWrapping(true);
    box->setResizeMode(QListView::Adjust);
    box->setUniformItemSizes(true);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setSortingEnabled(false);
}

int LettersBox::applyColumns(QListWidget *box, int columns)
{
    const int width = box->viewport()->width();
    const QFontMetrics fm(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, fm.horizontalAdvance(box->item(i)->text()));
    // A column never cuts its lines.
    const int columnWidth = qMax(width / qMax(1, columns), widest + 12);
    box->setGridSize(QSize(columnWidth, kItemHeight));
    return columnWidth;
}

Letters::Context LettersBox::context(Letters::Order order, Letters::Scheme scheme, bool codeMode, const Corpus &corpus)
{
    Letters::Context ctx;
    ctx.order = order;
    ctx.scheme = scheme;
    ctx.firstScript = Corpus::isFirstScript(corpus.orthography);
    ctx.setchar = corpus.setchar;
    ctx.codeComputation = codeMode;
    return ctx;
}

void LettersBox::setLines(QListWidget *box, const QStringList &lines)
{
    // Sorting goes off before the items are added, so they keep the given order even if a caller
    // had turned sorting on.
    box->setSortingEnabled(false);
    box->clear();
    box->addItems(lines);
}

void LettersBox::showText(QListWidget *box, const QString &text, const QString &mask, const Letters::Context &ctx)
{
    // A null box or an empty text returns before anything is cleared.
    if (text.isEmpty() || !box)
        return;
    setLines(box, Letters::singleText(text, mask, ctx));
}

QStringList LettersBox::lines(const QListWidget *box)
{
    QStringList out;
    out.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        out.append(box->item(i)->text());
    return out;
}

QStringList LettersBox::letters(const QListWidget *box)
{
    const QStringList all = lines(box);
    const int first = Tri::alkhat(all), last = Tri::alkhat_2(all);
    QStringList out;
    // Nothing is returned when first is negative. Only the lines strictly between the two indexes
    // are taken, each passed through Tri::khalam.
    for (int i = first + 1; first >= 0 && i < last; ++i)
        out.append(Tri::khalam(all[i]));
    return out;
}
