/*
 * A modal dialog for picking single verses: clicking a surah fills its verse numbers, and picked
 * verses go into a chosen list that is applied to the host's table. Every addition goes through
 * addVerse, which keeps m_chosen and ListBox3 row for row, and caption then shows the count on the
 * pick button. Apply passes the table rows, the chosen verses and the mode to
 * Choosers::applyVerses, hands the fill to the host and closes. la holds the last surah clicked,
 * and the pick recomputes g from it.
 */
#include "VerseChooser.h"

#include "ChooserParts.h"

#include "Host.h"
#include "MessageBox.h"
#include "TriTables.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Choosers::Mode;

namespace {

const QString kPick = QStringLiteral("اختيار\n>>>");

} // namespace

TForm8::TForm8(Host *host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Form8"));
    // Opens centred over the main window, and opened again where it was closed.
    WindowPlacement::opensOver(this, [this] { return m_host ? m_host->mainWidget() : nullptr; });
    setWindowTitle(QStringLiteral("اختيار الآيات"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(19);
    setFont(f);

    BitBtn2 = new QPushButton(QStringLiteral("موافق"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn4 = new QPushButton(QStringLiteral("إختيار آخر آية من كل سورة"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn3 = new QPushButton(QStringLiteral("تحديد كل آيات السورة"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    CheckBox1 = ChooserParts::makeExtendBox(this);
    // The radio button members are still null before this call and RadioButton2 is used right
    // after it, so this call is what sets them.
    m_modes = ChooserParts::makeApplyModes(this, RadioButton1, RadioButton2, RadioButton3, RadioButton4);
    RadioButton2->setChecked(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(Choosers::items(Choosers::Kind::Surahs));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BitBtn1 = new QPushButton(kPick, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    ListBox3 = new QListWidget(this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox3->setContextMenuPolicy(Qt::CustomContextMenu);
    // With no auto-default button, Return does not press a button by itself; Return in ListBox2 is
    // sent to the pick by eventFilter instead.
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setAutoDefault(false);

    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("استثناء الآيات المحدَّدة"), this, &TForm8::N1Click);
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("مسح كل الآيات"), this, &TForm8::N2Click);
    N2->setObjectName(QStringLiteral("N2"));
    // The actions' enabled state is refreshed before every exec, so it matches the chosen list at
    // the moment the menu opens.
    connect(ListBox3, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1Popup();
        PopupMenu1->exec(ListBox3->viewport()->mapToGlobal(pos));
    });

    // Top panel: apply and the helpers, then the apply modes.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn3);
    auto *options = new QHBoxLayout;
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        options->addWidget(r);
    options->addStretch(1);
    options->addWidget(CheckBox1);
    // The lists, right to left: surahs, verses, the pick button, the chosen verses.
    auto *lists = new QHBoxLayout;
    lists->addWidget(ListBox1, 4);
    lists->addWidget(ListBox2, 2);
    lists->addWidget(BitBtn1);
    lists->addWidget(ListBox3, 5);
    BitBtn1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    BitBtn1->setMaximumHeight(120);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(options);
    layout->addLayout(lists, 1);
    resize(533, ChooserParts::tallHeight(this));

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // Keyboard moves in the surah list refill the verses too; a row equal to la is skipped, so a
    // click that already filled it is not done again.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != la)
            ListBox1Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm8::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm8::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm8::BitBtn4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm8::CheckBox1Click);
    // Return in ListBox2 picks and Delete in ListBox3 removes; see eventFilter.
    ListBox2->installEventFilter(this);
    ListBox3->installEventFilter(this);
}

void TForm8::open()
{
    exec();
}

void TForm8::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // With nothing in the display box (no row in the table) only display can be chosen.
    if (!e->spontaneous())
        m_modes.offerFor(m_host->tableRows().isEmpty());
}

void TForm8::hideEvent(QHideEvent *e)
{
    // However the chooser closes, the chosen list starts empty next time (a minimised
    // window is not closed).
    if (!e->spontaneous())
        clearChosen();
    QDialog::hideEvent(e);
}

Mode TForm8::mode() const
{
    return m_modes.mode();
}

void TForm8::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    // currentRow is -1 when the list has no current item; la then keeps its last value.
    if (row < 0)
        return;
    la = row;
    ChooserParts::fillVerseNumbers(ListBox2, la);
}

void TForm8::addVerse(int v)
{
    // A row is added to ListBox3 only when m_chosen.add reports true, so both stay in the same
    // order and length.
    if (m_chosen.add(v))
        ListBox3->addItem(Choosers::verseLabel(v));
}

void TForm8::caption()
{
    // With three verses chosen, the caption is kPick with a third line "3"; with none, it is kPick
    // alone.
    BitBtn1->setText(m_chosen.isEmpty() ? kPick : kPick + QLatin1Char('\n') + QString::number(m_chosen.size()));
}

void TForm8::BitBtn1Click()
{
    // Verse-list row k of surah la is global verse g + k. For example, with g = 8 and rows 2 then
    // 0 selected, the sort gives 0, 2 and adds verses 8 and 10 in that order.
    g = Choosers::verseAt(la, 0);
    QVector<int> picked;
    for (const QModelIndex &i : ListBox2->selectionModel()->selectedRows())
        picked << i.row();
    std::sort(picked.begin(), picked.end());
    for (int k : picked)
        addVerse(g + k);
    caption();
}

void TForm8::BitBtn3Click()
{
    ListBox2->selectAll();
}

void TForm8::BitBtn4Click()
{
    // kSurahEnds is read from index 1 through kSurahs, one entry per surah.
    for (int k = 1; k <= Tri::kSurahs; ++k)
        addVerse(Tri::kSurahEnds[std::size_t(k)]);
    caption();
}

void TForm8::CheckBox1Click()
{
    // Checked gives extended selection, where Ctrl and Shift extend it; unchecked gives multi
    // selection, where each click toggles one row.
    const auto mode = CheckBox1->isChecked() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection;
    ListBox2->setSelectionMode(mode);
    ListBox3->setSelectionMode(mode);
}

void TForm8::N1Click()
{
    QVector<int> rows;
    for (const QModelIndex &i : ListBox3->selectionModel()->selectedRows())
        rows << i.row();
    if (rows.isEmpty())
        return;
    // m_chosen drops the rows as collected. ListBox3 then loses them from the highest row down, so
    // the lower indices stay valid; with rows {3, 1}, row 3 is taken first.
    m_chosen.removeAt(rows);
    std::sort(rows.begin(), rows.end());
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete ListBox3->takeItem(*it);
    caption();
}

void TForm8::N2Click()
{
    clearChosen();
}

void TForm8::clearChosen()
{
    m_chosen.clear();
    ListBox3->clear();
    caption();
}

void TForm8::PopupMenu1Popup()
{
    N1->setEnabled(!ListBox3->selectedItems().isEmpty());
    N2->setEnabled(ListBox3->count() > 0);
}

void TForm8::BitBtn2Click()
{
    const Choosers::Applied a = Choosers::applyVerses(m_host->tableRows(), m_chosen.verses(), mode());
    // On failure the message is shown and the dialog stays open with the chosen list unchanged.
    if (!a.ok) {
        Unit10::showMessage(a.message);
        return;
    }
    m_host->applyTableResult(a.fill);
    accept();
}

bool TForm8::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Returning true consumes the key, so the list does not also act on it.
        if (obj == ListBox2 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            BitBtn1Click();
            return true;
        }
        if (obj == ListBox3 && key == Qt::Key_Delete) {
            N1Click();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}
