// The copy and export menu as a user meets it: what it offers in each table, the text
// report, column, whole-text and letters-box files (their bytes, the name completed with
// its extension, the question before replacing that name, a cancelled dialog, a failed
// write), the clipboard copies in their plain and rich forms, the workbooks read back from
// the files written, and the table menu's switch between verses and their surahs. Expected
// texts are built here from the verse texts and the surah sizes of the printed copy.
#include "Corpus.h"
#include "ExcelOpen.h"
#include "QueuedAnswers.h"
#include "RowFilter.h"
#include "TRadioGroup.h"
#include "TableFill.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include "../core/XlsxSheet.h"
#include "MainWindowTest.h"

namespace {

using QueuedAnswers::Box;

const QString kWrongColumn = QStringLiteral("الرقم الذي كتبته غير صحيح");
const QByteArray kBom("\xEF\xBB\xBF");

// Global verse number of surah:verse for the first surahs (7 and 286 verses in the printed copy).
int verseOf(int surah, int verse)
{
    // before[s] holds the number of verses ahead of surah s, and index 0 is unused so the surah
    // number indexes the array directly. For example, verseOf(2, 5) = 7 + 5 = 12 and verseOf(3, 7)
    // = 293 + 7 = 300. The table only covers surahs 1 to 3.
    const int before[] = {0, 0, 7, 7 + 286};
    return before[surah] + verse;
}

// Runs the external unzip tool with -p, which writes the entry's bytes to standard output. If the
// run has not finished within 60 seconds the result is empty, so the readers below see an empty
// document and return no cells.
QByteArray unzip(const QString &file, const QString &entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, entry});
    if (!p.waitForFinished(60000))
        return {};
    return p.readAllStandardOutput();
}

// The cells of the first sheet of a workbook: reference ("A1") -> text, shared strings resolved.
QMap<QString, QString> sheetCells(const QString &file)
{
    QStringList strings;
    // First pass over the shared strings: each t element is appended in order, so that a cell of
    // type "s" holding index i reads strings[i].
    QXmlStreamReader s(unzip(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("t"))
            strings << s.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader r(unzip(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    // ref and type are set by the latest c element and apply to any v element read after it. A
    // cell with no v element leaves no entry.
    QString ref, type;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value("r").toString();
            type = r.attributes().value("t").toString();
        } else if (r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            // Shared-string cells resolve by index, and an index out of range gives an empty
            // string. Every other cell keeps its raw value text, so numbers come back as the
            // digits written.
            cells[ref] = type == QLatin1String("s") ? strings.value(v.toInt()) : v;
        } else if (r.name() == QLatin1String("mergeCell")) {
            // Only one merge range is kept, under the key "merge"; a later mergeCell element
            // replaces an earlier one.
            cells[QStringLiteral("merge")] = r.attributes().value("ref").toString();
        }
    }
    return cells;
}

} // namespace

class TestExport : public MainWindowTest
{
    Q_OBJECT

    QString base;   // a file name in the test's home folder, without extension

    // Finds a menu item by its object name among N37's children, or returns null if there is none.
    QAction *exportItem(const char *name) const { return form->N37->findChild<QAction *>(QLatin1String(name)); }

    // Opens the menu as the user does and chooses the item, which must be enabled.
    void choose(const char *name)
    {
        QAction *a = exportItem(name);
        QVERIFY2(a, name);
        // The enabled states are read only after aboutToShow, as a real opening of the menu would
        // produce them. Without this signal they would be whatever the last showing left. A
        // failing QVERIFY2 returns from choose only, though the failure is still recorded.
        emit form->N37->aboutToShow();
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    }

    void fill(bool verses, const QVector<int> &ids, const QVector<qint64> &counts = {},
              TableFill::SortChoice sort = TableFill::SortChoice::Mushaf)
    {
        TableFill f;
        f.verses = verses;
        f.ids = ids;
        f.counts = counts;
        // The repetition column is present exactly when counts are given.
        f.repetitionColumn = !counts.isEmpty();
        f.sort = sort;
        form->applyTableResult(f);
    }

    QVector<int> ids(int col = 0) const
    {
        QVector<int> out;
        // Row 0 is the heading row, so reading starts at row 1. Column 0 gives the ids of the
        // table's rows, and column 1 gives the surah numbers.
        for (int r = 1; r < grid()->RowCount(); ++r)
            out << grid()->Cells(col, r).toInt();
        return out;
    }

