// The verse and surah statistics menus: verses or surahs that begin or end with a phrase,
// that hold the letters of the search box, the nabira sign, unique, distinct and repeated
// verses and surahs; and the numbered lookups of the word statistics menu: the n-th word,
// letter or occurrence and the letter that completes the alphabet.
#include "MainWindow.h"
#include "MenuItems.h"

#include "Boxes.h"
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "RowFilter.h"
#include "SearchCommand.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"
#include "VerseStats.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Messages shown through ShowMessa when a command refuses the search box text or a typed number.
const QString kWrite = QStringLiteral("أكتب نصا للبحث عنه");
const QString kWriteLetters = QStringLiteral("أكتب الحروف في مربع البحث");
const QString kWritePhrase = QStringLiteral("أكتب عبارة في مربع البحث");
const QString kTooManyWords = QStringLiteral("قد تجاوزت عدد الكلمات الموجودة في النص");
const QString kNoSuchLetter = QStringLiteral("لا يوجد هذا الرقم لقد تجاوزت الحدود");
const QString kTooManyPhrases = QStringLiteral("قد تجاوزت عدد العبارات الموجودة في جدول الآيات");

// Gates the nabira items N46 and N01, both in N8Click and N20Click and again inside their
// handlers.
bool hafsText()
{
    return Corpus::isHafs(corpus().orthography);
}

} // namespace

