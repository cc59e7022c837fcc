// What the other windows ask of the main window: its state, the verse and surah table,
// the display box, the search box and the settings (the Host interface).
#include "MainWindow.h"

#include "Globals.h"
#include "Modeless.h"
#include "NotebookWindow.h"
#include "Options.h"
#include "Settings.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TableRows.h"
#include "Tri.h"
#include "TriTables.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// An absent menu item reads as unchecked, so the snapshot fields below come out false for items
// that were never built.
bool checked(const QAction *a) { return a && a->isChecked(); }

// The display box colours the phrases of a fill from now on, as a search leaves them.
void colourAfterFill(const TableFill &fill)
{
    // The fill's phrases are kept in one of three colouring forms: a begin-and-end pair in a and b
    // with na3am set, one phrase in s with its length in j, or several phrases in ar3ibara2 with
    // their count in n. For example, colours {x, y, z} give n 3 and ar3ibara2 {empty, x, y, z}.
    Unit1::na3am = false;
    // These two are set for every fill, whichever form follows.
    Unit1::tantahi = fill.endAnchored;
    Unit1::zi = fill.endLetters;
    if (fill.beginAndEnd) {
        Unit1::na3am = true;
        Unit1::n = 0;
        Unit1::a = fill.colour.value(0);
        Unit1::b = fill.colour.value(1);
    } else if (fill.colour.size() <= 1) {
        Unit1::n = 0;
        Unit1::s = fill.colour.value(0);
        Unit1::j = int(Unit1::s.size());
    } else {
        Unit1::n = int(fill.colour.size());
        Unit1::ar3ibara2 = QStringList{QString()} + fill.colour;  // entries 1..n
        Unit1::s.clear();
        Unit1::j = 0;
    }
}

} // namespace

QWidget *TForm1::mainWidget() { return this; }

const Corpus &TForm1::corpusRef() const { return corpus(); }

AppSnapshot TForm1::snapshot() const
{
    AppSnapshot s;
    s.verseMode = Unit1::ayat;
    s.waw = Unit1::waw;
    s.orthography = int(corpus().orthography);
    s.codeMode = Options::N280;
    s.distinctLetters = Options::N184;
    s.tableOnlySearch = checked(N88);
    s.exact = checked(N156);
    s.wholeWord = checked(N104);
    s.independentColouring = checked(N130);
    s.optionalShadda = checked(N133);
    s.overlap = checked(h1);
    s.acrossVerses = checked(N129);
    s.modernPages = Tri2::modernPages;
    s.lettersWord = Unit1::h_s;
    // Letter order code: N182 gives 0, N181 gives 2, N269 gives 3, and the remaining case, the
    // descending order, gives 1. The first checked item in that sequence wins.
    s.lettersOrder = checked(N182) ? 0 : checked(N181) ? 2 : checked(N269) ? 3 : 1;
    // hija takes precedence over abjad when both flags are on; neither gives 0.
    s.letterScheme = Options::hija ? 1 : Options::abjad ? 2 : 0;
    s.descendingNumbers = checked(N179);
    s.letters = corpus().letterFrequency();
    return s;
}

DisplayStyle TForm1::displayStyle() const
{
    DisplayStyle d;
    d.font = RichEdit1->font();
    d.text = RichEdit1->palette().color(QPalette::Text);
    d.background = RichEdit1->palette().color(QPalette::Base);
    d.match = matchColour();
    d.dotless = corpus().orthography == Orthography::Dotless;
    return d;
}

QVector<TableRowRef> TForm1::tableRows() const
{
    QVector<TableRowRef> out;
    if (tableEmpty())
        return out;
    // The identifier sits in column 0 in verse mode and in column 1 in surah mode. Row 0 is the
    // header, so data rows run 1..rows(), and a count cell that is not a number converts to 0.
    const int idCol = Unit1::ayat ? 0 : 1;
    out.reserve(rows());
    for (int r = 1; r <= rows(); ++r)
        out.append({int(Tri::numberall(StringGrid1->Cells(idCol, r))), StringGrid1->Cells(8, r).toLongLong()});
    return out;
}

QVector<int> TForm1::selectedRows() const
{
    QVector<int> out;
    if (tableEmpty())
        return out;
    // Clamping to 1..rows() keeps the header row out. When the bottom falls below the top, the
    // loop adds nothing and the list is empty.
    const int top = qMax(1, StringGrid1->selectionTop()), bottom = qMin(rows(), StringGrid1->selectionBottom());
    for (int r = top; r <= bottom; ++r)
        out.append(r);
    return out;
}

