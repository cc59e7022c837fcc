// The table menu's statistics of the whole table: the table statistics into the
// table-statistics window, the statistics of one numeric column into the
// repetition-of-repetition window (also for the other windows, through Host), and the
// opener of the numeric ordering window.
#include "MainWindow.h"

#include "Boxes.h"
#include "Globals.h"
#include "NumericOrderingWindow.h"
#include "RepetitionOfRepetitionWindow.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TableStatisticsWindow.h"
#include "TableStats.h"
#include "Tri.h"

#include <QMenu>

// Each item is inserted before the same anchor, N288's menu action, so the three keep their
// creation order just above it; N288 must already exist when this runs.
void TForm1::buildTableStatsMenus()
{
    // Before the percentage kinds, as the table menu lists them.
    auto item = [this](const char *name, const QString &caption) {
        auto *a = new QAction(caption, PopupMenu1);
        a->setObjectName(QLatin1String(name));
        PopupMenu1->insertAction(N288->menuAction(), a);
        return a;
    };
    N272 = item("N272", QStringLiteral("إحصائيات الـجـدول"));
    N276 = item("N276", QStringLiteral("إحصاء عـمـود  رقـمـي"));
    N161 = item("N161", QStringLiteral("الترتيب الرقمي لآيات الجدول ..."));
    connect(N272, &QAction::triggered, this, &TForm1::N272Click);
    connect(N276, &QAction::triggered, this, &TForm1::N276Click);
    connect(N161, &QAction::triggered, this, &TForm1::N161Click);
}

// The conditions match the guards of the click handlers: the column statistics need at least two
// rows, and the numeric ordering item needs verse mode with numeric ordering on.
void TForm1::tableStatsPopup()
{
    const bool E = !tableEmpty();
    N272->setVisible(E);
    N276->setVisible(E && rows() >= 2);
    N161->setVisible(Unit1::ayat && E && numericOrdering());
}

// Column 4 holds the verse text. The list is empty in surah mode or on an empty table. With
// firstSelectedOnly, the selection top is clamped into 1..rows(), so a top of 0 reads row 1.
QStringList TForm1::tableVerseTexts(bool firstSelectedOnly) const
{
    QStringList out;
    if (!Unit1::ayat || tableEmpty())
        return out;
    if (firstSelectedOnly) {
        out.append(StringGrid1->Cells(4, qBound(1, StringGrid1->selectionTop(), rows())));
        return out;
    }
    out.reserve(rows());
    for (int r = 1; r <= rows(); ++r)
        out.append(StringGrid1->Cells(4, r));
    return out;
}

void TForm1::N272Click()
{
    if (tableEmpty() || !windows.ihsaa)
        return;
    const int n = rows();
    TableStats::Totals t;
    t.verses = Unit1::ayat;
    t.rows = n;
    t.words = Tri::numberall64(columnTotal(5));   // also rewrites the percentages
    // The repetition total is read only when the radio group has eight choices, so it stays unset
    // otherwise.
    t.repetitionShown = RadioGroup1->count() == 8;
    if (t.repetitionShown)
        t.repetition = Tri::numberall64(columnTotal(8));
    t.code = codeComputationChecked();
    QStringList texts;
    texts.reserve(n);
    // In verse mode a row's text is column 4; in surah mode the whole surah text is looked up by
    // the number in column 1.
    for (int r = 1; r <= n; ++r)
        texts.append(Unit1::ayat ? StringGrid1->Cells(4, r)
                                 : corpus().souar.value(Tri::numberall(StringGrid1->Cells(1, r))));
    TableStats::addTexts(t, texts);
    // The column layout differs by mode: verses keep the surah number in column 2 and the verse
    // number in 3; surahs keep the number in 1, the revelation order in 3 and the verse count in
    // 4.
    if (Unit1::ayat) {
        t.surahNumbers = Tri::numberall64(columnTotal(2));
        t.verseNumbers = Tri::numberall64(columnTotal(3));
    } else {
        t.surahNumbers = Tri::numberall64(columnTotal(1));
        t.revelationOrders = Tri::numberall64(columnTotal(3));
        t.verseNumbers = Tri::numberall64(columnTotal(4));
    }
    windows.ihsaa->fill(TableStats::checkItems(t));
}

void TForm1::N276Click()
{
    if (tableEmpty() || rows() < 2)
        return;
    const QString answer = Unit1::idkhale(TableStats::kColumnPrompt);
    QString message;
    // mainTableColumn may set a message as well as a column, so the message is shown even when a
    // column is chosen; a negative column means there is nothing to show.
    const int col = TableStats::mainTableColumn(Unit1::ayat, RadioGroup1->count(), answer, message);
    if (!message.isEmpty())
        Unit1::ShowMessa(message);
    if (col >= 0)
        showColumnStatistics(StringGrid1->store(), col);
}

// Takes any grid data rather than the main table's, so other windows can show their own columns
// here.
void TForm1::showColumnStatistics(const StringGridData &table, int col)
{
    if (windows.tikrar_atikrar)
        windows.tikrar_atikrar->fill(table, col);
}

void TForm1::N161Click()
{
    // Repeats the conditions under which tableStatsPopup shows the item.
    if (!Unit1::ayat || tableEmpty() || !numericOrdering() || !windows.form14)
        return;
    windows.form14->open();
}
