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
    QList<QAction *> added;
    for (const Item &it : phrases ? phraseItems : words) {
        QAction *a = addMenuItem(PopupMenu1, it.name, QString::fromUtf8(it.caption));
        connect(a, &QAction::triggered, this, [this, sel = it.selected, all = it.all] { verseSearch(sel, all); });
        added.append(a);
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this, added] {
        for (QAction *a : added)
            a->setEnabled(!rows().isEmpty());
    });
}

void ResultWindow::verseSearch(bool selectedOnly, bool allItems)
{
    if (!m_host || rows().isEmpty())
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
