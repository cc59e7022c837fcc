// A long run of mixed commands in a fixed pseudo-random order: the window must stay
// consistent (sequence column, summary line, row counts) whatever the user does next.
#include "Corpus.h"
#include "Globals.h"
#include "QueuedAnswers.h"
#include "TRadioGroup.h"
#include "Tri.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include "MainWindowTest.h"

// Each step runs one randomly chosen command on the main window, then checks the table and the
// summary through the grid(), form and sequenceIntact() members this class inherits.
class TestSmoke : public MainWindowTest
{
    Q_OBJECT

    bool keysValid() const
    {
        // An empty table has no data rows to check, so it passes; row 0 is the header, which is
        // why the loop below starts at row 1.
        if (form->tableEmpty())
            return true;
        // In verse mode (Unit1::ayat) the key is in column 0 and must lie in 1..Corpus::kVerses;
        // otherwise column 1 holds a surah number in 1..Tri::kSurahs.
        const int keyCol = Unit1::ayat ? 0 : 1;
        const int top = Unit1::ayat ? Corpus::kVerses : Tri::kSurahs;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            const int k = grid()->Cells(keyCol, r).toInt();
            if (k < 1 || k > top)
                return false;
            // In verse mode, column 4 must also hold that verse's text, so a row whose key and
            // text went out of step after a sort or a reverse fails here.
            if (Unit1::ayat && grid()->Cells(4, r) != corpus().verse(k))
                return false;
        }
        return true;
    }

private slots:
    void mixedCommandsKeepTheTableConsistent()
    {
        start();
        // The boxes that a command shows are answered as cancelled without being shown.
        QueuedAnswers::setCancelUnqueued(true);
        // The guard resets the flag even when a QVERIFY leaves the function early, so later tests
        // do not inherit cancelled boxes.
        const auto restore = qScopeGuard([] { QueuedAnswers::setCancelUnqueued(false); });
        // A fixed seed makes the same 160 commands run in the same order on every run, so a
        // reported step number can be replayed.
        QRandomGenerator rng(20261212);
        const QStringList phrases = {QStringLiteral("الله"), QStringLiteral("من"), QStringLiteral("ق؟ل"),
                                     QStringLiteral("رب العلمين"), QStringLiteral("زززز"), QStringLiteral("و")};
        QList<QAction *> orthographies = {form->N4, form->_N4, form->N5, form->N140, form->N137, form->N141};
        for (int step = 0; step < 160; ++step) {
            // bounded(14) yields 0..13, one value for each case below.
            const int what = int(rng.bounded(14));
            switch (what) {
            case 0: form->BitBtn3Click(); break;
            case 1: form->BitBtn2Click(); break;
            case 2: form->BitBtn5Click(); break;
            case 3: orthographies[int(rng.bounded(orthographies.size()))]->trigger(); break;
            // The nested choice picks N267 half the time, N268 a quarter and N270 a quarter.
            case 4: (rng.bounded(2) ? form->N267 : rng.bounded(2) ? form->N268 : form->N270)->trigger(); break;
            case 5: form->N286->trigger(); break;
            case 6:
                form->Edit1->setText(phrases[int(rng.bounded(phrases.size()))]);
                form->BitBtn1Click();
                break;
            case 7: form->bahte_2(phrases[int(rng.bounded(phrases.size()))]); break;
            case 8:
                // Disabled controls are skipped, as a user could not reach them either.
                if (form->RadioGroup1->isEnabled())
                    form->RadioGroup1->setItemIndex(int(rng.bounded(form->RadioGroup1->count())));
                break;
            case 9:
                if (form->BitBtn6->isEnabled())
                    form->BitBtn6Click();
                break;
            case 10: (rng.bounded(2) ? form->hija : rng.bounded(2) ? form->abjad : form->N274)->trigger(); break;
            case 11: form->mala_8(1 + int(rng.bounded(3))); break;
            case 12:
                // With enough rows, rows 1 and 2 are selected with row 2 current, and tahdid then
                // acts on that multi-row selection.
                if (!form->tableEmpty() && form->rows() > 3) {
                    grid()->setRow(2);
                    grid()->selectRow(1);
                    grid()->selectionModel()->select(grid()->model()->index(2, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    form->tahdid();
                }
                break;
            case 13: form->N6Click(); break;
            }
            // The header plus at least one row must survive every command.
            QVERIFY2(grid()->RowCount() >= 2, qPrintable(QString::number(step)));
            // The message names the step and the command, so a failure can be traced back to its
            // place in the seeded sequence.
            QVERIFY2(sequenceIntact(), qPrintable(QStringLiteral("step %1 command %2").arg(step).arg(what)));
            QVERIFY2(keysValid(), qPrintable(QStringLiteral("step %1 command %2").arg(step).arg(what)));
            QVERIFY2(!Unit1::ze.isEmpty(), qPrintable(QString::number(step)));
            // Answers queued during one step are dropped so they cannot answer a box in the next
            // step.
            QueuedAnswers::clear();
        }
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
