#include "SearchCommand.h"
#include "TableRows.h"

#include "TriLetters.h"
#include "TriTables.h"

namespace SearchCommand {

bool searchable(const QString &phrase)
{
    return !phrase.isEmpty() && phrase != kIdleText;
}

bool crossesVerses(const QString &phrase)
{
    return phrase != QLatin1String(" ") && phrase.contains(QLatin1Char(' '));
}

namespace {

// Counts the pattern in one verse or surah text; a text with hits becomes the next result
// row, written by write(row, count).
template <typename Write>
void addIfFound(Result &r, const QString &text, const Tri::Matcher &matcher, Write write)
{
    const int count = matcher.count(text);
    if (count == 0)
        return;
    ++r.rows;
    r.hits += count;
    write(r.rows, count);
}

// The pattern made ready once for every text of a scan, with the letter counts of the
// corpus's working text (the text scanned) for the walk to anchor on.
Tri::Matcher matcherIn(const Corpus &c, const QString &pattern, Tri::MatchOptions o)
{
    o.letters = c.letterFrequency();
    return Tri::Matcher(pattern, o);
}

} // namespace

Result scanCorpus(StringGridData &grid, const Corpus &c, const QString &pattern, bool verseMode,
                  const Tri::MatchOptions &o, const Tri::CountOptions &count)
{
    Result r;
    if (pattern.isEmpty())
        return r;
    const Tri::Matcher m = matcherIn(c, pattern, o);
    if (verseMode) {
        const QStringList &w = c.working();
        const int n = std::min(int(w.size()), int(Corpus::kVerses));
        // The rows take the verse's words and letters as the corpus keeps them for its text. A
        // verse without a letter of the pattern holds no match and is not walked.
        const QVector<Tri::LetterSet> letters = c.verseLetterSets();
        for (int v = 1; v <= n; ++v)
            if (m.mayMatchIn(letters[v - 1]))
                addIfFound(r, w[v - 1], m,
                           [&](int row, int hits) { TableRows::writeVerseRow(grid, row, v, c, hits, count); });
    } else {
        const int n = std::min(int(c.souar.size()) - 1, int(Tri::kSurahs));
        for (int k = 1; k <= n; ++k)
            addIfFound(r, c.souar[k], m,
                       [&](int row, int hits) { TableRows::writeSurahRow(grid, row, k, c.souar[k], hits, count); });
    }
    return r;
}

Result scanTable(StringGridData &grid, const Corpus &c, const QString &pattern, bool verseMode,
                 const Tri::MatchOptions &o, const Tri::CountOptions &count)
{
    Result r;
    if (pattern.isEmpty())
        return r;
    const Tri::Matcher m = matcherIn(c, pattern, o);
    const QVector<Tri::LetterSet> letters = verseMode ? c.verseLetterSets() : QVector<Tri::LetterSet>();
    const int last = grid.rowCount() - 1;
    for (int row = 1; row <= last; ++row) {
        // The row is read before anything is written: the k-th result never lies below it.
        if (verseMode) {
            const int v = Tri::numberall(grid.cell(0, row));
            const QString text = grid.cell(4, row);
            // A row that holds its verse of the working text takes the counts the corpus keeps,
            // and is not walked when that verse lacks a letter of the pattern.
            const bool ownVerse = c.holdsVerse(v, text);
            if (ownVerse && !m.mayMatchIn(letters[v - 1]))
                continue;
            addIfFound(r, text, m, [&](int at, int hits) {
                if (ownVerse)
                    TableRows::writeVerseRow(grid, at, v, c, hits, count);
                else
                    TableRows::writeVerseRow(grid, at, v, text, hits, count);
            });
        } else {
            const int k = Tri::numberall(grid.cell(1, row));
            if (k >= 1 && k < c.souar.size())
                addIfFound(r, c.souar[k], m,
                           [&](int at, int hits) { TableRows::writeSurahRow(grid, at, k, c.souar[k], hits, count); });
        }
    }
    return r;
}

QVector<Crossing> crossings(const Corpus &c, const QString &pattern, bool verseMode, const Tri::MatchOptions &o)
{
    QVector<Crossing> out;
    if (pattern.isEmpty())
        return out;
    matcherIn(c, pattern, o).forEach(c.alkol_aya_wahda, [&](const Tri::Match &m) {
        const int from = c.ij_ra_aya(m.start);
        const int to = c.ij_ra_aya(m.start + m.length);
        const bool crosses = verseMode ? from != to : Tri::surahOfVerse(from) != Tri::surahOfVerse(to);
        if (crosses && to <= Corpus::kVerses)
            out.append({from, to});
    });
    return out;
}

void mala_jadwal(StringGridData &grid, const Corpus &c, int row, int from, int to)
{
    auto label = [](int v) {
        return QStringLiteral("الآية ") + QString::number(Tri::number_aya(v)) + QStringLiteral(" سُورة ")
               + Tri::name_surah(v);
    };
    grid.setCell(1, row, label(from));
    grid.setCell(2, row, label(to));
    QString text;
    for (int v = from; v <= to; ++v)
        text += c.verse(v) + QStringLiteral(" (") + QString::number(Tri::number_aya(v)) + QStringLiteral(") ");
    grid.setCell(3, row, text);
}

int baht_tashkil_aya_wahda(StringGridData &grid, const Corpus &c, const QString &pattern, int count,
                           bool verseMode, const Tri::MatchOptions &o)
{
    for (const Crossing &x : crossings(c, pattern, verseMode, o))
        mala_jadwal(grid, c, ++count, x.from, x.to);
    return count;
}

} // namespace SearchCommand
