#pragma once
// Private to the platform: the menu bar a window shows, drawn from the one
// menu model (Menus.h), and the keyboard shortcuts typed in such a window.
#include <memory>

#include "platform/gui/Menus.h"

class QWidget;

namespace plat::detail {

// Every change of the model (captions, shortcuts, states, items added or
// removed) refreshes the shown bars once the event loop runs again.
void menuModelChanged();

class MenuBarView;
// Shows bar at the top of the window's widget (above its content). The
// view belongs to the widget; the window deletes it when it goes.
MenuBarView* makeMenuBarView(Window* window, QWidget* windowWidget, const MenuItemRef& bar);
void deleteMenuBarView(MenuBarView* view);
// The height the shown bar takes above the content (0 without a bar).
int menuBarHeight(const MenuBarView* view);

}  // namespace plat::detail
