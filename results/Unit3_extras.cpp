// The word-sort window's extra commands: the summary merge of a word-by-word listing (N51),
// the complementary words (N23), the clicks on the two letters boxes, the letter summing of
// the all-rows letters box (N47, N49, a double-click on the status line), the reverse of its
// letter lines (N26) and the first word that begins or ends with a line's letter (N50, N69).
#include "Unit3.h"

#include "Corpus.h"
#include "DisplayBox.h"
#include "Host.h"
#include "LettersBox.h"
#include "MenuItems.h"
#include "ResultParts.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "WordSortExtras.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTextEdit>

#include <functional>

namespace {

// Runs an action on a double-click on the watched widget.
class DoubleClick : public QObject
{
public:
    // Parented to the watched object, so the filter is deleted along with it and needs no other
    // owner.
    DoubleClick(QObject *watched, std::function<void()> action) : QObject(watched), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            m_action();
        // Never consumes the event, so the watched widget still receives its double-click.
        return false;
    }

private:
    std::function<void()> m_action;
};

// The factorisation read-out of a number: its prime factors, "  =  ", the number.
QString factorised(qint64 n)
{
    // For 12, this gives the factors text from Tri::tahleel followed by "  =  12".
    return Tri::tahleel(n) + QStringLiteral("  =  ") + QString::number(n);
}

} // namespace

// Appends items to both menus and wires up the two letters boxes and the status label.
void TForm3::buildExtras()
{
    PopupMenu1->addSeparator();
    N51 = addMenuItem(PopupMenu1, "N51", QStringLiteral("فرز ملخص لكلمات الجدول"));
    N23 = addMenuItem(PopupMenu1, "N23", QStringLiteral("عرض كل الكلمات المكمِّلة"));
    connect(N51, &QAction::triggered, this, &TForm3::N51Click);
    connect(N23, &QAction::triggered, this, &TForm3::N23Click);

    PopupMenu2->addSeparator();
    N47 = addMenuItem(PopupMenu2, "N47", QStringLiteral("تشغيل جمع الحروف"));
    // Checkable, so each trigger toggles summing; N47Click clears the sum on both transitions.
    N47->setCheckable(true);
    N49 = addMenuItem(PopupMenu2, "N49", QStringLiteral("إلغاء الجمع السابق"));
    N26 = addMenuItem(PopupMenu2, "N26", QStringLiteral("عكس الترتيب الحالي"));
    N50 = addMenuItem(PopupMenu2, "N50", QStringLiteral("تحديد أول كلمة تبدأ بهذا الحرف في الجدول"));
    N69 = addMenuItem(PopupMenu2, "N69", QStringLiteral("تحديد أول كلمة تنتهي بهذا الحرف في الجدول"));
    connect(N47, &QAction::triggered, this, &TForm3::N47Click);
    connect(N49, &QAction::triggered, this, &TForm3::N49Click);
    connect(N26, &QAction::triggered, this, &TForm3::N26Click);
    connect(N50, &QAction::triggered, this, [this] { harfBidayaNihaya(true); });
    connect(N69, &QAction::triggered, this, [this] { harfBidayaNihaya(false); });

    // Both menus share one handler, which updates every extra item before either menu opens.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm3::extrasPopup);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TForm3::extrasPopup);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    // Created with Label2 as its parent; a double-click on the status line cancels the sum, just
    // as N49 does.
    new DoubleClick(Label2, [this] { N49Click(); });
}

