/*
 * Shows a table of groups of the text (surahs, parts, hizbs or pages), one row per group with its
 * rank, number, verse, word and letter counts and, in some tables, a repetition count, inside a
 * modal right-to-left dialog. GroupModel holds the rows and their kind and renders each cell
 * through Groups::cell. TFormunit owns that model, a sort choice, a status line, two export
 * buttons and a context menu of filters. A caller fills it with fill() and then shows it;
 * showEvent sets headings, hidden columns and mushaf order and computes the status line. Every
 * sort, edit or filter builds a new row list, swaps it into the model, then recomputes the status
 * line through o7sob or empties the window through nigatife3.
 */
#include "GroupTableWindow.h"

#include "Corpus.h"
#include "ExcelOpen.h"
#include "MenuItems.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "Platform.h"
#include "ResultParts.h"
#include "SaveDialog.h"
#include "TRadioGroup.h"
#include "TextInputBox.h"
#include "Tri.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <numeric>

using Groups::Kind;

namespace {

// Shared message for a typed number that cannot be used, whether in a filter prompt, the divisor
// dialog or the column export.
const QString kWrongNumber = QStringLiteral("الرقم الذي كتبته غير صحيح");

// Design widths of the columns 0..6 (column 1 shows only in surah mode, at 80).
constexpr int kWidths[Groups::ColumnCount] = {64, 80, 109, 81, 99, 99, 80};

// Sort items as the window is made; the sixth comes with the repetition column.
const QStringList kSortItems = {QStringLiteral("ترتيب المصحف"), QStringLiteral(" إسم السورة"),
                                QStringLiteral(" عدد الآيات  "), QStringLiteral(" عدد الكلمات"),
                                QStringLiteral(" عدد الحروف")};
// Appended as a sixth sort item only for tables that have a repetition column; withRepetition()
// reads that column's presence back from the item count, so this item is the only record of it.
const QString kRepetitionItem = QStringLiteral("التكرار");

// Words by kind for the menu captions: the plural with its definite article as the table
// menu writes it, and the noun of one group.
QString plural(Kind k)
{
    // These three tables are indexed by int(k), so their four entries must follow the order of
    // Groups::Kind's values.
    static const QString w[] = {QStringLiteral("السُور"), QStringLiteral("الأجزاء"), QStringLiteral("الأحزاب"),
                                QStringLiteral("الصفحات")};
    return w[int(k)];
}
QString single(Kind k)
{
    static const QString w[] = {QStringLiteral("سُورة"), QStringLiteral("جزء"), QStringLiteral("حزب"),
                                QStringLiteral("صفحة")};
    return w[int(k)];
}
QString numberCaption(Kind k)
{
    static const QString w[] = {QStringLiteral("رقم السُورة"), QStringLiteral("رقم الجزء"), QStringLiteral("رقم الحزب"),
                                QStringLiteral("رقم الصفحة")};
    return w[int(k)];
}

} // namespace

// ------------------------------------------------------------------------------- model

void GroupModel::setRows(Groups::Rows rows, Groups::Kind kind)
{
    // Resetting the model around the swap makes attached views drop their cached rows and
    // selection, so they never read past the end of a shorter list.
    beginResetModel();
    m_rows = std::move(rows);
    m_kind = kind;
    endResetModel();
}

// Headers are re-sent only when they differ, so a repeated show does not repaint the header for
// nothing.
void GroupModel::setHeaders(const QStringList &headers)
{
    if (m_headers == headers)
        return;
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, Groups::ColumnCount - 1);
}

int GroupModel::rowCount(const QModelIndex &parent) const
{
    // An empty table still reports one row, so the grid shows a single blank line under the
    // headings; data() returns nothing for it because its row index equals m_rows.size().
    return parent.isValid() ? 0 : std::max(1, int(m_rows.size()));
}

int GroupModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Groups::ColumnCount;
}

QVariant GroupModel::data(const QModelIndex &index, int role) const
{
    // This bound also covers the blank placeholder row of an empty table.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // The cell text depends on the kind, since the same column can mean different things for
    // surahs and for pages.
    return Groups::cell(m_rows, index.row(), index.column(), m_kind);
}

