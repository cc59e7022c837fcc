/*
 * Set operations on table row ids 1..size, using flag vectors indexed by id. present turns an id
 * list into flags for complement and missingFrom. Memory::remember accumulates flags and a count
 * of distinct ids and replaces the snapshot. all and missingFrom read the flags. clear resets the
 * flags and count but keeps the snapshot.
 */
#include "TableSets.h"

#include <algorithm>

namespace TableSets {

namespace {

// A flag per number 1..size, set for the ids given.
QVector<bool> present(const QVector<int> &ids, int size)
{
    // size + 1 entries, so an id indexes its flag directly. Out-of-range ids are dropped and
    // duplicates set the same flag once.
    QVector<bool> in(size + 1, false);
    for (const int id : ids)
        if (id >= 1 && id <= size)
            in[id] = true;
    return in;
}

} // namespace

QVector<int> complement(const QVector<int> &ids, int size)
{
    const QVector<bool> in = present(ids, size);
    QVector<int> out;
    for (int k = 1; k <= size; ++k)
        if (!in[k])
            out.append(k);
    return out;
}

QVector<int> neighbours(const QVector<int> &ids, bool previous, int last)
{
    QVector<int> out;
    out.reserve(ids.size());
    for (const int g : ids) {
        // Skips ids out of range and the edge verse that has no neighbour. Example, previous: ids
        // {5, 1, 3} give [4, 2], sorted to [2, 4]. Duplicate ids give duplicate neighbours.
        if (g < 1 || g > last || g == (previous ? 1 : last))
            continue;
        out.append(previous ? g - 1 : g + 1);
    }
    std::stable_sort(out.begin(), out.end());
    return out;
}

Memory::Memory(int size) : m_size(size), m_flags(size + 1, false) {}

void Memory::remember(const Snapshot &table)
{
    for (const int id : table.ids) {
        // The flag test makes m_count count distinct ids, so remembering a row twice adds it once.
        if (id >= 1 && id <= m_size && !m_flags[id]) {
            m_flags[id] = true;
            ++m_count;
        }
    }
    m_snapshot = table;
    m_hasSnapshot = true;
}

QVector<int> Memory::all() const
{
    QVector<int> out;
    out.reserve(m_count);
    for (int k = 1; k <= m_size; ++k)
        if (m_flags[k])
            out.append(k);
    return out;
}

QVector<int> Memory::missingFrom(const QVector<int> &ids) const
{
    const QVector<bool> in = present(ids, m_size);
    QVector<int> out;
    for (int k = 1; k <= m_size; ++k)
        if (m_flags[k] && !in[k])
            out.append(k);
    return out;
}

void Memory::clear()
{
    m_flags.fill(false);
    m_count = 0;
}

} // namespace TableSets