    // A text file as written: the byte-order mark, then lines each ended by CR LF.
    static QStringList fileLines(const QString &path)
    {
        QFile f(path);
        // A missing file becomes one marker line naming it, so a comparison fails and shows the
        // path instead of silently matching an empty list.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing ") + path + QLatin1Char('>')};
        QByteArray bytes = f.readAll();
        if (!bytes.startsWith(kBom) || !bytes.endsWith("\r\n"))
            return {QStringLiteral("<not UTF-8 with BOM and CR LF>")};
        // The BOM is three bytes, so mid(3) skips it. Splitting after the final CR LF leaves an
        // empty last element, which removeLast drops: "a\r\nb\r\n" gives [a, b, ""] and then [a,
        // b].
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    // Takes the recorded boxes, which also clears the record, and keeps only their kinds, so a
    // test can compare the order of the dialogs shown.
    QList<Box> boxes()
    {
        QList<Box> out;
        for (const QueuedAnswers::Shown &s : QueuedAnswers::takeShown())
            out << s.box;
        return out;
    }

private slots:
    void init()
    {
        startQueued();
        base = home->path() + QStringLiteral("/export");
    }
    void cleanup()
    {
        // A queued answer still waiting means a dialog the test expected never appeared. The
        // settings are then reset so that the next test starts with nothing queued and the default
        // URL opener.
        QVERIFY2(!QueuedAnswers::pending(), "an answer was not asked for");
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
        ExcelOpen::setUrlOpener({});
    }

    void menuOffersWhatTheTableAllows()
    {
        // Lists the object names of the enabled, non-separator items in menu order, as they stand
        // after the menu is about to show.
        auto enabled = [this] {
            emit form->N37->aboutToShow();
            QStringList on;
            for (QAction *a : form->N37->actions())
                if (!a->isSeparator() && a->isEnabled())
                    on << a->objectName();
            return on;
        };
        const QStringList all = {"N26", "N35", "N177", "N176", "N36", "N38", "N39", "N40",
                                 "N263", "j2", "N265", "N33", "N34"};
        QCOMPARE(enabled(), all);
        QCOMPARE(form->N26->text(), QStringLiteral("نسخ الآيات المحددة إلى الحافظة آية آية"));

        // Switching to the surah table drops four items: N177, N176, N38 and N40.
        form->BitBtn2Click();
        QCOMPARE(enabled(), (QStringList{"N26", "N35", "N36", "N39", "N263", "j2", "N265", "N33", "N34"}));
        QCOMPARE(form->N36->text(), QStringLiteral("تصدير ما في جدول السور"));
        QCOMPARE(form->N39->text(), QStringLiteral("تصدير الأسطر المحددة من جدول السور"));
        QCOMPARE(form->N26->text(), QStringLiteral("نسخ السور المحددة إلى الحافظة سورة سورة"));

        // The no-result state: only the whole text.
        fill(true, {});
        QCOMPARE(enabled(), (QStringList{"N33", "N34"}));
        // A shortcut with the menu's stale state does nothing on the empty table.
        QueuedAnswers::save(base);
        // Enabling the item by hand stands for a shortcut fired with an out-of-date menu state.
        // The save answer still pending afterwards proves that no save dialog was opened. Clearing
        // it keeps cleanup's pending check from failing.
        form->N36->setEnabled(true);
        form->N36->trigger();
        QVERIFY(QueuedAnswers::pending());
        QueuedAnswers::clear();
    }

    void reportOfTheTable()
    {
        const int v5 = verseOf(2, 5), v6 = verseOf(2, 6);
        fill(true, {v5, v6});
        // The second argument picks the dialog's filter. As the expected names show, filter 1
        // completes the name with ".doc" and filter 2 with ".txt".
        QueuedAnswers::save(base, 2);
        choose("N36");
        // The sort line is a fixed prefix followed by the first sort choice of RadioGroup1, the
        // sort in force after fill's default.
        const QString caption = QStringLiteral("فرز حسب") + form->RadioGroup1->item(0);
        const QString rule(75, QLatin1Char('-'));
        QStringList lines = fileLines(base + QStringLiteral(".txt"));
        // The eight lines are: the summary label, the sort line, the rule, the column headings,
        // one further line, the two rows, and the closing rule.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.mid(0, 3), (QStringList{form->Label2->text(), caption, rule}));
        QVERIFY(lines[3].startsWith(QStringLiteral("التسلسل   السُورة")));
        // Only the first fixed-width columns of each row are checked. Their values are left
        // aligned and padded with spaces, and the surah number is zero-padded to three digits.
        QVERIFY(lines[5].startsWith(QStringLiteral("1         002-البقرة       5           ")));
        QVERIFY(lines[6].startsWith(QStringLiteral("2         002-البقرة       6           ")));
        QCOMPARE(lines[7], rule);

        // With the texts, the selected row only; the first filter appends ".doc", also to a
        // name that already ends in it.
        selectRows(2, 2);
        QueuedAnswers::save(base + QStringLiteral(".doc"), 1);
        choose("N40");
        // The name given already ends in ".doc", yet the filter appends it again, so the file is
        // "export.doc.doc".
        lines = fileLines(base + QStringLiteral(".doc.doc"));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], QStringLiteral("الآيات المحددة : 1"));
        QVERIFY(lines[5].startsWith(QStringLiteral("2 ")));
        // After the selected row come an empty line and the verse text indented by nine spaces,
        // then the closing rule.
        QCOMPARE(lines.mid(6), (QStringList{QString(), QString(9, QLatin1Char(' ')) + corpus().verse(v6), rule}));