QVariant GroupModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return m_headers.value(section);
    // Vertical headings number the rows from 1.
    return section + 1;
}

// ------------------------------------------------------------------------------ window

TFormunit::TFormunit(Host *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("Formunit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    // Order matters: the menus attach to the grid and the status label built here, setSortItems
    // needs the radio group and grid, and nigatife3 then starts the window empty with both export
    // buttons disabled.
    buildUi();
    buildMenus();
    setSortItems(false);
    nigatife3();
}

void TFormunit::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);

    Label2 = ResultParts::statusLine(this, 25, 30);
    outer->addWidget(Label2);

    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف وورد أو ملف نصي"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("نسخ الجدول إلى ملف إكسل"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    outer->addLayout(buttons);

    Gauge1 = ResultParts::gauge(this);
    outer->addWidget(Gauge1);

    auto *body = new QHBoxLayout;
    body->setSpacing(3);
    RadioGroup1 = ResultParts::sortChoice(this, body, 139);

    // Grid rows are counted from 1 for the first data row, as selectionTop()-1 gives a row index
    // in tahdide; setRow(1) therefore always means the first data row.
    StringGrid1 = new ResultView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAnchorColumn(Groups::Rank);
    StringGrid1->setToolTip(QStringLiteral("لمزيد من الخيارات إضغط زر الفأرة الأيمن"));
    StringGrid1->horizontalHeader()->setSectionsMovable(false);
    model = new GroupModel(StringGrid1);
    StringGrid1->setModel(model);
    // Every column gets its design width; the name column is then stretched to take whatever width
    // is left over.
    for (int c = 0; c < Groups::ColumnCount; ++c)
        StringGrid1->setColumnWidth(c, kWidths[c]);
    StringGrid1->horizontalHeader()->setSectionResizeMode(Groups::Name, QHeaderView::Stretch);
    body->addWidget(StringGrid1, 1);
    outer->addLayout(body, 1);

    connect(RadioGroup1, &TRadioGroup::clicked, this, &TFormunit::RadioGroup1Click);
    // Releasing the mouse after a selection recomputes the status line for just the selected rows.
    connect(StringGrid1, &ResultView::released, this, &TFormunit::tahdide);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormunit::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormunit::BitBtn2Click);
    // The filter lets the window catch the Delete key before the grid handles it.
    StringGrid1->installEventFilter(this);

    resize(800, 640);
    ResultParts::placeOver(this, m_host);
}

// Builds one submenu with six items, in the order rank, number, verses, words, letters,
// repetition, each calling run with its own column; names gives their object names in the same
// order. The number, letters and repetition items are also kept in lists so PopupMenu1Popup can
// retitle or hide them in all five submenus at once.
QMenu *TFormunit::filterMenu(const QString &caption, const char *menuName, const char *const names[6],
                             const std::function<void(int)> &run)
{
    QMenu *menu = PopupMenu1->addMenu(caption);
    menu->setObjectName(QLatin1String(menuName));
    const QString captions[] = {QStringLiteral("المرتبة"), QStringLiteral("رقم السُورة"), QStringLiteral("عدد الآيات"),
                                QStringLiteral("عدد الكلمات"), QStringLiteral("عدد الحروف"), QStringLiteral("التكرار")};
    const int cols[] = {Groups::Rank, Groups::Number, Groups::Verses, Groups::Words, Groups::Letters, Groups::Repetition};
    for (int i = 0; i < 6; ++i) {
        QAction *a = addMenuItem(menu, names[i], captions[i]);
        const int col = cols[i];
        // The column is captured by value, so each item keeps its own column after the loop moves
        // on.
        connect(a, &QAction::triggered, this, [run, col] { run(col); });
        if (col == Groups::Number)
            m_numberItems.append(a);
        else if (col == Groups::Letters)
            m_letterItems.append(a);
        else if (col == Groups::Repetition)
            m_repetitionItems.append(a);
    }
    // Opening the submenu names its letters item after the mode.
    QAction *letters = m_letterItems.last();
    // The label is set each time the submenu opens because code mode is read from the host and can
    // change between openings; letters is the item appended in this very call.
    connect(menu, &QMenu::aboutToShow, this, [this, letters] {
        letters->setText(codeMode() ? QStringLiteral("الشيفرة") : QStringLiteral("عدد الحروف"));
    });
    return menu;
}

