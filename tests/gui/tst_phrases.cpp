// The word searches, the phrase commands, the first and last statistics and the words
// special to the selected verses, driven from the main window's word statistics menu as a
// user would. Expected figures are counted here from the text with regular expressions.
#include "CodeTableWindow.h"
#include "Globals.h"
#include "PhraseSortWindow.h"
#include "Platform.h"
#include "QueuedAnswers.h"
#include "ResultWindow.h"
#include "SearchCommand.h"
#include "TRadioGroup.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "ResultWindows.h"
#include "WholeLines.h"

#include <map>

namespace {

// Marks a loose search steps over in the text: the diacritics and the small yeh.
const QString kMarks = QStringLiteral("\\x{064B}-\\x{0652}\\x{0670}\\x{06E6}");
const QString kWordChars = QStringLiteral("\\p{L}\\x{064B}-\\x{0652}\\x{0670}");

// Distinct texts with counts, and their total.
struct Counted {
    std::map<QString, qint64> counts;
    qint64 total = 0;
    void add(const QString &t)
    {
        ++counts[t];
        ++total;
    }
};

// What a result window showed.
struct Seen {
    QString title, status, sourceItem, itemHeader, shown;
    int sortItems = 0;
    Results::Rows rows;
    bool phraseWindow = false;
};

Seen look(ResultWindow *w)
{
    Seen s;
    s.title = w->windowTitle();
    s.status = w->Label2->text();
    s.sourceItem = w->RadioGroup1->item(0);
    s.itemHeader = w->model->header(ResultModel::Item);
    s.shown = w->RichEdit1->toPlainText();
    s.sortItems = w->RadioGroup1->count();
    s.rows = w->rows();
    s.phraseWindow = qobject_cast<TForm31 *>(w) != nullptr;
    return s;
}

// The rows' items with their repetitions.
std::map<QString, qint64> byItem(const Results::Rows &rows)
{
    std::map<QString, qint64> out;
    for (const Results::Row &r : rows)
        out[r.item] = r.repetition;
    return out;
}

// The opening of a text up to the end of its n-th word.
QString openingWords(const QString &text, int n)
{
    static const QRegularExpression word(QStringLiteral("[%1]+").arg(kWordChars));
    qsizetype end = 0;
    auto it = word.globalMatch(text);
    for (int i = 0; i < n && it.hasNext(); ++i)
        end = it.next().capturedEnd();
    return text.left(end);
}

QString statusOf(const QString &itemsWord, const Counted &c)
{
    qint64 letters = 0;
    for (const auto &[item, n] : c.counts)
        letters += lettersOf(item) * n;
    return itemsWord + QString::number(c.total) + QStringLiteral("    النوع ") + QString::number(c.counts.size())
        + QStringLiteral("    الحروف ") + QString::number(letters);
}

} // namespace

class TestPhrases : public MainWindowTest
{
    Q_OBJECT

    // Runs a command that may open a result window; returns what it showed (opened false
    // when none opened).
    Seen run(const std::function<void()> &command, bool *opened = nullptr)
    {
        Seen seen;
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        const bool o = withResultWindow([&](ResultWindow *rw) { seen = look(rw); }, command);
        if (opened)
            *opened = o;
        return seen;
    }

    Seen menu(QAction *item, const QString &searchText)
    {
        form->Edit1->setText(searchText);
        return run([item] { item->trigger(); });
    }

    // The whole text a word search runs over with table-only search off, in verse mode.
    QString wholeText() const { return corpus().working().join(QLatin1Char('\n')); }

    Counted wordsWhere(const std::function<bool(const QString &)> &keep) const
    {
        Counted c;
        for (const QString &w : wordsOf(wholeText()))
            if (keep(w))
                c.add(w);
        return c;
    }

private slots:
    void init()
    {
        QueuedAnswers::clear();
        QueuedAnswers::setCancelUnqueued(true);
    }
    void cleanup() { QueuedAnswers::setCancelUnqueued(false); }

