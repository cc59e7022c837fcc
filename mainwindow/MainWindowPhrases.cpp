// The word searches of the word statistics menu (words that begin or end with a text, have a
// number of letters, contain a text or typed letters, carry the nabira sign), the phrase
// commands, the first and last words and letters of the table rows, and the words special
// to the selected verses.
#include "MainWindow.h"
#include "MenuItems.h"

#include "Boxes.h"
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "PhraseSortWindow.h"
#include "Phrases.h"
#include "ResultFill.h"
#include "SearchCommand.h"
#include "TStringGrid.h"
#include "Tri.h"
#include "TriTables.h"
#include "WordSearch.h"
#include "WordSort.h"
#include "WordSortWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>

namespace {

// Messages and the caption lead shared by the searches below.
const QString kWriteWanted = QStringLiteral("أكتب المطلوب في مربع البحث");
const QString kWriteLetters = QStringLiteral("أكتب الحروف في مربع البحث");
const QString kNothingSpecial = QStringLiteral("لا يوجد أي كلمة تتميز بها الآيات المحددة عن باقي آيات الجدول");
const QString kWordsCaption = QStringLiteral("إحصاء كل الكلمات التي ");

bool noSearchText(const QString &s)
{
    // The idle text counts as no text, so the box's placeholder is never searched.
    return s.isEmpty() || s == SearchCommand::kIdleText;
}

// The endings of a title: lead + middle + "في القرآن الكريم كله", "في " + rows ..., "في سورة " + name.
WordSort::Endings endings(const QString &lead, const QString &middle = {})
{
    // For example, endings("  ") gives "  في القرآن الكريم كله", "  في " and "  في سورة ". These
    // are the whole-corpus ending, the ending that rows text follows, and the one a surah name
    // follows.
    const QString in = lead + middle + QStringLiteral("في ");
    return {in + QStringLiteral("القرآن الكريم كله"), in, in + QStringLiteral("سورة ")};
}

QString starred(const QString &text)
{
    // For example, "ab" becomes "*ab*".
    return QLatin1Char('*') + text + QLatin1Char('*');
}

QString withoutBlanks(QString s)
{
    // Only U+0020 blanks are removed; tabs and other spaces stay.
    return s.remove(QLatin1Char(' '));
}

} // namespace

