/*
 * Lets a test pick items and type shortcuts through the platform's own menu calls. Each function
 * settles on a window first, then works inside runHandler and carries the result out in a captured
 * variable.
 */
#include "testkit/MenuPicking.h"

#include "platform/loop/EventLoop.h"
#include "platform/gui/Window.h"

namespace plat::testing {

namespace {
// With no window open this gives null, which is passed on as the window.
Window* frontOr(Window* window) {
    if (window) return window;
    auto all = Window::frontToBack();
    return all.empty() ? nullptr : all.front();
}
}  // namespace

bool pickMenuItem(const std::string& name, int index, Window* window) {
    window = frontOr(window);
    MenuItemRef bar = menuBarOf(window);
    if (!bar) return false;
    bool handled = false;
    runHandler([&] {
        prepareMenus(window);
        // Looked up only after prepareMenus, which may change what is enabled.
        MenuItemRef item = bar->find(name, index);
        if (!item || !item->enabled()) return;
        // A disabled menu or submenu keeps its items from being picked.
        for (auto p = item->parent(); p; p = p->parent())
            if (!p->enabled()) return;
        // An exception in the handler skips this assignment, so the answer stays false.
        handled = chooseMenuItem(window, item);
    });
    return handled;
}

bool typeShortcut(const std::string& shortcut, Window* window) {
    window = frontOr(window);
    bool handled = false;
    runHandler([&] { handled = typeMenuShortcut(window, shortcut); });
    return handled;
}

bool menuItemEnabled(const std::string& name, int index, Window* window) {
    window = frontOr(window);
    MenuItemRef bar = menuBarOf(window);
    if (!bar) return false;
    runHandler([&] { prepareMenus(window); });
    MenuItemRef item = bar->find(name, index);
    return item && item->enabled();
}

}  // namespace plat::testing
