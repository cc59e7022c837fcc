/*
 * Holds the in-memory Quran text and keeps its derived forms consistent. Start-up runs loadStored,
 * tahyiaa, installAtStartup and installMaAtStartup. Each orthography, "ma" or basmala command then
 * reloads the working texts from the embedded sources, re-applies the basmala prefix and the "ma"
 * rows on top, and rebuilds the derived strings with zubrani_show. Per-verse values (sort keys,
 * counts, letter sets) are cached against a shared copy of each working text, so any write that
 * detaches the text makes them stale automatically.
 */
#include "Corpus.h"

#include "TableSort.h"
#include "TriLetters.h"
#include "TriTables.h"

#include <QCollator>
#include <QFile>
#include <algorithm>
#include <array>

void zilmoraInitResources();

namespace {

// Verses stored with "ma" and the following word apart (joined by the first variant).
constexpr std::array<quint16, 25> ma_istifhamia_25 = {
    253, 568, 581, 753, 908, 1194, 1273, 1399, 1607, 1762, 1834, 3179, 3727,
    3813, 3880, 3942, 4032, 4174, 5083, 5085, 5307, 5432, 5544, 5904, 6141};
// Verses stored with "ma" joined to the following "l" (separated by the second variant).
constexpr std::array<quint16, 4> ma_istifhamia_4 = {571, 2189, 2862, 5411};

// The fixed prefix of surahs 95 and 97 in the Hafs text with diacritics.
const QString kHafsShaddaBasmala =
    QStringLiteral("بِّسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ ");

// Surah k ends one verse before surah k + 1 begins; the last surah ends at the last verse.
int lastVerseOfSurah(int k) { return k < Tri::kSurahs ? Tri::surah(k + 1) - 1 : Tri::kVerses; }

// Every source must give 6236 lines to the rest of the program: a missing one reads as
// 6236 empty verses.
QStringList sixThousandLines(const QStringList &src)
{
    // A source of the right size is returned as is; any other is cut to 6236 lines or padded with
    // empty lines, so that indexing by verse number stays in range.
    if (src.size() == Corpus::kVerses)
        return src;
    QStringList out = src.mid(0, Corpus::kVerses);
    while (out.size() < Corpus::kVerses)
        out.append(QString());
    return out;
}

QStringList withoutDiacritics(const QStringList &src)
{
    QStringList out;
    out.reserve(src.size());
    for (const QString &l : src)
        out.append(Tri::naz3_tashkil(l));
    return out;
}

// Calls f(line, fixed) for the first verse of every surah that takes the basmala, in both
// working texts; fixed marks the surahs that take the fixed Hafs prefix.
template <typename F>
void forEachBasmalaLine(QStringList &merged, QStringList &separated, bool hafs, F f)
{
    for (QStringList *text : {&merged, &separated}) {
        for (int k = 2; k <= Tri::kSurahs; ++k) {
            if (k == 9)
                continue;
            // Tri::surah(k) is the 1-based global number of surah k's first verse, hence the -1.
            // Surah 1 and surah 9 are left out.
            f((*text)[Tri::surah(k) - 1], hafs && (k == 95 || k == 97));
        }
    }
}

} // namespace

QStringList loadEmbeddedLines(const QString &resource)
{
    // The static initializer registers the embedded resources once, on the first call, before any
    // resource is opened.
    static const bool once = (zilmoraInitResources(), true);
    Q_UNUSED(once);
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    // A leading UTF-8 byte order mark is skipped so that it does not become part of the first
    // line.
    int skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QString text = QString::fromUtf8(bytes.constData() + skip, bytes.size() - skip);
    // Lines are split on CR LF only. The empty piece left by a final line break is dropped, so a
    // file ending in CR LF has no extra empty line.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString dotless(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        // Each case replaces one UTF-16 unit with exactly one, so the result has the same length
        // and indices as the input.
        case u'ب': case u'ت': case u'ث': c = QChar(u'\u066E'); break;  // dotless beh
        case u'ن': c = QChar(u'\u06BA'); break;                           // dotless noon
        case u'ي': case u'ئ': c = QChar(u'\u0649'); break;                // dotless yeh
        case u'ج': case u'خ': c = QChar(u'ح'); break;
        case u'ذ': c = QChar(u'د'); break;
        case u'ز': c = QChar(u'ر'); break;
        case u'ش': c = QChar(u'س'); break;
        case u'ض': c = QChar(u'ص'); break;
        case u'ظ': c = QChar(u'ط'); break;
        case u'غ': c = QChar(u'ع'); break;
        case u'ف': c = QChar(u'\u06A1'); break;                           // dotless feh
        case u'ق': c = QChar(u'\u066F'); break;                           // dotless qaf
        case u'ة': c = QChar(u'ه'); break;
        default: break;
        }
    }
    return out;
}