void TForm3::extrasPopup()
{
    // A table counts as filled only when its first row has an item, so a table with a single empty
    // row counts as empty.
    const bool filled = !rows().isEmpty() && !rows().first().item.isEmpty();
    // Hidden, not just disabled, unless the listing is word by word and has at least two rows.
    N51->setVisible(listing() == Results::Listing::Detailed && rows().size() > 1);
    N23->setVisible(filled && source() != ResultFill::Source::TypedText);
    const QListWidgetItem *current = ListBox2->currentItem();
    // The current ListBox2 line is a letter line when Letters::lineLetter returns a non-null
    // letter for it.
    const bool letterLine = current && !Letters::lineLetter(current->text()).isNull();
    // Cancel is offered only while summing is on and p9 of the sum is not zero.
    N49->setEnabled(N47->isChecked() && m_sum.p9 != 0);
    // Reversing needs more than two lines.
    N26->setEnabled(ListBox2->count() > 2);
    N50->setEnabled(filled && letterLine);
    N69->setEnabled(filled && letterLine);
}

// ------------------------------------------------------------------ summary merge

void TForm3::N51Click()
{
    // Offered only for a word-by-word listing of two rows or more.
    if (listing() != Results::Listing::Detailed || rows().size() < 2)
        return;
    const int n = int(rows().size());
    // The gauge takes no steps of its own here: it jumps to full after the merge and goes back to
    // 0 once the rows are replaced.
    Gauge1->setRange(0, n);
    // The merge reads the rows in their source order, whatever order the table shows.
    const Words::Tally merged = WordSortExtras::merge(rows());
    Gauge1->setValue(n);
    // The radio group is reset without emitting its change signal, before the new rows arrive.
    RadioGroup1->setItemIndexSilently(0);
    replaceRows(Results::fromTally(merged, ResultParts::codeMode(host())));
    Gauge1->setValue(0);
}

// ------------------------------------------------------------------ complementary words

void TForm3::N23Click()
{
    // Offered for a table of words that do not come from a typed text.
    if (!host() || rows().isEmpty() || rows().first().item.isEmpty() || source() == ResultFill::Source::TypedText)
        return;
    const AppSnapshot snap = host()->snapshot();
    const Corpus &corpus = host()->corpusRef();
    const QVector<TableRowRef> table = host()->tableRows();

    WordSort::ScopeInput in;
    in.tableOnly = snap.tableOnlySearch;
    in.verseMode = snap.verseMode;
    WordSort::EndingInput ending;
    ending.tableOnly = in.tableOnly;
    ending.verseMode = in.verseMode;
    ending.tableRows = int(table.size());
    // Verse table: the scope texts are the working text of each table row, looked up by 1-based
    // id. An id outside the range gives an empty string from value().
    if (in.tableOnly && in.verseMode) {
        in.tableTexts.reserve(table.size());
        for (const TableRowRef &r : table)
            in.tableTexts.append(corpus.working().value(r.id - 1));
    }
    if (in.tableOnly && !in.verseMode) {
        // The surah of the first selected row: its text is the scope, its name the title's.
        const QVector<int> selected = host()->selectedRows();
        // Selected rows are 1-based. With nothing selected, row is 0 and the range check skips it,
        // so firstSelectedSurah keeps its default.
        const int row = selected.isEmpty() ? 0 : selected.first();
        // For example, selected row 3 of a five-row table takes table.at(2).id.
        if (row >= 1 && row <= table.size())
            in.firstSelectedSurah = table.at(row - 1).id;
        ending.surahName = Tri::surahName(in.firstSelectedSurah);
    }
    const QString scope = WordSort::scopeText(corpus, in);

    // At least 1, so an empty scope still gives a valid gauge range.
    const int maximum = std::max(1, int(scope.size()));
    Gauge1->setRange(0, maximum);
    Gauge1->setValue(0);
    // The callback clamps progress to maximum and ignores its second argument.
    const Words::Tally found = WordSortExtras::complement(scope, rows(), [this, maximum](qsizetype done, qsizetype) {
        Gauge1->setValue(int(std::min<qsizetype>(done, maximum)));
    });

    // The title comes from the scope settings gathered in ending, and is set before the rows
    // change.
    setWindowTitle(WordSortExtras::complementTitle(ending));
    // Both letter displays are cleared, because they described the previous rows.
    ListBox1->clear();
    RichEdit1->clear();
    RadioGroup1->setItemIndexSilently(0);
    replaceRows(Results::fromTally(found, ResultParts::codeMode(host())));
    Gauge1->setValue(0);
}

