#pragma once
// Letter model and counting: what a letter, a diacritic and a word are, and the
// counting and small text routines every window uses. Positions are 1-based.
#include <QChar>
#include <QString>

namespace Tri {

// The diacritic set in its fixed order: fatha, fathatan, damma, dammatan, kasra,
// kasratan, sukun, shadda, dagger alif.
inline const QString houtash = QStringLiteral("\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670");
// The same without the dagger alif (used by the exact search).
inline const QString tash = QStringLiteral("\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651");

inline constexpr char16_t kWildcard = u'\u061F';  // "؟" stands for any one letter
inline constexpr char16_t kSmallYeh = u'\u06E6';

// Letter scheme: how letter forms are told apart when letters are counted.
enum class LetterScheme {
    Detailed,  // every written form is a letter of its own
    Hija,      // 29 letters: hamza seats fold to their base letters, the lone hamza stays
    Abjad      // 28 letters: as Hija, and the lone hamza joins the alif
};

// What the letter counts depend on besides the text. The windows build it from their
// option items; the default counts plain letters.
struct CountOptions {
    bool code = false;      // code mode: the letters value is the code sum
    bool distinct = false;  // letters counted without repetition
    LetterScheme scheme = LetterScheme::Detailed;
    bool hafs = false;      // the Hafs text (with or without diacritics) is installed
    // The distinct letters are folded: a 29/28-letter scheme in the Hafs text.
    bool foldsDistinct() const { return scheme != LetterScheme::Detailed && hafs; }
};

bool isLetter(QChar c);          // any Unicode letter category (tatweel and small yeh included)
bool isCountedLetter(QChar c);   // a letter other than small yeh
bool isDiacritic(QChar c);       // one of the nine characters of houtash
bool isWordChar(QChar c);        // a letter or a diacritic

// Counting
int nb_kalimat(const QString &text);   // blank-separated words; 0 for a text without any letter
int nb_harf(const QString &text);      // counted letters
int nb_harf_istifham(const QString &pattern);  // counted letters + wildcards
int nb_ramz_harf(const QString &pattern);      // counted letters + "&" vowel slots
int nb_harf_abjadi(const QString &text, const CountOptions &o);  // distinct counted letters (folded when o.foldsDistinct())
qint64 nb_horouf(const QString &text, const CountOptions &o);   // the letters column value (code sum, distinct or count)
qint64 _nb_harf(const QString &text, const CountOptions &o);    // code sum or letter count
int _nb_horouf(const QString &text, const CountOptions &o);     // distinct letters or letter count
int nb_char(const QString &text, QChar c);

// Tests
bool includ_tashkil(const QString &text);
bool includ_char(const QString &text, QChar c);
bool istifham_o_n(const QString &text);
bool number_only(const QString &text);
bool _7arakat_only(const QString &text);

// Transformations
// Letter folding of the 29-letter scheme; with abjad that of the 28 letters (the lone hamza
// joins the alif).
QChar fold(QChar c, bool abjad);
QChar hijaia(const QString &text, int position, bool abjad);   // folded character at a 1-based position; null outside
QString naz3_tashkil(const QString &text);
QString khalam(const QString &text);
QString ma3adalar9am(const QString &text);
QString naz3_almasafa(const QString &text);
QString naz3_almasafa_2(const QString &text);
QString invers(const QString &text);
QString yamin_masafa(const QString &text);
QChar harf_anihaya(const QString &text);
QString kalimat_albidaya(const QString &text);   // first word ended within 30 positions, else "No"
QString kalimat_anihaya(const QString &text);    // last word ended within 31 positions from the end, else "No"
int numberall(const QString &text);    // all digits 0-9 read as one number; saturates at INT_MAX
// A number cell of a table (a count or a code sum): all digits 0-9 read as one signed 64-bit
// number, negative when the text begins with "-" (after blanks); other characters skipped,
// 0 without digits; saturates at the 64-bit limits. Column totals read cells with it.
qint64 numberall64(const QString &text);
int nb_soura(const QString &label);    // number of the first three characters; 0 when not digits

} // namespace Tri
