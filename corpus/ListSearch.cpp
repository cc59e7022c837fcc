/*
 * Tests each verse or surah text against a list of items and gathers the passing ones into a table
 * fill, and tallies the words of a text that pass the same tests. TextTest is built once per
 * search: it drops blank-only items, puts the rest in the order its kind needs, prepares both
 * matchers of each item and, for AtLeastOne, picks a counting variant with its lookup tables. run
 * calls it on each text from corpusTexts. The prepared matchers and the word hash hold views of
 * TextTest's own string lists, so they stay valid while the test lives.
 */
#include "ListSearch.h"

#include "ListMatch.h"
#include "TableSort.h"
#include "TriTables.h"

#include <QCollator>
#include <QVarLengthArray>

#include <algorithm>

namespace ListSearch {

namespace {

// An item with a blank is a phrase: any such item makes the list a phrase list for the order test,
// and crossVerseItems checks the first ordered item for one.
bool holdsBlank(const QString &s) { return s.contains(QLatin1Char(' ')); }

// QStringView::startsWith, compared here: the plain scan asks it at nearly every position.
bool startsWith(QStringView text, QStringView head)
{
    // A head longer than the text never starts it; characters are compared one for one, with no
    // mark skipped.
    return text.size() >= head.size() && std::equal(head.begin(), head.end(), text.begin());
}

// The items made ready once for every text; views of the list's strings.
std::vector<PreparedItem> prepared(const QStringList &items, const Tri::MatchOptions &o)
{
    // Each entry pairs the search matcher (walk, which counts an item on its own) with the list
    // matcher (list, which blanks or cuts a shared scan); entry i is item i.
    std::vector<PreparedItem> out;
    out.reserve(std::size_t(items.size()));
    for (const QString &item : items)
        out.push_back({Tri::Matcher(item, o), ListMatch::matcher(item, o)});
    return out;
}

// Every item found, each counted on its own (overlap) or on one scan text that blanks what
// an earlier item took: the sum of the counts, or -1 at the first item missing.
qint64 allPresent(const std::vector<PreparedItem> &order, const QString &text, bool overlap)
{
    qint64 sum = 0;
    // Without overlap one scan is shared, so order matters: with items "ab" then "b" and text
    // "ab", "ab" is counted and blanked to " ", "b" then counts 0 and the result is -1. Callers
    // pass the longest-first order, so a longer item takes its stretch before a shorter one inside
    // it.
    QString scan = text;
    for (const PreparedItem &item : order) {
        const int n = overlap ? item.walk.count(text) : ListMatch::baht_tashkil3(item.list, scan);
        // A missing item ends the test at once; the later items are not tried.
        if (n < 1)
            return -1;
        sum += n;
    }
    return sum;
}

// The items of the list found one after the other, each in what the previous one left.
bool inListOrder(const std::vector<PreparedItem> &list, const QString &text, bool phraseList)
{
    // After each item scan keeps only what follows its match (or, in a phrase list under loose
    // non-independent matching, the match onward), so the next item must be found further on.
    QString scan = text;
    for (const PreparedItem &item : list)
        if (!ListMatch::baht_tashkil4(item.list, scan, phraseList))
            return false;
    return true;
}

bool beginsWithAny(const QStringList &items, const QString &text, const Tri::MatchOptions &o)
{
    // A result of 1 from baht_bidaya means the text begins with the item; the first such item ends
    // the search.
    for (const QString &item : items)
        if (Tri::baht_bidaya(item, text, o) == 1)
            return true;
    return false;
}

bool endsWithAny(const QStringList &items, const QString &text, const Tri::MatchOptions &o)
{
    const int letters = Tri::nb_harf(text);
    for (const QString &item : items) {
        // k is the item's letter count with wildcards counted. With k > 0 the text must hold at
        // least k letters; with k == 0 the tail cut by qat3_nihaya must be as long as the item.
        // The item must then be found in that tail.
        const int k = Tri::nb_harf_istifham(item);
        const QString tail = Tri::qat3_nihaya(text, k, int(item.size()), o);
        const bool fits = k > 0 ? letters >= k : tail.size() == item.size();
        if (fits && Tri::baht_tashkil(item, tail, o) > 0)
            return true;
    }
    return false;
}

// The last character of a text that the matcher does not step over (0 when none).
char16_t lastLetter(QStringView s)
{
    // Trailing characters the matcher skips are passed over from the end; an empty or
    // all-skippable string gives 0.
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (!Tri::detail::isSkippable(s[i].unicode()))
            return s[i].unicode();
    return 0;
}

// The items of the ending test by their last letter. A word is a run of letters and marks,
// so an item can end it only when its last letter (a wildcard aside) is the word's: the
// other items need not be tried.
class EndingItems
{
public:
    explicit EndingItems(const QStringList &items)
    {
        for (const QString &item : items) {
            const char16_t last = lastLetter(item);
            // Items whose last letter cannot be named (none, the wildcard, or no letters) go to
            // m_any, which every word tries; the rest are bucketed by last letter, list order kept
            // inside a bucket.
            if (last == 0 || last == Tri::kWildcard || Tri::nb_harf_istifham(item) == 0)
                m_any.append(item);
            else
                m_byLast[last].append(item);
        }
    }
    bool endsWord(const QString &word, const Tri::MatchOptions &o) const
    {
        // A word with no letter looks up key 0, which no bucket has, since such items went to
        // m_any.
        const auto it = m_byLast.constFind(lastLetter(word));
        return (it != m_byLast.constEnd() && endsWithAny(*it, word, o)) || endsWithAny(m_any, word, o);
    }

private:
    QHash<char16_t, QStringList> m_byLast;
    QStringList m_any;
};

bool edges(Kind kind, const QStringList &items, const QString &text, const Tri::MatchOptions &o)
{
    // Only the three edge kinds are handled here; any other kind fails.
    switch (kind) {
    case Kind::Begins: return beginsWithAny(items, text, o);
    case Kind::Ends: return endsWithAny(items, text, o);
    case Kind::BeginsAndEnds: return beginsWithAny(items, text, o) && endsWithAny(items, text, o);
    default: return false;
    }
}

} // namespace

QStringList searchable(const QStringList &items)
{
    // Empty and blank-only items are dropped, so every kept item has a first character.
    QStringList out;
    out.reserve(items.size());
    for (const QString &item : items)
        if (ListMatch::searchable(item))
            out.append(item);
    return out;
}

QStringList longestFirst(const QStringList &items, bool withWildcards)
{
    struct Key {
        int letters;
        QString item;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const QString &item : items)
        keys.push_back({withWildcards ? Tri::nb_harf_istifham(item) : Tri::nb_harf(item), item});
    const QCollator &collator = TableSort::arabicCollator();
    // More letters come first; equal counts fall back on the Arabic collator in reverse, and
    // stable_sort keeps equal items, duplicates too, in list order. Items of 3, 5 and 3 letters
    // come out as the 5-letter item, then the two 3-letter ones.
    std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.letters != b.letters)
            return a.letters > b.letters;
        return collator.compare(a.item, b.item) > 0;
    });
    QStringList out;
    out.reserve(items.size());
    for (const Key &k : keys)
        out.append(k.item);
    return out;
}

