/*
 * A modal, right-to-left dialog that shows a table of result rows and lets the user sort, filter,
 * trim and search it; each row is an item with its letters count and repetition. fill() stores the
 * request's state and hands the rows to ResultModel, which ResultView shows with a 1-based current
 * row. A change of current row runs StringGrid1SelectCell, which puts the item in the display box
 * and its letter counts in the selected-rows letters box. A multi-row selection is summed into the
 * status line on mouse or key release. Every edit of the rows passes through afterEdit, which
 * rebuilds the status and the all-rows letters box, while m_zq keeps the saved status line that
 * row changes put back.
 */
#include "ResultWindow.h"

#include "Corpus.h"
#include "DisplayBox.h"
#include "Host.h"
#include "Letters.h"
#include "LettersBox.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "ResultParts.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TextInputBox.h"
#include "Tri.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

// ------------------------------------------------------------------------------- model

void ResultModel::setRows(Results::Rows rows)
{
    // A reset makes the views drop their selection and current index and read every row again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ResultModel::setHeader(int col, const QString &text)
{
    // An out-of-range column or an unchanged heading is ignored, so no header change is signalled.
    if (col < 0 || col >= ColumnCount || m_headers[col] == text)
        return;
    m_headers[col] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

int ResultModel::rowCount(const QModelIndex &parent) const
{
    // An empty table still has one row, drawn blank because data() returns nothing past m_rows.
    // With 0 rows the count is 1; with 7 rows it is 7.
    return parent.isValid() ? 0 : std::max(1, int(m_rows.size()));
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // The item column keeps the view's default alignment; every number is centred.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Item ? QVariant() : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Every cell shows its value as written, whatever face the display box has.
    const Results::Row &r = m_rows.at(index.row());
    switch (index.column()) {
    // The hidden column carries the row's source number.
    case Index: return QString::number(r.source);
    // The sequence comes from the row's place rather than from the row, so after a sort or a
    // reverse the column reads 1..n again.
    case Sequence: return QString::number(index.row() + 1);
    case Item: return r.item;
    case Letters: return QString::number(r.letters);
    case Repetition: return QString::number(r.repetition);
    default: return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return header(section);
    // Row headings count from 1, like Row().
    return section + 1;
}

// -------------------------------------------------------------------------------- view

ResultView::ResultView(QWidget *parent) : QTableView(parent)
{
    selectWholeRows(this);
    // A single contiguous block, so selectionTop and selectionBottom bound exactly the selected
    // rows.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

int ResultView::Row() const
{
    const QModelIndex cur = currentIndex();
    // The row is 1-based, and 0 when there is no current index.
    return cur.isValid() ? cur.row() + 1 : 0;
}

void ResultView::setRow(int row)
{
    selectRows(row, row);
}

void ResultView::showFound(int row, const QString &message)
{
    if (!message.isEmpty())
        Unit10::showMessage(message);
    if (row > 0) {
        setRow(row);
        setFocus();
    }
}

void ResultView::selectRows(int first, int last)
{
    // Rows are 1-based and a bad range is ignored. Because rowCount is at least 1, setRow(1) is
    // accepted even on an empty table and selects its blank row.
    if (!model() || first < 1 || last > model()->rowCount())
        return;
    const QModelIndex a = model()->index(first - 1, m_anchor);
    const QModelIndex b = model()->index(last - 1, m_anchor);
    // This is read before the current index moves, because afterwards the current row always
    // equals last. With row 3 current, setRow(3) sets same to true and re-emits
    // currentRowChanged(3).
    const bool same = Row() == last;
    // NoUpdate moves only the current index; the next line sets the selection as whole rows from a
    // to b.
    selectionModel()->setCurrentIndex(b, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(b);
    // Making a row current from code runs the current-row handler even when it already was.
    if (same)
        emit currentRowChanged(last);
}

int ResultView::selectionTop() const
{
    const QItemSelection sel = selectionModel() ? selectionModel()->selection() : QItemSelection();
    // Without a selection the current row stands for both ends, so top equals bottom.
    if (sel.isEmpty())
        return Row();
    int top = sel.first().top();
    for (const QItemSelectionRange &r : sel)
        top = std::min(top, r.top());
    // Several ranges merge into their lowest top, which is then converted to a 1-based row.
    return top + 1;
}

int ResultView::selectionBottom() const
{
    const QItemSelection sel = selectionModel() ? selectionModel()->selection() : QItemSelection();
    if (sel.isEmpty())
        return Row();
    int bottom = sel.first().bottom();
    for (const QItemSelectionRange &r : sel)
        bottom = std::max(bottom, r.bottom());
    return bottom + 1;
}

void ResultView::keyReleaseEvent(QKeyEvent *e)
{
    QTableView::keyReleaseEvent(e);
    // Sent after the base handler, so a slot that reads the selection sees it as this release left
    // it.
    emit released();
}

void ResultView::mouseReleaseEvent(QMouseEvent *e)
{
    QTableView::mouseReleaseEvent(e);
    emit released();
}

// ------------------------------------------------------------------------------ window

namespace {

// The font families the display box menu switches between; the Kufi face is the one undotted()
// looks for.
const QString kUthmani = QStringLiteral("KFGQPC Uthmanic Script HAFS");
const QString kSimplified = QStringLiteral("Simplified Arabic");
const QString kKufi = QStringLiteral("DQ7 Quran Koufi A");

// The table's tooltip while it holds a result; an empty window clears it.
const QString kResultGridHint =
    QStringLiteral("نقر مزدوج على الكلمة لكتابتها في مربع البحث ولإضافتها إلى القائمة أو إضغط على مفتاح  Enter")
    + QLatin1Char('\r') + QStringLiteral("لمزيد من الخيارات إضغط زر الفأرة الأيمن") + QString(40, QLatin1Char(' '));

// Adds an item with the given caption and object name to the menu and returns it.
QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

ResultWindow::ResultWindow(Host *host, const ResultWording &wording, QWidget *parent)
    : QDialog(parent), m_host(host), m_w(wording)
{
    setWindowTitle(m_w.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    // The order matters. The menus hang on widgets that buildUi makes, setListing fills
    // RadioGroup1, and nigatif2 then leaves the window empty with the no-result status saved.
    buildUi();
    buildMenus();
    setListing(Results::Listing::Ordinary);
    nigatif2();
}

void ResultWindow::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);

    RichEdit1 = new DisplayBox(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFixedHeight(82);
    RichEdit1->setToolTip(QStringLiteral("لتغيير الخط إضغط بزر الفأرة الأيمن"));
    {
        QTextOption opt = RichEdit1->document()->defaultTextOption();
        opt.setAlignment(Qt::AlignCenter);
        opt.setTextDirection(Qt::RightToLeft);
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        RichEdit1->document()->setDefaultTextOption(opt);
        QFont f(kSimplified);
        f.setPixelSize(45);
        RichEdit1->setFont(f);
        // Whatever face stands in for the one chosen, the item shows whole in the box's height.
        RichEdit1->fitTextToHeight();
    }
    outer->addWidget(RichEdit1);

    Label2 = ResultParts::statusLine(this, 24, 27);
    Label2->setToolTip(QStringLiteral("شريط المعلومات"));
    // Label2's filter shows the line's whole text as its tooltip on hover (see eventFilter).
    Label2->installEventFilter(this);
    outer->addWidget(Label2);

    Gauge1 = ResultParts::gauge(this);
    outer->addWidget(Gauge1);

    auto *body = new QHBoxLayout;
    body->setSpacing(3);
    // Right to left: the sort choice on the right, then the table, then the two letters boxes.
    RadioGroup1 = ResultParts::sortChoice(this, body, 139);

    StringGrid1 = new ResultView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    model = new ResultModel(StringGrid1);
    StringGrid1->setModel(model);
    // Turns the selection model's 0-based current row into the view's 1-based currentRowChanged.
    // An invalid current index, as after a reset, sends nothing.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, StringGrid1,
            [this](const QModelIndex &cur, const QModelIndex &) {
                if (cur.isValid())
                    emit StringGrid1->currentRowChanged(cur.row() + 1);
            });
    m_designGridHint = QStringLiteral("لمزيد من الخيارات إضغط زر الفأرة الأيمن");
    StringGrid1->setToolTip(m_designGridHint);
    model->setHeader(ResultModel::Index, QStringLiteral("index"));
    model->setHeader(ResultModel::Sequence, QStringLiteral("التسلسل"));
    model->setHeader(ResultModel::Item, m_w.itemHeader);
    model->setHeader(ResultModel::Letters, QStringLiteral("عدد الحروف"));
    model->setHeader(ResultModel::Repetition, QStringLiteral("التكرار"));
    // showRows hides this column again after each new set of rows.
    StringGrid1->setColumnHidden(ResultModel::Index, true);
    StringGrid1->setColumnWidth(ResultModel::Sequence, 63);
    StringGrid1->setColumnWidth(ResultModel::Item, 125);
    StringGrid1->setColumnWidth(ResultModel::Letters, 95);
    StringGrid1->setColumnWidth(ResultModel::Repetition, 56);
    // Only the item column takes spare width; the others keep the widths set above.
    StringGrid1->horizontalHeader()->setSectionResizeMode(ResultModel::Item, QHeaderView::Stretch);
    body->addWidget(StringGrid1, 1);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFixedWidth(138);
    ListBox1->setToolTip(m_w.selectedRowsHint);
    body->addWidget(ListBox1);

    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setFixedWidth(138);
    m_designLettersHint = m_w.allRowsHint;
    ListBox2->setToolTip(m_designLettersHint);
    body->addWidget(ListBox2);
    outer->addLayout(body, 1);

    // A click on a sort choice sorts and a new current row redisplays. A release may summarise a
    // multi-row selection, and a double-click sends the item on.
    connect(RadioGroup1, &TRadioGroup::clicked, this, &ResultWindow::RadioGroup1Click);
    connect(StringGrid1, &ResultView::currentRowChanged, this, &ResultWindow::StringGrid1SelectCell);
    connect(StringGrid1, &ResultView::released, this, &ResultWindow::tahdide);
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] { StringGrid1DblClick(); });

    // The window sees the keys before its controls.
    for (QWidget *w : {static_cast<QWidget *>(RichEdit1), static_cast<QWidget *>(StringGrid1),
                       static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(ListBox2),
                       static_cast<QWidget *>(RadioGroup1)})
        w->installEventFilter(this);

    // placeOver keeps this width and takes the height from the screen.
    resize(819, 640);
    ResultParts::placeOver(this, m_host);
}

QMenu *ResultWindow::filterMenu(const char *const names[4], const QString &caption,
                                const std::function<void(Results::Column)> &run)
{
    // names holds the submenu's object name first, then those of its sequence, letters and
    // repetition items, in that order.
    QMenu *menu = PopupMenu1->addMenu(caption);
    menu->setObjectName(QLatin1String(names[0]));
    connect(item(menu, names[1], QStringLiteral("التسلسل")), &QAction::triggered, this,
            [run] { run(Results::Column::Sequence); });
    QAction *letters = item(menu, names[2], m_w.lettersItem);
    connect(letters, &QAction::triggered, this, [run] { run(Results::Column::Letters); });
    QAction *rep = item(menu, names[3], m_w.repetitionItem);
    connect(rep, &QAction::triggered, this, [run] { run(Results::Column::Repetition); });
    // Collected so that PopupMenu1Popup can hide every repetition item when the listing has no
    // repetition column.
    m_letterItems.append(letters);
    m_repetitionItems.append(rep);
    // Opening the submenu names its letters item after the mode.
    connect(menu, &QMenu::aboutToShow, this, [this, letters] {
        letters->setText(codeMode() ? m_w.codeItem : m_w.lettersItem);
    });
    return menu;
}

void ResultWindow::buildMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = item(PopupMenu1, "N1", QStringLiteral("عكس الترتيب الحالي"));
    N42 = item(PopupMenu1, "N42", m_w.findItem);
    N63 = item(PopupMenu1, "N63", QStringLiteral("الذهاب إلى سطر في الجدول"));
    PopupMenu1->addSeparator();
    using Results::Column;
    // Each submenu with its sequence, letters and repetition items.
    static const char *const range[] = {"N3", "N12", "N13", "N14"};
    static const char *const outside[] = {"N4", "N9", "N10", "N11"};
    static const char *const divisible[] = {"N5", "N8", "N6", "N7"};
    static const char *const notDivisible[] = {"N55", "N56", "N57", "N58"};
    static const char *const primes[] = {"N43", "N44", "N45", "N46"};
    // The bool in each run picks the inverse filter: outside the range, or not divisible.
    N3 = filterMenu(range, QStringLiteral("الحصر بين عددين"), [this](Column c) { rangeFilter(c, false); });
    N4 = filterMenu(outside, QStringLiteral("استثناء حصر العددين"), [this](Column c) { rangeFilter(c, true); });
    N5 = filterMenu(divisible, QStringLiteral("قابلية القسمة على"), [this](Column c) { divisibilityFilter(c, false); });
    N43 = filterMenu(primes, QStringLiteral("الأعداد الأولية"), [this](Column c) { primeFilter(c); });
    N55 = filterMenu(notDivisible, QStringLiteral("لا يقبل القسمة على"), [this](Column c) { divisibilityFilter(c, true); });
    N21 = item(PopupMenu1, "N21", m_w.dropSelected);
    N37 = item(PopupMenu1, "N37", m_w.keepSelected);
    PopupMenu1->addSeparator();
    N18 = item(PopupMenu1, "N18", m_w.addAllToList);
    N19 = item(PopupMenu1, "N19", QStringLiteral("عرض القائمة"));
    PopupMenu1->addSeparator();
    N66 = item(PopupMenu1, "N66", QStringLiteral("إرسال للمقارنة ( مجموعة رقم 1 )"));
    N210 = item(PopupMenu1, "N210", QStringLiteral("إرسال للمقارنة ( مجموعة رقم 2 )"));
    N67 = item(PopupMenu1, "N67", QStringLiteral("عرض المجموعـتين"));
    PopupMenu1->addSeparator();
    N20 = item(PopupMenu1, "N20", QStringLiteral("دفتر الملاحظات"));
    connect(N1, &QAction::triggered, this, &ResultWindow::N1Click);
    connect(N42, &QAction::triggered, this, &ResultWindow::findItem);
    connect(N63, &QAction::triggered, this, &ResultWindow::goToRow);
    connect(N21, &QAction::triggered, this, [this] { selectionEdit(true); });
    connect(N37, &QAction::triggered, this, [this] { selectionEdit(false); });
    // Reads the rows when a command runs, in the table's current order.
    auto allItems = [this] {
        QStringList items;
        for (const Results::Row &r : rows())
            items.append(r.item);
        return items;
    };
    connect(N18, &QAction::triggered, this, [this, allItems] {
        // Items are added only from an ordinary listing whose first item is not empty.
        if (m_host && m_listing == Results::Listing::Ordinary && hasRows())
            m_host->addToItemList(allItems(), false);
    });
    connect(N19, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->showItemList();
    });
    connect(N66, &QAction::triggered, this, [this, allItems] {
        // Sending for comparison needs at least two rows.
        if (m_host && rows().size() > 1)
            m_host->sendToComparison(1, allItems());
    });
    connect(N210, &QAction::triggered, this, [this, allItems] {
        if (m_host && rows().size() > 1)
            m_host->sendToComparison(2, allItems());
    });
    connect(N67, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->showComparison();
    });
    connect(N20, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->openNotebook();
    });
    // PopupMenu1Popup sets what the menu shows before each opening.
    ResultParts::contextMenu(StringGrid1, PopupMenu1, [this] { PopupMenu1Popup(); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N36 = item(PopupMenu2, "N36", m_w.countLetters);
    N36->setCheckable(true);
    N36->setChecked(true);
    N30 = item(PopupMenu2, "N30", QStringLiteral("عرض القائمة"));
    // rebuildAllRowsBox passes this check on to Results::allRowsText. When the listing has no
    // repetition column, it counts as checked instead.
    connect(N36, &QAction::triggered, this, [this] { rebuildAllRowsBox(); });
    connect(N30, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->showItemList();
    });
    ResultParts::contextMenu(ListBox2, PopupMenu2, [this] { PopupMenu2Popup(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // The group makes the three faces exclusive, with one checked at a time.
    m_fonts = new QActionGroup(this);
    auto font = [this](const char *name, const QString &caption, const QString &family) {
        QAction *a = item(PopupMenu3, name, caption);
        a->setCheckable(true);
        m_fonts->addAction(a);
        connect(a, &QAction::triggered, this, [this, family] {
            QFont f = RichEdit1->font();
            // The family is set only when it differs. The shown item is redrawn only when
            // undotted() now differs from m_shownUndotted, the state tilvaro drew it with.
            if (f.family() != family) {
                f.setFamily(family);
                RichEdit1->setFont(f);
            }
            // Only the dotless face shows the undotted letters.
            if (!m_shown.isEmpty() && undotted() != m_shownUndotted)
                tilvaro(m_shown);
        });
        return a;
    };
    N52 = font("N52", QStringLiteral("الخط العثماني"), kUthmani);
    N60 = font("N60", QStringLiteral("الخط العادي"), kSimplified);
    N61 = font("N61", QStringLiteral("الخط الكوفي بدون تنقيط"), kKufi);
    N60->setChecked(true);
    PopupMenu3->addSeparator();
    N59 = item(PopupMenu3, "N59", QStringLiteral("نسخ"));
    connect(N59, &QAction::triggered, RichEdit1, &QTextEdit::copy);
    // Copy is offered only while part of the display box is selected.
    ResultParts::contextMenu(RichEdit1, PopupMenu3, [this] { N59->setEnabled(RichEdit1->textCursor().hasSelection()); });

    PopupMenu4 = ResultParts::copyMenu(Label2, "PopupMenu4", "N54");
    // copyMenu's single action is its copy item.
    N54 = PopupMenu4->actions().first();
}

// ------------------------------------------------------------------------ helpers

bool ResultWindow::undotted() const
{
    // Undotted needs both the Kufi face checked and a main window in dotless orthography; without
    // a host it is false.
    return N61->isChecked() && m_host && m_host->snapshot().orthography == int(Orthography::Dotless);
}

bool ResultWindow::codeMode() const
{
    return ResultParts::codeMode(m_host);
}

QString ResultWindow::lettersWord() const
{
    if (m_host)
        return m_host->snapshot().lettersWord;
    // The fallback word when no main window is attached.
    return QStringLiteral("    الحروف ");
}

bool ResultWindow::hasResult() const
{
    // A result means the display box holds something, not that rows exist.
    return !RichEdit1->document()->isEmpty();
}

bool ResultWindow::hasRows() const
{
    // A table counts as having rows only when its first item is not empty.
    return !rows().isEmpty() && !rows().first().item.isEmpty();
}

void ResultWindow::setStatus(const QString &line, bool saved)
{
    Label2->setText(line);
    // A saved line goes to m_zq, which StringGrid1SelectCell puts back on each row change.
    if (saved)
        m_zq = line;
}

void ResultWindow::setListing(Results::Listing listing)
{
    m_listing = listing;
    const bool ordinary = listing == Results::Listing::Ordinary;
    // Listings other than ordinary lose the repetition column and the fifth sort choice.
    StringGrid1->setColumnHidden(ResultModel::Repetition, !ordinary);
    QStringList items = {QStringLiteral(" جدول الآيات"), m_w.beginItem, m_w.endItem, QStringLiteral(" عدد الحروف")};
    if (ordinary)
        items.append(QStringLiteral(" التكرار"));
    // Going from ordinary to another listing, the first four of the five captions are kept and
    // setItems drops the fifth. Going back, the four are kept and " التكرار" is added. When the
    // count is unchanged nothing is replaced, so the captions set by showEvent stay.
    if (RadioGroup1->count() > 0) {
        // Keep the captions of the items that stay.
        for (int i = 0; i < std::min(RadioGroup1->count(), int(items.size())); ++i)
            items[i] = RadioGroup1->item(i);
    }
    if (RadioGroup1->count() != items.size())
        RadioGroup1->setItems(items);
}

void ResultWindow::showRows(Results::Rows rows)
{
    model->setRows(std::move(rows));
    // Both column states are set again after every new set of rows.
    StringGrid1->setColumnHidden(ResultModel::Index, true);
    StringGrid1->setColumnHidden(ResultModel::Repetition, m_listing != Results::Listing::Ordinary);
}

void ResultWindow::colour(const QString &text)
{
    // There is nothing to colour without search items or a weight pattern, or when the text is
    // empty.
    if ((m_colour.isEmpty() && m_weightPattern.isEmpty()) || text.isEmpty())
        return;
    const AppSnapshot snap = m_host ? m_host->snapshot() : AppSnapshot{};
    const DisplayStyle style = m_host ? m_host->displayStyle() : DisplayStyle{};
    // A weight pattern takes precedence: when one is set, the search items are not coloured at
    // all.
    if (!m_weightPattern.isEmpty()) {
        // A weight statistics' hits are coloured where the weight matcher took them.
        DisplayBox::talween_wazn(text, RichEdit1, m_weightPattern, m_weightVowels,
                                 style.match.isValid() ? style.match : QColor(Qt::red));
        return;
    }
    // Matching here is neither exact nor independent and has stepBack on. Shadda, overlap and
    // letters follow the main window's settings.
    Tri::MatchOptions o;
    o.exact = false;
    o.independent = false;
    o.optionalShadda = snap.optionalShadda;
    o.overlap = snap.overlap;
    o.stepBack = true;
    o.letters = snap.letters;
    const QColor match = style.match.isValid() ? style.match : QColor(Qt::red);
    for (const QString &item : m_colour) {
        if (item.isEmpty())
            continue;
        // End-anchored searches colour through m_endLetters; the others scan the whole text from
        // position 0. Each non-empty item is coloured in turn with the same colour.
        if (m_endAnchored)
            DisplayBox::talween_nihaya(text, m_endLetters, RichEdit1, item, o, match);
        else
            DisplayBox::talween(int(text.size()), text, 0, RichEdit1, item, o, match);
    }
}

// ----------------------------------------------------------------------- fill and show

void ResultWindow::fill(const ResultFill &f)
{
    // The request's state is stored before the rows, so an empty request still leaves its caption
    // and listing while nigatif2 clears the rest.
    setWindowTitle(f.caption);
    setListing(f.listing);
    m_source = f.source;
    m_colour = f.colour;
    m_weightPattern = f.weightPattern;
    m_weightVowels = f.weightVowels;
    m_endAnchored = f.endAnchored;
    m_endLetters = f.endLetters;
    if (f.rows.isEmpty()) {
        nigatif2();
        return;
    }
    showRows(f.rows);
    // setRow(1) already runs StringGrid1SelectCell, which puts back the old m_zq. The new status
    // is written and saved only afterwards, so it is the one that stays.
    StringGrid1->setRow(1);
    tilvaro(rows().first().item);
    // When the request brings no status, one is computed from the rows' totals.
    const QString status = f.status.isEmpty()
        ? Results::statusLine(m_w.itemsWord, Results::totals(rows()), m_listing, lettersWord())
        : f.status;
    setStatus(status, true);
}

QString ResultWindow::sourceCaption() const
{
    // Gives the caption of sort choice 0, the rows' first order, named after where they came from.
    // Typed text and table rows name themselves. Corpus results take the corpus caption unless
    // searches are kept to the table, in which case the verse or sura table is named by mode.
    const AppSnapshot snap = m_host ? m_host->snapshot() : AppSnapshot{};
    switch (m_source) {
    case ResultFill::Source::TypedText: return QStringLiteral("ترتيب النص");
    case ResultFill::Source::TableRows:
        return snap.verseMode ? QStringLiteral("جدول الآيات") : QStringLiteral("جدول السُور");
    case ResultFill::Source::Corpus: break;
    }
    if (!snap.tableOnlySearch)
        return QStringLiteral("المصحف");
    return snap.verseMode ? QStringLiteral("جدول الآيات") : QStringLiteral("جدول السُور");
}

QString ResultWindow::itemOnShow() const
{
    return rows().isEmpty() ? QString() : rows().first().item;
}

void ResultWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (e->spontaneous())
        return;
    // m_awal marks that the rows are in their first order, so choice 0 needs no sort (see
    // RadioGroup1Click).
    m_awal = true;
    // The heading and sort caption of the letters column follow the mode each time the window is
    // shown.
    const QString ah = codeMode() ? QStringLiteral("الشيفرة") : QStringLiteral("عدد الحروف");
    model->setHeader(ResultModel::Letters, ah);
    RadioGroup1->setItem(3, ah);
    RadioGroup1->setItem(0, sourceCaption());
    // Sorting needs at least two rows.
    if (rows().size() < 2) {
        RadioGroup1->setEnabled(false);
    } else {
        RadioGroup1->setItemIndexSilently(0);
        RadioGroup1->setEnabled(true);
    }
    // With a result, the all-rows box and the hints are rebuilt and the first row's item is shown;
    // without one, the window is emptied.
    if (hasResult()) {
        rebuildAllRowsBox();
        StringGrid1->setToolTip(kResultGridHint);
        ListBox2->setToolTip(m_designLettersHint);
        tilvaro(itemOnShow());
    } else {
        nigatif2();
    }
    const bool dotless = m_host && m_host->snapshot().orthography == int(Orthography::Dotless);
    N61->setVisible(dotless);
    // A dotless face chosen earlier is dropped, by triggering the ordinary face, when the main
    // window is no longer dotless.
    if (N61->isChecked() && !dotless)
        N60->trigger();
    StringGrid1->setFocus();
    // Whatever status is on the line at showing becomes the saved one.
    m_zq = Label2->text();
}

void ResultWindow::done(int r)
{
    // Closing puts back the ordinary listing, the item heading, the corpus source and no end
    // anchoring, so the next fill starts from these.
    clo();
    m_source = ResultFill::Source::Corpus;
    m_endAnchored = false;
    QDialog::done(r);
}

void ResultWindow::clo()
{
    setListing(Results::Listing::Ordinary);
    model->setHeader(ResultModel::Item, m_w.itemHeader);
}

void ResultWindow::nigatif2()
{
    // The model keeps one blank row. The tooltips go with the content, and RadioGroup1 stays off
    // until rows return.
    showRows({});
    m_shown.clear();
    RichEdit1->clear();
    ListBox1->clear();
    ListBox2->clear();
    StringGrid1->setToolTip(QString());
    ListBox1->setToolTip(QString());
    ListBox2->setToolTip(QString());
    setStatus(Results::kNoResult, true);
    RadioGroup1->setEnabled(false);
}

// ----------------------------------------------------------------------- display

void ResultWindow::tilvaro(const QString &item)
{
    // Records the item and the dotless state it is drawn with, for the font items.
    m_shown = item;
    m_shownUndotted = undotted();
    RichEdit1->showText(item, m_shownUndotted);
    const Letters::Context ctx = m_host ? m_host->lettersBoxContext() : Letters::Context{};
    // An empty item clears the selected-rows box instead of counting letters.
    LettersBox::setLines(ListBox1, item.isEmpty() ? QStringList()
                                                  : Results::letterFrequency(item, QStringLiteral("0"), ctx.order, ctx.scheme));
    const DisplayStyle style = m_host ? m_host->displayStyle() : DisplayStyle{};
    DisplayBox::style(RichEdit1, style.text.isValid() ? style.text : QColor(Qt::black));
    colour(item);
    // The cursor goes to the start so the box shows the item's beginning.
    QTextCursor start(RichEdit1->document());
    RichEdit1->setTextCursor(start);
}

void ResultWindow::rebuildAllRowsBox()
{
    const bool repetitionShown = m_listing == Results::Listing::Ordinary;
    // Without a repetition column the letters are counted as if N36 were checked.
    const QString text = Results::allRowsText(rows(), N36->isChecked() || !repetitionShown);
    ListBox2->clear();
    // With no text, the box stays cleared.
    if (text.isEmpty())
        return;
    const Letters::Context ctx = m_host ? m_host->lettersBoxContext() : Letters::Context{};
    LettersBox::showText(ListBox2, text, QStringLiteral("00000"), ctx);
}

void ResultWindow::StringGrid1SelectCell(int row)
{
    // Takes 1-based rows; the blank row of an empty table fails this check.
    if (row < 1 || row > rows().size())
        return;
    tilvaro(rows().at(row - 1).item);
    // Puts back the saved status over any selection summary or letter read-out.
    Label2->setText(m_zq);
}

void ResultWindow::tahdide()
{
    const int top = StringGrid1->selectionTop();
    const int bottom = StringGrid1->selectionBottom();
    // Only a block of two or more rows within the table is summed. For example, rows 2..5 pass
    // indices 1..4 to the selection line and to the letter counts of the joined items.
    if (top == bottom || top < 1 || bottom > rows().size())
        return;
    Label2->setText(Results::selectionLine(rows(), top - 1, bottom - 1, m_listing, codeMode(), lettersWord()));
    const Letters::Context ctx = m_host ? m_host->lettersBoxContext() : Letters::Context{};
    LettersBox::setLines(ListBox1, Results::letterFrequency(Results::joinedItems(rows(), top - 1, bottom - 1),
                                                            QStringLiteral("00000"), ctx.order, ctx.scheme));
}

// ----------------------------------------------------------------------- sorting

void ResultWindow::RadioGroup1Click(int item)
{
    const int n = int(rows().size());
    // With fewer than two rows there is nothing to sort.
    if (item < 0 || n < 2)
        return;
    // Choice 0 right after showing leaves the rows as they came. On showing, m_awal is true;
    // choice 3 sorts and clears it; choice 0 then sorts back and sets it; choice 0 again only
    // reselects the top row.
    const bool sort = item != 0 || !m_awal;
    if (sort) {
        // The gauge is half full before the sort and full after it. Its range then stays 0..2n,
        // and value 0 shows it empty.
        Gauge1->setRange(0, 2 * n);
        Gauge1->setValue(n);
        Results::Rows sorted = rows();
        Results::sortRows(sorted, Results::Sort(item), codeMode());
        Gauge1->setValue(2 * n);
        showRows(std::move(sorted));
        m_awal = item == 0;
    }
    Gauge1->setValue(0);
    StringGrid1->setFocus();
    StringGrid1->setRow(1);
}

void ResultWindow::N1Click()
{
    // Reversing keeps the listing, and the sequence column renumbers from 1.
    showRows(ResultParts::reversed(rows()));
    StringGrid1->setRow(1);
}

// ----------------------------------------------------------------------- filters

bool ResultWindow::ask(const QString &prompt, qint64 &value)
{
    // Numbers are read as 64-bit, with the shared invalid-number message.
    return ResultParts::askNumber(prompt, value, RowFilter::kInvalidNumber);
}

void ResultWindow::rangeFilter(Results::Column column, bool outside)
{
    // The first prompt names the column being filtered, using the code wording in code mode.
    const QString tail = QStringLiteral(" أكبر من أو يساوي");
    QString first;
    switch (column) {
    case Results::Column::Sequence: first = QStringLiteral("التسلسل") + tail; break;
    case Results::Column::Letters: first = (codeMode() ? m_w.codeItem : m_w.lettersItem) + tail; break;
    case Results::Column::Repetition: first = m_w.repetitionItem + tail; break;
    }
    RowFilter::Filter f;
    f.kind = outside ? RowFilter::Kind::Outside : RowFilter::Kind::Between;
    // Cancelling or mistyping either bound leaves the table as it was.
    if (!ask(first, f.lo) || !ask(QStringLiteral("وأصغر من أو يساوي"), f.hi))
        return;
    afterEdit(Results::filtered(rows(), column, f), 1);
}

void ResultWindow::divisibilityFilter(Results::Column column, bool notDivisible)
{
    RowFilter::Filter f;
    f.kind = notDivisible ? RowFilter::Kind::NotDivisible : RowFilter::Kind::Divisible;
    // askDivisor refuses a zero divisor before any row is filtered.
    if (!ResultParts::askDivisor(f.divisor, RowFilter::kInvalidNumber))
        return;
    afterEdit(Results::filtered(rows(), column, f), 1);
}

void ResultWindow::primeFilter(Results::Column column)
{
    RowFilter::Filter f;
    // The prime filter asks for no number.
    f.kind = RowFilter::Kind::Prime;
    afterEdit(Results::filtered(rows(), column, f), 1);
}

void ResultWindow::selectionEdit(bool drop)
{
    if (rows().isEmpty())
        return;
    // Rows are 1-based here and 0-based for Results::selectionEdit, whose last argument is true
    // when only the selection is kept.
    const int top = StringGrid1->selectionTop();
    const int bottom = StringGrid1->selectionBottom();
    if (top < 1)
        return;
    Results::Rows kept = Results::selectionEdit(rows(), top - 1, bottom - 1, !drop);
    // After a drop, the row to select comes from the old top and the number of rows left; after
    // keeping, it is the first row.
    const int select = drop ? Results::rowAfterDrop(top, int(kept.size())) : 1;
    afterEdit(std::move(kept), select);
}

void ResultWindow::replaceRows(Results::Rows rows)
{
    // Rows from elsewhere always come as an ordinary listing under the item heading.
    setListing(Results::Listing::Ordinary);
    model->setHeader(ResultModel::Item, m_w.itemHeader);
    afterEdit(std::move(rows), 1);
}

void ResultWindow::afterEdit(Results::Rows kept, int select)
{
    // Filtering everything away empties the window rather than showing an empty table.
    if (kept.isEmpty()) {
        nigatif2();
    } else {
        showRows(std::move(kept));
        // Selecting first lets the row handler write the old m_zq, which the new status then
        // replaces and saves.
        StringGrid1->setRow(select);
        setStatus(Results::statusLine(m_w.itemsWord, Results::totals(rows()), m_listing, lettersWord()), true);
        rebuildAllRowsBox();
    }
    // Sorting stays available only with two rows or more.
    RadioGroup1->setEnabled(rows().size() > 1);
    StringGrid1->setFocus();
}

// ----------------------------------------------------------------------- finding rows

namespace {

// The items as the item column of a table, for the grid searches of the library.
StringGridData itemColumn(const Results::Rows &rows)
{
    // Only the item column is filled, and row 0 is left for a heading, so grid row r+1 holds item
    // r and matches the view's 1-based rows.
    StringGridData g;
    g.setColCount(ResultModel::Item + 1);
    g.setRowCount(int(rows.size()) + 1);
    g.reserveRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        g.setCell(ResultModel::Item, r + 1, rows.at(r).item);
    return g;
}

} // namespace

StringGridData ResultWindow::itemGrid(const Results::Rows &rows)
{
    return itemColumn(rows);
}

void ResultWindow::findItem()
{
    QString message;
    const QString answer = idkhal2()->ask(Tri::searchPrompt(m_w.searchWord));
    // m_findNext is handed to this search and later to findNext, which F3 runs from the current
    // row.
    const int row = Tri::search(itemColumn(rows()), ResultModel::Item, answer, matchOptions(), message, m_findNext);
    StringGrid1->showFound(row, message);
}

void ResultWindow::findNext()
{
    QString message;
    const int row = Tri::search_tabi3(itemColumn(rows()), ResultModel::Item, m_findNext, StringGrid1->Row(),
                                        matchOptions(), message);
    StringGrid1->showFound(row, message);
}

void ResultWindow::goToRow()
{
    StringGridData shape;
    shape.setRowCount(int(rows().size()) + 1);
    // A table of fewer than two rows has nothing to go to; one row gives a row count of 2.
    if (shape.rowCount() <= 2)
        return;
    QString message;
    const int row = Tri::ba7t_satr(shape, idkhal()->ask(QStringLiteral("أدخل رقم السطر الذي تريد تحديده")), message);
    StringGrid1->showFound(row, message);
}


void ResultWindow::StringGrid1DblClick()
{
    // The item of the display box as the text holds it, never its dotless display.
    if (!m_host || m_shown.isEmpty() || rows().isEmpty())
        return;
    // Both go to the main window; nothing happens without one, without a shown item or without
    // rows.
    m_host->setSearchText(m_shown);
    m_host->offerToItemList(m_shown);
}

// ----------------------------------------------------------------------- menus

void ResultWindow::PopupMenu1Popup()
{
    const bool has = hasRows();
    const bool several = rows().size() > 1;
    const bool ordinary = m_listing == Results::Listing::Ordinary;
    // Reversing, finding, going to a row, keeping the selection, the filters and comparison all
    // need two rows; dropping needs one.
    N1->setVisible(several);
    N42->setEnabled(several);
    N63->setEnabled(several);
    if (m_phraseItems) {
        // The phrase table is always an ordinary listing; its item list is shown in verse mode.
        N18->setEnabled(true);
        N18->setVisible(has);
        N19->setVisible(!m_host || m_host->snapshot().verseMode);
    } else {
        N18->setEnabled(ordinary && has);
        N19->setVisible(ordinary);
    }
    N21->setVisible(has);
    N37->setVisible(several);
    for (QMenu *m : {N3, N4, N5, N55, N43})
        m->menuAction()->setVisible(several);
    // A listing without a repetition column hides every repetition item.
    for (QAction *a : m_repetitionItems)
        a->setVisible(ordinary);
    N66->setEnabled(several);
    N210->setEnabled(several);
}

void ResultWindow::PopupMenu2Popup()
{
    const bool letterLines = ListBox2->count() > 2;
    const bool repetitionShown = m_listing == Results::Listing::Ordinary;
    // The user controls counting only when there are letter lines and a repetition column.
    // Otherwise it is forced on, matching how rebuildAllRowsBox treats it.
    N36->setEnabled(letterLines && repetitionShown);
    if (!repetitionShown)
        N36->setChecked(true);
    // The item list is offered in verse mode, or when there is no main window.
    N30->setEnabled(!m_host || m_host->snapshot().verseMode);
}

// ----------------------------------------------------------------------- keys

bool ResultWindow::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == Label2) {
        // The line's own text becomes its tooltip, so the whole line shows on hover.
        if (e->type() == QEvent::Enter)
            Label2->setToolTip(Label2->text());
        return QDialog::eventFilter(obj, e);
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto *k = static_cast<QKeyEvent *>(e);
    // F3 repeats the last search from any watched widget.
    if (k->key() == Qt::Key_F3) {
        findNext();
        return true;
    }
    // A typed minus sign moves the focus to the table.
    if (k->text() == QLatin1String("-")) {
        StringGrid1->setFocus();
        return true;
    }
    if (obj == StringGrid1) {
        // In the table, Enter does what a double-click does. Delete drops the selected rows when
        // there is a result and is consumed either way.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            StringGrid1DblClick();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            if (hasResult())
                selectionEdit(true);
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}
