// The copy and export menu: text reports of the table, one column, the whole text and the
// letters box as text files, the table or one column as a workbook, and verse copies on the
// clipboard; and the table menu's switch between the verses of the table and their surahs.
#include "MainWindow.h"

#include "Boxes.h"
#include "Corpus.h"
#include "ExcelOpen.h"
#include "Globals.h"
#include "MenuItems.h"
#include "SaveDialog.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "TableReport.h"
#include "Tri.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <algorithm>

namespace {

// Shown in the info bar while a workbook is being built.
const QString kWait = QStringLiteral("إنتظر قليلا من فضلك");
const QString kWrongColumn = QStringLiteral("الرقم الذي كتبته غير صحيح");
// The rich-text clipboard copy names this face.
const QString kCopyFont = QStringLiteral("KFGQPC Uthmanic Script HAFS");

// The verse table of every verse of the surahs, surah after surah.
TableFill versesOf(const QVector<int> &surahs, TableFill::SortChoice sort)
{
    // Surah k covers the ids kSurahEnds[k-1]+1 to kSurahEnds[k]. If those ends were 10 and 13,
    // surah k would give 11, 12 and 13. Numbers outside 1..kSurahs, including 0 from an unparsable
    // cell, are skipped.
    TableFill fill;
    fill.verses = true;
    for (int k : surahs) {
        if (k < 1 || k > Tri::kSurahs)
            continue;
        for (int v = Tri::kSurahEnds[k - 1] + 1; v <= Tri::kSurahEnds[k]; ++v)
            fill.ids.append(v);
    }
    fill.sort = sort;
    fill.form = Summary::Form::S4;
    return fill;
}

} // namespace