void TFormunit::buildMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = addMenuItem(PopupMenu1, "N1", QStringLiteral("عكس الترتيب الحالي"));
    N33 = addMenuItem(PopupMenu1, "N33", QStringLiteral("البحث عن سُورة في الجدول"));
    N50 = addMenuItem(PopupMenu1, "N50", QStringLiteral("إحصاء عـمـود رقـمـي"));
    N41 = addMenuItem(PopupMenu1, "N41", QStringLiteral("نسخ العمود رقم ... إلى ملف وورد أو ملف نصي"));
    PopupMenu1->addSeparator();
    N32 = addMenuItem(PopupMenu1, "N32", QStringLiteral("اختيار السُور المحددة"));
    N21 = addMenuItem(PopupMenu1, "N21", QStringLiteral("استثناء السُور المحددة"));
    N29 = addMenuItem(PopupMenu1, "N29", QStringLiteral("عرض كل سُور القرآن الكريم"));
    N30 = addMenuItem(PopupMenu1, "N30", QStringLiteral("عرض السُور غير الموجودة في الجدول"));
    PopupMenu1->addSeparator();
    // Each submenu's items test rank, group number, verses, words, letters, repetitions.
    static const char *const range[] = {"N12", "N25", "N22", "N23", "N13", "N14"};
    static const char *const outside[] = {"N9", "N19", "N18", "N15", "N10", "N11"};
    static const char *const divisible[] = {"N8", "N26", "N28", "N27", "N6", "N7"};
    static const char *const primes[] = {"N35", "N36", "N37", "N38", "N39", "N40"};
    static const char *const notDivisible[] = {"N44", "N45", "N46", "N47", "N48", "N49"};
    // Each submenu binds its filter and flag here, so one builder serves the range, outside-range,
    // divisibility, prime and not-divisible menus.
    N3 = filterMenu(QStringLiteral("الحصر بين عددين"), "N3", range, [this](int c) { rangeFilter(c, false); });
    N4 = filterMenu(QStringLiteral("استثناء حصر العددين"), "N4", outside, [this](int c) { rangeFilter(c, true); });
    N5 = filterMenu(QStringLiteral("قابلية القسمة على"), "N5", divisible, [this](int c) { divisibilityFilter(c, false); });
    N34 = filterMenu(QStringLiteral("الأعداد الأولية"), "N34", primes, [this](int c) { primeFilter(c); });
    N43 = filterMenu(QStringLiteral("لا يقبل القسمة على"), "N43", notDivisible, [this](int c) { divisibilityFilter(c, true); });
    PopupMenu1->addSeparator();
    N17 = addMenuItem(PopupMenu1, "N17", QStringLiteral("تحليل عدد إلى جداء عوامل أولية"));
    N2 = addMenuItem(PopupMenu1, "N2", QStringLiteral("الحاسبة"));
    N20 = addMenuItem(PopupMenu1, "N20", QStringLiteral("دفتر الملاحظات"));

    connect(N1, &QAction::triggered, this, &TFormunit::N1Click);
    connect(N33, &QAction::triggered, this, &TFormunit::N33Click);
    connect(N50, &QAction::triggered, this, &TFormunit::N50Click);
    connect(N41, &QAction::triggered, this, &TFormunit::N41Click);
    connect(N32, &QAction::triggered, this, [this] { selectionEdit(false); });
    connect(N21, &QAction::triggered, this, [this] { selectionEdit(true); });
    connect(N29, &QAction::triggered, this, &TFormunit::N29Click);
    connect(N30, &QAction::triggered, this, &TFormunit::N30Click);
    connect(N17, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->openNumberAnalysis(QString());
    });
    connect(N2, &QAction::triggered, this, [this] { Platform::openCalculator(this); });
    connect(N20, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->openNotebook();
    });
    // PopupMenu1Popup is handed over as the callback that fits the menu to the table's current
    // kind and size.
    ResultParts::contextMenu(StringGrid1, PopupMenu1, [this] { PopupMenu1Popup(); });

    PopupMenu2 = ResultParts::copyMenu(Label2, "PopupMenu2", "N42");
    // The copy menu's first action is kept as N42.
    N42 = PopupMenu2->actions().first();
}