// ----------------------------------------------------------------------- one text

TextTest::TextTest(Kind kind, const QStringList &items, const Options &o)
    : m_kind(kind), m_o(o), m_list(searchable(items))
{
    for (const QString &item : m_list)
        m_phraseList = m_phraseList || holdsBlank(item);
    // Variants of AtLeastOne: 0 literal plain scan, 1 each item counted alone, 2 one blanking
    // scan, 3 whole-word lookup, 4 each item alone in list order.
    switch (kind) {
    case Kind::AtLeastOne:
        if (!o.match.independent) {
            m_order = longestFirst(m_list, false);
            // Undiacritised text takes the plain scan; diacritised text counts each item alone
            // under overlap and blanks a shared scan without it.
            m_variant = !o.diacritised ? 0 : o.overlap ? 1 : 2;
        } else if (o.phrases) {
            m_order = m_list;
            m_variant = 4;
        } else {
            m_order = m_list;
            // Independent single words use the blanking scan only for the list matcher on
            // diacritised loose text; otherwise each word is looked up in a hash.
            m_variant = o.listMatcher && !o.match.exact && o.diacritised ? 2 : 3;
        }
        break;
    case Kind::All:
    case Kind::InOrder:
        // The order counts wildcards as letters, so a pattern's wildcards lengthen it.
        m_order = longestFirst(m_list, true);
        break;
    default:
        m_order = m_list;
        break;
    }
    // m_listItems keeps list order for the order test; m_orderItems follows the counting order.
    m_listItems = prepared(m_list, o.match);
    m_orderItems = prepared(m_order, o.match);
    // Each item index goes into the bucket of its first character; indexes are appended rising,
    // which the binary search in plainScan needs.
    if (kind == Kind::AtLeastOne && m_variant == 0)
        for (int i = 0; i < m_order.size(); ++i) {
            auto at = m_byFirst.constFind(m_order[i].front());
            if (at == m_byFirst.constEnd()) {
                at = m_byFirst.insert(m_order[i].front(), int(m_buckets.size()));
                m_buckets.emplace_back();
            }
            m_buckets[std::size_t(*at)].append(i);
        }
    if (kind == Kind::AtLeastOne && m_variant == 3)
        for (const QString &item : m_list)
            m_words.insert(QStringView(item), 0);
}

