// The verse and surah statistics menus and the numbered lookups of the word statistics menu,
// driven from the menus of the main window; the figures are counted here over the text.
#include "Corpus.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Options.h"
#include "QueuedAnswers.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "LiteralCount.h"
#include "MainWindowTest.h"

#include <functional>

namespace {

// Drives the main window's verse, surah and word statistics menus by their action names and checks
// each result against figures recounted here from corpus(). The checks cover the verse or surah
// numbers listed in the grid, the column totals and wording of Label2, and which characters of
// RichEdit1 carry the red or blue highlight. Every slot calls start() first. Boxes a command
// raises are answered from QueuedAnswers, queued before the command runs and drained afterwards by
// onlyMessage or takeShown. kRed and kBlue are the exact colours compared with each text
// fragment's foreground.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

} // namespace

// Helpers read results back only through grid(), Label2, RichEdit1 and QueuedAnswers; the private
// slots are the test functions QtTest runs, in declaration order.
class TestStatsMenus : public MainWindowTest
{
    Q_OBJECT

    // Opens the menu as the user does and chooses the item, which must be offered.
    void choose(QMenu *menu, const char *item)
    {
        // The action is looked up by object name among the menu's children; when none matches,
        // QVERIFY2 fails with the item name and returns from this helper only, so the calling slot
        // keeps running and its later checks fail too.
        QAction *a = menu->findChild<QAction *>(QLatin1String(item));
        QVERIFY2(a, item);
        // Emitting aboutToShow runs what is connected to it, as opening the menu would, so the
        // enabled state checked next is the one a user would meet; slots rely on this to see items
        // disabled in surah mode or with a wildcard.
        emit menu->aboutToShow();
        QVERIFY2(a->isEnabled(), item);
        a->trigger();
    }
    // These bind choose to one of the three statistics menus, so a slot names only the action, for
    // example verseItem("N1").
    void verseItem(const char *item) { choose(form->verseStatistics, item); }
    void surahItem(const char *item) { choose(form->surahStatistics, item); }
    void wordItem(const char *item) { choose(form->wordStatistics, item); }

    // The one message the boxes answered since the last look showed (the input boxes aside).
    QString onlyMessage()
    {
        // Input boxes in the shown list are skipped; zero messages and two or more both yield the
        // sentinel text, which never equals an expected message, so a missing or extra box fails
        // the comparison with a readable value.
        QStringList messages;
        for (const QueuedAnswers::Shown &box : QueuedAnswers::takeShown())
            if (box.box == QueuedAnswers::Box::Message)
                messages.append(box.text);
        // Clearing after takeShown means the next call sees only boxes shown after this one.
        QueuedAnswers::clear();
        return messages.size() == 1 ? messages[0] : QStringLiteral("<no message>");
    }

    // 0-based positions of the display box characters in the colour (underlined when asked).
    QVector<int> painted(const QColor &colour, bool underlined = false) const
    {
        // Each fragment has one character format, so a matching fragment adds all its positions: a
        // fragment at 4 of length 3 adds 4, 5 and 6. A block separator counts as one position in
        // the document and as one newline in toPlainText(), so these positions index toPlainText()
        // directly.
        QVector<int> out;
        for (QTextBlock b = form->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const QTextCharFormat fmt = f.charFormat();
                // With underlined false the underline is ignored; with true only underlined
                // fragments count, which is how the blue lookup markers are picked out.
                if (fmt.foreground().color() == colour && (!underlined || fmt.fontUnderline()))
                    for (int i = 0; i < f.length(); ++i)
                        out.append(f.position() + i);
            }
        return out;
    }
    // Half-open: range(0, 2) is {0, 1}, and an end not above first gives an empty vector.
    static QVector<int> range(int first, int end)
    {
        QVector<int> out;
        for (int i = first; i < end; ++i)
            out.append(i);
        return out;
    }