void TForm1::buildPhraseMenus()
{
    QMenu *m = wordStatistics;
    m->addSeparator();
    N9 = addMenuItem(m, "N9", QStringLiteral("إحصاء الكلمات التي تبدأ بـ"));
    N10 = addMenuItem(m, "N10", QStringLiteral("إحصاء الكلمات التي تنتهي بـ"));
    N11 = addMenuItem(m, "N11", QStringLiteral("إحصاء الكلمات التي تبدأ بـ  وتنتهي بـ"));
    N17 = addMenuItem(m, "N17", QStringLiteral("إحصاء الكلمات التي عدد حروفها ..."));
    N18 = addMenuItem(m, "N18", QStringLiteral("إحصاء الكلمات التي يوجد بها ..."));
    N73 = addMenuItem(m, "N73", QStringLiteral("إحصاء العبارات التي تبدأ أو تنتهي أو تبدأ وتنتهي بمسافة"));
    N43 = addMenuItem(m, "N43", QStringLiteral("إحصاء الكلمات التي تحوي كل الحروف والحركات مع مراعاة الترتيب"));
    N45 = addMenuItem(m, "N45",
                      QStringLiteral("إحصاء الكلمات التي تحوي كل الحروف والحركات دون مراعاة الترتيب       "));
    N132 = addMenuItem(m, "N132", QStringLiteral("إحصاء الكلمات التي تحوي أحد الحروف أو أحد الحركات على الأقل"));
    m->addSeparator();
    N02 = addMenuItem(m, "N02", QStringLiteral("إحصاء الكلمات التي يوجد بها رمز النبرة"));
    m->addSeparator();
    // The lambda builds one submenu with a summary item and a per-item item. It writes the two
    // actions into the references passed and returns the submenu. Both actions call
    // farz_aw_akh_kal with the same kind, the first with tally true and the second with tally
    // false.
    auto firstLast = [this, m](const char *name, const QString &caption, int kind, const char *tallyName,
                               QAction *&tally, const char *oneName, const QString &one, QAction *&each,
                               QKeySequence tallyKey, QKeySequence eachKey) {
        QMenu *sub = m->addMenu(caption);
        sub->setObjectName(QLatin1String(name));
        tally = addMenuItem(sub, tallyName, QStringLiteral("ملخصة"));
        each = addMenuItem(sub, oneName, one);
        tally->setShortcut(tallyKey);
        each->setShortcut(eachKey);
        connect(tally, &QAction::triggered, this, [this, kind] { farz_aw_akh_kal(kind, true); });
        connect(each, &QAction::triggered, this, [this, kind] { farz_aw_akh_kal(kind, false); });
        return sub;
    };
    const QString word = QStringLiteral("كلمة كلمة");
    const QString letter = QStringLiteral("حرف حرف");
    const int ca = Qt::CTRL | Qt::ALT;
    // Kinds 1 to 4 follow the prefix order in farz_aw_akh_kal: first word, last word, first
    // letter, last letter.
    N229 = firstLast("N229", QStringLiteral("فرز أول كلمة من كل ( آية/سورة ) معروضة في الجدول"), 1, "N230", N230,
                     "N231", word, N231, QKeySequence(ca | Qt::Key_L), QKeySequence(ca | Qt::Key_B));
    N232 = firstLast("N232", QStringLiteral("فرز آخر كلمة من كل ( آية/سورة ) معروضة في الجدول"), 2, "N233", N233,
                     "N234", word, N234, QKeySequence(ca | Qt::Key_N), QKeySequence(ca | Qt::Key_O));
    N235 = firstLast("N235", QStringLiteral("فرز أول حرف من كل ( آية/سورة ) معروضة في الجدول"), 3, "N236", N236,
                     "N237", letter, N237, QKeySequence(ca | Qt::Key_R), QKeySequence(ca | Qt::Key_S));
    N238 = firstLast("N238", QStringLiteral("فرز آخر حرف من كل ( آية/سورة ) معروضة في الجدول"), 4, "N239", N239,
                     "N240", letter, N240, QKeySequence(ca | Qt::Key_T), QKeySequence(ca | Qt::Key_U));
    N198 = addMenuItem(m, "N198", QStringLiteral("إحصاء الكلمات التي تتميز بها الآيات المُحددة عن باقي آيات الجدول"));

    N9->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    N10->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F7));
    N11->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
    N17->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    N18->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    N73->setShortcut(QKeySequence(ca | Qt::Key_D));
    N43->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10));
    N45->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F12));
    N132->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    N02->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    N198->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(N10, &QAction::triggered, this, &TForm1::N10Click);
    connect(N11, &QAction::triggered, this, &TForm1::N11Click);
    connect(N17, &QAction::triggered, this, &TForm1::N17Click);
    connect(N18, &QAction::triggered, this, &TForm1::N18Click);
    connect(N73, &QAction::triggered, this, &TForm1::N73Click);
    connect(N43, &QAction::triggered, this, &TForm1::N43Click);
    connect(N45, &QAction::triggered, this, &TForm1::N45Click);
    connect(N132, &QAction::triggered, this, &TForm1::N132Click);
    connect(N02, &QAction::triggered, this, &TForm1::N02Click);
    connect(N198, &QAction::triggered, this, &TForm1::N198Click);
}

void TForm1::phraseMenuState()
{
    // With text in the box, a blank that is not part of the idle text disables N9 and N10. A
    // wildcard disables the three letter searches, and N18's caption switches between words and
    // phrases. An empty box disables only N73, and the other items keep their last state.
    const QString s = Edit1->text();
    if (!s.isEmpty()) {
        const bool phrase = s.contains(QLatin1Char(' ')) && s != SearchCommand::kIdleText;
        N9->setEnabled(!phrase);
        N10->setEnabled(!phrase);
        const bool wildcard = s.contains(QChar(Tri::kWildcard));
        N43->setEnabled(!wildcard);
        N45->setEnabled(!wildcard);
        N132->setEnabled(!wildcard);
        N73->setEnabled(Phrases::anchorable(s));
        N18->setText(phrase ? QStringLiteral("إحصاء العبارات التي يوجد بها ...")
                            : QStringLiteral("إحصاء الكلمات التي يوجد بها ..."));
    } else {
        N73->setEnabled(false);
    }
    const bool hasRows = !tableEmpty();
    for (QMenu *sub : {N229, N232, N235, N238})
        sub->setEnabled(hasRows);
    const QVector<int> selected = selectedRows();
    // N198 needs verse mode, two rows or more and part of the table left unselected. For example,
    // with 5 rows and all 5 selected it stays disabled.
    N198->setEnabled(Unit1::ayat && rows() >= 2 && selected.size() < rows());
    N02->setEnabled(Corpus::isHafs(corpus().orthography));
}