// Uses wordStatistics and N184 but does not create them, so both must already exist when this
// runs. Each item's enabled state is set when its menu is about to show, not here.
void TForm1::buildStatsMenus()
{
    auto key = [](QAction *a, QKeySequence k) { a->setShortcut(k); };
    using Qt::ALT;
    using Qt::CTRL;
    using Qt::SHIFT;

    verseStatistics = menuBar()->addMenu(QStringLiteral("إحصاء الآيات      "));
    verseStatistics->setObjectName(QStringLiteral("N8"));
    // N88Click enables or disables the whole verse menu through this action.
    N8 = verseStatistics->menuAction();
    QMenu *m = verseStatistics;
    N1 = addMenuItem(m, "N1", QStringLiteral("إحصاء الآيات التي تبدأ بـ"));
    N2 = addMenuItem(m, "N2", QStringLiteral("إحصاء الآيات التي تنتهي بـ"));
    N3 = addMenuItem(m, "N3", QStringLiteral("إحصاء الآيات التي تبدأ بـ  وتنتهي بـ"));
    m->addSeparator();
    N201 = addMenuItem(m, "N201", QStringLiteral("إحصاء الآيات التي تحوي كل الحروف والحركات مع مراعاة الترتيب"));
    N203 = addMenuItem(m, "N203", QStringLiteral("إحصاء الآيات التي تحوي كل الحروف والحركات دون مراعاة الترتيب"));
    N204 = addMenuItem(m, "N204", QStringLiteral("إحصاء الآيات التي تحوي أحد الحروف أو أحد الحركات على الأقل"));
    m->addSeparator();
    N46 = addMenuItem(m, "N46", QStringLiteral("إحصاء الآيات التي يوجد بها رمز النبرة"));
    m->addSeparator();
    N222 = m->addMenu(QStringLiteral("إحصاء الآيات المنفردة فــي"));
    N222->setObjectName(QStringLiteral("N222"));
    N219 = addMenuItem(N222, "N219", QStringLiteral("رقم الآية"));
    N220 = addMenuItem(N222, "N220", QStringLiteral("عدد الكلمات"));
    N221 = addMenuItem(N222, "N221", QStringLiteral("عدد الحروف"));
    N224 = addMenuItem(N222, "N224", QStringLiteral("الحرف الذي تبدأ به الآية"));
    N225 = addMenuItem(N222, "N225", QStringLiteral("الحرف الذي تنتهي به الآية"));
    N227 = addMenuItem(N222, "N227", QStringLiteral("الكلمة التي تبدأ بها الآية"));
    N228 = addMenuItem(N222, "N228", QStringLiteral("الكلمة التي تنتهي بها الآية"));
    N51 = addMenuItem(m, "N51", QStringLiteral("إحصاء كل الآيات المطابقة للآية المعروضة"));
    N77 = addMenuItem(m, "N77", QStringLiteral("إحصاء كل الآيات التي تحوي الآية المعروضة       "));
    N173 = addMenuItem(m, "N173", QStringLiteral("إحصاء آيات الجدول التي تبدأ وتنتهي بنفس الحرف"));
    m->addSeparator();
    N48 = addMenuItem(m, "N48", QStringLiteral("إحصاء الآيات دون تكرار"));
    N49 = addMenuItem(m, "N49", QStringLiteral("إحصاء الآيات التي هي تكرار لآية سبقتها حسب ترتيب المصحف"));
    N210 = addMenuItem(m, "N210", QStringLiteral("إحصاء الآية الأولى لكل مجموعة آيات متطابقة حسب ترتيب المصحف"));
    N310 = addMenuItem(m, "N310", QStringLiteral("إحصاء الآيات التي لا يوجد لها آيات مطابقة"));
    key(N1, Qt::Key_F6);
    key(N2, Qt::Key_F7);
    key(N3, Qt::Key_F8);
    key(N201, CTRL | ALT | Qt::Key_P);
    key(N203, CTRL | Qt::Key_P);
    key(N204, CTRL | Qt::Key_T);
    key(N46, SHIFT | Qt::Key_F8);
    key(N51, Qt::Key_F9);
    key(N77, Qt::Key_F10);
    key(N173, SHIFT | CTRL | Qt::Key_F12);
    key(N48, CTRL | Qt::Key_F);
    key(N49, CTRL | Qt::Key_G);
    key(N210, CTRL | Qt::Key_H);
    key(N310, CTRL | Qt::Key_L);

    surahStatistics = menuBar()->addMenu(QStringLiteral("إحصاء الـسور     "));
    surahStatistics->setObjectName(QStringLiteral("N20"));
    N20 = surahStatistics->menuAction();
    // The surah menu starts hidden. N88Click enables N20 only in surah mode.
    N20->setVisible(false);
    m = surahStatistics;
    N24 = addMenuItem(m, "N24", QStringLiteral("السُور التي تبدأ بـ"));
    N25 = addMenuItem(m, "N25", QStringLiteral("السُور التي تنتهي بـ"));
    N31 = addMenuItem(m, "N31", QStringLiteral("السُور التي تبدأ بـ   وتنتهي بـ"));
    m->addSeparator();
    N282 = addMenuItem(m, "N282", QStringLiteral("السُور التي تحوي كل الحروف والحركات مع مراعاة الترتيب"));
    N283 = addMenuItem(m, "N283", QStringLiteral("السُور التي تحوي كل الحروف والحركات دون مراعاة الترتيب    "));
    N284 = addMenuItem(m, "N284", QStringLiteral("السُور التي تحوي أحد الحروف أو أحد الحركات على الأقل"));
    m->addSeparator();
    N01 = addMenuItem(m, "N01", QStringLiteral("السُور التي يوجد بها رمز النبرة"));
    m->addSeparator();
    N245 = addMenuItem(m, "N245", QStringLiteral("السُور المنفردة فـي عدد الآيات"));
    N246 = addMenuItem(m, "N246", QStringLiteral("السُور المنفردة فـي عدد الكلمات"));
    N247 = addMenuItem(m, "N247", QStringLiteral("السُور المنفردة فـي عدد الحروف"));
    N249 = addMenuItem(m, "N249", QStringLiteral("السُور المنفردة فـي الحرف الذي تبدأ به السُورة"));
    N250 = addMenuItem(m, "N250", QStringLiteral("السُور المنفردة فـي الحرف الذي تنتهي به السُورة"));
    N251 = addMenuItem(m, "N251", QStringLiteral("السُور المنفردة فـي الكلمة التي تبدأ بها السُورة"));
    N252 = addMenuItem(m, "N252", QStringLiteral("السُور المنفردة فـي الكلمة التي تنتهي بها السُورة"));
    key(N24, ALT | Qt::Key_F9);
    key(N25, ALT | Qt::Key_F10);
    key(N31, ALT | Qt::Key_F11);
    key(N282, CTRL | ALT | Qt::Key_E);
    key(N283, CTRL | ALT | Qt::Key_F);
    key(N284, CTRL | ALT | Qt::Key_G);
    key(N01, SHIFT | Qt::Key_F9);
    // f runs from 0 to 6, so the seven unique-surah items get Shift+Ctrl+F1 to F7 in list order.
    // N245 gets F1 and N252 gets F7. This relies on Qt's function-key values being consecutive.
    int f = 0;
    for (QAction *a : {N245, N246, N247, N249, N250, N251, N252})
        key(a, SHIFT | CTRL | Qt::Key(Qt::Key_F1 + f++));

    // The lookups of the word statistics menu.
    wordStatistics->addSeparator();
    N22 = addMenuItem(wordStatistics, "N22", QStringLiteral("البحث عن الكلمة رقم ...في مربع العرض"));
    N28 = addMenuItem(wordStatistics, "N28", QStringLiteral("البحث عن الكلمة رقم ...في جدول الآيات"));
    N29 = addMenuItem(wordStatistics, "N29", QStringLiteral("البحث عن الحرف رقم ...في مربع العرض"));
    N30 = addMenuItem(wordStatistics, "N30", QStringLiteral("البحث عن الحرف رقم ...في جدول الآيات"));
    N260 = addMenuItem(wordStatistics, "N260",
                       QStringLiteral("البحث عن الحرف الذي تكتمل به الحروف في جدول الآيات أو في السُورة المعروضة"));
    N170 = addMenuItem(wordStatistics, "N170",
                       QStringLiteral("البحث عن حرف أو كلمة أو عبارة معينة ذات رقم معين في جدول الآيات"));
    key(N22, CTRL | Qt::Key_F1);
    key(N28, CTRL | Qt::Key_F2);
    key(N29, CTRL | Qt::Key_F3);
    key(N30, CTRL | Qt::Key_F4);
    key(N260, SHIFT | CTRL | Qt::Key_F8);
    key(N170, CTRL | Qt::Key_U);

    // Connects an item's triggered signal to a command. The lambdas take no arguments, so the
    // checked flag that triggered carries is dropped.
    auto on = [this](QAction *a, auto command) { connect(a, &QAction::triggered, this, command); };
    on(N1, [this] { ayat_tabda_ayat_tantahi(Stats::Edge::Begins); });
    on(N2, [this] { ayat_tabda_ayat_tantahi(Stats::Edge::Ends); });
    on(N3, [this] { ayat_tabda_ayat_tantahi(Stats::Edge::Both); });
    on(N24, [this] { souratabda(Stats::Edge::Begins); });
    on(N25, [this] { souratabda(Stats::Edge::Ends); });
    on(N31, [this] { souratabda(Stats::Edge::Both); });
    on(N201, [this] { lettersSearch(Stats::LetterTest::InOrder, true); });
    on(N203, [this] { lettersSearch(Stats::LetterTest::AnyOrder, true); });
    on(N204, [this] { lettersSearch(Stats::LetterTest::AtLeastOne, true); });
    on(N282, [this] { lettersSearch(Stats::LetterTest::InOrder, false); });
    on(N283, [this] { lettersSearch(Stats::LetterTest::AnyOrder, false); });
    on(N284, [this] { lettersSearch(Stats::LetterTest::AtLeastOne, false); });
    on(N46, [this] { N46Click(); });
    on(N01, [this] { N01Click(); });
    // N310 (verses without a matching verse) goes through the same unique-verse path, keyed on the
    // whole text. Each pair is bound to a copy of its key, k = k, because the lambda cannot
    // capture the structured binding directly.
    const QList<QPair<QAction *, Stats::Key>> verseKeys{
        {N219, Stats::Key::Number},    {N220, Stats::Key::Words},      {N221, Stats::Key::Letters},
        {N224, Stats::Key::FirstChar}, {N225, Stats::Key::LastLetter}, {N227, Stats::Key::FirstWord},
        {N228, Stats::Key::LastWord},  {N310, Stats::Key::Text}};
    for (const auto &[a, k] : verseKeys)
        on(a, [this, k = k] { ayat_monfarida(k); });
    const QList<QPair<QAction *, Stats::Key>> surahKeys{
        {N245, Stats::Key::Number},    {N246, Stats::Key::Words},      {N247, Stats::Key::Letters},
        {N249, Stats::Key::FirstChar}, {N250, Stats::Key::LastLetter}, {N251, Stats::Key::FirstWord},
        {N252, Stats::Key::LastWord}};
    for (const auto &[a, k] : surahKeys)
        on(a, [this, k = k] { souar_monfarida(k); });
    on(N48, [this] { N48Click(); });
    on(N49, [this] { N49Click(); });
    on(N210, [this] { N210Click(); });
    on(N51, [this] { N51Click(); });
    on(N77, [this] { N77Click(); });
    on(N173, [this] { N173Click(); });
    on(N22, [this] { N22Click(); });
    on(N28, [this] { N28Click(); });
    on(N29, [this] { N29Click(); });
    on(N30, [this] { N30Click(); });
    on(N170, [this] { N170Click(); });
    on(N260, [this] { N260Click(); });
    on(N184, [this] { N184Click(); });
    connect(verseStatistics, &QMenu::aboutToShow, this, &TForm1::N8Click);
    connect(surahStatistics, &QMenu::aboutToShow, this, &TForm1::N20Click);
    // The letters-key caption changes with Options::N280 each time the submenu opens, as N20Click
    // does for N247.
    connect(N222, &QMenu::aboutToShow, this, [this] {
        N221->setText(Options::N280 ? QStringLiteral("الشيفرة") : QStringLiteral("الحروف"));
    });
    connect(wordStatistics, &QMenu::aboutToShow, this, &TForm1::lookupsMenuState);
}

