// The set commands, the temporary memory, the numeric filters and the saved lists of the
// verse and surah table, on small tables whose answers are worked out by hand.
#include "SavedLists.h"
#include "TableFilters.h"
#include "TableSets.h"
#include "TriUtils.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

#include "FileSizeLimit.h"
#include "TempHome.h"

using TableFilters::Quantity;
using RTest = TableFilters::Test;

// complement returns each id from 1 to the given count that the list lacks, in ascending order;
// with {2, 5, 3} and 6, the ids 1, 4 and 6 remain.
TEST(TableSets, ComplementIsEverythingElseAscending)
{
    EXPECT_EQ(TableSets::complement({2, 5, 3}, 6), (QVector<int>{1, 4, 6}));
    EXPECT_EQ(TableSets::complement({}, 3), (QVector<int>{1, 2, 3}));
    // Every number but 1: only 1 is left; out-of-range ids and repeats change nothing.
    QVector<int> allBut1;
    // Builds 2..6236, so only 1 is left. The 0 and 7000 appended at the call fall outside 1..6236,
    // and the two 9s are a repeat of an id already present.
    for (int k = 2; k <= 6236; ++k)
        allBut1 << k;
    EXPECT_EQ(TableSets::complement(allBut1 + QVector<int>{0, 7000, 9, 9}, 6236), QVector<int>{1});
    // A list that covers all of 1..3, in any order, leaves nothing.
    EXPECT_TRUE(TableSets::complement({3, 1, 2}, 3).isEmpty());
}

// neighbours gives id-1 for each id when the flag is true and id+1 when it is false. It drops any
// result outside 1..6236 and returns the rest ascending. For example, {6236, 7, 3} going forward
// loses 6237 and yields {4, 8}.
TEST(TableSets, NeighboursSkipTheEndsAndComeInMushafOrder)
{
    // One case: the table's ids as they stand, the direction flag (true for previous), and the
    // expected neighbours.
    struct Case {
        QVector<int> ids;
        bool previous;
        QVector<int> expected;
    } cases[] = {
        {{1, 5, 10}, true, {4, 9}},
        {{10, 1, 5}, true, {4, 9}},           // a table sorted otherwise
        {{6236, 7, 3}, false, {4, 8}},
        {{6236}, false, {}},
        {{1}, true, {}},
        {{7}, false, {8}},                    // last verse of surah 1 -> first of surah 2
    };
    // Compared as standard vectors: Qt's own comparison of two empty lists, one of them with
    // room reserved, hands memcmp a null pointer, which the undefined-behaviour checks stop.
    const auto plain = [](const QVector<int> &v) { return std::vector<int>(v.begin(), v.end()); };
    // The streamed size of the id list tells which case failed.
    for (const Case &c : cases)
        EXPECT_EQ(plain(TableSets::neighbours(c.ids, c.previous, 6236)), plain(c.expected)) << c.ids.size();
}

// Memory gathers ids across several remember calls. It also keeps the whole last record given to
// it, and clear empties only the gathered ids.
TEST(TableSets, MemoryCollectsUnionKeepsLastSnapshotAndClears)
{
    // The 10 bounds the ids the memory keeps to 1..10.
    TableSets::Memory m(10);
    EXPECT_EQ(m.count(), 0);
    EXPECT_FALSE(m.hasSnapshot());
    // The record's first field is the waw flag, its third the sort item, and its last the ids.
    m.remember({true, QStringLiteral("ب"), 4, 0, {7, 2, 9}});
    m.remember({false, QString(), -1, 1, {9, 3, 0, 11}});  // 0 and 11 are no ids of 1..10
    // all is the ascending union within 1..10: {7, 2, 9} and {9, 3} give {2, 3, 7, 9}, while 0 and
    // 11 are dropped.
    EXPECT_EQ(m.all(), (QVector<int>{2, 3, 7, 9}));
    EXPECT_EQ(m.count(), 4);
    EXPECT_TRUE(m.holds(3));
    EXPECT_FALSE(m.holds(4));
    ASSERT_TRUE(m.hasSnapshot());
    // The snapshot is the last record exactly as passed, so its ids keep their order and the
    // out-of-range 0 and 11.
    EXPECT_EQ(m.snapshot().ids, (QVector<int>{9, 3, 0, 11}));
    EXPECT_EQ(m.snapshot().sortItem, -1);
    EXPECT_FALSE(m.snapshot().waw);
    // Adding the memory to a table that holds some of it appends only the others.
    EXPECT_EQ(m.missingFrom({9, 1, 2}), (QVector<int>{3, 7}));
    m.clear();
    EXPECT_EQ(m.count(), 0);
    EXPECT_TRUE(m.all().isEmpty());
    EXPECT_TRUE(m.hasSnapshot());  // emptying keeps the snapshot
}