        // A table sorted by nothing has no sort line.
        form->RadioGroup1->setItemIndexSilently(-1);
        QueuedAnswers::save(base + QStringLiteral("-unsorted"), 2);
        choose("N36");
        // With no sort line, the line right after the summary is already the rule.
        QCOMPARE(fileLines(base + QStringLiteral("-unsorted.txt")).value(1), rule);
    }

    void wholeTextIsTheWorkingTextOfEachWawMode()
    {
        const Corpus &c = corpus();
        QCOMPARE(c.ValueListEditor1.size(), Corpus::kVerses);
        // The two lists differ, so comparing each file with its own list tells the two whole-text
        // exports apart.
        QVERIFY(c.ValueListEditor1 != c.ValueListEditor2);
        const bool waw = Unit1::waw;
        // Either export writes its own form whatever the mode in force.
        for (int round = 0; round < 2; ++round) {
            const QString merged = base + QStringLiteral("-merged") + QString::number(round);
            const QString separated = base + QStringLiteral("-separated") + QString::number(round);
            QueuedAnswers::save(merged, 2);
            choose("N34");
            QueuedAnswers::save(separated, 2);
            choose("N33");
            QCOMPARE(fileLines(merged + QStringLiteral(".txt")), c.ValueListEditor1);
            QCOMPARE(fileLines(separated + QStringLiteral(".txt")), c.ValueListEditor2);
            form->BitBtn5Click();
            QueuedAnswers::clear();
            // BitBtn5Click flips the mode. Round 0 leaves it opposite to the start and round 1
            // restores it, so each export is checked under both modes and the test ends in the
            // mode it began with.
            QCOMPARE(Unit1::waw, round == 0 ? !waw : waw);
        }
    }

    void replacingAsksAboutTheCompletedName()
    {
        const QString doc = base + QStringLiteral(".doc");
        QVERIFY(TextFile::writeLines(doc, {QStringLiteral("old")}));
        // Both the completed name and the bare name exist before the export.
        QVERIFY(TextFile::writeLines(base, {QStringLiteral("bare")}));

        QueuedAnswers::save(base, 1);
        QueuedAnswers::question(false);
        choose("N33");
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        // Two boxes are recorded: the save dialog, then the question about replacing the file. The
        // question names the completed ".doc" path in native separators, and answering no leaves
        // the old line in place.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].box, Box::Question);
        QVERIFY(shown[1].text.contains(QDir::toNativeSeparators(doc)));
        QStringList old;
        QVERIFY(TextFile::readLines(doc, old));
        QCOMPARE(old, QStringList{QStringLiteral("old")});

        QueuedAnswers::save(base, 1);
        QueuedAnswers::question(true);
        choose("N33");
        // Answering yes replaces the file with the whole text, one line per verse.
        QCOMPARE(fileLines(doc).size(), Corpus::kVerses);

        // The bare name exists too, but the completed one does not: no question.
        QueuedAnswers::takeShown();
        // Filter 2 completes the name to "export.txt", which does not exist, so only the save
        // dialog appears and the bare file is left untouched.
        QueuedAnswers::save(base, 2);
        choose("N33");
        QCOMPARE(boxes(), (QList<Box>{Box::Save}));
        QVERIFY(TextFile::readLines(base, old));
        QCOMPARE(old, QStringList{QStringLiteral("bare")});
    }

    void cancelWritesNothingAndFailuresAreTold()
    {
        // Snapshot of the home folder's files, so the cancelled exports can be shown to add
        // nothing to it.
        const QStringList before = QDir(home->path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        for (const char *item : {"N36", "N38", "N33", "N35"}) {
            choose(item);   // the dialog cancelled
            QCOMPARE(boxes(), QList<Box>{Box::Save});
        }
        QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), before);

        // The folder in this path does not exist, so the write fails. message() queues the answer
        // for the failure box that follows the save dialog.
        QueuedAnswers::save(home->path() + QStringLiteral("/no-such-folder/x"), 2);
        QueuedAnswers::message();
        choose("N36");
        const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].box, Box::Message);
        QVERIFY(shown[1].text.startsWith(QStringLiteral("تعذر حفظ الملف")));
        // The failed write leaves the missing folder uncreated.
        QVERIFY(!QFile::exists(home->path() + QStringLiteral("/no-such-folder")));
    }

    void columnExportCountsTheVisibleColumns()
    {
        // Surah table: number 1 is the sequence, 9 the repetition column only while present.
        form->BitBtn2Click();
        QueuedAnswers::number(QStringLiteral("1"));
        QueuedAnswers::save(base, 2);
        choose("N265");
        QStringList expected{QStringLiteral("التسلسل")};
        // The surah table has 114 rows, so column 1 exports its heading followed by the numbers 1
        // to 114.
        for (int k = 1; k <= 114; ++k)
            expected << QString::number(k);
        QCOMPARE(fileLines(base + QStringLiteral(".txt")), expected);
        QueuedAnswers::takeShown();

        // Each case holds the text typed into the number box, the boxes expected in order, and the
        // text expected in the last box when a message is expected.
        struct Case {
            const char *typed;
            QList<Box> boxes;
            QString message;
        } cases[] = {
            {"9", {Box::Number, Box::Message}, kWrongColumn},
            {"0", {Box::Number}, {}},
            {"99999999999999999999999", {Box::Number, Box::Message}, RowFilter::kInvalidNumber},
        };
        for (const Case &c : cases) {
            QueuedAnswers::number(QString::fromLatin1(c.typed));
            // A message answer is queued only where a message box is expected, so no answer is
            // left over for cleanup to find.
            if (!c.message.isEmpty())
                QueuedAnswers::message();
            choose("N265");
            const QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
            QList<Box> kinds;
            for (const auto &s : shown)
                kinds << s.box;
            QCOMPARE(kinds, c.boxes);
            if (!c.message.isEmpty())
                QCOMPARE(shown.last().text, c.message);
        }

        // Verse table with the repetition column: number 8 is that column.
        fill(true, {verseOf(1, 2), verseOf(2, 3)}, {4, 9});
        QueuedAnswers::number(QStringLiteral("8"));
        QueuedAnswers::save(base + QStringLiteral("-rep"), 2);
        choose("N265");
        // The exported column is the grid heading of column 8, followed by the counts in row
        // order.
        QCOMPARE(fileLines(base + QStringLiteral("-rep.txt")), (QStringList{grid()->Cells(8, 0), "4", "9"}));
    }

    void lettersBoxExportHasTheRowHeading()
    {
        const int v = verseOf(2, 2);
        fill(true, {v, verseOf(2, 3)});
        QVERIFY(form->ListBox1->isVisible());
        // Selecting row 1 fills ListBox1, whose second line starts with dashes.
        form->StringGrid1SelectCell(1);
        QStringList box;
        for (int i = 0; i < form->ListBox1->count(); ++i)
            box << form->ListBox1->item(i)->text();
        QVERIFY(box.value(1).startsWith(QLatin1String("---")));
        QueuedAnswers::save(base, 2);
        choose("N35");
        // The heading is built from the surah, the verse number, and the word and letter counts
        // shown in grid columns 5 and 6 of row 1.
        const QString heading = QStringLiteral("سورة 002-البقرة الآية رقم 2 الكلمات ") + grid()->Cells(5, 1)
                                + QStringLiteral(" الحروف ") + grid()->Cells(6, 1);
        // The file holds the heading, a line of one space, the verse in braces, sixteen dashes,
        // and then the list box's lines as they stand.
        QCOMPARE(fileLines(base + QStringLiteral(".txt")),
                 (QStringList{heading, QStringLiteral(" "), QStringLiteral("{ ") + corpus().verse(v) + QStringLiteral(" }"),
                              QString(16, QLatin1Char('-'))}
                  + box));
    }

    void clipboardCopies()
    {
        QClipboard *clip = QGuiApplication::clipboard();
        // The ids are 12, 13, 14 and 16. Verse 8 is left out so that verse 9 stands alone when the
        // copy is grouped.
        const QVector<int> verses = {verseOf(2, 5), verseOf(2, 6), verseOf(2, 7), verseOf(2, 9)};
        fill(true, verses);
        auto text = [&](int i) { return corpus().verse(verses[i]); };
        selectRows(1, 4);
        choose("N26");
        QString plain;
        const int numbers[] = {5, 6, 7, 9};
        // Each verse goes on its own line, with the surah name, two spaces and its number.
        for (int i = 0; i < 4; ++i)
            plain += QStringLiteral("{ ") + text(i) + QStringLiteral(" }  [البقرة:  ") + QString::number(numbers[i])
                     + QStringLiteral("].\n");
        QCOMPARE(clip->text(), plain);
        // The rich form is HTML that names the Uthmanic font, is right to left, and contains each
        // verse HTML-escaped.
        const QMimeData *data = clip->mimeData();
        QVERIFY(data->hasHtml());
        const QString html = data->html();
        QVERIFY(html.contains(QStringLiteral("KFGQPC Uthmanic Script HAFS")));
        QVERIFY(html.contains(QStringLiteral("dir=\"rtl\"")));
        for (int i = 0; i < 4; ++i)
            QVERIFY(html.contains(text(i).toHtmlEscaped()));
        QCOMPARE(form->Label2->text(), QStringLiteral("لقد تمت عملية النسخ"));

        // Grouped: the run 5 - 7 and verse 9 alone; the selection only with N177.
        choose("N176");
        QCOMPARE(clip->text(), QStringLiteral("{ ") + text(0) + QStringLiteral(" (5) ") + text(1) + QStringLiteral(" (6) ")
                                   + text(2) + QStringLiteral(" (7) }  [البقرة: 5 - 7].\n{ ") + text(3)
                                   + QStringLiteral(" }  [البقرة: 9].\n"));
        // The grouped copy puts plain text only on the clipboard.
        QVERIFY(!clip->mimeData()->hasHtml());
        // Verses 7 and 9 are not consecutive, so N177 on rows 3 and 4 gives two separate entries.
        selectRows(3, 4);
        choose("N177");
        QCOMPARE(clip->text(), QStringLiteral("{ ") + text(2) + QStringLiteral(" }  [البقرة: 7].\n{ ") + text(3)
                                   + QStringLiteral(" }  [البقرة: 9].\n"));

        // Surah table: the surah text with its verse numbers; the grouped copy is not for surahs.
        form->BitBtn2Click();
        // Row 3 of the surah table is surah 3, and souar_2 is indexed by surah number. The surah
        // copy ends with a blank line.
        selectRows(3, 3);
        choose("N26");
        QCOMPARE(clip->text(), QStringLiteral("{ ") + corpus().souar_2.value(3) + QStringLiteral(" }  [سُورة آل عمران].\n\n"));
        form->N176->trigger();   // a stale shortcut
        // N176 is not offered for surahs, so triggering it leaves the clipboard as the surah copy
        // set it.
        QCOMPARE(clip->text(), QStringLiteral("{ ") + corpus().souar_2.value(3) + QStringLiteral(" }  [سُورة آل عمران].\n\n"));
    }

    void workbooksAreWrittenAndOpened()
    {
        QString opened;
        // The opener is replaced so that no outside program opens the workbook. It records the
        // file's path and reports success.
        ExcelOpen::setUrlOpener([&](const QUrl &url) {
            opened = url.toLocalFile();
            return true;
        });
        fill(true, {verseOf(2, 5), verseOf(3, 7)}, {2, 6});
        // The summary is read before the exports, because each export must leave the status label
        // unchanged.
        const QString summary = form->Label2->text();
        choose("N263");
        QVERIFY(opened.endsWith(QLatin1String(".xlsx")));
        QMap<QString, QString> cells = sheetCells(opened);
        // The title spans A1:H1. Row 3 holds the headings, and the two data rows are rows 4 and 5.
        QCOMPARE(cells.value("merge"), QStringLiteral("A1:H1"));
        QCOMPARE(cells.value("A1"), summary);
        // The first three headings are fixed texts, and the others come from the grid's heading
        // row, columns 3 to 8, which gives nine sheet columns, A to I.
        const QStringList row3 = {QStringLiteral("التسلسل"), QStringLiteral("رقم السورة"), QStringLiteral("اسم السورة"),
                                  grid()->Cells(3, 0), grid()->Cells(4, 0), grid()->Cells(5, 0), grid()->Cells(6, 0),
                                  grid()->Cells(7, 0), grid()->Cells(8, 0)};
        for (int c = 0; c < 9; ++c)
            QCOMPARE(cells.value(QString(QChar('A' + c)) + "3"), row3[c]);
        QCOMPARE(cells.value("A4"), QStringLiteral("1"));
        QCOMPARE(cells.value("B4"), QStringLiteral("2"));
        QCOMPARE(cells.value("C4"), QStringLiteral("البقرة"));
        QCOMPARE(cells.value("D4"), QStringLiteral("5"));
        QCOMPARE(cells.value("E4"), corpus().verse(verseOf(2, 5)));
        QCOMPARE(cells.value("B5"), QStringLiteral("3"));
        QCOMPARE(cells.value("C5"), QStringLiteral("آل عمران"));
        QCOMPARE(cells.value("I5"), QStringLiteral("6"));
        // No third data row and no tenth column are written.
        QVERIFY(!cells.contains("A6") && !cells.contains("J3"));
        QCOMPARE(form->Label2->text(), summary);
        // The workbook's folder is removed so that the next export is read from a fresh file.
        QDir(QFileInfo(opened).path()).removeRecursively();

        // One column from a1, without title.
        QueuedAnswers::number(QStringLiteral("4"));
        choose("j2");
        cells = sheetCells(opened);
        QCOMPARE(cells.value("A1"), grid()->Cells(4, 0));
        QCOMPARE(cells.value("A2"), corpus().verse(verseOf(2, 5)));
        QCOMPARE(cells.value("A3"), corpus().verse(verseOf(3, 7)));
        QVERIFY(!cells.contains("merge") && !cells.contains("B1"));
        QCOMPARE(form->Label2->text(), summary);
        QDir(QFileInfo(opened).path()).removeRecursively();

        // A column beyond the table: nothing, and no message.
        opened.clear();
        QueuedAnswers::takeShown();
        // There is no column 10 in this table, so only the number box appears and the opener is
        // never called.
        QueuedAnswers::number(QStringLiteral("10"));
        choose("j2");
        QCOMPARE(boxes(), QList<Box>{Box::Number});
        QVERIFY(opened.isEmpty());
    }

    // The surah workbook of a search: every numeric column holds number cells, percentages
    // ("021.05263") and zero-padded numbers included, each with the value the table shows.
    void workbookNumbersAreNumberCells()
    {
        QString opened;
        ExcelOpen::setUrlOpener([&](const QUrl &url) {
            opened = url.toLocalFile();
            return true;
        });
        QTest::keyClick(grid(), Qt::Key_F4);  // the surah table
        form->Edit1->setText(QStringLiteral("الم"));
        form->BitBtn1Click();
        // The surah table of a search result offers eight sort choices.
        QCOMPARE(form->RadioGroup1->count(), 8);
        const int n = grid()->RowCount() - 1;
        QVERIFY(n > 1);
        choose("N263");
        QVERIFY(opened.endsWith(QLatin1String(".xlsx")));
        const XlsxSheet::Sheet sheet = XlsxSheet::readSheet(opened);
        const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        bool paddedFraction = false;
        // Grid columns of the surah table and the sheet column each goes to.
        const QList<QPair<int, QChar>> numeric = {{0, 'A'}, {1, 'B'}, {3, 'D'}, {4, 'E'},
                                                 {5, 'F'}, {6, 'G'}, {7, 'H'}, {8, 'I'}};
        for (int r = 1; r <= n; ++r) {
            for (const auto &[col, letter] : numeric) {
                const QString shown = grid()->Cells(col, r);
                QVERIFY2(decimal.match(shown).hasMatch(), qPrintable(shown));
                // Records that at least one zero-padded fraction was met, so that the test cannot
                // pass without checking that case.
                paddedFraction = paddedFraction || (shown.startsWith(QLatin1Char('0')) && shown.contains(QLatin1Char('.')));
                const XlsxSheet::CellInfo cell = sheet.cells.value(letter + QString::number(r + 3));
                QVERIFY2(cell.number, qPrintable(letter + QString::number(r + 3) + QLatin1Char(' ') + shown));
                // Values are compared as numbers, so zero padding in the grid does not matter.
                QCOMPARE(cell.text.toDouble(), shown.toDouble());
            }
            QVERIFY(!sheet.cells.value(QStringLiteral("C%1").arg(r + 3)).number);
        }
        QVERIFY(paddedFraction);
        QVERIFY(!sheet.cells.value(QStringLiteral("A1")).number);
        QDir(QFileInfo(opened).path()).removeRecursively();
    }

    void versesAndTheirSurahs()
    {
        // The popup sets which items are visible, and an item must be visible before it is
        // triggered.
        auto tableItem = [this](const char *name) {
            form->PopupMenu1Popup();
            QAction *a = form->PopupMenu1->findChild<QAction *>(QLatin1String(name));
            QVERIFY2(a && a->isVisible(), name);
            a->trigger();
        };
        // Verses of surahs 3, 2, 3, 2 with repetitions: the surahs in order of first
        // appearance with their summed repetitions.
        fill(true, {verseOf(3, 1), verseOf(2, 1), verseOf(3, 5), verseOf(2, 9)}, {4, 2, 1, 3});
        form->PopupMenu1Popup();
        QCOMPARE(form->N277->text(), QStringLiteral("عرض سُور آيات الجدول"));
        tableItem("N277");
        // ayat false means the table now lists surahs.
        QVERIFY(!Unit1::ayat);
        QCOMPARE(ids(1), (QVector<int>{3, 2}));
        QCOMPARE(ids(8), (QVector<int>{5, 5}));
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
        QCOMPARE(form->RadioGroup1->count(), 8);
        // The total of 10 results is 4 + 2 + 1 + 3, and the 486 verses are the 200 of surah 3 plus
        // the 286 of surah 2.
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("النتائج 10    السور 2    الآيات 486    الكلمات ")));
        QVERIFY(form->BitBtn2->isEnabled());

        // Surah table: every verse of the selected surahs, surah by surah in table order.
        selectRows(1, 2);
        form->PopupMenu1Popup();
        QCOMPARE(form->N278->text(), QStringLiteral("عرض كل آيات السُور المحددة"));
        tableItem("N278");
        QVERIFY(Unit1::ayat);
        QVector<int> expected;
        // Surah 3 comes first because it heads the table. Its 200 verses have the ids 294 to 493.
        for (int v = 1; v <= 200; ++v)
            expected << verseOf(3, v);
        for (int v = 1; v <= 286; ++v)
            expected << verseOf(2, v);
        QCOMPARE(ids(), expected);
        // The plain verse table offers seven sort choices.
        QCOMPARE(form->RadioGroup1->count(), 7);
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("الآيات 486    الكلمات ")));

        // Back to the surahs, without repetitions: a plain surah summary.
        tableItem("N277");
        // There are no repetitions now, so the summary starts with the surah count instead of a
        // result count.
        QCOMPARE(ids(1), (QVector<int>{3, 2}));
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("السور 2    الآيات 486    الكلمات ")));
        // All rows' surahs in the surah table.
        tableItem("N277");
        QCOMPARE(ids(), expected);

        // Verse table: the verses of the selected rows' surahs, in mushaf order.
        fill(true, {verseOf(3, 7), verseOf(1, 2), verseOf(2, 4)}, {}, TableFill::SortChoice::Cleared);
        selectRows(1, 2);
        tableItem("N278");
        QVector<int> mushaf;
        for (int v = 1; v <= 7; ++v)
            mushaf << verseOf(1, v);
        for (int v = 1; v <= 200; ++v)
            mushaf << verseOf(3, v);
        QCOMPARE(ids(), mushaf);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);

        // The no-result table offers neither.
        fill(true, {});
        form->PopupMenu1Popup();
        QVERIFY(!form->N277->isVisible() && !form->N278->isVisible());
        // Calling the handler directly on the empty table changes neither the table kind nor its
        // emptiness.
        form->N277Click();   // a stale item does nothing
        QVERIFY(Unit1::ayat && form->tableEmpty());
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