// Runs each time the verse menu opens. The items comparing with the displayed verse need verse
// mode and at least one row. The letters items are off while the search box holds the wildcard.
// The repeat items need two data rows when searching within the table only (RowCount > 2 counts
// the header), and otherwise only verse mode.
void TForm1::N8Click()
{
    const bool verse = Unit1::ayat;
    const bool filled = verse && !tableEmpty();
    const bool several = verse && StringGrid1->RowCount() > 2;
    const bool plain = !Edit1->text().contains(QChar(Tri::kWildcard));
    for (QAction *a : {N51, N77, N173})
        a->setEnabled(filled);
    N46->setEnabled(hafsText());
    for (QAction *a : {N201, N203, N204})
        a->setEnabled(plain);
    for (QAction *a : {N48, N49, N210, N310})
        a->setEnabled(N88->isChecked() ? several : verse);
}

void TForm1::N20Click()
{
    N01->setEnabled(hafsText());
    N247->setText(Options::N280 ? QStringLiteral("إحصاء السُور المنفردة فـي الشيفرة")
                                : QStringLiteral("إحصاء السُور المنفردة فـي الحروف"));
}

// The display-box lookups need the display shown (N271) and not empty. The table lookups need
// verse mode and rows. Alphabet completion also works in surah mode when the display is shown,
// since N260Click then works on the display text.
void TForm1::lookupsMenuState()
{
    const bool hasRows = !tableEmpty();
    const bool shown = N271->isChecked() && !RichEdit1->document()->isEmpty();
    N22->setEnabled(shown);
    N29->setEnabled(shown);
    for (QAction *a : {N28, N30, N170})
        a->setEnabled(Unit1::ayat && hasRows);
    N260->setEnabled(hasRows && (Unit1::ayat || N271->isChecked()));
}

