// The exports and hand-offs of the word-sort and phrase-sort windows: the text report (byte
// for byte against text written here), the workbook read back, the column and letters-list
// exports, the items and letters handed to the item list and the search box, and the
// calculator. Expected texts are written out by hand.
#include "DisplayBox.h"
#include "ExcelOpen.h"
#include "Host.h"
#include "ItemListWindow.h"
#include "LettersBox.h"
#include "NumberAnalysisWindow.h"
#include "PhraseSortWindow.h"
#include "Platform.h"
#include "QueuedAnswers.h"
#include "ResultExports.h"
#include "ResultWindow.h"
#include "SaveDialog.h"
#include "TRadioGroup.h"
#include "Tri.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "../core/XlsxSheet.h"
#include "Calculators.h"
#include "MainWindowTest.h"
#include "Modal.h"

#include <memory>

namespace {

// Builds a run of n spaces to pad the expected report columns. The sequence column is nine wide:
// "1" plus blanks(8), or its seven-letter heading plus blanks(2).
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Reads the whole file. A file that cannot be opened gives the "<missing>" marker instead of empty
// bytes, so a comparison against expected bytes fails with a readable value rather than an empty
// one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lines ended by CR LF, UTF-8, with or without the byte-order mark.
QByteArray crlf(const QStringList &lines, bool bom)
{
    // The three bytes are the UTF-8 byte-order mark. The report and column exports expect it; the
    // letters-list export is compared with bom false.
    QByteArray out = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // Every line, the last one included, gets CR LF, so an expected file always ends with a line
    // break.
    for (const QString &l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// Numbers the rows from 1 in input order, because the sequence is taken from rows.size() before
// each append. The tuples {a, 3, 2} and {b, 4, 1} become rows 1 and 2 with those letter counts and
// repetitions.
Results::Rows rowsOf(const QList<std::tuple<QString, qint64, qint64>> &cells)
{
    Results::Rows rows;
    for (const auto &[item, letters, repetition] : cells)
        rows.append({int(rows.size()) + 1, item, letters, repetition});
    return rows;
}

// Two words of 3 and 4 letters, repeated 2 and 1 times. The status lines below derive from them: 3
// occurrences, 2 kinds, 3*2 + 4*1 = 10 letters.
const Results::Rows kWords = rowsOf({{QStringLiteral("قال"), 3, 2}, {QStringLiteral("الله"), 4, 1}});
// Phrases of 7 and 10 letters, repeated 2 and 1 times. This gives 7*2 + 10*1 = 24 letters in the
// phrase report's status line.
const Results::Rows kPhrases =
    rowsOf({{QStringLiteral("قال الله"), 7, 2}, {QStringLiteral("رب العالمين"), 10, 1}});

} // namespace

// Drives the word-sort window (form3) and the phrase-sort window (form31) through their
// ResultExports child. Dialogs are answered from QueuedAnswers queued before each click, and every
// text shown is read back with takeShownTexts. The fixture base supplies form, home and the shared
// helpers used here.
class TestResultExports : public MainWindowTest
{
    Q_OBJECT

    TForm4 *list() const { return form->windows.form4; }

    // A result window filled and shown without blocking (its show sets the sort choice).
    ResultWindow *shown(ResultWindow *w, const Results::Rows &rows,
                        Results::Listing listing = Results::Listing::Ordinary,
                        ResultFill::Source source = ResultFill::Source::Corpus)
    {
        // The caption is the same text the report test expects as the first line of every report.
        ResultFill f;
        f.caption = QStringLiteral("كلمات الاختبار");
        f.rows = rows;
        f.listing = listing;
        f.source = source;
        w->fill(f);
        w->show();
        return w;
    }
    ResultWindow *words(const Results::Rows &rows = kWords, Results::Listing listing = Results::Listing::Ordinary,
                        ResultFill::Source source = ResultFill::Source::Corpus)
    {
        // Always fills form3, so repeated calls reuse one window and one ResultExports child.
        return shown(form->windows.form3, rows, listing, source);
    }
    // findChild gives the first matching child or null. The tests dereference the result directly,
    // so each window is expected to own one.
    ResultExports *exportsOf(ResultWindow *w) const { return w->findChild<ResultExports *>(); }

    // Runs a command that may show the item list modally; returns its items then, or nullopt
    // when it was not shown.
    std::optional<QStringList> listShownBy(const std::function<void()> &command)
    {
        // Polls every 5 ms because the command may open the item list modally and not return until
        // it closes. The timer keeps firing inside that nested event loop. Closing the list ends
        // the modal loop so command returns. If the list never becomes visible, seen stays
        // nullopt. The timer is destroyed with this scope, so it cannot fire after the call.
        std::optional<QStringList> seen;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (list()->isVisible()) {
                seen = list()->items();
                list()->close();
            }
        });
        watch.start();
        command();
        return seen;
    }

    // Every file a test writes goes under the fixture's home folder.
    QString path(const QString &name) const { return home->filePath(name); }

private slots:
    // Each test starts with fresh queued answers.
    void init() { startQueued(); }
    // Resets the queued answers, the cancel flag and the workbook opener, and closes both result
    // windows. Without this, the next test would inherit answers or a window already shown.
    void cleanup()
    {
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
        ExcelOpen::setUrlOpener({});
        for (ResultWindow *w : {static_cast<ResultWindow *>(form->windows.form3),
                                static_cast<ResultWindow *>(form->windows.form31)})
            w->close();
    }

