#pragma once
// The writer picking menu items and typing shortcuts, as the platform runs them.
#include <string>

#include "platform/gui/Menus.h"

namespace plat::testing {

// The writer picking a menu item: the item of that name (and index, when
// one is given) in the bar of window (nil: the frontmost window, else the
// application alone), after the menus were prepared as for opening a menu.
// Answers false when there is no such item, when it is disabled, and when
// no handler handled it. The handler runs as the platform runs it
// (runHandler: an exception goes to the unhandled-exception handler).
bool pickMenuItem(const std::string& name, int index = -1, Window* window = nullptr);
// The writer typing a shortcut ("Cmd+S") in window (nil: the frontmost).
bool typeShortcut(const std::string& shortcut, Window* window = nullptr);
// Whether the item is enabled once the menus are prepared for window (nil:
// the frontmost); false when there is no such item.
bool menuItemEnabled(const std::string& name, int index = -1, Window* window = nullptr);

}  // namespace plat::testing
