#pragma once
// What the division chooser and the verse chooser compute: the divisions of each kind
// (surahs, juz, hizb, pages), the selection presets, the typed entry, and the four apply
// modes (isolate, display, add, exclude) that turn the table's rows and a choice into the
// table's next rows. Membership goes through per-verse and per-surah marker arrays.
#include "TableFill.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <vector>

namespace Choosers {

// Kind of division, numbered as the openers set it: 0 surahs, 1 juz, 2 hizb, 3 pages.
enum class Kind { Surahs = 0, Juz = 1, Hizb = 2, Pages = 3 };

enum class Mode { Isolate, Display, Add, Exclude };

// --- the divisions of a kind ---

int count(Kind kind);                  // 114, 30, 60, 604
int columns(Kind kind);                // columns of the chooser's list: 8, 2, 4, 15
QStringList items(Kind kind);          // "001-الفاتحة" .., "الجزء 01" .., "الحزب 01" .., "001" ..
QString caption(Kind kind);            // window caption, "اختيار السُور" ..
QString prompt(Kind kind);             // title prompt, "حدد السُور التي تريدها" ..
QString counterPrefix(Kind kind);      // "عدد السُور المحددة " .. (ends with a blank)
QString entryHint(Kind kind);          // hint of the typed entry, "أدخل رقم السُورة أو اسمها  (+)" ..

// The counter of the title line: the prefix, a blank and the number of selected items.
QString counter(Kind kind, int selected);

// First and last global verse of division k (1-based) of a kind; pages follow the numbering
// given (true = modern). {0, -1} outside the kind's range.
struct Range {
    int first = 0;
    int last = -1;
};
Range verses(Kind kind, int k, bool modernPages);

// --- selection presets: item numbers (1-based) in ascending order ---

QVector<int> all(int n);
QVector<int> odd(int n);
QVector<int> primes(int n);
QVector<int> multiples(int n, qint64 divisor);        // divisor >= 1
QVector<int> inverted(const QVector<int> &selected, int n);
QVector<int> surahsOfOrigin(int origin);              // 1 Meccan, 2 Medinan

// Surahs whose place in the order of revelation is their place in the copy.
inline constexpr std::array<int, 3> kSameOrderSurahs = {38, 71, 82};
// The 29 surahs that open with separate letters.
inline constexpr std::array<int, 29> kOpeningLetterSurahs = {
    2, 3, 7, 10, 11, 12, 13, 14, 15, 19, 20, 26, 27, 28, 29,
    30, 31, 32, 36, 38, 40, 41, 42, 43, 44, 45, 46, 50, 68};

// The answer of the multiples prompt.
inline const QString kMultiplesPrompt = QStringLiteral("قابلية القسمة على ");
inline const QString kNotNatural = QStringLiteral("أدخل عددا طبيعيا أكبر من الصفر");
// A whole number above zero (64-bit), or 0 when the answer is anything else.
qint64 naturalAnswer(const QString &answer);

// The list's hint: the default text, or for one selected surah its name, origin and place in
// the order of revelation.
inline const QString kListHint = QStringLiteral("لـتفحص الخيارات الممكنة إضغط زر الفأرة الأيمن");
QString surahHint(int k);

// The page-numbering switch's hint: the pages on which the two numberings differ.
QString pageNumberingHint();

// --- typed entry ---

inline const QString kBadNumber = QStringLiteral("العدد الذي أدخلته غير صحيح");
inline const QString kNoSuchSurah = QStringLiteral("لا يوجد سُورة بهذا الاسم");

struct Entry {
    enum Outcome {
        Nothing,     // empty text: nothing happens
        Item,        // item `item` (1-based) is the one typed
        Zero,        // the digits read 0
        BadNumber,   // digits out of 1..n, or too large to hold
        NoSuchName   // no surah name begins with the text
    };
    Outcome outcome = Nothing;
    int item = 0;
};

// Digits only are a number of 1..n; any other text is the beginning of a surah name when
// names is set (the first surah, in order, whose name begins with it), else a bad number.
Entry entry(const QString &text, int n, bool names);

// --- apply ---

inline const QString kNotInVerseTable = QStringLiteral("ما اخترته غير موجود  في جدول الآيات");
inline const QString kNotInSurahTable = QStringLiteral("السور التي قمت بتحديدها لا وجود لها في الجدول");
inline const QString kNoVerseChosen = QStringLiteral("لم يتم اختيار أي آية");
inline const QString kChosenNotInTable = QStringLiteral("الآيات التي اخترتها لا وجود لها في جدول الآيات");

// An apply: the table's next rows, or a message when the apply would keep nothing (the table
// is then left as it is).
struct Applied {
    bool ok = false;
    QString message;
    TableFill fill;
};

// The shared step of every chooser: rows are the table's rows (global verse numbers in a
// verse table, surah numbers in a surah table), chosen the chosen ids in order.
// Isolate keeps the rows whose id is chosen and exclude the others, both in table order with
// their repetition values. Display gives the chosen ids. Add appends, in a verse table, the
// chosen verses not yet listed after the rows; in a surah table the chosen surahs come first
// and the surahs already listed but not chosen follow in their order. Display and add rows
// carry no repetition value.
struct Rows {
    QVector<int> ids;
    QVector<qint64> counts;
};
Rows apply(const QVector<TableRowRef> &rows, bool verseTable, const QVector<int> &chosen, Mode mode);

// The global verses of the chosen divisions (item numbers in list order), in that order.
QVector<int> versesOf(Kind kind, const QVector<int> &chosen, bool modernPages);

// Division chooser: the chosen items of a kind applied to the table. A surah table only takes
// surahs. Isolate and exclude that keep nothing give the table's message.
Applied applyDivisions(const QVector<TableRowRef> &rows, bool verseTable, Kind kind,
                       const QVector<int> &chosen, Mode mode, bool modernPages);

// Verse chooser: the chosen global verses, in the order they were chosen, applied to the
// verse table. Isolate and exclude must change the table and leave a row.
Applied applyVerses(const QVector<TableRowRef> &rows, const QVector<int> &chosen, Mode mode);

// --- the verse chooser's chosen list ---

// "001-الفاتحة 1": the surah label of the verse, a blank and its number in the surah.
QString verseLabel(int v);

// The chosen verses in the order they were added, each once.
class ChosenVerses
{
public:
    // Appends v (1..6236) unless it is already chosen; true when appended.
    bool add(int v);
    // Removes the entries at the given positions (0-based; any order, repeats allowed).
    void removeAt(const QVector<int> &positions);
    void clear();
    bool contains(int v) const;
    int size() const { return int(m_verses.size()); }
    bool isEmpty() const { return m_verses.isEmpty(); }
    const QVector<int> &verses() const { return m_verses; }

private:
    QVector<int> m_verses;
    QSet<int> m_set;
};

// The global verse of verse index b (from 0) of surah index a (from 0).
int verseAt(int surahIndex, int verseIndex);

// Row (1-based) of the first table row listing verse v, 0 when none does.
int rowOfVerse(const QVector<TableRowRef> &rows, int v);

} // namespace Choosers