void TForm1::useTable(bool verses)
{
    // Asking for the mode already in force changes nothing, so the layout, the sort captions and
    // the zubrani refresh happen only on a real switch.
    if (verses == Unit1::ayat)
        return;
    Unit1::ayat = verses;
    StringGrid1->beginUpdate();
    if (verses)
        setVerseLayout();
    else
        setSurahLayout();
    setSortCaptions(verses);
    StringGrid1->endUpdate();
    BitBtn2->setEnabled(true);
    zubrani();
}

void TForm1::applyTableResult(const TableFill &fill)
{
    // The table mode is switched before any row is written, so writeVerseRow and writeSurahRow
    // land in the matching layout.
    useTable(fill.verses);
    if (!fill.keepColouring)
        colourAfterFill(fill);
    const int n = int(fill.ids.size());
    StringGrid1->beginUpdate();
    StringGridData &store = StringGrid1->store();
    const Tri::CountOptions counting = Options::counting();
    for (int i = 0; i < n; ++i) {
        const int id = fill.ids[i];
        // A fill with fewer counts than ids gives the later rows a count of 0.
        const qint64 count = fill.counts.value(i, 0);
        if (fill.verses)
            TableRows::writeVerseRow(store, i + 1, id, corpus().verse(id), count, counting);
        else
            TableRows::writeSurahRow(store, i + 1, id, corpus().souar.value(id), count, counting);
    }
    if (n > 0)
        StringGrid1->setRowCount(2);  // one data row: the sort choice below leaves it in place
    StringGrid1->endUpdate();
    finishTableResult(fill, n);
    bit(n > 0);
    StringGrid1->setFocus();
}

void TForm1::finishTableResult(const TableFill &fill, int rows, bool corpusSearch)
{
    // An empty result goes to nigatif(0) and leaves the sort choice, the repetition column and the
    // summary line as they were.
    if (rows <= 0) {
        nigatif(0);
        return;
    }
    switch (fill.sort) {
    case TableFill::SortChoice::Mushaf: RadioGroup1->setItemIndex(0); break;
    case TableFill::SortChoice::Cleared: RadioGroup1->setItemIndexSilently(-1); break;
    case TableFill::SortChoice::Unchanged: break;
    }
    // The grid needs one row more than the data rows, for the header: five ids give six grid rows.
    StringGrid1->setRowCount(rows + 1);
    if (!fill.keepRepetitionColumn) {
        if (fill.repetitionColumn)
            addd();
        else
            dell();
    }
    // A summary supplied by the fill wins; otherwise it is composed from the fill's form and hit
    // count.
    Unit1::ze = fill.summary.isEmpty() ? summaryLine(fill.form, fill.hits) : fill.summary;
    // After a corpus search in verse mode, the first row's text goes through zubrani_0. Otherwise
    // the first row is shown in verse mode, or in surah mode when N271 is checked.
    if (Unit1::ayat && corpusSearch)
        zubrani_0(StringGrid1->Cells(4, 1), QStringLiteral("000"), false);
    else if (Unit1::ayat || N271->isChecked())
        showRowOrSurah(1);
    StringGrid1->setRow(1);
}

void TForm1::goToVerse(int globalVerse)
{
    // Nothing happens in surah mode, on an empty table, or when no row holds that verse. Otherwise
    // the first matching row is selected.
    if (!Unit1::ayat || tableEmpty())
        return;
    for (int r = 1; r <= rows(); ++r) {
        if (Tri::numberall(StringGrid1->Cells(0, r)) == globalVerse) {
            StringGrid1->setRow(r);
            StringGrid1->setFocus();
            return;
        }
    }
}

void TForm1::showInDisplay(const QString &text)
{
    showDisplayText(text);
    style();
}

void TForm1::setSummaryLine(const QString &line)
{
    Unit1::ze = line;
    Label2->setText(line);
}

QString TForm1::searchText() const { return Edit1->text(); }

void TForm1::setSearchText(const QString &text) { Edit1->setText(text); }

QStringList TForm1::settingsLines() const { return bidaya2; }

void TForm1::setSettingsLine(int index, const QString &value)
{
    // An index outside the loaded lines is ignored. A valid change is written to the settings at
    // once, and the save result is not reported.
    if (index < 0 || index >= bidaya2.size())
        return;
    bidaya2[index] = value;
    Settings::save(bidaya2);
}

void TForm1::setPageNumbering(bool modern)
{
    // The flag is set before ayat_saf7a, so that call runs under the new numbering.
    Tri2::modernPages = modern;
    Tri2::ayat_saf7a();
}

void TForm1::openNotebook()
{
    if (windows.form5)
        showModeless(windows.form5);
}

void TForm1::openNumberAnalysis(const QString &number) { numberAnalysis(1, number); }
