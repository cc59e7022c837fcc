#include "TStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>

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
    if (role != Qt::DisplayRole)
        return {};
    return m_data.cell(index.column(), index.row() + 1);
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

namespace {

// Fixed cells are drawn in the button face and are never highlighted with their row.
class FixedCellsDelegate : public QStyledItemDelegate
{
public:
    explicit FixedCellsDelegate(TStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        cutLongText(opt);
        if (index.column() < m_grid->FixedCols()) {
            opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            opt.backgroundBrush = opt.palette.button();
            opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::ButtonText));
        }
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }

    // The style lays out a cell's whole text, several times, for the little of it that the
    // cell shows: a long verse costs far more than its cell. A one-line text that elides at
    // its end is cut once it is surely more than twice the cell's width, so that it still
    // overflows and is drawn exactly as before.
    static void cutLongText(QStyleOptionViewItem &opt)
    {
        constexpr int kLongText = 160;
        if (opt.text.size() < kLongText || opt.rect.width() <= 0 || opt.textElideMode != Qt::ElideRight
            || (opt.features & QStyleOptionViewItem::WrapText) || opt.text.contains(QChar::LineSeparator)
            || opt.text.contains(QLatin1Char('\n')))
            return;
        const int limit = 2 * opt.rect.width() + 64;
        int width = 0;
        const int n = int(opt.text.size());
        for (int i = 0; i < n - 1; ++i) {
            width += opt.fontMetrics.horizontalAdvance(opt.text.at(i));
            if (width > limit && !opt.text.at(i).isHighSurrogate()) {
                opt.text.truncate(i + 1);
                return;
            }
        }
    }

private:
    TStringGrid *m_grid;
};

constexpr int kRowGrip = 3;  // pixels either side of a row border that pick it up

// The heading row of a grid. Qt measures a heading by shaping its text, which costs, and it does
// so often: for the row's size hint, again after every change of a column's width (which the
// grid's last column makes at every resize of the grid), and for the heading's own measure,
// which the grid asks for as it applies its widths, again at every resize too. A grid's headings
// are text alone, never wrapped: a heading's measure is kept while its text, the row's font and
// style and the sort mark stay the same.
class GridHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int section) const override
    {
        const QString text = model() ? model()->headerData(section, orientation()).toString() : QString();
        // (The row leaves room for the sort mark in every heading while it shows one.)
        const int sortMark = !isSortIndicatorShown()           ? -1
                             : sortIndicatorSection() == section ? int(sortIndicatorOrder())
                                                                 : 2;
        if (m_kept.size() <= section)
            m_kept.resize(section + 1);
        Kept &kept = m_kept[section];
        if (!kept.size.isValid() || kept.sortMark != sortMark || kept.style != style() || kept.text != text
            || kept.font != font())
            kept = {text, font(), style(), sortMark, QHeaderView::sectionSizeFromContents(section)};
        return kept.size;
    }

private:
    // A heading's measure and what it was taken for.
    struct Kept {
        QString text;
        QFont font;
        const QStyle *style = nullptr;
        int sortMark = -1;   // none shown; shown on another heading (2); on this one, its order
        QSize size;          // not measured yet while not valid
    };
    mutable QVector<Kept> m_kept;
};

} // namespace

void selectWholeRows(QTableView *table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
}

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), m_model(new GridModel(this))
{
    auto *header = new GridHeader(Qt::Horizontal, this);
    header->setSectionsClickable(true);   // as the view's own heading row
    setHorizontalHeader(header);
    setModel(m_model);
    selectWholeRows(this);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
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
    // A new heading may need a wider column.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &TStringGrid::applyWidths);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int newSize) { headerSectionResized(col, newSize); });
    horizontalHeader()->viewport()->installEventFilter(this);
    setItemDelegate(new FixedCellsDelegate(this));
    viewport()->setMouseTracking(true);
}

void TStringGrid::setFixedCols(int n)
{
    m_fixedCols = qMax(0, n);
    viewport()->update();
}

bool TStringGrid::inFixedCols(int x) const
{
    for (int c = 0; c < m_fixedCols && c < ColCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int left = columnViewportPosition(c);
        if (x >= left && x < left + columnWidth(c))
            return true;
    }
    return false;
}

