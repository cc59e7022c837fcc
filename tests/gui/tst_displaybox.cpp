// The shared display box and letters box on their own, without the main window: the
// colouring routines follow the match options and colours they are given, the k-th
// occurrence returns the letters and words up to it, a box that fits its height draws its
// text whole, and the letters box lists the letters of a text in each order.
#include "Colouring.h"
#include "DisplayBox.h"
#include "LettersBox.h"
#include "WholeLines.h"

#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

Q_DECLARE_METATYPE(Tri::MatchOptions)
Q_DECLARE_METATYPE(Letters::Order)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

const QColor kMatch(255, 0, 0);
const QColor kText(0, 128, 0);

Tri::MatchOptions options(bool exact, bool independent)
{
    Tri::MatchOptions o;
    o.exact = exact;
    o.independent = independent;
    return o;
}

const Tri::MatchOptions kLoose = options(false, false);

// A box of a result window's size that fits its text to its height, shown with the text in
// the face at 45 pixels, its scroll bar first set off as the result windows set it.
std::unique_ptr<DisplayBox> fittedBox(const QString &face, const QString &text)
{
    auto fitted = std::make_unique<DisplayBox>();
    fitted->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitted->setFixedSize(500, 82);
    QFont f(face);
    f.setPixelSize(45);
    fitted->setFont(f);
    fitted->fitTextToHeight();
    fitted->setPlainText(text);
    fitted->show();
    return fitted;
}

// Forty words with marks above and below: several lines in the box even at half of 45 pixels.
QString longText()
{
    const QString verse = QStringLiteral("يَا أَيُّهَا الَّذِينَ آمَنُوا إِذَا تَدَايَنْتُمْ بِدَيْنٍ إِلَىٰ أَجَلٍ مُسَمًّى فَاكْتُبُوهُ");
    return QStringList(4, verse).join(u' ');
}

} // namespace

class TestDisplayBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<DisplayBox> box;

    void write(const QString &text)
    {
        box->setPlainText(text);
        DisplayBox::style(box.get(), kText);
    }

