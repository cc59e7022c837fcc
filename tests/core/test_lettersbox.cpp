// The letters box: letter lines of a text under each scheme, orders, whole-table
// statistics, clicks and summing, and the selection read-outs.
#include "Corpus.h"
#include "Letters.h"
#include "StringGrid.h"
#include "TriCodes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Letters::Order;
using Letters::Scheme;

// Each test in this fixture starts and ends with every slot of the shared code table Tri::shif at
// zero, so codes written by one test cannot change the code totals that another test expects.
class LettersBox : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        Tri::shif.fill(0);
    }
};

// Expected boxes are written as one literal with '|' between lines, and splitting turns it into
// the QStringList that the box functions return, so no expected line may itself contain '|'.
QStringList split(const QString &joined) { return joined.split(QLatin1Char('|')); }

// Builds the context that the box functions read. firstScript is derived rather than passed: it is
// true only when setchar equals Alphabet::first, so the tests that pass Alphabet::hafs get false.
Letters::Context context(Scheme scheme, const QString &setchar, Order order = Order::Descending)
{
    Letters::Context ctx;
    ctx.order = order;
    ctx.scheme = scheme;
    ctx.firstScript = setchar == Alphabet::first;
    ctx.setchar = setchar;
    return ctx;
}

// Verse 81:8 of the Hafs text (waw separated): hamza, hamza seats, ta marbuta.
const QString kVerse = QStringLiteral("وَ إِذَا الْمَوْءُدَةُ سُئِلَتْ");

} // namespace

// Counts per letter in kVerse differ by scheme. Detailed keeps each form, so the two plain alifs,
// إ and ء each get their own line. Under Hija, إ joins the alif (2 + 1 = 003), ة and ئ appear as ه
// and ي, and ء keeps its own line. Under Abjad, ء joins the alif as well, giving 004 and ten
// distinct letters.
TEST_F(LettersBox, SingleTextUnderEachScheme)
{
    struct Case
    {
        Scheme scheme;
        const char *name;
        QString lines;
    };
    // These are the eighteen letters absent under both folding schemes. Detailed's absent list has
    // 23 lines because it also lists forms such as أ, ؤ and ى, which the folding schemes merge
    // into other letters.
    const QString absent28 = QStringLiteral("0 = ب|0 = ث|0 = ج|0 = ح|0 = خ|0 = ر|0 = ز|0 = ش|0 = ص|0 = ض|0 = ط|0 = ظ|"
                                            "0 = ع|0 = غ|0 = ف|0 = ق|0 = ك|0 = ن");
    const Case cases[] = {
        {Scheme::Detailed, "every form",
         QStringLiteral("الحروف 12|----------------|"
                        " 002 = و| 002 = ل| 002 = ا| 001 = م| 001 = س| 001 = ذ| 001 = د| 001 = ت| 001 = ة| 001 = ئ|"
                        " 001 = إ| 001 = ء|"
                        " ----------------|حروف لم تذكر 23| ----------------|"
                        "0 = أ|0 = ب|0 = ث|0 = ج|0 = ح|0 = خ|0 = ر|0 = ز|0 = ش|0 = ص|0 = ض|0 = ط|0 = ظ|0 = ع|0 = غ|"
                        "0 = ف|0 = ق|0 = ك|0 = ن|0 = ه|0 = ؤ|0 = ي|0 = ى")},
        {Scheme::Hija, "29 letters",
         QStringLiteral("الحروف 11|----------------|"
                        " 003 = ا| 002 = و| 002 = ل| 001 = ي| 001 = ه| 001 = م| 001 = س| 001 = ذ| 001 = د| 001 = ت|"
                        " 001 = ء|"
                        " ----------------|حروف لم تذكر 18| ----------------|")
             + absent28},
        {Scheme::Abjad, "28 letters",
         QStringLiteral("الحروف 10|----------------|"
                        " 004 = ا| 002 = و| 002 = ل| 001 = ي| 001 = ه| 001 = م| 001 = س| 001 = ذ| 001 = د| 001 = ت|"
                        " ----------------|حروف لم تذكر 18| ----------------|")
             + absent28},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The mask "000" pads each count to three digits, and each letter line starts with a
        // blank. The box runs: header, rule, letter lines by descending count, rule, absent count,
        // rule, then one "0 = letter" line per absent letter.
        EXPECT_EQ(Letters::singleText(kVerse, QStringLiteral("000"), context(c.scheme, Alphabet::hafs)),
                  split(c.lines));
    }
}

