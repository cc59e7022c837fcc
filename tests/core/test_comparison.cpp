/*
 * Checks Comparison::compare, which splits two lists into items only in the first, items only in
 * the second, and common items, matching repeated items one to one. Fixed cases pin the order of
 * each output, and 200 random rounds compare the result with byRemoval, a direct quadratic
 * reference. The remaining tests cover how a number heading selects a Kind and how resultRow fills
 * a row for each Kind.
 */
#include "Comparison.h"

#include <gtest/gtest.h>

#include <random>

using Comparison::Kind;

namespace {

// The comparison done the slow way: every group-1 item searches what is left of group 2
// from its start and removes the item it matches.
Comparison::Split byRemoval(const QStringList &g1, QStringList g2)
{
    // Each removal takes the earliest remaining match. As a result, the leftovers in only2 keep
    // group 2's order and common follows group 1's order.
    Comparison::Split out;
    for (const QString &item : g1) {
        const int at = int(g2.indexOf(item));
        if (at >= 0) {
            out.common << item;
            g2.removeAt(at);
        } else {
            out.only1 << item;
        }
    }
    out.only2 = g2;
    return out;
}

struct Case {
    const char *name;
    QStringList g1, g2, only1, only2, common;
};

} // namespace

TEST(Comparison, SplitsTwoGroupsCountingRepeatedItems)
{
    const QString fatha = QStringLiteral("كَتَبَ");
    // In the first case, the two As of group 1 take the first and fourth items of group 2. That
    // leaves D and the last A for only2.
    const Case cases[] = {
        {"repeats matched one to one",
         {"A", "B", "A", "C"}, {"A", "C", "D", "A", "A"}, {"B"}, {"D", "A"}, {"A", "A", "C"}},
        {"identical groups", {"1", "2", "3"}, {"1", "2", "3"}, {}, {}, {"1", "2", "3"}},
        {"nothing shared", {"x", "y"}, {"z"}, {"x", "y"}, {"z"}, {}},
        {"empty group 2", {"x", "x"}, {}, {"x", "x"}, {}, {}},
        {"group 2 order kept for its leftovers", {"b"}, {"c", "b", "a", "c"}, {}, {"c", "a", "c"}, {"b"}},
        {"diacritics and blanks count", {fatha, "a b", "A"}, {"كتب", "a  b", "a"}, {fatha, "a b", "A"},
         {"كتب", "a  b", "a"}, {}},
    };
    for (const Case &c : cases) {
        const Comparison::Split s = Comparison::compare(c.g1, c.g2);
        EXPECT_EQ(s.only1, c.only1) << c.name;
        EXPECT_EQ(s.only2, c.only2) << c.name;
        EXPECT_EQ(s.common, c.common) << c.name;
    }
}

TEST(Comparison, AgreesWithTheComparisonByRemoval)
{
    std::mt19937 gen(17);
    // Six letters over lists up to 30 long force many repeated items, and the fixed seed makes any
    // failure repeatable.
    std::uniform_int_distribution<int> letter(0, 5), length(0, 30);
    for (int round = 0; round < 200; ++round) {
        QStringList g1, g2;
        for (int n = length(gen); n > 0; --n)
            g1 << QString(QChar(u'a' + letter(gen)));
        for (int n = length(gen); n > 0; --n)
            g2 << QString(QChar(u'a' + letter(gen)));
        const Comparison::Split fast = Comparison::compare(g1, g2), slow = byRemoval(g1, g2);
        ASSERT_EQ(fast.only1, slow.only1) << g1.join(',').toStdString() << " / " << g2.join(',').toStdString();
        ASSERT_EQ(fast.only2, slow.only2);
        ASSERT_EQ(fast.common, slow.common);
    }
}

TEST(Comparison, KindIsNamedByTheNumberHeading)
{
    EXPECT_EQ(Comparison::kindOf(QStringLiteral("رقم الكلمة")), Kind::Words);
    EXPECT_EQ(Comparison::kindOf(QStringLiteral("رقم السورة")), Kind::Surahs);
    EXPECT_EQ(Comparison::kindOf(QStringLiteral("رقم الآية")), Kind::Verses);
    // An empty heading gives Verses.
    EXPECT_EQ(Comparison::kindOf(QString()), Kind::Verses);
    for (Kind k : {Kind::Verses, Kind::Surahs, Kind::Words})
        EXPECT_EQ(Comparison::kindOf(Comparison::numberHeading(k)), k);
}

TEST(Comparison, ResultRowsOfEachKind)
{
    struct RowCase {
        Kind kind;
        QString item;
        int index;
        QString id, name, number;
    };
    const RowCase cases[] = {
        {Kind::Words, "كلمة", 3, "", "كلمة", "3"},
        {Kind::Verses, "1", 1, "1", "001-الفاتحة", "1"},
        {Kind::Verses, "8", 1, "8", "002-البقرة", "1"},       // 7 verses in the first surah
        {Kind::Verses, "0300", 2, "0300", "003-آل عمران", "7"},  // 7 + 286 verses before it
        {Kind::Verses, "6236", 1, "6236", "114-الناس", "6"},
        {Kind::Surahs, "2", 1, "2", "البقرة", "2"},
        {Kind::Surahs, "114", 9, "114", "الناس", "114"},
    };
    for (const RowCase &c : cases) {
        const Comparison::Row r = Comparison::resultRow(c.kind, c.item, c.index);
        EXPECT_EQ(r.id, c.id) << c.item.toStdString();
        EXPECT_EQ(r.name, c.name) << c.item.toStdString();
        EXPECT_EQ(r.number, c.number) << c.item.toStdString();
    }
}
