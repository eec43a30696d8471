#pragma once
// The menu bar of the developer windows: each shows the bar that the shell
// builds from its command table, handed over by a hook that the start-up
// sets; the window's own handlers (by command name) come before the
// application's.
#include <functional>

#include "platform/gui/Menus.h"
#include "platform/gui/Window.h"

namespace devtoolsHooks {
// The bar a developer window shows; unset (or nil), the window has none.
extern std::function<plat::MenuBarRef()> menuBar;
}  // namespace devtoolsHooks

namespace devtools {
// Gives the window the hook's bar. Called before the window's controls are
// placed, so that they sit below the bar.
void giveMenuBar(plat::Window& window);
}  // namespace devtools
