#pragma once
// Menu items carry their component name as object name, so tests and code can find them.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

inline QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

// An item of a radio group (already in its group) runs its command only when the user
// chooses it while it is unchecked. Choosing the checked item leaves it checked and runs
// nothing; checking an item from code runs nothing either.
template <typename Command>
void connectRadioItem(QAction *item, QObject *context, Command command)
{
    // The group lets the checked item be unchecked, so that choosing it shows as such.
    if (QActionGroup *group = item->actionGroup())
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QObject::connect(item, &QAction::triggered, context, [item, command](bool checked) {
        if (!checked) {
            item->setChecked(true);  // it was the checked item: it stays checked
            return;
        }
        command();
    });
}
