/*
 * Runs one modal chooser that serves each division kind; prepare refills the list and resets the
 * entry for a kind, and open prepares it and then runs it. Selections come from the typed entry
 * (through Choosers::entry), the context-menu presets and the origin buttons, and each is turned
 * into sorted 1-based item numbers that select() applies as a single change. While m_quiet is set,
 * the list's selection signal does not reach ListBox1Click. After a change, kitaba refreshes the
 * counter label, hintt the list tooltip, and tahia unchecks the origin buttons. OK hands the
 * chosen numbers and the apply mode to Choosers::applyDivisions with the host's table rows, and
 * the host applies the result.
 */
#include "DivisionChooser.h"

#include "ChooserParts.h"

#include "Host.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "Settings.h"
#include "TriTables.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

using Choosers::Kind;
using Choosers::Mode;

namespace {

// Serves both as the height of a grid cell and as the row height for the list's minimum height.
constexpr int kItemHeight = 22;
// Also the floor that fitWidth never shrinks below.
constexpr int kWidth = 994;       // the chooser's width unless its labels need more

QFont timesFont(int pixels)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixels);
    return f;
}

// Only ASCII 0–9 count, so any other digit form is refused by the validator.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The entry of the juz, hizb and page kinds takes no character but the digits, however it
// comes: typed, pasted or dropped. An edit that would bring in anything else is refused whole,
// as a typed letter is; every editing key (select, copy, cut, undo, Backspace) still works.
class DigitsOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // An empty string passes, so the entry can be cleared; a paste of "12a" is refused whole,
        // with none of it inserted.
        return std::all_of(input.cbegin(), input.cend(), isDigit) ? Acceptable : Invalid;
    }
};

} // namespace