// column maps a quantity to its column index under the mode flag; -1 means that quantity has no
// column in that mode. When the flag is true (verse table), Sequence moves from column 0 to column
// 1 and Surah from column 1 to column 2.
TEST(TableFilters, ColumnsAndValuesByMode)
{
    EXPECT_EQ(TableFilters::column(Quantity::Sequence, true), 1);
    EXPECT_EQ(TableFilters::column(Quantity::Sequence, false), 0);
    EXPECT_EQ(TableFilters::column(Quantity::Surah, true), 2);
    EXPECT_EQ(TableFilters::column(Quantity::Surah, false), 1);
    EXPECT_EQ(TableFilters::column(Quantity::Verse, false), -1);
    EXPECT_EQ(TableFilters::column(Quantity::Revelation, true), -1);
    EXPECT_EQ(TableFilters::column(Quantity::VerseCount, false), 4);
    // value reads the leading number of a cell, so the name after "002-" is ignored. An empty cell
    // reads as 0.
    EXPECT_EQ(TableFilters::value(Quantity::Surah, true, QStringLiteral("002-البقرة")), 2);
    EXPECT_EQ(TableFilters::value(Quantity::Surah, false, QStringLiteral("002")), 2);
    // Percentages are read as decimals, so "012.50000" gives 12.5.
    EXPECT_DOUBLE_EQ(TableFilters::value(Quantity::Percent, true, QStringLiteral("012.50000")), 12.5);
    EXPECT_EQ(TableFilters::value(Quantity::Words, true, QString()), 0);
}

// offered decides whether a quantity can go with a test. Here Percent goes only with the range
// tests. Verse with Prime depends on the third flag. Repetition is offered only when the fourth
// flag is set.
TEST(TableFilters, OfferedQuantitiesByTestModeAndRepetition)
{
    EXPECT_TRUE(TableFilters::offered(Quantity::Percent, RTest::Outside, true, false));
    EXPECT_FALSE(TableFilters::offered(Quantity::Percent, RTest::Divisible, true, true));
    EXPECT_FALSE(TableFilters::offered(Quantity::Percent, RTest::Prime, false, true));
    EXPECT_TRUE(TableFilters::offered(Quantity::Verse, RTest::Prime, true, false));
    EXPECT_FALSE(TableFilters::offered(Quantity::Verse, RTest::Prime, false, false));
    EXPECT_FALSE(TableFilters::offered(Quantity::Revelation, RTest::Between, true, false));
    EXPECT_TRUE(TableFilters::offered(Quantity::VerseCount, RTest::NotDivisible, false, false));
    EXPECT_FALSE(TableFilters::offered(Quantity::Repetition, RTest::Between, true, false));
    EXPECT_TRUE(TableFilters::offered(Quantity::Repetition, RTest::Between, true, true));
}