    void wordSearchesOverTheWholeText()
    {
        start();
        form->orthographyClick(Orthography::Hafs);  // with diacritics to skip
        const QRegularExpression beginsAl(QStringLiteral("^ا[%1]*ل").arg(kMarks));
        const QRegularExpression endsWun(QStringLiteral("و[%1]*ن[%1]*$").arg(kMarks));
        struct Case {
            const char *what;
            QAction *item;
            QString typed;
            QRegularExpression expect;
            QString title;
        };
        const Case cases[] = {
            {"begins with", form->N9, QStringLiteral("ال"), beginsAl,
             QStringLiteral("إحصاء كل الكلمات التي تبدأ بـ *ال*  في القرآن الكريم كله")},
            {"ends with", form->N10, QStringLiteral("ون"), endsWun,
             QStringLiteral("إحصاء كل الكلمات التي تنتهي بـ *ون*  في القرآن الكريم كله")},
        };
        for (const Case &c : cases) {
            const Counted expected = wordsWhere([&](const QString &w) { return c.expect.match(w).hasMatch(); });
            QVERIFY2(expected.total > 100, c.what);
            const Seen s = menu(c.item, c.typed);
            QCOMPARE(s.title, c.title);
            QVERIFY2(!s.phraseWindow, c.what);
            QCOMPARE(byItem(s.rows), expected.counts);
            QCOMPARE(s.status, statusOf(QStringLiteral("الكلمات "), expected));
            QCOMPARE(s.sourceItem, QStringLiteral("المصحف"));
        }

        // Three-letter words, typed in the numeric box.
        const Counted three = wordsWhere([](const QString &w) { return lettersOf(w) == 3; });
        QueuedAnswers::number(QStringLiteral("3"));
        const Seen s = run([this] { form->N17->trigger(); });
        QCOMPARE(s.title, QStringLiteral("إحصاء كل الكلمات التي عدد حروفها *3*  في القرآن الكريم كله"));
        QCOMPARE(byItem(s.rows), three.counts);
        QCOMPARE(s.status, statusOf(QStringLiteral("الكلمات "), three));
    }

    void inputChecksAndRefusals()
    {
        start();
        const QString wanted = QStringLiteral("أكتب المطلوب في مربع البحث");
        const QString letters = QStringLiteral("أكتب الحروف في مربع البحث");
        using Q = QueuedAnswers::Shown;
        using B = QueuedAnswers::Box;
        struct Case {
            const char *what;
            QAction *item;
            QString typed;
            QString message;
        };
        const Case cases[] = {
            {"begins with, nothing typed", form->N9, QString(), wanted},
            {"ends with, the idle text", form->N10, SearchCommand::kIdleText, wanted},
            {"contains, nothing typed", form->N18, QString(), wanted},
            {"anchored phrases, nothing typed", form->N73, QString(), wanted},
            {"letters in order, blanks only", form->N43, QStringLiteral("   "), letters},
            {"any order, idle text", form->N45, SearchCommand::kIdleText, letters},
            {"at least one, nothing typed", form->N132, QString(), letters},
        };
        for (const Case &c : cases) {
            QueuedAnswers::message();
            bool opened = true;
            form->Edit1->setText(c.typed);
            run([&] { c.item->trigger(); }, &opened);
            QVERIFY2(!opened, c.what);
            QCOMPARE(QueuedAnswers::takeShown(), (QList<Q>{{B::Message, c.message}}));
        }

        // The letter count: cancelled or not all digits does nothing; too large finds nothing.
        for (const QString &answer : {QString(), QStringLiteral("3.5"), QStringLiteral("3,")}) {
            QueuedAnswers::number(answer);
            bool opened = true;
            run([this] { form->N17->trigger(); }, &opened);
            QVERIFY2(!opened, qPrintable(answer));
            QCOMPARE(QueuedAnswers::takeShown().size(), 1);
        }
        QueuedAnswers::number(QStringLiteral("99999999999999999999999"));
        const Seen huge = run([this] { form->N17->trigger(); });
        QCOMPARE(huge.status, QStringLiteral("لا يوجد نتائج"));
        QVERIFY(huge.rows.isEmpty());
        QCOMPARE(QueuedAnswers::takeShown().size(), 1);

        // Begins and ends with: cancelling either box stops.
        for (const QStringList &answers : {QStringList{QString()}, QStringList{QStringLiteral("ي"), QString()}}) {
            for (const QString &a : answers)
                QueuedAnswers::text(a);
            bool opened = true;
            run([this] { form->N11->trigger(); }, &opened);
            QVERIFY(!opened);
            QCOMPARE(QueuedAnswers::takeShown().size(), answers.size());
        }
    }

