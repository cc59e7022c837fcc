#pragma once
// What the main window's word statistics share: the captions of the word-sort commands,
// the widening of a display-box selection to whole words, the scope text of the word
// searches with the endings that name it in a title, and the search items a result window
// colours. Plain functions of their arguments.
#include <QString>
#include <QStringList>

class Corpus;

namespace WordSort {

// The rows a word-sort command of the table tallies.
struct TableScope {
    bool verseMode = true;
    bool selected = false;   // the selected rows (else every row of the table)
    int rows = 0;            // rows tallied
    // The one selected row (used when selected and rows == 1):
    QString verseNumber;     // column 3 of a verse row
    QString surahLabel;      // column 2 of a verse row ("002-البقرة")
    QString surahName;       // column 2 of a surah row
};

// The word-sort window's caption for a tally of table rows.
QString tableCaption(const TableScope &scope);

// The caption for a tally of the display box's selected text.
inline const QString kSelectionCaption = QStringLiteral("فرز كلمات وحروف النص المحدد من القرآن الكريم");

// The texts of the rows run together, each after a blank.
QString joinRows(const QStringList &texts);

// The selection [selStart, selEnd) (0-based) of a text, widened to whole words: unless the
// selection begins with a blank, the letters and diacritics just before it are taken in;
// unless it (so widened) ends with a blank, those just after it.
QString wholeWords(const QString &text, int selStart, int selEnd);

// The text a word search runs over.
struct ScopeInput {
    bool tableOnly = false;      // the table-only search option
    bool verseMode = true;
    QStringList tableTexts;      // verse mode: the texts of the table rows, in order
    int firstSelectedSurah = 0;  // surah mode: the surah number of the first selected row (0: none)
};
// Table-only search off: the whole working text, one verse per line (verse mode), or the
// surahs one per line (surah mode). On: the rows' texts one per line after an empty line
// (verse mode), or the text of the surah of the first selected row, empty when there is none
// (surah mode).
QString scopeText(const Corpus &corpus, const ScopeInput &in);

// The endings of a word search's title, by scope.
struct Endings {
    QString whole;     // e.g. "  في القرآن الكريم كله"
    QString in;        // e.g. "  في ": then the rows and kRowsShown
    QString inSurah;   // e.g. "  في سورة ": then the surah name
};
inline const QString kRowsShown = QStringLiteral("  آية المعروضة في جدول الآيات");
struct EndingInput {
    bool tableOnly = false;
    bool verseMode = true;
    int tableRows = 0;       // rows of the verse table
    QString surahName;       // surah mode: the name of the first selected row's surah
};
QString scopeEnding(const Endings &endings, const EndingInput &in);

// The search items a result window colours for a text: the text itself, or with perCharacter
// each of its characters.
QStringList searchItems(const QString &text, bool perCharacter);

} // namespace WordSort