    // Each row picks the word or phrase window, listing, source, row count and save-dialog filter
    // index. It also gives the extension that filter should add and the report's exact lines.
    void theReportIsTheTableInFixedColumns_data()
    {
        QTest::addColumn<bool>("phrases");
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("expected");

        // Each rule is named by its count of dashes and ends in one space.
        const QString rule43 = QString(43, QLatin1Char('-')) + QLatin1Char(' ');
        const QString rule34 = QString(34, QLatin1Char('-')) + QLatin1Char(' ');
        const QString rule57 = QString(57, QLatin1Char('-')) + QLatin1Char(' ');
        const QString caption = QStringLiteral("كلمات الاختبار");
        // Column widths are 9, 14, 12 and 8. The headings fill them as 7+2, 6+8, 10+2 and 7+1,
        // summing to 43.
        const QString head4 = QStringLiteral("التسلسل") + blanks(2) + QStringLiteral("الكلمة") + blanks(8)
            + QStringLiteral("عدد الحروف") + blanks(2) + QStringLiteral("التكرار") + blanks(1);
        const QString head3 = QStringLiteral("التسلسل") + blanks(2) + QStringLiteral("الكلمة") + blanks(8)
            + QStringLiteral("عدد الحروف") + blanks(2);
        // The row is left without its repetition column so the detailed case can use it as is. The
        // ordinary rows append the repetition padded to 8.
        const QString qal = QStringLiteral("1") + blanks(8) + QStringLiteral("قال") + blanks(11) + QStringLiteral("3")
            + blanks(11);
        const QString allah = QStringLiteral("2") + blanks(8) + QStringLiteral("الله") + blanks(10)
            + QStringLiteral("4") + blanks(11);
        // 3 + 4 letters, repeated 2 and 1 times: 3 in all, 3*2 + 4*1 = 10 letters.
        const QString ordinaryStatus = QStringLiteral("الكلمات 3    النوع 2    الحروف 10");
        // Filter index 1 makes the export add ".doc"; the typed-text row below uses index 2 and
        // gets ".txt". Both files carry the byte-order mark.
        QTest::newRow("words, ordinary listing, Word filter")
            << false << int(Results::Listing::Ordinary) << int(ResultFill::Source::Corpus) << 2 << 1 << ".doc"
            << QStringList{caption, ordinaryStatus, QStringLiteral("فرز حسب المصحف"), rule43, head4, rule43,
                           qal + QStringLiteral("2") + blanks(7), allah + QStringLiteral("1") + blanks(7), rule43};
        // Only the sort line is dropped for typed text; the status line and table are the same as
        // the corpus case.
        QTest::newRow("words of a typed text: no sort line, TXT filter")
            << false << int(Results::Listing::Ordinary) << int(ResultFill::Source::TypedText) << 2 << 2 << ".txt"
            << QStringList{caption, ordinaryStatus, rule43, head4, rule43, qal + QStringLiteral("2") + blanks(7),
                           allah + QStringLiteral("1") + blanks(7), rule43};
        // Every occurrence: the three columns and the short rule.
        QTest::newRow("words, detailed listing")
            << false << int(Results::Listing::Detailed) << int(ResultFill::Source::Corpus) << 2 << 1 << ".doc"
            << QStringList{caption, QStringLiteral("الكلمات 2    الحروف 7"), QStringLiteral("فرز حسب المصحف"), rule34,
                           head3, rule34, qal, allah, rule34};
        // One row: the sort choice never had an item chosen, so there is no sort line.
        QTest::newRow("one row, no sort item chosen")
            << false << int(Results::Listing::Ordinary) << int(ResultFill::Source::Corpus) << 1 << 1 << ".doc"
            << QStringList{caption, QStringLiteral("الكلمات 2    النوع 1    الحروف 6"), rule43, head4, rule43,
                           qal + QStringLiteral("2") + blanks(7), rule43};
        // 7*2 + 10*1 = 24 letters.
        QTest::newRow("phrases")
            << true << int(Results::Listing::Ordinary) << int(ResultFill::Source::Corpus) << 2 << 1 << ".doc"
            << QStringList{caption, QStringLiteral("العبارات 3    النوع 2    الحروف 24"), QStringLiteral("فرز حسب  المصحف"),
                           rule57,
                           QStringLiteral("التسلسل") + blanks(2) + QStringLiteral("العبارة") + blanks(21)
                               + QStringLiteral("عدد الحروف") + blanks(2) + QStringLiteral("التكرار") + blanks(1),
                           rule57,
                           QStringLiteral("1") + blanks(8) + QStringLiteral("قال الله") + blanks(20) + QStringLiteral("7")
                               + blanks(11) + QStringLiteral("2") + blanks(7),
                           QStringLiteral("2") + blanks(8) + QStringLiteral("رب العالمين") + blanks(17)
                               + QStringLiteral("10") + blanks(10) + QStringLiteral("1") + blanks(7),
                           rule57};
    }
    void theReportIsTheTableInFixedColumns()
    {
        QFETCH(bool, phrases);
        QFETCH(int, listing);
        QFETCH(int, source);
        QFETCH(int, rowCount);
        QFETCH(int, filterIndex);
        QFETCH(QString, extension);
        QFETCH(QStringList, expected);
        // mid keeps the first rowCount rows, so a row count of 1 leaves only قال.
        Results::Rows rows = (phrases ? kPhrases : kWords).mid(0, rowCount);
        // In a detailed listing each row stands for one occurrence, so every repetition becomes 1
        // to match the expected status line.
        if (Results::Listing(listing) == Results::Listing::Detailed)
            for (Results::Row &r : rows)
                r.repetition = 1;
        // The phrase window always takes the default ordinary listing and corpus source; listing
        // and source only vary for words.
        ResultWindow *w = phrases ? shown(form->windows.form31, rows)
                                  : words(rows, Results::Listing(listing), ResultFill::Source(source));
        ResultExports *x = exportsOf(w);
        // The report button is enabled because the window holds rows.
        QVERIFY(x->BitBtn1->isEnabled());
        // The queued path has no extension; the export adds the one that matches filterIndex.
        QueuedAnswers::save(path(QStringLiteral("report")), filterIndex);
        x->BitBtn1->click();
        // The save dialog is the only thing shown, under the word-or-text filter list, so no error
        // message appeared.
        QCOMPARE(QueuedAnswers::takeShownTexts(), QStringList{QString::fromLatin1(SaveDialog::kWordOrText)});
        // The file must equal the expected lines byte for byte: BOM, UTF-8 and CR LF endings.
        QCOMPARE(fileBytes(path(QStringLiteral("report")) + extension), crlf(expected, true));
    }

