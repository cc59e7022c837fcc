/*
 * Builds the verse and surah listings from a Scope: corpusScope or tableScope collects ids and
 * texts in scan order, and each listing function walks them in that order and fills a TableFill.
 * The ids, counts and hits of a fill grow together through add(), so ids[k] and counts[k] stay
 * paired. Duplicate detection goes through distinct(), which gives each key's first index and
 * frequency for unique, distinctTexts and firstOfRepeated. The numbered lookups (nthWord,
 * nthLetter, locate) and completeAlphabet use the same letter test, Tri::isCountedLetter, so their
 * letter positions agree.
 */
#include "VerseStats.h"

#include "TriCodes.h"
#include "TriTables.h"

#include <QHash>
#include <QSet>

namespace Stats {

// Global verse numbers are 1-based, so id v names texts[v - 1].
Scope corpusScope(const Corpus &c, bool verses)
{
    Scope s;
    s.verses = verses;
    if (verses) {
        const QStringList &w = c.working();
        // The working list may hold fewer verses than kVerses; the scope is cut to what exists, so
        // ids and texts stay the same length.
        const int n = std::min(int(w.size()), int(Corpus::kVerses));
        s.ids.reserve(n);
        for (int v = 1; v <= n; ++v)
            s.ids.append(v);
        s.texts = w.mid(0, n);
    } else {
        // Surah texts are indexed from 1 in souar, so its size minus one is the number of surahs
        // held; slot 0 is never read.
        const int n = std::min(int(c.souar.size()) - 1, int(Tri::kSurahs));
        for (int k = 1; k <= n; ++k) {
            s.ids.append(k);
            s.texts.append(c.souar[k]);
        }
    }
    return s;
}

Scope tableScope(const StringGridData &grid, const Corpus &c, bool verses)
{
    Scope s;
    s.verses = verses;
    // Row 0 is the header, so fewer than two rows means no data; an empty column 4 in row 1 marks
    // the no-result row.
    if (grid.rowCount() < 2 || grid.cell(4, 1).isEmpty())
        return s;
    // Starts at 1 to skip the header row.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (verses) {
            s.ids.append(Tri::numberall(grid.cell(0, row)));
            s.texts.append(grid.cell(4, row));
        } else {
            const int k = Tri::numberall(grid.cell(1, row));
            // A surah number outside souar is skipped, so a malformed cell drops its row instead
            // of indexing out of range.
            if (k < 1 || k >= c.souar.size())
                continue;
            s.ids.append(k);
            s.texts.append(c.souar[k]);
        }
    }
    return s;
}

namespace {

// A listing with one count per row, the repetition column on.
TableFill counted(const Scope &s, Summary::Form verseForm, Summary::Form surahForm)
{
    TableFill f;
    f.verses = s.verses;
    f.repetitionColumn = true;
    f.form = s.verses ? verseForm : surahForm;
    return f;
}

// Appends id and count together so the two lists stay parallel; hits saturates instead of
// overflowing on very large totals.
void add(TableFill &f, int id, qint64 count)
{
    f.ids.append(id);
    f.counts.append(count);
    f.hits = Tri::addSaturated(f.hits, count);
}

// A listing without counts: no repetition column, only ids, summary form S4 unless a caller gives
// another.
TableFill listing(const Scope &s, Summary::Form form = Summary::Form::S4)
{
    TableFill f;
    f.verses = s.verses;
    f.form = form;
    return f;
}

} // namespace

bool endsWith(const QString &text, const QString &phrase, const Tri::MatchOptions &o)
{
    // For a phrase with letters, the tail is cut by that letter count; a phrase with no letters
    // has zero letters, so the tail length must equal the phrase length exactly.
    const int letters = Tri::nb_harf_istifham(phrase);
    const QString tail = Tri::qat3_nihaya(text, letters, int(phrase.size()), o);
    if (letters == 0 && tail.size() != phrase.size())
        return false;
    return Tri::baht_tashkil(phrase, tail, o) > 0;
}

