/*
 * Word tests for the typed-text searches and the row-item tallies. scan walks each word of a text
 * with forEachWord, keeps those the test accepts and builds a tally, reporting progress by end
 * position. The tests beginsWith, endsWith, beginsAndEnds and contains use the Tri matcher, and
 * with independent search they also require the word's letter count to equal the phrase's.
 * itemList and itemTally pick one item from each row text and tally the non-empty ones; onlyIn
 * keeps the words of one text that never occur in another.
 */
#include "WordSearch.h"

#include "RowFilter.h"

#include <QSet>

#include <limits>

namespace WordSearch {

namespace {

// Counts letters by Tri::isCountedLetter, the same test the word lookups use.
int lettersIn(QStringView v)
{
    int n = 0;
    for (const QChar c : v)
        n += Tri::isCountedLetter(c);
    return n;
}

const QString kNabiraLetters = QStringLiteral("كلمنهة");
constexpr char16_t kAlifMaqsura = u'\u0649';
constexpr char16_t kDaggerAlif = u'\u0670';

// The tail of the word that holds as many letters as the ending p, when the word is long
// enough for it: with letters in p, the word needs at least as many; without, the tail must
// be exactly as long as p.
std::optional<QString> tailFor(QStringView word, const QString &p, const Tri::MatchOptions &o)
{
    const int letters = Tri::nb_harf_istifham(p);
    const QString t = Tri::qat3_nihaya(word.toString(), letters, int(p.size()), o);
    // With letters in the phrase, a word shorter in letters than it is refused; a phrase without
    // letters needs a tail of exactly its length.
    if (letters > 0 ? lettersIn(word) < letters : t.size() != p.size())
        return std::nullopt;
    return t;
}

} // namespace

// Progress advances by each word's end position, out of the text size.
Words::Tally scan(QStringView text, const Test &keep, const Words::Progress &progress)
{
    Words::TallyBuilder builder;
    Words::Stride stride(progress, text.size());
    Words::forEachWord(text, 1, [&](QStringView word, qsizetype end) {
        if (keep(word))
            builder.add(word);
        stride.at(end);
    });
    stride.finish();
    return builder.take();
}

bool beginsWith(QStringView word, const QString &p, const Tri::MatchOptions &o)
{
    // Independent search accepts only words with exactly the phrase's letter count, so the phrase
    // must be the whole word, not a prefix.
    if (o.independent && lettersIn(word) != Tri::nb_harf_istifham(p))
        return false;
    return Tri::baht_bidaya(p, word, o) == 1;
}

bool endsWith(QStringView word, const QString &p, const Tri::MatchOptions &o)
{
    const int letters = Tri::nb_harf_istifham(p);
    if (o.independent && lettersIn(word) != letters)
        return false;
    const std::optional<QString> t = tailFor(word, p, o);
    // The tail must hold at least the phrase's letters before the matcher is asked whether the
    // phrase occurs in it.
    return t && lettersIn(*t) >= letters && Tri::baht_tashkil(p, *t, o) > 0;
}

bool beginsAndEnds(QStringView word, const QString &a, const QString &b, const Tri::MatchOptions &o)
{
    // Independent search is turned off here, since a word holding both a beginning and an ending
    // phrase is longer than either.
    Tri::MatchOptions loose = o;
    loose.independent = false;
    const std::optional<QString> t = tailFor(word, b, loose);
    return t && Tri::baht_bidaya(a, word, loose) == 1 && Tri::baht_tashkil(b, *t, loose) > 0;
}

bool contains(QStringView word, const QString &p, const Tri::MatchOptions &o)
{
    if (o.independent && lettersIn(word) != Tri::nb_harf_istifham(p))
        return false;
    return Tri::baht_tashkil(p, word, o) > 0;
}

bool anyOf(QStringView word, const QString &p)
{
    for (const QChar c : p)
        if (word.contains(c))
            return true;
    return false;
}

// Greedy subsequence: each word character advances k when it equals the next needed one. Word
// "abxc" holds "abc"; "acb" does not. An empty p always passes.
bool allInOrder(QStringView word, const QString &p)
{
    qsizetype k = 0;
    for (const QChar c : word)
        if (k < p.size() && c == p[k])
            ++k;
    return k == p.size();
}

// Removing each found character from a copy makes repeats count: "aa" needs two a's in the word.
bool allAnyOrder(QStringView word, const QString &p)
{
    QString left = word.toString();
    for (const QChar c : p) {
        const qsizetype at = left.indexOf(c);
        if (at < 0)
            return false;
        left.remove(at, 1);
    }
    return true;
}

bool hasNabira(QStringView word, bool hafsDiacritics)
{
    // gap is the distance from alif maqsura to the following letter, one more when a dagger alif
    // sits between.
    const qsizetype gap = hafsDiacritics ? 2 : 1;
    for (qsizetype i = 0; i + gap < word.size(); ++i) {
        if (word[i] != QChar(kAlifMaqsura) || (hafsDiacritics && word[i + 1] != QChar(kDaggerAlif)))
            continue;
        if (kNabiraLetters.contains(word[i + gap]))
            return true;
    }
    return false;
}

QStringList nabiraSequences(bool hafsDiacritics)
{
    QStringList out;
    for (const QChar c : kNabiraLetters) {
        QString seq{QChar(kAlifMaqsura)};
        if (hafsDiacritics)
            seq += QChar(kDaggerAlif);
        out.append(seq + c);
    }
    return out;
}

// Only plain digits are accepted; empty or any other character gives nothing. A digit string
// readNumber does not take as a number is read as the largest value, so no word reaches it.
std::optional<qint64> letterCount(const QString &answer)
{
    if (answer.isEmpty())
        return std::nullopt;
    for (const QChar c : answer)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    qint64 value = 0;
    if (RowFilter::readNumber(answer, value) != RowFilter::Read::Number)
        return std::numeric_limits<qint64>::max();  // more letters than any word has
    return value;
}

QString itemOf(const QString &rowText, Item kind, Tri::LetterScheme scheme)
{
    if (rowText.isEmpty())
        return QString();
    // Detailed keeps the letter as it is; the other schemes fold it, abjad or not.
    auto folded = [scheme](QChar c) {
        return scheme == Tri::LetterScheme::Detailed ? c : Tri::fold(c, scheme == Tri::LetterScheme::Abjad);
    };
    switch (kind) {
    case Item::FirstWord: return Tri::kalimat_albidaya(rowText);
    case Item::LastWord: return Tri::kalimat_anihaya(rowText);
    case Item::FirstLetter: return QString(folded(rowText.front()));
    case Item::LastLetter: return QString(folded(Tri::harf_anihaya(rowText)));
    }
    return QString();
}

Words::Tally itemTally(const QStringList &rowTexts, Item kind, Tri::LetterScheme scheme,
                       const Words::Progress &progress)
{
    // The builder keeps views: the items live in the list until the tally is taken.
    const QStringList items = itemList(rowTexts, kind, scheme);
    // Sized to the number of rows; empty items, e.g. from empty row texts, are not added but still
    // advance progress.
    Words::TallyBuilder builder(items.size());
    for (qsizetype r = 0; r < items.size(); ++r) {
        if (!items.at(r).isEmpty())
            builder.add(items.at(r));
        if (progress)
            progress(r + 1, items.size());
    }
    return builder.take();
}

QStringList itemList(const QStringList &rowTexts, Item kind, Tri::LetterScheme scheme)
{
    QStringList items;
    items.reserve(rowTexts.size());
    for (const QString &t : rowTexts)
        items.append(itemOf(t, kind, scheme));
    return items;
}

Words::Tally onlyIn(QStringView a, QStringView b)
{
    // Holds views into b, so b must outlive the set; the lookup compares word text, not positions.
    QSet<QStringView> elsewhere;
    Words::forEachWord(b, 1, [&](QStringView w, qsizetype) { elsewhere.insert(w); });
    const Words::Tally all = Words::tally(a);
    Words::Tally out;
    for (int k = 0; k < all.size(); ++k) {
        if (elsewhere.contains(all.words.at(k)))
            continue;
        out.words.append(all.words.at(k));
        out.counts.append(all.counts.at(k));
        out.occurrences += all.counts.at(k);
    }
    return out;
}

} // namespace WordSearch
