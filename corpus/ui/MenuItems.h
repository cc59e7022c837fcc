#pragma once
// Menu items carry their component name as object name, so tests and code can find them.
#include <QAction>
#include <QMenu>

inline QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}