// The window flags give a title bar and a close button only.
TIkhtiyar_Souar::TIkhtiyar_Souar(Host *host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Ikhtiyar_Souar"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return m_host ? m_host->mainWidget() : nullptr; });
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    // Title line: typed entry, prompt and counter, origin choices or the page numbering.
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setMaxLength(10);
    Edit1->setFixedWidth(90);
    Edit1->setFont(timesFont(20));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(timesFont(32));
    QPalette green = Label1->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    Label1->setPalette(green);
    RadioButton5 = new QRadioButton(QStringLiteral("مكي"), this);
    RadioButton6 = new QRadioButton(QStringLiteral("مدني"), this);
    RadioButton7 = new QRadioButton(QStringLiteral("الكل"), this);
    m_origins = new QButtonGroup(this);
    // Ids 1, 2 and 3 go to RadioButton5, 6 and 7 and are passed to origin(). Only the button
    // turning on calls it, so the one the exclusive group turns off runs nothing.
    int id = 1;
    for (QRadioButton *r : {RadioButton5, RadioButton6, RadioButton7}) {
        r->setObjectName(QStringLiteral("RadioButton%1").arg(4 + id));
        m_origins->addButton(r, id);
        connect(r, &QRadioButton::toggled, this, [this, id](bool on) {
            if (on)
                origin(id);
        });
        ++id;
    }
    CheckBox2 = new QCheckBox(QStringLiteral("ترقيم الصفحات الحديث (مجمع الملك فهد لطباعة المصحف الشريف)"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setToolTip(Choosers::pageNumberingHint());
    auto *title = new QHBoxLayout;
    title->addWidget(Edit1);
    title->addWidget(Label1, 1);
    title->addWidget(RadioButton5);
    title->addWidget(RadioButton6);
    title->addWidget(RadioButton7);
    title->addWidget(CheckBox2);

    // The list of divisions, in columns.
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setCursor(Qt::PointingHandCursor);
    ListBox1->setFont(timesFont(20));
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setToolTip(Choosers::kListHint);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Fifteen rows to a column: the 114 surahs in 8 columns, 30 juz in 2, 60 hizb in 4.
    ListBox1->setMinimumHeight(15 * kItemHeight + 2 * ListBox1->frameWidth()
                               + ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);

    // Bottom panel.
    BitBtn1 = new QPushButton(QStringLiteral("موافق"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("إلغاء"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // With auto-default off, no button becomes the dialog's default, so a key press does not press
    // OK or Cancel by itself; keys go through eventFilter and previewKey instead.
    for (QPushButton *b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
    }
    CheckBox1 = ChooserParts::makeExtendBox(this);
    // The call fills RadioButton1 to RadioButton4, which the next lines use, so it must come
    // before them.
    m_modes = ChooserParts::makeApplyModes(this, RadioButton1, RadioButton2, RadioButton3, RadioButton4);
    RadioButton1->setChecked(true);
    auto *bottom = new QHBoxLayout;
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        bottom->addWidget(r);
    bottom->addSpacing(24);
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(bottom);
    resize(kWidth, 422);

    // Selection presets.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("عكس التحديد الحالي"), this, &TIkhtiyar_Souar::N1Click);
    N2 = PopupMenu1->addAction(QStringLiteral("تحديد الأرقام الفردية"), this, &TIkhtiyar_Souar::N2Click);
    N3 = PopupMenu1->addAction(QStringLiteral("تحديد الأرقام التي من مضاعفات ..."), this, &TIkhtiyar_Souar::N3Click);
    N4 = PopupMenu1->addAction(QStringLiteral("تحديد الأرقام الأولية"), this, &TIkhtiyar_Souar::N4Click);
    N7 = PopupMenu1->addAction(QStringLiteral("تحديد السُور التي ترتيب نزولها هو نفسه ترتيب المصحف"), this,
                               &TIkhtiyar_Souar::N7Click);
    N8 = PopupMenu1->addAction(QStringLiteral("تحديد سُور الفواتح الـ 29 (التي تبدأ بالأحرف النورانية)"), this,
                               &TIkhtiyar_Souar::N8Click);
    PopupMenu1->addSeparator();
    N5 = PopupMenu1->addAction(QStringLiteral("تحديد الكل"), this, &TIkhtiyar_Souar::N5Click);
    // The names are in the same order as the action list below, with N7 and N8 before N5 in both.
    const char *names[] = {"N1", "N2", "N3", "N4", "N7", "N8", "N5"};
    int i = 0;
    for (QAction *a : {N1, N2, N3, N4, N7, N8, N5})
        a->setObjectName(QLatin1String(names[i++]));
    // PopupMenu1Popup runs before each exec, so the surah-only presets are hidden in the other
    // kinds.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1Popup();
        PopupMenu1->exec(ListBox1->viewport()->mapToGlobal(pos));
    });

    connect(BitBtn1, &QPushButton::clicked, this, &TIkhtiyar_Souar::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Selections made by the code set m_quiet, so they do not run ListBox1Click. Otherwise its
    // tahia would uncheck the origin button that origin() has just caused to select.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_quiet)
            ListBox1Click();
    });
    // The validator is made once, owned by Edit1, and prepare puts it on or takes it off for each
    // kind.
    m_digitsOnly = new DigitsOnly(Edit1);
    connect(Edit1, &QLineEdit::textChanged, this, &TIkhtiyar_Souar::Edit1Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TIkhtiyar_Souar::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TIkhtiyar_Souar::CheckBox2Click);

    // The window sees every key before its controls.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Page numbering of the settings file; the page table follows it at once.
    const QStringList lines = m_host->settingsLines();
    // Only the exact text "-1" means modern numbering; any other text, or a missing line (value()
    // gives an empty string), means not.
    const bool modern = lines.value(Settings::PageNumbering) == QLatin1String("-1");
    // The blocker keeps toggled from calling CheckBox2Click a second time. The explicit call still
    // tells the host when the box stays unchecked, since setChecked(false) on an unchecked box
    // emits nothing.
    const QSignalBlocker quiet(CheckBox2);
    CheckBox2->setChecked(modern);
    CheckBox2Click();

    prepare(Kind::Surahs);
}

void TIkhtiyar_Souar::prepare(Kind kind)
{
    m_kind = kind;
    // Every opening is the first: the entry holds "1" (never a surah name typed in the surah
    // kind, which the other kinds refuse), no item is chosen.
    {
        // Blocked so that writing "1" does not run Edit1Change, which would select item 1.
        const QSignalBlocker quiet(Edit1);
        Edit1->setText(QStringLiteral("1"));
    }
    // In the surah kind the entry also takes surah names, so no validator is set there.
    Edit1->setValidator(kind == Kind::Surahs ? nullptr : m_digitsOnly);
    // Clearing the list changes the selection; m_quiet keeps that from reaching ListBox1Click.
    m_quiet = true;
    ListBox1->clear();
    ListBox1->addItems(Choosers::items(kind));
    m_quiet = false;
    // fitWidth sizes the window before the grid is set; layoutColumns runs again from resizeEvent
    // and showEvent once the new width has reached the viewport.
    fitWidth();
    layoutColumns();
    Label1->setText(Choosers::prompt(kind));
    setWindowTitle(Choosers::caption(kind));
}

void TIkhtiyar_Souar::open(Kind kind)
{
    prepare(kind);
    exec();
}

int TIkhtiyar_Souar::columnWidth() const
{
    // Wide enough for the longest label of the list.
    int widest = 0;
    const QFontMetrics fm(ListBox1->font());
    for (int i = 0; i < ListBox1->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(ListBox1->item(i)->text()));
    // 14 pixels are added to the widest label as padding.
    return widest + 14;
}

void TIkhtiyar_Souar::layoutColumns()
{
    // The list shows its kind's number of columns across its width (further columns scroll),
    // never narrower than its labels.
    const int width = ListBox1->viewport()->width();
    // For example, a 960-pixel viewport and 8 columns give cells 120 wide, unless the widest label
    // plus 14 is larger, in which case that width wins and the extra columns scroll.
    ListBox1->setGridSize(QSize(std::max(columnWidth(), width / Choosers::columns(m_kind)), kItemHeight));
}

void TIkhtiyar_Souar::fitWidth()
{
    // Room for all columns of the surahs, juz and hizb side by side; the pages scroll.
    const QMargins m = layout()->contentsMargins();
    // For example, 8 columns of 130 pixels need 1040 plus the frames, margins and 8, which is more
    // than 994, so the window widens; smaller needs keep kWidth.
    const int needed = Choosers::columns(m_kind) * columnWidth() + 2 * ListBox1->frameWidth() + m.left() + m.right() + 8;
    resize(std::max(needed, kWidth), height());
}

void TIkhtiyar_Souar::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    layoutColumns();
}

void TIkhtiyar_Souar::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Given back from minimised, the window is as it was.
    if (e->spontaneous())
        return;
    // tahia unchecks the origin buttons and focuses the list; tahia_2 then shows the origin
    // buttons only for surahs and the numbering box only for pages.
    tahia();
    tahia_2();
    layoutColumns();
    // With the no-result row only display can be chosen.
    m_modes.offerFor(m_host->tableRows().isEmpty());
}