private slots:
    void init()
    {
        box = std::make_unique<DisplayBox>();
        box->resize(600, 200);
        box->show();
    }
    void cleanup() { box.reset(); }

    void setUpIsARightToLeftReadOnlyBox()
    {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        const QTextOption opt = box->document()->defaultTextOption();
        QCOMPARE(opt.textDirection(), Qt::RightToLeft);
        QCOMPARE(opt.alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(opt.wrapMode(), QTextOption::WordWrap);
    }

    void talweenColoursEveryMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Tri::MatchOptions>("o");
        QTest::addColumn<int>("L");      // -1: the whole text
        QTest::addColumn<int>("start");
        QTest::addColumn<Positions>("expected");

        // kataba 0-2, alkitab 4-9 (kaf, teh, then alef: no match), kataba 11-13.
        const QString kutub = QStringLiteral("كتب الكتاب كتب");
        QTest::newRow("every match, a near miss between") << kutub << QStringLiteral("كتب") << kLoose << -1 << 0
                                                           << range(0, 3) + range(11, 3);
        QTest::newRow("walk from after the first word") << kutub << QStringLiteral("كتب") << kLoose << -1 << 3
                                                         << range(11, 3);
        QTest::newRow("walk cut before the last letter") << kutub << QStringLiteral("كتب") << kLoose << 13 << 0
                                                          << range(0, 3);
        // katabahu 4-7 holds kataba inside a word.
        QTest::newRow("inside a word, loose") << QStringLiteral("كتب كتبه") << QStringLiteral("كتب") << kLoose << -1 << 0
                                              << range(0, 3) + range(4, 3);
        QTest::newRow("inside a word, whole words only")
            << QStringLiteral("كتب كتبه") << QStringLiteral("كتب") << options(false, true) << -1 << 0 << range(0, 3);
        // kaf fatha teh fatha beh: the marks inside the match are coloured.
        const QString marked = QStringLiteral("\u0643\u064E\u062A\u064E\u0628");
        QTest::newRow("marks inside a match") << marked << QStringLiteral("كتب") << kLoose << -1 << 0 << range(0, 5);
        QTest::newRow("exact: marks break the match") << marked << QStringLiteral("كتب") << options(true, false) << -1
                                                      << 0 << Positions{};
        // CR LF is one paragraph break in the document: text 5-7 is document 4-6.
        QTest::newRow("across a line break") << QStringLiteral("كتب\r\nكتب") << QStringLiteral("كتب") << kLoose << -1
                                             << 0 << range(0, 3) + range(4, 3);
    }

    void talweenColoursEveryMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(Tri::MatchOptions, o);
        QFETCH(int, L);
        QFETCH(int, start);
        QFETCH(Positions, expected);
        write(text);
        QVERIFY(inColour(box.get(), kMatch).isEmpty());
        DisplayBox::talween(L < 0 ? int(text.size()) : L, text, start, box.get(), pattern, o, kMatch);
        QCOMPARE(inColour(box.get(), kMatch), expected);
        // The rest keeps the text colour.
        Positions rest;
        for (int p : inColour(box.get(), QColor()))
            if (!expected.contains(p))
                rest.append(p);
        QCOMPARE(inColour(box.get(), kText), rest);
        QVERIFY(!box->textCursor().hasSelection());
    }

    void talweenNihayaColoursTheMatchAtTheEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Positions>("anchored");
        QTest::addColumn<Positions>("plain");
        // The pattern abjab overlaps itself by ab. In abjabjab a plain walk takes 0-4 and
        // misses 3-7; anchored at the end the tail of five letters starts at 3, nothing
        // lies wholly before it, and 3-7 is coloured.
        QTest::newRow("overlapping matches") << QStringLiteral("ابجابجاب") << range(3, 5) << range(0, 5);
        // abjab 0-4, blank, abjabjab 6-13: the tail starts at 9; 0-4 lies before it.
        QTest::newRow("a whole match before the tail")
            << QStringLiteral("ابجاب ابجابجاب") << range(0, 5) + range(9, 5) << range(0, 5) + range(6, 5);
    }

    void talweenNihayaColoursTheMatchAtTheEnd()
    {
        QFETCH(QString, text);
        QFETCH(Positions, anchored);
        QFETCH(Positions, plain);
        const QString pattern = QStringLiteral("ابجاب");
        write(text);
        DisplayBox::talween_nihaya(text, 5, box.get(), pattern, kLoose, kMatch);
        QCOMPARE(inColour(box.get(), kMatch), anchored);
        write(text);
        DisplayBox::talween(int(text.size()), text, 0, box.get(), pattern, kLoose, kMatch);
        QCOMPARE(inColour(box.get(), kMatch), plain);
    }

    void talweenMo3ayanColoursAndCountsTheKthMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("L");        // -1: the whole text
        QTest::addColumn<int>("first");    // document range of the coloured occurrence; -1: none
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("letters");  // up to the end of the occurrence
        QTest::addColumn<int>("words");

        // kataba 0-2, alkitab 4-9, kataba 11-13, kataba 15-17.
        const QString kutub = QStringLiteral("كتب الكتاب كتب كتب");
        const QString k = QStringLiteral("كتب");
        QTest::newRow("first") << kutub << k << 1 << -1 << 0 << 3 << 3 << 1;
        QTest::newRow("second, past the near miss") << kutub << k << 2 << -1 << 11 << 3 << 12 << 3;
        QTest::newRow("third") << kutub << k << 3 << -1 << 15 << 3 << 15 << 4;
        QTest::newRow("beyond the last") << kutub << k << 4 << -1 << -1 << 0 << 0 << 0;
        QTest::newRow("third cut off by L") << kutub << k << 3 << 17 << -1 << 0 << 0 << 0;
        QTest::newRow("k of zero") << kutub << k << 0 << -1 << -1 << 0 << 0 << 0;
        // beh fatha seen fatha tah fatha: the second fatha (3) and the seen carrying it (2).
        QTest::newRow("marks only: the carrying letter too")
            << QStringLiteral("\u0628\u064E\u0633\u064E\u0637\u064E") << QStringLiteral("\u064E") << 2 << -1 << 2 << 2
            << 2 << 1;
        // Text 5-7 is document 4-6; a line break counts as a word break.
        QTest::newRow("after a line break") << QStringLiteral("كتب\r\nكتب") << k << 2 << -1 << 4 << 3 << 6 << 2;
    }

    void talweenMo3ayanColoursAndCountsTheKthMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, k);
        QFETCH(int, L);
        QFETCH(int, first);
        QFETCH(int, length);
        QFETCH(int, letters);
        QFETCH(int, words);
        write(text);
        int calls = 0;
        bool selectedBeforeHook = true;
        const auto found = DisplayBox::talween_mo3ayan(k, L < 0 ? int(text.size()) : L, box.get(), pattern, text,
                                                       kLoose, kMatch, [&] {
                                                           ++calls;
                                                           selectedBeforeHook = box->textCursor().hasSelection();
                                                       });
        if (first < 0) {
            QVERIFY(!found);
            QCOMPARE(calls, 0);
            QVERIFY(inColour(box.get(), kMatch).isEmpty());
            QVERIFY(!box->textCursor().hasSelection());
            return;
        }
        QVERIFY(found);
        QCOMPARE(found->letters, letters);
        QCOMPARE(found->words, words);
        QCOMPARE(inColour(box.get(), kMatch), range(first, length));
        // The hook runs once, before the occurrence is selected.
        QCOMPARE(calls, 1);
        QVERIFY(!selectedBeforeHook);
        QCOMPARE(box->textCursor().selectionStart(), first);
        QCOMPARE(box->textCursor().selectionEnd(), first + length);
    }

    void styleResetsTheBox()
    {
        const QString text = QStringLiteral("كتب الكتاب كتب");
        write(text);
        QTextCursor marked(box->document());
        marked.setPosition(4);
        marked.setPosition(10, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontItalic(true);
        bold.setFontUnderline(true);
        marked.mergeCharFormat(bold);
        DisplayBox::talween(int(text.size()), text, 0, box.get(), QStringLiteral("كتب"), kLoose, kMatch);
        box->setTextCursor(marked);

        DisplayBox::style(box.get(), kText);
        QCOMPARE(inColour(box.get(), kText), range(0, int(text.size())));
        QVERIFY(!box->textCursor().hasSelection());
        QCOMPARE(box->textCursor().position(), 0);
        QTextCursor at(box->document());
        at.setPosition(7);
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Normal));
        QVERIFY(!at.charFormat().fontItalic());
        QVERIFY(!at.charFormat().fontUnderline());

        // No valid colour: the box's own text colour.
        const QColor own(10, 20, 30);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, own);
        box->setPalette(pal);
        DisplayBox::style(box.get(), QColor());
        QCOMPARE(inColour(box.get(), own), range(0, int(text.size())));
    }

    void styleOfAWindowAndTheDotlessText()
    {
        DisplayStyle d;
        d.font = QFont(QStringLiteral("Simplified Arabic"), 31);
        d.text = QColor(1, 2, 3);
        d.background = QColor(200, 201, 202);
        const QColor background = box->palette().color(QPalette::Base);
        DisplayBox::applyStyle(box.get(), d);
        QCOMPARE(box->font().family(), QStringLiteral("Simplified Arabic"));
        QCOMPARE(box->font().pointSizeF(), 31.0);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(1, 2, 3));
        QCOMPARE(box->palette().color(QPalette::Base), background);

        // beh yeh teh: dotless beh, dotless yeh, dotless beh; jeem zain meem: hah reh meem.
        QCOMPARE(DisplayBox::displayText(QStringLiteral("بيت جزم"), true), QStringLiteral("\u066E\u0649\u066E حرم"));
        QCOMPARE(DisplayBox::displayText(QStringLiteral("بيت جزم"), false), QStringLiteral("بيت جزم"));
    }

    void aBoxFittingItsHeightDrawsTheWholeTextAsLargeAsFits_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("fits at the font's size") << 30 << QStringLiteral("بسم") << false;
        QTest::newRow("marks above and below") << 60 << QStringLiteral("بِسْمِ اللَّهِ") << true;
        QTest::newRow("letters taller than the box") << 90 << QStringLiteral("بسم") << true;
    }

    // A face whose line is far taller than its letters, as the stand-in faces are: the box of
    // a result window's height shows the text whole and centred, at the font's size when its
    // ink fits and otherwise filling the box; the font keeps its size.
    void aBoxFittingItsHeightDrawsTheWholeTextAsLargeAsFits()
    {
        QFETCH(int, pixels);
        QFETCH(QString, text);
        QFETCH(bool, shrinks);
        QFont f(QStringLiteral("Amiri Quran"));
        f.setPixelSize(pixels);
        DisplayBox fitted;
        fitted.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fitted.setFixedSize(500, 82);
        fitted.fitTextToHeight();
        fitted.setPlainText(text);
        fitted.setFont(f);
        fitted.show();
        DisplayBox free;
        free.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        free.setFixedSize(500, 400);
        free.setFont(f);
        free.setPlainText(text);
        free.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fitted) && QTest::qWaitForWindowExposed(&free));
        QCOMPARE(fitted.font().pixelSize(), pixels);

        const InkRows ink = inkRows(&fitted), whole = inkRows(&free);
        const QString seen = QStringLiteral("rows %1..%2 of %3, %4 rows unfitted")
                                 .arg(ink.first).arg(ink.last).arg(ink.height).arg(whole.size());
        QVERIFY2(whole.first > 0 && whole.last < whole.height - 1, qPrintable(seen));
        QVERIFY2(ink.first > 0 && ink.last < ink.height - 1, qPrintable(seen));
        QVERIFY2(qAbs(ink.first - (ink.height - 1 - ink.last)) <= 2, qPrintable(seen));
        if (shrinks)
            QVERIFY2(ink.size() < whole.size() && ink.size() >= ink.height - 10, qPrintable(seen));
        else
            QVERIFY2(qAbs(ink.size() - whole.size()) <= 1, qPrintable(seen));
    }

    void aTextTooLongForTheBoxReadsWholeLineByLine_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<Qt::Key>("key");
        for (const char *face : {"Amiri Quran", "KacstOne", "Noto Kufi Arabic"}) {
            QTest::addRow("%s, by lines", face) << QString::fromLatin1(face) << Qt::Key_Down;
            QTest::addRow("%s, by pages", face) << QString::fromLatin1(face) << Qt::Key_PageDown;
        }
    }

    // A text that does not fit the box's height even at the least size: the scroll bar says
    // that more follows, and going down the box from its first view by lines or by pages, no
    // view cuts a line at an edge and every line, the last word's too, shows whole in a view.
    void aTextTooLongForTheBoxReadsWholeLineByLine()
    {
        QFETCH(QString, face);
        QFETCH(Qt::Key, key);
        const auto fitted = fittedBox(face, longText());
        QVERIFY(QTest::qWaitForWindowExposed(fitted.get()));
        const QVector<LineRows> lines = lineRows(fitted.get());
        QVERIFY2(lines.size() >= 3 && lines.last().bottom - lines.first().top > fitted->viewport()->height(),
                 qPrintable(QString::number(lines.size())));
        QStringList faults = notReadWhole(fitted.get(), viewsGoingDown(fitted.get(), key));
        if (!fitted->verticalScrollBar()->isVisible())
            faults.prepend(QStringLiteral("no scroll bar"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The scroll bar of a long text stops only where a view of whole lines starts: a value set
    // between those places moves on to one of them in the direction of the move, at least to
    // the next. Shortened, the text fits the box again, centred, with no scroll bar.
    void aLongTextStopsOnWholeLinesAndFitsAgainOnceShort()
    {
        const auto fitted = fittedBox(QStringLiteral("Amiri Quran"), longText());
        QVERIFY(QTest::qWaitForWindowExposed(fitted.get()));
        QScrollBar *bar = fitted->verticalScrollBar();
        QVector<int> stops;
        for (const View &v : viewsGoingDown(fitted.get(), Qt::Key_Down))
            stops << v.scroll;
        QVERIFY2(stops.size() >= 3, qPrintable(QString::number(stops.size())));
        QVERIFY(bar->maximum() - stops.last() <= 1);  // the bar ends where the text does

        // From the first stop and from the last, set to every value of the bar.
        auto landsWell = [&](qsizetype from, int v) {
            bar->setValue(stops[from]);
            bar->setValue(v);
            const qsizetype at = stops.indexOf(bar->value());
            if (at < 0)
                return false;
            if (v > stops[from] && from < stops.size() - 1) {
                qsizetype reach = from + 1;  // the first stop at or past the value
                while (reach < stops.size() - 1 && stops[reach] < v)
                    ++reach;
                return at > from && at <= reach;
            }
            if (v < stops[from] && from > 0) {
                qsizetype reach = from - 1;
                while (reach > 0 && stops[reach] > v)
                    --reach;
                return at < from && at >= reach;
            }
            return at == from;
        };
        QStringList wrong;
        for (const qsizetype from : {qsizetype(0), stops.size() - 1})
            for (int v = bar->minimum(); v <= bar->maximum(); ++v)
                if (!landsWell(from, v))
                    wrong << QStringLiteral("from %1 to %2: at %3").arg(stops[from]).arg(v).arg(bar->value());
        QStringList stopList;
        for (const int v : stops)
            stopList << QString::number(v);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("stops %1; ").arg(stopList.join(u' ')) + wrong.mid(0, 10).join(u"; ")));

        fitted->setPlainText(QStringLiteral("بِسْمِ اللَّهِ"));
        QCoreApplication::processEvents();
        QVERIFY(!bar->isVisible());
        const InkRows ink = inkRows(fitted.get());
        const QString seen = QStringLiteral("rows %1..%2 of %3").arg(ink.first).arg(ink.last).arg(ink.height);
        QVERIFY2(ink.first > 0 && ink.last < ink.height - 1, qPrintable(seen));
        QVERIFY2(qAbs(ink.first - (ink.height - 1 - ink.last)) <= 2, qPrintable(seen));
        QVERIFY2(ink.size() >= ink.height - 10, qPrintable(seen));
    }

    void lettersBoxListsTheLettersInEachOrder_data()
    {
        QTest::addColumn<Letters::Order>("order");
        QTest::addColumn<QStringList>("letterLines");
        QTest::addColumn<QStringList>("absentLines");
        // teh 3, kaf 1, beh 2; the alphabet lam kaf alef beh teh lacks lam and alef.
        const QString t = QStringLiteral(" 003 = ت"), k = QStringLiteral(" 001 = ك"), b = QStringLiteral(" 002 = ب");
        const QString lam = QStringLiteral("0 = ل"), alef = QStringLiteral("0 = ا");
        QTest::newRow("descending") << Letters::Order::Descending << QStringList{t, b, k} << QStringList{lam, alef};
        QTest::newRow("ascending") << Letters::Order::Ascending << QStringList{k, b, t} << QStringList{alef, lam};
        QTest::newRow("first seen") << Letters::Order::Occurrence << QStringList{t, k, b} << QStringList{lam, alef};
        QTest::newRow("alphabetical") << Letters::Order::Alphabetical << QStringList{b, t, k} << QStringList{lam, alef};
    }

    void lettersBoxListsTheLettersInEachOrder()
    {
        QFETCH(Letters::Order, order);
        QFETCH(QStringList, letterLines);
        QFETCH(QStringList, absentLines);
        Letters::Context ctx;
        ctx.order = order;
        ctx.scheme = Letters::Scheme::Detailed;
        ctx.firstScript = false;
        ctx.setchar = QStringLiteral("لكابت");
        QListWidget list;
        LettersBox::showText(&list, QStringLiteral("تتت ك بب"), QStringLiteral("000"), ctx);
        const QStringList expected = QStringList{QStringLiteral("الحروف 3"), QStringLiteral("----------------")}
                                     + letterLines
                                     + QStringList{QStringLiteral(" ----------------"), QStringLiteral("حروف لم تذكر 2"),
                                                   QStringLiteral(" ----------------")}
                                     + absentLines;
        QStringList got;
        for (int i = 0; i < list.count(); ++i)
            got.append(list.item(i)->text());
        QCOMPARE(got, expected);
    }

    void lettersBoxFoldsByTheSchemeAndKeepsItsLinesForAnEmptyText()
    {
        Letters::Context ctx;
        ctx.order = Letters::Order::Descending;
        ctx.firstScript = false;
        ctx.setchar = QStringLiteral("اأ");
        LettersBox box;
        // Alef with hamza above and alef: two letters in detail, one under the 29 letters.
        LettersBox::showText(&box, QStringLiteral("أاأ"), QStringLiteral("00"), ctx);
        QCOMPARE(box.item(0)->text(), QStringLiteral("الحروف 2"));
        QCOMPARE(box.item(2)->text(), QStringLiteral(" 02 = أ"));
        QCOMPARE(box.item(3)->text(), QStringLiteral(" 01 = ا"));
        ctx.scheme = Letters::Scheme::Hija;
        LettersBox::showText(&box, QStringLiteral("أاأ"), QStringLiteral("00"), ctx);
        QCOMPARE(box.item(0)->text(), QStringLiteral("الحروف 1"));
        QCOMPARE(box.item(2)->text(), QStringLiteral(" 03 = ا"));
        const int lines = box.count();
        LettersBox::showText(&box, QString(), QStringLiteral("00"), ctx);
        QCOMPARE(box.count(), lines);
        LettersBox::showText(nullptr, QStringLiteral("أ"), QStringLiteral("00"), ctx);

        // The look of the box and its columns.
        QCOMPARE(box.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(box.flow(), QListView::TopToBottom);
        QVERIFY(box.isWrapping());
        box.resize(400, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        LettersBox::setLines(&box, {QStringLiteral(" 1 = ا"), QStringLiteral(" 2 = ب")});
        QCOMPARE(box.count(), 2);
        LettersBox::applyColumns(&box, 4);
        QCOMPARE(box.gridSize(), QSize(box.viewport()->width() / 4, 19));
        // A line wider than its column widens every column.
        box.addItem(QString(60, QChar(u'ب')));
        LettersBox::applyColumns(&box, 4);
        QCOMPARE(box.gridSize().width(), QFontMetrics(box.font()).horizontalAdvance(QString(60, QChar(u'ب'))) + 12);
    }
};

QTEST_MAIN(TestDisplayBox)
#include "tst_displaybox.moc"