QStringList TextTest::crossVerseItems() const
{
    // Items are offered for matching across verses only for AtLeastOne outside variant 3, and only
    // when the first ordered item is a phrase; then the whole order is returned.
    const bool passes = m_kind == Kind::AtLeastOne && (m_variant <= 2 || m_variant == 4);
    if (!passes || m_order.isEmpty() || !holdsBlank(m_order.first()))
        return {};
    return m_order;
}

qint64 TextTest::plainScan(const QString &text, const Tri::LetterSet &letters) const
{
    // Position by position, the items in order compared literally with the text from there;
    // a match longer than one character moves the comparison of the following items, and the
    // scan, right after it.
    const int L = int(text.size());
    const int n = int(m_order.size());
    // The buckets cut to the items whose letters the text has: kept[begin[b] .. begin[b + 1]).
    QVarLengthArray<int, 256> kept;
    QVarLengthArray<int, 64> begin;
    // kept holds, bucket by bucket, the indexes of items whose letters the text has; begin has one
    // entry more than there are buckets, so bucket b is kept[begin[b]] up to kept[begin[b + 1]].
    for (const QVector<int> &bucket : m_buckets) {
        begin.append(int(kept.size()));
        for (const int i : bucket)
            if (m_orderItems[std::size_t(i)].list.mayMatchIn(letters))
                kept.append(i);
    }
    begin.append(int(kept.size()));
    if (kept.isEmpty())
        return 0;
    qint64 count = 0;
    int p = 0;
    while (p < L) {
        const int start = p;
        int next = 0;  // first item index still to compare at p
        while (p < L && next < n) {
            // A character that starts no item ends the comparisons at p.
            const auto bucket = m_byFirst.constFind(text[p]);
            if (bucket == m_byFirst.constEnd())
                break;
            const int *end = kept.constData() + begin[*bucket + 1];
            const QStringView rest = QStringView(text).sliced(p);
            // lower_bound skips the items already passed at this position (below next); the first
            // literal match in order wins.
            const int *it = std::lower_bound(kept.constData() + begin[*bucket], end, next);
            while (it != end && !startsWith(rest, m_order[*it]))
                ++it;
            if (it == end)
                break;
            ++count;
            // A one-character match leaves p in place, so later items are compared at the same
            // position; a longer one moves p past it. With order "ab", "a" and text "ac": at 0
            // "ab" fails, "a" matches (count 1, next 2), next reaches n, and p steps to 1, where
            // "c" starts nothing.
            next = *it + 1;
            if (m_order[*it].size() > 1)
                p += int(m_order[*it].size());
        }
        // Only when nothing moved p does the scan step one character; after a longer match it
        // restarts at the new p with all items.
        if (p == start)
            ++p;
    }
    return count;
}

qint64 TextTest::sumBlanking(const QString &text, const Tri::LetterSet &letters) const
{
    // Items go longest first through one scan, each blanking what it counted, so a shorter item
    // inside a longer match is not counted again.
    qint64 sum = 0;
    QString scan = text;
    for (const PreparedItem &item : m_orderItems)
        if (item.list.mayMatchIn(letters))  // the blanks put in bring no letter
            sum += ListMatch::baht_tashkil3(item.list, scan);
    return sum;
}