void TIkhtiyar_Souar::tahia()
{
    // An exclusive group will not let its checked button be unchecked, so exclusivity is turned
    // off while the buttons are cleared. The toggled(false) signals this gives are ignored by the
    // origin lambda.
    m_origins->setExclusive(false);
    for (QAbstractButton *r : m_origins->buttons())
        r->setChecked(false);
    m_origins->setExclusive(true);
    ListBox1->setToolTip(Choosers::kListHint);
    ListBox1->setFocus();
}

void TIkhtiyar_Souar::tahia_2()
{
    const bool surahs = m_kind == Kind::Surahs;
    for (QRadioButton *r : {RadioButton5, RadioButton6, RadioButton7})
        r->setVisible(surahs);
    CheckBox2->setVisible(m_kind == Kind::Pages);
    Edit1->setToolTip(Choosers::entryHint(m_kind));
}

void TIkhtiyar_Souar::kitaba()
{
    Label1->setText(Choosers::counter(m_kind, ListBox1->selectedItems().size()));
}

void TIkhtiyar_Souar::hintt()
{
    const QList<QListWidgetItem *> sel = ListBox1->selectedItems();
    // The tooltip for one surah is shown only when exactly one item is selected in the surah kind,
    // with its row plus 1 as the surah number.
    if (m_kind == Kind::Surahs && sel.size() == 1)
        ListBox1->setToolTip(Choosers::surahHint(ListBox1->row(sel.first()) + 1));
    else
        ListBox1->setToolTip(Choosers::kListHint);
}