Corpus &corpus()
{
    static Corpus c;
    return c;
}

QString Corpus::alphabetOf(Orthography o)
{
    switch (o) {
    case Orthography::First:
    // The dotless orthography shares the first script's alphabet because it only changes how that
    // text is shown.
    case Orthography::Dotless: return Alphabet::first;
    case Orthography::Hafs:
    case Orthography::HafsPlain: return Alphabet::hafs;
    case Orthography::Modern:
    case Orthography::ModernPlain: return Alphabet::modern;
    case Orthography::None: break;
    }
    return {};
}

void Corpus::loadStored()
{
    val6 = sixThousandLines(loadEmbeddedLines(QStringLiteral(":/texts/first_merged")));
    val7 = sixThousandLines(loadEmbeddedLines(QStringLiteral(":/texts/first_separated")));
    ValueListEditor8 = sixThousandLines(loadEmbeddedLines(QStringLiteral(":/texts/modern_merged")));
    ValueListEditor9 = sixThousandLines(loadEmbeddedLines(QStringLiteral(":/texts/modern_separated")));
    ma_istifhamia = loadEmbeddedLines(QStringLiteral(":/texts/ma_rows"));
    // The working texts start as copies of the stored first script, so switching back to First or
    // Dotless only reassigns val6 and val7.
    ValueListEditor1 = val6;
    ValueListEditor2 = val7;
    orthography = Orthography::First;
    maVariant = MaVariant::Stored;
    basmalaItem = basmalaInserted = false;
    setchar.clear();
}

void Corpus::tahyiaa()
{
    val4 = loadEmbeddedLines(QStringLiteral(":/Resource_2"));
    val5 = loadEmbeddedLines(QStringLiteral(":/Resource_3"));
}

void Corpus::loadWorkingTexts(Orthography o)
{
    auto set = [this](const QStringList &merged, const QStringList &separated) {
        ValueListEditor1 = merged;
        ValueListEditor2 = separated;
    };
    switch (o) {
    case Orthography::First:
    case Orthography::Dotless: set(val6, val7); break;
    // Hafs is padded or trimmed here rather than in tahyiaa, so val4 and val5 keep exactly what
    // was loaded, possibly empty.
    case Orthography::Hafs: set(sixThousandLines(val4), sixThousandLines(val5)); break;
    case Orthography::HafsPlain:
        set(withoutDiacritics(sixThousandLines(val4)), withoutDiacritics(sixThousandLines(val5)));
        break;
    case Orthography::Modern: set(ValueListEditor8, ValueListEditor9); break;
    case Orthography::ModernPlain: set(withoutDiacritics(ValueListEditor8), withoutDiacritics(ValueListEditor9)); break;
    // None leaves the working texts and basmalaInserted untouched.
    case Orthography::None: return;
    }
    // The texts just assigned come straight from a source and carry no basmala prefix, so the flag
    // is cleared.
    basmalaInserted = false;
}

