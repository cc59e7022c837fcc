#include "TextFile.h"
#include "TriCodes.h"
#include "TriLetters.h"

#include <gtest/gtest.h>
#include <QFile>

#include <climits>
#include <iostream>

void zilmoraInitResources();

namespace {

// Every test starts and ends with a zero code table.
class Letters : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() { Tri::shif.fill(0); }
};

// The counting options of the scheme items and the two Hafs orthography items.
Tri::CountOptions countOptions(bool hija, bool abjad, bool n5, bool n140)
{
    Tri::CountOptions o;
    o.scheme = abjad ? Tri::LetterScheme::Abjad : hija ? Tri::LetterScheme::Hija : Tri::LetterScheme::Detailed;
    o.hafs = n5 || n140;
    return o;
}

struct TextInt
{
    const char16_t *text;
    int expected;
};

QString q(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

TEST_F(Letters, WordCount)
{
    const TextInt cases[] = {
        {u"بسم الله الرحمن الرحيم", 4},
        {u"  بسم  الله  ", 2},                       // runs of blanks count once
        {u"اللَّهِ", 1},                              // trailing diacritic trimmed
        {u"قُلْ هُوَ اللَّهُ أَحَدٌ", 4},
        {u"اياك نعبد و اياك نستعين", 5},            // the separated waw is a word
        {u"1 بسم 2", 1},                              // digits trimmed at both ends
        {u"بسم\r\nالله الرحمن", 3},                  // a line break adds a word
        {u"ـ", 1},                                    // tatweel is a letter
        {u"", 0},                                     // no letter: no word
        {u"   ", 0},
        {u"12 34", 0},
        {u"\u064E\u064F", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tri::nb_kalimat(q(c.text)), c.expected) << q(c.text).toStdString();
}

TEST_F(Letters, LetterCounts)
{
    // nb_harf, nb_harf_istifham, nb_ramz_harf
    struct Case { const char16_t *text; int harf, istifham, ramz; };
    const Case cases[] = {
        {u"ءأإآؤئ", 6, 6, 6},                         // hamza and its seats are letters
        {u"بِسْمِ", 3, 3, 3},                         // diacritics are not
        {u"رَحْمَٰن", 4, 4, 4},                       // dagger alif is not
        {u"عَلَيْهِۦ", 4, 4, 4},                      // small yeh is not
        {u"ـ", 1, 1, 1},                              // tatweel is
        {u"abc", 3, 3, 3},
        {u"ب؟ت", 2, 3, 2},
        {u"ف&ع&ل", 3, 3, 5},
        {u"؟&ۦ", 0, 1, 1},
        {u"", 0, 0, 0},
        {u"12 ،.", 0, 0, 0},
    };
    for (const auto &c : cases) {
        const QString t = q(c.text);
        EXPECT_EQ(Tri::nb_harf(t), c.harf) << t.toStdString();
        EXPECT_EQ(Tri::nb_harf_istifham(t), c.istifham) << t.toStdString();
        EXPECT_EQ(Tri::nb_ramz_harf(t), c.ramz) << t.toStdString();
    }
    EXPECT_EQ(Tri::nb_char(q(u"باب ب"), QChar(0x0628)), 3);
    EXPECT_EQ(Tri::nb_char(QString(), QChar(0x0628)), 0);
}

// Distinct letters under the three schemes; folding only in orthographies 2 and 4.
TEST_F(Letters, DistinctLettersUnderSchemes)
{
    struct Case { const char16_t *text; bool hija, abjad, n5, n140; int expected; };
    const Case cases[] = {
        {u"أإآا", false, false, true, false, 4},     // every form apart
        {u"أإآا", true, false, true, false, 1},      // 29 letters, Hafs
        {u"أإآا", true, false, false, true, 1},      // 29 letters, Hafs without diacritics
        {u"أإآا", true, false, false, false, 4},     // 29 letters, modern: no folding
        {u"أإآا", false, true, false, false, 4},     // 28 letters, modern: no folding
        {u"ءا", true, false, true, false, 2},        // hamza stays apart among 29
        {u"ءا", false, true, true, false, 1},        // and joins the alif among 28
        {u"ءا", false, true, false, false, 2},
        {u"ىيئ", true, false, true, false, 1},
        {u"ىيئ", false, false, true, false, 3},
        {u"ؤو ةه", false, true, false, true, 2},
        {u"بِسْمِ اللَّهِ", false, false, false, false, 6},
        {u"abca ۦ", true, false, true, false, 3},    // letters outside the Arabic block
        {u"ۦۦ ٰ", false, false, false, false, 0},
        {u"", true, true, true, true, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tri::nb_harf_abjadi(q(c.text), countOptions(c.hija, c.abjad, c.n5, c.n140)), c.expected)
            << q(c.text).toStdString() << " hija=" << c.hija << " abjad=" << c.abjad
            << " N5=" << c.n5 << " N140=" << c.n140;
    }
}

// The letters-column value and its two variants follow code mode and distinct counting.
TEST_F(Letters, CountingDispatchers)
{
    Tri::shif[Tri::codeSlot(QChar(0x0627))] = 1;   // ا
    Tri::shif[Tri::codeSlot(QChar(0x0628))] = 2;   // ب
    const QString bab = q(u"باب");                  // 3 letters, 2 distinct, code sum 5
    struct Case { bool code, distinct; qint64 horouf, harf; int horoufSel; };
    const Case cases[] = {
        {false, false, 3, 3, 3},
        {true, false, 5, 5, 3},
        {false, true, 2, 3, 2},
        {true, true, 5, 5, 2},
    };
    for (const auto &c : cases) {
        Tri::CountOptions o;
        o.code = c.code;
        o.distinct = c.distinct;
        EXPECT_EQ(Tri::nb_horouf(bab, o), c.horouf) << c.code << c.distinct;
        EXPECT_EQ(Tri::_nb_harf(bab, o), c.harf) << c.code << c.distinct;
        EXPECT_EQ(Tri::_nb_horouf(bab, o), c.horoufSel) << c.code << c.distinct;
    }
}

TEST_F(Letters, FoldingAndHijaia)
{
    struct Case { char16_t in, out, outAbjad; };
    const Case cases[] = {
        {0x0622, 0x0627, 0x0627}, {0x0623, 0x0627, 0x0627}, {0x0625, 0x0627, 0x0627},
        {0x0627, 0x0627, 0x0627}, {0x0626, 0x064A, 0x064A}, {0x0649, 0x064A, 0x064A},
        {0x0624, 0x0648, 0x0648}, {0x0629, 0x0647, 0x0647}, {0x0621, 0x0621, 0x0627},
        {0x0628, 0x0628, 0x0628}, {0x064E, 0x064E, 0x064E}, {u' ', u' ', u' '},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tri::fold(QChar(c.in), false).unicode(), c.out) << int(c.in);
        EXPECT_EQ(Tri::fold(QChar(c.in), true).unicode(), c.outAbjad) << int(c.in);
    }
    const QString t = q(u"بى ء");
    EXPECT_EQ(Tri::hijaia(t, 2, false), QChar(0x064A));
    EXPECT_EQ(Tri::hijaia(t, 4, false), QChar(0x0621));
    EXPECT_TRUE(Tri::hijaia(t, 0, false).isNull());
    EXPECT_TRUE(Tri::hijaia(t, 5, false).isNull());
    EXPECT_EQ(Tri::hijaia(t, 4, true), QChar(0x0627));
}

TEST_F(Letters, Predicates)
{
    struct Case { const char16_t *text; bool tashkil, wildcard, digits, marksOnly; };
    const Case cases[] = {
        {u"", false, false, false, false},
        {u"بِسْم", true, false, false, false},
        {u"رَحْمَٰن", true, false, false, false},
        {u"ٰ", true, false, false, true},            // dagger alif is in the set
        {u"\u064E\u064F", true, false, false, true},
        {u"\u064E ", true, false, false, false},
        {u"ب؟", false, true, false, false},
        {u"0123456789", false, false, true, false},
        {u"12a", false, false, false, false},
        {u"١٢٣", false, false, false, false},        // Arabic-Indic digits are no decimal digits here
        {u"ـۦ", false, false, false, false},
    };
    for (const auto &c : cases) {
        const QString t = q(c.text);
        EXPECT_EQ(Tri::includ_tashkil(t), c.tashkil) << t.toStdString();
        EXPECT_EQ(Tri::istifham_o_n(t), c.wildcard) << t.toStdString();
        EXPECT_EQ(Tri::number_only(t), c.digits) << t.toStdString();
        EXPECT_EQ(Tri::_7arakat_only(t), c.marksOnly) << t.toStdString();
    }
    EXPECT_TRUE(Tri::includ_char(q(u"قل"), QChar(0x0644)));
    EXPECT_FALSE(Tri::includ_char(QString(), QChar(0x0644)));
}

TEST_F(Letters, StrippingRoutines)
{
    struct Case { const char16_t *in; QString (*fn)(const QString &); const char16_t *out; };
    const Case cases[] = {
        {u"بِسْمِ اللَّهِ رَحْمَٰنِ", Tri::naz3_tashkil, u"بسم الله رحمن"},
        {u"عَلَيْهِۦ", Tri::naz3_tashkil, u"عليهۦ"},   // small yeh is no diacritic
        {u"", Tri::naz3_tashkil, u""},
        {u"بِسْمِ 12، ـۦ x", Tri::khalam, u"بسمـۦx"},
        {u"003-آل عمران ١", Tri::ma3adalar9am, u"-آل عمران ١"},
        {u"  قل هو  ", Tri::naz3_almasafa, u"قل هو"},
        {u"   ", Tri::naz3_almasafa, u""},
        {u"", Tri::naz3_almasafa, u""},
        {u"\tقل\u00A0", Tri::naz3_almasafa, u"\tقل\u00A0"},   // only U+0020 is a blank
        {u" ق ل  هو ", Tri::naz3_almasafa_2, u"قلهو"},
        {u"ابت", Tri::invers, u"تبا"},
        {u"", Tri::invers, u""},
        {u"قل هو", Tri::yamin_masafa, u" هو"},
        {u"قل ", Tri::yamin_masafa, u"قل "},          // a blank only at the end is not seen
        {u"قل هو الله", Tri::yamin_masafa, u" هو الله"},
        {u" قل", Tri::yamin_masafa, u" قل"},
        {u"قل", Tri::yamin_masafa, u"قل"},
        {u"", Tri::yamin_masafa, u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.fn(q(c.in)), q(c.out)) << q(c.in).toStdString();
}

TEST_F(Letters, LastLetter)
{
    struct Case { const char16_t *text; char16_t expected; };
    const Case cases[] = {
        {u"الم", 0x0645},
        {u"12 34", u' '},
        {u"", u' '},
        {u"ب12345678", 0x0628},       // the letter is the ninth character from the end
        {u"ب123456789", u' '},        // the tenth is not looked at
        {u"عليهۦ", 0x0647},           // small yeh is not a counted letter
        {u"أَحَدٌ", 0x062F},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tri::harf_anihaya(q(c.text)).unicode(), c.expected) << q(c.text).toStdString();
}

TEST_F(Letters, FirstAndLastWord)
{
    const QString b29(29, QChar(0x0628));
    const QString b30(30, QChar(0x0628));
    const QString b31(31, QChar(0x0628));
    const QString no = QStringLiteral("No");
    struct Case { QString text, first, last; };
    const Case cases[] = {
        {q(u"بسم الله"), q(u"بسم"), q(u"الله")},
        {q(u"قل هو الله أحد."), q(u"قل"), q(u"أحد")},
        {q(u" .بِسْمِ اللَّهِ"), q(u"بِسْمِ"), q(u"اللَّهِ")},
        {q(u"الم"), q(u"الم"), q(u"الم")},
        {QString(), no, no},
        {q(u"  12 . "), no, no},
        {b29 + q(u" ا"), b29, q(u"ا")},           // first word ended at position 30
        {b29, b29, b29},                           // ended by the end of the text
        {b30, no, b30},                            // first word not ended by position 30
        {b30 + q(u" ا"), no, q(u"ا")},
        {QString(27, u' ') + q(u"ab"), q(u"ab"), q(u"ab")},
        {QString(28, u' ') + q(u"ab"), no, q(u"ab")},
        {b31, no, no},                             // last word not ended within 31 positions
        {q(u"x ") + b30, q(u"x"), b30},
        {q(u"x ") + b31, q(u"x"), no},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tri::kalimat_albidaya(c.text), c.first) << c.text.toStdString();
        EXPECT_EQ(Tri::kalimat_anihaya(c.text), c.last) << c.text.toStdString();
    }
}

TEST_F(Letters, NumbersInText)
{
    const TextInt all[] = {
        {u"12-4", 124},
        {u"003-آل عمران", 3},
        {u"", 0},
        {u"بسم", 0},
        {u"١٢", 0},
        {u"2147483647", INT_MAX},
        {u"2147483648", INT_MAX},                  // saturates
        {u"99999999999999999999999", INT_MAX},
        {u"0000000000000000000000012", 12},
    };
    for (const auto &c : all)
        EXPECT_EQ(Tri::numberall(q(c.text)), c.expected) << q(c.text).toStdString();

    const TextInt labels[] = {
        {u"002-البقرة", 2},
        {u"114-الناس", 114},
        {u"001", 1},
        {u"", 0},
        {u"ab-", 0},
        {u"1-2", 0},
    };
    for (const auto &c : labels)
        EXPECT_EQ(Tri::nb_soura(q(c.text)), c.expected) << q(c.text).toStdString();
}

namespace {

QStringList loadText(const QString &resource)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return TextFile::splitLines(TextFile::decode(f.readAll()));
}

qint64 totalWords(const QStringList &verses)
{
    qint64 total = 0;
    for (const QString &v : verses)
        total += Tri::nb_kalimat(v);
    return total;
}

} // namespace

// The separated Hafs text stands every conjunction waw (9535 of them) as a word of its own.
TEST_F(Letters, HafsWordTotals)
{
    zilmoraInitResources();
    const QStringList merged = loadText(QStringLiteral(":/Resource_2"));
    const QStringList separated = loadText(QStringLiteral(":/Resource_3"));
    ASSERT_EQ(merged.size(), 6236);
    ASSERT_EQ(separated.size(), 6236);

    const qint64 m = totalWords(merged);
    const qint64 s = totalWords(separated);
    std::cout << "Hafs words: merged " << m << ", separated " << s << std::endl;
    EXPECT_EQ(s - m, 9535);
    EXPECT_EQ(m, 77430);
    EXPECT_EQ(s, 86965);
}