// ---------------------------------------------------------------- scans

Stats::Scope TForm1::statsScope(bool verses) const
{
    // With N88 checked, statistics cover only the table's present rows; otherwise they cover the
    // whole corpus, in verse or surah units.
    if (N88->isChecked())
        return Stats::tableScope(StringGrid1->store(), corpus(), verses);
    return Stats::corpusScope(corpus(), verses);
}

void TForm1::applyStats(TableFill fill)
{
    // Rows taken from the table keep its order and its sort choice.
    if (N88->isChecked())
        fill.sort = TableFill::SortChoice::Unchanged;
    applyTableResult(fill);
}

void TForm1::restateSummary(const QString &line)
{
    // On an empty result, Label2 and Unit1::ze keep what applyTableResult wrote.
    if (tableEmpty())
        return;
    Unit1::ze = line;
    Label2->setText(line);
}

// A one-ended search remembers its phrase and length; both kinds take the matching options.
void TForm1::takeEdgeOptions(Stats::Edge mode, const QString &phrase)
{
    // A both-ends search does not touch Unit1::s and Unit1::j, so they keep the last one-ended or
    // search phrase.
    if (mode != Stats::Edge::Both) {
        Unit1::s = phrase;
        Unit1::j = int(phrase.size());
    }
    Unit1::motabik = N156->isChecked();
    // N130 follows N104, as in N104Click, so independent search brings independent colouring with
    // it.
    N130->setChecked(N104->isChecked());
    Unit1::talween_mostakil = N130->isChecked();
    Unit1::n = 0;
}

// The phrases of a begin or end search: the search box text, or for both ends the two
// answers, both read before anything changes. False when refused or cancelled.
bool TForm1::edgePhrases(Stats::Edge mode, const QString &where, QString &first, QString &second)
{
    // A one-ended search uses the search box. Refused text shows kWrite and puts the focus back in
    // the box, with no state changed.
    if (mode != Stats::Edge::Both) {
        const QString text = Edit1->text();
        if (!SearchCommand::searchable(text)) {
            Unit1::ShowMessa(kWrite);
            Edit1->setFocus();
            return false;
        }
        first = text;
        return true;
    }
    // An empty answer, cancelled or nothing typed, stops before the second prompt. The caller
    // changes no state until both answers are in.
    first = Unit1::idkhale2(QStringLiteral("أكتب العبارة التي تبحث عنها في بداية ") + where);
    if (first.isEmpty())
        return false;
    second = Unit1::idkhale2(QStringLiteral("أكتب العبارة التي تبحث عنها في نهاية ") + where);
    return !second.isEmpty();
}

void TForm1::ayat_tabda_ayat_tantahi(Stats::Edge mode)
{
    // Verse mode only; in surah mode the same menu choice goes to souratabda.
    if (!Unit1::ayat)
        return;
    QString first, second;
    if (!edgePhrases(mode, QStringLiteral("الآية"), first, second))
        return;
    takeEdgeOptions(mode, first);
    TableFill fill = Stats::edges(statsScope(true), mode, first, second, Options::search());
    // Only a one-ended search stores the end letters it returns in Unit1::zi.
    if (mode != Stats::Edge::Both)
        Unit1::zi = fill.endLetters;
    applyStats(fill);
}

void TForm1::souratabda(Stats::Edge mode)
{
    // Surah mode only; a verse table is left alone.
    if (Unit1::ayat)
        return;
    QString first, second;
    if (!edgePhrases(mode, QStringLiteral("السورة"), first, second))
        return;
    takeEdgeOptions(mode, first);
    // The surahs of the table are scanned in mushaf order.
    if (N88->isChecked())
        forceMushafOrder();
    TableFill fill = Stats::edges(statsScope(false), mode, first, second, Options::search());
    fill.endAnchored = Unit1::tantahi;  // the surah listing leaves the end anchoring as it was
    // applyTableResult is called here, not applyStats, so the sort choice from Stats::edges is
    // kept even when only the table's surahs were scanned.
    applyTableResult(fill);
    // Surah numbers written with three digits, as this listing shows them.
    for (int r = 1; !tableEmpty() && r <= rows(); ++r)
        StringGrid1->setCells(1, r, QStringLiteral("%1").arg(Tri::numberall(StringGrid1->Cells(1, r)), 3, 10, QLatin1Char('0')));
    // The surah listing turns BitBtn4 off and BitBtn2 on, as after N01Click.
    BitBtn4->setEnabled(false);
    BitBtn2->setEnabled(true);
}