Orthography Corpus::installAtStartup(const QString &line0)
{
    bool ok = false;
    const int n = line0.toInt(&ok);
    // The round-trip comparison rejects forms that toInt accepts but that are not the plain digit,
    // such as "03", "+3" or " 3".
    if (!ok || n < 1 || n > 6 || line0 != QString::number(n)) {
        // Nothing installed: the stored first script stays, its item keeps its initial
        // check and the alphabet stays empty.
        orthography = Orthography::First;
        setchar.clear();
        return Orthography::None;
    }
    const auto o = static_cast<Orthography>(n);
    // The first-script texts are already the working texts after loadStored, so only other
    // orthographies are loaded.
    if (!isFirstScript(o))
        loadWorkingTexts(o);
    orthography = o;
    setchar = alphabetOf(o);
    return o;
}

void Corpus::installMaAtStartup(const QString &line12)
{
    if (line12 == QLatin1String("1"))
        maVariant = MaVariant::Joined;
    else if (line12 == QLatin1String("2"))
        maVariant = MaVariant::Separated;
    else
        maVariant = MaVariant::Stored;
    // writeMaRows itself returns early for Stored, modern or no orthography, so calling it
    // unconditionally is harmless.
    writeMaRows();
}

void Corpus::writeMaRows()
{
    if (maVariant == MaVariant::Stored || isModern(orthography) || orthography == Orthography::None)
        return;
    // ma_istifhamia holds four blocks of 25 rows (Hafs or first script, merged or separated)
    // followed by four blocks of 4 rows. With fewer than 116 rows, nothing is written.
    if (ma_istifhamia.size() < 116)
        return;
    const bool joined = maVariant == MaVariant::Joined;
    const bool hafs = orthography == Orthography::Hafs || orthography == Orthography::HafsPlain;
    const bool plain = orthography == Orthography::HafsPlain;
    int mergedBlock, separatedBlock;
    if (joined) {
        mergedBlock = hafs ? 0 : 50;
        separatedBlock = hafs ? 25 : 75;
    } else {
        // For example, separated first script reads rows 108..111 for the merged text and rows
        // 112..115 for the separated text.
        mergedBlock = hafs ? 100 : 108;
        separatedBlock = hafs ? 104 : 112;
    }
    const int count = joined ? int(ma_istifhamia_25.size()) : int(ma_istifhamia_4.size());
    for (int i = 0; i < count; ++i) {
        const int v = joined ? ma_istifhamia_25[i] : ma_istifhamia_4[i];
        QString m = ma_istifhamia[mergedBlock + i];
        QString s = ma_istifhamia[separatedBlock + i];
        if (plain) {
            m = Tri::naz3_tashkil(m);
            s = Tri::naz3_tashkil(s);
        }
        // v is a 1-based verse number, so the row goes to line v - 1 of each working text.
        ValueListEditor1[v - 1] = m;
        ValueListEditor2[v - 1] = s;
    }
}

bool Corpus::switchOrthography(Orthography o)
{
    if (o == orthography || o == Orthography::None)
        return false;
    orthography = o;
    // Reloading clears basmalaInserted, so the prefix is inserted again afresh when the item is
    // checked; the "ma" rows are then written over the reloaded lines.
    loadWorkingTexts(o);
    if (basmalaItem)
        damj_albasmala();
    writeMaRows();
    setchar = alphabetOf(o);
    zubrani_show();
    return true;
}

void Corpus::toggleWaw()
{
    waw = !waw;
    zubrani_show();
}

void Corpus::i3ada()
{
    // Modern texts are never altered by the "ma" rows, so there is nothing to restore.
    if (isModern(orthography))
        return;
    loadWorkingTexts(orthography);
    if (basmalaItem)
        damj_albasmala();
}

bool Corpus::setMaVariant(MaVariant v)
{
    if (v == maVariant)
        return false;
    maVariant = v;
    // In a modern orthography only the choice is recorded; it takes effect on a later switch to
    // another orthography.
    if (isModern(orthography))
        return true;
    // Restoring first makes the Stored variant leave the source text, since writeMaRows then
    // writes nothing.
    i3ada();
    writeMaRows();
    zubrani_show();
    return true;
}