void TForm1::buildExportMenus()
{
    using Qt::ALT;
    using Qt::CTRL;
    using Qt::SHIFT;
    N37 = new QMenu(QStringLiteral("نسخ البيانات     "), this);
    N37->setObjectName(QStringLiteral("N37"));
    N37->setLayoutDirection(Qt::RightToLeft);
    // The copy menu goes before the tools menu when there is one, and otherwise at the end of the
    // menu bar.
    if (N12)
        menuBar()->insertMenu(N12->menuAction(), N37);
    else
        menuBar()->addMenu(N37);
    QMenu *m = N37;
    // The command is auto, so the same helper takes member functions and lambdas.
    auto item = [m, this](const char *name, const QString &caption, QKeySequence key, auto command) {
        QAction *a = addMenuItem(m, name, caption);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    N26 = item("N26", QStringLiteral("نسخ ( الآيات/السُور ) المحددة إلى الحافظة آية آية"), ALT | Qt::Key_F1, &TForm1::N26Click);
    N35 = item("N35", QStringLiteral("تصدير ما في مربع الحروف إلى ملف وورد أو ملف نصي"), ALT | Qt::Key_F2, &TForm1::N35Click);
    m->addSeparator();
    N177 = item("N177", QStringLiteral("نسخ الآيات المحددة إلى الحافظة مجمعة"), CTRL | Qt::Key_J, [this] { ayat_wa7daha(true); });
    N176 = item("N176", QStringLiteral("نسخ كل آيات الجدول إلى الحافظة مجمعة"), CTRL | Qt::Key_I, [this] { ayat_wa7daha(false); });
    m->addSeparator();
    // A sort box with 8 items is this file's test for a table that has a repetition column; every
    // table export and the surah sums follow it.
    N36 = item("N36", QStringLiteral("تصدير ما في جدول الآيات بدون نص الآية الكريمة"), ALT | Qt::Key_F3,
               [this] { bi_doun_tikrar(false, false, RadioGroup1->count() == 8); });
    N38 = item("N38", QStringLiteral("تصدير ما في جدول الآيات مع نص الآية الكريمة"), ALT | Qt::Key_F4,
               [this] { bi_doun_tikrar(true, false, RadioGroup1->count() == 8); });
    N39 = item("N39", QStringLiteral("تصدير الأسطر المحددة من جدول الآيات بدون نص الآية الكريمة"), ALT | Qt::Key_F5,
               [this] { bi_doun_tikrar(false, true, RadioGroup1->count() == 8); });
    N40 = item("N40", QStringLiteral("تصدير الأسطر المحددة من جدول الآيات مع نص الآية الكريمة"), ALT | Qt::Key_F6,
               [this] { bi_doun_tikrar(true, true, RadioGroup1->count() == 8); });
    m->addSeparator();
    N263 = item("N263", QStringLiteral("تصدير ما في جدول ( الآيات/السُور ) إلى ملف إكسل"), SHIFT | CTRL | Qt::Key_F9,
                &TForm1::N263Click);
    j2 = item("j2", QStringLiteral("تصدير العمود رقم ... من الجدول إلى ملف إكسل"), SHIFT | CTRL | Qt::Key_F10, &TForm1::j2Click);
    N265 = item("N265", QStringLiteral("تصدير العمود رقم ... من الجدول إلى ملف وورد أو ملف نصي"), SHIFT | CTRL | Qt::Key_F11,
                &TForm1::N265Click);
    m->addSeparator();
    N33 = item("N33", QStringLiteral("تصدير القرآن كاملا بفصل واو العطف"), ALT | Qt::Key_F7, [this] { wholeText(false); });
    N34 = item("N34", QStringLiteral("تصدير القرآن كاملا بدمج واو العطف"), ALT | Qt::Key_F8, [this] { wholeText(true); });
    connect(N37, &QMenu::aboutToShow, this, &TForm1::N37Click);

    // The letters box's own item exports it the same way.
    N81->setEnabled(true);
    connect(N81, &QAction::triggered, this, &TForm1::N35Click);

    // The table menu's switch between the verses of the table and their surahs.
    QAction *before = N197 ? N197->menuAction() : N288->menuAction();
    auto tableItem = [&](const char *name, const QString &caption, void (TForm1::*command)()) {
        auto *a = new QAction(caption, PopupMenu1);
        a->setObjectName(QLatin1String(name));
        PopupMenu1->insertAction(before, a);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    N277 = tableItem("N277", QStringLiteral("عرض سُور آيات الجدول"), &TForm1::N277Click);
    N278 = tableItem("N278", QStringLiteral("عرض كل آيات السُور المحددة في جدول الآيات"), &TForm1::N278Click);
}

void TForm1::N37Click()
{
    const bool filled = !tableEmpty();
    // Everything above the whole-text exports needs rows.
    for (QAction *a : N37->actions()) {
        if (a == N33)
            break;
        a->setEnabled(filled);
    }
    if (Unit1::ayat) {
        N39->setText(QStringLiteral("تصدير الأسطر المحددة من جدول الآيات بدون نص الآية الكريمة"));
        N36->setText(QStringLiteral("تصدير ما في جدول الآيات بدون نص الآية الكريمة"));
        N26->setText(QStringLiteral("نسخ الآيات المحددة إلى الحافظة آية آية"));
    } else {
        N39->setText(QStringLiteral("تصدير الأسطر المحددة من جدول السور"));
        N36->setText(QStringLiteral("تصدير ما في جدول السور"));
        N26->setText(QStringLiteral("نسخ السور المحددة إلى الحافظة سورة سورة"));
        // These four items, disabled after the loop, carry verse texts that a surah table does not
        // have.
        for (QAction *a : {N40, N38, N176, N177})
            a->setEnabled(false);
    }
    // Exporting the letters box needs rows and the box on show.
    N35->setEnabled(filled && ListBox1->isVisible());
}

void TForm1::exportTablePopup()
{
    // V is true for a verse table and E for a table with rows; both items hide when the table is
    // empty.
    const bool V = Unit1::ayat, E = !tableEmpty();
    N277->setVisible(E);
    N278->setVisible(E);
    N277->setText(V ? QStringLiteral("عرض سُور آيات الجدول") : QStringLiteral("عرض كل آيات سُور الجدول"));
    N278->setText(V ? QStringLiteral("عرض كل آيات السُور المحددة في جدول الآيات") : QStringLiteral("عرض كل آيات السُور المحددة"));
}

// ---------------------------------------------------------------- text files

void TForm1::bi_doun_tikrar(bool withText, bool selectedOnly, bool withRepetition)
{
    // The texts go with verse rows only.
    if (tableEmpty() || (withText && !Unit1::ayat))
        return;
    TableReport::Source s;
    s.verses = Unit1::ayat;
    s.withText = withText;
    s.selectedOnly = selectedOnly;
    s.withRepetition = withRepetition;
    s.searchText = Edit1->text();
    s.searchLetters = Tri::nb_harf(s.searchText);
    s.infoBar = Label2->text();
    const int sort = RadioGroup1->ItemIndex();
    // ItemIndex is -1 when no sort is chosen, and then no caption is given.
    if (sort >= 0)
        s.sortCaption = RadioGroup1->item(sort);
    // Row 0 is the header, so the whole table runs from row 1 to rows().
    s.first = selectedOnly ? StringGrid1->selectionTop() : 1;
    s.last = selectedOnly ? StringGrid1->selectionBottom() : rows();
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrTxt),
                                   TableReport::report(StringGrid1->store(), s), SaveDialog::Encoding::Utf8WithBom);
}

