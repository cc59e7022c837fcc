/*
 * Adapts the main window to the Host interface the result windows call. Each query is answered at
 * call time from the window's widgets, its menu items' checked states and the Unit1 and Options
 * globals, so nothing is cached here. setSummaryLine writes both the shared summary string and the
 * information bar, keeping them in step.
 */
#include "MainHost.h"
#include "Unit1.h"

#include "Globals.h"
#include "Options.h"
#include "TStringGrid.h"
#include "TriTables.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// A null action counts as unchecked.
bool checked(const QAction *a) { return a && a->isChecked(); }

} // namespace

QWidget *MainHost::mainWidget() { return &f; }

const Corpus &MainHost::corpusRef() const { return corpus(); }

AppSnapshot MainHost::snapshot() const
{
    AppSnapshot s;
    s.verseMode = Unit1::ayat;
    s.waw = Unit1::waw;
    s.orthography = int(corpus().orthography);
    s.codeMode = Options::N280;
    s.distinctLetters = Options::N184;
    s.tableOnlySearch = checked(f.N88);
    s.exact = Unit1::motabik;
    s.wholeWord = Unit1::baht_mostakil;
    s.independentColouring = Unit1::talween_mostakil;
    s.optionalShadda = Unit1::talwee;
    s.overlap = Unit1::tadakhul;
    s.acrossVerses = checked(f.N129);
    s.pageNumbering = !Tri2::modernPages;
    s.lettersWord = Unit1::h_s;
    // The first checked item wins: N181 gives 2, N182 gives 0, N269 gives 3, and none checked
    // gives 1.
    s.lettersOrder = checked(f.N181) ? 2 : checked(f.N182) ? 0 : checked(f.N269) ? 3 : 1;
    s.letterScheme = Options::abjad ? 2 : Options::hija ? 1 : 0;
    return s;
}

DisplayStyle MainHost::displayStyle() const
{
    DisplayStyle d;
    d.font = f.RichEdit1->font();
    d.text = f.RichEdit1->palette().color(QPalette::Text);
    d.background = f.RichEdit1->palette().color(QPalette::Base);
    const int c = Unit1::colors;
    // Unit1::colors is 0x00BBGGRR: the start value 255 gives red 255, green 0, blue 0.
    d.match = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    d.dotless = corpus().orthography == Orthography::Dotless;
    return d;
}

QString MainHost::displayText(const QString &source) const { return f.displayText(source); }

QVector<TableRowRef> MainHost::tableRows() const
{
    QVector<TableRowRef> out;
    if (f.tableEmpty())
        return out;
    // Verse tables keep the global verse number in column 0, surah tables the surah number in
    // column 1; column 8 holds the repetition count. Row 0 holds the headings.
    const int idCol = Unit1::ayat ? 0 : 1;
    for (int r = 1; r <= f.rows(); ++r)
        out.append({f.StringGrid1->Cells(idCol, r).toInt(), f.StringGrid1->Cells(8, r).toLongLong()});
    return out;
}

QVector<int> MainHost::selectedRows() const
{
    QVector<int> out;
    // The loop stops at once when the selection begins at the heading row 0, so such a selection
    // gives an empty list.
    for (int r = f.StringGrid1->selectionTop(); r >= 1 && r <= f.StringGrid1->selectionBottom(); ++r)
        out.append(r);
    return out;
}

void MainHost::applyTableResult(const TableFill &) {}
void MainHost::goToVerse(int) {}
void MainHost::showInDisplay(const QString &) {}

void MainHost::setSummaryLine(const QString &line)
{
    Unit1::ze = line;
    f.Label2->setText(line);
}

QString MainHost::searchText() const { return f.Edit1->text(); }
void MainHost::setSearchText(const QString &text) { f.Edit1->setText(text); }
QStringList MainHost::settingsLines() const { return f.bidaya2; }
void MainHost::setSettingsLine(int, const QString &) {}
void MainHost::setPageNumbering(bool) {}
void MainHost::addToItemList(const QStringList &, bool) {}
void MainHost::showItemList() {}
void MainHost::sendToComparison(int, const QStringList &) {}
void MainHost::showComparison() {}
void MainHost::openNumberAnalysis(const QString &) {}
void MainHost::openNotebook() {}

Letters::Context MainHost::lettersContext() const
{
    Letters::Context ctx;
    // Same precedence as snapshot, with no item checked meaning Descending.
    ctx.order = checked(f.N181)   ? Letters::Order::Ascending
                : checked(f.N182) ? Letters::Order::Occurrence
                : checked(f.N269) ? Letters::Order::Alphabetical
                                  : Letters::Order::Descending;
    ctx.scheme = Letters::currentScheme();
    ctx.firstScript = Corpus::isFirstScript(corpus().orthography);
    ctx.setchar = corpus().setchar;
    ctx.codeComputation = f.codeComputationChecked();
    return ctx;
}
