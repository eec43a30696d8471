/*
 * Asks the hook for a bar at each call; an unset hook or nil bar leaves the window untouched.
 */
#include "devtools/devWindowMenus.h"

namespace devtoolsHooks {
std::function<plat::MenuBarRef()> menuBar;
}  // namespace devtoolsHooks

namespace devtools {

void giveMenuBar(plat::Window& window) {
    if (!devtoolsHooks::menuBar) return;
    if (plat::MenuBarRef bar = devtoolsHooks::menuBar()) window.setMenuBar(bar);
}

}  // namespace devtools
