// The model behind every grid of the program, checked by Qt's model tester while rows come
// and go, cells are written and the repetition column is added and removed.
#include "HeadingMeasure.h"
#include "TStringGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A model of the verse table's shape: heading row plus `dataRows` rows, eight columns,
// every cell named after its place so that a moved or lost cell shows.
QString cellName(int col, int row)
{
    return QStringLiteral("c%1r%2").arg(col).arg(row);
}

void fill(GridModel &m, int dataRows, int cols)
{
    m.setColCount(cols);
    m.setRowCount(dataRows + 1);
    for (int r = 0; r <= dataRows; ++r)
        for (int c = 0; c < cols; ++c)
            m.setCell(c, r, cellName(c, r));
}

QString shown(const GridModel &m, int viewRow, int col)
{
    return m.data(m.index(viewRow, col), Qt::DisplayRole).toString();
}

// First and last of the range reported by a rows/columns inserted or removed signal.
QPair<int, int> range(const QList<QVariant> &signalArgs)
{
    return {signalArgs.at(1).toInt(), signalArgs.at(2).toInt()};
}

} // namespace

class TestGridModel : public QObject
{
    Q_OBJECT

    GridModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;

private slots:
    void init()
    {
        model.beginBulk();
        model.setRowCount(0);
        model.setColCount(0);
        model.store().clearStore();
        model.endBulk();
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() { tester.reset(); }

    void rowCountChangesReportExactlyTheRowsThatCameOrWent()
    {
        fill(model, 10, 8);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.columnCount(), 8);

        struct Step {
            int gridRows;                 // the grid's row count, heading row included
            int viewRows;                 // what the view sees
            QPair<int, int> inserted;     // view rows reported inserted; (-1,-1) none
            QPair<int, int> removed;      // view rows reported removed; (-1,-1) none
        };
        const QPair<int, int> none{-1, -1};
        const QList<Step> steps = {
            {5, 4, none, {4, 9}},         // 10 data rows down to 4
            {5, 4, none, none},           // the same count again: nothing to tell
            {8, 7, {4, 6}, none},         // grows back over rows that kept their text
            {2, 1, none, {1, 6}},         // one data row, as after a search with one hit
            {1, 0, none, {0, 0}},         // the heading row alone
            {0, 0, none, none},           // nothing at all
            {12, 11, {0, 10}, none},      // beyond every row ever written
        };
        for (const Step &s : steps) {
            QSignalSpy ins(&model, &QAbstractItemModel::rowsInserted);
            QSignalSpy rem(&model, &QAbstractItemModel::rowsRemoved);
            model.setRowCount(s.gridRows);
            const QByteArray where = QByteArray::number(s.gridRows);
            const char *at = where.constData();
            QVERIFY2(model.rowCount() == s.viewRows, at);
            QVERIFY2(ins.size() == (s.inserted == none ? 0 : 1), at);
            QVERIFY2(rem.size() == (s.removed == none ? 0 : 1), at);
            if (!ins.isEmpty())
                QVERIFY2(range(ins.first()) == s.inserted, at);
            if (!rem.isEmpty())
                QVERIFY2(range(rem.first()) == s.removed, at);
        }
        // Rows hidden by the shrinking kept their text; rows never written are empty.
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(shown(model, r - 1, 3), cellName(3, r));
        QCOMPARE(shown(model, 10, 3), QString());
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), cellName(2, 0));
    }

    void cellWritesReachTheViewOnlyWhereItShowsThem()
    {
        fill(model, 3, 8);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy heading(&model, &QAbstractItemModel::headerDataChanged);

        struct Write {
            int col, row;
            int dataChanges, headingChanges;   // signals expected for this write
        };
        const QList<Write> writes = {
            {4, 2, 1, 0},     // a shown cell: view row 1
            {0, 1, 1, 0},     // the hidden key column is still a cell of the model
            {5, 0, 0, 1},     // the heading row goes to the header
            {4, 3, 1, 0},     // the last data row
            {4, 4, 0, 0},     // below the last row: kept for later, nothing shown
            {8, 1, 0, 0},     // right of the last column: kept for later
            {8, 0, 0, 0},     // the heading of a column not shown yet
        };
        for (const Write &w : writes) {
            changed.clear();
            heading.clear();
            model.setCell(w.col, w.row, QStringLiteral("new"));
            const QByteArray where = QByteArray::number(w.col) + ',' + QByteArray::number(w.row);
            const char *at = where.constData();
            QVERIFY2(changed.size() == w.dataChanges, at);
            QVERIFY2(heading.size() == w.headingChanges, at);
            if (w.dataChanges) {
                const QModelIndex index = changed.first().at(0).toModelIndex();
                QVERIFY2(index.row() == w.row - 1 && index.column() == w.col, at);
                QVERIFY2(shown(model, w.row - 1, w.col) == QStringLiteral("new"), at);
            }
        }
        QCOMPARE(model.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("new"));
        QCOMPARE(shown(model, 0, 3), cellName(3, 1));   // a neighbour left alone

        // The cells written outside come into view with the row and column they belong to.
        model.setRowCount(5);
        model.setColCount(9);
        QCOMPARE(shown(model, 3, 4), QStringLiteral("new"));
        QCOMPARE(shown(model, 0, 8), QStringLiteral("new"));
        QCOMPARE(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("new"));
    }

    void repetitionColumnComesAndGoesWithItsCells()
    {
        fill(model, 6, 8);
        const QString repetition = QStringLiteral("التكرار");
        for (int round = 0; round < 2; ++round) {
            QSignalSpy ins(&model, &QAbstractItemModel::columnsInserted);
            model.setColCount(9);
            QCOMPARE(ins.size(), 1);
            QCOMPARE(range(ins.first()), qMakePair(8, 8));
            QCOMPARE(model.columnCount(), 9);
            if (round == 0) {
                model.setCell(8, 0, repetition);
                for (int r = 1; r <= 6; ++r)
                    model.setCell(8, r, QString::number(r * r));
            }
            // The second time the column comes back with what the first time wrote.
            QCOMPARE(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), repetition);
            QCOMPARE(shown(model, 5, 8), QStringLiteral("36"));

            QSignalSpy rem(&model, &QAbstractItemModel::columnsRemoved);
            model.setColCount(8);
            QCOMPARE(rem.size(), 1);
            QCOMPARE(range(rem.first()), qMakePair(8, 8));
            QCOMPARE(model.columnCount(), 8);
            QCOMPARE(shown(model, 5, 7), cellName(7, 6));
        }
        // Writing into the removed column while it is away tells the view nothing.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy heading(&model, &QAbstractItemModel::headerDataChanged);
        model.setCell(8, 2, QStringLiteral("5"));
        model.setCell(8, 0, repetition);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(heading.size(), 0);
    }

    void bulkWritesTellTheViewOnceAtTheEnd()
    {
        fill(model, 4, 8);
        struct Bulk {
            const char *name;
            int gridRows, cols;   // shape after the bulk write
            bool reset;           // a new shape resets the view; the same shape only changes data
        };
        const QList<Bulk> bulks = {
            {"same shape", 5, 8, false},
            {"more rows and the repetition column", 9, 9, true},
            {"fewer rows", 3, 9, true},
            {"no data row", 1, 8, true},
            {"nothing", 0, 0, true},
            {"nothing again", 0, 0, false},
            {"refilled", 4, 8, true},
        };
        for (const Bulk &b : bulks) {
            QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            QSignalSpy rowsIn(&model, &QAbstractItemModel::rowsInserted);
            QSignalSpy rowsOut(&model, &QAbstractItemModel::rowsRemoved);
            const int rowsBefore = model.rowCount(), colsBefore = model.columnCount();
            model.beginBulk();
            model.beginBulk();   // nested: only the outer end tells the view
            model.setRowCount(b.gridRows);
            model.setColCount(b.cols);
            for (int r = 0; r < b.gridRows; ++r)
                for (int c = 0; c < b.cols; ++c)
                    model.setCell(c, r, QStringLiteral("%1/%2").arg(b.name).arg(r * 10 + c));
            model.endBulk();
            // Still inside the outer bulk write: the view keeps the counts it knew.
            QVERIFY2(model.rowCount() == rowsBefore && model.columnCount() == colsBefore, b.name);
            QVERIFY2(reset.isEmpty() && changed.isEmpty(), b.name);
            model.endBulk();
            QVERIFY2(rowsIn.isEmpty() && rowsOut.isEmpty(), b.name);
            QVERIFY2(reset.size() == (b.reset ? 1 : 0), b.name);
            QVERIFY2(changed.size() == (!b.reset && b.gridRows > 1 && b.cols > 0 ? 1 : 0), b.name);
            QVERIFY2(model.rowCount() == qMax(0, b.gridRows - 1) && model.columnCount() == b.cols, b.name);
            if (b.gridRows > 1 && b.cols > 2)
                QVERIFY2(shown(model, b.gridRows - 2, 2)
                             == QStringLiteral("%1/%2").arg(b.name).arg((b.gridRows - 1) * 10 + 2),
                         b.name);
        }
    }

    // A column is at least as wide as its heading, measured as the heading row measures it,
    // after each change of what the measure depends on: the heading's text (longer, shorter),
    // the grid's font, the sort mark, and none at a resize of the grid.
    void columnsFollowTheirHeadings()
    {
        TStringGrid grid;
        grid.setColCount(3);
        grid.setRowCount(2);
        grid.setStretchColumn(2);
        for (int c = 0; c < 3; ++c)
            grid.setColWidth(c, 20);
        grid.resize(600, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QHeaderView *header = grid.horizontalHeader();
        const auto check = [&](const char *after) {
            for (int c = 0; c < 2; ++c) {
                const int heading = headingMeasuredAfresh(header, c);
                QVERIFY2(grid.columnWidth(c) == qMax(20, heading),
                         qPrintable(QStringLiteral("%1, column %2: %3 wide, heading %4")
                                        .arg(QLatin1String(after)).arg(c).arg(grid.columnWidth(c)).arg(heading)));
            }
        };
        grid.setCells(0, 0, QStringLiteral("رقم"));
        grid.setCells(1, 0, QStringLiteral("نص"));
        check("short headings");
        grid.setCells(0, 0, QStringLiteral("عنوان طويل جدا لعمود الأرقام"));
        check("a longer heading");
        const int longer = grid.columnWidth(0);
        grid.setCells(0, 0, QStringLiteral("ع"));
        check("a shorter heading");
        QVERIFY(grid.columnWidth(0) < longer);
        grid.setCells(0, 0, QStringLiteral("عنوان طويل جدا لعمود الأرقام"));
        const int rowHeight = header->height();
        QFont larger = grid.font();
        larger.setPointSize(larger.pointSize() * 2);
        grid.setFont(larger);
        check("a larger font");
        QVERIFY(grid.columnWidth(0) > longer);
        // The heading row grows with the font to hold its text.
        QTRY_VERIFY(header->height() > rowHeight);
        QVERIFY2(header->height() >= QFontMetrics(header->font()).height(),
                 qPrintable(QStringLiteral("heading row %1 high").arg(header->height())));
        header->setSortIndicatorShown(true);
        header->setSortIndicator(1, Qt::AscendingOrder);
        grid.setCells(1, 0, QStringLiteral("نص"));   // the grid applies its widths again
        check("a sort mark");
        grid.resize(400, 200);
        QApplication::processEvents();
        check("a resize");
    }

    void longCellsAreDrawnAsTheStyleDrawsThemWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        const QString verse = QStringLiteral("إِنَّ الَّذِينَ كَفَرُوا سَوَاءٌ عَلَيْهِمْ ءَأَنذَرْتَهُمْ أَمْ لَمْ تُنذِرْهُمْ لَا يُؤْمِنُونَ ");
        QString ordering;
        for (int k = 0; k < 400; ++k)
            ordering += QString::number(k % 37 * 13) + QLatin1Char('.');
        QTest::newRow("long verse, narrow cell") << verse.repeated(12) << 120;
        QTest::newRow("long verse, wide cell") << verse.repeated(12) << 700;
        QTest::newRow("verse just past the cut") << verse.repeated(3) << 400;
        QTest::newRow("long verse that fits") << verse.repeated(2) << 3000;
        QTest::newRow("digits and dots") << ordering << 300;
    }
    void longCellsAreDrawnAsTheStyleDrawsThemWhole()
    {
        // The grid shortens a long text before drawing it; what shows must not change.
        QFETCH(QString, text);
        QFETCH(int, width);
        TStringGrid grid;
        grid.setLayoutDirection(Qt::RightToLeft);
        grid.beginUpdate();
        grid.setColCount(2);
        grid.setRowCount(2);
        grid.setFixedCols(0);
        grid.setCells(1, 1, text);
        grid.endUpdate();
        QStyledItemDelegate plain;
        const QModelIndex index = grid.model()->index(0, 1);   // row 1 of the grid
        auto draw = [&](QAbstractItemDelegate *delegate) {
            QStyleOptionViewItem opt;
            opt.initFrom(&grid);
            opt.widget = &grid;
            opt.rect = QRect(0, 0, width, 30);
            opt.textElideMode = grid.textElideMode();
            opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            QImage image(width, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate->paint(&painter, opt, index);
            return image;
        };
        const QImage drawn = draw(grid.itemDelegate());
        QImage blank(drawn.size(), drawn.format());
        blank.fill(Qt::white);
        QVERIFY(drawn != blank);   // the text is drawn
        QCOMPARE(drawn, draw(&plain));
    }
};

QTEST_MAIN(TestGridModel)
#include "tst_gridmodel.moc"
