/*
 * Compares two groups of verses, surahs or words in five side-by-side panes. Panes 1 and 2 hold
 * the groups; the compare button fills pane 3 with the items only in group 1, pane 4 with those
 * only in group 2, and pane 5 with those common to both. Every pane grid has three columns: a
 * hidden id in column 0, a name in column 1 and a number in column 2. The number heading in cell
 * (2, 0) records the pane's kind, which kindOf reads back, so copying or rewriting that heading
 * changes how the pane is treated. Result panes can be sent back into a group, to the host's table
 * or item list, or, for words, to a workbook.
 */
#include "ComparisonWindow.h"

#include "ExcelOpen.h"
#include "Host.h"
#include "LineLabel.h"
#include "MenuItems.h"
#include "Modeless.h"
#include "TStringGrid.h"
#include "TableFill.h"
#include "TriLetters.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using Comparison::Kind;

namespace {

const QString kWordHeading = QStringLiteral("الكلمة");
const QString kSurahHeading = QStringLiteral("اسم السُورة");
// Indexed by group number 1 or 2; entry 0 is a placeholder so the indexes match the pane numbers.
const QString kGroupTitle[3] = {QString(), QStringLiteral("المجموعة 1"), QStringLiteral("المجموعة 2")};

QString groupCaption(int group, Kind kind, int count)
{
    return kGroupTitle[group] + QLatin1Char('\n') + Comparison::countPhrase(kind, count);
}

} // namespace