    void letterSearchesAndTheOptionsTheySet()
    {
        start();
        form->orthographyClick(Orthography::Hafs);  // with diacritics to skip
        // Independent search is left alone by begins-and-ends ...
        form->N104->setChecked(true);
        form->N104Click();
        QueuedAnswers::text(QStringLiteral("ي"));
        QueuedAnswers::text(QStringLiteral("ون"));
        const Seen both = run([this] { form->N11->trigger(); });
        QCOMPARE(both.title, QStringLiteral("إحصاء كل الكلمات التي تبدأ بـ *ي*   وتنتهي بـ *ون*  في القرآن الكريم كله"));
        QVERIFY(!both.rows.isEmpty());
        for (const Results::Row &r : both.rows)
            QVERIFY2(r.item.startsWith(QStringLiteral("ي")), qPrintable(r.item));
        QVERIFY(form->N104->isChecked());
        // ... and switched off, with independent colouring, by the searches by letters.
        const QString alm = QStringLiteral("علم");
        const Seen inOrder = menu(form->N43, alm);
        QVERIFY(!form->N104->isChecked());
        QVERIFY(!form->N130->isChecked());
        QVERIFY(!Unit1::talween_mostakil);
        QCOMPARE(inOrder.title, QStringLiteral("إحصاء كل الكلمات التي يوجد بها حروف  *علم*   بالترتيب في القرآن الكريم كله"));
        const Seen anyOrder = menu(form->N45, alm);
        const Seen oneOf = menu(form->N132, alm);
        // Counted here: in order is a regular expression, any order and one of them plain
        // membership tests; each is a narrower search than the next.
        const QRegularExpression ordered(QStringLiteral("ع.*ل.*م"));
        const Counted o = wordsWhere([&](const QString &w) { return ordered.match(w).hasMatch(); });
        const Counted a = wordsWhere([](const QString &w) {
            return w.contains(QChar(u'ع')) && w.contains(QChar(u'ل')) && w.contains(QChar(u'م'));
        });
        const Counted one = wordsWhere([](const QString &w) {
            return w.contains(QChar(u'ع')) || w.contains(QChar(u'ل')) || w.contains(QChar(u'م'));
        });
        QCOMPARE(byItem(inOrder.rows), o.counts);
        QCOMPARE(byItem(anyOrder.rows), a.counts);
        QCOMPARE(byItem(oneOf.rows), one.counts);
        QVERIFY(o.counts.size() < a.counts.size() && a.counts.size() < one.counts.size());

        // The nabira sign in the Hafs text with diacritics.
        const QRegularExpression nabira(QStringLiteral("\\x{0649}\\x{0670}[كلمنهة]"));
        const Counted n = wordsWhere([&](const QString &w) { return nabira.match(w).hasMatch(); });
        QVERIFY(n.total > 0);
        const Seen nab = run([this] { form->N02->trigger(); });
        QCOMPARE(nab.title, QStringLiteral("إحصاء كل الكلمات التي يوجد بها رمز النبرة في كل القرآن الكريم"));
        QCOMPARE(byItem(nab.rows), n.counts);
    }

    void phrasesOfATwoWordText()
    {
        start();
        form->orthographyClick(Orthography::Hafs);  // with diacritics to skip
        // Counted here: every "من ال" with marks skipped, widened to whole words; looked for
        // at every word start, since a phrase may share its first word with the one before.
        const QRegularExpression phrase(
            QStringLiteral("(?<![%1])(?=([%1]*م[%2]*ن[%2]* [%2]*ا[%2]*ل[%1]*))").arg(kWordChars, kMarks));
        Counted expected;
        for (auto it = phrase.globalMatch(wholeText()); it.hasNext();)
            expected.add(it.next().captured(1));
        QVERIFY(expected.counts.size() > 10);

        form->N7Click();
        form->Edit1->setText(QStringLiteral("من ال"));
        form->N7Click();
        QCOMPARE(form->N18->text(), QStringLiteral("إحصاء العبارات التي يوجد بها ..."));
        QVERIFY(!form->N9->isEnabled());
        QVERIFY(!form->N73->isEnabled());
        const Seen s = menu(form->N18, QStringLiteral("من ال"));
        QVERIFY(s.phraseWindow);
        QCOMPARE(s.title, QStringLiteral("إحصاء كل العبارات التي يوجد بها *من ال*  في القرآن الكريم كله"));
        QCOMPARE(s.itemHeader, QStringLiteral("العبارة"));
        QCOMPARE(s.sortItems, 5);
        QCOMPARE(s.sourceItem, QStringLiteral(" المصحف"));
        QCOMPARE(byItem(s.rows), expected.counts);
        QCOMPARE(s.status, statusOf(QStringLiteral("العبارات "), expected));
        QCOMPARE(s.shown, s.rows.first().item);

        // Nothing found: the phrase window in its empty state.
        const Seen none = menu(form->N18, QStringLiteral("ققق ققق"));
        QVERIFY(none.phraseWindow);
        QCOMPARE(none.status, QStringLiteral("لا يوجد نتائج"));
        QVERIFY(none.rows.isEmpty());
    }

