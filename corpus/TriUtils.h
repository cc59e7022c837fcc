#pragma once
// Grid, list, file and text utilities shared by the windows.
//
// The routines work on plain data: list boxes are passed as their items (QStringList),
// tables as their cell store (StringGridData). Where a routine would ask the user or show
// a message, it takes the typed answer as an argument and hands the message back as a
// string; the window shows it in the message box (an empty message means: show nothing).
// Row and column numbers are those of the grids: row 0 is the heading row, data rows are
// 1 .. rowCount() - 1.
#include "StringGrid.h"
#include "TextFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Corpus;

namespace Tri {

// ---------------------------------------------------------------------------------------
// Numbers typed by the user or written in cells

// A whole number; surrounding blanks are allowed. Anything else ("12,5", ".", ",", "",
// a number too large for 64 bits) is no whole number.
std::optional<qint64> wholeNumber(QStringView text);

// ---------------------------------------------------------------------------------------
// Text inside messages

// A text kept left to right inside a right-to-left message (an address, a file name).
QString leftToRight(const QString &text);

// A file path inside a message: native separators, kept left to right (its leading "/"
// stays in front).
QString isolatedPath(const QString &path);

// ---------------------------------------------------------------------------------------
// Text and list tests

// True when some item equals the text exactly.
bool if_inclu(const QString &text, const QStringList &items);

// The text followed by blanks up to length n (unchanged when already that long).
QString ikmal_jomla(const QString &text, int n);

// True when the text is non-empty and its first or last character is a blank.
bool yamin_yasar_espase(const QString &text);

// ---------------------------------------------------------------------------------------
// Names of saved items (notebook pages, item lists, code tables, verse and surah lists)

// Shown when a name could leave its folder or cannot be a file name.
inline const QString kUnsafeNameMessage = QStringLiteral(
    "لا يصلح هذا الاسم: لا يجوز أن يحتوي على / أو \\ أو على رموز تحكم، ولا أن يتكون من نقاط فقط");

// True when the name can be used as a file name inside its folder: it holds no "/" nor
// "\", no control character, and is not made only of dots. The empty name is not safe.
bool ism_salim(const QString &name);

enum class SaveName {
    Ok,          // the name may be used
    Cancelled,   // empty answer: nothing is saved and nothing is shown
    EdgeBlank,   // begins or ends with a blank (each window has its own message)
    Unsafe,      // fails ism_salim: show kUnsafeNameMessage
    Exists       // already among the saved names (each window has its own message)
};

// The name checks every save command makes, in this order: empty, edge blank, unsafe,
// already saved. The same-content test (files_try / files_try2) follows for the kinds
// that need it.
SaveName check_ism(const QString &name, const QStringList &savedNames);

// ---------------------------------------------------------------------------------------
// Saved files. Each kind lives in one folder with a six-character extension (".qaima");
// dir is the folder, mask a pattern such as "*.qaima". A missing folder lists nothing.
// step, when given, is called after each file: the windows let pending events run there
// so that they stay responsive.
using FileStep = std::function<void()>;

// Appends to items every entry of dir matching mask that is not a folder, as its name
// without the last six characters, in the order the file system returns them; an entry
// whose name would be empty or unsafe (ism_salim), such as ".qaima", is left out. The
// list is not cleared first. A trailing "\" or "/" of dir is dropped.
void files(const QString &dir, const QString &mask, QStringList &items, const FileStep &step = {});

// False as soon as a file of the listing holds exactly the text (compared line by line, so
// the line-ending style does not matter); true when no saved file has that content. Files
// larger than maxBytes are not read.
bool files_try(const QString &dir, const QString &mask, const QString &text, const FileStep &step = {},
               qint64 maxBytes = TextFile::kListMaxBytes);

// False as soon as a file of the listing, read as lines, equals the lines item by item;
// true when no saved file has that content. Files larger than maxBytes are not read.
bool files_try2(const QString &dir, const QString &mask, const QStringList &lines, const FileStep &step = {},
                qint64 maxBytes = TextFile::kListMaxBytes);

// ---------------------------------------------------------------------------------------
// List-box reordering. The list box must have its sorting switched off before the result
// is put back into it (the routines that drop items say so).

// Index of the first item beginning "---" (opens a section), -1 when there is none.
int alkhat(const QStringList &items);
// Index of the first item beginning " ---" (closes a section), -1 when there is none.
int alkhat_2(const QStringList &items);

// Reverses the items strictly between the "---" item and the " ---" item. Nothing
// changes when a marker is missing or the closing marker comes first.
void trilistbox(QStringList &items);

// Keeps items 0..n in reverse order and drops the later ones.
void trilistbox_2(int n, QStringList &items);

// " " + the last m characters of the line + " = " + its second character: turns a
// letters-box line (blank, letter, " = ", count) into blank, count, " = ", letter.
QString ta9deem(int m, const QString &line);

// Replaces items 0..n by ta9deem(m, item), keeping their order; later items are dropped.
void istibdallistbox(int n, int m, QStringList &items);

// ---------------------------------------------------------------------------------------
// Grid rows

inline const QString kNoSuchRow = QStringLiteral("لا يوجد هذا السطر في الجدول");

// Go to a row by number. The window asks "أدخل رقم السطر الذي تريد تحديده" only while
// the grid has more than one data row (rowCount() > 2). Returns the row to make current
// (the grid then takes the focus), or 0. message is kNoSuchRow for a number outside
// 1 .. rowCount() - 1 or a text that is no whole number ("12,5", "."), empty otherwise
// (an empty answer, or a grid with a single data row, does nothing).
int ba7t_satr(const StringGridData &grid, const QString &answer, QString &message);

// Reverse the order of the data rows in columns 0 and 2..8 (the sequence column 1 stays).
void retri_aya(StringGridData &grid);
// Reverse the order of the data rows in columns 1..8 (column 0 stays).
void retri_aya0(StringGridData &grid);
// Reverse the data rows of the surah table in columns 1..8.
void retri_soura(StringGridData &grid);

// The first row of a result table whose column-2 word (or phrase, when row 1's cell holds
// a blank) begins (begins = true) or ends (by its last letter, harf_anihaya) with the
// letter that ends selectedItem (the selected line of a letters box). Returns the row to
// make current, or 0 with the "no word/phrase begins/ends with" message in message.
int harf_bidaya_nihaya(const QString &selectedItem, const StringGridData &grid, bool begins,
                       QString &message);

// ---------------------------------------------------------------------------------------
// Column totals and percentages

// "000.00000": at least three integer digits and five decimals. A zero denominator
// gives "000.00000" (never INF or NaN).
QString nisba(qint64 numerator, qint64 denominator);

// What the percentage column of the main table depends on besides its cells.
struct PercentOptions {
    // 1 repetition x 100 / letters, 2 repetition x 100 / words, 3 words x 100 / letters
    // (the kind checked at start), anything else 0.
    int kind = 3;
    bool codeMode = false;   // column 6 holds code sums: the letters are counted from the text
    bool verseMode = true;   // the verse table (text in column 4) or the surah table
};

// Recomputes the percentage column 7 of the main table (rows 1 .. rowCount() - 1) with the
// percentage kind of p. Words is column 5, repetition column 8, letters column 6, or in code
// mode the letter count of the row's text: column 4 in verse mode, the corpus's surah text
// of the number in column 1 in surah mode. A row whose cells are no whole numbers (the
// empty no-result row) or whose denominator is 0 gets "000.00000".
void nisba_3amoud(StringGridData &grid, const PercentOptions &p, const Corpus &c);

// Total of a column of the main table: the sum over the data rows of the integer written
// by each cell's digits (numberall64: a leading "-" counts, no 32-bit limit), as decimal
// text; the total stops at the 64-bit limits. Totalling column 5 also rewrites the
// percentage column 7 (nisba_3amoud with p and c).
QString jam3_3amoud(StringGridData &grid, int col, const PercentOptions &p, const Corpus &c);

// The sum of the integers of a column over the data rows of the group table, as decimal
// text. Cells that are no whole numbers add nothing; the sum stops at the 64-bit limits.
QString _jam3_3amoud(const StringGridData &grid, int col);

// ---------------------------------------------------------------------------------------
// Column statistics (repetition of repetition)

inline const QString kColumnNotValid = QStringLiteral("هذا العمود غير صالح لهذه العملية");
inline const QString kNoSuchColumn = QStringLiteral("لا يوجد هذا العمود في الجدول");

// Checks the column number typed for the column statistics (the window asks "أدخل رقم
// العمود الذي تريد إحصائه"). c = number - offset. Returns c when modd may run on it, else
// -1 with message: kColumnNotValid when c < lowest; kNoSuchColumn when c is not below the
// column count, the column is hidden (isHidden(c), width 0), or the answer is no whole
// number. An empty answer returns -1 with an empty message.
int ihsa_3amoud(const StringGridData &grid, int lowest, int offset, const QString &answer,
                QString &message, const std::function<bool(int)> &isHidden = {});

// Repetition of repetition of column col of source into target (the grid of the
// repetition-of-repetition window; it may be the source itself): one row per distinct
// non-empty value in order of first appearance with rank, value, count and the prime
// factorisations of value and count (empty for a value that is no whole number). Row
// count := number of values + 1 (2 with row 1 emptied when there is none); cell (1, 0) :=
// the source column's heading. Returns the window's caption:
// "تكرار " + heading + "   عدد الأسطر " + number of values. The window shows itself.
QString modd(const StringGridData &source, int col, StringGridData &target);

} // namespace Tri
