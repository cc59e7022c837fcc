/*
 * Maps a global verse number (1..6236) to its surah, juz, hizb and page by binary search over the
 * header's boundary tables, and builds Arabic labels and count phrases from the results. The fill
 * functions copy the constant tables into the shared arrays, but every lookup here reads the
 * constants directly, so lookups never wait for those fills. Page lookups follow
 * Tri2::modernPages, and f_saf7a matches it only after ayat_saf7a runs again.
 */
#include "TriTables.h"

#include <algorithm>

namespace {

// Division k of a boundary table, i.e. ends[k-1] < v <= ends[k]; 0 when v is outside
// 1..ends.back(). ends[0] is 0 and the entries rise strictly.
template <std::size_t N>
int divisionOf(const std::array<int, N> &ends, int v)
{
    // This range check keeps lower_bound from ever returning end().
    if (v < 1 || v > ends.back())
        return 0;
    // lower_bound finds the first end that is at least v, and that entry's index is the division.
    // With surah ends 0, 7, 293: v=7 gives index 1, and v=8 gives index 2.
    return int(std::lower_bound(ends.begin() + 1, ends.end(), v) - ends.begin());
}

QString fromView(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// Long form "001 - الجزء"; short form the bare number, zero-padded to `shortWidth` digits.
QString divisionLabel(int k, bool shortForm, int shortWidth, const QString &word)
{
    if (k == 0)
        return QString();
    if (shortForm)
        return QStringLiteral("%1").arg(k, shortWidth, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')) + QStringLiteral(" - ") + word;
}

// Arabic count phrase: its own wording for 0, 1 and 2, the plural after 3..10 and the
// singular after every other number (negative ones included).
QString countPhrase(int n, std::u16string_view none, std::u16string_view one, std::u16string_view two,
                    std::u16string_view few, std::u16string_view many)
{
    switch (n) {
    case 0: return fromView(none);
    case 1: return fromView(one);
    case 2: return fromView(two);
    }
    // For example, 5 takes the few form and 11 takes the many form.
    return QString::number(n) + fromView(n >= 3 && n <= 10 ? few : many);
}

} // namespace

namespace Tri {

std::array<int, 115> f{};
std::array<QString, 114> ff;
std::array<int, 31> f_jozaa{};
std::array<int, 61> f_7isb{};

void surah_souar()
{
    f = kSurahEnds;
}

void ism_soura()
{
    // ff is shifted by one: ff[k] holds surah k+1, with no zero entry as in the boundary arrays.
    for (int k = 0; k < kSurahs; ++k)
        ff[k] = fromView(kSurahNames[k]);
}

void ayat_jozaa()
{
    f_jozaa = kJuzEnds;
}

void ayat_7isb()
{
    f_7isb = kHizbEnds;
}

int surahOfVerse(int v)
{
    return divisionOf(kSurahEnds, v);
}

QString surahName(int k)
{
    if (k < 1 || k > kSurahs)
        return QString();
    return fromView(kSurahNames[k - 1]);
}

int revelationOrder(int k)
{
    return (k < 1 || k > kSurahs) ? 0 : kRevelationOrder[k - 1];
}

int surahKind(int k)
{
    return (k < 1 || k > kSurahs) ? 0 : kSurahKinds[k - 1];
}

int juzOfVerse(int v)
{
    return divisionOf(kJuzEnds, v);
}

int hizbOfVerse(int v)
{
    return divisionOf(kHizbEnds, v);
}

QString name_surah(int v)
{
    // Every verse row carries one of these; they are made once and shared.
    static const std::array<QString, kSurahs> labels = [] {
        std::array<QString, kSurahs> out;
        for (int k = 1; k <= kSurahs; ++k)
            out[k - 1] = QStringLiteral("%1-").arg(k, 3, 10, QLatin1Char('0')) + fromView(kSurahNames[k - 1]);
        return out;
    }();
    const int k = surahOfVerse(v);
    return k == 0 ? QString() : labels[k - 1];
}

int number_aya(int v)
{
    const int k = surahOfVerse(v);
    // The verse's position in its surah is v minus the previous surah's end. For example, v=8 is
    // in surah 2, and 8-7 gives verse 1.
    return k == 0 ? 0 : v - kSurahEnds[k - 1];
}

QString adad_ayat(int k)
{
    if (k < 1 || k > kSurahs)
        return QString();
    return QString::number(kSurahVerseCounts[k - 1]);
}

int surah(int k)
{
    // An invalid k falls back to verse 1.
    if (k < 1 || k > kSurahs)
        return 1;
    // The previous surah's end plus one gives the first verse. Surah 3 gets 293+1 = 294, the same
    // as in kSurahFirstVerses.
    return kSurahEnds[k - 1] + 1;
}

QString aljozaa(int v, bool shortForm)
{
    return divisionLabel(juzOfVerse(v), shortForm, 2, QStringLiteral("الجزء"));
}

QString al7izb(int v, bool shortForm)
{
    return divisionLabel(hizbOfVerse(v), shortForm, 2, QStringLiteral("الحزب"));
}

QString ayatayn(int n)
{
    if (n < 0 || n > kVerses)
        return QString();
    return countPhrase(n, u"لا يوجد أي آية", u" آية واحدة", u" آيتين إثنتين", u" آيات", u" آية");
}

QString souratayn(int n)
{
    if (n < 0 || n > kSurahs)
        return QString();
    return countPhrase(n, u"لا يوجد أي سُورة", u" سُورة واحدة", u" سُورتين إثنتين", u" سُور", u" سُورة");
}

QString kalimatayn(int n)
{
    // There is no range check here, so any int, negative ones included, reaches countPhrase.
    return countPhrase(n, u"لا يوجد أي كلمة", u" كلمة واحدة", u" كلمتين إثنتين", u" كلمات", u" كلمة");
}

} // namespace Tri

namespace Tri2 {

bool modernPages = true;
std::array<int, 605> f_saf7a{};

const std::array<int, kPages + 1> &pageEnds(bool modern)
{
    return modern ? kModernPageEnds : kOlderPageEnds;
}

void ayat_saf7a()
{
    // This copies whichever table modernPages selects at the time of the call.
    f_saf7a = pageEnds(modernPages);
}

int pageOfVerse(int v)
{
    // modernPages is read on every call, so this follows a switch at once, even before f_saf7a is
    // refilled.
    return divisionOf(pageEnds(modernPages), v);
}

QString asaf7a(int v, bool shortForm)
{
    return divisionLabel(pageOfVerse(v), shortForm, 0, QStringLiteral("الصفحة"));
}

} // namespace Tri2
