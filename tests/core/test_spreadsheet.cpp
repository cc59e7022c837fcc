/*
 * Checks Spreadsheet::writeFile and writeTemporary, which turn a Workbook description (title and
 * merge range, column strips from a start cell, font and alignment formats, column fitting) into
 * an .xlsx file. Each test writes a workbook and reads it back with XlsxSheet::readSheet, then
 * inspects cells, merges, styles, widths and the raw sheet XML. Cell references may be given in
 * lower or upper case. Bad descriptions must fail without leaving a file or temporary folder
 * behind.
 */
#include "Spreadsheet.h"
#include "XlsxSheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace XlsxSheet;

namespace {

// Writes a workbook into a folder of the test and reads it back.
Sheet roundTrip(const Spreadsheet::Workbook &book)
{
    // The folder and file are deleted when dir leaves scope, after readSheet has already returned
    // its parsed Sheet.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    const QString error = Spreadsheet::writeFile(book, path);
    // A helper returning a value cannot use ASSERT, so a failed write is reported here and then
    // shows again as missing cells.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return readSheet(path);
}

} // namespace

// The table export of the main window: a merged title in A1, font 16 over columns a:j,
// columns pasted from row 3.
TEST(Spreadsheet, TitledTableIsRightToLeftWithMergedTitleAndColumnsDownward)
{
    Spreadsheet::Workbook book;
    // A lower-case range is accepted and comes back as A1:H1.
    book.mergeRange = QStringLiteral("a1:h1");
    book.title = QStringLiteral("النتائج 12    الآيات 3");
    // One format: range a:j, font size 16, no right alignment.
    book.formats = {{QStringLiteral("a:j"), 16, false}};
    // Each column starts at its cell and runs down one row per string; column b gets nothing.
    book.columns = {
        {QStringLiteral("a3"), {QStringLiteral("م"), QStringLiteral("1"), QStringLiteral("2")}},
        {QStringLiteral("c3"), {QStringLiteral("اسم السورة"), QStringLiteral("الفاتحة"), QStringLiteral("البقرة")}},
        {QStringLiteral("d3"), {QStringLiteral("النص"), QString(), QStringLiteral("بِسْمِ اللَّهِ")}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    ASSERT_EQ(Spreadsheet::writeFile(book, path), QString());
    const Sheet s = readSheet(path);

    EXPECT_TRUE(s.xml.contains("rightToLeft=\"1\""));
    EXPECT_EQ(s.merges, QStringList{QStringLiteral("A1:H1")});
    EXPECT_EQ(s.cells.value("A1").text, book.title);
    EXPECT_EQ(s.cells.value("A3").text, QStringLiteral("م"));
    EXPECT_EQ(s.cells.value("A4").text, QStringLiteral("1"));
    // Digits-only text comes back as a number cell, not a string.
    EXPECT_TRUE(s.cells.value("A4").number);
    EXPECT_EQ(s.cells.value("A5").text, QStringLiteral("2"));
    EXPECT_EQ(s.cells.value("C4").text, QStringLiteral("الفاتحة"));
    EXPECT_EQ(s.cells.value("C5").text, QStringLiteral("البقرة"));
    EXPECT_FALSE(s.cells.contains("D4"));     // an empty line leaves its cell empty
    EXPECT_EQ(s.cells.value("D5").text, QStringLiteral("بِسْمِ اللَّهِ"));
    EXPECT_FALSE(s.cells.contains("B3"));
    // Font 16 on the title and on every cell of a:j, also on the columns themselves.
    for (const char *ref : {"A1", "A3", "C5", "D5"})
        EXPECT_EQ(s.fontSize(ref), 16.0) << ref;
    // Columns 0 to 9 are a to j; each column's own style carries font 16, and column k (index 10)
    // has no style.
    for (int col = 0; col <= 9; ++col)
        EXPECT_EQ(s.fontSizes.value(s.columnStyles.value(col, 0)), 16.0) << col;
    EXPECT_FALSE(s.columnStyles.contains(10));
    // Either no selection is stored or it is A1 alone.
    EXPECT_TRUE(s.selection.isEmpty() || s.selection == QLatin1String("A1"));
}

// A plain decimal number becomes a number cell holding its value (what the spreadsheet reads
// back is the value written out without its surplus zeros); a number cell keeps 15 digits, so
// a longer number stays text; anything else is literal text, never a formula.
TEST(Spreadsheet, CellsAreLiteralTextExceptPlainDecimalNumbers)
{
    struct Case { QString text; bool number; QString value; };
    // The limit counts significant digits: 0000000000000000000042 is 22 characters but holds 2
    // digits, so it becomes 42; 1234567.89012345 has 15 digits and is a number, one more makes it
    // text. A sign, exponent, comma, space, bare dot or non-ASCII digit keeps the text as written.
    const QList<Case> cases = {
        {"=1+1", false, "=1+1"}, {"=SUM(A1:A2)", false, "=SUM(A1:A2)"}, {"+5", false, "+5"}, {"@x", false, "@x"},
        {"42", true, "42"}, {"0", true, "0"}, {"123456789012345", true, "123456789012345"},
        {"1234567890123456", false, "1234567890123456"},
        {"12345678901234567890", false, "12345678901234567890"},
        {"100000000000000000000", false, "100000000000000000000"},
        {"007", true, "7"}, {"002", true, "2"}, {"0000000000000000000042", true, "42"},
        {"12.5", true, "12.5"}, {"021.05263", true, "21.05263"}, {"000.00000", true, "0"},
        {"100.25000", true, "100.25"}, {"0.000123", true, "0.000123"},
        {"1234567.89012345", true, "1234567.89012345"}, {"1234567.890123456", false, "1234567.890123456"},
        {"-7", false, "-7"}, {"-0", false, "-0"}, {"-021.05263", false, "-021.05263"},
        {"12.", false, "12."}, {".5", false, ".5"}, {"1.2.3", false, "1.2.3"}, {"1e5", false, "1e5"},
        {"12,5", false, "12,5"}, {" 3", false, " 3"}, {"3 ", false, "3 "}, {"٣", false, "٣"},
        {"a<b & \"c\"", false, "a<b & \"c\""}, {"x\ty", false, "x\ty"}, {"001-الفاتحة", false, "001-الفاتحة"},
    };
    Spreadsheet::Workbook book;
    // All cases stack in one column from B2, so case i lands in row i+2.
    Spreadsheet::Column column{QStringLiteral("b2"), {}};
    for (const Case &c : cases)
        column.cells << c.text;
    book.columns = {column};
    // Digits in the title still give a text cell.
    book.title = QStringLiteral("42");   // a title is always text
    const Sheet s = roundTrip(book);

    EXPECT_FALSE(s.xml.contains("<f>")) << "no cell may be a formula";
    EXPECT_TRUE(s.merges.isEmpty());
    EXPECT_EQ(s.cells.value("A1").text, QStringLiteral("42"));
    EXPECT_FALSE(s.cells.value("A1").number);
    for (int i = 0; i < cases.size(); ++i) {
        // Case 0 is at B2 and case 4 ("42") at B6.
        const QString ref = QStringLiteral("B%1").arg(i + 2);
        const CellInfo cell = s.cells.value(ref);
        EXPECT_EQ(cell.text, cases[i].value) << cases[i].text.toStdString();
        EXPECT_EQ(cell.number, cases[i].number) << cases[i].text.toStdString();
        EXPECT_FALSE(cell.formula);
    }
}

// The grid export of the statistics windows: columns a:e right aligned at font 14, every
// column fitted to its longest cell.
TEST(Spreadsheet, AlignedColumnsAreRightAlignedAndFitted)
{
    Spreadsheet::Workbook book;
    book.columns = {
        {QStringLiteral("a1"), {QStringLiteral("م"), QStringLiteral("1")}},
        {QStringLiteral("b1"), {QStringLiteral("القيمة"), QStringLiteral("كلمة طويلة جدا جدا جدا في هذا العمود")}},
        {QStringLiteral("c1"), {QStringLiteral("ع"), QStringLiteral("5")}},
        // Diacritics take no room: the same letters with marks fit in the same width.
        {QStringLiteral("f1"), {QStringLiteral("بسم")}},
        {QStringLiteral("g1"), {QStringLiteral("بِسْمِ")}},
    };
    // Columns b to d at font 14 and right aligned; a is outside the range, and d holds no cells.
    book.formats = {{QStringLiteral("b:d"), 14, true}};
    book.fitColumns = true;
    const Sheet s = roundTrip(book);

    EXPECT_TRUE(s.right("B1"));
    EXPECT_TRUE(s.right("C2"));
    EXPECT_EQ(s.fontSize("B2"), 14.0);
    EXPECT_FALSE(s.right("A1"));
    EXPECT_NE(s.fontSize("A1"), 14.0);
    // Column index 3 is d, which has no cells but still gets the right-aligned style.
    EXPECT_TRUE(s.alignRight.value(s.columnStyles.value(3)));   // empty column d keeps the format

    // Widths are keyed by column index; the long text in b makes it over three times as wide as a
    // and wider than 30.
    EXPECT_GT(s.widths.value(1), s.widths.value(0) * 3);
    EXPECT_GT(s.widths.value(1), 30.0);
    // Columns f and g (indexes 5 and 6) have equal widths, so the marks in g add no width.
    EXPECT_EQ(s.widths.value(5), s.widths.value(6));
}

TEST(Spreadsheet, LaterColumnsOverwriteAndFittingSkipsTheMergedTitle)
{
    Spreadsheet::Workbook book;
    book.mergeRange = QStringLiteral("A1:C1");
    // A 60-character title that would widen column A if fitting counted it.
    book.title = QString(60, QChar(0x0628));
    book.formats = {{QStringLiteral("a1:c1"), 14, false}};
    // The first column writes x to A2 and y to A3; the later one from A3 then writes z over y.
    book.columns = {{QStringLiteral("a2"), {"x", "y"}}, {QStringLiteral("A3"), {"z"}}};
    book.fitColumns = true;
    const Sheet s = roundTrip(book);
    EXPECT_EQ(s.cells.value("A2").text, QStringLiteral("x"));
    EXPECT_EQ(s.cells.value("A3").text, QStringLiteral("z"));
    EXPECT_EQ(s.fontSize("A1"), 14.0);
    // The format a1:c1 covers the title row only, so A2 keeps its normal font.
    EXPECT_NE(s.fontSize("A2"), 14.0);
    // A stays under 10 wide though the title is 60 characters: the merged title is left out of
    // fitting.
    EXPECT_LT(s.widths.value(0), 10.0);
}

TEST(Spreadsheet, BadDescriptionsAreRefusedWithoutLeavingFiles)
{
    // Refused in turn: a row before the column, an empty start, row 0, a column past XFD, two
    // cells from row 1048576 running off the sheet, a cell of 32768 characters, an incomplete
    // merge range and a format range with a dash.
    const QList<Spreadsheet::Workbook> bad = [] {
        QList<Spreadsheet::Workbook> list;
        Spreadsheet::Workbook b;
        b.columns = {{QStringLiteral("1a"), {"x"}}};
        list << b;
        b.columns = {{QString(), {"x"}}};
        list << b;
        b.columns = {{QStringLiteral("a0"), {"x"}}};
        list << b;
        b.columns = {{QStringLiteral("XFE1"), {"x"}}};
        list << b;
        b.columns = {{QStringLiteral("a1048576"), {"x", "y"}}};   // past the last row
        list << b;
        b.columns = {{QStringLiteral("a1"), {QString(32768, QLatin1Char('x'))}}};
        list << b;
        b.columns.clear();
        b.mergeRange = QStringLiteral("a1:");
        list << b;
        b.mergeRange.clear();
        b.formats = {{QStringLiteral("a-b"), 14, false}};
        list << b;
        return list;
    }();
    // A temporary folder of this test alone: other tests write workbooks at the same time.
    QTemporaryDir privateTemp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", privateTemp.path().toLocal8Bit());
    // Temporary folders with the writer's prefix, listed before and after, show whether a failed
    // write left one behind.
    const QStringList before = QDir::temp().entryList({QStringLiteral("zilmora-xlsx-*")}, QDir::Dirs);
    for (int i = 0; i < bad.size(); ++i) {
        const Spreadsheet::Result r = Spreadsheet::writeTemporary(bad[i]);
        EXPECT_FALSE(r.ok()) << i;
        EXPECT_TRUE(r.path.isEmpty()) << i;
    }
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("zilmora-xlsx-*")}, QDir::Dirs), before);
    // TMPDIR is restored for the tests that follow.
    qputenv("TMPDIR", oldTemp);

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/t.xlsx"));
    // Even an empty workbook fails when its folder does not exist, and no file appears there.
    EXPECT_FALSE(Spreadsheet::writeFile(Spreadsheet::Workbook(), missing).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(Spreadsheet, TemporaryWorkbookIsANewFileThatStays)
{
    Spreadsheet::Workbook book;
    book.columns = {{QStringLiteral("a1"), {QStringLiteral("رقم الكلمة"), QStringLiteral("1")}}};
    const Spreadsheet::Result first = Spreadsheet::writeTemporary(book);
    const Spreadsheet::Result second = Spreadsheet::writeTemporary(book);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    ASSERT_TRUE(second.ok()) << second.error.toStdString();
    // Two calls with the same book give different paths.
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(first.path.endsWith(QLatin1String(".xlsx")));
    const QFileInfo info(first.path);
    // Each workbook lies in its own folder under the temp path, named with the zilmora-xlsx-
    // prefix.
    EXPECT_TRUE(info.absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/zilmora-xlsx-")));
    EXPECT_EQ(readSheet(first.path).cells.value("A1").text, QStringLiteral("رقم الكلمة"));
    // writeTemporary leaves its files in place, so the test removes each folder itself.
    for (const auto &r : {first, second})
        QDir(QFileInfo(r.path).absolutePath()).removeRecursively();
}