// Item 0 is the mushaf order. When it is already chosen, RadioGroup1Click(0) is called directly to
// sort again; otherwise the group is set to item 0.
void TForm1::forceMushafOrder()
{
    if (RadioGroup1->ItemIndex() == 0)
        RadioGroup1Click(0);
    else
        RadioGroup1->setItemIndex(0);
}

void TForm1::lettersSearch(Stats::LetterTest test, bool verses)
{
    const QString text = Edit1->text();
    // Returns silently on a mode mismatch or a wildcard in the box, the same cases N8Click
    // disables for verses.
    if (Unit1::ayat != verses || text.contains(QChar(Tri::kWildcard)))
        return;
    if (!SearchCommand::searchable(text)) {
        howMessage(kWriteLetters);
        return;
    }
    Unit1::s = text;
    Unit1::j = int(text.size());
    Unit1::s_hifdh = text;
    applyStats(Stats::letters(statsScope(verses), test, text, Options::search()));
}

void TForm1::N46Click()
{
    // Verse mode with Hafs text only. Exact search and both independent options are switched off
    // first. Stats::nabira is told whether the orthography is exactly Hafs, not merely one that
    // Corpus::isHafs accepts.
    if (!Unit1::ayat || !hafsText())
        return;
    Unit1::motabik = false;
    N130->setChecked(false);
    Unit1::talween_mostakil = false;
    N104->setChecked(false);
    applyStats(Stats::nabira(statsScope(true), corpus().orthography == Orthography::Hafs));
}

void TForm1::N01Click()
{
    // Surah mode counterpart of N46Click: it turns off exact search and independent colouring but
    // leaves N104 as it was.
    if (Unit1::ayat || !hafsText())
        return;
    Unit1::motabik = false;
    N130->setChecked(false);
    Unit1::talween_mostakil = false;
    dell();
    BitBtn2->setEnabled(true);
    // The surahs of the table are scanned in mushaf order.
    if (N88->isChecked())
        forceMushafOrder();
    applyStats(Stats::nabira(statsScope(false), corpus().orthography == Orthography::Hafs));
}

// ---------------------------------------------------------------- unique and repeated

bool TForm1::repeatsOffered() const
{
    // The same rule N8Click uses to enable the repeat items, checked again in case a shortcut
    // fires while the item is disabled.
    return Unit1::ayat && (!N88->isChecked() || StringGrid1->RowCount() > 2);
}

void TForm1::ayat_monfarida(Stats::Key key)
{
    if (!Unit1::ayat)
        return;
    // The summary is rebuilt from the table's own totals after the result: rows, words and, after
    // Unit1::h_s, letters.
    applyStats(Stats::unique(statsScope(true), key, Options::counting()));
    const Summary::Totals t = tableTotals();
    restateSummary(QStringLiteral("الآيات ") + QString::number(t.rows) + QStringLiteral("     الكلمات ")
                   + QString::number(t.words) + Unit1::h_s + QString::number(t.letters));
}

void TForm1::souar_monfarida(Stats::Key key)
{
    if (Unit1::ayat)
        return;
    applyStats(Stats::unique(statsScope(false), key, Options::counting()));
    BitBtn2->setEnabled(true);
}

void TForm1::N48Click()
{
    if (!repeatsOffered())
        return;
    applyStats(Stats::distinctTexts(statsScope(true)));
    // The counts are shown, the summary line leaves them out.
    restateSummary(Summary::line(Summary::Form::S4, true, tableTotals(), Unit1::h_s, false));
}

void TForm1::N49Click()
{
    if (repeatsOffered())
        applyStats(Stats::repeatedTexts(statsScope(true)));
}

void TForm1::N210Click()
{
    if (repeatsOffered())
        applyStats(Stats::firstOfRepeated(statsScope(true)));
}

void TForm1::N51Click()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    // Always compares the displayed verse with the whole corpus, whatever N88 says.
    applyTableResult(Stats::identical(Stats::corpusScope(corpus(), true), displaySource()));
}

void TForm1::N77Click()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    // The displayed verse becomes the search phrase, on the same path as the search button: within
    // the table when N88 is checked, else the whole corpus.
    const QString text = displaySource();
    if (N88->isChecked())
        bahte_2(text);
    else
        bahte(text);
}

void TForm1::N173Click()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    // Always works on the table's present rows, whatever N88 says.
    applyTableResult(Stats::sameFirstAndLast(Stats::tableScope(StringGrid1->store(), corpus(), true)));
}

// ---------------------------------------------------------------- numbered lookups

bool TForm1::askNumber(const QString &prompt, qint64 &n, QString &typed)
{
    // Three outcomes: a number, a cancel, which shows no message, or invalid text, which shows
    // RowFilter's message.
    typed = Unit1::idkhale(prompt);
    switch (RowFilter::readNumber(typed, n)) {
    case RowFilter::Read::Number: return true;
    case RowFilter::Read::Cancelled: return false;
    case RowFilter::Read::Invalid: break;
    }
    Unit1::ShowMessa(RowFilter::kInvalidNumber);
    return false;
}