bool Corpus::setBasmala(bool on)
{
    if (on == basmalaItem)
        return false;
    basmalaItem = on;
    if (on)
        damj_albasmala();
    else
        bidoun_basmala();
    zubrani_show();
    return true;
}

void Corpus::damj_albasmala()
{
    // Verse 2:1 is "الم" in every orthography while no prefix stands before it; the explicit
    // flag guards against inserting twice whatever that verse holds.
    if (basmalaInserted || ValueListEditor1.size() < kVerses || ValueListEditor1[7].size() != 3)
        return;
    // Verse 1:1 followed by a blank is the prefix inserted before the first verse of each surah
    // except those that take the fixed Hafs prefix.
    const QString prefix = ValueListEditor1[0] + QLatin1Char(' ');
    forEachBasmalaLine(ValueListEditor1, ValueListEditor2, orthography == Orthography::Hafs,
                       [&](QString &line, bool fixed) { line.prepend(fixed ? kHafsShaddaBasmala : prefix); });
    basmalaInserted = true;
}

void Corpus::bidoun_basmala()
{
    // Only a prefix this corpus inserted itself is ever removed.
    if (!basmalaInserted)
        return;
    // L is the length of the prefix that damj_albasmala inserted, assuming verse 1:1 has not
    // changed since the insertion.
    const int L = int(ValueListEditor1[0].size()) + 1;
    forEachBasmalaLine(ValueListEditor1, ValueListEditor2, orthography == Orthography::Hafs,
                       [&](QString &line, bool fixed) { line.remove(0, fixed ? int(kHafsShaddaBasmala.size()) : L); });
    basmalaInserted = false;
}

const QStringList &Corpus::working() const
{
    return waw ? ValueListEditor1 : ValueListEditor2;
}

QString Corpus::verse(int v) const
{
    const QStringList &w = working();
    return v >= 1 && v <= w.size() ? w[v - 1] : QString();
}

Corpus::VerseCache &Corpus::cacheOfWorking() const
{
    const QStringList &w = working();
    // Which of the two caches is used depends on the identity of the working list, not on its
    // contents.
    VerseCache &cache = m_cache[&w == &ValueListEditor1 ? 0 : 1];
    // isSharedWith is false once the working list has been written (which detaches it) or
    // replaced, so every per-verse vector is then resized to the new text and reset.
    if (!cache.text.isSharedWith(w)) {
        cache = VerseCache();
        cache.text = w;
        for (auto &keys : cache.keys)
            keys.resize(w.size());
        cache.words.assign(w.size(), -1);
        cache.letters.assign(w.size(), -1);
    }
    return cache;
}

void Corpus::dropStaleCaches()
{
    const QStringList *texts[2] = {&ValueListEditor1, &ValueListEditor2};
    for (int i = 0; i < 2; ++i) {
        if (!m_cache[i].text.isSharedWith(*texts[i]))
            m_cache[i] = VerseCache();
    }
}

QCollatorSortKey Corpus::verseSortKey(int v, bool fromEnd) const
{
    VerseCache &cache = cacheOfWorking();
    if (v < 1 || v > cache.text.size())
        return TableSort::arabicCollator().sortKey(QString());
    std::optional<QCollatorSortKey> &key = cache.keys[fromEnd ? 1 : 0][v - 1];
    if (!key) {
        const QString &t = cache.text.at(v - 1);
        // The from-end key collates the reversed text, which sorts verses by their endings.
        key = TableSort::arabicCollator().sortKey(fromEnd ? Tri::invers(t) : t);
    }
    return *key;
}

int Corpus::verseWords(int v) const
{
    VerseCache &cache = cacheOfWorking();
    if (v < 1 || v > cache.text.size())
        return 0;
    int &words = cache.words[v - 1];
    if (words < 0)
        words = Tri::nb_kalimat(cache.text.at(v - 1));
    return words;
}

