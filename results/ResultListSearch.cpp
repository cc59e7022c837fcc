// The verse searches of the word-sort and phrase-sort windows: the verses that hold at least
// one or all of the items of the table's rows (or of the selected rows), by exact and
// independent search, run by the main window's list searches.
#include "ResultWindow.h"

#include "MenuItems.h"
#include "TableSort.h"

#include <QAction>
#include <QCollator>
#include <QMenu>

#include <algorithm>

void ResultWindow::addVerseSearches(bool phrases)
{
    m_phraseItems = phrases;
    struct Item {
        const char *name;
        const char *caption;
        bool selected;
        bool all;
    };
    const Item words[] = {
        {"N31", "عرض الآيات التي يوجد بها إحدى كلمات الجدول على الأقل (بحث مستقل ومطابق)", false, false},
        {"N33", "عرض الآيات التي يوجد بها كل كلمات الجدول معا (بحث مستقل ومطابق)", false, true},
        {"N39", "عرض الآيات التي يوجد بها إحدى الكلمات المحددة على الأقل (بحث مستقل ومطابق)", true, false},
        {"N40", "عرض الآيات التي يوجد بها كل الكلمات المحددة معا (بحث مستقل ومطابق)", true, true},
    };
    const Item phraseItems[] = {
        {"N31", "عرض الآيات التي يوجد بها إحدى عبارات الجدول على الأقل (بحث مستقل ومطابق)", false, false},
        {"N33", "عرض الآيات التي يوجد بها كل عبارات الجدول معا (بحث مستقل ومطابق)", false, true},
        {"N23", "عرض الآيات التي يوجد بها إحدى العبارات المحددة على الأقل (بحث مستقل ومطابق)", true, false},
        {"N39", "عرض الآيات التي يوجد بها كل العبارات المحددة معا (بحث مستقل ومطابق)", true, true},
    };
    PopupMenu1->addSeparator();
    for (const Item &it : phrases ? phraseItems : words) {
        QAction *a = addMenuItem(PopupMenu1, it.name, QString::fromUtf8(it.caption));
        connect(a, &QAction::triggered, this, [this, sel = it.selected, all = it.all] { verseSearch(sel, all); });
        m_verseSearches.append(a);
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        // In the order of the items: at least one of all rows, all of all rows, at least one
        // of the selected rows, all of the selected rows.
        const bool flags[][2] = {{false, false}, {false, true}, {true, false}, {true, true}};
        for (int i = 0; i < m_verseSearches.size(); ++i)
            m_verseSearches[i]->setEnabled(canSearchVerses(flags[i][0], flags[i][1]));
    });
}

bool ResultWindow::canSearchVerses(bool selectedOnly, bool allItems) const
{
    // A word-by-word listing has no verse searches.
    if (m_listing != Results::Listing::Ordinary || !hasRows())
        return false;
    if (!allItems)
        return true;
    if (!selectedOnly)
        return rows().size() > 1;
    return StringGrid1->selectionBottom() > StringGrid1->selectionTop();
}

void ResultWindow::verseSearch(bool selectedOnly, bool allItems)
{
    if (!m_host || !canSearchVerses(selectedOnly, allItems))
        return;
    QStringList items;
    if (!selectedOnly) {
        // Every row's item in the table's order.
        for (const Results::Row &r : rows())
            items.append(r.item);
    } else {
        // The selected rows' items in text order.
        const int first = std::max(1, StringGrid1->selectionTop());
        const int last = std::min(int(rows().size()), StringGrid1->selectionBottom());
        for (int row = first; row <= last; ++row)
            items.append(rows().at(row - 1).item);
        const QCollator &collator = TableSort::arabicCollator();
        std::sort(items.begin(), items.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        items.erase(std::unique(items.begin(), items.end()), items.end());
    }
    m_host->resultVerseSearch(items, allItems, m_phraseItems);
}
