#pragma once
// A string grid over StringGridData: row 0 is the heading row (shown in the header),
// rows 1..RowCount-1 are the data rows. Cells outside the visible counts keep their text.
#include "StringGrid.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <QSet>

class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    StringGridData &store() { return m_data; }
    const StringGridData &store() const { return m_data; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    void setCell(int col, int row, const QString &text);
    void setRowCount(int n);
    void setColCount(int n);
    void beginBulk();
    void endBulk();

private:
    StringGridData m_data;
    int m_bulk = 0;
    int m_bulkRows = 0;  // counts the view was told when the bulk write began
    int m_bulkCols = 0;
};

// Makes a table select whole rows, as the program's tables do: the arrows move between rows,
// and Tab and Shift+Tab go on to the next and previous control, as from any other control
// (walking the cells of a row that is selected whole would show nothing).
void selectWholeRows(QTableView *table);

class TStringGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TStringGrid(QWidget *parent = nullptr);

    GridModel *gridModel() const { return m_model; }
    StringGridData &store() { return m_model->store(); }

    QString Cells(int col, int row) const { return m_model->store().cell(col, row); }
    void setCells(int col, int row, const QString &text) { m_model->setCell(col, row, text); }
    int RowCount() const { return m_model->store().rowCount(); }
    void setRowCount(int n) { m_model->setRowCount(n); }
    int ColCount() const { return m_model->store().colCount(); }
    void setColCount(int n);
    // Sets a column's width (0 hides it); the column still widens to show its heading and
    // its sample texts whole. A width the user drags by hand is kept until set again here.
    void setColWidth(int col, int width);
    int ColWidth(int col) const { return col < m_widths.size() ? m_widths[col] : 64; }
    // Texts the column always has room for (the widest label it can hold, for example).
    void setColumnSamples(int col, const QStringList &samples);
    // The width the column is shown with (0 while hidden), before the stretch column's share.
    int fittedWidth(int col) const;
    void setDefaultRowHeight(int h);
    // A column that takes the room the others leave (never narrower than its own width);
    // -1 for none.
    void setStretchColumn(int col) { m_stretchCol = col; applyWidths(); }

    // The leading columns drawn as fixed cells (shaded, never highlighted); the user sizes
    // a row by dragging its border within them.
    void setFixedCols(int n);
    int FixedCols() const { return m_fixedCols; }

    // Current row (1-based grid row; 0 when there is none).
    int Row() const;
    void setRow(int row);
    // First and last selected grid rows (both = Row() when one row is selected).
    int selectionTop() const;
    int selectionBottom() const;

    // Bulk writes: the view is told once at the end.
    void beginUpdate() { m_model->beginBulk(); }
    void endUpdate() { m_model->endBulk(); applyWidths(); }

signals:
    void currentRowChanged(int row);
    void released();

protected:
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void applyWidths();
    void headerSectionResized(int col, int newSize);
    int headingWidth(int col) const;
    int samplesWidth(int col) const;
    bool inFixedCols(int x) const;
    int rowBorderAt(const QPoint &pos) const;  // view row whose lower border lies at pos; -1 none
    GridModel *m_model;
    QVector<int> m_widths;
    int m_stretchCol = -1;
    QSet<int> m_userWidths;                  // columns the user has sized by hand
    QVector<QStringList> m_samples;
    mutable QVector<int> m_sampleWidths;     // widths of the samples in the current font; -1 unknown
    bool m_applying = false;                 // the grid itself is setting the widths
    bool m_headerPressed = false;            // the mouse is down on the heading row
    int m_fixedCols = 0;
    int m_sizingRow = -1;                    // view row being sized by the user
    int m_sizingFrom = 0;                    // where the drag started, and the row's height then
    int m_sizingHeight = 0;
};