TableFill edges(const Scope &s, Edge mode, const QString &first, const QString &second, const Tri::MatchOptions &o)
{
    TableFill f = counted(s, Summary::Form::S6, Summary::Form::S7);
    for (int i = 0; i < s.size(); ++i) {
        const QString &t = s.texts[i];
        bool hit = false;
        switch (mode) {
        case Edge::Begins: hit = Tri::baht_bidaya(first, t, o) > 0; break;
        case Edge::Ends: hit = endsWith(t, first, o); break;
        // Both asks baht_bidaya for exactly 1, while Begins accepts any positive result.
        case Edge::Both: hit = Tri::baht_bidaya(first, t, o) == 1 && endsWith(t, second, o); break;
        }
        if (!hit)
            continue;
        // The count is every occurrence of first in the text, not only the edge one; for Both with
        // first "x" and second "y" the count is occurrences of x plus occurrences of y, and with
        // first == second it is counted once.
        qint64 count = Tri::baht_tashkil(first, t, o);
        if (mode == Edge::Both && second != first)
            count += Tri::baht_tashkil(second, t, o);
        add(f, s.ids[i], count);
    }
    // endLetters tells the colouring how many letters from the end the anchored phrase spans:
    // second's for Both, first's otherwise.
    if (mode == Edge::Both) {
        f.colour = {first, second};
        f.beginAndEnd = true;
        f.endAnchored = true;
        f.endLetters = Tri::nb_harf_istifham(second);
    } else {
        f.colour = {first};
        f.endAnchored = mode == Edge::Ends;
        f.endLetters = Tri::nb_harf_istifham(first);
    }
    return f;
}

// QSet only remembers what was seen; the output keeps first-occurrence order, e.g. "abca" gives
// "abc".
QString distinctChars(const QString &text)
{
    QString out;
    QSet<QChar> seen;
    for (QChar c : text)
        if (!seen.contains(c)) {
            seen.insert(c);
            out.append(c);
        }
    return out;
}

// Greedy subsequence test: each character is searched after the previous match, e.g. text "xaybz"
// holds "ab" but not "ba". An empty chars holds trivially.
bool holdsInOrder(const QString &text, const QString &chars)
{
    qsizetype at = 0;
    for (QChar c : chars) {
        const qsizetype found = text.indexOf(c, at);
        if (found < 0)
            return false;
        at = found + 1;
    }
    return true;
}

// need is a multiset of the required characters; each text character spends one, and the scan
// stops as soon as all are spent. Text "aab" holds "aa", text "ab" does not.
bool holdsAll(const QString &text, const QString &chars)
{
    QHash<QChar, int> need;
    for (QChar c : chars)
        ++need[c];
    for (QChar c : text) {
        auto it = need.find(c);
        if (it != need.end() && --it.value() == 0)
            need.erase(it);
        if (need.isEmpty())
            return true;
    }
    return need.isEmpty();
}

TableFill letters(const Scope &s, LetterTest test, const QString &chars, const Tri::MatchOptions &o)
{
    TableFill f = counted(s, Summary::Form::S6, Summary::Form::S6);
    // Counting is by distinct character so a repeated search character is not counted twice.
    const QString each = distinctChars(chars);
    for (int i = 0; i < s.size(); ++i) {
        const QString &t = s.texts[i];
        // InOrder and AnyOrder filter before counting; AtLeastOne relies on the counted total
        // instead, dropping a text only when no character is found.
        if (test == LetterTest::InOrder && !holdsInOrder(t, chars))
            continue;
        if (test == LetterTest::AnyOrder && !holdsAll(t, chars))
            continue;
        qint64 count = 0;
        for (QChar c : each)
            count += Tri::baht_tashkil(QStringView(&c, 1), t, o);
        if (test == LetterTest::AtLeastOne && count == 0)
            continue;
        add(f, s.ids[i], count);
    }
    for (QChar c : each)
        f.colour.append(QString(c));
    return f;
}

namespace {
const QString kNabiraLetters = QStringLiteral("كلمنهة");
constexpr char16_t kAlifMaqsura = u'\u0649';
constexpr char16_t kDaggerAlif = u'\u0670';
} // namespace

// Counts positions of alif maqsura followed, after an optional dagger alif, by one of the six
// letters; the bound keeps text[i + 1 + gap] inside the text.
int nabiraCount(const QString &text, bool hafsMarks)
{
    int n = 0;
    // gap is the dagger alif that sits between the two letters in the marked text.
    const int gap = hafsMarks ? 1 : 0;
    for (qsizetype i = 0; i + 1 + gap < text.size(); ++i) {
        if (text[i] != QChar(kAlifMaqsura))
            continue;
        if (hafsMarks && text[i + 1] != QChar(kDaggerAlif))
            continue;
        if (kNabiraLetters.contains(text[i + 1 + gap]))
            ++n;
    }
    return n;
}

