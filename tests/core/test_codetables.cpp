// Letter code tables on disk: reading codes, damaged files, naming rules and the order and
// outcome of the writes, in a temporary data folder.
#include "CodeTables.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A table whose k-th code (1-based) is k times the factor, written with a leading zero.
QStringList table(int factor)
{
    QStringList lines{CodeTables::kHeading};
    for (int k = 1; k <= 36; ++k)
        lines << QStringLiteral("0") + QString::number(k * factor);
    return lines;
}

QStringList fileLines(const QString &path)
{
    QStringList lines;
    TextFile::readLines(path, lines);
    return lines;
}

QStringList folderEntries(const QString &folder)
{
    // Lists files and folders alike, sorted by name, so a stray directory or extra file left by a
    // refused save shows up as a difference.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(CodeTables, CodesAsTyped)
{
    struct Case { const char *cell; std::optional<qint64> value; };
    // Only ASCII digits are accepted, leading zeros included, up to 2147483647. Signs, blanks, an
    // empty cell, Arabic-Indic digits and anything above 32 bits give no value.
    const Case cases[] = {
        {"0", 0}, {"007", 7}, {"2147483647", 2147483647LL}, {"00000000002147483647", 2147483647LL},
        {"2147483648", std::nullopt}, {"99999999999999999999999", std::nullopt}, {"", std::nullopt},
        {"-1", std::nullopt}, {"+5", std::nullopt}, {"1 2", std::nullopt}, {" 3", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeTables::code(QString::fromUtf8(c.cell)), c.value) << c.cell;
}

TEST(CodeTables, DamagedTablesAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ihsao"));
    // read yields nothing for a file that does not exist.
    const auto good = CodeTables::read(path);
    EXPECT_FALSE(good) << "a missing file";

    // A line after the 37th is tolerated and ignored, and the codes read back as 3, 6, up to 108.
    ASSERT_TRUE(TextFile::writeLines(path, table(3) << QStringLiteral("extra")));
    const auto codes = CodeTables::read(path);
    ASSERT_TRUE(codes);
    for (int k = 1; k <= 36; ++k)
        EXPECT_EQ((*codes)[size_t(k - 1)], 3 * k);

    struct Damage { const char *what; int line; QString text; };
    const Damage damages[] = {
        {"non-digit", 5, QStringLiteral("12a")},
        {"empty code", 36, QString()},
        {"above 32 bits", 2, QStringLiteral("2147483648")},
        {"negative", 37, QStringLiteral("-4")},
    };
    for (const Damage &d : damages) {
        QStringList lines = table(3);
        lines[d.line - 1] = d.text;
        ASSERT_TRUE(TextFile::writeLines(path, lines));
        EXPECT_FALSE(CodeTables::read(path)) << d.what;
    }
    QStringList shortTable = table(3);
    // Dropping the last code leaves 36 lines, one too few.
    shortTable.removeLast();
    ASSERT_TRUE(TextFile::writeLines(path, shortTable));
    EXPECT_FALSE(CodeTables::read(path)) << "a missing line";

    QStringList cells = table(1).mid(1);
    // firstBadCell takes the 36 code cells without the heading. It returns the index of the
    // earliest bad one, or -1 when all are good, so cell 20 is reported ahead of the empty cell
    // 30.
    EXPECT_EQ(CodeTables::firstBadCell(cells), -1);
    cells[20] = QStringLiteral("x");
    cells[30] = QString();
    EXPECT_EQ(CodeTables::firstBadCell(cells), 20);
}

TEST(CodeTables, SaveWritesTheNamedTableThenTheCurrentOne)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // One save produces a named file listed by names and a current table holding the same lines.
    ASSERT_EQ(CodeTables::save(folder, QStringLiteral("أبجد"), table(1)), CodeTables::Saved::Ok);
    EXPECT_EQ(CodeTables::names(folder), QStringList{QStringLiteral("أبجد")});
    EXPECT_EQ(fileLines(CodeTables::namedPath(folder, QStringLiteral("أبجد"))), table(1));
    EXPECT_EQ(fileLines(CodeTables::currentPath(folder)), table(1));
    // 37 lines, each ended by CR LF, leading zeros kept.
    QFile f(CodeTables::currentPath(folder));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // There are 37 lines with CR LF after each one, the last included, and the codes 01 and 02
    // keep their leading zeros on disk.
    EXPECT_EQ(bytes.count("\r\n"), 37);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n01\r\n02\r\n"));
}

TEST(CodeTables, RefusedSavesWriteNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_EQ(CodeTables::save(folder, QStringLiteral("first"), table(1)), CodeTables::Saved::Ok);
    // The current table is now another one: a refused save must leave it alone.
    ASSERT_TRUE(TextFile::writeLines(CodeTables::currentPath(folder), table(2)));
    const QStringList before = folderEntries(folder);

    using S = CodeTables::Saved;
    struct Case { QString name; QStringList lines; S result; };
    // Each refusal has its own outcome: an empty name, a blank at either end, a slash or backslash
    // or a dot-dot name, a name already saved, and content identical to a table saved under
    // another name.
    const Case cases[] = {
        {QString(), table(5), S::Cancelled},
        {QStringLiteral(" second"), table(5), S::EdgeBlank},
        {QStringLiteral("second "), table(5), S::EdgeBlank},
        {QStringLiteral("../second"), table(5), S::Unsafe},
        {QStringLiteral("a/b"), table(5), S::Unsafe},
        {QStringLiteral("a\\b"), table(5), S::Unsafe},
        {QStringLiteral(".."), table(5), S::Unsafe},
        {QStringLiteral("first"), table(5), S::Exists},
        {QStringLiteral("second"), table(1), S::SameContent},  // the content of "first"
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodeTables::save(folder, c.name, c.lines), c.result) << c.name.toStdString();
        // After every refusal, the folder holds the same entries and the current table is
        // unchanged.
        EXPECT_EQ(folderEntries(folder), before) << c.name.toStdString();
        EXPECT_EQ(fileLines(CodeTables::currentPath(folder)), table(2)) << c.name.toStdString();
    }
    // The dot-dot name must not have created a file above the folder either.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../second.ihsao"))));
}

