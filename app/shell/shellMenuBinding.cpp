#include "app/shell/shellMenuBinding.h"

#include <string>
#include <type_traits>

#include "app/shell/shellMenus.h"

namespace menuManagement {

namespace {

std::weak_ptr<plat::MenuItem> shownIn;

// A caption shows a file or story name as it is: "&" is no access key here.
std::string caption(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

// The platform item of one of our items: it acts by itself.
template <class Item>
class mirrorItem : public plat::MenuItem {
public:
    mirrorItem(const std::string& name, std::shared_ptr<Item> item) : plat::MenuItem(name), item_(std::move(item)) {}
    bool hasOwnAction() const override { return true; }
    bool action() override {
        // The item may go while it acts (a story closed, the menu rebuilt).
        std::shared_ptr<Item> keep = item_.lock();
        return keep && keep->action();
    }
    std::shared_ptr<Item> item() const { return item_.lock(); }

private:
    std::weak_ptr<Item> item_;
};

// takeEnabled: the items carry their enabled state (the Window menu's);
// else the menu's enabling decides.
template <bool takeEnabled, class Item>
void mirror(const plat::MenuItemRef& menu, const std::vector<std::shared_ptr<Item>>& items, const std::string& name) {
    if (!menu) return;
    // Rebuilt only when the items changed; else brought up to date in place.
    bool same = menu->count() == int(items.size());
    for (int i = 0; same && i < menu->count(); ++i) {
        auto m = std::dynamic_pointer_cast<mirrorItem<Item>>(menu->item(i));
        same = m && m->item() == items[size_t(i)];
    }
    if (!same) {
        menu->removeAll();
        for (const auto& item : items) menu->append(std::make_shared<mirrorItem<Item>>(name, item));
    }
    for (int i = 0; i < menu->count(); ++i) {
        plat::MenuItemRef m = menu->item(i);
        const auto& item = items[size_t(i)];
        if (m->text() != caption(item->text)) m->setText(caption(item->text));
        if constexpr (std::is_same_v<Item, recentsMenuItem>) {
            // A long name is shortened in the middle; the tip keeps the whole path.
            m->setShortenedInTheMiddle(true);
            m->setTip(item->tag ? item->tag->NativePath() : std::string());
        }
        if constexpr (takeEnabled)
            if (m->enabled() != item->enabled) m->setEnabled(item->enabled);
    }
}

}  // namespace

void showShellMenusIn(const plat::MenuItemRef& bar) {
    if (bar && !recentMenu) resetShellMenus();
    shownIn = bar;
    shellMenusChanged = bar ? [] { mirrorShellMenus(); } : std::function<void()>();
    mirrorShellMenus();
}

void mirrorShellMenus() {
    plat::MenuItemRef bar = shownIn.lock();
    if (!bar) return;
    if (recentMenu) mirror<false>(bar->find("FileOpenRecent"), *recentMenu, "RecentMenuList");
    if (windowMenu) mirror<true>(bar->find("WindowMenu"), *windowMenu, "WindowMenuList");
}

}  // namespace menuManagement
