#pragma once
// The framework's menus: one model of items (a menu bar is an item whose
// children are the menus), shown in every window that carries it.
//
// Items are found by name without regard to case; items that share a name
// are told apart by their Index, which the handler receives. A chosen item
// (or its shortcut typed in a window) runs, through plat::runHandler, the
// handler its window registered under the item's name, else the
// application's. Before a menu opens and before a shortcut is matched, the
// menus are prepared: the application's enabling runs, then the window's,
// then the automatic enabling (prepareMenus).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/base/Variant.h"

namespace plat {

class Window;
class MenuItem;
using MenuItemRef = std::shared_ptr<MenuItem>;

class MenuItem : public Object, public std::enable_shared_from_this<MenuItem> {
public:
    // A caption of "-" makes the item a separator. The shortcut is written
    // "Cmd+N", "Cmd+Shift+Z", "Cmd+/": "Cmd" is the command key (Ctrl here),
    // "Shift", "Option" (Alt) and "Control" (Meta) the other modifiers.
    explicit MenuItem(std::string name = "", std::string text = "", std::string shortcut = "");
    ~MenuItem() override;
    static MenuItemRef make(std::string name, std::string text = "", std::string shortcut = "");

    const std::string& name() const { return name_; }
    void setName(std::string name);
    // The caption: an ampersand marks the next letter as the access key
    // ("&&" is an ampersand shown).
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& keyboardShortcut() const { return shortcut_; }
    void setKeyboardShortcut(std::string shortcut);
    // Automatic enabling: an item no enabling event set during a preparation
    // is enabled exactly when a handler (or the item's own action) serves it.
    bool autoEnable() const { return autoEnable_; }
    void setAutoEnable(bool on);
    // Tells apart items that share a name; -1 when none was set.
    int index() const { return index_; }
    void setIndex(int index);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    // Shown when the pointer rests on the item; empty: none.
    const std::string& tip() const { return tip_; }
    void setTip(std::string tip);
    // A caption longer than a third of the screen's free width is shown
    // shortened in the middle ("…"), so that a long file name never makes its
    // menu as wide as the screen; its tip then holds what the caption cut.
    bool shortenedInTheMiddle() const { return shortened_; }
    void setShortenedInTheMiddle(bool on);
    // Whatever the item stands for (a document, a file).
    const Variant& tag() const { return tag_; }
    void setTag(Variant tag) { tag_ = std::move(tag); }

    bool isSeparator() const { return text_ == "-"; }
    // The caption without its access-key marks, and the access key (empty
    // when the caption has none).
    std::string visibleText() const;
    std::string accessKey() const;

    // Children: the menus of a bar, the items of a menu or a submenu.
    int count() const { return int(children_.size()); }
    // Nil outside 0 .. count() - 1.
    MenuItemRef item(int position) const;
    const std::vector<MenuItemRef>& items() const { return children_; }
    // An item has one parent: appending or inserting takes it from the old one.
    void append(const MenuItemRef& child);
    // A position beyond the end appends.
    void insert(int position, const MenuItemRef& child);
    // Removing outside the range does nothing.
    void remove(int position);
    void remove(const MenuItemRef& child);
    void removeAll();
    // Nil for a bar and for an item in no menu.
    MenuItemRef parent() const { return parent_.lock(); }
    // The item of that name (case-blind) among the children only, then at
    // any depth, menu order first; with an index, only an item of that
    // index. Nil when none.
    MenuItemRef child(const std::string& name) const;
    MenuItemRef find(const std::string& name, int index = -1) const;
    int positionOf(const MenuItemRef& child) const;

    // Items that act by themselves (an item of a recent-files list, of a
    // window list) override these; the action answers true when it handled
    // the choice. Such items never reach the handlers.
    virtual bool hasOwnAction() const { return false; }
    virtual bool action() { return false; }

    // For the platform: whether an enabling event set Enabled since the
    // preparation began.
    bool enabledSetDuringPreparation() const { return touched_; }
    void clearPreparationMark();

private:
    void changed();
    std::string name_, text_, shortcut_;
    bool autoEnable_ = false;
    int index_ = -1;
    bool enabled_ = true;
    bool checked_ = false;
    bool shortened_ = false;
    std::string tip_;
    bool touched_ = false;
    Variant tag_;
    std::vector<MenuItemRef> children_;
    std::weak_ptr<MenuItem> parent_;
};

// The bar: its children are the menus.
class MenuBar : public MenuItem {
public:
    MenuBar() : MenuItem("MenuBar") {}
};
using MenuBarRef = std::shared_ptr<MenuBar>;

// Choosing it quits the application through Application::requestQuit.
class QuitMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
    bool hasOwnAction() const override { return true; }
    bool action() override;
};

// An item that a system with an application menu moves there; elsewhere it
// stays where it is and behaves like any item.
class AppleMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};

// Handlers of menu commands by item name (case-blind). A handler gets the
// chosen item's Index and answers true when it handled the command; false
// hands the command on (from a window to the application).
using MenuHandler = std::function<bool(int index)>;

class MenuHandlers {
public:
    // A second handler under the same name replaces the first.
    void add(const std::string& name, MenuHandler handler);
    void remove(const std::string& name);
    void clear() { handlers_.clear(); }
    bool has(const std::string& name) const;
    // Nil when none.
    const MenuHandler* find(const std::string& name) const;

private:
    std::map<std::string, MenuHandler> handlers_;
};

// The application's menu bar, its handlers and its enabling event.
void setApplicationMenuBar(MenuBarRef bar);
MenuBarRef applicationMenuBar();
MenuHandlers& applicationMenuHandlers();
void setApplicationEnableMenuItems(std::function<void()> fn);

// The bar shown by a window: its own, else the application's.
MenuItemRef menuBarOf(Window* window);

// Prepares the menus of window (none: the application's alone): the
// application's enabling, then the window's, then the automatic enabling of
// every item that neither set: a menu or submenu stays enabled; an item with
// automatic enabling is enabled exactly when its own action, the window's or
// the application's handler serves it; any other item keeps its state. An
// exception in an enabling event is reported (D6) and the preparation goes on.
void prepareMenus(Window* window);

// Runs item as chosen in window (none: the application alone): its own
// action, else the window's handler under its name, else the application's,
// each given the item's Index. Answers true when one handled it. A
// separator, a menu, a disabled item or nil runs nothing.
bool chooseMenuItem(Window* window, const MenuItemRef& item);

// A shortcut typed in window: prepares the menus, then finds the first
// enabled item of the window's bar (inside enabled menus) whose shortcut is
// the same key and modifiers; nil when none. A key other than a letter or a
// digit also matches without Shift (on many keyboards "/" needs Shift).
MenuItemRef matchMenuShortcut(Window* window, const std::string& shortcut);
// matchMenuShortcut, then chooseMenuItem. Answers true when an item was
// chosen and handled.
bool typeMenuShortcut(Window* window, const std::string& shortcut);

// A shortcut in one canonical form ("Cmd+Shift+Z"): modifiers in the order
// Cmd, Control, Option, Shift, then the key in capitals; "" when the text
// names no key.
std::string canonicalShortcut(const std::string& shortcut);

}  // namespace plat
