/*
 * Keeps the items of the two shell menus in lists private to this code and publishes them through
 * two pointers, null while the menus do not exist. Making or dropping the menus changes lists and
 * pointers first and notifies last, so a listener reads the finished state.
 */
#include "app/shell/shellMenus.h"

#include "app/documentRegistry.h"
#include "app/shell/recentFiles.h"
#include "docframe/kivDocument.h"

void WindowMenuItem::setDocument(const kivDocumentRef& doc) {
    tag = doc;
    // Kept beside the weak pointer, which reads as null both when never set and when its story is
    // gone: a dead story's item stays tagged, the placeholder does not.
    tagged = doc != nullptr;
}

void WindowMenuItem::clearDocument() {
    tag.reset();
    tagged = false;
}

bool WindowMenuItem::action() {
    kivDocumentRef doc = document();
    if (!doc) return false;
    kivDocumentWindowRef w = doc->theWindow();
    if (!w) return false;
    w->show();
    globApp::bringStoryInFront(doc);
    return true;
}

bool recentsMenuItem::action() {
    if (!tag) return false;
    return globApp::docRecentOpen(*tag);
}

namespace menuManagement {

namespace {
std::vector<recentsMenuItemRef> recentItems;
std::vector<WindowMenuItemRef> windowItems;
}  // namespace

std::vector<recentsMenuItemRef>* recentMenu = nullptr;
std::vector<WindowMenuItemRef>* windowMenu = nullptr;
std::function<void()> shellMenusChanged;

void resetShellMenus() {
    auto recent = std::make_shared<recentsMenuItem>();
    recent->text = kNoRecentText;
    recentItems = {recent};
    auto window = std::make_shared<WindowMenuItem>();
    window->text = kNoDocumentText;
    windowItems = {window};
    recentMenu = &recentItems;
    windowMenu = &windowItems;
    tellMenusChanged();
}

void dropShellMenus() {
    recentItems.clear();
    windowItems.clear();
    recentMenu = nullptr;
    windowMenu = nullptr;
    tellMenusChanged();
}

void tellMenusChanged() {
    if (shellMenusChanged) shellMenusChanged();
}

}  // namespace menuManagement