void TForm1::markDisplay(int first, int end)
{
    // characterCount includes the final paragraph separator, so the last valid cursor position is
    // count − 1. Both ends are clamped into 0 .. docEnd.
    const int docEnd = RichEdit1->document()->characterCount() - 1;
    QTextCursor cur(RichEdit1->document());
    cur.setPosition(qBound(0, first, docEnd));
    cur.setPosition(qBound(0, end, docEnd), QTextCursor::KeepAnchor);
    QTextCharFormat fmt;
    fmt.setForeground(QColor(0, 0, 255));
    fmt.setFontUnderline(true);
    cur.mergeCharFormat(fmt);
    // Selected to bring it into view, then the selection is let go so the mark shows.
    RichEdit1->setTextCursor(cur);
    cur.clearSelection();
    displayShowsSelection = false;
    RichEdit1->setTextCursor(cur);
}

// When the row is already current, zubrani_5 is called for it, because setRow is not used then.
void TForm1::showTableRow(int row)
{
    if (StringGrid1->Row() == row)
        zubrani_5(row);
    else
        StringGrid1->setRow(row);
}

// Collects each data row's text (column 4), its word count as read from column 5 and its letter
// count from nb_harf. The totals use saturating addition, so a very large table stops at the limit
// instead of wrapping around.
TForm1::RowAmounts TForm1::rowAmounts() const
{
    RowAmounts a;
    for (int r = 1; r <= rows(); ++r) {
        const QString text = StringGrid1->Cells(4, r);
        a.texts.append(text);
        a.words.append(Tri::numberall64(StringGrid1->Cells(5, r)));
        a.letters.append(Tri::nb_harf(text));
        a.totalWords = Tri::addSaturated(a.totalWords, a.words.last());
        a.totalLetters = Tri::addSaturated(a.totalLetters, a.letters.last());
    }
    return a;
}

namespace {

// Adds the first index entries; an index past the end stops at the vector's size. With {3, 5, 2}
// and index 2 the sum is 8.
qint64 sumBefore(const QVector<qint64> &v, int index)
{
    qint64 s = 0;
    for (int i = 0; i < index && i < v.size(); ++i)
        s = Tri::addSaturated(s, v[i]);
    return s;
}

QString wordLine(const QString &typed, qint64 n, const QString &word, const QString &letters, const QString &words)
{
    return QStringLiteral("الكلمة رقم ") + typed + QStringLiteral("=") + Tri::tahleel(n) + QStringLiteral("   هي كلمة  '")
           + word + QStringLiteral("'   موقعها  ") + letters + QStringLiteral(" بعدد الحروف   و ") + words
           + QStringLiteral(" بعدد الكلمات");
}

QString letterLine(const QString &typed, qint64 n, QChar letter, const QString &place)
{
    return QStringLiteral("الحرف رقم ") + typed + QStringLiteral(" = ") + Tri::tahleel(n) + QStringLiteral("   هو الحرف '")
           + letter + QStringLiteral("'   موقعه ") + place;
}

} // namespace

// Reads the number of a lookup: false when cancelled, not whole (the message shown) or
// outside 1 .. last (the out-of-range message shown).
bool TForm1::lookupNumber(const QString &prompt, qint64 last, const QString &outOfRange, qint64 &n, QString &typed)
{
    if (!askNumber(prompt, n, typed))
        return false;
    // Both ends are inclusive: with last = 40, 1 and 40 are accepted, while 0 and 41 show
    // outOfRange.
    if (n >= 1 && n <= last)
        return true;
    Unit1::ShowMessa(outOfRange);
    return false;
}

// Item n of the table's verse texts, the rows' amounts added up until they reach n: that row
// becomes current and the item (found by nth within the row) is marked in the display box.
std::optional<Stats::Span> TForm1::markInTable(const RowAmounts &a, const QVector<qint64> &amounts, qint64 n,
                                               std::optional<Stats::Span> (*nth)(const QString &, qint64), int &row)
{
    // locate gives the row index and the sum of all earlier rows' amounts. With amounts {3, 5, 2}
    // and n = 6, that is row index 1 with 3 before, so item 3 of that row's text is sought.
    const std::optional<Stats::Place> at = Stats::locate(amounts, n);
    if (!at)
        return std::nullopt;
    const std::optional<Stats::Span> found = nth(a.texts[at->index], n - at->before);
    if (!found)
        return std::nullopt;
    Unit1::n = 0;
    // row is zero-based for the caller's vectors; the table's data rows start at 1, hence the + 1.
    row = at->index;
    showTableRow(row + 1);
    markDisplay(found->first, found->end);
    return found;
}