    void aCancelledOrFailedExportWritesNothingAndSaysSo()
    {
        ResultWindow *w = words();
        ResultExports *x = exportsOf(w);
        // Cancelled: no file.
        QueuedAnswers::save(QString());
        x->BitBtn1->click();
        // Neither extension was written, so cancelling wrote no file at all.
        QVERIFY(QDir(home->path()).entryList({QStringLiteral("*.doc"), QStringLiteral("*.txt")}).isEmpty());
        // A folder that does not exist: the failure is told, nothing is written.
        const QString missing = path(QStringLiteral("no/such/report"));
        QueuedAnswers::save(missing);
        // Queues an answer for the failure message the save is expected to show.
        QueuedAnswers::message();
        x->BitBtn1->click();
        const QStringList told = QueuedAnswers::takeShownTexts();
        // The shown texts were not taken after the cancelled save, so they hold both save dialogs
        // and then the failure message. That is why the message is at index 2.
        QCOMPARE(told.size(), 3);
        QVERIFY(told.at(2).startsWith(QStringLiteral("تعذر حفظ الملف")));
        QVERIFY(!QFile::exists(missing + QStringLiteral(".doc")));

        // The empty state disables both buttons; the report refuses to run all the same.
        w->nigatif2();
        // nigatif2 leaves the window in its empty state, as the disabled buttons show.
        QVERIFY(!x->BitBtn1->isEnabled() && !x->BitBtn2->isEnabled());
        // Calling report directly bypasses the disabled button. Nothing queued is consumed and no
        // dialog or message appears.
        x->report();
        QVERIFY(!QueuedAnswers::pending());
        QVERIFY(QueuedAnswers::takeShownTexts().isEmpty());
    }

