// Grouping commands: the rows of the verse table grouped by surah, juz, hizb or page into
// the group-table window, from the table menu's submenu "تجميع جدول الآيات على شكل".
#include "MainWindow.h"
#include "MenuItems.h"

#include "GroupRows.h"
#include "Globals.h"
#include "GroupTableWindow.h"
#include "Options.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QMenu>
#include <QProgressBar>

namespace {

qint64 cellValue(const QString &cell) { return Tri::wholeNumber(cell).value_or(0); }

} // namespace

void TForm1::buildGroupMenus()
{
    N197 = new QMenu(QStringLiteral("تجميع جدول الآيات على شكل"), PopupMenu1);
    N197->setObjectName(QStringLiteral("N197"));
    // Before the percentage kinds, as the table menu lists them.
    PopupMenu1->insertMenu(N288->menuAction(), N197);
    N115 = addMenuItem(N197, "N115", QStringLiteral("سُور"));
    N167 = addMenuItem(N197, "N167", QStringLiteral("أجزاء"));
    N168 = addMenuItem(N197, "N168", QStringLiteral("أحزاب"));
    N169 = addMenuItem(N197, "N169", QStringLiteral("صفحات"));
    connect(N115, &QAction::triggered, this, [this] { groupTable(Groups::Kind::Surahs); });
    connect(N167, &QAction::triggered, this, [this] { groupTable(Groups::Kind::Juz); });
    connect(N168, &QAction::triggered, this, [this] { groupTable(Groups::Kind::Hizb); });
    connect(N169, &QAction::triggered, this, [this] { groupTable(Groups::Kind::Pages); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { N197->menuAction()->setVisible(groupingOffered()); });
}

bool TForm1::groupingOffered() const
{
    return Unit1::ayat && !tableEmpty() && rows() >= 2 && !Options::N184;
}

void TForm1::groupTable(Groups::Kind kind)
{
    repaint();
    // The columns read hold numbers only in verse mode and while letters are counted with
    // their repetitions.
    if (!groupingOffered())
        return;
    const bool withRepetition = RadioGroup1->count() == 8;
    QVector<Groups::VerseRow> table;
    table.reserve(rows());
    for (int r = 1; r <= rows(); ++r)
        table.append({int(Tri::numberall(StringGrid1->Cells(0, r))), cellValue(StringGrid1->Cells(5, r)),
                      cellValue(StringGrid1->Cells(6, r)), withRepetition ? cellValue(StringGrid1->Cells(8, r)) : 0});
    const bool progress = kind != Groups::Kind::Surahs;
    if (progress) {
        Gauge1->setRange(0, rows());
        Gauge1->setValue(rows());
        Gauge1->show();
    }
    Groups::Rows groups = Groups::group(table, kind, Tri2::modernPages);
    if (progress) {
        Gauge1->setValue(0);
        Gauge1->hide();
    }
    TFormunit *w = windows.formunit;
    w->fill(kind, std::move(groups), withRepetition);
    w->exec();
}