TEST_F(LettersBox, FirstScriptAndEmptyText)
{
    // Under the first script the folding schemes find absent letters among 28 letters, and a
    // verse with every letter has none.
    const QString all28 = Letters::kAlphabet28;
    // The text is the 28 letters with its first letter repeated, so under Occurrence order that
    // letter leads with 002 and the rest follow with 001 in the order they appear.
    const QStringList box = Letters::singleText(all28 + all28.left(1), QStringLiteral("000"),
                                                context(Scheme::Hija, Alphabet::first, Order::Occurrence));
    // There are two header lines, 28 letter lines and three closing lines (rule, absent count, end
    // rule), with no absent-letter lines because no letter is missing.
    ASSERT_EQ(box.size(), 2 + 28 + 3);
    EXPECT_EQ(box.at(0), QStringLiteral("الحروف 28"));
    EXPECT_EQ(box.at(2), QStringLiteral(" 002 = ا"));
    EXPECT_EQ(box.at(3), QStringLiteral(" 001 = ب"));
    // Index 31 is 2 + 28 + 1, because the absent count sits right after the rule that closes the
    // letter lines.
    EXPECT_EQ(box.at(31), QStringLiteral("حروف لم تذكر 0"));
    EXPECT_EQ(box.last(), Letters::kEndRule);

    // An empty text produces no lines at all, not a header with zero counts.
    EXPECT_TRUE(Letters::singleText(QString(), QStringLiteral("000"), context(Scheme::Detailed, Alphabet::hafs))
                    .isEmpty());
}

TEST_F(LettersBox, OrdersCompareCountsAsNumbers)
{
    // Counts of one, three and four digits under a three-digit mask, with ties.
    const QString text = QString(1000, QChar(u'ب')) + QString(999, QChar(u'ت')) + QStringLiteral("ثثثثث")
                         + QStringLiteral("جججججح") + QStringLiteral("ا");
    Letters::Tally tally;
    tally.add(text);
    const QString mask = QStringLiteral("000");
    const QStringList ascending = Letters::letterLines(tally, mask, Order::Ascending);
    // Within ties the ascending order is fixed: ا comes before ح, and ث before ج.
    const QStringList expected = split(QStringLiteral(" 001 = ا| 001 = ح| 005 = ث| 005 = ج| 999 = ت| 1000 = ب"));
    EXPECT_EQ(ascending, expected);

    QStringList descending = Letters::letterLines(tally, mask, Order::Descending);
    // Reversing the descending list must reproduce the ascending one, so descending breaks the
    // same ties in the opposite direction.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);  // the exact reverse, ties included

    EXPECT_EQ(Letters::letterLines(tally, mask, Order::Alphabetical),
              split(QStringLiteral(" 001 = ا| 1000 = ب| 999 = ت| 005 = ث| 005 = ج| 001 = ح")));
    // Occurrence follows first appearance in the text, which is why ا, appended at the end, comes
    // last here although Alphabetical puts it first.
    EXPECT_EQ(Letters::letterLines(tally, mask, Order::Occurrence),
              split(QStringLiteral(" 1000 = ب| 999 = ت| 005 = ث| 005 = ج| 001 = ح| 001 = ا")));
}

TEST_F(LettersBox, AbsentLettersFollowTheOrder)
{
    Letters::Tally tally;
    tally.add(QStringLiteral("ب"));
    // The Hafs alphabet puts the hamza seats after the alif; the ascending (sorted) list
    // orders the absent letters among themselves.
    const QString alphabet = QStringLiteral("ءاأإب");
    EXPECT_EQ(Letters::absentLetters(tally, alphabet, Order::Descending), QStringLiteral("ءاأإ"));
    EXPECT_EQ(Letters::absentLetters(tally, alphabet, Order::Ascending), QStringLiteral("ءأإا"));
}