// Word (or letter) n of the text behind the display box, marked there.
void TForm1::displayLookup(bool words)
{
    if (!N271->isChecked() || RichEdit1->document()->isEmpty())
        return;
    const QString text = displaySource();
    // The upper bound comes from the same counter as the item: words for a word lookup, letters
    // for a letter lookup.
    const qint64 total = words ? Tri::nb_kalimat(text) : Tri::nb_harf(text);
    qint64 n = 0;
    QString typed;
    if (!lookupNumber(words ? QStringLiteral("أدخل رقم الكلمة المراد البحث عنها في مربع العرض")
                            : QStringLiteral("أدخل رقم الحرف المراد البحث عنه في مربع العرض"),
                      total, words ? kTooManyWords : kNoSuchLetter, n, typed))
        return;
    const std::optional<Stats::Span> found = words ? Stats::nthWord(text, n) : Stats::nthLetter(text, n);
    if (!found)
        return;
    // Unit1::n is reset before marking, as at every lookup that marks the display.
    Unit1::n = 0;
    markDisplay(found->first, found->end);
    if (words)
        Label2->setText(wordLine(typed, n, text.mid(found->first, found->end - found->first),
                                 Stats::percent(found->letters, Tri::nb_harf(text), 7), Stats::percent(n, total, 7)));
    else
        Label2->setText(letterLine(typed, n, text[found->first], Stats::percent(n, total, 7)));
    RichEdit1->setFocus();
}

void TForm1::N22Click() { displayLookup(true); }

// Word (or letter) n of the table's verse texts taken as one sequence.
void TForm1::tableLookup(bool words)
{
    if (!Unit1::ayat || tableEmpty())
        return;
    const RowAmounts a = rowAmounts();
    qint64 n = 0;
    QString typed;
    int row = 0;
    if (!lookupNumber(words ? QStringLiteral("أدخل رقم الكلمة المراد البحث عنها في جدول الآيات")
                            : QStringLiteral("أدخل رقم الحرف المراد البحث عنه في جدول الآيات"),
                      words ? a.totalWords : a.totalLetters, words ? kTooManyWords : kNoSuchLetter, n, typed))
        return;
    // Letters are looked up in plain letter counts.
    if (!words && N184->isChecked()) {
        // Unchecking N184 alone would leave column 6 as it was; N184Click rebuilds it with the new
        // counting.
        N184->setChecked(false);
        N184Click();
    }
    const std::optional<Stats::Span> found =
        words ? markInTable(a, a.words, n, &Stats::nthWord, row) : markInTable(a, a.letters, n, &Stats::nthLetter, row);
    if (!found)
        return;
    // The word's position in letters is the letters of all earlier rows plus the letters up to the
    // word in its own row.
    if (words)
        Label2->setText(wordLine(typed, n, a.texts[row].mid(found->first, found->end - found->first),
                                 Stats::percent(sumBefore(a.letters, row) + found->letters, a.totalLetters, 7),
                                 Stats::percent(n, a.totalWords, 7)));
    else
        Label2->setText(letterLine(typed, n, a.texts[row][found->first], Stats::percent(n, a.totalLetters, 7)));
    RichEdit1->setFocus();
}

void TForm1::N28Click() { tableLookup(true); }

void TForm1::N29Click() { displayLookup(false); }

void TForm1::N30Click() { tableLookup(false); }

void TForm1::N170Click()
{
    if (!Unit1::ayat || tableEmpty())
        return;
    const QString phrase = Edit1->text();
    // The phrase must pass the same test as a search before the number is asked for.
    if (!SearchCommand::searchable(phrase)) {
        Unit1::ShowMessa(kWritePhrase);
        Edit1->setFocus();
        return;
    }
    qint64 n = 0;
    QString typed;
    if (!askNumber(QStringLiteral("أدخل رقم العبارة المراد البحث عنها في جدول الآيات"), n, typed))
        return;
    // Counted, found and coloured with the search options in force.
    const Tri::MatchOptions o = Options::search();
    const RowAmounts a = rowAmounts();
    QVector<qint64> found;
    found.reserve(a.texts.size());
    // Each row's match count serves as its amount, so the phrase number runs across the rows in
    // table order.
    for (const QString &text : a.texts)
        found.append(Tri::countMatches(text, phrase, o));
    const std::optional<Stats::Place> at = Stats::locate(found, n);
    if (!at) {
        Unit1::ShowMessa(kTooManyPhrases);
        return;
    }
    const QString &text = a.texts[at->index];
    // start is one-based: with start 5 and length 3 the document range is 4 to 7.
    const std::optional<Tri::Match> m = Tri::nthMatch(text, phrase, o, int(n - at->before));
    if (!m)
        return;
    Unit1::n = 0;
    showTableRow(at->index + 1);
    const int end = m->start - 1 + m->length;
    QTextCursor cur(RichEdit1->document());
    const int docEnd = RichEdit1->document()->characterCount() - 1;
    cur.setPosition(qBound(0, m->start - 1, docEnd));
    cur.setPosition(qBound(0, end, docEnd), QTextCursor::KeepAnchor);
    QTextCharFormat fmt;
    fmt.setForeground(matchColour());
    cur.mergeCharFormat(fmt);
    displayShowsSelection = false;
    RichEdit1->setTextCursor(cur);
    // Letters and words of the row up to the match's end. Added to the earlier rows' sums, they
    // give the match's position in the table.
    Unit1::y = Tri::nb_harf(text.left(end));
    Unit1::adk = Tri::nb_kalimat(text.left(end));
    Label2->setText(QStringLiteral("عبارة  '") + phrase + QStringLiteral("'  ذات الرقم  ") + typed + QStringLiteral("=")
                    + Tri::tahleel(n) + QStringLiteral("  موقعها  ")
                    + Stats::percent(sumBefore(a.letters, at->index) + Unit1::y, a.totalLetters, 7)
                    + QStringLiteral(" بعدد الحروف   و ")
                    + Stats::percent(sumBefore(a.words, at->index) + Unit1::adk, a.totalWords, 7)
                    + QStringLiteral(" بعدد الكلمات"));
    RichEdit1->setFocus();
}

