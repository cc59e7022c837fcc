/*
 * Compares two lists of items as multisets and turns result items into display rows, and it maps
 * each Kind to and from its column-2 heading and its count phrase. compare is the core: it indexes
 * group 2 by text, then walks group 1 and consumes matching positions in order.
 */
#include "Comparison.h"

#include "TriLetters.h"
#include "TriTables.h"

#include <QHash>
#include <QVector>

namespace Comparison {

QString numberHeading(Kind kind)
{
    switch (kind) {
    case Kind::Verses: return kVerseNumber;
    case Kind::Surahs: return kSurahNumber;
    case Kind::Words: break;
    }
    // Words is the fall-through, so the switch stays exhaustive while every path returns a
    // heading.
    return kWordNumber;
}

Kind kindOf(const QString &heading)
{
    if (heading == kWordNumber)
        return Kind::Words;
    if (heading == kSurahNumber)
        return Kind::Surahs;
    return Kind::Verses;
}

QString countPhrase(Kind kind, int n)
{
    switch (kind) {
    case Kind::Verses: return Tri::ayatayn(n);
    case Kind::Surahs: return Tri::souratayn(n);
    case Kind::Words: break;
    }
    return Tri::kalimatayn(n);
}

Split compare(const QStringList &group1, const QStringList &group2)
{
    // Where each text stands in group 2, in order, and how many of those places are taken.
    QHash<QString, QVector<int>> places;
    // Each text maps to its ascending group-2 positions. taken[item] counts how many have been
    // consumed, and used marks them so that the leftovers form only2.
    places.reserve(group2.size());
    for (int i = 0; i < group2.size(); ++i)
        places[group2[i]].append(i);
    QHash<QString, int> taken;
    QVector<bool> used(group2.size(), false);

    Split out;
    for (const QString &item : group1) {
        const auto it = places.constFind(item);
        // operator[] inserts a zero count for a text that group 2 lacks; the constFind result then
        // sends it to only1.
        int &next = taken[item];
        if (it != places.constEnd() && next < it->size()) {
            used[it->at(next)] = true;
            ++next;
            out.common.append(item);
        } else {
            out.only1.append(item);
        }
    }
    // Example: group1 [a, a, b] and group2 [a, c, a, a] give common [a, a], only1 [b], and only2
    // [c, a], where the last a is position 3.
    for (int i = 0; i < group2.size(); ++i)
        if (!used[i])
            out.only2.append(group2[i]);
    return out;
}

Row resultRow(Kind kind, const QString &item, int index)
{
    switch (kind) {
    case Kind::Words:
        return {QString(), item, QString::number(index)};
    case Kind::Verses: {
        // The item is taken as a global verse number; the surah label and the verse number within
        // the surah both come from it.
        const int v = int(Tri::numberall(item));
        return {item, Tri::name_surah(v), QString::number(Tri::number_aya(v))};
    }
    case Kind::Surahs: {
        const int k = int(Tri::numberall(item));
        return {item, Tri::surahName(k), QString::number(k)};
    }
    }
    return {};
}

} // namespace Comparison
