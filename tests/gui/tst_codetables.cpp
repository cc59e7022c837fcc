// Letter code tables and code mode: code sums under an abjad table (figured here with a map
// of the test's own), damaged tables at start-up, saving, making current and deleting named
// tables with their name checks, the window's keys, closing and export, code mode in the
// verse and surah tables, and the code figures on show following every change of the codes.
#include "CodeTableWindow.h"
#include "CodeTables.h"
#include "Corpus.h"
#include "LettersBox.h"
#include "QueuedAnswers.h"
#include "TRadioGroup.h"
#include "TriCodes.h"
#include "TriUtils.h"
#include "TypedTextWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"
#include "Modal.h"

using QueuedAnswers::Box;
using QueuedAnswers::Shown;

namespace {

// The abjad values, written letter by letter, with the hamza forms, alif maqsura and ta
// marbuta valued as their base letters.
const QHash<QChar, qint64> &abjad()
{
    static const QHash<QChar, qint64> map = [] {
        const std::pair<char16_t, qint64> pairs[] = {
            {u'ا', 1}, {u'ب', 2}, {u'ج', 3}, {u'د', 4}, {u'ه', 5}, {u'و', 6}, {u'ز', 7}, {u'ح', 8},
            {u'ط', 9}, {u'ي', 10}, {u'ك', 20}, {u'ل', 30}, {u'م', 40}, {u'ن', 50}, {u'س', 60},
            {u'ع', 70}, {u'ف', 80}, {u'ص', 90}, {u'ق', 100}, {u'ر', 200}, {u'ش', 300}, {u'ت', 400},
            {u'ث', 500}, {u'خ', 600}, {u'ذ', 700}, {u'ض', 800}, {u'ظ', 900}, {u'غ', 1000},
            {u'ء', 1}, {u'أ', 1}, {u'إ', 1}, {u'آ', 1}, {u'ى', 10}, {u'ئ', 10}, {u'ؤ', 6}, {u'ة', 5}};
        QHash<QChar, qint64> m;
        for (const auto &[letter, value] : pairs)
            m.insert(QChar(letter), value);
        return m;
    }();
    return map;
}

qint64 abjadSum(const QString &text)
{
    qint64 sum = 0;
    for (const QChar c : text)
        sum += abjad().value(c, 0);
    return sum;
}

// Prime factors by trial division, ascending, joined by dots; 1 gives "1".
QString factors(qint64 n)
{
    if (n == 1)
        return QStringLiteral("1");
    QStringList out;
    for (qint64 p = 2; p * p <= n; ++p)
        for (; n % p == 0; n /= p)
            out << QString::number(p);
    if (n > 1)
        out << QString::number(n);
    return out.join(QLatin1Char('.'));
}

// A table of the window's layout: heading, then the 36 codes given by the code of a letter.
QStringList tableOf(const std::function<QString(QChar)> &codeOf)
{
    QStringList lines{CodeTables::kHeading};
    for (const QChar c : Tri::kCodeLetters)
        lines << codeOf(c);
    return lines;
}

// A table of codes a + b × k for the letter at place k (1..36) of the code letters as the
// letter code table lists them; no place, no code.
struct Linear { qint64 a, b; };
constexpr Linear kT1{0, 1}, kT2{100, 2}, kNone{0, 0};

qint64 placeOf(QChar c)
{
    static const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة");
    return letters.indexOf(c) + 1;
}

qint64 sumOf(const QString &text, Linear t)
{
    qint64 sum = 0;
    for (const QChar c : text)
        if (const qint64 k = placeOf(c))
            sum += t.a + t.b * k;
    return sum;
}

QString orderingOf(const QString &text, Linear t)
{
    QStringList codes;
    for (const QChar c : text)
        if (const qint64 k = placeOf(c))
            codes << QString::number(t.a + t.b * k);
    return codes.join(QLatin1Char('.'));
}

QStringList abjadTable()
{
    return tableOf([](QChar c) { return QString::number(abjad().value(c)); });
}

QStringList fileLines(const QString &path)
{
    QStringList lines;
    TextFile::readLines(path, lines);
    return lines;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestCodeTables : public MainWindowTest
{
    Q_OBJECT

    QStringList m_shifro;      // the current table file written before the window is made
    bool m_marker = false;     // the code computation marker too

    void beforeWindow() override
    {
        if (m_shifro.isEmpty() && !m_marker)
            return;
        QVERIFY(Settings::ensureDataFolder());
        if (!m_shifro.isEmpty())
            QVERIFY(TextFile::writeLines(shifro(), m_shifro));
        if (m_marker)
            Settings::setMarker(true);
    }

    TForm9 *codes() const { return form->windows.form9; }
    QString data() const { return home->path() + QStringLiteral("/ririr_i2.5"); }
    QString shifro() const { return data() + QStringLiteral("/shifro"); }
    QString named(const QString &name) const { return data() + QLatin1Char('/') + name + QStringLiteral(".ihsao"); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < codes()->ListBox1->count(); ++i)
            names << codes()->ListBox1->item(i)->text();
        names.sort();
        return names;
    }

    // The cells typed as the table's lines 2-37 (the heading stays).
    void typeTable(const QStringList &lines)
    {
        for (int k = 1; k <= 36; ++k)
            codes()->setCode(k, lines[k]);
    }

    // Saves the cells under a name, answering the boxes; returns what the boxes showed.
    QList<Shown> saveAs(const QString &name, bool message)
    {
        QueuedAnswers::takeShown();
        QueuedAnswers::text(name);
        if (message)
            QueuedAnswers::message();
        codes()->BitBtn1Click();
        return QueuedAnswers::takeShown();
    }

    void select(const QString &name)
    {
        const auto found = codes()->ListBox1->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        codes()->ListBox1->setCurrentItem(found.first());
    }

    // Code computation on under the abjad table, saved as the user does.
    void useAbjad()
    {
        typeTable(abjadTable());
        QCOMPARE(saveAs(QStringLiteral("أبجد"), false), (QList<Shown>{{Box::Text, QStringLiteral("إختر إسم لهذه الشيفرة")}}));
        QVERIFY(codes()->N99->isChecked());
    }

    // T2 and T1 saved, in that order: T1 is current, code computation on.
    void saveTables()
    {
        for (const auto &[name, t] : {std::pair{QStringLiteral("t2"), kT2}, std::pair{QStringLiteral("t1"), kT1}}) {
            typeTable(tableOf([t](QChar c) { return QString::number(t.a + t.b * placeOf(c)); }));
            QCOMPARE(saveAs(name, false).size(), 1);
        }
        QVERIFY(codes()->N99->isChecked());
    }

    void makeCurrent(const QString &name)
    {
        select(name);
        codes()->ListBox1DblClick();
    }

    // The text of a table row: the verse, or the surah of the row.
    QString rowText(int r) const
    {
        return Unit1::ayat ? grid()->Cells(4, r) : corpus().souar.value(grid()->Cells(1, r).toInt());
    }

    // Column 6 holds the sums of the rows under the table, the summary line on show ends with
    // their total, and the rows run from the largest sum down when sorted by that column.
    void codeColumnIs(Linear t, bool sorted, const char *when)
    {
        qint64 total = 0;
        for (int r = 1; r < grid()->RowCount(); ++r) {
            const qint64 sum = sumOf(rowText(r), t);
            QVERIFY2(grid()->Cells(6, r).toLongLong() == sum,
                     qPrintable(QStringLiteral("%1, row %2: %3 instead of %4")
                                    .arg(QLatin1String(when)).arg(r).arg(grid()->Cells(6, r)).arg(sum)));
            if (sorted && r > 1)
                QVERIFY2(grid()->Cells(6, r - 1).toLongLong() >= sum, when);
            total += sum;
        }
        QVERIFY2(Unit1::ze.endsWith(QStringLiteral("    الشيفرة ") + QString::number(total)), qPrintable(Unit1::ze));
        QVERIFY2(form->Label2->text() == Unit1::ze, when);
    }

    void codeMode(bool on)
    {
        form->PopupMenu1Popup();
        QCOMPARE(form->N280->isChecked(), !on);
        form->N280->trigger();
        QCOMPARE(form->N280->isChecked(), on);
    }

    qint64 column(int col) const
    {
        qint64 total = 0;
        for (int r = 1; r < grid()->RowCount(); ++r)
            total += grid()->Cells(col, r).toLongLong();
        return total;
    }

    // The boxes that the start-up showed once the window was up.
    QList<Shown> startUpBoxes()
    {
        QCoreApplication::processEvents();
        return QueuedAnswers::takeShown();
    }

    // The selection read-out of the whole display box.
    QString readoutOfDisplay()
    {
        form->displayShowsSelection = true;
        form->N100Click();
        return form->Label2->text();
    }

private slots:
    void init()
    {
        m_shifro.clear();
        m_marker = false;
        startQueued();
    }

    void cleanup()
    {
        QVERIFY(!QueuedAnswers::pending());
        QueuedAnswers::clear();
    }

    void firstStartHasNoCodes()
    {
        QVERIFY(!codes()->N99->isChecked());
        QVERIFY(!form->codeComputationChecked());
        QVERIFY(!codes()->CheckBox1->isEnabled());
        for (int k = 1; k <= 36; ++k) {
            QVERIFY(codes()->code(k).isEmpty());
            QCOMPARE(Tri::shif[size_t(k - 1)], 0);
        }
        QCOMPARE(codes()->StringGrid1->item(0, 1)->text(), QStringLiteral("ا"));
        QCOMPARE(codes()->StringGrid1->item(35, 1)->text(), QStringLiteral("ة"));
        // Ctrl+B opens the window modally.
        QCOMPARE(form->N122->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QCOMPARE(form->N12->actions().value(0), form->N122);
        QWidget *shown = nullptr;
        onModal([&shown](QWidget *w) { shown = w; w->close(); });
        form->N122->trigger();
        QCOMPARE(shown, static_cast<QWidget *>(codes()));
    }

    void currentTableAtStartUp_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("loaded");
        const QStringList good = abjadTable();
        QStringList shortTable = good;
        shortTable.removeLast();
        QStringList letter = good, tooLarge = good, blank = good;
        letter[7] = QStringLiteral("7x");
        tooLarge[20] = QStringLiteral("2147483648");
        blank[36] = QString();
        QTest::newRow("sound") << good << true;
        QTest::newRow("a line missing") << shortTable << false;
        QTest::newRow("not a number") << letter << false;
        QTest::newRow("above 2147483647") << tooLarge << false;
        QTest::newRow("an empty code") << blank << false;
    }

    void currentTableAtStartUp()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, loaded);
        for (const bool marker : {true, false}) {
            m_shifro = lines;
            m_marker = marker;
            startQueued();
            const QByteArray written = bytesOf(shifro());
            const QList<Shown> told = loaded ? QList<Shown>{} : QList<Shown>{{Box::Message, TForm9::kCurrentDamaged}};
            QCOMPARE(startUpBoxes(), told);
            QCOMPARE(codes()->N99->isChecked(), loaded && marker);
            QCOMPARE(form->codeComputationChecked(), loaded && marker);
            for (int k = 1; k <= 36; ++k)
                QCOMPARE(Tri::shif[size_t(k - 1)], loaded ? abjad().value(Tri::kCodeLetters[k - 1]) : 0);
            QCOMPARE(codes()->code(1), loaded ? QStringLiteral("1") : QString());
            // A damaged file is left as it is, and so is the marker: the user's setting
            // holds for when the table is mended.
            form->close();
            QCOMPARE(bytesOf(shifro()), written);
            QCOMPARE(Settings::markerExists(), marker);
        }
    }

    // The damaged current table is told of once the main window is up, once, whatever
    // shows the window again; nothing touches the file nor the marker until the user makes
    // another table current.
    void damagedCurrentTableIsToldOnceAndKept()
    {
        QStringList lines = abjadTable();
        lines[5] = QStringLiteral("abc");
        form.reset();
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toLocal8Bit());
        resetState();
        QVERIFY(Settings::ensureDataFolder());
        QVERIFY(TextFile::writeLines(shifro(), lines));
        Settings::setMarker(true);
        const QByteArray written = bytesOf(shifro());
        QVERIFY(written.contains("\r\nabc\r\n"));

        form = std::make_unique<TForm1>();
        createWindows(*form);
        QCoreApplication::processEvents();
        QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});  // not before the window shows
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(startUpBoxes(), (QList<Shown>{{Box::Message, TForm9::kCurrentDamaged}}));
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(20);
        QCOMPARE(startUpBoxes(), QList<Shown>{});

        QVERIFY(!codes()->N99->isChecked() && !form->codeComputationChecked());
        for (qint64 v : Tri::shif)
            QCOMPARE(v, 0);
        QCOMPARE(bytesOf(shifro()), written);
        QCOMPARE(bytesOf(Settings::markerPath()), QByteArray());
        form->close();
        QCOMPARE(bytesOf(shifro()), written);
        QCOMPARE(bytesOf(Settings::markerPath()), QByteArray());

        // Making a named table current replaces the damaged one; code computation keeps the
        // state it shows, and the marker follows it from then on.
        m_shifro = lines;
        m_marker = true;
        startQueued();
        QCOMPARE(startUpBoxes(), (QList<Shown>{{Box::Message, TForm9::kCurrentDamaged}}));
        QVERIFY(TextFile::writeLines(named(QStringLiteral("أبجد")), abjadTable()));
        codes()->listNames();
        makeCurrent(QStringLiteral("أبجد"));
        QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});
        QCOMPARE(fileLines(shifro()), abjadTable());
        QCOMPARE(Tri::shif[0], 1);
        QVERIFY(!codes()->N99->isChecked());
        form->close();
        QVERIFY(!Settings::markerExists());
    }

    void showingWithoutNamedTablesSwitchesComputationOff()
    {
        m_shifro = abjadTable();
        m_marker = true;
        startQueued();
        QVERIFY(codes()->N99->isChecked());
        codes()->show();
        QVERIFY(!codes()->N99->isChecked());
        QVERIFY(!codes()->N99->isEnabled());
        QVERIFY(!codes()->CheckBox1->isEnabled());
        QVERIFY(codes()->ListBox1->toolTip().isEmpty());
        codes()->hide();
    }

    void savingChecksNamesAndContent()
    {
        useAbjad();
        QCOMPARE(listed(), QStringList{QStringLiteral("أبجد")});
        QCOMPARE(fileLines(named(QStringLiteral("أبجد"))), abjadTable());
        QCOMPARE(fileLines(shifro()), abjadTable());
        QVERIFY(codes()->CheckBox1->isEnabled());
        QCOMPARE(codes()->ListBox1->toolTip(), TForm9::kListHint);
        QCOMPARE(Tri::jomal(QStringLiteral("غظ")), 1900);

        // "007" is kept as typed and counts 7; every other code doubled so that the content
        // is new.
        QStringList other = tableOf([](QChar c) { return QString::number(2 * abjad().value(c)); });
        other[1] = QStringLiteral("007");
        typeTable(other);
        const QByteArray before = bytesOf(shifro());
        const QStringList entries = QDir(data()).entryList(QDir::Files);
        const QStringList outside = QDir(home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        struct Case { QString name; QString message; };
        const Case refused[] = {
            {QStringLiteral("../out"), Tri::kUnsafeNameMessage},
            {QStringLiteral("a/b"), Tri::kUnsafeNameMessage},
            {QStringLiteral(".."), Tri::kUnsafeNameMessage},
            {QStringLiteral(" ب"), TForm9::kEdgeBlank},
            {QStringLiteral("ب "), TForm9::kEdgeBlank},
            {QStringLiteral("أبجد"), TForm9::kExists},
        };
        for (const Case &c : refused) {
            const QList<Shown> shown = saveAs(c.name, true);
            QCOMPARE(shown.value(1), (Shown{Box::Message, c.message}));
            QCOMPARE(bytesOf(shifro()), before);
            QCOMPARE(QDir(data()).entryList(QDir::Files), entries);
            QCOMPARE(QDir(home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outside);
            QCOMPARE(Tri::shif[0], 1);
        }
        QCOMPARE(codes()->ListBox1->currentItem()->text(), QStringLiteral("أبجد"));
        QVERIFY(saveAs(QString(), false).size() == 1);  // cancelled: nothing said

        // The same codes under a new name: refused, not even the current table is written.
        typeTable(abjadTable());
        QCOMPARE(saveAs(QStringLiteral("نسخة"), true).value(1), (Shown{Box::Message, TForm9::kSameContent}));
        QCOMPARE(bytesOf(shifro()), before);
        QCOMPARE(QDir(data()).entryList(QDir::Files), entries);

        typeTable(other);
        QCOMPARE(saveAs(QStringLiteral("مضاعف"), false).size(), 1);
        QCOMPARE(fileLines(named(QStringLiteral("مضاعف"))).value(1), QStringLiteral("007"));
        QCOMPARE(fileLines(shifro()), other);
        QCOMPARE(Tri::shif[0], 7);
        QCOMPARE(Tri::shif[1], 4);
    }

    void badCellsAreRefused()
    {
        typeTable(abjadTable());
        struct Case { int row; QString cell; QString message; };
        const Case cases[] = {
            {5, QString(), TForm9::kNotNumber},
            {9, QStringLiteral("-3"), TForm9::kNotNumber},
            {12, QStringLiteral("٣"), TForm9::kNotNumber},
            {30, QStringLiteral("2147483648"), TForm9::kTooLarge},
        };
        for (const Case &c : cases) {
            typeTable(abjadTable());
            codes()->setCode(c.row, c.cell);
            codes()->setCode(c.row + 1, QStringLiteral("x"));  // a later bad cell is not the one shown
            for (const bool exporting : {false, true}) {
                QueuedAnswers::message();
                exporting ? codes()->BitBtn3Click() : codes()->BitBtn1Click();
                QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, c.message}}));
                QCOMPARE(codes()->StringGrid1->currentRow(), c.row - 1);
            }
        }
        QVERIFY(!QFile::exists(shifro()));
        QCOMPARE(Tri::shif[0], 0);
    }

    // A folder takes the place of the current table or of the named table: the message says
    // what was saved, the codes in force stay, and a second try agrees with the first.
    void aFailedWriteAppliesNothingAndSaysWhatWasSaved_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("namedSaved");
        QTest::newRow("the current table") << QStringLiteral("shifro") << true;
        QTest::newRow("the named table") << QStringLiteral("t.ihsao") << false;
    }

    void aFailedWriteAppliesNothingAndSaysWhatWasSaved()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, namedSaved);
        QVERIFY(QDir().mkpath(data() + QLatin1Char('/') + blocked));
        typeTable(abjadTable());
        const QString said = namedSaved ? TForm9::kSavedNotCurrent : TForm9::kWriteFailed;
        QCOMPARE(saveAs(QStringLiteral("t"), true).value(1), (Shown{Box::Message, said}));
        QCOMPARE(QFileInfo(named(QStringLiteral("t"))).isFile(), namedSaved);
        QCOMPARE(listed(), namedSaved ? QStringList{QStringLiteral("t")} : QStringList{});
        QVERIFY(!QFileInfo(shifro()).isFile());
        QCOMPARE(Tri::shif[0], 0);
        QVERIFY(!codes()->N99->isChecked());
        const QString again = namedSaved ? TForm9::kExists : TForm9::kWriteFailed;
        QCOMPARE(saveAs(QStringLiteral("t"), true).value(1), (Shown{Box::Message, again}));
    }

    void makingCurrentAndDeleting()
    {
        useAbjad();
        const QStringList doubled = tableOf([](QChar c) { return QString::number(2 * abjad().value(c)); });
        typeTable(doubled);
        saveAs(QStringLiteral("ب"), false);
        QCOMPARE(Tri::shif[0], 2);

        // The first table becomes current again: cells, codes and the current file; code
        // computation keeps its state.
        codes()->N99->setChecked(false);
        select(QStringLiteral("أبجد"));
        codes()->ListBox1DblClick();
        QCOMPARE(codes()->codeColumn(), abjadTable());
        QCOMPARE(Tri::shif[0], 1);
        QCOMPARE(fileLines(shifro()), abjadTable());
        QVERIFY(!codes()->N99->isChecked());
        codes()->N99->setChecked(true);

        // A damaged named table is refused and nothing changes.
        QStringList damaged = doubled;
        damaged.removeLast();
        QVERIFY(TextFile::writeLines(named(QStringLiteral("تالف")), damaged));
        codes()->listNames();
        select(QStringLiteral("تالف"));
        QueuedAnswers::message();
        codes()->ListBox1DblClick();
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, TForm9::kDamaged}}));
        QCOMPARE(codes()->codeColumn(), abjadTable());
        QCOMPARE(Tri::shif[0], 1);
        QCOMPARE(fileLines(shifro()), abjadTable());

        // Deleting tables other than the last keeps the current codes, also those of the
        // deleted file.
        for (const QString &name : {QStringLiteral("تالف"), QStringLiteral("أبجد")}) {
            select(name);
            codes()->deleteSelected();
            QVERIFY(!QFile::exists(named(name)));
            QCOMPARE(codes()->ListBox1->currentRow(), 0);
            QCOMPARE(Tri::shif[0], 1);
            QVERIFY(codes()->N99->isChecked());
        }
        QCOMPARE(fileLines(shifro()), abjadTable());

        // The last one: no current table, both switches off and disabled, the cells kept.
        codes()->CheckBox1->setChecked(true);
        select(QStringLiteral("ب"));
        codes()->deleteSelected();
        QCOMPARE(codes()->ListBox1->count(), 0);
        QVERIFY(codes()->ListBox1->toolTip().isEmpty());
        QVERIFY(!codes()->N99->isChecked() && !codes()->N99->isEnabled());
        QVERIFY(!codes()->CheckBox1->isChecked() && !codes()->CheckBox1->isEnabled());
        QVERIFY(!form->N160->isChecked());
        for (qint64 v : Tri::shif)
            QCOMPARE(v, 0);
        QVERIFY(!QFile::exists(shifro()));
        QCOMPARE(codes()->codeColumn(), abjadTable());
        codes()->deleteSelected();  // an empty list: nothing happens
    }

    void keysSaveAndEmptyInsteadOfTyping()
    {
        typeTable(abjadTable());
        codes()->show();
        QVERIFY(QTest::qWaitForWindowExposed(codes()));
        auto editCell = [this](int row) {
            codes()->StringGrid1->setCurrentCell(row - 1, 2);
            codes()->StringGrid1->editItem(codes()->StringGrid1->item(row - 1, 2));
            auto *editor = qobject_cast<QLineEdit *>(codes()->StringGrid1->indexWidget(codes()->StringGrid1->currentIndex()));
            return editor;
        };
        QLineEdit *editor = editCell(3);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("77"));
        QTest::keyClicks(editor, QStringLiteral("+"));  // saves, with the cell being typed
        QueuedAnswers::text(QStringLiteral("بالمفاتيح"));
        QTest::keyClicks(editor, QStringLiteral("+"));
        QCOMPARE(QueuedAnswers::takeShown().size(), 2);  // the first '+' was cancelled
        QCOMPARE(fileLines(named(QStringLiteral("بالمفاتيح"))).value(3), QStringLiteral("77"));
        QCOMPARE(Tri::shif[2], 77);

        editor = editCell(10);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("5-"));
        for (int k = 1; k <= 36; ++k)
            QVERIFY2(codes()->code(k).isEmpty(), qPrintable(QString::number(k)));
        QCOMPARE(codes()->StringGrid1->currentRow(), 0);
        QCOMPARE(Tri::shif[2], 77);  // the codes in force stay
        QVERIFY(QFile::exists(shifro()));
        codes()->hide();
    }

    // The code cells are a table one types into, from the keyboard alone: clicked into its
    // fifth cell, the user types a code and Tab, cell after cell down to the last, and Tab there
    // goes on to the save button, which Space presses. Shift+Tab walks back up, cell by cell,
    // and at the first cell goes on to the list of tables; Tab from the list comes back in at
    // the first cell, Shift+Tab from the save button at the last.
    void theCodeCellsAreTypedAndLeftByTab()
    {
        codes()->show();
        QApplication::setActiveWindow(codes());
        QVERIFY(QTest::qWaitForWindowExposed(codes()));
        QTableWidget *grid = codes()->StringGrid1;
        // The key goes where the keyboard is: the editor of the cell being typed.
        auto press = [this](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(codes()->focusWidget(), key, mods);
        };
        auto typing = [this, grid](int row) {
            QWidget *focus = codes()->focusWidget();
            return grid->currentRow() == row - 1 && grid->currentColumn() == 2 && qobject_cast<QLineEdit *>(focus)
                && grid->isAncestorOf(focus);
        };
        const QRect fifth = grid->visualRect(grid->model()->index(4, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, fifth.center());
        QVERIFY(typing(5));
        const QStringList table = abjadTable();
        for (int k = 5; k <= 36; ++k) {
            QVERIFY2(typing(k), qPrintable(QString::number(k)));
            QTest::keyClicks(codes()->focusWidget(), table[k]);
            press(Qt::Key_Tab);
        }
        QCOMPARE(codes()->focusWidget(), codes()->BitBtn1);
        for (int k = 5; k <= 36; ++k)
            QCOMPARE(codes()->code(k), table[k]);

        // Back up from the save button: the last cell, then one cell up at each press.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        for (int k = 36; k >= 1; --k) {
            QVERIFY2(typing(k), qPrintable(QString::number(k)));
            if (k <= 4)
                QTest::keyClicks(codes()->focusWidget(), table[k]);
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(codes()->focusWidget(), codes()->ListBox1);
        press(Qt::Key_Tab);
        QVERIFY(typing(1));

        // The whole table came from the keyboard: the save button saves it.
        codes()->BitBtn1->setFocus(Qt::TabFocusReason);
        QueuedAnswers::text(QStringLiteral("بالمفاتيح"));
        press(Qt::Key_Space);
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Text, QStringLiteral("إختر إسم لهذه الشيفرة")}}));
        QCOMPARE(fileLines(named(QStringLiteral("بالمفاتيح"))), table);
        QCOMPARE(Tri::shif[35], abjad().value(QChar(0x0629)));
        codes()->hide();
    }

    void digitsTypedOnShowingGoIntoTheCodeColumn()
    {
        // A new user opens the window and types codes at once, one cell after another.
        codes()->show();
        QVERIFY(QTest::qWaitForWindowExposed(codes()));
        QCOMPARE(codes()->StringGrid1->currentColumn(), 2);
        // Each key goes where the keyboard is: the grid, then the cell editor it opens.
        auto key = [this](char c) {
            QWidget *target = codes()->focusWidget() ? codes()->focusWidget() : codes()->StringGrid1;
            if (c == 'v')
                QTest::keyClick(target, Qt::Key_Down);
            else
                QTest::keyClick(target, c);
        };
        for (const char c : {'1', '2', 'v', '7', 'v'})
            key(c);
        QCOMPARE(codes()->code(1), QStringLiteral("12"));
        QCOMPARE(codes()->code(2), QStringLiteral("7"));
        // A click on a letter keeps typing in the code of that letter.
        codes()->StringGrid1->setCurrentCell(4, 1);
        QCOMPARE(codes()->StringGrid1->currentColumn(), 2);
        QCOMPARE(codes()->StringGrid1->currentRow(), 4);
        codes()->hide();
    }

    void closingTurnsCodeModeOffWithComputation()
    {
        useAbjad();
        codeMode(true);
        codes()->N99->setChecked(false);
        codes()->reject();
        QVERIFY(!form->N280->isChecked());
        QCOMPARE(grid()->Cells(6, 0), QStringLiteral("عدد الحروف"));
        QVERIFY(!form->N280->isVisible());
        form->PopupMenu1Popup();
        QVERIFY(!form->N280->isVisible());
        codes()->N99->setChecked(true);
        codes()->reject();
        QVERIFY(form->N280->isVisible());
    }

    void numericOrderingFollowsTheDisplayItem()
    {
        form->N160->trigger();  // code computation off: refused
        QVERIFY(!form->N160->isChecked() && !codes()->CheckBox1->isChecked());
        QVERIFY(form->N105->isChecked() && form->N106->isChecked());
        useAbjad();
        QVERIFY(form->N105->isChecked() && form->N106->isChecked());
        form->N160->trigger();
        QVERIFY(codes()->CheckBox1->isChecked());
        QVERIFY(!form->N105->isChecked() && !form->N106->isChecked());
        codes()->CheckBox1->setChecked(false);
        QVERIFY(!form->N160->isChecked());
        QVERIFY(form->N105->isChecked() && form->N106->isChecked());
        codes()->CheckBox1->setChecked(true);
        QVERIFY(form->N160->isChecked());
        // Numeric ordering in the read-out: the code of every letter in text order.
        const QString shown = form->RichEdit1->toPlainText();
        QStringList ordering;
        for (const QChar c : shown)
            if (abjad().contains(c))
                ordering << QString::number(abjad().value(c));
        QVERIFY2(readoutOfDisplay().contains(QStringLiteral("     الترتيب الرقمي ") + ordering.join(QLatin1Char('.'))),
                 qPrintable(form->Label2->text()));
        codes()->N99->setChecked(false);
        QVERIFY(!codes()->CheckBox1->isChecked() && !form->N160->isChecked());
    }

    void exportAsksBeforeReplacing()
    {
        typeTable(abjadTable());
        const QString path = home->filePath(QStringLiteral("codes"));
        QueuedAnswers::save(path);
        codes()->BitBtn3Click();
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Save, QStringLiteral("Word|*.doc")}}));
        const QByteArray written = bytesOf(path + QStringLiteral(".doc"));
        QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(written).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 41);  // 40 lines, each ended by CR LF
        QCOMPARE(lines[3], QStringLiteral("1        ا      1           "));
        QCOMPARE(lines[29], QStringLiteral("27       و      6           "));

        codes()->setCode(1, QStringLiteral("9"));
        QueuedAnswers::save(path);
        QueuedAnswers::question(false);
        codes()->BitBtn3Click();
        QCOMPARE(QueuedAnswers::takeShown().value(1).box, Box::Question);
        QCOMPARE(bytesOf(path + QStringLiteral(".doc")), written);
        QueuedAnswers::save(path);
        QueuedAnswers::question(true);
        codes()->BitBtn3Click();
        QVERIFY(bytesOf(path + QStringLiteral(".doc")).contains("\r\n1        \xD8\xA7      9           \r\n"));
    }

    // Verse 1, surah 1 and the whole text under the abjad table, with their factorisations.
    void abjadSumsOfVerseSurahAndWholeText()
    {
        useAbjad();
        const QString verse1 = corpus().verse(1);
        const qint64 verseSum = abjadSum(verse1);
        QVERIFY(verseSum > 1);
        QCOMPARE(form->RichEdit1->toPlainText(), verse1);
        QVERIFY2(readoutOfDisplay().contains(QStringLiteral("     الشيفرة ") + QString::number(verseSum)
                                             + QStringLiteral(" = ") + factors(verseSum)),
                 qPrintable(form->Label2->text()));

        codeMode(true);
        QCOMPARE(grid()->Cells(6, 1), QString::number(verseSum));
        qint64 whole = 0;
        for (int v = 1; v <= Corpus::kVerses; ++v)
            whole += abjadSum(corpus().verse(v));
        QCOMPARE(column(6), whole);
        QVERIFY(form->Label2->text().endsWith(QStringLiteral("    الشيفرة ") + QString::number(whole)));
        QCOMPARE(Tri::tahleel(whole), factors(whole));

        form->BitBtn2Click();  // the surah table, still in code mode
        const qint64 surahSum = abjadSum(corpus().souar.value(1));
        QCOMPARE(grid()->Cells(6, 1), QString::number(surahSum));
        QCOMPARE(column(6), whole);
        QVERIFY2(readoutOfDisplay().contains(QStringLiteral("     الشيفرة ") + QString::number(surahSum)
                                             + QStringLiteral(" = ") + factors(surahSum)),
                 qPrintable(form->Label2->text()));
    }

    void codeModeColumnAndSummary()
    {
        useAbjad();
        QVERIFY(!form->N280->isVisible());
        form->PopupMenu1Popup();
        QVERIFY(form->N280->isVisible());
        QVERIFY(form->N184->isEnabled());
        QStringList letters;
        for (int r = 1; r < grid()->RowCount(); ++r)
            letters << grid()->Cells(6, r);
        const QString plainSummary = form->Label2->text();

        codeMode(true);
        form->PopupMenu1Popup();
        QVERIFY(!form->N184->isEnabled());
        QCOMPARE(grid()->Cells(6, 0), QStringLiteral("الشيفرة"));
        QCOMPARE(form->RadioGroup1->item(5), QStringLiteral("الشيفرة"));
        QCOMPARE(Unit1::h_s, QStringLiteral("    الشيفرة "));
        QCOMPARE(Unit1::_h, QStringLiteral("الشيفرة"));
        QCOMPARE(form->Label2->text(), QStringLiteral("الآيات 6236    الكلمات ") + QString::number(column(5))
                                           + QStringLiteral("    الشيفرة ") + QString::number(column(6)));
        for (int r = 1; r < grid()->RowCount(); r += 97)
            QCOMPARE(grid()->Cells(6, r), QString::number(abjadSum(grid()->Cells(4, r))));

        // Off again: the letter counts, wordings and summary line come back.
        codeMode(false);
        for (int r = 1; r < grid()->RowCount(); ++r)
            QCOMPARE(grid()->Cells(6, r), letters[r - 1]);
        QCOMPARE(grid()->Cells(6, 0), QStringLiteral("عدد الحروف"));
        QCOMPARE(Unit1::h_s, QStringLiteral("    الحروف "));
        QCOMPARE(Unit1::_ah, QStringLiteral("عدد الحروف"));
        QCOMPARE(form->Label2->text(), QStringLiteral("الآيات 6236    الكلمات ") + QString::number(column(5))
                                           + QStringLiteral("    الحروف ") + QString::number(column(6)));
        // The start-up line has five blanks before the words where the rebuilt line has four.
        QCOMPARE(plainSummary, QStringLiteral("الآيات 6236     الكلمات ") + QString::number(column(5))
                                   + QStringLiteral("    الحروف ") + QString::number(column(6)));
    }

    void codeModeOnASearchResult()
    {
        useAbjad();
        form->Edit1->setText(QStringLiteral("الله"));
        form->BitBtn1Click();
        QVERIFY(form->Label2->text().startsWith(QStringLiteral("النتائج ")));
        const int rows = grid()->RowCount() - 1;
        QVERIFY(rows > 1);
        codeMode(true);
        for (int r = 1; r <= rows; ++r)
            QCOMPARE(grid()->Cells(6, r), QString::number(abjadSum(grid()->Cells(4, r))));
        QCOMPARE(form->Label2->text(), QStringLiteral("النتائج ") + QString::number(column(8)) + QStringLiteral("    الآيات ")
                                           + QString::number(rows) + QStringLiteral("    الكلمات ") + QString::number(column(5))
                                           + QStringLiteral("    الشيفرة ") + QString::number(column(6)));
    }

    void codeModeOnTheNoResultRowChangesOnlyWordings()
    {
        useAbjad();
        form->Edit1->setText(QStringLiteral("ززززز"));
        form->BitBtn1Click();
        QVERIFY(form->tableEmpty());
        const QString cell = grid()->Cells(6, 1);
        form->PopupMenu1Popup();
        QVERIFY(!form->N280->isVisible());
        form->N280->trigger();  // as a stale menu would
        QCOMPARE(form->Label2->text(), QStringLiteral("لا يوجد نتائج"));
        QCOMPARE(Unit1::ze, QStringLiteral("لا يوجد نتائج"));
        QCOMPARE(grid()->Cells(6, 1), cell);
        QCOMPARE(grid()->Cells(6, 0), QStringLiteral("الشيفرة"));
        QCOMPARE(Unit1::h_s, QStringLiteral("    الشيفرة "));
    }

    void codeModeNeedsCodeComputation()
    {
        form->N280->trigger();  // computation off: nothing changes
        QVERIFY(!form->N280->isChecked());
        QCOMPARE(Unit1::h_s, QStringLiteral("    الحروف "));
        QCOMPARE(grid()->Cells(6, 0), QStringLiteral("عدد الحروف"));
    }

    void codeModeResortsOnlyWhenSortedByLetters()
    {
        useAbjad();
        form->RadioGroup1->setItemIndex(5);
        codeMode(true);
        QVERIFY(sequenceIntact());
        for (int r = 2; r < grid()->RowCount(); ++r)
            QVERIFY2(grid()->Cells(6, r - 1).toLongLong() >= grid()->Cells(6, r).toLongLong(), qPrintable(QString::number(r)));
        QCOMPARE(form->RadioGroup1->ItemIndex(), 5);
        codeMode(false);

        form->RadioGroup1->setItemIndex(4);
        QStringList ids;
        for (int r = 1; r < grid()->RowCount(); ++r)
            ids << grid()->Cells(0, r);
        codeMode(true);
        for (int r = 1; r < grid()->RowCount(); ++r)
            QCOMPARE(grid()->Cells(0, r), ids[r - 1]);
    }

    // Code mode stays on while the current table changes: the code column, the summary line,
    // the information bar and a sort by the column follow each change at once, also while the
    // code window is still open, and go to 0 when the last table is deleted.
    void codeFiguresFollowTheCurrentTable_data()
    {
        QTest::addColumn<bool>("verses");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("verses") << true << false;
        QTest::newRow("verses sorted by code") << true << true;
        QTest::newRow("surahs") << false << false;
        QTest::newRow("surahs sorted by code") << false << true;
    }

    void codeFiguresFollowTheCurrentTable()
    {
        QFETCH(bool, verses);
        QFETCH(bool, sorted);
        saveTables();
        if (!verses)
            form->BitBtn2Click();
        QCOMPARE(Unit1::ayat, verses);
        codeMode(true);
        if (sorted)
            form->RadioGroup1->setItemIndex(5);
        codeColumnIs(kT1, sorted, "T1 current");

        makeCurrent(QStringLiteral("t2"));
        codeColumnIs(kT2, sorted, "T2 made current");
        codes()->reject();
        QVERIFY(form->N280->isChecked());
        codeColumnIs(kT2, sorted, "the code window closed");

        while (codes()->ListBox1->count() > 0) {
            codes()->ListBox1->setCurrentRow(0);
            codes()->deleteSelected();
        }
        codeColumnIs(kNone, sorted, "every table deleted");
    }

    // The whole-table letters box of the main window and the selection read-outs of the main
    // and typed-text windows follow the codes and switches as they change, the selections
    // staying as they are.
    void readoutsFollowTheCodesAndSwitches()
    {
        saveTables();
        TForm15 *typed = form->windows.form15;
        const QString text = QStringLiteral("بسم الله");
        typed->RichEdit1->setPlainText(text);
        typed->BitBtn4Click();
        const QString shown = form->RichEdit1->toPlainText();
        form->displayShowsSelection = true;
        form->N100Click();
        form->N6Click();  // the letters box of the whole table

        struct Expected { QString typed; QString main; QString lettersBox; };
        auto expected = [&](Linear t, bool computing, bool numeric) {
            Expected e;
            const qint64 sum = sumOf(text, t), shownSum = sumOf(shown, t);
            e.typed = QStringLiteral("عدد الكلمات 2    عدد الحروف 7");
            e.main = QStringLiteral("     الشيفرة ") + QString::number(shownSum) + QStringLiteral(" = ") + factors(shownSum);
            if (computing && numeric) {
                e.typed += QStringLiteral("     الترتيب الرقمي ") + orderingOf(text, t);
                e.main = QStringLiteral("     الترتيب الرقمي ") + orderingOf(shown, t);
            } else if (computing) {
                e.typed += QStringLiteral("     حساب الشيفرة ") + QString::number(sum) + QStringLiteral(" = ") + factors(sum);
            }
            qint64 whole = 0;
            for (int v = 1; v <= Corpus::kVerses; ++v)
                whole += sumOf(corpus().verse(v), t);
            e.lettersBox = QStringLiteral("الشيفرة ") + QString::number(whole);
            return e;
        };
        auto check = [&](const Expected &e, bool computing, const char *when) {
            QVERIFY2(typed->Label1->text() == e.typed, qPrintable(QLatin1String(when) + QStringLiteral(": ") + typed->Label1->text()));
            QVERIFY2(form->Label2->text().contains(e.main) == computing,
                     qPrintable(QLatin1String(when) + QStringLiteral(": ") + form->Label2->text()));
            const QStringList box = LettersBox::lines(form->ListBox1);
            QVERIFY2(box.contains(e.lettersBox) == computing, qPrintable(QLatin1String(when) + QStringLiteral(": ") + box.mid(0, 6).join(u'|')));
        };
        check(expected(kT1, true, false), true, "T1 current");

        struct Step { const char *when; std::function<void()> act; Linear t; bool computing; bool numeric; };
        const Step steps[] = {
            {"T2 made current", [&] { makeCurrent(QStringLiteral("t2")); }, kT2, true, false},
            {"numeric ordering from the display box's menu", [&] { form->N160->trigger(); }, kT2, true, true},
            {"T1 made current", [&] { makeCurrent(QStringLiteral("t1")); }, kT1, true, true},
            {"numeric ordering off in the code window", [&] { codes()->CheckBox1->setChecked(false); }, kT1, true, false},
            {"code computation off", [&] { codes()->N99->setChecked(false); }, kT1, false, false},
            {"code computation on", [&] { codes()->N99->setChecked(true); }, kT1, true, false},
        };
        for (const Step &s : steps) {
            s.act();
            check(expected(s.t, s.computing, s.numeric), s.computing, s.when);
        }
    }

    void surahDisplayItemInVerseModeOnlyTicks()
    {
        const QString shown = form->RichEdit1->toPlainText();
        form->N271->trigger();
        QVERIFY(!form->N271->isChecked());
        QCOMPARE(form->RichEdit1->toPlainText(), shown);
        form->N271->trigger();
        QVERIFY(form->N271->isChecked());
        QCOMPARE(form->RichEdit1->toPlainText(), shown);
    }
};

QTEST_MAIN(TestCodeTables)
#include "tst_codetables.moc"