    // In the dotless orthography the phrase-sort window's cells show the phrases as written,
    // dotted, in every face; only the display box in the dotless Kufi face is undotted.
    void dotlessOrthographyShowsThePhrasesAsWrittenInEveryFace()
    {
        start();
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
        QCOMPARE(corpus().orthography, Orthography::Dotless);
        form->Edit1->setText(QStringLiteral("بسم ال"));
        form->N7Click();
        QVERIFY(form->N18->isEnabled());
        QApplication::setActiveWindow(form.get());
        const bool opened = withResultWindow([](ResultWindow *w) {
            QVERIFY(qobject_cast<TForm31 *>(w));
            // beh without its dot: U+066E; lam, alef and heh have none.
            facesChangeOnlyTheDisplayBox(w, QStringLiteral("بسم الله"), QStringLiteral("\u066Eسم الله"));
        }, [this] { form->N18->trigger(); });
        QVERIFY(opened);
    }

    // In each orthography, the phrases of "بسم ال": the display box shows the first phrase whole
    // and readable under each face item.
    void everyFaceShowsThePhraseWholeInEveryOrthography()
    {
        Platform::installFontSubstitutions();  // the faces stand in as at start-up
        start();
        QStringList failed;
        for (const Orthography o : kEveryOrthography) {
            QVERIFY(useOrthography(form.get(), o));
            form->Edit1->setText(QStringLiteral("بسم ال"));
            form->N7Click();
            QVERIFY(form->N18->isEnabled());
            bool phraseWindow = false;
            const bool opened = withResultWindow([&](ResultWindow *w) {
                phraseWindow = qobject_cast<TForm31 *>(w);
                failed << facesNotShowingTheItemWhole(w, orthographyName(o));
            }, [this] { form->N18->trigger(); });
            QVERIFY(opened && phraseWindow);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 cases:\n").arg(failed.size()) + failed.join(u'\n')));
    }

    // The opening of 2:282 up to «ضعيفا» (42 words, 47 with the lone waws), in the first script
    // and without dots: too long for the phrase-sort window's display box even at its least
    // size, under every face, at the window's width and at 488 pixels. Going down the box line
    // by line from its first view, no view cuts a line and every line shows whole in one view,
    // with the scroll bar shown. A short phrase afterwards fits the box again, centred, with no
    // scroll bar.
    void aPhraseTooLongForTheBoxReadsWholeLineByLine()
    {
        Platform::installFontSubstitutions();  // the faces stand in as at start-up
        start();
        QStringList failed;
        qsizetype words = 0;
        for (const Orthography o : {Orthography::First, Orthography::Dotless}) {
            QVERIFY(useOrthography(form.get(), o));
            const QString verse = corpus().working().at(7 + 281);  // after the seven verses of the first surah
            if (o == Orthography::First)
                words = wordsOf(verse).indexOf(QStringLiteral("ضعيفا")) + 1;
            QCOMPARE(words, 47);
            const QString phrase = openingWords(verse, int(words));
            form->Edit1->setText(phrase);
            form->N7Click();
            const bool opened = withResultWindow([&](ResultWindow *w) {
                QVERIFY(qobject_cast<TForm31 *>(w));
                QCOMPARE(w->rows().value(0).item, phrase);
                DisplayBox *box = w->RichEdit1;
                for (const int width : {w->width(), 488}) {
                    w->resize(width, w->height());
                    QCoreApplication::processEvents();
                    QCOMPARE(w->width(), width);
                    for (QAction *face : {w->N52, w->N60, w->N61}) {
                        if (!face->isVisible())
                            continue;
                        face->trigger();
                        w->StringGrid1->setRow(1);
                        const QString what = QStringLiteral("%1, %2 pixels, %3: ")
                                                 .arg(orthographyName(o)).arg(width).arg(face->text());
                        if (!box->verticalScrollBar()->isVisible())
                            failed << what + QStringLiteral("no scroll bar");
                        for (const QString &fault : notReadWhole(box, viewsGoingDown(box, Qt::Key_Down)))
                            failed << what + fault;
                    }
                }
            }, [this] { form->N18->trigger(); });
            QVERIFY(opened);
        }

        form->Edit1->setText(QStringLiteral("بسم ال"));
        form->N7Click();
        const bool opened = withResultWindow([&](ResultWindow *w) {
            for (QAction *face : {w->N52, w->N60, w->N61}) {
                face->trigger();
                w->StringGrid1->setRow(1);
                const InkRows ink = inkRows(w->RichEdit1);
                const bool centred = ink.first > 0 && qAbs(ink.first - (ink.height - 1 - ink.last)) <= 2;
                if (w->RichEdit1->verticalScrollBar()->isVisible() || !centred)
                    failed << QStringLiteral("the short phrase, %1: ink rows %2..%3 of %4, scroll bar %5")
                                  .arg(face->text()).arg(ink.first).arg(ink.last).arg(ink.height)
                                  .arg(w->RichEdit1->verticalScrollBar()->isVisible() ? "shown" : "hidden");
            }
        }, [this] { form->N18->trigger(); });
        QVERIFY(opened);
        QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 cases:\n").arg(failed.size()) + failed.join(u'\n')));
    }

    void phrasesAnchoredAtABlank()
    {
        start();
        const QString s = QStringLiteral("من ");
        form->Edit1->setText(s);
        form->N7Click();
        QVERIFY(form->N73->isEnabled());
        QCOMPARE(form->N18->text(), QStringLiteral("إحصاء العبارات التي يوجد بها ..."));
        // Counted here: words ending with "من" (marks skipped) before a blank, the blank kept.
        const QRegularExpression anchored(QStringLiteral("(?<![%1])[%1]*م[%2]*ن[%2]* ").arg(kWordChars, kMarks));
        Counted expected;
        for (auto it = anchored.globalMatch(wholeText()); it.hasNext();)
            expected.add(it.next().captured());
        const Seen seen = menu(form->N73, s);
        QVERIFY(seen.phraseWindow);
        QCOMPARE(seen.title, QStringLiteral("إحصاء كل عبارات *من *  في القرآن الكريم كله"));
        QCOMPARE(byItem(seen.rows), expected.counts);

        // By its shortcut with no blank at an edge, or no letter, nothing runs.
        for (const QString &typed : {QStringLiteral("من"), QStringLiteral(" ؟ ")}) {
            form->Edit1->setText(typed);
            bool opened = true;
            run([this] { QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)); }, &opened);
            QVERIFY2(!opened, qPrintable(typed));
            QVERIFY(QueuedAnswers::takeShown().isEmpty());
        }
    }

    void firstAndLastOfTheTableRows()
    {
        start();
        const QStringList verses = corpus().working();
        Counted firsts;
        static const QRegularExpression first(QStringLiteral("^[%1]+").arg(kWordChars));
        for (const QString &v : verses)
            firsts.add(first.match(v).captured());
        const Seen tally = run([this] { form->N230->trigger(); });
        QCOMPARE(tally.title, QStringLiteral("فرز أول كلمة من كل آية من آيات القرآن الكريم"));
        QCOMPARE(byItem(tally.rows), firsts.counts);
        QCOMPARE(tally.status, statusOf(QStringLiteral("الكلمات "), firsts));
        QCOMPARE(tally.sourceItem, QStringLiteral("جدول الآيات"));

        // Letter by letter: one row per verse in table order, headed "الحرف", no total.
        const Seen each = run([this] { form->N237->trigger(); });
        QCOMPARE(each.rows.size(), verses.size());
        QCOMPARE(each.itemHeader, QStringLiteral("الحرف"));
        QCOMPARE(each.sortItems, 4);
        QCOMPARE(each.status, QStringLiteral("الحروف 6236"));
        for (int r = 0; r < 50; ++r) {
            QCOMPARE(each.rows.at(r).item, QString(verses.at(r).front()));
            QCOMPARE(each.rows.at(r).repetition, 1);
        }
        // After it closed, the word-sort window has its item header and five sort items back.
        QCOMPARE(form->windows.form3->model->header(ResultModel::Item), QStringLiteral("الكلمة"));
        QCOMPARE(form->windows.form3->RadioGroup1->count(), 5);

        // Last letters tallied, in code mode with the code total.
        Counted lastLetters;
        for (const QString &v : verses)
            for (int i = int(v.size()) - 1; i >= 0; --i)
                if (v.at(i).isLetter() && v.at(i).unicode() != 0x06E6) {
                    lastLetters.add(QString(v.at(i)));
                    break;
                }
        const Seen last = run([this] { form->N239->trigger(); });
        QCOMPARE(byItem(last.rows), lastLetters.counts);
        QCOMPARE(last.status, QStringLiteral("الحروف 6236    النوع ") + QString::number(lastLetters.counts.size()));
        form->windows.form9->N99->setChecked(true);  // code mode is offered with code computation only
        form->N280->trigger();
        const Seen coded = run([this] { form->N239->trigger(); });
        QVERIFY(coded.status.startsWith(last.status + QStringLiteral("    الشيفرة ")));
        qint64 codeTotal = 0;
        for (const Results::Row &r : coded.rows)
            codeTotal += r.letters * r.repetition;
        QCOMPARE(coded.status, last.status + QStringLiteral("    الشيفرة ") + QString::number(codeTotal));
    }

    void shortcutsOnTheNoResultRowDoNothing()
    {
        start();
        form->nigatif(0);
        QVERIFY(form->tableEmpty());
        const int ca = Qt::CTRL | Qt::ALT;
        for (const QKeySequence &key : {QKeySequence(ca | Qt::Key_L), QKeySequence(ca | Qt::Key_B),
                                        QKeySequence(ca | Qt::Key_N), QKeySequence(ca | Qt::Key_O),
                                        QKeySequence(ca | Qt::Key_R), QKeySequence(ca | Qt::Key_S),
                                        QKeySequence(ca | Qt::Key_T), QKeySequence(ca | Qt::Key_U),
                                        QKeySequence(Qt::CTRL | Qt::Key_O)}) {
            bool opened = true;
            run([&] { QTest::keySequence(form.get(), key); }, &opened);
            QVERIFY2(!opened, qPrintable(key.toString()));
            QVERIFY(QueuedAnswers::takeShown().isEmpty());
        }
        form->N7Click();
        QVERIFY(!form->N229->isEnabled());
        QVERIFY(!form->N198->isEnabled());
    }

    void wordsSpecialToTheSelectedVerses()
    {
        start();
        // The first surah against the rest of the text, counted here through a set.
        QSet<QString> elsewhere;
        for (int r = 8; r <= form->rows(); ++r)
            for (const QString &w : wordsOf(grid()->Cells(4, r)))
                elsewhere.insert(w);
        Counted expected;
        for (int r = 1; r <= 7; ++r)
            for (const QString &w : wordsOf(grid()->Cells(4, r)))
                if (!elsewhere.contains(w))
                    expected.add(w);
        QAbstractItemModel *m = grid()->model();
        grid()->setRow(1);
        grid()->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(6, m->columnCount() - 1)),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        form->N7Click();
        QVERIFY(form->N198->isEnabled());
        const Seen s = run([this] { form->N198->trigger(); });
        QCOMPARE(s.title, QStringLiteral("فرز الكلمات التي تتميز بها الآيات المحددة عن باقي آيات الجدول"));
        QCOMPARE(byItem(s.rows), expected.counts);
        QCOMPARE(s.status, statusOf(QStringLiteral("الكلمات "), expected));

        // A verse whose words all occur elsewhere: the message only.
        std::map<QString, int> inTable;
        for (int r = 1; r <= form->rows(); ++r)
            for (const QString &w : wordsOf(grid()->Cells(4, r)))
                ++inTable[w];
        int plain = 0;
        for (int r = 8; r <= form->rows() && !plain; ++r) {
            std::map<QString, int> inVerse;
            for (const QString &w : wordsOf(grid()->Cells(4, r)))
                ++inVerse[w];
            bool all = true;
            for (const auto &[w, n] : inVerse)
                all = all && inTable[w] > n;
            if (all)
                plain = r;
        }
        QVERIFY(plain > 0);
        grid()->setRow(plain);
        QueuedAnswers::message();
        bool opened = true;
        run([this] { form->N198->trigger(); }, &opened);
        QVERIFY(!opened);
        QCOMPARE(QueuedAnswers::takeShown(),
                 (QList<QueuedAnswers::Shown>{{QueuedAnswers::Box::Message,
                                               QStringLiteral("لا يوجد أي كلمة تتميز بها الآيات المحددة عن باقي آيات الجدول")}}));
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestPhrases)
#include "tst_phrases.moc"
