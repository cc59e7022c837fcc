// Sorting the verse and surah table.
#include "MainWindow.h"

#include "Globals.h"
#include "Options.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TableSort.h"
#include "Tri.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

// Builds the sort group's caption, font and tooltips, and a right-click menu on the group with two
// direction items for numeric columns. Only N179's state is passed to TableSort, by
// RadioGroup1Click and by sortRowsKeepingCurrent, so descending is the starting direction.
void TForm1::buildSortMenus()
{
    RadioGroup1->setTitle(QStringLiteral(" الترتيب حسب "));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(19);
    RadioGroup1->setFont(f);
    RadioGroup1->setToolTip(QStringLiteral("لإختيار نوع الترتيب : تنازلي أم تصاعدي إضغط بزر الفأرة الأيمن"));
    BitBtn6->setToolTip(QStringLiteral("عكس الترتيب الحالي"));

    // Direction of the numeric items: two radio items without a command of their own.
    PopupMenu8 = new QMenu(RadioGroup1);
    PopupMenu8->setObjectName(QStringLiteral("PopupMenu8"));
    // The action group is exclusive by default, so checking N180 unchecks N179 and the sort then
    // runs ascending. N180 itself is never read.
    auto *direction = new QActionGroup(PopupMenu8);
    N179 = PopupMenu8->addAction(QStringLiteral("ترتيب تنـازلـي للأعمدة التي بها أرقام فقط"));
    N179->setObjectName(QStringLiteral("N179"));
    N180 = PopupMenu8->addAction(QStringLiteral("ترتيب تصاعدي للأعمدة التي بها أرقام فقط"));
    N180->setObjectName(QStringLiteral("N180"));
    for (QAction *a : {N179, N180}) {
        a->setCheckable(true);
        direction->addAction(a);
    }
    N179->setChecked(true);
    RadioGroup1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RadioGroup1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu8->popup(RadioGroup1->mapToGlobal(pos)); });
}

namespace {
// How long, in milliseconds, a verse sort runs before its gauge appears.
constexpr qint64 kGaugeDelayMs = 100;
} // namespace

void TForm1::RadioGroup1Click(int item)
{
    // Row 0 is the header, so n counts data rows. A negative item (nothing chosen) or fewer than
    // two rows leaves nothing to reorder.
    const int n = StringGrid1->RowCount() - 1;
    if (item < 0 || n < 2)
        return;
    const bool verses = Unit1::ayat;
    TableSort::Progress progress;
    QElapsedTimer clock;
    if (verses) {
        Gauge1->setRange(0, 2 * n);
        Gauge1->setValue(0);
        clock.start();
        // A tenth at a time: each step the gauge shows is a repaint. The gauge appears only
        // once the sort has lasted long enough to be watched; a shorter sort is over before
        // it could be seen, and its repaints would only slow it down.
        progress = [this, &clock](int step, int total) {
            if (Gauge1->isHidden() && clock.elapsed() >= kGaugeDelayMs)
                Gauge1->show();
            // The gauge is set only when the step enters a new tenth of the total. With total
            // 1000, steps 1 to 99 give 0, the same tenth as value 0, so nothing is set. Step 100
            // gives 1 and sets the gauge. The total > 0 test keeps the division from running on
            // zero.
            if (total > 0 && step * 10 / total != Gauge1->value() * 10 / total)
                Gauge1->setValue(step);
        };
    }
    StringGrid1->beginUpdate();
    TableSort::sortTable(StringGrid1->store(), corpus(), verses, item, N179->isChecked(), Options::counting(), progress);
    StringGrid1->endUpdate();
    // Hidden after every sort, including a surah sort that never showed it.
    Gauge1->hide();
    showRowOrSurah(1);
    StringGrid1->setRow(1);
    Label2->setText(Unit1::ze);
    StringGrid1->setFocus();
}

// Sorts without a gauge, then finds again the row that was current before, by its id cell: column
// 0 for verses, column 1 for surahs. If sortTable returns false or no row was current, the row is
// left where the sort put it. If several rows share the id, the first one in the new order is
// chosen.
void TForm1::sortRowsKeepingCurrent(int item)
{
    const int idColumn = Unit1::ayat ? 0 : 1;
    const QString current = StringGrid1->Row() > 0 ? StringGrid1->Cells(idColumn, StringGrid1->Row()) : QString();
    StringGrid1->beginUpdate();
    const bool sorted = TableSort::sortTable(StringGrid1->store(), corpus(), Unit1::ayat, item, N179->isChecked(),
                                             Options::counting());
    StringGrid1->endUpdate();
    if (!sorted || current.isEmpty())
        return;
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        if (StringGrid1->Cells(idColumn, r) == current) {
            StringGrid1->setRow(r);
            return;
        }
}

// Reverses the table's present order in place with the verse or surah variant of Tri's reversal.
// Row 1 is then made current and shown.
void TForm1::BitBtn6Click()
{
    StringGrid1->beginUpdate();
    if (Unit1::ayat)
        Tri::retri_aya(StringGrid1->store());
    else
        Tri::retri_soura(StringGrid1->store());
    StringGrid1->endUpdate();
    showRowOrSurah(1);
    StringGrid1->setRow(1);
}
