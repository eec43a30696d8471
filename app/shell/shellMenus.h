#pragma once
// The two menus of the shell whose items stand for things: the Open Recent
// submenu (one item a recent file) and the Window menu (one item an open
// story). They hold their items here, in menu order; the menu bar shows them
// and is told through shellMenusChanged whenever they change.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

// An item of Open Recent: its file (none for the placeholder) and its text.
class recentsMenuItem {
public:
    std::string text;
    std::optional<plat::FolderItem> tag;
    // Opens the file; false (nothing done) for the placeholder.
    bool action();
};
using recentsMenuItemRef = std::shared_ptr<recentsMenuItem>;

// An item of the Window menu: the story it stands for, held weakly (the
// registry and the story's own window keep it), and its text.
class WindowMenuItem {
public:
    std::string text;
    std::weak_ptr<kivDocument> tag;
    bool tagged = false;  // false: the placeholder
    bool enabled = true;
    bool autoEnable = false;
    kivDocumentRef document() const { return tagged ? tag.lock() : nullptr; }
    void setDocument(const kivDocumentRef& doc);
    void clearDocument();
    // Brings the story's window to the front; false (nothing done) for the
    // placeholder or a story without a window.
    bool action();
};
using WindowMenuItemRef = std::shared_ptr<WindowMenuItem>;

namespace menuManagement {

// The placeholders' texts, French in both editions like the menu captions.
constexpr const char* kNoRecentText = "(aucun)";
constexpr const char* kNoDocumentText = "(aucune histoire ouverte)";

// The items, at least one each (the placeholder). Nil until the menu bar
// exists (resetShellMenus makes them); an item asked for then is not had.
extern std::vector<recentsMenuItemRef>* recentMenu;
extern std::vector<WindowMenuItemRef>* windowMenu;
// Makes both menus with their one placeholder.
void resetShellMenus();
// Takes both menus away (no menu bar).
void dropShellMenus();
// Called after any change of either menu's items.
extern std::function<void()> shellMenusChanged;
void tellMenusChanged();

}  // namespace menuManagement