QVector<int> TIkhtiyar_Souar::chosen() const
{
    QVector<int> out;
    // selectedRows comes in selection order, so it is sorted into ascending 1-based numbers.
    const QModelIndexList rows = ListBox1->selectionModel()->selectedRows();
    out.reserve(rows.size());
    for (const QModelIndex &i : rows)
        out << i.row() + 1;
    std::sort(out.begin(), out.end());
    return out;
}

Mode TIkhtiyar_Souar::mode() const
{
    return m_modes.mode();
}

void TIkhtiyar_Souar::select(const QVector<int> &items)
{
    // One selection change for the whole set, runs of neighbours as one range.
    QItemSelection sel;
    QAbstractItemModel *model = ListBox1->model();
    // Runs of neighbours merge only when the input is ascending; e.g. {2,3,4,7} gives the ranges
    // of model rows 1–3 and 6.
    for (int i = 0; i < items.size();) {
        int j = i;
        while (j + 1 < items.size() && items[j + 1] == items[j] + 1)
            ++j;
        sel.select(model->index(items[i] - 1, 0), model->index(items[j] - 1, 0));
        i = j + 1;
    }
    m_quiet = true;
    // ClearAndSelect replaces the whole previous selection in one change, which m_quiet keeps from
    // reaching ListBox1Click.
    ListBox1->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    m_quiet = false;
}

void TIkhtiyar_Souar::selectOne(int item)
{
    m_quiet = true;
    // The current row moves as well, and the list scrolls so an item in a column off screen comes
    // into view.
    ListBox1->setCurrentRow(item - 1, QItemSelectionModel::ClearAndSelect);
    ListBox1->scrollToItem(ListBox1->item(item - 1));
    m_quiet = false;
}

void TIkhtiyar_Souar::ListBox1Click()
{
    // A selection made by the user no longer follows one origin, so tahia unchecks the origin
    // buttons.
    tahia();
    kitaba();
    hintt();
}

void TIkhtiyar_Souar::Edit1Change(const QString &text)
{
    // The entry is read again on every change; names are accepted only in the surah kind.
    const Choosers::Entry e = Choosers::entry(text, ListBox1->count(), m_kind == Kind::Surahs);
    switch (e.outcome) {
    case Choosers::Entry::Nothing:
        return;
    case Choosers::Entry::Item:
        selectOne(e.item);
        kitaba();
        hintt();
        return;
    case Choosers::Entry::Zero:
    case Choosers::Entry::BadNumber:
    case Choosers::Entry::NoSuchName:
        // The selection the user had stays.
        Unit10::showMessage(e.outcome == Choosers::Entry::NoSuchName ? Choosers::kNoSuchSurah : Choosers::kBadNumber);
        // The entry gets focus with all its text selected, so the next typing replaces the bad
        // entry.
        Edit1->setFocus();
        Edit1->selectAll();
        kitaba();
        if (e.outcome != Choosers::Entry::NoSuchName)
            hintt();
        return;
    }
}

void TIkhtiyar_Souar::CheckBox1Click()
{
    // When the box is unchecked, MultiSelection makes each click toggle one item; when it is
    // checked, ExtendedSelection uses the usual Ctrl and Shift ranges. The label then shows only
    // the counter prefix.
    ListBox1->setSelectionMode(CheckBox1->isChecked() ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::MultiSelection);
    Label1->setText(Choosers::counterPrefix(m_kind));
}

void TIkhtiyar_Souar::CheckBox2Click()
{
    m_host->setPageNumbering(CheckBox2->isChecked());
}

void TIkhtiyar_Souar::PopupMenu1Popup()
{
    N7->setVisible(m_kind == Kind::Surahs);
    N8->setVisible(m_kind == Kind::Surahs);
}

