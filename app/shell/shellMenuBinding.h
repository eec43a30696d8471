#pragma once
// Shows the Open Recent and Window menu items (app/shell/shellMenus.h) in a
// menu bar: the bar's "FileOpenRecent" submenu and "WindowMenu" menu hold
// one platform item for each, kept up to date whenever the items change.
#include "platform/gui/Menus.h"

namespace menuManagement {

// From now on the items show in this bar (nil: in none); the menus are made
// with their placeholders when they do not exist yet.
void showShellMenusIn(const plat::MenuItemRef& bar);
// Brings the bar's two menus up to date now.
void mirrorShellMenus();

}  // namespace menuManagement
