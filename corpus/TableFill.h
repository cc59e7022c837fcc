#pragma once
// A refill of the main verse or surah table, as a command computes it: the rows in order with
// their repetition values, and how the table result is finished. The main window writes it
// with its one table writer.
#include "Summary.h"

#include <QString>
#include <QVector>

struct TableFill {
    bool verses = true;             // rows are global verse numbers (true) or surah numbers
    QVector<int> ids;               // the rows in table order
    QVector<qint64> counts;         // repetition per row; empty when the column stays off
    bool repetitionColumn = false;  // switch the repetition column on
    // Commands that only keep or drop rows of the table leave these as the last command set
    // them: the repetition column shown or not (repetitionColumn is then ignored), and what
    // the display box colours (colour, endAnchored and endLetters are then ignored).
    bool keepRepetitionColumn = false;
    bool keepColouring = false;
    qint64 hits = 0;                // matches, for the summary forms that show them
    Summary::Form form = Summary::Form::S1;
    QString summary;                // a ready summary line; overrides form when not empty
    enum class SortChoice { Mushaf, Cleared, Unchanged };
    SortChoice sort = SortChoice::Mushaf;
    // Colouring of the display box after the fill: the phrases to colour (empty = none).
    QStringList colour;
    bool endAnchored = false;       // colour at the end of the text (ending searches)
    int endLetters = 0;             // letters of the ending phrase (wildcards counted)
};

// One row of the table as it stands: its id (global verse or surah number) and repetition.
struct TableRowRef {
    int id = 0;
    qint64 count = 0;
};
