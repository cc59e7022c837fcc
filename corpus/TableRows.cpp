#include "TableRows.h"

#include "TriLetters.h"
#include "TriTables.h"

namespace TableRows {

void writeVerseCells(StringGridData &grid, int row, int v, const QString &text, const Tri::CountOptions &o)
{
    grid.setCell(0, row, QString::number(v));
    grid.setCell(2, row, Tri::name_surah(v));
    grid.setCell(3, row, QString::number(Tri::number_aya(v)));
    grid.setCell(4, row, text);
    grid.setCell(5, row, QString::number(Tri::nb_kalimat(text)));
    grid.setCell(6, row, QString::number(Tri::nb_horouf(text, o)));
}

void writeSurahCells(StringGridData &grid, int row, int k, const QString &text, const Tri::CountOptions &o)
{
    grid.setCell(1, row, QString::number(k));
    grid.setCell(2, row, Tri::surahName(k));
    grid.setCell(3, row, QString::number(Tri::revelationOrder(k)));
    grid.setCell(4, row, Tri::adad_ayat(k));
    grid.setCell(5, row, QString::number(Tri::nb_kalimat(text)));
    grid.setCell(6, row, QString::number(Tri::nb_horouf(text, o)));
}

void writeVerseRow(StringGridData &grid, int row, int v, const QString &text, qint64 count,
                   const Tri::CountOptions &o)
{
    writeVerseCells(grid, row, v, text, o);
    grid.setCell(1, row, QString::number(row));
    grid.setCell(8, row, QString::number(count));
}

void writeSurahRow(StringGridData &grid, int row, int k, const QString &text, qint64 count,
                   const Tri::CountOptions &o)
{
    writeSurahCells(grid, row, k, text, o);
    grid.setCell(0, row, QString::number(row));
    grid.setCell(8, row, QString::number(count));
}

} // namespace TableRows