std::optional<qint64> TextTest::operator()(const QString &text) const
{
    // A list with no searchable item passes no text.
    if (m_list.isEmpty())
        return std::nullopt;
    qint64 count = 0;
    switch (m_kind) {
    case Kind::AtLeastOne:
        if (m_variant == 3) {
            // Each word of the text that equals an item adds 1.
            Words::forEachWord(text, 1, [&](QStringView w, qsizetype) { count += m_words.contains(w); });
        } else {
            // Each item is tried in the text: its letters, found once, spare the items it lacks.
            const Tri::LetterSet letters(text);
            switch (m_variant) {
            case 0: count = plainScan(text, letters); break;
            case 2: count = sumBlanking(text, letters); break;
            default:  // 1 and 4: each item counted on its own
                for (const PreparedItem &item : m_orderItems)
                    if (item.walk.mayMatchIn(letters))
                        count += item.walk.count(text);
                break;
            }
        }
        // A zero count fails, so a passing text always carries a count of at least 1.
        return count > 0 ? std::optional<qint64>(count) : std::nullopt;
    case Kind::All:
        count = allPresent(m_orderItems, text, m_o.overlap);
        return count > 0 ? std::optional<qint64>(count) : std::nullopt;
    case Kind::InOrder:
        // With overlap the order is checked in list order, then each item is counted alone over
        // the whole text.
        if (m_o.overlap) {
            if (!inListOrder(m_listItems, text, m_phraseList))
                return std::nullopt;
            for (const PreparedItem &item : m_listItems)
                count += item.walk.count(text);
            return count;
        }
        // Without overlap the count comes from blanking in longest-first order, and a fresh scan
        // in list order checks the order.
        count = allPresent(m_orderItems, text, false);
        if (count < 1 || !inListOrder(m_listItems, text, m_phraseList))
            return std::nullopt;
        return count;
    case Kind::Begins:
    case Kind::Ends:
    case Kind::BeginsAndEnds:
        // The edge kinds give 0 on a pass: a hit with no count.
        return edges(m_kind, m_list, text, m_o.match) ? std::optional<qint64>(0) : std::nullopt;
    }
    return std::nullopt;
}

// ----------------------------------------------------------------------- the search

QVector<Text> corpusTexts(const Corpus &c, bool verseMode)
{
    QVector<Text> out;
    if (verseMode) {
        // Ids start at 1: verse v is working()[v - 1], at most kVerses of them.
        const QStringList &w = c.working();
        const int n = std::min(int(w.size()), int(Corpus::kVerses));
        out.reserve(n);
        for (int v = 1; v <= n; ++v)
            out.append({v, w[v - 1]});
    } else {
        // Surah k is souar[k], entry 0 not read, at most kSurahs; an empty souar gives n = -1,
        // which max keeps from reserve.
        const int n = std::min(int(c.souar.size()) - 1, int(Tri::kSurahs));
        out.reserve(std::max(n, 0));
        for (int k = 1; k <= n; ++k)
            out.append({k, c.souar[k]});
    }
    return out;
}

Outcome run(const QVector<Text> &texts, bool verseMode, Kind kind, const QStringList &items, const Options &o,
            const Progress &progress)
{
    const TextTest test(kind, items, o);
    Outcome out;
    TableFill &f = out.fill;
    f.verses = verseMode;
    f.repetitionColumn = test.counts();
    f.form = Summary::Form::ListSearch;
    f.sort = TableFill::SortChoice::Mushaf;
    const int total = int(texts.size());
    for (int i = 0; i < total; ++i) {
        // A passing text adds its id; its count and the hit total are kept only when the test
        // counts.
        if (const std::optional<qint64> count = test(texts[i].text)) {
            f.ids.append(texts[i].id);
            if (test.counts()) {
                f.counts.append(*count);
                f.hits += *count;
            }
        }
        // Progress is reported after each text as (texts done, total).
        if (progress)
            progress(i + 1, total);
    }
    f.colour = test.order();
    // End-anchored marking needs an ending kind and at least one hit; it takes the letter count,
    // wildcards counted, of the first colour item.
    f.endAnchored = !f.ids.isEmpty() && (kind == Kind::Ends || kind == Kind::BeginsAndEnds);
    if (f.endAnchored && !f.colour.isEmpty())
        f.endLetters = Tri::nb_harf_istifham(f.colour.first());
    out.crossVerseItems = test.crossVerseItems();
    return out;
}