qint64 Corpus::verseLetters(int v, const Tri::CountOptions &o) const
{
    VerseCache &cache = cacheOfWorking();
    if (v < 1 || v > cache.text.size())
        return 0;
    // A code sum or a distinct-letter count depends on o and is never cached; only the plain
    // letter count is.
    if (o.code || o.distinct)
        return Tri::nb_horouf(cache.text.at(v - 1), o);
    int &letters = cache.letters[v - 1];
    if (letters < 0)
        letters = Tri::nb_harf(cache.text.at(v - 1));
    return letters;
}

Tri::LetterFrequency Corpus::letterFrequency() const
{
    VerseCache &cache = cacheOfWorking();
    if (!cache.frequency)
        cache.frequency = Tri::LetterFrequency(cache.text.join(QString()));
    return *cache.frequency;
}

QVector<Tri::LetterSet> Corpus::verseLetterSets() const
{
    VerseCache &cache = cacheOfWorking();
    if (!cache.letterSets) {
        QVector<Tri::LetterSet> sets;
        sets.reserve(cache.text.size());
        for (const QString &t : std::as_const(cache.text))
            sets.append(Tri::LetterSet(t));
        cache.letterSets = std::move(sets);
    }
    return *cache.letterSets;
}

bool Corpus::holdsVerse(int v, const QString &text) const
{
    const QStringList &w = working();
    return v >= 1 && v <= w.size() && w[v - 1] == text;
}

void Corpus::zubrani_show()
{
    // Stale caches are dropped here so that the copies they hold of old working texts are
    // released.
    dropStaleCaches();
    const QStringList &w = working();
    souar = QStringList();
    souar_2 = QStringList();
    souar.reserve(Tri::kSurahs + 1);
    souar_2.reserve(Tri::kSurahs + 1);
    souar.append(QString());
    souar_2.append(QString());
    qsizetype total = 0;
    // total is the length of all verses plus one separator each; it reserves room for both joined
    // strings.
    for (const QString &l : w)
        total += l.size() + 1;
    alkol_aya_wahda.clear();
    alkol_aya_wahda.reserve(total);
    alkol_souar_souar.clear();
    alkol_souar_souar.reserve(total);
    for (int k = 1; k <= Tri::kSurahs; ++k) {
        const int first = Tri::surah(k), last = lastVerseOfSurah(k);
        QString a, b;
        for (int v = first; v <= last && v <= w.size(); ++v) {
            const QString &t = w[v - 1];
            if (v > first)
                a += QLatin1Char(' ');
            a += t;
            b += t;
            b += QLatin1String(" (");
            b += QString::number(v - first + 1);
            // Each verse is followed by its number within the surah in brackets. For verses "x"
            // and "y" this builds "x (1) y (2) ", and chop then removes the final blank.
            b += QLatin1String(") ");
        }
        b.chop(1);
        // Separators go only between surahs, so neither joined string starts with a blank or a CR.
        if (k > 1) {
            alkol_aya_wahda += QLatin1Char(' ');
            alkol_souar_souar += QLatin1Char('\r');
        }
        alkol_aya_wahda += a;
        alkol_souar_souar += a;
        souar.append(a);
        souar_2.append(b);
    }
    set_length();
}

void Corpus::set_length()
{
    const QStringList &w = working();
    m2 = QVector<int>(kVerses + 1, 0);
    int sum = 0;
    for (int i = 1; i <= kVerses; ++i) {
        // A missing verse counts as length 0 but still adds its blank. For example, verses of
        // lengths 5 and 3 give m2[1] = 6 and m2[2] = 10.
        sum += (i <= w.size() ? int(w[i - 1].size()) : 0) + 1;
        m2[i] = sum;
    }
}

int Corpus::ij_ra_aya(int pos) const
{
    // Before set_length has run, every position reports past the end.
    if (m2.size() != kVerses + 1)
        return kVerses + 1;
    // The first i with m2[i] >= pos holds pos. With m2[1] = 6, positions 1 to 6 (including the
    // blank after verse 1) give verse 1, and position 7 gives verse 2.
    const auto it = std::lower_bound(m2.begin() + 1, m2.end(), pos);
    return it == m2.end() ? kVerses + 1 : int(it - m2.begin());
}