// None when neither option is on. Abjad wins when the abjad option is on or the text is in the
// first script. Otherwise Hija, for example with hija on, abjad off and a Hafs text.
Stats::Folding TForm1::completionFolding() const
{
    if (!Options::hija && !Options::abjad)
        return Stats::Folding::None;
    return Options::abjad || Corpus::isFirstScript(corpus().orthography) ? Stats::Folding::Abjad
                                                                          : Stats::Folding::Hija;
}

void TForm1::completionResult(const Stats::Completion &c, const QString &text, qint64 letters)
{
    // An incomplete alphabet lists the letters still missing, each after a space, with their
    // count.
    if (!c.complete) {
        QString left;
        for (QChar ch : c.left)
            left += QLatin1Char(' ') + ch;
        Unit1::ShowMessa(QStringLiteral("لم تكتمل الحروف وتبقى منها ") + QString::number(c.left.size())
                         + QStringLiteral(" :") + QLatin1Char('\n') + left);
        return;
    }
    // Marks the one character that completed the alphabet.
    markDisplay(c.position, c.position + 1);
    Label2->setText(QStringLiteral("الحرف رقم ") + QString::number(c.letters) + QStringLiteral(" = ")
                    + Tri::tahleel(c.letters) + QStringLiteral("   هو الذي يكمل الحروف وهو '") + text[c.position]
                    + QStringLiteral("'   موقعه ") + Stats::percent(c.letters, letters, 5));
}

void TForm1::N260Click()
{
    if (tableEmpty())
        return;
    // In surah mode only the display text is searched, and only while the display is shown.
    if (!Unit1::ayat) {
        if (N271->isChecked())
            abjadia_tantahi(displaySource());
        return;
    }
    const QString alphabet = Stats::completionAlphabet(completionFolding(), corpus().setchar);
    // An empty alphabet stops before any row is touched.
    if (alphabet.isEmpty())
        return;
    const RowAmounts a = rowAmounts();
    const Stats::Completion c = Stats::completeAlphabet(a.texts, alphabet, completionFolding());
    // c.text is the zero-based index of the row that completed the alphabet, so its table row is
    // c.text + 1.
    if (c.complete) {
        Unit1::n = 0;
        showTableRow(c.text + 1);
    }
    completionResult(c, c.complete ? a.texts[c.text] : QString(), a.totalLetters);
}

void TForm1::abjadia_tantahi(const QString &text)
{
    const QString alphabet = Stats::completionAlphabet(completionFolding(), corpus().setchar);
    if (alphabet.isEmpty() || text.isEmpty())
        return;
    // A single text is passed as a one-element list, and its own letter count is the total.
    const Stats::Completion c = Stats::completeAlphabet({text}, alphabet, completionFolding());
    completionResult(c, text, Tri::nb_harf(text));
}

void TForm1::N184Click()
{
    if (!tableEmpty())
        lettersColumnAgain();
}

void TForm1::lettersColumnAgain()
{
    // Rebuilds column 6 with the present counting options: verse rows from their text in column 4,
    // surah rows from the corpus surah whose number is in column 1.
    const Tri::CountOptions counting = Options::counting();
    StringGrid1->beginUpdate();
    for (int r = 1; r <= rows(); ++r) {
        const QString text = Unit1::ayat ? StringGrid1->Cells(4, r)
                                         : corpus().souar.value(Tri::numberall(StringGrid1->Cells(1, r)));
        StringGrid1->setCells(6, r, QString::number(Tri::nb_horouf(text, counting)));
    }
    StringGrid1->endUpdate();
    // A summary that began with the results prefix keeps the prefix, with the present repetition
    // total. Its repetition flag is then left off, since that count already stands in front.
    const bool search = Unit1::ze.startsWith(QStringLiteral("النت"));
    const bool repetition = RadioGroup1->count() == 8;
    const Summary::Totals t = tableTotals();
    const QString line = Summary::line(Summary::Form::S4, Unit1::ayat, t, Unit1::h_s, repetition && !search);
    Unit1::ze = search ? QStringLiteral("النتائج ") + QString::number(t.repetition) + QStringLiteral("    ") + line : line;
    Label2->setText(Unit1::ze);
}