TEST_F(LettersBox, WholeTableVerseAndSurahMode)
{
    StringGridData grid;
    grid.setRowCount(3);
    // In verse mode the text is read from column 4 and a word count from column 5, for rows 1 and
    // 2.
    grid.setCell(4, 1, QStringLiteral("بسم الله"));
    grid.setCell(5, 1, QStringLiteral("2"));
    grid.setCell(4, 2, QStringLiteral("الحمد لله"));
    grid.setCell(5, 2, QStringLiteral("2"));
    Letters::Context ctx = context(Scheme::Detailed, Alphabet::first, Order::Alphabetical);
    ctx.codeComputation = true;
    Tri::shif.fill(1);

    // The expected header is 2 verses, 2 + 2 = 4 words, 7 + 8 = 15 letters, and 8 distinct letters
    // (ا ب ح د س ل م ه). The code is 15 because every slot holds 1. The 28 − 8 = 20 absent letters
    // follow, starting with ت in alphabetical order.
    const QStringList verses = Letters::kol_ayat_souar(grid, 1, 2, true, {}, ctx);
    const QStringList head = split(QStringLiteral("الآيات   2|الكلمات  4|الحروف 15|الحروف الأبجدية 8|الشيفرة 15|"
                                                  "-------------------|"
                                                  " 00002 = ا| 00001 = ب| 00001 = ح| 00001 = د| 00001 = س| 00005 = ل|"
                                                  " 00002 = م| 00002 = ه| ---------------|حروف لم تذكر 20|"
                                                  " ---------------"));
    EXPECT_EQ(verses.mid(0, head.size()), head);
    // After the header the box holds exactly the 20 absent-letter lines.
    EXPECT_EQ(verses.size(), head.size() + 20);
    EXPECT_EQ(verses.at(head.size()), QStringLiteral("0 = ت"));

    // Surah mode: the surah texts of the numbers in column 1, verses total from column 4.
    StringGridData surahs;
    surahs.setRowCount(3);
    surahs.setCell(1, 1, QStringLiteral("2"));
    surahs.setCell(4, 1, QStringLiteral("3"));
    surahs.setCell(5, 1, QStringLiteral("4"));
    surahs.setCell(1, 2, QStringLiteral("1"));
    surahs.setCell(4, 2, QStringLiteral("7"));
    surahs.setCell(5, 2, QStringLiteral("9"));
    // souar is indexed by the surah number in column 1, so row 1's "2" takes "تت" and row 2's "1"
    // takes "ببب". The empty entry at index 0 is referenced by neither row.
    const QStringList souar = {QString(), QStringLiteral("ببب"), QStringLiteral("تت")};
    ctx.codeComputation = false;
    ctx.order = Order::Descending;
    // The totals are 3 + 7 = 10 verses from column 4, 4 + 9 = 13 words from column 5, 3 + 2 = 5
    // letters and 2 distinct letters. In descending order, ب with 3 comes before ت with 2.
    EXPECT_EQ(Letters::kol_ayat_souar(surahs, 1, 2, false, souar, ctx).mid(0, 8),
              split(QStringLiteral("السور   2|الآيات  10|الكلمات  13|الحروف 5|الحروف الأبجدية 2|"
                                   "-------------------| 00003 = ب| 00002 = ت")));

    // The code total of the rows stops at the 64-bit limit instead of wrapping.
    Tri::shif.fill(0);
    // Two rows each coding max/2 + 1 add up to more than the largest qint64, so the expected code
    // line shows that maximum.
    Tri::shif[Tri::codeSlot(QChar(u'ب'))] = std::numeric_limits<qint64>::max() / 2 + 1;
    StringGridData codes;
    codes.setRowCount(3);
    codes.setCell(4, 1, QStringLiteral("ب"));
    codes.setCell(4, 2, QStringLiteral("ب"));
    ctx.codeComputation = true;
    EXPECT_TRUE(Letters::kol_ayat_souar(codes, 1, 2, true, {}, ctx)
                    .contains(QStringLiteral("الشيفرة ") + QString::number(std::numeric_limits<qint64>::max())));
    // Each row codes −3,000,000,000, which is beyond the 32-bit range. The total of −6,000,000,000
    // must come out exact, so negative codes are added as they are, in 64 bits.
    Tri::shif[Tri::codeSlot(QChar(u'ب'))] = -3000000000LL;
    EXPECT_TRUE(Letters::kol_ayat_souar(codes, 1, 2, true, {}, ctx).contains(QStringLiteral("الشيفرة -6000000000")));
    ctx.codeComputation = false;

    // An empty table gives nothing.
    StringGridData empty;
    empty.setRowCount(2);
    // When the only row in range has no text, the result is an empty list rather than a box of
    // zero totals.
    EXPECT_TRUE(Letters::kol_ayat_souar(empty, 1, 1, true, {}, ctx).isEmpty());
}

