/*
 * Shows a string grid in a Qt table view, with the first row of the data used as the column
 * headers. GridModel exposes the data rows from 1 onward as model rows from 0 onward. Each setter
 * signals the view about inserted, removed or changed rows, columns and cells. Between beginBulk
 * and endBulk those signals are held back, and one model reset covers the whole batch. TStringGrid
 * reports rows 1-based, the same way the data counts them, and keeps a per-column width list that
 * it reapplies after every reset and every column insertion.
 */
#include "TStringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

int GridModel::rowCount(const QModelIndex &parent) const
{
    // Data row 0 is the header, so a store of 5 rows gives 4 model rows; an empty store gives 0,
    // not -1.
    return parent.isValid() ? 0 : qMax(0, m_data.rowCount() - 1);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_data.colCount();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // Model row r reads data row r + 1.
    const QString t = m_data.cell(index.column(), index.row() + 1);
    // A tooltip request gets an empty value, so cells carry no hint of their own.
    if (role == Qt::ToolTipRole)
        return {};
    // When a displayFilter is set, it may rewrite the shown text per column; the stored cell is
    // left as it is.
    return displayFilter ? displayFilter(index.column(), t) : t;
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return m_data.cell(section, 0);
    // Vertical sections are numbered from 1.
    return section + 1;
}

void GridModel::setCell(int col, int row, const QString &text)
{
    // The store is written even in bulk mode; only the signals wait for the reset in endBulk.
    m_data.setCell(col, row, text);
    if (m_bulk)
        return;
    // Row 0 is the header, so it refreshes the horizontal header; any other row maps to model row
    // row - 1, e.g. setCell(2, 5, t) signals model row 4, column 2. The bounds check keeps the
    // signal to indexes the model has.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else if (row < m_data.rowCount() && col < m_data.colCount())
        emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void GridModel::setRowCount(int n)
{
    if (m_bulk) {
        m_data.setRowCount(n);
        return;
    }
    // n counts the header row too. With 4 stored rows (3 model rows), setRowCount(6) gives after =
    // 5 and inserts model rows 3..4. The begin call must come before the store changes, as Qt's
    // model rules require.
    const int before = rowCount();
    const int after = qMax(0, n - 1);
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_data.setRowCount(n);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_data.setRowCount(n);
        endRemoveRows();
    } else {
        m_data.setRowCount(n);
    }
}

void GridModel::setColCount(int n)
{
    if (m_bulk) {
        m_data.setColCount(n);
        return;
    }
    // Columns have no header offset: growing from 2 to 5 inserts columns 2..4.
    const int before = m_data.colCount();
    if (n > before) {
        beginInsertColumns({}, before, n - 1);
        m_data.setColCount(n);
        endInsertColumns();
    } else if (n < before) {
        beginRemoveColumns({}, n, before - 1);
        m_data.setColCount(n);
        endRemoveColumns();
    }
}

void GridModel::beginBulk()
{
    // Calls nest: only the outermost beginBulk starts a reset, and only the matching outermost
    // endBulk ends it.
    if (m_bulk++ == 0)
        beginResetModel();
}

void GridModel::endBulk()
{
    // An endBulk with no open beginBulk is ignored, so the counter never goes below zero.
    if (m_bulk > 0 && --m_bulk == 0)
        endResetModel();
}

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), m_model(new GridModel(this))
{
    setModel(m_model);
    // Whole rows are selected in one contiguous block, and cells cannot be edited in place.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
    // Re-emits the view's current row as a 1-based data row, so listeners use the same row numbers
    // as the cell store; a cleared current index emits nothing.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur, const QModelIndex &) {
                if (cur.isValid())
                    emit currentRowChanged(cur.row() + 1);
            });
    // A reset or a column insertion recreates the columns, so the stored widths and hidden states
    // are applied again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TStringGrid::applyWidths);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &TStringGrid::applyWidths);
}

void TStringGrid::setColCount(int n)
{
    m_model->setColCount(n);
    applyWidths();
}

void TStringGrid::setColWidth(int col, int width)
{
    // Columns not yet in the list are padded with 64. For example, setColWidth(5, 100) on a
    // two-entry list appends 64 for columns 2..5 and then sets column 5 to 100.
    while (m_widths.size() <= col)
        m_widths.append(64);
    m_widths[col] = width;
    // A width for a column the grid does not have yet is only stored, and applyWidths uses it once
    // the column exists. A width of 0 or less hides the column.
    if (col < ColCount()) {
        setColumnHidden(col, width <= 0);
        if (width > 0)
            setColumnWidth(col, width);
    }
}

void TStringGrid::applyWidths()
{
    for (int c = 0; c < ColCount(); ++c) {
        const int w = ColWidth(c);
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, w);
    }
}

void TStringGrid::setDefaultRowHeight(int h)
{
    // The minimum section size is set to at most 8: h = 20 gives a minimum of 8, while h = 5 gives
    // 5.
    verticalHeader()->setMinimumSectionSize(qMin(h, 8));
    verticalHeader()->setDefaultSectionSize(h);
}

int TStringGrid::Row() const
{
    const QModelIndex cur = currentIndex();
    // Returns 0 when there is no current cell; otherwise the data row, counting from 1.
    return cur.isValid() ? cur.row() + 1 : 0;
}

void TStringGrid::setRow(int row)
{
    // The header row and rows past the end are ignored.
    if (row < 1 || row >= RowCount())
        return;
    int col = 1;
    // Starts at column 1 and skips hidden columns, but stops at the last column even if it is
    // hidden. With 4 columns where columns 1 and 2 are hidden, column 3 is chosen.
    while (col < ColCount() - 1 && isColumnHidden(col))
        ++col;
    const QModelIndex idx = m_model->index(row - 1, col);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

int TStringGrid::selectionTop() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return Row();
    // Takes the lowest selected model row and converts it to a data row. When nothing is selected,
    // it falls back to the current row.
    int top = rows.first().row();
    for (const QModelIndex &i : rows)
        top = qMin(top, i.row());
    return top + 1;
}

int TStringGrid::selectionBottom() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return Row();
    // Same as selectionTop, but with the highest selected row.
    int bottom = rows.first().row();
    for (const QModelIndex &i : rows)
        bottom = qMax(bottom, i.row());
    return bottom + 1;
}

void TStringGrid::keyReleaseEvent(QKeyEvent *e)
{
    // The view handles the key first; the released signal only comes afterwards.
    QTableView::keyReleaseEvent(e);
    emit released();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *e)
{
    QTableView::mouseReleaseEvent(e);
    emit released();
}