Tmo9raana::Tmo9raana(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("mo9raana"));
    setWindowTitle(QStringLiteral("الـمـقـارنـة"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);
    resize(1200, 700);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    BitBtn6 = new QPushButton(QStringLiteral("مقارنة بين المجموعة 1 والمجموعة 2"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    BitBtn6->setMinimumHeight(36);
    BitBtn6->setAutoDefault(false);
    outer->addWidget(BitBtn6);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setMaximumHeight(10);
    outer->addWidget(Gauge1);

    auto *panes = new QGridLayout;
    panes->setHorizontalSpacing(2);
    QFont gridFont(QStringLiteral("Times New Roman"));
    gridFont.setPixelSize(19);
    // The pane arrays are indexed 1..5 to match the pane numbers; index 0 is never set.
    for (int p = 1; p <= 5; ++p) {
        BitBtn[p] = new QPushButton(this);
        BitBtn[p]->setObjectName(QStringLiteral("BitBtn%1").arg(p));
        BitBtn[p]->setAutoDefault(false);
        BitBtn[p]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        Label[p] = new LineLabel(this);
        Label[p]->setObjectName(QStringLiteral("Label%1").arg(p));
        Label[p]->setAlignment(Qt::AlignCenter);
        Label[p]->setMinimumHeight(44);
        Label[p]->setStyleSheet(QStringLiteral("color: maroon;"));
        auto *g = new TStringGrid(this);
        StringGrid[p] = g;
        g->setObjectName(QStringLiteral("StringGrid%1").arg(p));
        g->setFont(gridFont);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        g->beginUpdate();
        g->setColCount(3);
        g->setRowCount(2);
        g->setCells(1, 0, QStringLiteral("اسم السورة"));
        g->setCells(2, 0, Comparison::kVerseNumber);
        // Column 0 holds the id and is hidden by a width of 0; the name column stretches, and the
        // number column is 80 wide.
        g->setColWidth(0, 0);
        g->setColWidth(2, 80);
        g->setStretchColumn(1);
        g->endUpdate();
        // The lists have no hint of their own: the selected row number is theirs.
        connect(g, &TStringGrid::currentRowChanged, this, [g](int row) { g->setToolTip(QString::number(row)); });
        panes->addWidget(BitBtn[p], 0, p - 1);
        panes->addWidget(Label[p], 1, p - 1);
        panes->addWidget(g, 2, p - 1);
        panes->setColumnStretch(p - 1, 1);
        connect(BitBtn[p], &QPushButton::clicked, this, [this, p] { na9l_ila(p); });
    }
    panes->setRowStretch(2, 1);
    outer->addLayout(panes, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setLayoutDirection(Qt::RightToLeft);
    N1 = addMenuItem(PopupMenu1, "N1", QStringLiteral("تعويض المجموعة 1 بهذه المجموعة"));
    N21 = addMenuItem(PopupMenu1, "N21", QStringLiteral("تعويض المجموعة 2 بهذه المجموعة"));
    PopupMenu1->addSeparator();
    N3 = addMenuItem(PopupMenu1, "N3", QStringLiteral("مسح القائمة وإضافة كل ( الكلمات/العبارات ) إليها"));
    connect(N1, &QAction::triggered, this, [this] { irsal_ila(m_popupSource, 1); });
    connect(N21, &QAction::triggered, this, [this] { irsal_ila(m_popupSource, 2); });
    connect(N3, &QAction::triggered, this, [this] { toItemList(m_popupSource); });
    // Only the result panes 3..5 get the context menu. Focusing the pane before popping up lets
    // the menu's state reflect that pane.
    for (int p = 3; p <= 5; ++p) {
        TStringGrid *g = StringGrid[p];
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, p](const QPoint &pos) {
            g->setFocus();
            PopupMenu1Popup(p);
            PopupMenu1->popup(g->viewport()->mapToGlobal(pos));
        });
    }
    connect(BitBtn6, &QPushButton::clicked, this, &Tmo9raana::BitBtn6Click);
    // Count -1 gives a caption with no count line, since the panes start empty.
    for (int p = 1; p <= 5; ++p)
        setCaption(p, kindCaption(p, Kind::Verses), Kind::Verses, -1);
    enableButtons();
}

// ----------------------------------------------------------------------- captions

QString Tmo9raana::kindCaption(int pane, Kind kind)
{
    static const char *const verses[] = {"", "آيات المجموعة 1", "آيات المجموعة 2", "آيات خاصة بالمجموعة 1",
                                         "آيات خاصة بالمجموعة 2", "الآيات المشتركة"};
    static const char *const surahs[] = {"", "سُور المجموعة 1", "سُور المجموعة 2", "سُور خاصة بالمجموعة 1",
                                         "سُور خاصة بالمجموعة 2", "السُور المشتركة"};
    static const char *const words[] = {"", "كلمات المجموعة 1", "كلمات المجموعة 2", "كلمات خاصة بالمجموعة 1",
                                        "كلمات خاصة بالمجموعة 2", "الكلمات المشتركة"};
    // A pane outside 1..5 gets an empty caption. Any kind other than Verses or Surahs uses the
    // words table.
    if (pane < 1 || pane > 5)
        return QString();
    const char *const *table = kind == Kind::Verses ? verses : kind == Kind::Surahs ? surahs : words;
    return QString::fromUtf8(table[pane]);
}

QString Tmo9raana::buttonCaption(Kind kind)
{
    switch (kind) {
    case Kind::Verses: return QStringLiteral("عرض الآيات");
    case Kind::Surahs: return QStringLiteral("عرض السُور");
    // Words share the workbook-export caption, matching na9l_ila, which exports word panes to a
    // workbook instead of the host's table.
    case Kind::Words: break;
    }
    return QStringLiteral("إرسال إلى ملف إكسل");
}

// The pane's caption: its title, and under it the count phrase (none for count -1).
void Tmo9raana::setCaption(int pane, const QString &title, Kind kind, int count)
{
    Label[pane]->setText(count < 0 ? title : title + QLatin1Char('\n') + Comparison::countPhrase(kind, count));
}

// A pane counts as empty when row 1 has no name, which is how writeRows leaves a pane given no
// rows.
bool Tmo9raana::listEmpty(int pane) const { return StringGrid[pane]->Cells(1, 1).isEmpty(); }

Comparison::Kind Tmo9raana::kindOf(int pane) const { return Comparison::kindOf(StringGrid[pane]->Cells(2, 0)); }

QStringList Tmo9raana::column(int pane, int col) const
{
    QStringList out;
    const TStringGrid *g = StringGrid[pane];
    // Data rows 1 .. RowCount() - 1; the header is left out.
    for (int r = 1; r < g->RowCount(); ++r)
        out.append(g->Cells(col, r));
    return out;
}

// ----------------------------------------------------------------------- groups and results

void Tmo9raana::writeRows(int pane, const QVector<Comparison::Row> &rows)
{
    TStringGrid *g = StringGrid[pane];
    g->beginUpdate();
    StringGridData &store = g->store();
    // Result row i goes to grid row i + 1, written straight into the store while the update is
    // open.
    for (int i = 0; i < rows.size(); ++i) {
        store.setCell(0, i + 1, rows[i].id);
        store.setCell(1, i + 1, rows[i].name);
        store.setCell(2, i + 1, rows[i].number);
    }
    // With no rows, row 1 is blanked and kept, so the grid always has one data row. For example, 0
    // rows gives RowCount 2, with listEmpty true, and 3 rows gives RowCount 4.
    if (rows.isEmpty())
        for (int c = 0; c < 3; ++c)
            store.setCell(c, 1, QString());
    g->setRowCount(int(qMax<qsizetype>(1, rows.size())) + 1);
    g->endUpdate();
}

void Tmo9raana::setGroup(int group, Kind kind, const QString &nameHeading, const QVector<Comparison::Row> &rows)
{
    // Only the two group panes can be set; any other number is ignored.
    if (group != 1 && group != 2)
        return;
    writeRows(group, rows);
    StringGrid[group]->setCells(1, 0, nameHeading);
    StringGrid[group]->setCells(2, 0, Comparison::numberHeading(kind));
    Label[group]->setText(groupCaption(group, kind, int(rows.size())));
    BitBtn[group]->setText(buttonCaption(kind));
    // New group contents make the old results stale, so the result panes are cleared.
    ma7w_mo9arana();
    enableButtons();
}

void Tmo9raana::ma7w_mo9arana()
{
    // Pane 3's name heading is read before the loop, because the loop clears pane 3's header too;
    // all three result panes then get it back.
    const QString heading = StringGrid[3]->Cells(1, 0);
    for (int p = 3; p <= 5; ++p) {
        TStringGrid *g = StringGrid[p];
        g->beginUpdate();
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                g->setCells(c, r, QString());
        g->setCells(1, 0, heading);
        g->setRowCount(2);
        g->endUpdate();
    }
}

void Tmo9raana::enableButtons()
{
    // Comparing needs both groups to have a number in row 1. Each pane's own button needs that
    // pane to have a name in row 1.
    BitBtn6->setEnabled(!StringGrid[1]->Cells(2, 1).isEmpty() && !StringGrid[2]->Cells(2, 1).isEmpty());
    for (int p = 1; p <= 5; ++p)
        BitBtn[p]->setEnabled(!listEmpty(p));
}

// ----------------------------------------------------------------------- showing

void Tmo9raana::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (!e->spontaneous())
        FormShow();
}