// Detailed under the first script matches Abjad in both label and column counts: 6 and 6, or 6 and
// 7 with code computation. Detailed under the Hafs script needs 7 and 8, and Hija needs 6 and 7
// even without code.
TEST_F(LettersBox, ColumnCountsAndSchemeLabels)
{
    struct Case
    {
        Scheme scheme;
        bool firstScript;
        bool code;
        int text, table;
        const char *label;
    };
    const Case cases[] = {
        {Scheme::Detailed, true, false, 6, 6, "الحروف الأبجدية "},
        {Scheme::Detailed, true, true, 6, 7, "الحروف الأبجدية "},
        {Scheme::Detailed, false, false, 7, 8, "الحروف مفصلة "},
        {Scheme::Hija, false, false, 6, 7, "الحروف الهجائية "},
        {Scheme::Abjad, false, false, 6, 6, "الحروف الأبجدية "},
        {Scheme::Abjad, false, true, 6, 7, "الحروف الأبجدية "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Letters::columnsForText(c.scheme, c.firstScript), c.text);
        EXPECT_EQ(Letters::columnsForTable(c.scheme, c.firstScript, c.code), c.table);
        EXPECT_EQ(Letters::schemeLabel(c.scheme, c.firstScript), QString::fromUtf8(c.label));
    }
}

// Detailed keeps أ. Hija folds it into ا but leaves ء alone. Abjad also folds ء into ا and ة into
// ه, which is why the Abjad box has no ء line.
TEST_F(LettersBox, FoldingFollowsTheScheme)
{
    EXPECT_EQ(Letters::fold(QChar(u'أ'), Scheme::Detailed), QChar(u'أ'));
    EXPECT_EQ(Letters::fold(QChar(u'أ'), Scheme::Hija), QChar(u'ا'));
    EXPECT_EQ(Letters::fold(QChar(u'ء'), Scheme::Hija), QChar(u'ء'));
    EXPECT_EQ(Letters::fold(QChar(u'ء'), Scheme::Abjad), QChar(u'ا'));
    EXPECT_EQ(Letters::fold(QChar(u'ة'), Scheme::Abjad), QChar(u'ه'));
}

TEST_F(LettersBox, ClicksAndSumming)
{
    // The lines by index are: 0 header (12), 1 rule, 2 ب with 7, 3 ت with 5, 4 rule, 5 absent
    // count 3, 6 rule, 7 ث with 0.
    const QStringList box = split(QStringLiteral("الحروف 12|----------------| 007 = ب| 005 = ت|"
                                                 " ----------------|حروف لم تذكر 3| ----------------|0 = ث"));
    Letters::Sum sum;
    // Summing off: the line's number alone.
    Letters::click(box, 0, false, sum);
    EXPECT_EQ(Letters::sumReadout(sum), QStringLiteral("2.2.3  =  12") + QString(13, QLatin1Char(' ')));
    // A click on the zero line replaces the earlier value, and zero gives an empty read-out.
    Letters::click(box, 7, false, sum);
    EXPECT_EQ(sum.p9, 0);
    EXPECT_TRUE(Letters::sumReadout(sum).isEmpty());

    // Summing on: only letter lines add.
    sum.clear();
    // Of the five clicked lines only 2 and 3 add, giving 7 + 5 = 12, and their letters are
    // appended with a blank before each. The header, the absent count and the zero line add
    // neither a number nor a letter.
    for (int i : {0, 2, 3, 5, 7})
        Letters::click(box, i, true, sum);
    EXPECT_EQ(sum.p9, 12);
    EXPECT_EQ(sum.t, QStringLiteral(" ب ت"));
    EXPECT_EQ(Letters::sumReadout(sum), QStringLiteral("2.2.3  =  12") + QString(13, QLatin1Char(' ')) + QStringLiteral(" ب ت"));

    // lineLetter reads the letter after "= ". The header line has none, so it gives a null QChar.
    EXPECT_EQ(Letters::lineLetter(box.at(2)), QChar(u'ب'));
    EXPECT_TRUE(Letters::lineLetter(box.at(0)).isNull());
}