int TStringGrid::rowBorderAt(const QPoint &pos) const
{
    if (!inFixedCols(pos.x()))
        return -1;
    const int row = rowAt(pos.y());
    if (row < 0)
        return -1;
    const int top = rowViewportPosition(row);
    if (pos.y() >= top + rowHeight(row) - kRowGrip)
        return row;
    if (pos.y() < top + kRowGrip && row > 0)
        return row - 1;
    return -1;
}

void TStringGrid::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    const int row = e->button() == Qt::LeftButton ? rowBorderAt(pos) : -1;
    if (row < 0) {
        QTableView::mousePressEvent(e);
        return;
    }
    m_sizingRow = row;
    m_sizingFrom = pos.y();
    m_sizingHeight = rowHeight(row);
    e->accept();
}

void TStringGrid::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    if (m_sizingRow >= 0) {
        const int h = qMax(verticalHeader()->minimumSectionSize(), m_sizingHeight + pos.y() - m_sizingFrom);
        verticalHeader()->resizeSection(m_sizingRow, h);
        e->accept();
        return;
    }
    if (e->buttons() == Qt::NoButton && rowBorderAt(pos) >= 0)
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
    QTableView::mouseMoveEvent(e);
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
    m_userWidths.remove(col);
    if (col < ColCount())
        applyWidths();
}

void TStringGrid::setColumnSamples(int col, const QStringList &samples)
{
    if (col < 0)
        return;
    if (m_samples.size() <= col) {
        m_samples.resize(col + 1);
        m_sampleWidths.resize(col + 1);
    }
    m_samples[col] = samples;
    m_sampleWidths[col] = -1;
    if (col < ColCount())
        applyWidths();
}

int TStringGrid::headingWidth(int col) const
{
    // The header's own measure: the heading in the header's font with the style's margins.
    return isColumnHidden(col) ? 0 : qMax(0, horizontalHeader()->sectionSizeHint(col));
}

int TStringGrid::samplesWidth(int col) const
{
    if (col >= m_samples.size() || m_samples[col].isEmpty())
        return 0;
    if (m_sampleWidths[col] < 0) {
        // Measured as the cells draw their text: the style's item margins and the grid line.
        QStyleOptionViewItem opt;
        const_cast<TStringGrid *>(this)->initViewItemOption(&opt);
        opt.features |= QStyleOptionViewItem::HasDisplay;
        int widest = 0;
        for (const QString &s : m_samples[col]) {
            opt.text = s;
            widest = qMax(widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), this).width());
        }
        m_sampleWidths[col] = widest + (showGrid() ? 1 : 0);
    }
    return m_sampleWidths[col];
}

int TStringGrid::fittedWidth(int col) const
{
    const int w = ColWidth(col);
    if (w <= 0)
        return 0;
    if (m_userWidths.contains(col))
        return w;
    return qMax(w, qMax(headingWidth(col), samplesWidth(col)));
}

void TStringGrid::applyWidths()
{
    const QScopedValueRollback<bool> applying(m_applying, true);
    int others = 0;
    for (int c = 0; c < ColCount(); ++c) {
        setColumnHidden(c, ColWidth(c) <= 0);
        const int w = fittedWidth(c);
        if (w > 0)
            setColumnWidth(c, w);
        if (c != m_stretchCol)
            others += w;
    }
    if (m_stretchCol >= 0 && m_stretchCol < ColCount() && ColWidth(m_stretchCol) > 0)
        setColumnWidth(m_stretchCol, qMax(fittedWidth(m_stretchCol), viewport()->width() - others));
}

void TStringGrid::headerSectionResized(int col, int newSize)
{
    // Only the user's drag on the heading row is remembered; the grid's own sizing is not.
    if (m_applying || !m_headerPressed || col < 0)
        return;
    while (m_widths.size() <= col)
        m_widths.append(64);
    m_widths[col] = newSize;
    m_userWidths.insert(col);
    if (col != m_stretchCol)
        applyWidths();
}

bool TStringGrid::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == horizontalHeader()->viewport()) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            m_headerPressed = true;
        else if (e->type() == QEvent::MouseButtonRelease)
            m_headerPressed = false;
    }
    return QTableView::eventFilter(obj, e);
}

void TStringGrid::changeEvent(QEvent *e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_sampleWidths.fill(-1);
        applyWidths();
    }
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
    if (m_sizingRow >= 0) {
        m_sizingRow = -1;
        e->accept();
        return;
    }
    QTableView::mouseReleaseEvent(e);
    emit released();
}