    // The condition re-checks row 1's text cell on every pass, so the no-result table, whose
    // single row is blank, gives an empty vector rather than a number read from an empty cell.
    // Column 0 is read while Unit1::ayat is set and column 1 otherwise, each through
    // Tri::numberall.
    QVector<int> ids() const
    {
        QVector<int> out;
        for (int r = 1; r < grid()->RowCount() && !grid()->Cells(4, 1).isEmpty(); ++r)
            out.append(Tri::numberall(grid()->Cells(Unit1::ayat ? 0 : 1, r)));
        return out;
    }
    // Verses are tested in ascending number, so the expected list matches ids() only when the
    // command lists its rows in text order.
    QVector<int> versesWhere(const std::function<bool(const QString &)> &test) const
    {
        QVector<int> out;
        for (int v = 1; v <= Corpus::kVerses; ++v)
            if (test(corpus().verse(v)))
                out.append(v);
        return out;
    }
    // Cells that are not integers add zero, since toLongLong returns 0 on failure; total(8) gives
    // the same sum.
    qint64 column8() const
    {
        qint64 s = 0;
        for (int r = 1; r < grid()->RowCount(); ++r)
            s += grid()->Cells(8, r).toLongLong();
        return s;
    }
    qint64 total(int col) const
    {
        qint64 s = 0;
        for (int r = 1; r < grid()->RowCount(); ++r)
            s += grid()->Cells(col, r).toLongLong();
        return s;
    }
    // RowCount counts the header, so 2 means one data row; with that row's text cell blank and
    // Label2 holding the no-result text, the command found nothing but left the grid with one
    // empty row.
    bool noResult() const
    {
        return grid()->RowCount() == 2 && grid()->Cells(4, 1).isEmpty()
               && form->Label2->text() == QStringLiteral("لا يوجد نتائج");
    }

private slots:
    void init() { QueuedAnswers::clear(); }