TEST_F(LettersBox, ReverseKeepsTheRules)
{
    QStringList box = split(QStringLiteral("الحروف 2|----------------| 002 = ب| 001 = ت| ----------------|x"));
    // reverse flips only the letter lines between the first two rules. The header, the rules and
    // the line after them stay in place.
    Letters::reverse(box);
    EXPECT_EQ(box, split(QStringLiteral("الحروف 2|----------------| 001 = ت| 002 = ب| ----------------|x")));
}

TEST_F(LettersBox, SelectionReadout)
{
    Letters::Selection s;
    s.text = QStringLiteral("بسم الله الرحمن الرحيم");
    s.sel = QStringLiteral("الله");
    // selEnd 8 is the end of "الله" in the text: "بسم" (3 characters), a blank, then 4 more.
    s.selEnd = 8;
    EXPECT_EQ(Letters::selectionReadout(s), QStringLiteral("الكلمات 1    الحروف 4"));

    // Ordinals within the shown text, then over the rows above.
    s.wordOrdinal = s.letterOrdinal = true;
    // Ordinals count up to the selection's end: word 2 and letter 3 + 4 = 7, each shown with its
    // factorisation, and a prime shows as itself.
    EXPECT_EQ(Letters::selectionReadout(s),
              QStringLiteral("الكلمات 1    الحروف 4    الكلمة رقم 2 = 2    الحرف رقم 7 = 7"));
    s.wordsAbove = 7;
    s.lettersAbove = 29;
    // The rows above shift the ordinals: 7 + 2 = 9 = 3.3, and 29 + 7 = 36 = 2.2.3.3.
    EXPECT_EQ(Letters::selectionReadout(s),
              QStringLiteral("الكلمات 1    الحروف 4    الكلمة رقم 9 = 3.3    الحرف رقم 36 = 2.2.3.3"));

    // Without repetition: distinct letters, and no letter ordinal.
    s.count.distinct = true;
    // With distinct set, ا, ل and ه are counted once each, giving 3, and the letter ordinal is
    // dropped.
    EXPECT_EQ(Letters::selectionReadout(s), QStringLiteral("الكلمات 1    الحروف 3    الكلمة رقم 9 = 3.3"));

    // Code computation: the code sum and its factorisation, or the numeric ordering.
    Tri::shif.fill(0);
    Tri::shif[Tri::codeSlot(QChar(u'ا'))] = 1;
    Tri::shif[Tri::codeSlot(QChar(u'ل'))] = 30;
    Tri::shif[Tri::codeSlot(QChar(u'ه'))] = 5;
    s.wordOrdinal = false;
    s.code = true;
    // The code sum still adds every occurrence, even though the letter count is distinct: 1 + 30 +
    // 30 + 5 = 66 = 2.3.11.
    EXPECT_EQ(Letters::selectionReadout(s), QStringLiteral("الكلمات 1    الحروف 3     الشيفرة 66 = 2.3.11"));
    s.numeric = true;
    // With numeric set, the read-out lists the code of each letter in text order, joined by dots,
    // instead of the sum.
    EXPECT_EQ(Letters::selectionReadout(s), QStringLiteral("الكلمات 1    الحروف 3     الترتيب الرقمي 1.30.30.5"));

    // readable is false when the text is blank, when the selection is a blank, and when the
    // selection is empty.
    EXPECT_FALSE(Letters::readable(QStringLiteral(" "), QStringLiteral("x")));
    EXPECT_FALSE(Letters::readable(s.text, QStringLiteral(" ")));
    EXPECT_FALSE(Letters::readable(s.text, QString()));
}

TEST_F(LettersBox, RankAmongOccurrences)
{
    const Tri::MatchOptions o;   // the search options as the program starts
    // The second lam of "الله", no row above.
    EXPECT_EQ(Letters::rank(QStringLiteral("ل"), QStringView(u"ال"), {}, o), 2);
    // Occurrences in the rows above count too.
    EXPECT_EQ(Letters::rank(QStringLiteral("الله"), QStringView(u"بسم "),
                            {QStringLiteral("الله الله"), QStringLiteral("لله")}, o),
              3);
    // rankReadout quotes the phrase and appends the rank with its factorisation, here 12 = 2.2.3.
    EXPECT_EQ(Letters::rankReadout(QStringLiteral("الله"), 12),
              QStringLiteral("     عبارة   ' الله '   ترتيبها بين مثيلاتها في الجدول  12 = 2.2.3"));
}
