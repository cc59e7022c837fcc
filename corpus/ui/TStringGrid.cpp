#include "TStringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

int GridModel::rowCount(const QModelIndex &parent) const
{
    // During a bulk write the view keeps seeing the counts it was last told.
    return parent.isValid() ? 0 : qMax(0, (m_bulk ? m_bulkRows : m_data.rowCount()) - 1);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : (m_bulk ? m_bulkCols : m_data.colCount());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const QString t = m_data.cell(index.column(), index.row() + 1);
    if (role == Qt::ToolTipRole)
        return {};
    return displayFilter ? displayFilter(index.column(), t) : t;
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return m_data.cell(section, 0);
    return section + 1;
}

void GridModel::setCell(int col, int row, const QString &text)
{
    m_data.setCell(col, row, text);
    if (m_bulk)
        return;
    // Only cells the view shows are announced; the others show when their row or column does.
    if (col >= m_data.colCount())
        return;
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else if (row < m_data.rowCount())
        emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void GridModel::setRowCount(int n)
{
    if (m_bulk) {
        m_data.setRowCount(n);
        return;
    }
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
    if (m_bulk++ == 0) {
        m_bulkRows = m_data.rowCount();
        m_bulkCols = m_data.colCount();
    }
}

void GridModel::endBulk()
{
    if (m_bulk != 1) {
        m_bulk = qMax(0, m_bulk - 1);
        return;
    }
    if (m_bulkRows == m_data.rowCount() && m_bulkCols == m_data.colCount()) {
        // Same shape: the current row and the selection stay.
        m_bulk = 0;
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    beginResetModel();
    m_bulk = 0;
    endResetModel();
}

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), m_model(new GridModel(this))
{
    setModel(m_model);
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
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur, const QModelIndex &) {
                if (cur.isValid())
                    emit currentRowChanged(cur.row() + 1);
            });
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
    while (m_widths.size() <= col)
        m_widths.append(64);
    m_widths[col] = width;
    if (col < ColCount())
        applyWidths();
}

void TStringGrid::applyWidths()
{
    int others = 0;
    for (int c = 0; c < ColCount(); ++c) {
        const int w = ColWidth(c);
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, w);
        if (w > 0 && c != m_stretchCol)
            others += w;
    }
    if (m_stretchCol >= 0 && m_stretchCol < ColCount() && ColWidth(m_stretchCol) > 0)
        setColumnWidth(m_stretchCol, qMax(ColWidth(m_stretchCol), viewport()->width() - others));
}

void TStringGrid::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    applyWidths();
}

void TStringGrid::setDefaultRowHeight(int h)
{
    verticalHeader()->setMinimumSectionSize(qMin(h, 8));
    verticalHeader()->setDefaultSectionSize(h);
}

int TStringGrid::Row() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.row() + 1 : 0;
}

void TStringGrid::setRow(int row)
{
    if (row < 1 || row >= RowCount())
        return;
    int col = 1;
    while (col < ColCount() - 1 && isColumnHidden(col))
        ++col;
    const QModelIndex idx = m_model->index(row - 1, col);
    const bool same = Row() == row;
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
    // Making a row current from code runs the current-row handler even when it already was.
    if (same)
        emit currentRowChanged(row);
}

int TStringGrid::selectionTop() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return Row();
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
    int bottom = rows.first().row();
    for (const QModelIndex &i : rows)
        bottom = qMax(bottom, i.row());
    return bottom + 1;
}

void TStringGrid::keyReleaseEvent(QKeyEvent *e)
{
    QTableView::keyReleaseEvent(e);
    emit released();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *e)
{
    QTableView::mouseReleaseEvent(e);
    emit released();
}
