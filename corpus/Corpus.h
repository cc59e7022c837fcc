#pragma once
// The in-memory Quran text every command reads: the embedded sources, the two working
// texts of the current orthography (waw merged and waw separated), and the strings
// derived from them. Verse v is line v - 1 of a working text.
#include "TriSearch.h"

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

namespace Tri {
struct CountOptions;
}

// Orthographies, numbered as in the program.
enum class Orthography {
    None = 0,         // nothing installed (a settings value out of range)
    First = 1,        // first script, 28 letters
    Hafs = 2,         // Hafs text with diacritics
    Modern = 3,       // modern orthography with diacritics
    HafsPlain = 4,    // Hafs text without diacritics
    ModernPlain = 5,  // modern orthography without diacritics
    Dotless = 6       // first script shown without dots
};

// Interrogative "ma" variant: which radio item is checked.
enum class MaVariant {
    Joined = 1,    // joined everywhere
    Separated = 2, // separated everywhere
    Stored = 3     // the stored text: joined in the four verses only
};

namespace Alphabet {
inline const QString first = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
inline const QString hafs = QStringLiteral("ءاأإبتثجحخدذرزسشصضطظعغفقكلمنهةوؤيىئ");
inline const QString modern = QStringLiteral("ءاأإآبتثجحخدذرزسشصضطظعغفقكلمنهةوؤيىئ");
} // namespace Alphabet

class Corpus
{
public:
    static constexpr int kVerses = 6236;

    // --- embedded sources (never change after loading) ---
    QStringList val4, val5;                          // Hafs, waw merged / separated
    QStringList val6, val7;                          // copies of the stored first script
    QStringList ValueListEditor8, ValueListEditor9;  // modern orthography
    QStringList ma_istifhamia;                       // the 116 interrogative-"ma" rows

    // --- working texts ---
    QStringList ValueListEditor1;  // waw merged
    QStringList ValueListEditor2;  // waw separated

    // --- derived strings (rebuilt by zubrani_show) ---
    QStringList souar;             // entries 1..114: surah texts (entry 0 unused)
    QStringList souar_2;           // entries 1..114: surah texts with verse numbers
    QString alkol_aya_wahda;       // all verses joined by one blank
    QString alkol_souar_souar;     // the surahs joined by CR
    QVector<int> m2;               // 0..6236: position of the blank after verse i
    QString setchar;               // alphabet of the orthography

    // --- state ---
    bool waw = false;               // waw mode: the working text with the waw merged (true) or separated
    Orthography orthography = Orthography::First;  // the checked orthography item
    MaVariant maVariant = MaVariant::Stored;
    bool basmalaItem = false;       // the basmala item is checked
    bool basmalaInserted = false;   // the working texts carry the basmala prefix now

    // Loads the embedded first-script, modern and interrogative-"ma" sources and makes the
    // stored first script the working texts. Called once at start-up.
    void loadStored();

    // Loads the Hafs text into val4 and val5. A text that cannot be loaded leaves its
    // list empty; the program still runs.
    void tahyiaa();

    // Installs the orthography of settings line 0 at start-up ("1".."6"; anything else
    // installs none). Returns the orthography in force afterwards.
    Orthography installAtStartup(const QString &line0);

    // Installs the "ma" variant of settings line 12 at start-up.
    void installMaAtStartup(const QString &line12);

    // Working-text part of an orthography switch: sources, basmala, "ma" rows, alphabet and
    // derived strings. Returns false (and changes nothing) when o is already in force.
    bool switchOrthography(Orthography o);

    // Toggles the waw mode and rebuilds the derived strings.
    void toggleWaw();

    // "ma" variant command: restores the unchanged texts, writes the rows of v.
    // Returns false when v is already in force.
    bool setMaVariant(MaVariant v);

    // Basmala command: inserts or removes the basmala prefix. Returns false when the
    // item already has that state.
    bool setBasmala(bool on);

    void damj_albasmala();
    void bidoun_basmala();
    void i3ada();   // unchanged texts of the current orthography, then basmala when checked

    // Rebuilds the derived strings from the working text of the current waw mode.
    void zubrani_show();
    void set_length();

    // Global verse holding 1-based position pos of alkol_aya_wahda (6237 past the end).
    int ij_ra_aya(int pos) const;

    // Working text of the current waw mode, and verse v (1..6236) of it.
    const QStringList &working() const;
    QString verse(int v) const;
    // True when text is verse v of the working text of the current waw mode.
    bool holdsVerse(int v, const QString &text) const;

    // Collation key (TableSort::arabicCollator()) of verse v (1..6236) of the working text of the current
    // waw mode, of the text as it reads (fromEnd false) or of its characters in reverse order
    // (fromEnd true). Made the first time it is asked for and kept with that working text;
    // a working text changed in any way (orthography, waw mode, "ma" variant, basmala, or a
    // line written directly) gets new keys. The key of the empty text outside 1..size.
    QCollatorSortKey verseSortKey(int v, bool fromEnd) const;

    // Words (Tri::nb_kalimat) and letters column value (Tri::nb_horouf under o) of verse v
    // of the working text of the current waw mode; 0 outside 1..size. Words and the plain
    // letter count are counted once per working text, as the keys above; a code sum or a
    // distinct-letter count depends on o and is counted at every call.
    int verseWords(int v) const;
    qint64 verseLetters(int v, const Tri::CountOptions &o) const;

    // How often each letter occurs in the working text of the current waw mode, counted once
    // per working text as the keys above: the searches anchor on a pattern's rarest letter.
    Tri::LetterFrequency letterFrequency() const;

    // The letters each verse of the working text of the current waw mode holds (verse v at
    // v - 1), made the first time they are asked for and kept as the keys above: a search
    // passes over a verse that lacks a letter of its pattern.
    QVector<Tri::LetterSet> verseLetterSets() const;

    static bool isFirstScript(Orthography o) { return o == Orthography::First || o == Orthography::Dotless; }
    static bool isModern(Orthography o) { return o == Orthography::Modern || o == Orthography::ModernPlain; }
    static bool isHafs(Orthography o) { return o == Orthography::Hafs || o == Orthography::HafsPlain; }
    static QString alphabetOf(Orthography o);

private:
    void loadWorkingTexts(Orthography o);
    void writeMaRows();

    // What is derived verse by verse from one working text, made on demand. It keeps a copy
    // of the list it was made from: a working text changed or replaced since then no longer
    // shares its data with that copy, and everything is made anew.
    struct VerseCache
    {
        QStringList text;
        std::vector<std::optional<QCollatorSortKey>> keys[2];   // as it reads, from the end
        std::vector<int> words, letters;                          // -1 until counted
        std::optional<Tri::LetterFrequency> frequency;
        std::optional<QVector<Tri::LetterSet>> letterSets;
    };
    mutable VerseCache m_cache[2];   // of ValueListEditor1 and of ValueListEditor2
    VerseCache &cacheOfWorking() const;
    void dropStaleCaches();
};

// The one corpus of the running program, for the windows; the library routines take the
// corpus they work on as an argument.
Corpus &corpus();

// Loads one embedded text (":/Resource_2", ":/texts/first_merged", ...) as its lines.
// Empty when the resource cannot be read.
QStringList loadEmbeddedLines(const QString &resource);

// Display-only mapping of the first script to the dotless letter forms: every letter is
// replaced by its undotted skeleton, one code unit for one, so positions stay the same.
QString dotless(const QString &text);
