/*
 * Keeps the Window menu's list in step with the open stories. Adding, removing and renaming change
 * the list at once, while the enabling pass rebuilds it from the registry and so picks up a story
 * that has no item yet. All of them work on the list behind windowMenu, null when there is no
 * menu, and notify only once their changes are complete.
 */
#include "app/shell/windowMenu.h"

#include <algorithm>

#include "app/shell/shellMenus.h"
#include "docframe/kivDocument.h"
#include "foundation/trace.h"
#include "platform/gui/Window.h"
#include "product/globDrelTexts.h"

namespace menuManagement {

namespace {

// Compares pointers, so two stories of the same name keep separate items. The null test matters:
// the placeholder's document() is null too and would match a null document.
WindowMenuItemRef itemOf(const kivDocumentRef& document) {
    if (!windowMenu || !document) return nullptr;
    for (const WindowMenuItemRef& item : *windowMenu)
        if (item->document() == document) return item;
    return nullptr;
}

void fill(const WindowMenuItemRef& item, const kivDocumentRef& document) {
    item->text = document->f ? document->f->docName : std::string();
    item->setDocument(document);
}

void becomePlaceholder(const WindowMenuItemRef& item) {
    item->text = globDrel::MU("noDocMenu");
    item->clearDocument();
    item->enabled = false;
}

}  // namespace

void addWindowMenuItem(const kivDocumentRef& document, int32_t count) {
    if (!windowMenu || !document) {
        trace::put("HUHUUUU?????");
        return;
    }
    if (itemOf(document)) return;  // listed already
    WindowMenuItemRef item;
    // Only the placeholder is taken over, never a story's item.
    if (count == 1 && windowMenu->size() == 1 && !windowMenu->front()->tagged) {
        item = windowMenu->front();
    } else {
        item = std::make_shared<WindowMenuItem>();
        windowMenu->push_back(item);
    }
    fill(item, document);
    tellMenusChanged();
}

void removeWindowMenuItem(const kivDocumentRef& document, int32_t registryCount) {
    if (!windowMenu) return;
    auto it = std::find_if(windowMenu->begin(), windowMenu->end(),
                           [&](const WindowMenuItemRef& item) { return item->tagged && item->tag.lock() == document; });
    if (it != windowMenu->end()) {
        // The last item is turned into the placeholder instead of erased, so the list does not
        // become empty here.
        if (windowMenu->size() == 1)
            becomePlaceholder(*it);
        else
            windowMenu->erase(it);
    }
    if (registryCount <= 0) {
        // No story is left: one placeholder, whatever was listed.
        WindowMenuItemRef keep = windowMenu->empty() ? std::make_shared<WindowMenuItem>() : windowMenu->front();
        // A lone placeholder is left alone and keeps its present text; a story's item, or the
        // first of several, is reset.
        if (keep->tagged || windowMenu->size() != 1) becomePlaceholder(keep);
        *windowMenu = {keep};
    }
    tellMenusChanged();
}

void renameWindowMenuItem(const kivDocumentRef& document) {
    if (WindowMenuItemRef item = itemOf(document)) {
        fill(item, document);
        tellMenusChanged();
    }
}

void enableWindowMenu(const std::vector<kivDocumentRef>& registry, plat::Window* front) {
    if (!windowMenu) return;
    // The items follow the registry: item i for story i.
    std::vector<WindowMenuItemRef> items;
    for (const kivDocumentRef& doc : registry) {
        if (!doc) continue;
        // Looks in the old list, which is replaced only after the loop. With items A, B, C and a
        // registry of C, D, A, the result is C's item, a new one for D, then A's; B's is dropped.
        // Reusing the item objects lets the menu bar update in place when the order is unchanged.
        WindowMenuItemRef item = itemOf(doc);
        if (!item) {
            item = std::make_shared<WindowMenuItem>();
            fill(item, doc);
        }
        items.push_back(item);
    }
    if (items.empty()) {
        // The placeholder stays (with its text); a stale story's item becomes it.
        WindowMenuItemRef keep = windowMenu->empty() ? std::make_shared<WindowMenuItem>() : windowMenu->front();
        if (keep->tagged) becomePlaceholder(keep);
        items.push_back(keep);
    }
    *windowMenu = items;
    for (const WindowMenuItemRef& item : *windowMenu) {
        if (!item->tagged) {
            item->enabled = true;
            continue;
        }
        kivDocumentRef doc = item->document();
        kivDocumentWindowRef w = doc ? doc->theWindow() : nullptr;
        // With stories A and B and A's window in front, A's item is disabled and B's enabled. A
        // null front disables none that has a window.
        item->enabled = w && static_cast<plat::Window*>(w.get()) != front;
    }
    // The enabled states changed too: the menus shown follow.
    tellMenusChanged();
}

void enableWindowMenu(const std::vector<kivDocumentRef>& registry) {
    const std::vector<plat::Window*> windows = plat::Window::frontToBack();
    plat::Window* front = nullptr;
    // The first visible window counts even if it is no story's; then each story with a window is
    // enabled.
    for (plat::Window* w : windows)
        if (w->isVisible()) {
            front = w;
            break;
        }
    enableWindowMenu(registry, front);
}

}  // namespace menuManagement