int TForm1::askExportColumn(bool tellWrong)
{
    if (tableEmpty())
        return -1;
    qint64 n = 0;
    QString typed;
    // Cancelling or typing 0 ends the request silently.
    if (!askNumber(QStringLiteral("أدخل رقم العمود"), n, typed) || n == 0)
        return -1;
    // exportColumn maps the typed number to a grid column by the table kind and its column count,
    // giving a negative value when the number does not fit. j2Click passes tellWrong false, so a
    // wrong number there ends without a message.
    const int col = TableReport::exportColumn(n, Unit1::ayat, RadioGroup1->count());
    if (col < 0 && tellWrong)
        howMessage(kWrongColumn);
    return col;
}

void TForm1::N265Click()
{
    const int col = askExportColumn(true);
    if (col < 0)
        return;
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrText),
                                   TableReport::columnLines(StringGrid1->store(), col, rows()),
                                   SaveDialog::Encoding::Utf8WithBom);
}

void TForm1::wholeText(bool merged)
{
    // Whatever the waw mode in force.
    const Corpus &c = corpus();
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrText),
                                   merged ? c.ValueListEditor1 : c.ValueListEditor2, SaveDialog::Encoding::Utf8WithBom);
}

void TForm1::N35Click()
{
    if (tableEmpty() || !ListBox1->isVisible())
        return;
    QStringList box;
    box.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        box << ListBox1->item(i)->text();
    // The export takes the box lines together with the selected rows of the table.
    const QStringList lines = TableReport::lettersExport(box, StringGrid1->store(), Unit1::ayat,
                                                         StringGrid1->selectionTop(), StringGrid1->selectionBottom());
    SaveDialog::shared().saveLines(QString::fromLatin1(SaveDialog::kWordOrTxt), lines, SaveDialog::Encoding::Utf8WithBom);
}

// ---------------------------------------------------------------- clipboard

void TForm1::N26Click()
{
    if (tableEmpty())
        return;
    Label2->setText(QStringLiteral("من فضلك إنتظر قليلا ريثما تتم عملية النسخ"));
    // The copy runs without returning to the event loop, so the repaint is what makes the wait
    // message show before the work begins.
    Label2->repaint();
    const QStringList paragraphs = TableReport::rowCopy(StringGrid1->store(), Unit1::ayat, StringGrid1->selectionTop(),
                                                        StringGrid1->selectionBottom(), corpus().souar_2);
    // The clipboard takes ownership of the mime data. It holds both HTML in the copy face and
    // plain text, so the paste target picks the form it can read.
    auto *data = new QMimeData;
    data->setHtml(TableReport::richText(paragraphs, kCopyFont));
    data->setText(TableReport::plainText(paragraphs));
    QGuiApplication::clipboard()->setMimeData(data);
    Label2->setText(QStringLiteral("لقد تمت عملية النسخ"));
}

void TForm1::ayat_wa7daha(bool selectedOnly)
{
    if (!Unit1::ayat || tableEmpty())
        return;
    Label2->setText(QStringLiteral("من فضلك إنتظر قليلا ريثما تتم عملية نسخ الآيات"));
    Label2->repaint();
    // Without a selection, every row from 1 to rows() is copied.
    const int top = selectedOnly ? StringGrid1->selectionTop() : 1;
    const int bottom = selectedOnly ? StringGrid1->selectionBottom() : rows();
    QGuiApplication::clipboard()->setText(
        TableReport::plainText(TableReport::groupedCopy(StringGrid1->store(), top, bottom)));
    Label2->setText(QStringLiteral("لقد تمت عملية النسخ"));
}

