#pragma once
// The letters box: the letter lines of a text or of a whole table under a letter scheme,
// their orders, the click and summing read-out of a line, and the selection read-outs of
// the display box. Plain functions of their arguments; the main window reads its menu
// items into a Letters::Context and shows what these return.
#include "StringGrid.h"
#include "TriSearch.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <array>

namespace Letters {

// Order of the letter lines (radio items of the letters box menu).
enum class Order {
    Descending,   // N87: highest count first
    Ascending,    // N181: lowest count first (the exact reverse of Descending)
    Occurrence,   // N182: order of first occurrence in the text
    Alphabetical  // N269: by the letter
};

// Letter scheme (radio items N274, hija, abjad).
using Scheme = Tri::LetterScheme;

// The 28 letters of the first script and the abjad scheme, and the 29 of the hija scheme.
inline const QString kAlphabet28 = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
inline const QString kAlphabet29 = QStringLiteral("ءابتثجحخدذرزسشصضطظعغفقكلمنهوي");

// Rule lines of the letters box.
inline const QString kRule = QStringLiteral("----------------");          // opens the single-text lines
inline const QString kEndRule = QStringLiteral(" ----------------");      // closes them
inline const QString kTableRule = QStringLiteral("-------------------");  // opens the whole-table lines
inline const QString kTableEndRule = QStringLiteral(" ---------------");  // closes them

// One character folded by a scheme (identity under Detailed).
QChar fold(QChar c, Scheme s);

// The alphabet against which absent letters are found. Under the two folding schemes it is
// kAlphabet28 (Abjad, or any folding scheme in the first script) or kAlphabet29 (Hija);
// under Detailed the argument stays as it is (the alphabet of the orthography).
void hijai(QString &alphabet, Scheme s, bool firstScript);

// The counted letters of one or more texts (folded by the scheme), each with its count, in
// order of first occurrence. Characters that are no counted letters are passed over.
class Tally
{
public:
    explicit Tally(Scheme s = Scheme::Detailed);
    void add(QStringView text);
    int size() const { return int(m_letters.size()); }  // number of distinct letters (P)
    QChar letter(int i) const { return m_letters.at(i); }
    qint64 count(int i) const { return m_counts.at(i); }
    qint64 countOf(QChar c) const;                        // 0 when absent
    const QString &letters() const { return m_letters; }

private:
    int indexOf(char16_t u) const;
    Scheme m_scheme;
    QString m_letters;
    QVector<qint64> m_counts;
    std::array<int, 256> m_arabic;  // index + 1 for U+0600..U+06FF, 0 when not seen
    QHash<char16_t, int> m_other;
};

// " " + the count padded with leading zeros to the number of digits of the mask ("000",
// "0000", "00000") + " = " + the letter. A count wider than the mask is written whole.
QString letterLine(qint64 count, const QString &mask, QChar letter);
// "0 = " + the letter: a letter of the alphabet that does not occur.
QString absentLine(QChar letter);

// Compares two letters in the alphabetical order of the letters box.
bool letterLess(QChar a, QChar b);

// The letter lines of a tally in an order. Counts are compared as numbers; equal counts are
// ordered by the letter (ascending), and Descending is the exact reverse of Ascending.
QStringList letterLines(const Tally &tally, const QString &mask, Order order);

// The letters of the alphabet that the tally lacks: in alphabet order, or in alphabetical
// order under Ascending (where the absent lines take the sorted list's order).
QString absentLetters(const Tally &tally, const QString &alphabet, Order order);

// What the letters box lines depend on besides the text.
struct Context
{
    Order order = Order::Descending;
    Scheme scheme = Scheme::Detailed;
    bool firstScript = true;        // orthography 1 or 6
    QString setchar;                // alphabet of the orthography
    bool codeComputation = false;   // the letter code table window's switch
    QString alphabet() const;       // setchar, or the folding scheme's alphabet (hijai)
};

// The single-text letters box of a text: "الحروف " + P, the rule, the letter lines, the
// closing rule, "حروف لم تذكر " + A, the closing rule, the absent lines. Empty for an
// empty text.
QStringList singleText(const QString &text, const QString &mask, const Context &ctx);

// Totals shown above the whole-table letter lines.
struct TableTotals
{
    bool verseMode = true;
    qint64 rows = 0;      // verses (verse mode) or surahs (surah mode)
    qint64 verses = 0;    // surah mode: column 4 total
    qint64 words = 0;     // column 5 total
    qint64 letters = 0;   // letter count of the rows' texts
    qint64 code = 0;      // code sum of the rows' texts (shown while code computation is on)
};

// "الحروف الأبجدية " (first script or 28 letters), "الحروف الهجائية " (29 letters) or
// "الحروف مفصلة ".
QString schemeLabel(Scheme s, bool firstScript);

// The whole-table letters box from totals and the tally of the rows' texts.
QStringList wholeTable(const TableTotals &totals, const Tally &tally, const Context &ctx);

// The whole-table letters box of rows first..last of the main table: verse texts of
// column 4 in verse mode, the surah texts (entries 1..114 of souar) of the numbers in
// column 1 in surah mode. Empty when the table is empty (cell 4 of row 1 empty).
QStringList kol_ayat_souar(const StringGridData &grid, int first, int last, bool verseMode,
                           const QStringList &souar, const Context &ctx);

// Column counts of the letters box: for one text, and for the whole table.
int columnsForText(Scheme s, bool firstScript);
int columnsForTable(Scheme s, bool firstScript, bool codeComputation);

// The lines reversed between the opening and the closing rule (the menu's reverse item).
void reverse(QStringList &items);

// --- Clicking a line -----------------------------------------------------------------------

// Running letter sum of the letters box.
struct Sum
{
    qint64 p9 = 0;   // the running sum
    QString t;       // the letters summed, each after a blank
    void clear() { p9 = 0; t.clear(); }
};

// A click on line `index` of the items: with summing on, a letter line (strictly between
// the two rules) adds its count and, when it holds exactly one letter, that letter; other
// lines add nothing. With summing off the sum becomes the line's number alone.
void click(const QStringList &items, int index, bool summing, Sum &sum);

// What the information bar shows for a sum: its factorisation + "  =  " + p9 + thirteen
// blanks + the letters; empty when p9 is 0 (the bar then shows the summary line).
QString sumReadout(const Sum &sum);

// The letter of a line when it holds exactly one (a letter line), else a null QChar.
QChar lineLetter(const QString &line);

// --- Selection read-outs ---------------------------------------------------------------------

struct Selection
{
    QString text;           // the text shown in the display box
    QString sel;            // the selected text
    int selEnd = 0;         // characters from the start of the text to the end of the selection
    bool code = false;      // code computation is on
    bool numeric = false;   // N160: numeric ordering in place of the code sum
    bool wordOrdinal = false;    // N105
    bool letterOrdinal = false;  // N106
    Tri::CountOptions count;     // count.distinct (N184): letters without repetition, folded by the scheme
    qint64 wordsAbove = 0;       // words of the rows above (0 unless ordinals run over the table)
    qint64 lettersAbove = 0;     // letters of the rows above (likewise)
};

// True when the selection gives a read-out: the text is neither empty nor a single blank,
// and the selection is neither empty nor a single blank.
bool readable(const QString &text, const QString &sel);

// The read-out of a selection. The base part is `head` when given (the rank read-out),
// else "الكلمات " + words + "    الحروف " + letters; then the code part and the ordinals.
QString selectionReadout(const Selection &s, const QString &head = QString());

// "     عبارة   ' " + sel + " '   ترتيبها بين مثيلاتها في الجدول  " + rank + " = " + its
// factorisation.
QString rankReadout(const QString &sel, qint64 rank);

// The rank of the selection among its occurrences: 1 + its matches in the text before the
// selection + its matches in the texts of the rows above.
qint64 rank(const QString &sel, QStringView before, const QStringList &textsAbove,
            const Tri::MatchOptions &o);

} // namespace Letters