// ------------------------------------------------------------------------ helpers

bool TFormunit::codeMode() const
{
    // Code mode is asked of the host on every call rather than stored, so captions and exports
    // follow the host's current setting.
    return ResultParts::codeMode(m_host);
}

QString TFormunit::lettersWord() const
{
    return codeMode() ? QStringLiteral("    الشيفرة ") : QStringLiteral("    الحروف ");
}

bool TFormunit::withRepetition() const
{
    // Example: with the five base items the count is 5 and this is false; after the repetition
    // item is added it is 6 and this is true.
    return RadioGroup1->count() > kSortItems.size();
}

bool TFormunit::ask(const QString &prompt, qint64 &value)
{
    // Numbers typed into the filter prompts are held to 32-bit width.
    return ResultParts::askNumber(prompt, value, kWrongNumber, RowFilter::Width::Bits32);
}

StringGridData TFormunit::grid() const
{
    // A string-grid copy of the rows for search and statistics, built with the current kind, code
    // mode and repetition setting so it matches what is shown.
    return Groups::toGrid(rows(), kind(), codeMode(), withRepetition());
}

void TFormunit::setSortItems(bool withRepetition)
{
    // The base items are written only on the first call; later calls only add or remove the sixth
    // item, so calling twice with the same flag changes nothing.
    if (RadioGroup1->count() == 0)
        RadioGroup1->setItems(kSortItems);
    if (withRepetition && !this->withRepetition())
        RadioGroup1->addItem(kRepetitionItem);
    else if (!withRepetition && this->withRepetition())
        RadioGroup1->deleteItem(int(kSortItems.size()));
    StringGrid1->setColumnHidden(Groups::Repetition, !withRepetition);
}

void TFormunit::showRows(Groups::Rows rows)
{
    // The rows keep the table's current kind.
    model->setRows(std::move(rows), kind());
}

// ---------------------------------------------------------------------- fill and show

void TFormunit::fill(Groups::Kind kind, Groups::Rows rows, bool withRepetition)
{
    // The sort items come first so withRepetition() already describes the new table when the rows
    // arrive.
    setSortItems(withRepetition);
    model->setRows(std::move(rows), kind);
    if (!this->rows().isEmpty())
        StringGrid1->setRow(1);
}

void TFormunit::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (e->spontaneous())
        return;
    const Kind k = kind();
    QStringList heads = Groups::headers(k, codeMode());
    model->setHeaders(heads);
    // The letters sort item takes the letters heading, which in code mode names the code instead.
    RadioGroup1->setItem(4, heads.at(Groups::Letters));
    StringGrid1->setColumnHidden(Groups::Number, k != Kind::Surahs);
    StringGrid1->setColumnHidden(Groups::Repetition, !withRepetition());
    setWindowTitle(Groups::caption(k));
    // Sorting to mushaf order; a single row is left as it is.
    RadioGroup1->setItemIndexSilently(-1);
    RadioGroup1->setItemIndex(0);
    RadioGroup1->setItem(1, heads.at(Groups::Name));
    // An empty table is reset to its blank state; otherwise the whole-table totals become the
    // status line.
    if (rows().isEmpty())
        nigatife3();
    else
        o7sob();
    StringGrid1->setFocus();
}

// --------------------------------------------------------------------- status lines

void TFormunit::o7sob()
{
    // The whole-table line is cached in m_kz so a single-row selection or a new sort can restore
    // it without summing again.
    m_kz = Groups::statusLine(kind(), Groups::totals(rows()), lettersWord(), withRepetition());
    Label2->setText(m_kz);
    // Sorting is offered only from two rows up, matching RadioGroup1Click, which ignores tables of
    // one row or none.
    RadioGroup1->setEnabled(rows().size() >= 2);
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
}

