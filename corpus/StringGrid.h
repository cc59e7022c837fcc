#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The cell store behind every table of the program. Cells are addressed (column, row)
// as in the windows. Shrinking the row or column count only hides cells: they keep
// their text and come back when the count grows again.
class StringGridData
{
public:
    int rowCount() const { return m_rows; }
    int colCount() const { return m_cols; }
    void setRowCount(int n) { m_rows = n < 0 ? 0 : n; }
    void setColCount(int n) { m_cols = n < 0 ? 0 : n; }

    QString cell(int col, int row) const
    {
        if (row < 0 || row >= m_store.size() || col < 0)
            return {};
        const QStringList &r = m_store[row];
        return col < r.size() ? r[col] : QString();
    }

    void setCell(int col, int row, const QString &text)
    {
        if (row < 0 || col < 0)
            return;
        if (row >= m_store.size())
            m_store.resize(row + 1);
        QStringList &r = m_store[row];
        while (r.size() <= col)
            r.append(QString());
        r[col] = text;
    }

    // Every stored row, whether shown or not; used to reserve space before bulk fills.
    void reserveRows(int n) { m_store.reserve(n); }

    // Drops the stored cells of every row (the counts stay).
    void clearStore() { m_store.clear(); }

private:
    QVector<QStringList> m_store;
    int m_rows = 0;
    int m_cols = 0;
};