QStringList nabiraPhrases(bool hafsMarks)
{
    QStringList out;
    for (QChar c : kNabiraLetters)
        out.append(hafsMarks ? QString(QChar(kAlifMaqsura)) + QChar(kDaggerAlif) + c : QString(QChar(kAlifMaqsura)) + c);
    return out;
}

TableFill nabira(const Scope &s, bool hafsMarks)
{
    TableFill f = counted(s, Summary::Form::S3, Summary::Form::S7);
    for (int i = 0; i < s.size(); ++i)
        if (const int n = nabiraCount(s.texts[i], hafsMarks))
            add(f, s.ids[i], n);
    f.colour = nabiraPhrases(hafsMarks);
    return f;
}

// One key per text in scope order, so keys[i] belongs to s.ids[i]; numeric keys are turned into
// strings so every key compares as text.
QStringList keys(const Scope &s, Key key, const Tri::CountOptions &count)
{
    QStringList out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QString &t = s.texts[i];
        switch (key) {
        case Key::Text: out.append(t); break;
        case Key::Number:
            out.append(s.verses ? QString::number(Tri::number_aya(s.ids[i])) : Tri::adad_ayat(s.ids[i]));
            break;
        case Key::Words: out.append(QString::number(Tri::nb_kalimat(t))); break;
        case Key::Letters: out.append(QString::number(Tri::nb_horouf(t, count))); break;
        case Key::FirstChar: out.append(t.left(1)); break;
        case Key::LastLetter: out.append(QString(Tri::harf_anihaya(t))); break;
        case Key::FirstWord: out.append(Tri::kalimat_albidaya(t)); break;
        case Key::LastWord: out.append(Tri::kalimat_anihaya(t)); break;
        }
    }
    return out;
}

// at maps each key to its slot in out; e.g. keys a, b, a give {0, 2} and {1, 1}.
QVector<Distinct> distinct(const QStringList &keys)
{
    QVector<Distinct> out;
    QHash<QString, int> at;
    at.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        auto it = at.constFind(keys[i]);
        if (it == at.constEnd()) {
            at.insert(keys[i], int(out.size()));
            out.append({i, 1});
        } else {
            ++out[it.value()].count;
        }
    }
    return out;
}

// Only keys seen exactly once survive, taken in order of first appearance, which is scope order
// here.
TableFill unique(const Scope &s, Key key, const Tri::CountOptions &count)
{
    TableFill f = listing(s);
    for (const Distinct &d : distinct(keys(s, key, count)))
        if (d.count == 1)
            f.ids.append(s.ids[d.first]);
    return f;
}

TableFill distinctTexts(const Scope &s)
{
    TableFill f = counted(s, Summary::Form::S4, Summary::Form::S4);
    // Each distinct text gives one row at its first verse, counted with how many verses share it.
    for (const Distinct &d : distinct(s.texts))
        add(f, s.ids[d.first], d.count);
    return f;
}

// The first occurrence is only recorded; every later one with the same text is listed.
TableFill repeatedTexts(const Scope &s)
{
    TableFill f = listing(s);
    QSet<QString> seen;
    seen.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (seen.contains(s.texts[i]))
            f.ids.append(s.ids[i]);
        else
            seen.insert(s.texts[i]);
    }
    return f;
}

TableFill firstOfRepeated(const Scope &s)
{
    TableFill f = counted(s, Summary::Form::S4, Summary::Form::S4);
    for (const Distinct &d : distinct(s.texts))
        if (d.count > 1)
            add(f, s.ids[d.first], d.count);
    return f;
}

// Exact string equality, so a difference in any mark or blank excludes a verse.
TableFill identical(const Scope &s, const QString &text)
{
    TableFill f = listing(s, Summary::Form::S8);
    for (int i = 0; i < s.size(); ++i)
        if (s.texts[i] == text)
            f.ids.append(s.ids[i]);
    f.colour = {text};
    return f;
}

TableFill sameFirstAndLast(const Scope &s)
{
    TableFill f = listing(s);
    // Rows stay in scope order instead of the default sort.
    f.sort = TableFill::SortChoice::Unchanged;
    for (int i = 0; i < s.size(); ++i) {
        const QString &t = s.texts[i];
        // Compares the last letter against the first character as it stands, which may be a mark
        // or other non-letter.
        if (!t.isEmpty() && Tri::harf_anihaya(t) == t[0])
            f.ids.append(s.ids[i]);
    }
    return f;
}