void TIkhtiyar_Souar::N1Click()
{
    select(Choosers::inverted(chosen(), ListBox1->count()));
    kitaba();
    hintt();
    // The checked origin is swapped. Checking RadioButton5 or 6 runs origin(), which replaces the
    // inverted selection with that origin's surahs. An unchecked RadioButton7 runs nothing.
    if (RadioButton5->isChecked())
        RadioButton6->setChecked(true);
    else if (RadioButton6->isChecked())
        RadioButton5->setChecked(true);
    else if (RadioButton7->isChecked()) {
        m_origins->setExclusive(false);
        RadioButton7->setChecked(false);
        m_origins->setExclusive(true);
    }
    // If nothing was selected before, the inversion selects everything, so "all" is checked.
    if (m_kind == Kind::Surahs && ListBox1->selectedItems().size() == ListBox1->count())
        RadioButton7->setChecked(true);
}

void TIkhtiyar_Souar::N2Click()
{
    tahia();
    select(Choosers::odd(ListBox1->count()));
    kitaba();
}

void TIkhtiyar_Souar::N3Click()
{
    const QString answer = idkhal()->ask(Choosers::kMultiplesPrompt);
    // An empty answer does nothing; a 0 from naturalAnswer is taken as a refused number.
    if (answer.isEmpty())
        return;
    const qint64 n = Choosers::naturalAnswer(answer);
    if (n == 0) {
        Unit10::showMessage(Choosers::kNotNatural);
        return;
    }
    select(Choosers::multiples(ListBox1->count(), n));
    kitaba();
    tahia();
}

void TIkhtiyar_Souar::N4Click()
{
    tahia();
    select(Choosers::primes(ListBox1->count()));
    kitaba();
}

void TIkhtiyar_Souar::N5Click()
{
    // Checking RadioButton7 runs origin(3), which calls N5Click again. The second time the button
    // is already checked, so setChecked emits nothing and the recursion stops.
    select(Choosers::all(ListBox1->count()));
    if (m_kind == Kind::Surahs)
        RadioButton7->setChecked(true);
    kitaba();
    hintt();
}

void TIkhtiyar_Souar::N7Click()
{
    tahia();
    select(QVector<int>(Choosers::kSameOrderSurahs.begin(), Choosers::kSameOrderSurahs.end()));
    kitaba();
    hintt();
}

void TIkhtiyar_Souar::N8Click()
{
    tahia();
    select(QVector<int>(Choosers::kOpeningLetterSurahs.begin(), Choosers::kOpeningLetterSurahs.end()));
    kitaba();
    hintt();
}

void TIkhtiyar_Souar::origin(int which)
{
    // Origin 3 selects everything through N5Click, not through surahsOfOrigin.
    if (which == 3) {
        N5Click();
        return;
    }
    select(Choosers::surahsOfOrigin(which));
    kitaba();
    hintt();
}

void TIkhtiyar_Souar::BitBtn1Click()
{
    const QVector<int> items = chosen();
    // With nothing chosen, OK acts as Cancel.
    if (items.isEmpty()) {
        reject();
        return;
    }
    const Choosers::Applied a = Choosers::applyDivisions(m_host->tableRows(), m_host->snapshot().verseMode, m_kind,
                                                         items, mode(), Tri2::modernPages);
    // A failure with a message keeps the chooser open. A failure without a message closes the
    // chooser as accepted with the table unchanged. Success applies the fill and then accepts.
    if (!a.ok && !a.message.isEmpty()) {
        // Nothing would be kept: the table stays and so does the chooser.
        Unit10::showMessage(a.message);
        return;
    }
    if (a.ok)
        m_host->applyTableResult(a.fill);
    accept();
}

bool TIkhtiyar_Souar::eventFilter(QObject *obj, QEvent *e)
{
    // Only key presses while the window is visible are looked at. When previewKey returns true the
    // key is consumed, and it may run BitBtn1Click through the callback.
    if (e->type() != QEvent::KeyPress || !isVisible())
        return QDialog::eventFilter(obj, e);
    auto *key = static_cast<QKeyEvent *>(e);
    if (ChooserParts::previewKey(key, Edit1, ListBox1, [this] { BitBtn1Click(); }))
        return true;
    return QDialog::eventFilter(obj, e);
}