// ------------------------------------------------------------------ scope and frame

QString TForm1::kol_am_joza()
{
    WordSort::ScopeInput in;
    in.tableOnly = N88->isChecked();
    in.verseMode = Unit1::ayat;
    // Table texts are taken only in verse mode and with rows. In surah mode only the surah of the
    // top selected row is passed on.
    if (in.tableOnly && in.verseMode && !tableEmpty())
        for (int r = 1; r <= rows(); ++r)
            in.tableTexts.append(StringGrid1->Cells(4, r));
    if (in.tableOnly && !in.verseMode)
        in.firstSelectedSurah = Tri::numberall(StringGrid1->Cells(1, StringGrid1->selectionTop()));
    const QString text = WordSort::scopeText(corpus(), in);
    // Every caller relies on this setup: the range is the scope text's length, floored at 1, so
    // the scan callbacks can report character offsets. repaint makes the gauge visible before the
    // long scan.
    Gauge1->setRange(0, std::max(1, int(text.size())));
    Gauge1->setValue(0);
    Gauge1->show();
    repaint();
    return text;
}

namespace {

// What a word or phrase search hands to its result window besides the rows.
struct SearchFill {
    QString prefix;               // the title before its ending
    WordSort::Endings endings;
    QStringList colour;
    // endAnchored and endLetters reach the window only when the tally has rows, like the colour
    // items.
    bool endAnchored = false;
    int endLetters = 0;
};

} // namespace

// The end of every word and phrase search: the title, the rows of the tally, the search items
// when something was found, and the window shown modally.
static void showSearch(TForm1 *f, ResultWindow *w, const SearchFill &s, const Words::Tally &tally)
{
    const WordSort::EndingInput e = f->scopeEndingInput();
    ResultFill fill;
    fill.caption = s.prefix + WordSort::scopeEnding(s.endings, e);
    fill.rows = Results::fromTally(tally, Options::N280);
    // With no rows the window gets no colour items or anchoring, only the caption and the empty
    // rows.
    if (!fill.rows.isEmpty()) {
        fill.colour = s.colour;
        fill.endAnchored = s.endAnchored;
        fill.endLetters = s.endLetters;
    }
    f->Gauge1->hide();
    w->fill(fill);
    w->exec();
}

namespace {

// A word search over the scope text with the test given.
void wordSearch(TForm1 *f, const SearchFill &s, const WordSearch::Test &keep)
{
    const QString text = f->kol_am_joza();
    // Progress reports characters done, matching the range kol_am_joza set.
    const Words::Tally tally = WordSearch::scan(text, keep, [f](qsizetype done, qsizetype) {
        f->Gauge1->setValue(int(done));
    });
    showSearch(f, f->windows.form3, s, tally);
}

} // namespace

// ------------------------------------------------------------------ word searches

void TForm1::N9Click() { kalimat_tantahi_bi(1); }
void TForm1::N10Click() { kalimat_tantahi_bi(2); }
void TForm1::N11Click() { kalimat_tantahi_bi(3); }