// ----------------------------------------------------------------------- words

std::optional<Kind> wordKind(int mode)
{
    // Modes 1 to 6 map to the kinds; any other mode gives no kind.
    switch (mode) {
    case 1: return Kind::All;
    case 2: return Kind::InOrder;
    case 3: return Kind::AtLeastOne;
    case 4: return Kind::Begins;
    case 5: return Kind::Ends;
    case 6: return Kind::BeginsAndEnds;
    default: return std::nullopt;
    }
}

WordSort::Endings wordTitles(Kind kind)
{
    QString what;
    switch (kind) {
    case Kind::All: what = QStringLiteral("يوجد بها عناصر %1 معا بدون مراعاة الترتيب"); break;
    case Kind::InOrder: what = QStringLiteral("يوجد بها عناصر %1 معا مع مراعاة الترتيب"); break;
    case Kind::AtLeastOne: what = QStringLiteral("يوجد بها أحد عناصر %1 على الأقل"); break;
    case Kind::Begins: what = QStringLiteral("تبدأ بأحد عناصر %1"); break;
    case Kind::Ends: what = QStringLiteral("تنتهي بأحد عناصر %1"); break;
    case Kind::BeginsAndEnds: what = QStringLiteral("تبدأ وتنتهي بأحد عناصر %1"); break;
    }
    const QString lead = QStringLiteral("إحصاء كل الكلمات التي ");
    const QString list = QStringLiteral("القائمة");
    // The one-surah titles of the two all-items searches read "القائة".
    const bool both = kind == Kind::All || kind == Kind::InOrder;
    const QString inSurah = lead + what.arg(both ? QStringLiteral("القائة") : list);
    const QString main = lead + what.arg(list);
    // Three titles: the whole-corpus one, one to be followed by a place, and the one-surah one.
    return {main + QStringLiteral(" في القرآن الكريم كله  "), main + QStringLiteral(" في  "),
            inSurah + QStringLiteral(" في سورة  ")};
}

Words::Tally words(QStringView text, Kind kind, const QStringList &items, const Options &o,
                   const Words::Progress &progress)
{
    const QStringList list = searchable(items);
    // Every kind here uses one longest-first order with wildcards counted, built per call.
    const QStringList order = longestFirst(list, true);
    const Tri::MatchOptions &m = o.match;
    const EndingItems endings(order);
    const std::vector<PreparedItem> orderItems = prepared(order, m), listItems = prepared(list, m);
    // Begins reaches edges with the ordered items; AtLeastOne stops at the first item found in the
    // word.
    auto passes = [&](const QString &w) {
        switch (kind) {
        case Kind::Ends: return endings.endsWord(w, m);
        case Kind::BeginsAndEnds: return beginsWithAny(order, w, m) && endings.endsWord(w, m);
        case Kind::All: return allPresent(orderItems, w, o.overlap) > 0;
        // A word is never a phrase list, so false is passed to the order test.
        case Kind::InOrder: return allPresent(orderItems, w, o.overlap) > 0 && inListOrder(listItems, w, false);
        case Kind::AtLeastOne:
            for (const PreparedItem &item : orderItems)
                if (item.walk.count(w) > 0)
                    return true;
            return false;
        default: return edges(kind, order, w, m);
        }
    };
    Words::TallyBuilder builder(text.size() / 8);
    // The keys are views into text, valid only during this call; a word repeated many times is
    // tested once.
    QHash<QStringView, bool> tested;  // each distinct word is tested once
    Words::Stride stride(progress, text.size());
    // An empty list tallies no word, yet stride.finish still runs.
    if (!list.isEmpty())
        Words::forEachWord(text, 1, [&](QStringView w, qsizetype end) {
            auto it = tested.constFind(w);
            if (it == tested.constEnd())
                it = tested.insert(w, passes(w.toString()));
            if (*it)
                builder.add(w);
            stride.at(end);
        });
    stride.finish();
    return builder.take();
}

} // namespace ListSearch