void TFormunit::nigatife3()
{
    showRows({});
    RadioGroup1->setEnabled(false);
    m_kz.clear();
    Label2->clear();
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
}

void TFormunit::tahdide()
{
    const int top = StringGrid1->selectionTop();
    const int bottom = StringGrid1->selectionBottom();
    // A top below 1 means the heading or no selection; a bottom beyond the data covers the blank
    // row of an empty table.
    if (top < 1 || bottom > rows().size())
        return;
    if (top == bottom) {
        Label2->setText(m_kz);
        return;
    }
    // Example: grid rows 3 to 5 are data rows 2 to 4, so the totals cover those three groups only.
    Label2->setText(Groups::statusLine(kind(), Groups::totals(rows(), top - 1, bottom - 1), lettersWord(),
                                       withRepetition()));
}

// ------------------------------------------------------------------------- sorting

void TFormunit::RadioGroup1Click(int item)
{
    const int n = int(rows().size());
    if (item < 0 || n <= 1)
        return;
    // Without a host the numeric sorts run descending; otherwise the host's setting decides.
    const bool descending = !m_host || m_host->snapshot().descendingNumbers;
    Groups::Rows sorted = rows();
    Groups::sortRows(sorted, Groups::Sort(item), kind(), descending);
    showRows(std::move(sorted));
    StringGrid1->setRow(1);
    StringGrid1->setFocus();
    // Sorting does not change the totals, and any subtotal for an earlier selection no longer
    // applies, so the whole-table line comes back.
    Label2->setText(m_kz);
}

void TFormunit::N1Click()
{
    showRows(ResultParts::reversed(rows()));
    StringGrid1->setRow(1);
}

// ------------------------------------------------------------ edits and filters

void TFormunit::afterEdit(Groups::Rows kept, int select)
{
    // A filter or edit that leaves nothing empties the window and disables export; otherwise the
    // kept rows get fresh totals and the given grid row is selected.
    if (kept.isEmpty()) {
        nigatife3();
    } else {
        showRows(std::move(kept));
        o7sob();
        StringGrid1->setRow(select);
    }
    StringGrid1->setFocus();
}

void TFormunit::selectionEdit(bool drop)
{
    if (rows().isEmpty())
        return;
    const int top = StringGrid1->selectionTop();
    const int bottom = StringGrid1->selectionBottom();
    if (top < 1)
        return;
    // The last argument says whether the selected rows are kept (choose) or removed (drop).
    Groups::Rows kept = RowFilter::selectionEdit(rows(), top - 1, bottom - 1, !drop);
    // After dropping rows the selection moves to a row near where the removed ones were; after
    // choosing, it goes back to the first row.
    afterEdit(std::move(kept), drop ? RowFilter::rowAfterDrop(top, int(kept.size())) : 1);
}

void TFormunit::rangeFilter(int col, bool outside)
{
    if (rows().isEmpty())
        return;
    RowFilter::Filter f;
    f.kind = outside ? RowFilter::Kind::Outside : RowFilter::Kind::Between;
    // The lower bound is asked first, then the upper one; if either prompt fails the table stays
    // as it is.
    if (!ask(Groups::rangePrompt(col, codeMode()), f.lo) || !ask(QStringLiteral("وأصغر من أو يساوي"), f.hi))
        return;
    afterEdit(Groups::filtered(rows(), col, f), 1);
}

void TFormunit::divisibilityFilter(int col, bool notDivisible)
{
    if (rows().isEmpty())
        return;
    RowFilter::Filter f;
    f.kind = notDivisible ? RowFilter::Kind::NotDivisible : RowFilter::Kind::Divisible;
    // The divisor dialog is shared by both divisibility filters; failing or cancelling leaves the
    // table untouched.
    if (!ResultParts::askDivisor(f.divisor, kWrongNumber, RowFilter::Width::Bits32))
        return;
    afterEdit(Groups::filtered(rows(), col, f), 1);
}