// Mode 1 tests beginnings and mode 2 endings, both with the search box text. Mode 3 asks for a
// beginning and an ending, and an empty answer to either prompt cancels the search.
void TForm1::kalimat_tantahi_bi(int mode)
{
    repaint();
    SearchFill s;
    s.endings = endings(QStringLiteral("  "));
    Unit1::motabik = N156->isChecked();
    if (mode == 3) {
        const QString a = Unit1::idkhale2(QStringLiteral("أكتب بداية الكلمة التي تبحث عنها"));
        if (a.isEmpty())
            return;
        const QString b = Unit1::idkhale2(QStringLiteral("أكتب نهاية الكلمة التي تبحث عنها"));
        if (b.isEmpty())
            return;
        Unit1::a = a;
        Unit1::b = b;
        s.prefix = kWordsCaption + QStringLiteral("تبدأ بـ ") + starred(a) + QStringLiteral("   وتنتهي بـ ") + starred(b);
        s.colour = {a, b};
        s.endAnchored = true;
        s.endLetters = Tri::nb_harf_istifham(b);
        // The begin and end tests of this search make no whole-word test.
        const Tri::MatchOptions o = Options::search();
        // The test captures a, b and o by reference; wordSearch calls it only before this scope
        // ends.
        wordSearch(this, s, [&](QStringView w) { return WordSearch::beginsAndEnds(w, a, b, o); });
        return;
    }
    const QString p = Edit1->text();
    if (noSearchText(p)) {
        howMessage(kWriteWanted);
        return;
    }
    const Tri::MatchOptions o = Options::search();
    s.prefix = kWordsCaption + (mode == 1 ? QStringLiteral("تبدأ بـ ") : QStringLiteral("تنتهي بـ ")) + starred(p);
    s.colour = {p};
    // Only the ending search is end-anchored. Its endLetters comes from Tri::nb_harf_istifham of
    // the typed text.
    s.endAnchored = mode == 2;
    s.endLetters = Tri::nb_harf_istifham(p);
    if (mode == 1)
        wordSearch(this, s, [&](QStringView w) { return WordSearch::beginsWith(w, p, o); });
    else
        wordSearch(this, s, [&](QStringView w) { return WordSearch::endsWith(w, p, o); });
}

void TForm1::N17Click()
{
    repaint();
    const QString answer = Unit1::idkhale(QStringLiteral("أدخل عدد حروف الكلمة التي تريد البحث عنها"));
    // letterCount gives no value for an answer it rejects, and the command then ends without a
    // message.
    const std::optional<qint64> count = WordSearch::letterCount(answer);
    if (!count)
        return;
    SearchFill s;
    s.prefix = kWordsCaption + QStringLiteral("عدد حروفها ") + starred(answer);
    s.endings = endings(QStringLiteral("  "));
    const qint64 n = *count;
    wordSearch(this, s, [n](QStringView w) {
        qint64 letters = 0;
        for (const QChar c : w)
            letters += Tri::isCountedLetter(c);
        return letters == n;
    });
}

void TForm1::N18Click()
{
    repaint();
    const QString p = Edit1->text();
    if (noSearchText(p)) {
        howMessage(kWriteWanted);
        return;
    }
    Unit1::motabik = N156->isChecked();
    // A blank in the text routes it to the phrase search; a single word goes to the word search.
    if (p.contains(QLatin1Char(' ')))
        youjad_biha2();
    else
        youjad_biha1();
}

void TForm1::youjad_biha1()
{
    // The search box is read again here, so it must still hold what N18Click checked.
    const QString p = Edit1->text();
    SearchFill s;
    s.prefix = kWordsCaption + QStringLiteral("يوجد بها ") + starred(p);
    s.endings = endings(QStringLiteral("  "));
    s.colour = {p};
    const Tri::MatchOptions o = Options::search();
    wordSearch(this, s, [&](QStringView w) { return WordSearch::contains(w, p, o); });
}

namespace {

// The three searches by typed letters: the search box text without blanks, with independent
// search and colouring switched off.
void wordLettersSearch(TForm1 *f, const QString &prefix, const WordSort::Endings &ends,
                   bool (*test)(QStringView, const QString &))
{
    f->repaint();
    const QString typed = f->Edit1->text();
    // The title shows the text as typed, but the test uses it without blanks. For example, "a b"
    // is tested as "ab", while "   " leaves nothing to test and shows the letters message.
    const QString p = withoutBlanks(typed);
    if (noSearchText(typed) || p.isEmpty()) {
        f->howMessage(kWriteLetters);
        return;
    }
    Unit1::motabik = f->N156->isChecked();
    // These switches stay off after the search; nothing here puts them back.
    f->N130->setChecked(false);
    f->N104->setChecked(false);
    Unit1::talween_mostakil = false;
    SearchFill s;
    s.prefix = prefix + starred(typed);
    s.endings = ends;
    s.colour = WordSort::searchItems(typed, true);
    wordSearch(f, s, [&](QStringView w) { return test(w, p); });
}

} // namespace