    void theWorkbookHoldsTheSavedStatusLineAndTheColumns()
    {
        // Both listings must write the same status and item columns; only the repetition column
        // depends on the listing.
        for (const Results::Listing listing : {Results::Listing::Ordinary, Results::Listing::Detailed}) {
            Results::Rows rows = kWords;
            ResultWindow *w = words(rows, listing);
            QString opened;
            // Replaces launching the workbook with recording its local path; returning true
            // reports the open as successful.
            ExcelOpen::setUrlOpener([&](const QUrl &url) {
                opened = url.toLocalFile();
                return true;
            });
            // The status is read before the click so it can be compared with what the export puts
            // back in Label2 afterwards.
            const QString status = w->savedStatus();
            exportsOf(w)->BitBtn2->click();
            QCOMPARE(w->Label2->text(), status);
            // The gauge used during the export is back at 0 once it ends.
            QCOMPARE(w->Gauge1->value(), 0);
            QVERIFY(opened.endsWith(QLatin1String(".xlsx")));
            const XlsxSheet::Sheet sheet = XlsxSheet::readSheet(opened);
            QCOMPARE(sheet.cells.value(QStringLiteral("A1")).text, status);
            // The status line sits in A1 across a single merge up to column G, at font size 14.
            QCOMPARE(sheet.merges, QStringList{QStringLiteral("A1:G1")});
            QCOMPARE(sheet.fontSize(QStringLiteral("A1")), 14.0);
            const QStringList heads = {QStringLiteral("التسلسل"), QStringLiteral("الكلمة"), QStringLiteral("عدد الحروف"),
                                       QStringLiteral("التكرار")};
            // Headings are on row 3 in columns A to D. D3 exists only for the ordinary listing,
            // since a detailed listing has no repetition column.
            for (int c = 0; c < 4; ++c) {
                const QString col(QChar(u'A' + c));
                const bool written = c < 3 || listing == Results::Listing::Ordinary;
                QCOMPARE(sheet.cells.contains(col + QLatin1Char('3')), written);
                if (written)
                    QCOMPARE(sheet.cells.value(col + QLatin1Char('3')).text, heads[c]);
            }
            // Data rows start at row 4 in table order, with items in column B.
            QCOMPARE(sheet.cells.value(QStringLiteral("B4")).text, QStringLiteral("قال"));
            QCOMPARE(sheet.cells.value(QStringLiteral("B5")).text, QStringLiteral("الله"));
            const XlsxSheet::CellInfo letters = sheet.cells.value(QStringLiteral("C5"));
            // Letter counts are stored as number cells, not text.
            QVERIFY(letters.number);
            QCOMPARE(letters.text, QStringLiteral("4"));
            if (listing == Results::Listing::Ordinary)
                QCOMPARE(sheet.cells.value(QStringLiteral("D4")).text, QStringLiteral("2"));
            // Only two data rows are written, so row 6 stays empty.
            QVERIFY(!sheet.cells.contains(QStringLiteral("A6")));
            w->close();
        }
        // A workbook that cannot be opened is told; the status line is back all the same.
        ResultWindow *w = words();
        // An opener that returns false stands for a workbook that cannot be opened.
        ExcelOpen::setUrlOpener([](const QUrl &) { return false; });
        QueuedAnswers::message();
        exportsOf(w)->BitBtn2->click();
        const QStringList told = QueuedAnswers::takeShownTexts();
        // Only the failure message is shown; there is no save dialog on the workbook path.
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].startsWith(QStringLiteral("تعذر فتح ملف إكسل")));
        // Even after the failure, the status line is back to the saved one.
        QCOMPARE(w->Label2->text(), w->savedStatus());
    }

    void theColumnExportTakesTheColumnsShown_data()
    {
        QTest::addColumn<int>("listing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");   // empty: refused
        // Typed numbers map as the rows show: 2 items, 3 letters, 4 repetition. Each accepted
        // export starts with the column's heading.
        QTest::newRow("repetition, ordinary") << int(Results::Listing::Ordinary) << "4"
                                              << QStringList{QStringLiteral("التكرار"), "2", "1"};
        QTest::newRow("items") << int(Results::Listing::Ordinary) << "2"
                               << QStringList{QStringLiteral("الكلمة"), QStringLiteral("قال"), QStringLiteral("الله")};
        // A detailed listing has no repetition column, so 4 is refused there.
        QTest::newRow("repetition, detailed") << int(Results::Listing::Detailed) << "4" << QStringList();
        QTest::newRow("letters, detailed") << int(Results::Listing::Detailed) << "3"
                                           << QStringList{QStringLiteral("عدد الحروف"), "3", "4"};
        QTest::newRow("hidden index column") << int(Results::Listing::Ordinary) << "0" << QStringList();
        // Twenty nines exceed the qint64 range, and the number is refused rather than taken modulo
        // or truncated.
        QTest::newRow("too large") << int(Results::Listing::Ordinary) << "99999999999999999999" << QStringList();
    }
    void theColumnExportTakesTheColumnsShown()
    {
        QFETCH(int, listing);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        ResultWindow *w = words(kWords, Results::Listing(listing));
        // The number prompt is answered first; a save answer or the refusal message follows it in
        // the queue.
        QueuedAnswers::number(typed);
        const QString file = path(QStringLiteral("column"));
        if (expected.isEmpty())
            QueuedAnswers::message();
        else
            QueuedAnswers::save(file);
        // Triggering the action directly runs the export without opening the popup menu.
        exportsOf(w)->columnExport->trigger();
        const QStringList told = QueuedAnswers::takeShownTexts();
        // value() returns an empty string past the end, so a missing prompt fails the comparison
        // instead of crashing.
        QCOMPARE(told.value(0), QStringLiteral("أدخل رقم العمود"));
        if (expected.isEmpty()) {
            // A refused number shows kWrongNumber, and no file with the default extension exists.
            QCOMPARE(told.value(1), ResultExports::kWrongNumber);
            QVERIFY(!QFile::exists(file + QStringLiteral(".doc")));
        } else {
            // The exported column is written with the byte-order mark and CR LF endings, like the
            // report.
            QCOMPARE(fileBytes(file + QStringLiteral(".doc")), crlf(expected, true));
        }
    }

    void theLettersListKeepsTheFilterAndEndsInDoc()
    {
        ResultWindow *w = words();
        // The expected file is the letters box's own lines, read from ListBox2 before the export.
        const QStringList lines = LettersBox::lines(w->ListBox2);
        QVERIFY(lines.size() > 2);
        // The TXT filter chosen: the name still ends in ".doc", no byte-order mark.
        SaveDialog::shared().setFilter(QString::fromLatin1(SaveDialog::kWordOrText));
        // Filter index 2 is the TXT choice, yet the file must still be named ".doc".
        QueuedAnswers::save(path(QStringLiteral("letters")), 2);
        exportsOf(w)->lettersExport->trigger();
        // Unlike the report, the letters list is written without a byte-order mark.
        QCOMPARE(fileBytes(path(QStringLiteral("letters.doc"))), crlf(lines, false));
        QVERIFY(!QFile::exists(path(QStringLiteral("letters.txt"))));
        QCOMPARE(SaveDialog::shared().filter(), QString::fromLatin1(SaveDialog::kWordOrText));
    }

    void anItemGoesToTheSearchBoxAndTheListAsItsSourceText()
    {
        // The dotless orthography shows other letters than the text holds.
        form->_N4->trigger();
        QString word;
        // Scans the words of grid cell (4, 1) for the first one whose dotless form differs from
        // its text.
        for (const QString &w : grid()->Cells(4, 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (dotless(w) != w) {
                word = w;
                break;
            }
        QVERIFY(!word.isEmpty());
        // The chosen word's letter count comes from Tri::nb_harf, as the real table would hold it.
        ResultWindow *w = words(rowsOf({{QStringLiteral("قال"), 3, 1}, {word, Tri::nb_harf(word), 1}}));
        // The model keeps the word as the text holds it, not its dotless display.
        QCOMPARE(w->model->index(1, ResultModel::Item).data().toString(), word);
        // Grid rows count from 1 here, so row 2 is the model's row 1, the chosen word.
        w->StringGrid1->setRow(2);
        w->StringGrid1->setFocus();
        // Return on a row sends its item to the search box and to the item list.
        QTest::keyClick(w->StringGrid1, Qt::Key_Return);
        QCOMPARE(form->Edit1->text(), word);
        QCOMPARE(list()->items(), QStringList{word});
        // A double-click on the first row does the same with its word.
        w->StringGrid1->setRow(1);
        w->StringGrid1DblClick();
        QCOMPARE(form->Edit1->text(), QStringLiteral("قال"));
        // The second hand-off is appended after the first; the list is not replaced.
        QCOMPARE(list()->items(), (QStringList{word, QStringLiteral("قال")}));
    }

    // Under the dotless orthography the word-sort window's display box shows the undotted
    // letters in its dotless face only, and a copy gives the item as the text holds it in every
    // face.
    void theDisplayBoxShowsItsFaceAndCopiesTheSourceText()
    {
        form->_N4->trigger();
        QString word;
        for (const QString &w : grid()->Cells(4, 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (dotless(w) != w) {
                word = w;
                break;
            }
        QVERIFY(!word.isEmpty());
        // A one-row table whose item is the chosen word, so the display box shows that word.
        ResultWindow *w = words(rowsOf({{word, Tri::nb_harf(word), 1}}));
        // N60 is the face checked when the window opens.
        QVERIFY(w->N60->isChecked());
        struct Case { QAction *face; bool undotted; };
        // The cases go back and forth between faces, so switching is checked in both directions.
        // Only N61 shows the undotted letters.
        const Case cases[] = {{w->N60, false}, {w->N61, true}, {w->N52, false}, {w->N61, true}, {w->N60, false}};
        for (const Case &c : cases) {
            // A face already checked is not triggered again, since triggering a checked action
            // could toggle it off.
            if (!c.face->isChecked())
                c.face->trigger();
            QCOMPARE(w->RichEdit1->toPlainText(), c.undotted ? dotless(word) : word);
            w->RichEdit1->selectAll();
            // The clipboard is cleared before each copy, so a value left from the previous case
            // cannot pass.
            QApplication::clipboard()->clear();
            // N59 copies the selection. It must give the word as written even when the box shows
            // it undotted.
            w->N59->trigger();
            QCOMPARE(QApplication::clipboard()->text(), word);
        }
        // A copied cell is the item as written.
        const QModelIndex item = w->StringGrid1->model()->index(0, ResultModel::Item);
        w->StringGrid1->setCurrentIndex(item);
        QApplication::clipboard()->clear();
        // Ctrl+C on the grid copies the current cell's item.
        QTest::keyClick(w->StringGrid1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), word);
    }

    void addAllAndClearAndAdd()
    {
        ResultWindow *w = words();
        ResultExports *x = exportsOf(w);
        // قال is already in the list, so adding all should add only الله.
        list()->appendAll({QStringLiteral("رب"), QStringLiteral("قال")});
        // Add all keeps the list and adds what it lacks; the list shows itself (verse mode).
        QCOMPARE(listShownBy([&] { w->N18->trigger(); }),
                 std::optional<QStringList>({QStringLiteral("رب"), QStringLiteral("قال"), QStringLiteral("الله")}));
        // Label1 shows the list's item count after the hand-off.
        QCOMPARE(list()->Label1->text(), QStringLiteral("3"));
        // Clear and add: exactly the table's items, in table order.
        QCOMPARE(listShownBy([&] { x->clearAndAdd->trigger(); }),
                 std::optional<QStringList>({QStringLiteral("قال"), QStringLiteral("الله")}));
        QCOMPARE(list()->Label1->text(), QStringLiteral("2"));
        QVERIFY(list()->RadioButton2->isChecked());   // a word search's options
        // A detailed listing hands nothing over, whatever the menu last showed.
        w->close();
        // x still belongs to form3, which words() fills again here, so its actions act on the
        // detailed table.
        w = words(kWords, Results::Listing::Detailed);
        list()->ma7w();
        // In a detailed listing, clear and add does not open the list.
        QCOMPARE(listShownBy([&] { x->clearAndAdd->trigger(); }), std::nullopt);
        // The list stays as ma7w left it: nothing is handed over.
        QVERIFY(list()->isEmpty());
        w->close();

        // The phrase window into a word list: clear and add replaces it; in surah mode the
        // list stays hidden.
        form->fillWholeTable(false);
        ResultWindow *p = shown(form->windows.form31, kPhrases);
        list()->appendAll({QStringLiteral("قال")});
        // The list is not shown, yet its single word is replaced by both phrases.
        QCOMPARE(listShownBy([&] { exportsOf(p)->clearAndAdd->trigger(); }), std::nullopt);
        QCOMPARE(list()->items(), (QStringList{QStringLiteral("قال الله"), QStringLiteral("رب العالمين")}));
        QCOMPARE(list()->Label1->text(), QStringLiteral("2"));
        // clearList empties the list even though it was never shown.
        exportsOf(p)->clearList->trigger();
        QVERIFY(list()->isEmpty());
    }

    void theLettersOfTheTableGoToTheList()
    {
        ResultWindow *w = words();
        ResultExports *x = exportsOf(w);
        // "قال" twice and "الله": lam 4, alif 3, qaf 2, ha 1, in the letters box's descending order.
        const QStringList letters = {QStringLiteral("ل"), QStringLiteral("ا"), QStringLiteral("ق"), QStringLiteral("ه")};
        list()->appendAll({QStringLiteral("رب")});
        // The letters replace رب in the letters box's order, and the list is not switched to
        // word-search options.
        QCOMPARE(listShownBy([&] { x->clearAndAddLetters->trigger(); }), std::optional<QStringList>(letters));
        QVERIFY(!list()->RadioButton2->isChecked());
        list()->ma7w();
        // ل is already there, so adding the letters keeps it once and appends only the other
        // three.
        list()->appendAll({QStringLiteral("ل")});
        QCOMPARE(listShownBy([&] { x->lettersToList->trigger(); }),
                 std::optional<QStringList>({QStringLiteral("ل"), QStringLiteral("ا"), QStringLiteral("ق"),
                                             QStringLiteral("ه")}));
        // A list of phrases refuses letters.
        list()->ma7w();
        list()->appendAll({QStringLiteral("قال الله")});
        // Queues an answer for the refusal message.
        QueuedAnswers::message();
        x->lettersToList->trigger();
        QCOMPARE(QueuedAnswers::takeShownTexts(), QStringList{QStringLiteral("لا تستطيع إضافة هذه الحروف إلى عبارات")});
        // The refused hand-off leaves the phrase list unchanged.
        QCOMPARE(list()->items(), QStringList{QStringLiteral("قال الله")});
    }

    void theColumnStatisticsCheckTheColumn_data()
    {
        QTest::addColumn<int>("listing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The item column holds text, not numbers, and gets kColumnNotValid. A hidden or
        // out-of-range column gets kNoSuchColumn.
        QTest::newRow("item column") << int(Results::Listing::Ordinary) << "2" << Tri::kColumnNotValid;
        QTest::newRow("repetition hidden") << int(Results::Listing::Detailed) << "4" << Tri::kNoSuchColumn;
        QTest::newRow("past the table") << int(Results::Listing::Ordinary) << "5" << Tri::kNoSuchColumn;
        // An empty message means the letters column is accepted and nothing after the prompt is
        // shown.
        QTest::newRow("letters") << int(Results::Listing::Ordinary) << "3" << QString();
    }
    void theColumnStatisticsCheckTheColumn()
    {
        QFETCH(int, listing);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ResultWindow *w = words(kWords, Results::Listing(listing));
        QueuedAnswers::number(typed);
        // The message answer is queued only when a refusal is expected, so an unexpected one shows
        // up as an extra text.
        if (!message.isEmpty())
            QueuedAnswers::message();
        exportsOf(w)->columnStatistics->trigger();
        // The prompt is always shown first, whether the column is accepted or refused.
        QStringList expected{QStringLiteral("أدخل رقم العمود الذي تريد إحصائه")};
        if (!message.isEmpty())
            expected << message;
        QCOMPARE(QueuedAnswers::takeShownTexts(), expected);
    }

    void theMenusNameAndOfferTheirItems()
    {
        // The phrase window's own names: one item each.
        TForm31 *p = form->windows.form31;
        // Each name must belong to exactly one action in the phrase window.
        for (const char *name : {"N51", "N60", "N63", "N110", "N111", "N62", "N59", "N34", "N27", "N28", "N29"})
            QCOMPARE(p->findChildren<QAction *>(QLatin1String(name)).size(), 1);
        QCOMPARE(p->findChild<QAction *>(QStringLiteral("N63"))->text(), QStringLiteral("إحصاء عـمـود رقـمـي"));
        QCOMPARE(p->findChild<QAction *>(QStringLiteral("N59"))->text(), QStringLiteral("الذهاب إلى سطر في الجدول"));

        // Item-list items follow the list; the detailed listing disables them.
        ResultWindow *w = words();
        ResultExports *x = exportsOf(w);
        // Emitting aboutToShow runs the menu's enabling code without opening the menu.
        auto popup = [&](QMenu *m) {
            emit m->aboutToShow();
        };
        popup(w->PopupMenu1);
        // With an empty item list, the clearing items are disabled; the column export and
        // statistics stay enabled.
        QVERIFY(!x->clearAndAdd->isEnabled() && !x->clearList->isEnabled());
        QVERIFY(x->columnExport->isEnabled() && x->columnStatistics->isEnabled());
        list()->appendAll({QStringLiteral("رب")});
        popup(w->PopupMenu1);
        QVERIFY(x->clearAndAdd->isEnabled() && x->clearList->isEnabled());
        popup(w->PopupMenu2);
        // The letters menu's items are enabled once the list holds something.
        QVERIFY(x->lettersExport->isEnabled() && x->clearAndAddLetters->isEnabled() && x->clearList2->isEnabled());
        w->close();
        // x is still form3's child, now showing the detailed table, so the same actions are
        // checked.
        w = words(kWords, Results::Listing::Detailed);
        popup(w->PopupMenu1);
        // A detailed listing keeps the list items disabled even though the list is not empty.
        QVERIFY(!x->clearAndAdd->isEnabled() && !x->clearList->isEnabled());
    }

    void eachWindowNamesItsItemsOnceAndThePhraseWindowByItsOwnNames()
    {
        // No two items or submenus of one window share a name.
        for (ResultWindow *w : {static_cast<ResultWindow *>(form->windows.form3),
                                static_cast<ResultWindow *>(form->windows.form31)}) {
            QHash<QString, int> seen;
            // Only names of the form N followed by digits are counted; other object names may
            // repeat.
            const QRegularExpression itemName(QStringLiteral("^N\\d+$"));
            // Actions and submenus are counted in one hash, so an action and a menu with the same
            // name also fail.
            for (QAction *a : w->findChildren<QAction *>())
                if (itemName.match(a->objectName()).hasMatch())
                    ++seen[a->objectName()];
            for (QMenu *m : w->findChildren<QMenu *>())
                if (itemName.match(m->objectName()).hasMatch())
                    ++seen[m->objectName()];
            for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                QVERIFY2(it.value() == 1, qPrintable(w->objectName() + QLatin1Char(' ') + it.key()));
        }
        // The phrase window's names of the items it shares with the word window.
        TForm31 *p = form->windows.form31;
        auto caption = [p](const char *name) {
            if (QAction *a = p->findChild<QAction *>(QLatin1String(name)))
                return a->text();
            if (QMenu *m = p->findChild<QMenu *>(QLatin1String(name)))
                return m->title();
            return QStringLiteral("<none>");
        };
        const QList<std::pair<const char *, QString>> names = {
            {"N41", QStringLiteral("البحث عن عبارة في الجدول   ( الضغط على  F3  لمتابعة البحث )")},
            {"N42", QStringLiteral("الأعداد الأولية")},
            {"N52", QStringLiteral("لا يقبل القسمة على")},
            {"N50", QStringLiteral("الخط العثماني")},
            {"N56", QStringLiteral("الخط العادي")},
            {"N57", QStringLiteral("الخط الكوفي بدون تنقيط")},
            {"N60", QStringLiteral("قواسم عدد طبيعي")},
            {"N23", QStringLiteral("عرض الآيات التي يوجد بها إحدى العبارات المحددة على الأقل (بحث مستقل ومطابق)")},
            {"N39", QStringLiteral("عرض الآيات التي يوجد بها كل العبارات المحددة معا (بحث مستقل ومطابق)")},
        };
        for (const auto &[name, text] : names)
            QCOMPARE(caption(name), text);
        // N43 exists in the phrase window neither as an action nor as a menu.
        QVERIFY(!p->findChild<QAction *>(QStringLiteral("N43")) && !p->findChild<QMenu *>(QStringLiteral("N43")));
        // N55 is not a menu in the phrase window.
        QVERIFY(!p->findChild<QMenu *>(QStringLiteral("N55")));
    }

    void theVerseSearchesAndTheListItemsFollowTheRowsAndTheSelection()
    {
        struct Case {
            const char *window;
            const char *atLeastOneAll, *allAll, *atLeastOneSelected, *allSelected;
        };
        // The two windows name the selected-rows searches differently: N39 is "all selected" for
        // phrases but "at least one selected" for words.
        const Case cases[] = {{"words", "N31", "N33", "N39", "N40"}, {"phrases", "N31", "N33", "N23", "N39"}};
        for (const Case &c : cases) {
            const bool phrases = QByteArray(c.window) == "phrases";
            ResultWindow *w = phrases ? shown(form->windows.form31, kPhrases) : words();
            auto item = [w](const char *name) { return w->findChild<QAction *>(QLatin1String(name)); };
            // Selects grid rows first..last, runs the popup handler and then the enabling code. It
            // returns the four items' enabled states in the case's order.
            auto offered = [&](int first, int last) {
                w->StringGrid1->selectRows(first, last);
                w->PopupMenu1Popup();
                emit w->PopupMenu1->aboutToShow();
                return QList<bool>{item(c.atLeastOneAll)->isEnabled(), item(c.allAll)->isEnabled(),
                                   item(c.atLeastOneSelected)->isEnabled(), item(c.allSelected)->isEnabled()};
            };
            // Two rows, one selected: all but "all of the selected rows".
            QCOMPARE(offered(1, 1), (QList<bool>{true, true, true, false}));
            // With both rows selected, all four searches are offered.
            QCOMPARE(offered(1, 2), (QList<bool>{true, true, true, true}));
            // One row: neither "all" search.
            w->close();
            // A one-row table is shown in a fresh fill of the same window.
            w = phrases ? shown(form->windows.form31, kPhrases.mid(0, 1)) : words(kWords.mid(0, 1));
            QCOMPARE(offered(1, 1), (QList<bool>{true, false, true, false}));
            // A shortcut with the stale state does nothing: the table keeps its rows.
            const int before = form->rows();
            // Calls the search directly as a shortcut would, after the menu disabled it. The main
            // table's row count must not change.
            w->verseSearch(false, true);
            QCOMPARE(form->rows(), before);
            w->close();
        }
        // A word-by-word listing offers none.
        ResultWindow *w = words(kWords, Results::Listing::Detailed);
        // Both rows are selected so that a selection alone cannot enable the items.
        w->StringGrid1->selectRows(1, 2);
        emit w->PopupMenu1->aboutToShow();
        for (const char *name : {"N31", "N33", "N39", "N40"})
            QVERIFY2(!w->findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
        w->close();

        // The phrase window shows its item list in verse mode only; adding all is offered
        // (shown) whenever it has rows.
        TForm31 *p = form->windows.form31;
        shown(p, kPhrases);
        p->PopupMenu1Popup();
        emit p->PopupMenu1->aboutToShow();
        // In the mode the form starts in, the phrase window shows N19 and shows and enables
        // add-all.
        QVERIFY(p->N19->isVisible() && p->N18->isVisible() && p->N18->isEnabled());
        p->close();
        // After BitBtn2Click, the phrase window hides N19.
        form->BitBtn2Click();
        shown(p, kPhrases);
        p->PopupMenu1Popup();
        emit p->PopupMenu1->aboutToShow();
        QVERIFY(!p->N19->isVisible());
        p->close();
        // An empty table hides add-all whatever the mode.
        shown(p, {});
        p->PopupMenu1Popup();
        emit p->PopupMenu1->aboutToShow();
        QVERIFY(!p->N18->isVisible());
    }

    void thePhraseWindowSumsItsOwnLetters()
    {
        TForm31 *p = form->windows.form31;
        shown(p, kPhrases);
        // "قال الله" twice and "رب العالمين" once: ل 3 x 2 + 2 = 8, ا 2 x 2 + 2 = 6.
        auto lineOf = [p](QChar letter) {
            // The search starts at row 2, so the box's first two lines are never matched; -1 means
            // the letter has no line.
            for (int i = 2; i < p->ListBox2->count(); ++i)
                if (Letters::lineLetter(p->ListBox2->item(i)->text()) == letter)
                    return i;
            return -1;
        };
        auto click = [p](int row) {
            p->ListBox2->setCurrentRow(row);
            p->ListBox2Click();
        };
        // The code points are lam, alif and ra, looked up by their letter rather than by a fixed
        // row.
        const int lam = lineOf(QChar(0x0644)), alif = lineOf(QChar(0x0627)), ra = lineOf(QChar(0x0631));
        QVERIFY(lam >= 2 && alif >= 2 && ra >= 2);
        emit p->PopupMenu2->aboutToShow();
        // Before any sum, N49 is visible but disabled.
        QVERIFY(p->N47->isVisible() && p->N49->isVisible() && !p->N49->isEnabled());
        // Checking N47 and running its handler makes each click on a letter line add that letter
        // to the sum.
        p->N47->setChecked(true);
        p->N47Click();
        click(lam);
        click(alif);
        // Lam 8 plus alif 6 gives 14.
        QCOMPARE(p->letterSum().p9, 14);
        // t holds each summed letter preceded by a space, in click order.
        QCOMPARE(p->letterSum().t, QStringLiteral(" ل ا"));
        QVERIFY(p->Label2->text().contains(QStringLiteral("  =  14")));
        // The status line ends with thirteen blanks before the summed letters.
        QVERIFY(p->Label2->text().endsWith(blanks(13) + QStringLiteral(" ل ا")));
        // The word-sort window keeps a sum of its own.
        QCOMPARE(form->windows.form3->letterSum().p9, 0);
        emit p->PopupMenu2->aboutToShow();
        QVERIFY(p->N49->isEnabled());
        // The member N49 is the action named "N48", the phrase window's own name for it.
        QCOMPARE(p->N49->objectName(), QStringLiteral("N48"));
        // A double-click on the status line cancels the sum.
        QTest::mouseDClick(p->Label2, Qt::LeftButton);
        QCOMPARE(p->letterSum().p9, 0);
        QCOMPARE(p->Label2->text(), p->savedStatus());
        // The first phrase that begins with ر is row 2.
        p->N47->setChecked(false);
        p->ListBox2->setCurrentRow(ra);
        emit p->PopupMenu2->aboutToShow();
        QVERIFY(p->N50->isVisible());
        // As with N49, these members carry the phrase window's names "N49" and "N64".
        QCOMPARE(p->N50->objectName(), QStringLiteral("N49"));
        QCOMPARE(p->N69->objectName(), QStringLiteral("N64"));
        p->N50->trigger();
        // رب العالمين is the second table row, so the grid's current row becomes 2.
        QCOMPARE(p->StringGrid1->Row(), 2);
    }

    void numberAnalysisOpensInTheMode()
    {
        ResultWindow *w = words();
        ResultExports *x = exportsOf(w);
        // Divisors open the number-analysis window in mode 2.
        x->divisors->trigger();
        QVERIFY(form->windows.form6->isVisible());
        QCOMPARE(form->windows.form6->mode, 2);
        // Factorisation switches the already open window to mode 1.
        x->factorisation->trigger();
        QCOMPARE(form->windows.form6->mode, 1);
        form->windows.form6->close();
    }

    void theCalculatorIsTheFirstFoundOrAMessage()
    {
        // Runs the fixture's shared calculator check on the calculator action of a freshly shown
        // word window.
        checkCalculatorItem(exportsOf(words())->calculator);
    }
};

// Creates the application and runs every private slot, with init before and cleanup after each
// test.
QTEST_MAIN(TestResultExports)
#include "tst_resultexports.moc"