// passing returns the positions of the values that meet the criterion, in table order.
TEST(TableFilters, EachTestOnOneColumn)
{
    // The range tests read decimals (a percentage); the others whole numbers only.
    const QVector<double> decimals = {4, 1, 3, 2, 12.5, 7, 0, 9};
    // Differs from decimals only at position 4 (13 rather than 12.5), so the divisibility and
    // prime tests see whole numbers.
    const QVector<double> whole = {4, 1, 3, 2, 13, 7, 0, 9};
    struct Case {
        TableFilters::Criterion c;
        QVector<int> expected;
    } cases[] = {
        {{RTest::Between, 2.5, 4}, {0, 2}},           // 3 and 4
        {{RTest::Between, 4, 2.5}, {0, 2}},           // typed the other way round
        {{RTest::Between, 7, 7}, {5}},                // equal bounds: exactly 7
        {{RTest::Between, 12, 13}, {4}},              // decimals compare by value
        {{RTest::Outside, 2.5, 4}, {1, 3, 4, 5, 6, 7}},
        {{RTest::Outside, -1, 100}, {}},
        {{RTest::Divisible, 0, 0, 3}, {2, 6, 7}},     // 3, 0, 9
        {{RTest::NotDivisible, 0, 0, 3}, {0, 1, 3, 4, 5}},
        {{RTest::Divisible, 0, 0, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{RTest::NotDivisible, 0, 0, 1}, {}},
        {{RTest::Prime}, {2, 3, 4, 5}},               // 3, 2, 13, 7; 1 and 0 never; 9 is not
    };
    // Tests up to Outside in the enumeration read the decimals, which relies on Between and
    // Outside coming first.
    for (const Case &c : cases)
        EXPECT_EQ(TableFilters::passing(c.c.test <= RTest::Outside ? decimals : whole, c.c), c.expected) << int(c.c.test) << " " << c.c.lo << " " << c.c.divisor;
}

// readDecimal accepts surrounding blanks, a sign, and a point or a comma as the separator. Empty
// text means Cancelled, and anything else malformed, exponents included, is Invalid.
TEST(TableFilters, ReadsBoundsAndDivisors)
{
    using R = RowFilter::Read;
    struct Bound {
        QString typed;
        R read;
        double value;
    } bounds[] = {
        {"12", R::Number, 12}, {"2.5", R::Number, 2.5}, {"2,5", R::Number, 2.5}, {" 7 ", R::Number, 7},
        {"-3", R::Number, -3}, {"+4", R::Number, 4}, {".5", R::Number, 0.5},
        {"", R::Cancelled, 0}, {"1..2", R::Invalid, 0}, {".", R::Invalid, 0}, {",", R::Invalid, 0},
        {"2,5,1", R::Invalid, 0}, {"1e3", R::Invalid, 0}, {"abc", R::Invalid, 0}, {"+", R::Invalid, 0},
    };
    for (const Bound &b : bounds) {
        // The -99 sentinel shows that v is written only when a number was read.
        double v = -99;
        EXPECT_EQ(TableFilters::readDecimal(b.typed, v), b.read) << b.typed.toStdString();
        if (b.read == R::Number)
            EXPECT_DOUBLE_EQ(v, b.value) << b.typed.toStdString();
        else
            EXPECT_EQ(v, -99) << b.typed.toStdString();
    }
    using D = TableFilters::Divisor;
    struct Div {
        QString typed;
        D read;
        qint64 value;
    } divisors[] = {
        {"3", D::Number, 3}, {"3.0", D::Number, 3}, {"1", D::Number, 1}, {"", D::Cancelled, 0},
        {"0", D::NotNatural, 0}, {"000", D::NotNatural, 0}, {"0.5", D::NotNatural, 0}, {"0,5", D::NotNatural, 0},
        {"-2", D::NotNatural, 0}, {"2.5", D::NotNatural, 0}, {"..", D::Invalid, 0},
        {"99999999999999999999", D::Invalid, 0},
    };
    // readDivisor wants a natural number. "3.0" still counts, zero, negatives and fractions are
    // NotNatural, and text too large for qint64 is Invalid.
    for (const Div &d : divisors) {
        qint64 v = -99;
        EXPECT_EQ(TableFilters::readDivisor(d.typed, v), d.read) << d.typed.toStdString();
        EXPECT_EQ(v, d.read == D::Number ? d.value : -99) << d.typed.toStdString();
    }
}

// The fixture inherits home from TempHomeTest; the saved lists are expected under its path in
// ririr_i2.5.
class SavedListsTest : public TempHomeTest
{
protected:

    // A missing file yields the "<missing>" marker rather than empty bytes, so it cannot match
    // expected content.
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// save sorts the ids ascending. It pads them to four digits for verses and three for surahs, ends
// each line with CRLF, and files them under ayate or souar by kind.
TEST_F(SavedListsTest, SavesSortedPaddedCrLfAndReadsBack)
{
    QString message;
    ASSERT_TRUE(SavedLists::save(QStringLiteral("قائمة"), {255, 2, 77}, true, message)) << message.toStdString();
    // {255, 2, 77} is written as 0002, 0077, 0255.
    const QString verseFile = home.path() + "/ririr_i2.5/ayate/قائمة.ayate";
    EXPECT_EQ(bytes(verseFile), QByteArray("0002\r\n0077\r\n0255\r\n"));
    ASSERT_TRUE(SavedLists::save(QStringLiteral("قائمة"), {114, 9}, false, message));
    EXPECT_EQ(bytes(home.path() + "/ririr_i2.5/souar/قائمة.souar"), QByteArray("009\r\n114\r\n"));

    QVector<int> ids;
    // load reads back the numbers in file order, which here is the sorted order save wrote.
    ASSERT_TRUE(SavedLists::load(QStringLiteral("قائمة"), true, ids, message));
    EXPECT_EQ(ids, (QVector<int>{2, 77, 255}));
    ASSERT_TRUE(SavedLists::load(QStringLiteral("قائمة"), false, ids, message));
    EXPECT_EQ(ids, (QVector<int>{9, 114}));

    ASSERT_TRUE(SavedLists::save(QStringLiteral("ب"), {1}, true, message));
    ASSERT_TRUE(SavedLists::save(QStringLiteral("أ"), {1}, true, message));
    // names lists one kind's lists without the extension, in this order, and ignores the other
    // folder.
    EXPECT_EQ(SavedLists::names(true), (QStringList{QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("قائمة")}));
    EXPECT_EQ(SavedLists::names(false), QStringList{QStringLiteral("قائمة")});

    EXPECT_TRUE(SavedLists::remove(QStringLiteral("ب"), true, message));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/ririr_i2.5/ayate/ب.ayate"));
    // Removing a list that no longer exists still succeeds and leaves the message empty.
    EXPECT_TRUE(SavedLists::remove(QStringLiteral("ب"), true, message));  // already gone
    EXPECT_TRUE(message.isEmpty());
    // An unsafe name is refused with kDeleteFailed.
    EXPECT_FALSE(SavedLists::remove(QStringLiteral(".."), true, message));
    EXPECT_EQ(message, SavedLists::kDeleteFailed);
}

TEST_F(SavedListsTest, NameRulesCheckTheFolderOfTheKind)
{
    QString message;
    // A surah list named "سور" exists, so that name clashes only when a surah list is checked.
    ASSERT_TRUE(SavedLists::save(QStringLiteral("سور"), {1}, false, message));
    struct Case {
        QString name;
        bool verses;
        SavedLists::NameCheck check;
        QString message;
    } cases[] = {
        {"", true, SavedLists::NameCheck::Cancelled, ""},
        {" أ", true, SavedLists::NameCheck::Refused, SavedLists::kEdgeBlank},
        {"أ ", true, SavedLists::NameCheck::Refused, SavedLists::kEdgeBlank},
        {"a/b", true, SavedLists::NameCheck::Refused, Tri::kUnsafeNameMessage},
        {"a\\b", true, SavedLists::NameCheck::Refused, Tri::kUnsafeNameMessage},
        {"..", true, SavedLists::NameCheck::Refused, Tri::kUnsafeNameMessage},
        {"سور", false, SavedLists::NameCheck::Refused, SavedLists::kExists},
        {"سور", true, SavedLists::NameCheck::Ok, ""},  // only a surah list has that name
        {"أ ب", true, SavedLists::NameCheck::Ok, ""},
    };
    for (const Case &c : cases) {
        // m starts as "x" to show that checkName always sets the message, clearing it on Ok and
        // Cancelled.
        QString m = QStringLiteral("x");
        EXPECT_EQ(SavedLists::checkName(c.name, c.verses, m), c.check) << c.name.toStdString();
        EXPECT_EQ(m, c.message) << c.name.toStdString();
    }
    // Nothing was written outside the folders.
    EXPECT_FALSE(SavedLists::save(QStringLiteral("../x"), {1}, true, message));
    EXPECT_EQ(message, Tri::kUnsafeNameMessage);
    // entryList with QDir::Files lists only files directly in ririr_i2.5, not in its subfolders.
    EXPECT_EQ(QDir(home.path() + "/ririr_i2.5").entryList(QDir::Files), QStringList());
}

TEST_F(SavedListsTest, DamagedEmptyOrUnreadableListsAreRefused)
{
    QDir().mkpath(home.path() + "/ririr_i2.5/ayate");
    QDir().mkpath(home.path() + "/ririr_i2.5/souar");
    // Writes raw bytes straight into the folders, bypassing save.
    auto write = [&](const QString &file, const QByteArray &content) {
        QFile f(home.path() + "/ririr_i2.5/" + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write("ayate/empty.ayate", "");
    write("ayate/text.ayate", "0001\r\nabc\r\n");
    write("ayate/high.ayate", "6237\r\n");
    write("ayate/zero.ayate", "0000\r\n");
    write("ayate/blank.ayate", "0001\r\n\r\n0002\r\n");
    write("souar/high.souar", "115\r\n");
    write("ayate/lf.ayate", "0003\n0001\n");  // other line ends, any order: read as they are
    struct Case {
        QString name;
        bool verses;
        QString message;
    } cases[] = {
        {"empty", true, SavedLists::kDamaged}, {"text", true, SavedLists::kDamaged},
        {"high", true, SavedLists::kDamaged},  {"zero", true, SavedLists::kDamaged},
        {"blank", true, SavedLists::kDamaged}, {"high", false, SavedLists::kDamaged},
        {"missing", true, SavedLists::kUnreadable},
    };
    // Each refused load leaves ids at {42}. An empty file, a non-number line, a blank middle line,
    // zero, or a value above the kind's largest id (6237 for verses, 115 for surahs) is kDamaged.
    // A file that does not exist is kUnreadable.
    for (const Case &c : cases) {
        QVector<int> ids{42};
        QString m;
        EXPECT_FALSE(SavedLists::load(c.name, c.verses, ids, m)) << c.name.toStdString();
        EXPECT_EQ(m, c.message) << c.name.toStdString();
        EXPECT_EQ(ids, QVector<int>{42});
    }
    QVector<int> ids;
    QString m;
    // LF line ends and unsorted numbers are accepted and kept in file order.
    ASSERT_TRUE(SavedLists::load("lf", true, ids, m));
    EXPECT_EQ(ids, (QVector<int>{3, 1}));
}

// Repeats are judged by value, so "2", "02", "002" and "0002" are all 2, and each number keeps its
// first position. Trailing empty lines and a last line without an end are accepted.
TEST_F(SavedListsTest, RepeatedNumbersAreDroppedAndAnEmptyLastLineIsRead)
{
    QDir().mkpath(home.path() + "/ririr_i2.5/ayate");
    QDir().mkpath(home.path() + "/ririr_i2.5/souar");
    struct Case {
        QByteArray content;
        bool verses;
        QVector<int> ids;  // each number once, where it first stands
    } cases[] = {
        {"0001\r\n0001\r\n0002\r\n", true, {1, 2}},
        {"0002\r\n2\r\n002\r\n0001\r\n02\r\n", true, {2, 1}},
        {"6236\r\n0005\r\n6236", true, {6236, 5}},
        {"0001\r\n0002\r\n\r\n", true, {1, 2}},
        {"0007\n\n\n", true, {7}},
        {"009\r\n9\r\n114\r\n009\r\n", false, {9, 114}},
        {"114\r\n\r\n", false, {114}},
    };
    for (const Case &c : cases) {
        {
            // The inner block closes the file before load opens it.
            QFile f(SavedLists::path("L", c.verses));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        QVector<int> ids;
        QString m;
        EXPECT_TRUE(SavedLists::load("L", c.verses, ids, m)) << c.content.toStdString();
        EXPECT_EQ(ids, c.ids) << c.content.toStdString();
    }
}

// ".ayate" has an empty name, "...ayate" would give "..", and "X.AYATE" differs in case; only "x"
// passes.
TEST_F(SavedListsTest, ListingShowsOnlyNamesThatOpen)
{
    const QString dir = home.path() + "/ririr_i2.5/ayate";
    QDir().mkpath(dir);
    for (const char *file : {".ayate", "...ayate", "X.AYATE", "x.ayate"}) {
        QFile f(dir + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0001\r\n");
    }
    EXPECT_EQ(SavedLists::names(true), QStringList{"x"});
}

// A link whose target does not exist still occupies its name. checkName refuses it, save does not
// write through it, remove fails and leaves it, and names still lists it.
TEST_F(SavedListsTest, ALinkTakesItsNameAndIsNotDeleted)
{
    const QString dir = home.path() + "/ririr_i2.5/ayate";
    QDir().mkpath(dir);
    const QString outside = home.filePath("elsewhere.ayate");
    ASSERT_TRUE(QFile::link(outside, dir + "/L.ayate"));   // leads nowhere yet
    QString message;
    EXPECT_EQ(SavedLists::checkName("L", true, message), SavedLists::NameCheck::Refused);
    EXPECT_EQ(message, SavedLists::kExists);
    EXPECT_FALSE(SavedLists::save("L", {1}, true, message));
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo(dir + "/L.ayate").isSymLink());

    EXPECT_FALSE(SavedLists::remove("L", true, message));
    EXPECT_TRUE(QFileInfo(dir + "/L.ayate").isSymLink());
    EXPECT_EQ(SavedLists::names(true), QStringList{"L"});
}

// A save that cannot finish writing reports the file's path. It leaves an existing list byte for
// byte and creates no new one.
TEST_F(SavedListsTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    QString message;
    ASSERT_TRUE(SavedLists::save(QStringLiteral("old"), {5}, true, message));
    const QString dir = home.path() + "/ririr_i2.5/ayate";
    {
        FileSizeLimit limit(3);  // "0006\r\n" needs six bytes
        // Without a working limit the writes below would succeed and the test would prove nothing.
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(SavedLists::save(QStringLiteral("old"), {6}, true, message));
        // The path is wrapped in the Unicode left-to-right isolate marks U+2066 and U+2069.
        EXPECT_EQ(message, QStringLiteral("تعذر حفظ الملف\n") + QChar(0x2066) + dir + "/old.ayate" + QChar(0x2069));
        EXPECT_FALSE(SavedLists::save(QStringLiteral("new"), {6}, true, message));
    }
    EXPECT_EQ(bytes(dir + "/old.ayate"), QByteArray("0005\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/new.ayate"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"old.ayate"});  // no temporary left
}