void TForm1::N132Click()
{
    // The three letter searches differ only in lead blanks, the middle words of the endings and
    // the test function.
    wordLettersSearch(this, kWordsCaption + QStringLiteral("يوجد بها على الأقل أحد حروف  "), endings(QStringLiteral("   ")),
                  &WordSearch::anyOf);
}

void TForm1::N43Click()
{
    wordLettersSearch(this, kWordsCaption + QStringLiteral("يوجد بها حروف  "),
                  endings(QStringLiteral("   "), QStringLiteral("بالترتيب ")), &WordSearch::allInOrder);
}

void TForm1::N45Click()
{
    wordLettersSearch(this, kWordsCaption + QStringLiteral("يوجد بها حروف  "),
                  endings(QStringLiteral("  "), QStringLiteral("بدون مراعاة الترتيب ")), &WordSearch::allAnyOrder);
}

void TForm1::N02Click()
{
    repaint();
    // This search ignores N156 and always runs with Unit1::motabik false.
    Unit1::motabik = false;
    N130->setChecked(false);
    N104->setChecked(false);
    Unit1::talween_mostakil = false;
    // The Hafs check picks both the sequences coloured and the test applied, so the two always
    // agree.
    const bool hafsMarks = corpus().orthography == Orthography::Hafs;
    SearchFill s;
    s.prefix = kWordsCaption + QStringLiteral("يوجد بها رمز النبرة");
    // These endings are written out by hand, with a leading blank and different wording from
    // endings().
    s.endings = {QStringLiteral(" في كل القرآن الكريم"), QStringLiteral(" في "), QStringLiteral(" في سورة ")};
    s.colour = WordSearch::nabiraSequences(hafsMarks);
    wordSearch(this, s, [hafsMarks](QStringView w) { return WordSearch::hasNabira(w, hafsMarks); });
}

// ------------------------------------------------------------------ phrases

void TForm1::N73Click()
{
    repaint();
    const QString p = Edit1->text();
    if (noSearchText(p)) {
        howMessage(kWriteWanted);
        return;
    }
    // The command checks for itself what its item offers: the anchored search needs a
    // letter and a blank at one end.
    if (!Phrases::anchorable(p))
        return;
    Unit1::motabik = N156->isChecked();
    youjad_biha3(p);
}

namespace {

void phraseSearch(TForm1 *f, const QString &s, const QString &prefix, Phrases::Widen how)
{
    // With N129 checked the text is corpus().alkol_aya_wahda and kol_am_joza is skipped. The gauge
    // range is therefore set here for either text. Results go to form31, not form3.
    const QString text = f->N129->isChecked() ? corpus().alkol_aya_wahda : f->kol_am_joza();
    f->Gauge1->setRange(0, std::max(1, int(text.size())));
    f->Gauge1->show();
    const Words::Tally tally = Phrases::tally(text, s, Options::search(), how, [f](qsizetype done, qsizetype) {
        f->Gauge1->setValue(int(done));
    });
    SearchFill fill;
    fill.prefix = prefix + starred(s);
    fill.endings = endings(QStringLiteral("  "));
    fill.colour = {s};
    showSearch(f, f->windows.form31, fill, tally);
}

} // namespace

void TForm1::youjad_biha2()
{
    // The two phrase searches differ in their caption and in the Phrases::Widen mode passed to the
    // tally.
    phraseSearch(this, Edit1->text(), QStringLiteral("إحصاء كل العبارات التي يوجد بها "), Phrases::Widen::Both);
}

void TForm1::youjad_biha3(const QString &s)
{
    phraseSearch(this, s, QStringLiteral("إحصاء كل عبارات "), Phrases::Widen::AtBlanks);
}

// ------------------------------------------------------------------ first and last

