// What the word statistics share: the captions of the word-sort commands, a display-box
// selection widened to whole words, the scope text of the word searches with its title
// endings, and the search items.
#include "Corpus.h"
#include "TriTables.h"
#include "WordSort.h"

#include <gtest/gtest.h>

// Declared here without a header; SetUp calls it before anything is loaded.
void zilmoraInitResources();

namespace {

TEST(WordSortCaption, ByModeScopeAndCount)
{
    using WordSort::TableScope;
    // Every caption starts with this prefix, which ends with a blank.
    const QString p = QStringLiteral("فرز كلمات وحروف ");
    struct Case {
        TableScope scope;
        QString expected;
    };
    // The first field picks verse wording (true) or surah wording. The second picks the
    // selected-rows wording. A count of 6236 verses or 114 surahs gives the whole-text wording,
    // followed by three blanks when the second field is set.
    const Case cases[] = {
        {{true, false, 6236}, p + QStringLiteral("كل آيات القرآن الكريم")},
        {{true, false, 7}, p + QStringLiteral("7 آيات التي في الجدول")},
        // The count phrases of one and two begin with a blank of their own.
        {{true, false, 1}, p + QStringLiteral(" آية واحدة التي في الجدول")},
        {{true, true, 1, QStringLiteral("255"), QStringLiteral("002-البقرة")},
         p + QStringLiteral("الآية رقم 255 من سورة 002-البقرة")},
        {{true, true, 12}, p + QStringLiteral("الآيات المحددة من القرآن الكريم   12 آية")},
        {{true, true, 6236}, p + QStringLiteral("كل آيات القرآن الكريم   ")},
        {{false, false, 114}, p + QStringLiteral("كل سُور القرآن الكريم")},
        {{false, false, 2}, p + QStringLiteral(" سُورتين إثنتين التي في الجدول")},
        {{false, true, 1, {}, {}, QStringLiteral("الفاتحة")}, p + QStringLiteral("سورة الفاتحة")},
        {{false, true, 3}, p + QStringLiteral("السُور المحددة من القرآن الكريم   3 سُور")},
        {{false, true, 114}, p + QStringLiteral("كل سُور القرآن الكريم   ")},
    };
    // The expected caption is the failure message, so the case is easy to find.
    for (const Case &c : cases)
        EXPECT_EQ(WordSort::tableCaption(c.scope), c.expected) << qPrintable(c.expected);
}

TEST(WordSortSelection, WidenedToWholeWords)
{
    // "قال كتابهم ربنا": قال 0-2, blank 3, كتابهم 4-9, blank 10, ربنا 11-14.
    const QString text = QStringLiteral("قال كتابهم ربنا");
    struct Case {
        const char *what;
        int start, end;
        QString expected;
    };
    // For 8 to 13: 8 lies inside كتابهم and is widened back to 4. 13 lies inside ربنا and is
    // widened on to 15, the end bound being exclusive, as the whole-text case 0 to 15 shows.
    const Case cases[] = {
        {"middle letters of a word", 6, 8, QStringLiteral("كتابهم")},
        {"end of one word to the start of the next", 8, 13, QStringLiteral("كتابهم ربنا")},
        {"beginning with a blank is not widened to the left", 3, 6, QStringLiteral(" كتابهم")},
        {"ending with a blank is not widened to the right", 1, 4, QStringLiteral("قال ")},
        {"the whole text", 0, 15, text},
        {"an empty selection", 5, 5, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordSort::wholeWords(text, c.start, c.end), c.expected) << c.what;
    // Diacritics belong to the word they stand in.
    EXPECT_EQ(WordSort::wholeWords(QStringLiteral("بِسْمِ ٱللَّهِ"), 9, 10), QStringLiteral("ٱللَّهِ"));
}

class WordSortScope : public ::testing::Test
{
protected:
    // Runs before each test, in this order: resources, the surah tables, the stored text, install
    // with "1", then zubrani_show.
    void SetUp() override
    {
        zilmoraInitResources();
        Tri::surah_souar();
        c.loadStored();
        c.installAtStartup(QStringLiteral("1"));
        c.zubrani_show();
    }
    Corpus c;
};

TEST_F(WordSortScope, TextByOptionAndMode)
{
    using WordSort::ScopeInput;
    const QString all = WordSort::scopeText(c, {false, true});
    // kVerses - 1 line breaks means one verse per line and no trailing break.
    EXPECT_EQ(all.count(QLatin1Char('\n')), Corpus::kVerses - 1);
    EXPECT_TRUE(all.startsWith(c.verse(1) + QLatin1Char('\n')));
    EXPECT_EQ(WordSort::scopeText(c, {false, false}), c.alkol_souar_souar);
    const QStringList rows = {c.verse(2), c.verse(7)};
    // Each table row is preceded by a line break, so this text starts with one, unlike the
    // whole-text form.
    EXPECT_EQ(WordSort::scopeText(c, {true, true, rows}), QLatin1Char('\n') + c.verse(2) + QLatin1Char('\n') + c.verse(7));
    EXPECT_EQ(WordSort::scopeText(c, {true, false, {}, 5}), c.souar.at(5));
    // The no-result row has no surah: the scope is empty.
    EXPECT_TRUE(WordSort::scopeText(c, {true, false, {}, 0}).isEmpty());
}

TEST(WordSortEnding, ByOptionAndMode)
{
    const WordSort::Endings e{QStringLiteral("  في القرآن الكريم كله"), QStringLiteral("  في "),
                              QStringLiteral("  في سورة ")};
    struct Case {
        WordSort::EndingInput in;
        QString expected;
    };
    // A count of 6236 gives the whole-text ending even for a selection; 20 selected rows give the
    // count phrase. The surah name is used only when the first field is set.
    const Case cases[] = {
        {{false, true, 20}, e.whole},
        {{true, true, 6236}, e.whole},
        {{true, true, 20}, QStringLiteral("  في 20  آية المعروضة في جدول الآيات")},
        {{true, false, 3, QStringLiteral("المائدة")}, QStringLiteral("  في سورة المائدة")},
        {{false, false, 3, QStringLiteral("المائدة")}, e.whole},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordSort::scopeEnding(e, c.in), c.expected) << qPrintable(c.expected);
}

TEST(WordSortItems, OneItemOrOnePerCharacter)
{
    // With the flag off, the text is one search item; with it on, each character becomes an item
    // of its own.
    EXPECT_EQ(WordSort::searchItems(QStringLiteral("قل"), false), QStringList{QStringLiteral("قل")});
    EXPECT_EQ(WordSort::searchItems(QStringLiteral("قل"), true), (QStringList{QStringLiteral("ق"), QStringLiteral("ل")}));
}

} // namespace
