/*
 * Builds the captions and scope texts of the word statistics from plain inputs: a word-sort
 * caption from a table scope, the joined row texts, a selection widened to whole words, the text a
 * word search runs over with the title ending that names it, and the items a result window
 * colours. No state is kept between calls; the three text pieces below are the only values the
 * functions share.
 */
#include "WordSort.h"

#include "Corpus.h"
#include "TriLetters.h"
#include "TriTables.h"

namespace WordSort {

namespace {

const QString kPrefix = QStringLiteral("فرز كلمات وحروف ");
const QString kInTable = QStringLiteral(" التي في الجدول");
const QString kThree = QStringLiteral("   ");

} // namespace

// Verse and surah modes follow the same steps. Rows not selected are named as the whole text when
// they number the full count, otherwise by their count. One selected row is named by itself. Fewer
// than the full count are named as the selected rows, and the full count as the whole text. For
// example, verse mode, selected, rows 5 gives the selected-verses phrase, three blanks, then
// ayatayn(5).
QString tableCaption(const TableScope &s)
{
    if (s.verseMode) {
        if (!s.selected)
            return s.rows == Corpus::kVerses ? kPrefix + QStringLiteral("كل آيات القرآن الكريم")
                                             : kPrefix + Tri::ayatayn(s.rows) + kInTable;
        if (s.rows == 1)
            return kPrefix + QStringLiteral("الآية رقم ") + s.verseNumber + QStringLiteral(" من سورة ") + s.surahLabel;
        if (s.rows < Corpus::kVerses)
            return kPrefix + QStringLiteral("الآيات المحددة من القرآن الكريم") + kThree + Tri::ayatayn(s.rows);
        return kPrefix + QStringLiteral("كل آيات القرآن الكريم") + kThree;
    }
    if (!s.selected)
        return s.rows == Tri::kSurahs ? kPrefix + QStringLiteral("كل سُور القرآن الكريم")
                                      : kPrefix + Tri::souratayn(s.rows) + kInTable;
    if (s.rows == 1)
        return kPrefix + QStringLiteral("سورة ") + s.surahName;
    if (s.rows < Tri::kSurahs)
        return kPrefix + QStringLiteral("السُور المحددة من القرآن الكريم") + kThree + Tri::souratayn(s.rows);
    return kPrefix + QStringLiteral("كل سُور القرآن الكريم") + kThree;
}

QString joinRows(const QStringList &texts)
{
    QString out;
    for (const QString &t : texts) {
        out += QLatin1Char(' ');
        out += t;
    }
    return out;
}

// The ends are ordered and clamped to the text first, so reversed or out-of-range positions still
// work. For example, "abc def" with 1..5 moves a back to 0 and b on to 7, giving the whole text.
QString wholeWords(const QString &text, int selStart, int selEnd)
{
    const int n = int(text.size());
    int a = qBound(0, std::min(selStart, selEnd), n);
    int b = qBound(0, std::max(selStart, selEnd), n);
    if (a == b)
        return QString();
    // Here a < b <= n, so both a and b - 1 index the text.
    if (text.at(a) != QLatin1Char(' '))
        while (a > 0 && Tri::isWordChar(text.at(a - 1)))
            --a;
    if (text.at(b - 1) != QLatin1Char(' '))
        while (b < n && Tri::isWordChar(text.at(b)))
            ++b;
    return text.mid(a, b - a);
}

QString scopeText(const Corpus &corpus, const ScopeInput &in)
{
    if (!in.tableOnly)
        return in.verseMode ? corpus.working().join(QLatin1Char('\n')) : corpus.alkol_souar_souar;
    // The leading line break puts an empty line before the first row.
    if (in.verseMode)
        return QLatin1Char('\n') + in.tableTexts.join(QLatin1Char('\n'));
    if (in.firstSelectedSurah < 1 || in.firstSelectedSurah > Tri::kSurahs)
        return QString();
    return corpus.souar.value(in.firstSelectedSurah);
}

QString scopeEnding(const Endings &e, const EndingInput &in)
{
    if (!in.tableOnly)
        return e.whole;
    if (!in.verseMode)
        return e.inSurah + in.surahName;
    // A verse table holding every verse is named as the whole text; otherwise, for example, 12
    // rows give e.in, then "12", then kRowsShown.
    if (in.tableRows == Corpus::kVerses)
        return e.whole;
    return e.in + QString::number(in.tableRows) + kRowsShown;
}

QStringList searchItems(const QString &text, bool perCharacter)
{
    if (!perCharacter)
        return {text};
    QStringList items;
    items.reserve(text.size());
    // The characters are UTF-16 code units, one string each.
    for (const QChar c : text)
        items.append(QString(c));
    return items;
}

} // namespace WordSort