void TForm1::farz_aw_akh_kal(int kind, bool tally)
{
    repaint();
    // The command checks for itself what its item offers: the no-result row has no first or
    // last item.
    if (tableEmpty() || kind < 1 || kind > 4)
        return;
    static const char *const prefixes[] = {"فرز أول كلمة ", "فرز آخر كلمة ", "فرز أول حرف ", "فرز آخر حرف "};
    const QString prefix = QString::fromUtf8(prefixes[kind - 1]);
    const int n = rows();
    QString caption;
    // The whole-Quran wording is used only when the row count equals the full verse or surah
    // count. Any other count is phrased through ayatayn or souratayn.
    if (Unit1::ayat)
        caption = n == Corpus::kVerses
            ? prefix + QStringLiteral("من كل آية من آيات القرآن الكريم")
            : prefix + QStringLiteral(" من كل آية من ") + Tri::ayatayn(n) + QStringLiteral(" التي في الجدول");
    else
        caption = n == Tri::kSurahs
            ? prefix + QStringLiteral("من كل سُورة من سُور القرآن الكريم")
            : prefix + QStringLiteral("من كل سُورة من ") + Tri::souratayn(n) + QStringLiteral(" التي في الجدول");

    QStringList texts;
    texts.reserve(n);
    for (int r = 1; r <= n; ++r)
        texts.append(Unit1::ayat ? StringGrid1->Cells(4, r) : corpus().souar.value(Tri::numberall(StringGrid1->Cells(1, r))));
    const auto item = WordSearch::Item(kind);
    const Tri::LetterScheme scheme = Options::scheme();
    Gauge1->setRange(0, n);
    Gauge1->show();
    ResultFill fill;
    fill.caption = caption;
    fill.source = ResultFill::Source::TableRows;
    Words::Tally t;
    // The summary tallies items with progress on the gauge. The per-item form lists each row's
    // item in the Detailed listing, without progress.
    if (tally) {
        t = WordSearch::itemTally(texts, item, scheme, [this](qsizetype done, qsizetype) { Gauge1->setValue(int(done)); });
        fill.rows = Results::fromTally(t, Options::N280);
    } else {
        fill.listing = Results::Listing::Detailed;
        fill.rows = Results::fromList(WordSearch::itemList(texts, item, scheme), Options::N280);
    }
    const bool letters = kind >= 3;
    // For letters the status gives the repetition total. The number of kinds is added only for the
    // summary, and the weighted total only when Options::N280 is set.
    if (letters) {
        // Letters: their count and kinds, and the code total in code mode only.
        const Results::Totals tot = Results::totals(fill.rows);
        fill.status = QStringLiteral("الحروف ") + QString::number(tot.repetition);
        if (tally)
            fill.status += QStringLiteral("    النوع ") + QString::number(tot.rows);
        if (Options::N280)
            fill.status += QStringLiteral("    الشيفرة ") + QString::number(tot.weighted);
    }
    Gauge1->hide();
    Unit1::farzi = true;
    TForm3 *w = windows.form3;
    w->fill(fill);
    if (letters)
        w->model->setHeader(ResultModel::Item, QStringLiteral("الحرف"));
    w->exec();
}

// ------------------------------------------------------------------ special words

void TForm1::N198Click()
{
    repaint();
    const int top = StringGrid1->selectionTop();
    const int bottom = StringGrid1->selectionBottom();
    const int n = rows();
    // Verses only, and some rows left out of the selection to compare with.
    if (!Unit1::ayat || tableEmpty() || n < 2 || top < 1 || bottom - top + 1 >= n)
        return;
    QStringList selected, others;
    for (int r = 1; r <= n; ++r)
        (r >= top && r <= bottom ? selected : others).append(StringGrid1->Cells(4, r));
    // The selected and other rows are each joined into one text before comparing. An empty result
    // shows a message and opens no window.
    const Words::Tally t = WordSearch::onlyIn(WordSort::joinRows(selected), WordSort::joinRows(others));
    if (t.isEmpty()) {
        Unit1::ShowMessa(kNothingSpecial);
        return;
    }
    ResultFill fill;
    fill.caption = QStringLiteral("فرز الكلمات التي تتميز بها الآيات المحددة عن باقي آيات الجدول");
    fill.rows = Results::fromTally(t, Options::N280);
    windows.form3->fill(fill);
    windows.form3->exec();
}