// ---------------------------------------------------------------- workbooks

void TForm1::N263Click()
{
    if (tableEmpty())
        return;
    const bool withRepetition = RadioGroup1->count() == 8;
    // The workbook is built before the wait message and gauge are shown.
    const Spreadsheet::Workbook book =
        TableReport::tableWorkbook(StringGrid1->store(), Unit1::ayat, withRepetition, rows(), Unit1::ze);
    Label2->setText(kWait);
    // The gauge range is the number of sort items, plus one for a surah table: 0 to 8 for a verse
    // table with repetition. It is set full at once and reset in the callback when opening ends.
    Gauge1->setRange(0, RadioGroup1->count() + (Unit1::ayat ? 0 : 1));
    Gauge1->setValue(Gauge1->maximum());
    Gauge1->show();
    Label2->repaint();
    ExcelOpen::openWorkbook(book, [this] {
        Label2->setText(Unit1::ze);
        Gauge1->setValue(0);
        Gauge1->hide();
    });
}

void TForm1::j2Click()
{
    const int col = askExportColumn(false);
    if (col < 0)
        return;
    Label2->setText(kWait);
    Label2->repaint();
    ExcelOpen::openWorkbook(TableReport::columnWorkbook(StringGrid1->store(), col, rows()),
                            [this] { Label2->setText(Unit1::ze); });
}

// ---------------------------------------------------------------- verses and surahs of the table

void TForm1::N277Click()
{
    // From a verse table this shows the surahs of its verses; from a surah table, every verse of
    // all its surahs.
    if (Unit1::ayat)
        souar_alayat();
    else
        ayat_alsouar(false);
}

void TForm1::N278Click()
{
    // From a verse table this shows every verse of the surahs of the selected rows; from a surah
    // table, every verse of the selected surahs.
    if (Unit1::ayat)
        ayat_souar_fiayat();
    else
        ayat_alsouar(true);
}

void TForm1::souar_alayat()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    const bool repetition = RadioGroup1->count() == 8;
    // The surahs are taken over all rows with their sums; the sums become row counts only when the
    // repetition column is shown.
    const TableReport::SurahSums sums = TableReport::surahsOfVerses(StringGrid1->store(), 1, rows());
    TableFill fill;
    fill.verses = false;
    fill.ids = sums.surahs;
    if (repetition)
        fill.counts = sums.sums;
    fill.repetitionColumn = repetition;
    fill.sort = TableFill::SortChoice::Cleared;
    fill.summary = QStringLiteral("-");   // written below, once the rows are in
    applyTableResult(fill);
    // Computed after applyTableResult so that tableTotals counts the new surah rows. With
    // repetition, the line is prefixed with the total of the sums.
    QString line = Summary::line(Summary::Form::S4, false, tableTotals(), Unit1::h_s, false);
    if (repetition)
        line = QStringLiteral("النتائج ") + QString::number(sums.total) + QStringLiteral("    ") + line;
    Unit1::ze = line;
    Label2->setText(line);
    activateWindow();
}

void TForm1::ayat_alsouar(bool selected)
{
    if (Unit1::ayat || tableEmpty())
        return;
    const int top = selected ? StringGrid1->selectionTop() : 1;
    const int bottom = selected ? StringGrid1->selectionBottom() : rows();
    QVector<int> surahs;
    for (int r = top; r <= bottom; ++r)
        surahs.append(int(Tri::numberall(StringGrid1->Cells(1, r))));
    applyTableResult(versesOf(surahs, TableFill::SortChoice::Cleared));
}

void TForm1::ayat_souar_fiayat()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    QVector<int> surahs =
        TableReport::surahsOfVerses(StringGrid1->store(), StringGrid1->selectionTop(), StringGrid1->selectionBottom()).surahs;
    // Choosing mushaf order re-sorts the rows unless it is the order already chosen.
    if (RadioGroup1->ItemIndex() != 0)
        std::sort(surahs.begin(), surahs.end());
    applyTableResult(versesOf(surahs, TableFill::SortChoice::Mushaf));
}