void Tmo9raana::FormShow()
{
    enableButtons();
    Kind kind;
    // Words in either group make the panes words. Otherwise the host's verse mode decides between
    // verses and surahs, and without a host the default is verses.
    if (kindOf(1) == Kind::Words || kindOf(2) == Kind::Words)
        kind = Kind::Words;
    else
        kind = !m_host || m_host->snapshot().verseMode ? Kind::Verses : Kind::Surahs;
    for (int p = 1; p <= 5; ++p) {
        // Panes with enabled buttons hold data and keep their captions; only the empty panes are
        // re-captioned for the current kind.
        if (BitBtn[p]->isEnabled())
            continue;
        setCaption(p, kindCaption(p, kind), kind, -1);
        StringGrid[p]->setCells(2, 0, Comparison::numberHeading(kind));
        BitBtn[p]->setText(buttonCaption(kind));
    }
    for (int p = 1; p <= 5; ++p)
        StringGrid[p]->setCells(1, 0, kind == Kind::Words ? kWordHeading : kSurahHeading);
}

void Tmo9raana::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);  // the layout gives the five panes one width each
}

// ----------------------------------------------------------------------- comparison

void Tmo9raana::BitBtn6Click()
{
    // Groups with different number headings are of different kinds and cannot be compared.
    if (StringGrid[1]->Cells(2, 0) != StringGrid[2]->Cells(2, 0)) {
        if (m_host)
            m_host->messageToSearchBox(QStringLiteral("لا يمكن ذلك"));
        return;
    }
    if (listEmpty(1) || listEmpty(2)) {
        if (m_host)
            m_host->messageToSearchBox(QStringLiteral("لا يمكن المقارنة"));
        return;
    }
    ma7w_mo9arana();
    const Kind kind = kindOf(1);
    // Words are matched by name in column 1; verses and surahs by id in column 0.
    const int col = kind == Kind::Words ? 1 : 0;
    const QStringList g1 = column(1, col), g2 = column(2, col);
    Gauge1->setRange(0, int(g1.size() + g2.size()));
    Gauge1->setValue(0);
    const Comparison::Split split = Comparison::compare(g1, g2);
    // Maps the split onto panes 3, 4 and 5; entries 0..2 are never read.
    const QStringList *lists[6] = {nullptr, nullptr, nullptr, &split.only1, &split.only2, &split.common};
    for (int p = 3; p <= 5; ++p) {
        QVector<Comparison::Row> rows;
        rows.reserve(lists[p]->size());
        for (int i = 0; i < lists[p]->size(); ++i)
            rows.append(Comparison::resultRow(kind, lists[p]->at(i), i + 1));
        writeRows(p, rows);
        setCaption(p, kindCaption(p, kind), kind, int(rows.size()));
        BitBtn[p]->setText(buttonCaption(kind));
        StringGrid[p]->setCells(2, 0, Comparison::numberHeading(kind));
        BitBtn[p]->setEnabled(!rows.isEmpty());
    }
    Gauge1->setValue(0);
}

