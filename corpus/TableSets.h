#pragma once
// Set commands of the verse and surah table, on the ids of its rows (global verse numbers
// 1..6236 or surah numbers 1..114): the complement, the neighbouring verses, and the
// temporary memory that collects rows of many tables while the program runs.
#include <QString>
#include <QVector>

namespace TableSets {

// The numbers 1..size that are not among ids, ascending. Ids outside 1..size are ignored.
QVector<int> complement(const QVector<int> &ids, int size);

// For each id in order, the verse before it (previous) or after it (following); verse 1
// has none before it and verse `last` none after it. The result is in mushaf order
// (ascending), whatever the order of ids.
QVector<int> neighbours(const QVector<int> &ids, bool previous, int last);

// The last table saved into the memory of one table mode.
struct Snapshot {
    bool waw = false;       // waw mode at that moment
    QString search;         // the search text kept for the snapshot
    int sortItem = -1;      // the sort choice's item (-1 for none)
    int displayKind = 0;    // what the display box coloured (0 = one search text)
    QVector<int> ids;       // the rows in table order
};

// The temporary memory of one table mode: a flag per id 1..size, and the snapshot of the
// last table saved into it.
class Memory
{
public:
    explicit Memory(int size = 0);

    int size() const { return m_size; }
    // Sets the flag of every id (ids outside 1..size are ignored) and replaces the snapshot.
    void remember(const Snapshot &table);
    // The number of ids kept.
    int count() const { return m_count; }
    bool holds(int id) const { return id >= 1 && id <= m_size && m_flags[id]; }
    // Every id kept, ascending.
    QVector<int> all() const;
    // The ids kept that are not among ids, ascending: what adding the memory to a table
    // appends after its rows.
    QVector<int> missingFrom(const QVector<int> &ids) const;
    // Clears every flag; the snapshot stays.
    void clear();
    bool hasSnapshot() const { return m_hasSnapshot; }
    const Snapshot &snapshot() const { return m_snapshot; }

private:
    int m_size = 0;
    int m_count = 0;
    QVector<bool> m_flags;  // index = id; entry 0 unused
    Snapshot m_snapshot;
    bool m_hasSnapshot = false;
};

} // namespace TableSets
