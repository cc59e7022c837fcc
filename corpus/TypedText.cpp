/*
 * Word statistics for a typed or shown text: readout builds a one-line count of words and letters,
 * plus code values in code mode, for a selection, while tally and wholeText fill a ResultFill for
 * the results table. A Query holds a rule and one or two letter groups; passes turns it into the
 * WordSearch test that WordSearch::scan applies to each word, and title builds the matching
 * caption. Both fill routines set the TypedText source on their result.
 */
#include "TypedText.h"

#include "ResultRows.h"
#include "TriCodes.h"
#include "TriLetters.h"
#include "WordSearch.h"

namespace TypedText {

namespace {

QString starred(const QString &text)
{
    return QLatin1Char('*') + text + QLatin1Char('*');
}

const QString kTitle = QStringLiteral("إحصاء كل الكلمات التي ");
const QString kInText = QStringLiteral("  في النص المعروض");

} // namespace

QString readout(const QString &selection, bool code, bool numeric)
{
    // An empty or one-blank selection, or one with no letters, gives an empty line.
    if (selection.isEmpty() || selection == QLatin1String(" "))
        return {};
    QString sel = selection;
    // Paragraph separators (U+2029) are replaced by CRLF before the letters and words are counted.
    sel.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    const int letters = Tri::nb_harf(sel);
    if (letters == 0)
        return {};
    QString line = QStringLiteral("عدد الكلمات ") + QString::number(Tri::nb_kalimat(sel))
        + QStringLiteral("    عدد الحروف ") + QString::number(letters);
    if (code) {
        // In code mode the numeric ordering replaces the code sum; otherwise the sum is shown with
        // its factorisation from tahleel.
        if (numeric) {
            line += QStringLiteral("     الترتيب الرقمي ") + Tri::tartib_ra9mi(sel);
        } else {
            const qint64 c = Tri::jomal(sel);
            line += QStringLiteral("     حساب الشيفرة ") + QString::number(c) + QStringLiteral(" = ") + Tri::tahleel(c);
        }
    }
    return line;
}

bool passes(QStringView word, const Query &q)
{
    switch (q.rule) {
    case Rule::Begins: return WordSearch::beginsWith(word, q.a, q.options);
    case Rule::Ends: return WordSearch::endsWith(word, q.a, q.options);
    case Rule::BeginsAndEnds: return WordSearch::beginsAndEnds(word, q.a, q.b, q.options);
    case Rule::Contains: return WordSearch::contains(word, q.a, q.options);
    }
    // Reached only for a rule value outside the four cases; such a word never passes.
    return false;
}

QString title(const Query &q)
{
    switch (q.rule) {
    case Rule::Begins: return kTitle + QStringLiteral("تبدأ بـ ") + starred(q.a) + kInText;
    case Rule::Ends: return kTitle + QStringLiteral("تنتهي بـ ") + starred(q.a) + kInText;
    case Rule::BeginsAndEnds:
        return kTitle + QStringLiteral("تبدأ بـ ") + starred(q.a) + QStringLiteral("   ") + QStringLiteral("وتنتهي بـ ")
            + starred(q.b) + kInText;
    case Rule::Contains: return kTitle + QStringLiteral("يوجد بها ") + starred(q.a) + kInText;
    }
    return {};
}

ResultFill tally(QStringView text, const Query &q, bool codeMode, const Words::Progress &progress)
{
    ResultFill fill;
    fill.caption = title(q);
    fill.source = ResultFill::Source::TypedText;
    fill.rows = Results::fromTally(WordSearch::scan(text, [&q](QStringView w) { return passes(w, q); }, progress),
                                   codeMode);
    // The colouring letters are set only when rows were found; b is added only for the
    // begins-and-ends rule.
    if (!fill.rows.isEmpty()) {
        fill.colour = {q.a};
        if (q.rule == Rule::BeginsAndEnds)
            fill.colour.append(q.b);
    }
    return fill;
}

ResultFill wholeText(QStringView text, bool wordByWord, bool codeMode, const Words::Progress &progress)
{
    ResultFill fill;
    fill.caption = kWholeTextCaption;
    fill.source = ResultFill::Source::TypedText;
    // Word by word builds the rows from Words::wordByWord with a detailed listing; otherwise they
    // come from the counts of Words::tally.
    if (wordByWord) {
        fill.listing = Results::Listing::Detailed;
        fill.rows = Results::fromList(Words::wordByWord(text, 1, progress), codeMode);
    } else {
        fill.rows = Results::fromTally(Words::tally(text, 1, progress), codeMode);
    }
    return fill;
}

} // namespace TypedText