    void versesThatBeginEndOrBoth()
    {
        start();
        const QString q = QStringLiteral("قل"), wn = QStringLiteral("ون");
        form->Edit1->setText(q);
        verseItem("N1");
        // The same prefix test the command is expected to apply, run over every verse, gives the
        // rows in text order.
        const QVector<int> begins = versesWhere([&](const QString &t) { return t.startsWith(q); });
        QCOMPARE(ids(), begins);
        // hits counts every occurrence of q in each listed verse, not only the one at its start,
        // because column 8 holds the occurrence count of each row.
        qint64 hits = 0;
        for (int v : begins)
            hits += literalCount(corpus().verse(v), q);
        QCOMPARE(column8(), hits);
        // The expected label is spelled out with its exact blanks; the word and letter totals are
        // taken from columns 5 and 6 rather than recounted.
        QCOMPARE(form->Label2->text(), QStringLiteral("الآيات ") + QString::number(begins.size())
                                           + QStringLiteral("    التكرار ") + QString::number(hits)
                                           + QStringLiteral("    الكلمات ") + QString::number(total(5))
                                           + QStringLiteral("    الحروف ") + QString::number(total(6)));
        // Every occurrence in the verse shown is coloured, the first at its start.
        const QString first = grid()->Cells(4, 1);
        // RichEdit1 is expected to show row 1's verse; q has two characters and opens that verse,
        // so the first red positions are 0 and 1.
        QCOMPARE(painted(kRed).mid(0, 2), range(0, 2));
        // Every occurrence paints q's two characters, so the red count is twice the number of
        // occurrences in the shown text.
        QCOMPARE(int(painted(kRed).size()), 2 * literalCount(first, q));

        form->Edit1->setText(wn);
        verseItem("N2");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return t.endsWith(wn); }));
        QVERIFY(Unit1::tantahi);
        // For a verse of length L the last two characters sit at L-2 and L-1, where the ending wn
        // must be painted.
        const int L = int(grid()->Cells(4, 1).size());
        QCOMPARE(painted(kRed).mid(painted(kRed).size() - 2), range(L - 2, L));

        // Both ends: the two answers, the search text left alone; a cancel keeps everything.
        QueuedAnswers::text(q);
        // The two queued texts answer N3's two prompts in order; Edit1 is not set here and still
        // holds wn from the previous step.
        QueuedAnswers::text(wn);
        verseItem("N3");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return t.startsWith(q) && t.endsWith(wn); }));
        QVERIFY(Unit1::na3am);
        QCOMPARE(Unit1::a, q);
        QCOMPARE(Unit1::b, wn);
        QCOMPARE(Unit1::s, wn);
        const int L3 = int(grid()->Cells(4, 1).size());
        QCOMPARE(painted(kRed).mid(0, 2), range(0, 2));
        QCOMPARE(painted(kRed).mid(painted(kRed).size() - 2), range(L3 - 2, L3));
        // The second run answers the first prompt and cancels the second with an empty text; the
        // listing and the first answer kept from the earlier run must both stay as they were.
        const QVector<int> before = ids();
        QueuedAnswers::text(QStringLiteral("الم"));
        QueuedAnswers::text(QString());
        verseItem("N3");
        QCOMPARE(ids(), before);
        QCOMPARE(Unit1::a, q);

        // An empty or idle search box is refused before anything changes.
        for (const QString &refused : {QString(), QStringLiteral("إضغط (+) لبحث جديد")}) {
            // Both the empty box and the idle placeholder text must give the same refusal once per
            // pass, with Unit1::s and the listing untouched.
            form->Edit1->setText(refused);
            // One message answer is queued for the refusal box; onlyMessage then fails if the
            // command shows none or more than one.
            QueuedAnswers::message();
            verseItem("N1");
            QCOMPARE(onlyMessage(), QStringLiteral("أكتب نصا للبحث عنه"));
            QCOMPARE(Unit1::s, wn);
            QCOMPARE(ids(), before);
        }
        // A verse command does nothing in surah mode.
        form->BitBtn2Click();
        // BitBtn2Click loads the surah table, 114 rows plus the header; triggering N1 directly
        // skips aboutToShow, and the unchanged count of 115 shows nothing was listed.
        form->Edit1->setText(q);
        form->N1->trigger();
        QCOMPARE(grid()->RowCount(), 115);
    }

    void surahsThatBeginOrEnd()
    {
        start();
        form->BitBtn2Click();
        form->Edit1->setText(QStringLiteral("الم"));
        surahItem("N24");
        // souar is read from 1 to 114, so index 0 is never used.
        QVector<int> expected;
        for (int k = 1; k <= 114; ++k)
            if (corpus().souar[k].startsWith(QStringLiteral("الم")))
                expected.append(k);
        QCOMPARE(ids(), expected);
        // ids() reads the padded "002" back as 2 through Tri::numberall.
        QCOMPARE(grid()->Cells(1, 1), QStringLiteral("002"));  // three digits in this listing
        QVERIFY(form->BitBtn2->isEnabled());
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("السور ") + QString::number(expected.size())));

        // No surah starts with this text, so N25 must leave the no-result table.
        form->Edit1->setText(QStringLiteral("ظظظ"));
        surahItem("N25");
        QVERIFY(noResult());
    }

    // The surah listings of the table scan it in mushaf order, also when the mushaf item is
    // already checked but the rows were reversed.
    void surahListingsOfTheTableRunInMushafOrder()
    {
        start();
        // Under Hafs orthography the sign pattern has matches; under the first script N46 is
        // disabled, as nabiraSign checks.
        form->orthographyClick(Orthography::Hafs);
        form->BitBtn2Click();
        // N88 restricts the surah commands to the rows of the table, as the letters slot also
        // relies on.
        form->N88->setChecked(true);
        const QRegularExpression sign(QStringLiteral("\u0649\u0670[كلمنهة]"));
        // section takes the text before the first blank of surah 2, so both cases search for that
        // opening word.
        const QString opening = corpus().souar[2].section(QLatin1Char(' '), 0, 0);  // the letters alif lam mim
        struct Case {
            const char *item;
            std::function<bool(const QString &)> hit;
        };
        const QVector<Case> cases{
            {"N24", [&](const QString &t) { return t.startsWith(opening); }},
            {"N01", [&](const QString &t) { return sign.match(t).hasMatch(); }},
        };
        for (const Case &c : cases) {
            // Each pass reloads the surah table and then presses BitBtn6; the checks that follow
            // show the rows reversed, surah 114 first, with RadioGroup1 at index 0, the state the
            // listing must cope with.
            form->BitBtn2Click();
            form->BitBtn6Click();
            QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
            QCOMPARE(Tri::numberall(grid()->Cells(1, 1)), 114);
            form->Edit1->setText(opening);
            surahItem(c.item);
            QVector<int> expected;
            for (int k = 1; k <= 114; ++k)
                if (c.hit(corpus().souar[k]))
                    expected.append(k);
            // At least two expected surahs are needed, otherwise a reversed listing could not be
            // told from an ordered one.
            QVERIFY2(expected.size() > 1, c.item);
            // expected runs in ascending surah number, so the listing must run 1 to 114 even
            // though the table rows run backwards.
            QCOMPARE(ids(), expected);
        }
    }

    // Each menu item is made once, so each shortcut of the menu bar reaches one command.
    void everyMenuBarShortcutBelongsToOneItem()
    {
        start();
        // Maps each shortcut's text to the object names of every action carrying it.
        QHash<QString, QStringList> owners;
        // The walker descends into submenus without recording the submenu actions themselves; it
        // is a std::function so the lambda can call itself.
        std::function<void(QMenu *)> walk = [&](QMenu *m) {
            for (QAction *a : m->actions()) {
                if (a->menu())
                    walk(a->menu());
                else if (!a->shortcut().isEmpty())
                    owners[a->shortcut().toString()] << a->objectName();
            }
        };
        for (QAction *top : form->menuBar()->actions())
            if (top->menu())
                walk(top->menu());
        // More than 50 shortcuts must be found, so a walk that reaches no menu cannot pass by
        // finding no duplicates.
        QVERIFY(owners.size() > 50);
        // A failing shortcut reports its key followed by all the action names that share it.
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            QVERIFY2(it->size() == 1, qPrintable(it.key() + QStringLiteral(": ") + it->join(QLatin1Char(' '))));
    }

    void lettersInOrderAnyOrderOrOne()
    {
        start();
        const QString word = QStringLiteral("بسم");
        auto has = [](const QString &t, char16_t c) { return t.contains(QChar(c)); };
        // The letters must appear in this order with anything between them, the condition N201 is
        // checked against.
        const QRegularExpression ordered(QStringLiteral("ب.*س.*م"));
        form->Edit1->setText(word);
        verseItem("N201");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return ordered.match(t).hasMatch(); }));
        verseItem("N203");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return has(t, u'ب') && has(t, u'س') && has(t, u'م'); }));
        QCOMPARE(Unit1::n, 3);
        // Each of the letters is coloured in the verse shown.
        const QString shown = grid()->Cells(4, 1);
        // Every occurrence of any of the three letters is painted, so the red count equals the
        // number of characters of the shown verse that belong to the word.
        int letters = 0;
        for (QChar c : shown)
            letters += word.contains(c);
        QCOMPARE(int(painted(kRed).size()), letters);
        verseItem("N204");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return has(t, u'ب') || has(t, u'س') || has(t, u'م'); }));

        // A box of twelve copies of one letter must leave the no-result table under N203.
        form->Edit1->setText(QString(12, QChar(u'ظ')));
        verseItem("N203");
        QVERIFY(noResult());

        form->Edit1->setText(QString());
        // The empty box raises a message asking for letters; one answer is queued for it.
        QueuedAnswers::message();
        verseItem("N201");
        QCOMPARE(onlyMessage(), QStringLiteral("أكتب الحروف في مربع البحث"));

        // A wildcard in the box: the items are not offered and their keys do nothing.
        form->BitBtn3Click();
        // After BitBtn3Click has restored the full verse table, the wildcard leaves N201 disabled
        // when the menu opens, and its direct trigger must keep all kVerses rows.
        form->Edit1->setText(QStringLiteral("ب؟"));
        emit form->verseStatistics->aboutToShow();
        QVERIFY(!form->N201->isEnabled());
        form->N201->trigger();
        QCOMPARE(grid()->RowCount(), Corpus::kVerses + 1);

        // Surahs, table-only: only the surahs of the table are scanned.
        form->BitBtn2Click();
        // In surah mode with N88 checked only the table's surahs are scanned; the table holds all
        // 114, so the expected list is every surah containing the letter.
        form->N88->setChecked(true);
        form->Edit1->setText(QStringLiteral("ص"));
        surahItem("N284");
        QVector<int> expected;
        for (int k = 1; k <= 114; ++k)
            if (corpus().souar[k].contains(QChar(u'ص')))
                expected.append(k);
        QCOMPARE(ids(), expected);
    }

    void nabiraSign()
    {
        start();
        // At start-up the first script is active, N46 is disabled, and its direct trigger must
        // leave the full verse table.
        emit form->verseStatistics->aboutToShow();
        QVERIFY(!form->N46->isEnabled());  // first script
        form->N46->trigger();
        QCOMPARE(grid()->RowCount(), Corpus::kVerses + 1);

        form->orthographyClick(Orthography::Hafs);
        // N104 is checked before the command; after N46 both it and N130 must be clear.
        form->N104->setChecked(true);
        const QRegularExpression sign(QStringLiteral("\u0649\u0670[كلمنهة]"));
        verseItem("N46");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return sign.match(t).hasMatch(); }));
        QVERIFY(!form->N104->isChecked());
        QVERIFY(!form->N130->isChecked());
        QCOMPARE(Unit1::n, 6);
        QVERIFY(!painted(kRed).isEmpty());
    }

    void uniqueDistinctAndRepeatedVerses()
    {
        start();
        // times counts how many verses share each exact text, the basis for every expectation in
        // this slot.
        QHash<QString, int> times;
        for (int v = 1; v <= Corpus::kVerses; ++v)
            ++times[corpus().verse(v)];
        // N310 keeps the verses whose text occurs exactly once.
        verseItem("N310");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return times[t] == 1; }));
        QCOMPARE(form->RadioGroup1->count(), 7);
        // This label has five blanks before the words count, one more than most labels, and no
        // repetition figure.
        QCOMPARE(form->Label2->text(), QStringLiteral("الآيات ") + QString::number(grid()->RowCount() - 1)
                                           + QStringLiteral("     الكلمات ") + QString::number(total(5))
                                           + QStringLiteral("    الحروف ") + QString::number(total(6)));

        // N48 lists one row per distinct text; column 8 summing to kVerses shows each row carries
        // the number of verses sharing its text.
        verseItem("N48");
        QCOMPARE(grid()->RowCount() - 1, int(times.size()));
        QCOMPARE(column8(), qint64(Corpus::kVerses));
        QVERIFY(!form->Label2->text().contains(QStringLiteral("التكرار")));

        // N210 lists one row per repeated text, and repeated adds each such text's count: a text
        // found three times adds 3.
        verseItem("N210");
        const QVector<int> firsts = ids();
        qint64 repeated = 0;
        for (int v : firsts) {
            QVERIFY(times[corpus().verse(v)] > 1);
            repeated += times[corpus().verse(v)];
        }
        QVERIFY(form->Label2->text().endsWith(QStringLiteral("    التكرار ") + QString::number(repeated)));

        // N49 lists only the later copies, so its row count is repeated minus the first copies: a
        // text found three times gives two rows.
        verseItem("N49");
        QCOMPARE(qint64(ids().size()), repeated - firsts.size());

        // The verses identical to the one shown: every verse with that text.
        verseItem("N210");
        // N210 is run again so row 1 holds a verse whose text repeats, making N51 list at least
        // two verses.
        const QString text = grid()->Cells(4, 1);
        verseItem("N51");
        QCOMPARE(ids(), versesWhere([&](const QString &t) { return t == text; }));
        QCOMPARE(Unit1::s, text);

        // Table-only with one row: the repeat commands are not offered nor run by their keys.
        form->N88->setChecked(true);
        // With N88 checked and the table narrowed by N173 and then by a search that finds nothing,
        // N48 must be disabled and its direct trigger must leave the no-result table.
        verseItem("N173");
        form->Edit1->setText(QStringLiteral("ظظظ"));
        verseItem("N1");
        QVERIFY(noResult());
        emit form->verseStatistics->aboutToShow();
        QVERIFY(!form->N48->isEnabled());
        form->N48->trigger();
        QVERIFY(noResult());
    }

    void uniqueSurahs()
    {
        start();
        form->BitBtn2Click();
        surahItem("N245");
        // The verse counts that one surah only has.
        QHash<QString, int> times;
        // Surahs are grouped by the value Tri::adad_ayat returns; N245 must list, in ascending
        // order, those whose value no other surah shares.
        for (int k = 1; k <= 114; ++k)
            ++times[Tri::adad_ayat(k)];
        QVector<int> expected;
        for (int k = 1; k <= 114; ++k)
            if (times[Tri::adad_ayat(k)] == 1)
                expected.append(k);
        QCOMPARE(ids(), expected);
        emit form->surahStatistics->aboutToShow();
        // The wording of N247 is checked once the menu has been opened.
        QCOMPARE(form->N247->text(), QStringLiteral("إحصاء السُور المنفردة فـي الحروف"));
    }

    void wordAndLetterNumbers()
    {
        start();
        // The 1000th word of the text, counted here over the verses split at blanks.
        QStringList words;
        // Words are split at single blanks with empty parts skipped, and verseOf records each
        // word's verse, so index 999 is the 1000th word.
        QVector<int> verseOf;
        for (int v = 1; v <= Corpus::kVerses; ++v)
            for (const QString &w : corpus().verse(v).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                words.append(w);
                verseOf.append(v);
            }
        // The queued number answers N28's prompt.
        QueuedAnswers::number(QStringLiteral("1000"));
        wordItem("N28");
        // The grid's current row must be the verse holding that word.
        QCOMPARE(Tri::numberall(grid()->Cells(0, grid()->Row())), verseOf[999]);
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("الكلمة رقم 1000=2.2.2.5.5.5   هي كلمة  '")
                                                + words[999] + QLatin1Char('\'')));
        const QString shown = form->RichEdit1->toPlainText();
        const QVector<int> marked = painted(kBlue, true);
        QVERIFY(!marked.isEmpty());
        // The blue underlined positions are taken as one run from the word's first character, and
        // that run of the display text must spell the word.
        QCOMPARE(shown.mid(marked.first(), marked.size()), words[999]);

        // The 100000th letter.
        int verse = 0, at = -1;
        qint64 seen = 0;
        // Only characters for which QChar::isLetter holds are counted; combining marks are not
        // letters in Unicode and are skipped. The && makes seen grow only on letters, and the
        // break with the !verse test stops both loops at the 100000th.
        for (int v = 1; v <= Corpus::kVerses && !verse; ++v) {
            const QString t = corpus().verse(v);
            for (int k = 0; k < t.size(); ++k)
                if (t[k].isLetter() && ++seen == 100000) {
                    verse = v;
                    at = k;
                    break;
                }
        }
        // Counted without repetition, the letters column holds distinct letters: the letter
        // lookup switches that off and the column holds plain letter counts again.
        form->N184->trigger();
        // N184 turns on counting without repetition, after which row 1's letters column must hold
        // fewer than Tri::nb_harf of its text.
        QVERIFY(form->N184->isChecked());
        QVERIFY(grid()->Cells(6, 1).toInt() < Tri::nb_harf(grid()->Cells(4, 1)));
        QueuedAnswers::number(QStringLiteral("100000"));
        wordItem("N30");
        QCOMPARE(Tri::numberall(grid()->Cells(0, grid()->Row())), verse);
        // Exactly one character, the 100000th letter, is blue and underlined.
        QCOMPARE(painted(kBlue, true), QVector<int>{at});
        QVERIFY(!form->N184->isChecked());
        // The letter lookup switched N184 off, so the letters column of the first, the 500th and
        // the last row equals Tri::nb_harf of its text again.
        for (int r : {1, 500, Corpus::kVerses})
            QCOMPARE(grid()->Cells(6, r).toInt(), Tri::nb_harf(grid()->Cells(4, r)));

        // Word 1 of the display box.
        QueuedAnswers::number(QStringLiteral("1"));
        // zubrani_5 is called with the current row before N22, whose answer of 1 must mark the
        // first blank-separated word of the display box.
        form->zubrani_5(grid()->Row());
        wordItem("N22");
        const QString first = form->RichEdit1->toPlainText().section(QLatin1Char(' '), 0, 0);
        // Word 1 runs from position 0 up to the first blank.
        QCOMPARE(painted(kBlue, true), range(0, int(first.size())));

        // Typed numbers (the box keeps digits, "," and "."): not whole, zero, too large, cancelled.
        struct Case { const char *item; QString typed; QString message; };
        // Each case queues the typed text and one message answer; the message must match and the
        // current row must not move.
        const Case cases[] = {
            {"N28", QStringLiteral("12.5"), QStringLiteral("هناك خطأ في كتابة الرقم")},
            {"N28", QStringLiteral("0"), QStringLiteral("قد تجاوزت عدد الكلمات الموجودة في النص")},
            {"N30", QStringLiteral("99999999999"), QStringLiteral("لا يوجد هذا الرقم لقد تجاوزت الحدود")},
            {"N22", QStringLiteral("1,5"), QStringLiteral("هناك خطأ في كتابة الرقم")},
        };
        // Clears the boxes shown by the earlier lookups so each case's onlyMessage sees only its
        // own.
        QueuedAnswers::clear();
        for (const Case &c : cases) {
            const int row = grid()->Row();
            QueuedAnswers::number(c.typed);
            QueuedAnswers::message();
            wordItem(c.item);
            QVERIFY2(onlyMessage() == c.message, qPrintable(c.typed + QLatin1Char(' ') + QLatin1String(c.item)));
            QCOMPARE(grid()->Row(), row);
        }
        // An empty answer cancels the prompt: the only box shown is the prompt itself, with no
        // message after it.
        QueuedAnswers::number(QString());
        wordItem("N28");
        QCOMPARE(QueuedAnswers::takeShown().size(), 1);  // the prompt only

        // In surah mode the verse lookups are not offered and their keys do nothing.
        form->BitBtn2Click();
        // In surah mode N28 is disabled and its direct trigger shows no box at all.
        emit form->wordStatistics->aboutToShow();
        QVERIFY(!form->N28->isEnabled());
        form->N28->trigger();
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }

    void occurrenceNumberOfThePhrase()
    {
        start();
        const QString phrase = QStringLiteral("الرحمن");
        form->Edit1->setText(phrase);
        // The 5th occurrence, counted over the verses in order.
        int verse = 0;
        qint64 seen = 0, k = 0;
        // seen counts the occurrences before verse v; the first verse taking it to 5 or more holds
        // the 5th, and k is its rank there: 3 before a verse holding 4 gives 3 + 4 >= 5 and k = 2.
        for (int v = 1; v <= Corpus::kVerses && !verse; ++v) {
            const qint64 here = literalCount(corpus().verse(v), phrase);
            if (seen + here >= 5) {
                verse = v;
                k = 5 - seen;
            }
            seen += here;
        }
        QueuedAnswers::number(QStringLiteral("5"));
        wordItem("N170");
        QCOMPARE(Tri::numberall(grid()->Cells(0, grid()->Row())), verse);
        const QString text = corpus().verse(verse);
        qsizetype at = -1;
        // Starting from -1, each of the k searches begins one past the previous match, so k = 2
        // lands on the second occurrence.
        for (qint64 i = 0; i < k; ++i)
            at = text.indexOf(phrase, at + 1);
        // Exactly the characters of that occurrence are red.
        QCOMPARE(painted(kRed), range(int(at), int(at + phrase.size())));
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("عبارة  'الرحمن'  ذات الرقم  5=5  موقعها  % ")));

        // 100000 exceeds the occurrences in the table, so the command must answer with a message
        // instead of moving.
        QueuedAnswers::number(QStringLiteral("100000"));
        QueuedAnswers::message();
        wordItem("N170");
        QCOMPARE(onlyMessage(), QStringLiteral("قد تجاوزت عدد العبارات الموجودة في جدول الآيات"));
        // With an empty box the command asks for a phrase instead of a number; one message answer
        // is queued.
        form->Edit1->setText(QString());
        QueuedAnswers::message();
        wordItem("N170");
        QCOMPARE(onlyMessage(), QStringLiteral("أكتب عبارة في مربع البحث"));
    }

    void alphabetCompletion()
    {
        start();
        // The verse and letter where all 28 letters of the first script have occurred.
        QSet<QChar> seen;
        // seen gathers the distinct characters found in corpus().setchar, and letters counts every
        // letter up to and including the one that completes the set.
        int verse = 0, at = -1;
        qint64 letters = 0;
        for (int v = 1; v <= Corpus::kVerses && !verse; ++v) {
            const QString t = corpus().verse(v);
            for (int i = 0; i < t.size(); ++i) {
                if (!t[i].isLetter())
                    continue;
                ++letters;
                if (corpus().setchar.contains(t[i]))
                    seen.insert(t[i]);
                // The check runs after every letter, so the first letter that brings the set to 28
                // ends both loops.
                if (seen.size() == 28) {
                    verse = v;
                    at = i;
                    break;
                }
            }
        }
        wordItem("N260");
        QCOMPARE(Tri::numberall(grid()->Cells(0, grid()->Row())), verse);
        // Only the completing letter is blue and underlined.
        QCOMPARE(painted(kBlue, true), QVector<int>{at});
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("الحرف رقم ") + QString::number(letters) + QStringLiteral(" = ")));
        QVERIFY(form->Label2->text().contains(QStringLiteral("هو الذي يكمل الحروف")));

        // One short verse does not complete it: the letters left are listed.
        TableFill one;
        // applyTableResult with a single id leaves a one-row table whose verse cannot complete the
        // set.
        one.ids = {8};  // 2:1, three letters
        form->applyTableResult(one);
        QCOMPARE(grid()->RowCount(), 2);
        QueuedAnswers::message();
        wordItem("N260");
        const QString message = onlyMessage();
        // Three of 28 letters seen leave 25, the count the message must start with.
        QVERIFY2(message.startsWith(QStringLiteral("لم تكتمل الحروف وتبقى منها 25 :")), qPrintable(message));
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestStatsMenus)
#include "tst_statsmenus.moc"