// ------------------------------------------------------------------ letters boxes

void TForm3::ListBox1Click()
{
    // -1 when no line is current.
    const int index = ListBox1->currentRow();
    if (index < 0)
        return;
    const QString line = ListBox1->item(index)->text();
    const QString letters = Tri::khalam(line);
    // A line colours its letter only when it names exactly one letter and an item is shown.
    // Without a host, the defaults are black text, red matches and the Detailed scheme.
    if (letters.size() == 1 && !shownItem().isEmpty()) {
        const DisplayStyle style = host() ? host()->displayStyle() : DisplayStyle{};
        const Tri::LetterScheme scheme = host() ? host()->lettersBoxContext().scheme : Tri::LetterScheme::Detailed;
        DisplayBox::style(RichEdit1, style.text.isValid() ? style.text : QColor(Qt::black));
        DisplayBox::colourLetter(RichEdit1, shownItem(), letters.at(0), scheme,
                                 style.match.isValid() ? style.match : QColor(Qt::red));
    }
    // Row 0 is shown as it is, row 1 restores the saved status, and every other row shows its
    // number factorised.
    if (index == 0)
        Label2->setText(line);
    else if (index == 1)
        Label2->setText(savedStatus());
    else
        Label2->setText(factorised(Tri::numberall64(line)));
}

void TForm3::ListBox2Click()
{
    const int index = ListBox2->currentRow();
    if (index < 0)
        return;
    const QStringList items = LettersBox::lines(ListBox2);
    // The number is read from the clicked line before Letters::click runs; items is const, so the
    // line stays the same.
    const qint64 n = Tri::numberall64(items.at(index));
    const bool summing = N47->isChecked();
    const int open = Tri::alkhat(items);
    const int close = Tri::alkhat_2(items);
    // A letter line lies strictly between the two markers: with open at 2 and close at 9, rows 3
    // to 8 count. If either marker is negative, no row counts.
    const bool letterLine = open >= 0 && close >= 0 && index > open && index < close;
    // Called on every click, with the summing flag passed in, and updates m_sum.
    Letters::click(items, index, summing, m_sum);
    if (summing && letterLine) {
        // An empty readout falls back to the saved status.
        const QString readout = Letters::sumReadout(m_sum);
        Label2->setText(readout.isEmpty() ? savedStatus() : readout);
    } else {
        // The line's own number; while summing, the sum stays as it was.
        Label2->setText(n == 0 ? savedStatus() : factorised(n));
    }
}

void TForm3::N47Click()
{
    // Runs on each toggle, so turning summing on or off both start from an empty sum.
    m_sum.clear();
}

void TForm3::N49Click()
{
    // Restores the status line and empties the sum; summing itself stays on or off as it was.
    Label2->setText(savedStatus());
    m_sum.clear();
}

void TForm3::N26Click()
{
    QStringList items = LettersBox::lines(ListBox2);
    // Reorders the copy, then writes the texts back into the existing items so the current row
    // index can be restored.
    Tri::trilistbox(items);
    const int current = ListBox2->currentRow();
    for (int i = 0; i < items.size(); ++i)
        ListBox2->item(i)->setText(items.at(i));
    ListBox2->setCurrentRow(current);
}

void TForm3::harfBidayaNihaya(bool begins)
{
    const QListWidgetItem *current = ListBox2->currentItem();
    // Needs a current letter line and a table with at least one row.
    if (!current || rows().isEmpty() || Letters::lineLetter(current->text()).isNull())
        return;
    QString message;
    // Returns the row and fills message; both go to showFound.
    const int row = Tri::harf_bidaya_nihaya(current->text(), itemGrid(rows()), begins, message);
    StringGrid1->showFound(row, message);
}