// ----------------------------------------------------------------------- transfers

void Tmo9raana::na9l_ila(int pane)
{
    if (pane < 1 || pane > 5)
        return;
    const Kind kind = kindOf(pane);
    TStringGrid *g = StringGrid[pane];
    if (kind == Kind::Words) {
        // Word panes go to a workbook: column a1 holds the number heading and numbers, column b1
        // the name heading and words. The gauge shows 1 of 2 while the workbook opens and returns
        // to 0 in the completion callback.
        Spreadsheet::Workbook book;
        QStringList numbers{g->Cells(2, 0)}, words{g->Cells(1, 0)};
        numbers += column(pane, 2);
        words += column(pane, 1);
        book.columns = {{QStringLiteral("a1"), numbers}, {QStringLiteral("b1"), words}};
        Gauge1->setRange(0, 2);
        Gauge1->setValue(1);
        ExcelOpen::openWorkbook(book, [this] { Gauge1->setValue(0); });
        return;
    }
    if (!m_host)
        return;
    const bool verses = m_host->snapshot().verseMode;
    // The host's table can take the pane only when the pane has rows and its kind matches the
    // host's current verse or surah mode.
    if (listEmpty(pane) || (kind == Kind::Verses) != verses) {
        m_host->messageToSearchBox(QStringLiteral("لا يمكن ذلك حوِّل العرض من سور إلى آيات أو العكس"));
        return;
    }
    TableFill fill;
    fill.verses = verses;
    // Each hidden id in column 0 is converted to a number for the host's table fill, in the pane's
    // row order.
    for (const QString &id : column(pane, 0))
        fill.ids.append(int(Tri::numberall(id)));
    fill.form = Summary::Form::S4;
    fill.sort = TableFill::SortChoice::Cleared;
    fill.repetitionColumn = false;
    m_host->applyTableResult(fill);
    m_host->setSearchText(QStringLiteral("إضغط (+) لبحث جديد"));
    // The window closes once the host's table holds the transferred rows.
    close();
}

void Tmo9raana::irsal_ila(int source, int group)
{
    // Only a filled result pane can be sent, and only into group 1 or 2.
    if (source < 3 || source > 5 || (group != 1 && group != 2) || listEmpty(source))
        return;
    TStringGrid *from = StringGrid[source], *to = StringGrid[group];
    to->beginUpdate();
    // Copies every row, the header included, so the group takes the source's kind through its
    // number heading. Unlike setGroup, the result panes are left as they are.
    to->setRowCount(from->RowCount());
    for (int r = 0; r < from->RowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            to->setCells(c, r, from->Cells(c, r));
    to->endUpdate();
    const Kind kind = kindOf(source);
    // RowCount() - 1 counts the data rows, so the blank row of an empty pane is counted as 1;
    // listEmpty above keeps empty panes from reaching this line.
    Label[group]->setText(groupCaption(group, kind, from->RowCount() - 1));
    BitBtn[group]->setText(buttonCaption(kind));
    enableButtons();
}

void Tmo9raana::toItemList(int source)
{
    if (source < 3 || source > 5 || listEmpty(source) || !m_host)
        return;
    // Sends the pane's names from column 1.
    m_host->addToItemList(column(source, 1), true);
}

int Tmo9raana::focusedResult() const
{
    for (int p = 3; p <= 5; ++p)
        if (StringGrid[p]->hasFocus())
            return p;
    // 0 means no result pane has focus.
    return 0;
}

void Tmo9raana::PopupMenu1Popup(int source)
{
    // A source of 0 falls back to whichever result pane has focus. When none has, all three
    // actions are disabled.
    m_popupSource = source ? source : focusedResult();
    const bool filled = m_popupSource != 0 && !listEmpty(m_popupSource);
    N1->setEnabled(filled);
    N21->setEnabled(filled);
    // Pane 3's button stands for all three result panes, because BitBtn6Click gives them the same
    // caption. The item-list action is therefore offered only when the results are words.
    N3->setEnabled(filled && BitBtn[3]->text() == buttonCaption(Kind::Words));
}