void TFormunit::primeFilter(int col)
{
    if (rows().isEmpty())
        return;
    RowFilter::Filter f;
    f.kind = RowFilter::Kind::Prime;
    // The prime filter needs no input, so it runs straight away.
    afterEdit(Groups::filtered(rows(), col, f), 1);
}

void TFormunit::showSurahs(const QVector<int> &surahs)
{
    if (!m_host || surahs.isEmpty())
        return;
    // Rows built fresh from the corpus carry no repetition, so the repetition sort item and column
    // are removed first.
    setSortItems(false);
    showRows(Groups::surahRows(surahs, m_host->corpusRef().souar, codeMode()));
    o7sob();
    StringGrid1->setRow(1);
    RadioGroup1->setItemIndex(0);
    StringGrid1->setFocus();
}

void TFormunit::N29Click()
{
    if (kind() != Kind::Surahs)
        return;
    // iota fills the vector with 1, 2, 3 and so on up to the surah count, so every surah is
    // listed.
    QVector<int> all(Groups::groupCount(Kind::Surahs));
    std::iota(all.begin(), all.end(), 1);
    showSurahs(all);
}

void TFormunit::N30Click()
{
    if (kind() != Kind::Surahs || rows().isEmpty())
        return;
    showSurahs(Groups::missingSurahs(rows()));
}

// ------------------------------------------------------------ search and statistics

void TFormunit::N33Click()
{
    if (rows().isEmpty())
        return;
    QString message;
    int row = 0;
    if (kind() == Kind::Surahs) {
        // Surah names are matched as text with the host's match options, and m_findNext lets a
        // repeated search go on to the next match.
        const QString answer = idkhal2()->ask(Tri::searchPrompt(QStringLiteral("إسم السورة")));
        const Tri::MatchOptions o = m_host ? searchOptions(m_host->snapshot()) : Tri::MatchOptions{};
        row = Tri::search(grid(), Groups::Name, answer, o, message, m_findNext);
    } else {
        static const QString subjects[] = {QString(), QStringLiteral("رقم الجزء"), QStringLiteral("رقم الحزب"),
                                           QStringLiteral("رقم الصفحة")};
        // Pages take the feminine pronoun because صفحة is feminine; parts and hizbs take the
        // masculine one.
        const QString suffix = kind() == Kind::Pages ? QStringLiteral(" عنها") : QStringLiteral(" عنه");
        const QString answer = idkhal()->ask(Tri::searchNumberPrompt(subjects[int(kind())], suffix));
        row = Tri::search_2(grid(), Groups::Name, answer, message);
    }
    StringGrid1->showFound(row, message);
}

void TFormunit::N50Click()
{
    if (rows().size() < 2)
        return;
    const QString answer = idkhal()->ask(QStringLiteral("أدخل رقم العمود الذي تريد إحصائه"));
    QString message;
    const StringGridData table = grid();
    // The user counts the columns shown: in surah mode the number column is one of them.
    const int offset = kind() == Kind::Surahs ? 1 : 0;
    const int col = Tri::ihsa_3amoud(table, Groups::Verses, offset, answer, message,
                                     [this](int c) { return StringGrid1->isColumnHidden(c); });
    if (!message.isEmpty())
        Unit10::showMessage(message);
    // A negative column means the number was rejected, and the message above has already said why.
    if (col >= 0 && m_host)
        m_host->showColumnStatistics(table, col);
}

// ------------------------------------------------------------------------- exports

void TFormunit::N41Click()
{
    if (rows().isEmpty())
        return;
    qint64 n = 0;
    if (!ask(QStringLiteral("أدخل رقم العمود"), n))
        return;
    // The typed number is mapped onto a column using the kind and the sort item count, which
    // reveals whether the repetition column exists; a negative result means no such column.
    const int col = Groups::exportColumn(n, kind(), RadioGroup1->count());
    if (col < 0) {
        Unit10::showMessage(kWrongNumber);
        return;
    }
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrText),
                                   Groups::columnLines(rows(), col, kind(), codeMode()),
                                   SaveDialog::Encoding::Utf8WithBom);
}

