/*
 * Shows the results of a cross-verse search as a non-modal dialog: a display box above a
 * four-column grid, split vertically. Whoever fills the grid writes its rows and then calls
 * showResult. showResult sets the result line and row count, numbers any new rows, and either
 * refreshes the open window or shows it. Selecting a grid row shows that row's column 3 text in
 * the display box, styled as the host's display box is styled. Row numbers in column 0 are written
 * only once per row, tracked by m_numbered.
 */
#include "BetweenVersesWindow.h"

#include "Corpus.h"
#include "ExcelOpen.h"
#include "LineLabel.h"
#include "TableStats.h"
#include "DisplayBox.h"
#include "Host.h"
#include "Modeless.h"
#include "TStringGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

Tbayna_alayate::Tbayna_alayate(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("bayna_alayate"));
    setWindowTitle(QStringLiteral("بين الآيات"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);
    resize(1100, 700);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    auto *top = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("خـروج"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumHeight(40);
    Panel1 = new LineLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(57);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameShape(QFrame::StyledPanel);
    QFont pf(QStringLiteral("Times New Roman"));
    pf.setPixelSize(35);
    Panel1->setFont(pf);
    Panel1->setStyleSheet(QStringLiteral("color: maroon;"));
    BitBtn2 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف إكسل"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setMinimumHeight(40);
    top->addWidget(BitBtn1);
    top->addWidget(Panel1, 1);
    top->addWidget(BitBtn2);
    outer->addLayout(top);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    RichEdit1 = new DisplayBox(Splitter1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    StringGrid1 = new TStringGrid(Splitter1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // A single selected row, instead of the grid's default contiguous block, since the display box
    // shows one row's text.
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Splitter1->addWidget(RichEdit1);
    Splitter1->addWidget(StringGrid1);
    Splitter1->setSizes({272, 400});
    outer->addWidget(Splitter1, 1);

    StringGrid1->beginUpdate();
    StringGrid1->setColCount(4);
    const QStringList heads = {QStringLiteral("التسلسل"), QStringLiteral("من الآية"), QStringLiteral("إلى الآية"),
                               QStringLiteral("النص الشريف بين الآيات")};
    for (int c = 0; c < heads.size(); ++c)
        StringGrid1->setCells(c, 0, heads[c]);
    const int widths[] = {64, 227, 225, 626};
    for (int c = 0; c < 4; ++c)
        StringGrid1->setColWidth(c, widths[c]);
    // Every possible verse row is numbered up front, and the row count is the header plus one row
    // per verse.
    numberRows(Corpus::kVerses);
    StringGrid1->setRowCount(Corpus::kVerses + 1);
    StringGrid1->endUpdate();

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtn2, &QPushButton::clicked, this, &Tbayna_alayate::BitBtn2Click);
    connect(StringGrid1, &TStringGrid::currentRowChanged, this, &Tbayna_alayate::StringGrid1SelectCell);
    // The window sees the keys before its controls.
    for (QWidget *w : {static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(RichEdit1),
                       static_cast<QWidget *>(StringGrid1)})
        w->installEventFilter(this);
}

void Tbayna_alayate::numberRows(int upTo)
{
    // Only rows above m_numbered are written. Starting from 0, numberRows(5) writes 1..5 and
    // leaves m_numbered at 5; a later numberRows(3) writes nothing and keeps 5.
    for (int r = m_numbered + 1; r <= upTo; ++r)
        StringGrid1->setCells(0, r, QString::number(r));
    m_numbered = qMax(m_numbered, upTo);
}

void Tbayna_alayate::showResult(int count)
{
    Panel1->setText(QStringLiteral("النتائج ") + QString::number(count));
    StringGrid1->beginUpdate();
    // More matches than the rows numbered at creation still get their numbers.
    numberRows(count);
    // One header row plus count result rows, so a count of 0 leaves only the header.
    StringGrid1->setRowCount(count + 1);
    StringGrid1->endUpdate();
    // An open window is refreshed in place; a closed one is shown without blocking its caller, and
    // showEvent then does the refresh.
    if (isVisible())
        refresh();
    else
        showModeless(this, true);
    // Brings the window to the front even when it was already visible behind others.
    raise();
    activateWindow();
}

void Tbayna_alayate::BitBtn2Click()
{
    // Exports the grid's whole store, header row included, to a workbook and opens it.
    ExcelOpen::openWorkbook(TableStats::workbook(StringGrid1->store(), true));
}

void Tbayna_alayate::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (!e->spontaneous())
        refresh();
}

void Tbayna_alayate::refresh()
{
    if (m_host)
        DisplayBox::applyStyle(RichEdit1, m_host->displayStyle());
    // The explicit StringGrid1SelectCell call is needed because setRow does not change the current
    // row when row 1 is already current, or when there are no result rows, so no currentRowChanged
    // signal would update the display box.
    StringGrid1->setRow(1);
    StringGrid1SelectCell(1);
    StringGrid1->setFocus();
}

void Tbayna_alayate::StringGrid1SelectCell(int row)
{
    // Column 3 holds the text between the verses. The dotless form is used only when a host exists
    // and its style asks for it.
    const QString text = StringGrid1->Cells(3, row);
    RichEdit1->showText(text, m_host && m_host->displayStyle().dotless);
}

bool Tbayna_alayate::eventFilter(QObject *obj, QEvent *e)
{
    // A "-" typed in the close button, the display box or the grid moves focus to the grid and is
    // consumed there; every other event goes on as usual.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->text() == QLatin1String("-")) {
        StringGrid1->setFocus();
        return true;
    }
    return QDialog::eventFilter(obj, e);
}
