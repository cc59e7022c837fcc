#pragma once
// A menu sets its items' state when it opens (its aboutToShow handlers), and a shortcut sees
// the same state: when a key is about to be matched against the shortcuts of a window, every
// followed menu of that window holding an item with that key is brought up to date exactly
// as opening it would, itself first, then each submenu on the way to the item. The command
// then runs only when its item would be enabled in the menu opened now.
//
// A window follows its menu bar and its popup menus; their submenus, and menus and items
// added later, come with them.
//
// A text box takes many keys for itself before the window's shortcuts see them (a line edit
// moves to the end of its line on Ctrl+E). A box that gives way leaves to its window's menu
// bar every key an item there holds, except the keys of the box's own menu (its copy, its
// select all), which stay with the box. A key whose item does not run now still reaches the box.
class QMenu;
class QWidget;

namespace MenuStates {

// Follows a menu, or every menu of a menu bar; each menu's state is set by its aboutToShow
// handlers.
void follow(QWidget *menus);

// True when the menu, or a menu it hangs from, is followed.
bool followed(const QMenu *menu);

// The box gives way to the followed menu bar of its window; `own` is the box's own menu, or
// null.
void giveWay(QWidget *box, QMenu *own);

} // namespace MenuStates