void TFormunit::BitBtn1Click()
{
    if (rows().isEmpty())
        return;
    // The current sort caption goes into the report so the saved file states its order.
    const QString sortCaption = RadioGroup1->item(RadioGroup1->ItemIndex());
    SaveDialog::shared().saveLines(
        QString::fromLatin1(SaveDialog::kWordOrText),
        Groups::report(rows(), kind(), codeMode(), withRepetition(), Label2->text(), sortCaption),
        SaveDialog::Encoding::Utf8WithBom);
}

void TFormunit::BitBtn2Click()
{
    if (rows().isEmpty())
        return;
    // The status text is saved, so the callback below can put it back after the wait message.
    const QString status = Label2->text();
    Label2->setText(QStringLiteral("إنتظر قليلا من فضلك"));
    Spreadsheet::Workbook book;
    book.mergeRange = QStringLiteral("a1:i1");
    book.title = status;
    book.formats.append({QStringLiteral("a1:i1"), 14, false});
    const QVector<int> cols = Groups::shownColumns(kind(), withRepetition());
    Gauge1->setRange(0, int(cols.size()));
    for (int i = 0; i < cols.size(); ++i) {
        // Each shown column starts at row 3 of its own letter: with six shown columns they fill a3
        // to f3.
        book.columns.append({QString(QChar(u'a' + i)) + QLatin1Char('3'),
                             Groups::columnLines(rows(), cols.at(i), kind(), codeMode())});
        Gauge1->setValue(i + 1);
    }
    // When the workbook is done, the status line and progress bar go back to how they were.
    ExcelOpen::openWorkbook(book, [this, status] {
        Label2->setText(status);
        Gauge1->setValue(0);
    });
}

// --------------------------------------------------------------------------- menus

void TFormunit::PopupMenu1Popup()
{
    const Kind k = kind();
    // Example: an empty table gives 2 (heading plus blank row) and five rows give 6; several is
    // true only from two data rows up.
    const int r = int(rows().size()) + (rows().isEmpty() ? 2 : 1);   // the grid's rows, heading included
    // r < all means fewer rows than groups, so some groups are missing and can be shown.
    const int all = Groups::groupCount(k) + 1;
    const bool surahs = k == Kind::Surahs;
    const bool several = r > 2;
    const int selected = StringGrid1->selectionBottom() - StringGrid1->selectionTop() + 1;
    N30->setVisible(surahs && !rows().isEmpty() && r < all);
    N29->setVisible(surahs && r < all);
    // Choosing the selection is offered only while it leaves at least one row out.
    N32->setVisible(several && selected < rows().size());
    // Searching appears only from six data rows up.
    N33->setVisible(r >= 7);
    for (QAction *a : {N1, N21, N41})
        a->setVisible(several);
    N50->setVisible(several);
    for (QMenu *m : {N3, N4, N5, N34, N43})
        m->menuAction()->setVisible(several);
    // The repetition items in all five submenus follow whether the table has that column.
    for (QAction *a : m_repetitionItems)
        a->setVisible(withRepetition());
    // Item captions are rebuilt from the kind on every opening, so they name surahs, parts, hizbs
    // or pages.
    N21->setText(QStringLiteral("استثناء ") + plural(k) + QStringLiteral(" المحددة"));
    N32->setText(QStringLiteral("اختيار ") + plural(k) + QStringLiteral(" المحددة"));
    N33->setText(QStringLiteral("البحث عن ") + single(k) + QStringLiteral(" في الجدول"));
    for (QAction *a : m_numberItems)
        a->setText(numberCaption(k));
}

// ---------------------------------------------------------------------------- keys

bool TFormunit::eventFilter(QObject *obj, QEvent *e)
{
    // Delete drops the selected rows, and the event is consumed even on an empty table so the grid
    // never handles the key itself.
    if (obj == StringGrid1 && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        if (!rows().isEmpty())
            selectionEdit(true);
        return true;
    }
    return QDialog::eventFilter(obj, e);
}