TEST(CodeTables, AFailedWriteIsReportedWithWhatWasWritten)
{
    // A folder takes the place of one of the two files, so that it cannot be written. The
    // outcome tells whether the named table was left behind.
    struct Case { const char *blocked; CodeTables::Saved result; bool namedWritten; };
    // A directory at the current table's path still lets the named table be written and gives
    // NotCurrent. A directory at the named path gives WriteFailed and no current table. Together
    // they show that the named table is written first and that its failure stops the save.
    const Case cases[] = {
        {"shifro", CodeTables::Saved::NotCurrent, true},
        {"t.ihsao", CodeTables::Saved::WriteFailed, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path();
        ASSERT_TRUE(QDir(folder).mkdir(QString::fromLatin1(c.blocked)));
        EXPECT_EQ(CodeTables::save(folder, QStringLiteral("t"), table(1)), c.result) << c.blocked;
        EXPECT_EQ(QFileInfo(CodeTables::namedPath(folder, QStringLiteral("t"))).isFile(), c.namedWritten) << c.blocked;
        EXPECT_EQ(CodeTables::names(folder), c.namedWritten ? QStringList{QStringLiteral("t")} : QStringList{}) << c.blocked;
        // Neither case leaves a current table file behind.
        EXPECT_FALSE(QFileInfo(CodeTables::currentPath(folder)).isFile()) << c.blocked;
    }
}

TEST(CodeTables, RemoveDeletesOnlyInsideTheFolder)
{
    QTemporaryDir dir;
    // A subfolder, so that a file can sit just outside it inside the temporary directory.
    const QString folder = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(TextFile::writeLines(dir.filePath(QStringLiteral("outside.ihsao")), table(1)));
    ASSERT_EQ(CodeTables::save(folder, QStringLiteral("t"), table(1)), CodeTables::Saved::Ok);
    // A name that climbs out of the folder is refused, and the outside file survives.
    EXPECT_FALSE(CodeTables::remove(folder, QStringLiteral("../outside")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("outside.ihsao"))));
    // Removing a named table drops it from names.
    EXPECT_TRUE(CodeTables::remove(folder, QStringLiteral("t")));
    EXPECT_TRUE(CodeTables::names(folder).isEmpty());
    EXPECT_TRUE(QFile::exists(CodeTables::currentPath(folder)));  // the current table stays
}

TEST(CodeTables, MakingATableCurrent)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_EQ(CodeTables::save(folder, QStringLiteral("a"), table(1)), CodeTables::Saved::Ok);
    ASSERT_EQ(CodeTables::save(folder, QStringLiteral("b"), table(2)), CodeTables::Saved::Ok);
    // A damaged named table: one code line too large for 32 bits.
    QStringList damaged = table(4);
    // Index 10 is the tenth code, set beyond the 32-bit limit so that the named table fails to
    // read.
    damaged[10] = QStringLiteral("2147483648");
    ASSERT_TRUE(TextFile::writeLines(CodeTables::namedPath(folder, QStringLiteral("c")), damaged));

    QStringList lines;
    CodeTables::Codes codes{};
    // makeCurrent fills lines with the named table's 37 lines and codes with its 36 parsed values,
    // and writes the same lines to the current path.
    ASSERT_EQ(CodeTables::makeCurrent(folder, QStringLiteral("a"), lines, codes), CodeTables::Made::Ok);
    EXPECT_EQ(lines, table(1));
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[35], 36);
    EXPECT_EQ(fileLines(CodeTables::currentPath(folder)), table(1));

    // Refused: the current table stays as it was.
    for (const QString &name : {QStringLiteral("c"), QStringLiteral("missing"), QStringLiteral("../a")}) {
        // A damaged table, a name with no file and a name leading out of the folder all give
        // Damaged.
        EXPECT_EQ(CodeTables::makeCurrent(folder, name, lines, codes), CodeTables::Made::Damaged) << name.toStdString();
        EXPECT_EQ(fileLines(CodeTables::currentPath(folder)), table(1)) << name.toStdString();
    }

    EXPECT_TRUE(CodeTables::removeCurrent(folder));
    EXPECT_FALSE(QFile::exists(CodeTables::currentPath(folder)));
    EXPECT_TRUE(CodeTables::removeCurrent(folder)) << "no current table is no error";
}

TEST(CodeTables, ExportLines)
{
    QStringList column = table(1);
    column[36] = QStringLiteral("1234567890123456");  // longer than its width: not cut
    const QStringList lines = CodeTables::exportLines(column);
    // Three heading lines (rule, titles, rule), then one row per code, then a closing rule.
    ASSERT_EQ(lines.size(), 36 + 4);
    const QString rule = QStringLiteral("-------------------------");
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[39], rule);
    EXPECT_EQ(lines[1], QStringLiteral("الترتيب  الحرف  الشيفرة     "));
    EXPECT_EQ(lines[3], QStringLiteral("1        ا      01          "));
    // Row number, letter and code are each padded to their column width. Row 10 sits at index 12
    // because the three heading lines come first.
    EXPECT_EQ(lines[12], QStringLiteral("10       ر      010         "));
    // The overlong code ends the line with no padding after it.
    EXPECT_EQ(lines[38], QStringLiteral("36       ة      1234567890123456"));
}
