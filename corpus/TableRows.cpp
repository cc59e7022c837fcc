/*
 * Fills the cells of one verse or surah row of the main table and formats numbers through a cached
 * decimal routine. The Cells functions write the content columns. The Row functions also write the
 * sequence column (column 1 for verses, 0 for surahs) with the row's own index, and the repetition
 * column 8. The Corpus overloads take the verse text, words and letters from the corpus instead of
 * counting them from a text.
 */
#include "TableRows.h"

#include "Corpus.h"
#include "TriLetters.h"
#include "TriTables.h"

#include <vector>

namespace TableRows {

namespace {

// QString::number(n): the rows write many numbers and need none of the locale machinery.
QString format(qint64 n)
{
    // Digits are written backwards from the end of the buffer. 19 digits plus a sign fit in 20.
    // Negating in unsigned arithmetic also covers the most negative qint64. Example: -305 gives u
    // = 305, then '5', '0', '3', then '-', so "-305".
    char16_t digits[20];
    int at = 20;
    quint64 u = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        digits[--at] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0)
        digits[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(digits + at), 20 - at);
}

QString decimal(qint64 n)
{
    // The strings for 0..8191 are built once, on first use, under C++ static initialisation.
    // Numbers outside that range are formatted on each call.
    static const std::vector<QString> small = [] {
        std::vector<QString> out(8192);
        for (int i = 0; i < 8192; ++i)
            out[i] = format(i);
        return out;
    }();
    return n >= 0 && n < 8192 ? small[n] : format(n);
}

void writeVerse(StringGridData &grid, int row, int v, const QString &text, int words, qint64 letters)
{
    grid.setCell(0, row, decimal(v));
    grid.setCell(2, row, Tri::name_surah(v));
    grid.setCell(3, row, decimal(Tri::number_aya(v)));
    grid.setCell(4, row, text);
    grid.setCell(5, row, decimal(words));
    grid.setCell(6, row, decimal(letters));
}

// The sequence column and the repetition of a result row.
void writeSequenceAndCount(StringGridData &grid, int row, int sequenceColumn, qint64 count)
{
    // The sequence cell is the row index itself, so row 5 shows 5.
    grid.setCell(sequenceColumn, row, decimal(row));
    grid.setCell(8, row, decimal(count));
}

} // namespace

void writeVerseCells(StringGridData &grid, int row, int v, const QString &text, const Tri::CountOptions &o)
{
    // Words and letters are counted here from the text given, letters as o directs.
    writeVerse(grid, row, v, text, Tri::nb_kalimat(text), Tri::nb_horouf(text, o));
}

void writeVerseCells(StringGridData &grid, int row, int v, const Corpus &c, const Tri::CountOptions &o)
{
    // Takes the words and letters the corpus already holds for verse v instead of counting the
    // text again.
    writeVerse(grid, row, v, c.verse(v), c.verseWords(v), c.verseLetters(v, o));
}

void writeSurahCells(StringGridData &grid, int row, int k, const QString &text, const Tri::CountOptions &o)
{
    grid.setCell(1, row, decimal(k));
    grid.setCell(2, row, Tri::surahName(k));
    grid.setCell(3, row, decimal(Tri::revelationOrder(k)));
    grid.setCell(4, row, Tri::adad_ayat(k));
    grid.setCell(5, row, decimal(Tri::nb_kalimat(text)));
    grid.setCell(6, row, decimal(Tri::nb_horouf(text, o)));
}

void writeVerseRow(StringGridData &grid, int row, int v, const QString &text, qint64 count,
                   const Tri::CountOptions &o)
{
    writeVerseCells(grid, row, v, text, o);
    writeSequenceAndCount(grid, row, 1, count);
}

void writeVerseRow(StringGridData &grid, int row, int v, const Corpus &c, qint64 count, const Tri::CountOptions &o)
{
    writeVerseCells(grid, row, v, c, o);
    writeSequenceAndCount(grid, row, 1, count);
}

void writeSurahRow(StringGridData &grid, int row, int k, const QString &text, qint64 count,
                   const Tri::CountOptions &o)
{
    writeSurahCells(grid, row, k, text, o);
    writeSequenceAndCount(grid, row, 0, count);
}

} // namespace TableRows