namespace {
bool breaksWords(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }
} // namespace

// Word boundaries are blank, line feed and carriage return; letters accumulate through all words
// up to and including word n. For "ab cd" with all four counted, n = 2 gives Span{3, 5, 4}.
std::optional<Span> nthWord(const QString &text, qint64 n)
{
    if (n < 1)
        return std::nullopt;
    qint64 words = 0, letters = 0;
    for (int i = 0; i < text.size();) {
        if (breaksWords(text[i])) {
            ++i;
            continue;
        }
        const int first = i;
        for (; i < text.size() && !breaksWords(text[i]); ++i)
            if (Tri::isCountedLetter(text[i]))
                ++letters;
        if (++words == n)
            return Span{first, i, letters};
    }
    return std::nullopt;
}

// Only counted letters advance the tally; marks and blanks are passed over. The span is the single
// character of letter n.
std::optional<Span> nthLetter(const QString &text, qint64 n)
{
    if (n < 1)
        return std::nullopt;
    qint64 letters = 0;
    for (int i = 0; i < text.size(); ++i)
        if (Tri::isCountedLetter(text[i]) && ++letters == n)
            return Span{i, i + 1, letters};
    return std::nullopt;
}

// Returns the first entry whose running total reaches n. For amounts {3, 5, 2} and n = 6: after
// entry 0 the total is 3, entry 1 brings it to 8 ≥ 6, so Place{1, 3}. Too large an n gives
// nothing.
std::optional<Place> locate(const QVector<qint64> &amounts, qint64 n)
{
    if (n < 1)
        return std::nullopt;
    qint64 total = 0;
    for (int i = 0; i < amounts.size(); ++i) {
        const qint64 next = Tri::addSaturated(total, amounts[i]);
        if (next >= n)
            return Place{i, total};
        total = next;
    }
    return std::nullopt;
}

// The field width is decimals + 3 (two integer digits, the point and the decimals), zero-padded.
// For 11 of 200 with 2 decimals: 5.5 becomes "% 05.50".
QString percent(qint64 numerator, qint64 denominator, int decimals)
{
    const double v = denominator == 0 ? 0.0 : double(numerator) * 100.0 / double(denominator);
    return QStringLiteral("% ") + QString::asprintf("%0*.*f", decimals + 3, decimals, v);
}

QString completionAlphabet(Folding f, const QString &orthographyAlphabet)
{
    switch (f) {
    case Folding::Abjad: return Alphabet::first;
    case Folding::Hija: return QStringLiteral("ء") + Alphabet::first;
    case Folding::None: break;
    }
    return orthographyAlphabet;
}

// missing is a multiset of the alphabet; each counted letter, folded when a folding is chosen,
// spends one. When all are spent, the text index and position of that letter are recorded.
Completion completeAlphabet(const QStringList &texts, const QString &alphabet, Folding f)
{
    Completion r;
    QHash<QChar, int> missing;
    for (QChar c : alphabet)
        ++missing[c];
    // An empty alphabet returns at once with complete false and no letters counted.
    if (missing.isEmpty())
        return r;
    for (int t = 0; t < texts.size(); ++t) {
        const QString &text = texts[t];
        for (int i = 0; i < text.size(); ++i) {
            QChar c = text[i];
            if (!Tri::isCountedLetter(c))
                continue;
            ++r.letters;
            // Folding is applied after the letter test and only to the letter used for lookup;
            // r.letters counts every counted letter, found or not.
            if (f != Folding::None)
                c = Tri::fold(c, f == Folding::Abjad);
            auto it = missing.find(c);
            if (it == missing.end())
                continue;
            if (--it.value() == 0)
                missing.erase(it);
            if (missing.isEmpty()) {
                r.complete = true;
                r.text = t;
                r.position = i;
                return r;
            }
        }
    }
    // Rebuilds left in alphabet order from what is still missing; decrementing per character means
    // a letter missing twice appears twice.
    for (QChar c : alphabet)
        if (missing.contains(c)) {
            r.left.append(c);
            if (--missing[c] == 0)
                missing.remove(c);
        }
    return r;
}

} // namespace Stats
