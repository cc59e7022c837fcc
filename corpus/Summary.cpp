/*
 * Builds the information-bar line for a summary Form by joining fixed Arabic labels with the
 * totals. Each label carries its own spacing, so the gaps differ between forms. S1 and S2 show
 * fixed counts (6236 verses, and 114 surahs for S2) and vary only in words and letters.
 */
#include "Summary.h"

namespace Summary {

namespace {
QString num(qint64 v) { return QString::number(v); }
} // namespace

QString line(Form form, bool verseMode, const Totals &t, const QString &lettersWord, bool repetitionOn)
{
    // The three parts are joined without blanks of their own: 120, "    الحروف " and 480 give "120
    // الحروف 480".
    const QString wl = num(t.words) + lettersWord + num(t.letters);
    switch (form) {
    case Form::S1:
        return QStringLiteral("الآيات 6236     الكلمات ") + wl;
    case Form::S2:
        return QStringLiteral("السور 114    الآيات 6236    الكلمات ") + wl;
    case Form::S3:
        if (verseMode)
            return QStringLiteral("النتائج ") + num(t.hits) + QStringLiteral("    الآيات ") + num(t.rows)
                   + QStringLiteral("    الكلمات ") + wl;
        return QStringLiteral("النتائج ") + num(t.hits) + QStringLiteral("     السور ") + num(t.rows)
               + QStringLiteral("    الآيات ") + num(t.verses) + QStringLiteral("    الكلمات ") + wl;
    case Form::S4:
    // S4 and ListSearch share one layout and differ only in the spelling of the surah word. The
    // repetition part is appended only while repetitionOn is set.
    case Form::ListSearch: {
        const QString rep = repetitionOn ? QStringLiteral("    التكرار ") + num(t.repetition) : QString();
        if (verseMode)
            return QStringLiteral("الآيات ") + num(t.rows) + QStringLiteral("    الكلمات ") + wl + rep;
        const QString surahs = form == Form::S4 ? QStringLiteral("السور ") : QStringLiteral("السُور ");
        return surahs + num(t.rows) + QStringLiteral("    الآيات ") + num(t.verses)
               + QStringLiteral("    الكلمات ") + wl + rep;
    }
    case Form::S5:
        if (verseMode)
            return QStringLiteral("الآيات ") + num(t.rows) + QStringLiteral("      الكلمات ") + wl;
        return QStringLiteral("السُور ") + num(t.rows) + QStringLiteral("    الآيات ") + num(t.verses)
               + QStringLiteral("      الكلمات ") + wl;
    case Form::S6:
        if (verseMode)
            return QStringLiteral("الآيات ") + num(t.rows) + QStringLiteral("    التكرار ") + num(t.repetition)
                   + QStringLiteral("    الكلمات ") + wl;
        return QStringLiteral("السور ") + num(t.rows) + QStringLiteral("    التكرار ") + num(t.repetition)
               + QStringLiteral("    الآيات ") + num(t.verses) + QStringLiteral("    الكلمات ") + wl;
    // S7 has a single layout whatever verseMode is, and always ends with the repetition total.
    case Form::S7:
        return QStringLiteral("السور ") + num(t.rows) + QStringLiteral("   الآيات ") + num(t.verses)
               + QStringLiteral("   الكلمات ") + wl + QStringLiteral("    التكرار ") + num(t.repetition);
    case Form::S8:
        return QStringLiteral("    الآيات ") + num(t.rows) + QStringLiteral("    الكلمات ") + wl;
    case Form::ChosenVerses:
        // The repetition total follows the letters only while repetitionOn is set.
        return QStringLiteral("عدد الآيات ") + num(t.rows) + QStringLiteral("    مجموع الكلمات ") + wl
               + (repetitionOn ? QStringLiteral("    مجموع التكرار ") + num(t.repetition) : QString());
    }
    // Reached only for a value outside the enumeration, which yields an empty line.
    return {};
}

} // namespace Summary
