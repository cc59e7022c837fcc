#pragma once
// The comparison of two groups of words (or phrases), verses or surahs: the items found only
// in group 1, only in group 2, and in both. An item counts as often as it occurs: each item
// of group 2 matches at most one item of group 1.
#include <QString>
#include <QStringList>

namespace Comparison {

// What a list holds. The heading of its column 2 names it.
enum class Kind { Verses, Surahs, Words };

inline const QString kVerseNumber = QStringLiteral("رقم الآية");
inline const QString kSurahNumber = QStringLiteral("رقم السورة");
inline const QString kWordNumber = QStringLiteral("رقم الكلمة");

QString numberHeading(Kind kind);
// The kind named by a column-2 heading; any heading other than the word and surah ones
// names verses (the heading every list starts with).
Kind kindOf(const QString &numberHeading);

// The count phrase of n items of the kind ("آية واحدة", "سورتين إثنتين", "3 كلمات" ...).
QString countPhrase(Kind kind, int n);

struct Split {
    QStringList only1;    // in group-1 order
    QStringList only2;    // in group-2 order
    QStringList common;   // in group-1 order
};

// Compares the items exactly (case, diacritics and blanks count). Each group-1 item takes the
// first group-2 item equal to it that no earlier group-1 item took; the group-2 items left
// over are special to group 2.
Split compare(const QStringList &group1, const QStringList &group2);

// One row of a list: column 0 (hidden id), column 1 (name or word), column 2 (number).
struct Row {
    QString id, name, number;
};

// The row a result list writes for its item at 1-based position index: words carry their
// running number; verses (item = global verse number) the surah label and the verse number
// within the surah; surahs (item = surah number) the surah name and the number again.
Row resultRow(Kind kind, const QString &item, int index);

} // namespace Comparison
