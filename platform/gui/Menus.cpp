/*
 * Keeps the menu tree, the handlers looked up by item name, and the program-wide bar, handlers,
 * enabling callback and field commands. A menu is used in two steps: prepareMenus decides what is
 * enabled, then chooseMenuItem runs one item, trusting the states it finds. matchMenuShortcut
 * prepares by itself before it searches the bar, so typeMenuShortcut needs no other call first.
 * Changes that show in a bar go through MenuItem::changed, which asks the views to refresh later.
 */
#include "platform/gui/Menus.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "platform/gui/FieldCommands.h"

#include "platform/gui/Application.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/MenuView_p.h"
#include "platform/base/Strings.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowFrames.h"
#include "platform/gui/Window_p.h"

namespace plat {

namespace {

// Built on first use, like the other function-local statics below, so code that runs during static
// initialization can already reach it.
MenuBarRef& appBar() {
    static MenuBarRef bar;
    return bar;
}
MenuHandlers& appHandlers() {
    static MenuHandlers handlers;
    return handlers;
}
std::function<void()>& appEnabling() {
    static std::function<void()> fn;
    return fn;
}

// Visits the item itself, then its children depth first, so a menu comes before what it holds. A
// null item is skipped, which lets prepareMenus run without a bar.
void forEachItem(const MenuItemRef& item, const std::function<void(const MenuItemRef&)>& fn) {
    if (!item) return;
    fn(item);
    for (const auto& c : item->items()) forEachItem(c, fn);
}

std::map<std::string, FieldCommand>& fieldCommands() {
    static std::map<std::string, FieldCommand> items;
    return items;
}

// The name is lowered exactly as setFieldCommandItem lowers it when storing; the two must stay
// alike or lookups miss.
std::optional<FieldCommand> fieldCommandOf(const std::string& name) {
    auto it = fieldCommands().find(Lowercase(name));
    if (it == fieldCommands().end()) return std::nullopt;
    return it->second;
}

// The native one-line field that has the keyboard in that window (also while
// one of its menus is open), else null.
QLineEdit* focusedField(Window* window) {
    auto* top = window ? static_cast<QWidget*>(window->nativeHandle()) : nullptr;
    if (!top) return nullptr;
    // The window's focusWidget remembers its focus child even while a popup holds the keyboard,
    // which the application-wide focus would not tell.
    auto* field = qobject_cast<QLineEdit*>(top->focusWidget());
    return field && field->isVisible() && field->isEnabled() ? field : nullptr;
}

// A read-only field still allows Copy and Select All; whatever would change its text is refused.
bool fieldCan(const QLineEdit& field, FieldCommand command) {
    switch (command) {
        case FieldCommand::Undo: return !field.isReadOnly() && field.isUndoAvailable();
        case FieldCommand::Redo: return !field.isReadOnly() && field.isRedoAvailable();
        case FieldCommand::Cut:
        case FieldCommand::Clear: return !field.isReadOnly() && field.hasSelectedText();
        case FieldCommand::Copy: return field.hasSelectedText();
        case FieldCommand::Paste: return !field.isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty();
        case FieldCommand::SelectAll: return !field.text().isEmpty();
    }
    return false;
}

void runOnField(QLineEdit& field, FieldCommand command) {
    switch (command) {
        case FieldCommand::Undo: field.undo(); break;
        case FieldCommand::Redo: field.redo(); break;
        case FieldCommand::Cut: field.cut(); break;
        case FieldCommand::Copy: field.copy(); break;
        case FieldCommand::Paste: field.paste(); break;
        // Without a selection, del() would remove the character after the cursor; fieldCan enables
        // Clear only when text is selected.
        case FieldCommand::Clear: field.del(); break;
        case FieldCommand::SelectAll: field.selectAll(); break;
    }
}

// Gives the default state of an item that no enabling callback decided: enabled when it has its
// own action, or when the given window or the application has a handler for its name.
bool servedByHandler(Window* window, const MenuItem& item) {
    if (item.hasOwnAction()) return true;
    if (window && window->menuHandlers().has(item.name())) return true;
    return appHandlers().has(item.name());
}

// Runs an enabling event; what it throws is reported and the preparation goes on.
void runEnabling(const std::function<void()>& fn) {
    // An empty callback is normal (none was set); calling it would throw and be reported as an
    // error.
    if (!fn) return;
    try {
        fn();
    } catch (...) {
        reportUnhandledException(std::current_exception());
    }
}

}  // namespace

// ---- MenuItem ----

MenuItem::MenuItem(std::string name, std::string text, std::string shortcut)
    : name_(std::move(name)), text_(std::move(text)), shortcut_(std::move(shortcut)) {}

// Children that someone else still holds live on; their link to this parent is weak and just
// expires.
MenuItem::~MenuItem() = default;

// Items have to be owned by a shared_ptr: insert() takes the child's parent link from
// weak_from_this(), which would be empty otherwise.
MenuItemRef MenuItem::make(std::string name, std::string text, std::string shortcut) {
    return std::make_shared<MenuItem>(std::move(name), std::move(text), std::move(shortcut));
}

// Cheap to call repeatedly: requests made before the event loop runs again are joined into one
// refresh.
void MenuItem::changed() { detail::menuModelChanged(); }

void MenuItem::setName(std::string name) { name_ = std::move(name); }
void MenuItem::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}
void MenuItem::setKeyboardShortcut(std::string shortcut) {
    if (shortcut == shortcut_) return;
    shortcut_ = std::move(shortcut);
    changed();
}
void MenuItem::setAutoEnable(bool on) { autoEnable_ = on; }
void MenuItem::setIndex(int index) { index_ = index; }
void MenuItem::setEnabled(bool on) {
    // Marked even when the value stays the same. A callback that disables an already disabled item
    // has made a decision, and without the mark prepareMenus could enable the item again by
    // default.
    touched_ = true;
    if (on == enabled_) return;
    enabled_ = on;
    changed();
}
void MenuItem::setChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    changed();
}
void MenuItem::setTip(std::string tip) {
    if (tip == tip_) return;
    tip_ = std::move(tip);
    changed();
}
void MenuItem::setShortenedInTheMiddle(bool on) {
    if (on == shortened_) return;
    shortened_ = on;
    changed();
}
void MenuItem::clearPreparationMark() { touched_ = false; }

// A single "&" marks the access key and is dropped, a doubled one shows as one character: "Save &&
// E&xit" gives "Save & Exit".
std::string MenuItem::visibleText() const {
    std::string out;
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '&') {
            if (i + 1 < text_.size() && text_[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text_[i];
    }
    return out;
}

// The first single "&" that has a character after it decides: "Save && E&xit" gives "x", since the
// doubled mark is stepped over as a pair. Without such a mark the result is empty.
std::string MenuItem::accessKey() const {
    for (size_t i = 0; i + 1 < text_.size(); ++i) {
        if (text_[i] != '&') continue;
        if (text_[i + 1] == '&') {
            ++i;
            continue;
        }
        // One character, UTF-8 continuation bytes included.
        size_t n = 1;
        while (i + 1 + n < text_.size() && (static_cast<unsigned char>(text_[i + 1 + n]) & 0xC0) == 0x80) ++n;
        return text_.substr(i + 1, n);
    }
    return {};
}

MenuItemRef MenuItem::item(int position) const {
    if (position < 0 || position >= count()) return nullptr;
    return children_[size_t(position)];
}

void MenuItem::append(const MenuItemRef& child) { insert(count(), child); }

void MenuItem::insert(int position, const MenuItemRef& child) {
    if (!child || child.get() == this) return;
    // An item has one parent at a time, so inserting it elsewhere moves it.
    if (auto old = child->parent()) old->remove(child);
    // Clamped only after the removal, which may have shortened this very list. With children A, B,
    // C, append(A) passes position 3; two are left by now, so A goes in at 2 and the order becomes
    // B, C, A.
    position = std::clamp(position, 0, count());
    children_.insert(children_.begin() + position, child);
    child->parent_ = weak_from_this();
    changed();
}

void MenuItem::remove(int position) {
    // This also covers remove(child) for an item that is not here, as positionOf then gives -1.
    if (position < 0 || position >= count()) return;
    children_[size_t(position)]->parent_.reset();
    children_.erase(children_.begin() + position);
    changed();
}

void MenuItem::remove(const MenuItemRef& child) { remove(positionOf(child)); }

void MenuItem::removeAll() {
    if (children_.empty()) return;
    // Others may still hold the children, so they must not go on naming this item as their parent.
    for (auto& c : children_) c->parent_.reset();
    children_.clear();
    changed();
}

// Compares identity, not names: two items with equal names stay distinct.
int MenuItem::positionOf(const MenuItemRef& child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : int(it - children_.begin());
}

MenuItemRef MenuItem::child(const std::string& name) const {
    // Direct children go first because find() searches depth first: a "Close" inside an earlier
    // submenu would otherwise win over this menu's own "Close".
    for (const auto& c : children_)
        if (EqualsText(c->name(), name)) return c;
    return find(name);
}

// Returns the first match in menu order, each item being tested before its own children. A
// negative index accepts an item of whatever index.
MenuItemRef MenuItem::find(const std::string& name, int index) const {
    for (const auto& c : children_) {
        if (EqualsText(c->name(), name) && (index < 0 || c->index() == index)) return c;
        if (auto deeper = c->find(name, index)) return deeper;
    }
    return nullptr;
}

bool QuitMenuItem::action() {
    Application::requestQuit();
    return true;
}

// ---- handlers ----

void MenuHandlers::add(const std::string& name, MenuHandler handler) {
    // Adding under a name already present, whatever its case, replaces the earlier handler.
    handlers_[CaseFold(name)] = std::move(handler);
}
void MenuHandlers::remove(const std::string& name) { handlers_.erase(CaseFold(name)); }
bool MenuHandlers::has(const std::string& name) const { return find(name) != nullptr; }
const MenuHandler* MenuHandlers::find(const std::string& name) const {
    auto it = handlers_.find(CaseFold(name));
    // An empty function counts as no handler. The pointer leads into the map and is good only
    // until that entry is removed, so chooseMenuItem copies the handler before calling it.
    return it == handlers_.end() || !it->second ? nullptr : &it->second;
}

void setApplicationMenuBar(MenuBarRef bar) { appBar() = std::move(bar); }
MenuBarRef applicationMenuBar() { return appBar(); }
MenuHandlers& applicationMenuHandlers() { return appHandlers(); }
void setApplicationEnableMenuItems(std::function<void()> fn) { appEnabling() = std::move(fn); }

MenuItemRef menuBarOf(Window* window) {
    if (window && window->menuBar()) return window->menuBar();
    return appBar();
}

// ---- preparation and dispatch ----

void prepareMenus(Window* shownIn) {
    MenuItemRef bar = menuBarOf(shownIn);
    // The bar belongs to the window that shows it, but the commands may belong to another one,
    // whose callback and handlers then decide the states.
    Window* window = detail::commandWindowOf(shownIn);
    // Has to come before the callbacks: marks left from the last preparation would pass for
    // decisions made in this one.
    forEachItem(bar, [](const MenuItemRef& i) { i->clearPreparationMark(); });
    // The application decides first and the window second, so the window has the last word on an
    // item both of them set.
    runEnabling(appEnabling());
    if (window) runEnabling([window] { window->runEnableMenuItems(); });
    // A native field with the keyboard where the bar is used: its commands
    // are enabled for it, with the menus that hold them.
    if (QLineEdit* field = focusedField(shownIn)) {
        forEachItem(bar, [field, &bar](const MenuItemRef& i) {
            std::optional<FieldCommand> command = fieldCommandOf(i->name());
            if (!command || i->count() > 0) return;
            const bool can = fieldCan(*field, *command);
            i->setEnabled(can);
            // A disabled menu hides its items from matchMenuShortcut, so the menus above a usable
            // field command are opened up as far as the bar.
            if (can)
                for (MenuItemRef p = i->parent(); p && p != bar; p = p->parent()) p->setEnabled(true);
        });
    }
    // Fills in what nobody decided: a menu is enabled, a plain item follows its handlers, and an
    // item without autoEnable keeps the state it had.
    forEachItem(bar, [window](const MenuItemRef& i) {
        if (i->enabledSetDuringPreparation() || i->isSeparator()) return;
        if (i->count() > 0) {
            i->setEnabled(true);
        } else if (i->autoEnable()) {
            i->setEnabled(servedByHandler(window, *i));
        }
    });
}

bool chooseMenuItem(Window* shownIn, const MenuItemRef& item) {
    if (!item || item->isSeparator() || item->count() > 0 || !item->enabled()) return false;
    // Keeps the item alive while its command runs, even if that command takes it out of its menu.
    auto keep = item;
    Window* window = detail::commandWindowOf(shownIn);
    // A command of the stories chosen in the menu bar of a small window that
    // keeps the input from every other window (the word count) closes it
    // first: a story it opens or brings then comes in front and takes the
    // keys, never behind a window that holds them.
    const bool overModal = shownIn && shownIn != window && isApplicationModal(*shownIn) && shownIn->isVisible();
    // An own action goes before the field and all handlers, and its result is final.
    if (item->hasOwnAction()) {
        if (overModal) shownIn->close();
        return item->action();
    }
    // With the keyboard in a native field, a field command acts on that field's text and never
    // reaches the handlers.
    if (QLineEdit* field = focusedField(shownIn))
        if (std::optional<FieldCommand> command = fieldCommandOf(item->name())) {
            runOnField(*field, *command);
            return true;
        }
    // Copied now, since a handler below may rename or renumber the item before the next one is
    // asked.
    const std::string name = item->name();
    const int index = item->index();
    // A small window's own command (File > Close closing it) comes before
    // the story's behind it.
    if (shownIn && shownIn != window) {
        if (const MenuHandler* h = shownIn->menuHandlers().find(name)) {
            MenuHandler copy = *h;
            // False means the handler declined, and the command goes on to the next place: small
            // window, command window, application.
            if (copy(index)) return true;
        }
        // Looked at again because the handler that declined may have closed the window already.
        if (overModal && shownIn->isVisible()) shownIn->close();
    }
    if (window) {
        if (const MenuHandler* h = window->menuHandlers().find(name)) {
            MenuHandler copy = *h;  // the handler may replace itself
            if (copy(index)) return true;
        }
    }
    if (const MenuHandler* h = appHandlers().find(name)) {
        MenuHandler copy = *h;
        return copy(index);
    }
    return false;
}

// Brings a shortcut into one spelling, so that equal ones compare as equal strings: "shift+ctrl+s"
// becomes "Cmd+Shift+S". Note that "ctrl" means Cmd here, while "control" and "meta" mean Control.
std::string canonicalShortcut(const std::string& shortcut) {
    bool cmd = false, control = false, option = false, shift = false;
    std::string key;
    size_t start = 0;
    while (start <= shortcut.size()) {
        size_t plus = shortcut.find('+', start);
        // "Cmd++" names the plus key: a "+" right after a separator is the key.
        if (plus == start && plus != std::string::npos) plus = shortcut.find('+', start + 1);
        // In "Cmd++" the second part starts at 4, on the "+" itself; the search goes on from 5,
        // finds nothing, and the part is "+".
        std::string part = shortcut.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        std::string folded = CaseFold(part);
        if (folded == "cmd" || folded == "command" || folded == "ctrl") cmd = true;
        else if (folded == "control" || folded == "meta") control = true;
        else if (folded == "option" || folded == "alt") option = true;
        else if (folded == "shift") shift = true;
        else if (!part.empty()) {
            // The last part that is no modifier wins, in capitals, so "Delete" and "DELETE" match.
            key.clear();
            for (char c : part) key += char(std::toupper(static_cast<unsigned char>(c)));
        }
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    // Modifiers alone are no shortcut.
    if (key.empty()) return {};
    std::string out;
    if (cmd) out += "Cmd+";
    if (control) out += "Control+";
    if (option) out += "Option+";
    if (shift) out += "Shift+";
    return out + key;
}

void setFieldCommandItem(const std::string& itemName, FieldCommand command) {
    fieldCommands()[Lowercase(itemName)] = command;
}

void clearFieldCommandItems() { fieldCommands().clear(); }

MenuItemRef matchMenuShortcut(Window* window, const std::string& shortcut) {
    const std::string wanted = canonicalShortcut(shortcut);
    if (wanted.empty()) return nullptr;
    MenuItemRef bar = menuBarOf(window);
    if (!bar) return nullptr;
    // The search skips disabled items, so the states must be those of this moment. This runs the
    // enabling callbacks.
    prepareMenus(window);
    // The first match in menu order wins. The wanted text is never empty, so items without a
    // shortcut cannot match.
    auto search = [&bar](const std::string& want) {
        MenuItemRef found;
        std::function<bool(const MenuItemRef&)> walk = [&](const MenuItemRef& menu) {
            for (const auto& c : menu->items()) {
                // A disabled menu hides its items' shortcuts as well.
                if (!c->enabled() || c->isSeparator()) continue;
                if (c->count() > 0) {
                    if (walk(c)) return true;
                } else if (canonicalShortcut(c->keyboardShortcut()) == want) {
                    found = c;
                    return true;
                }
            }
            return false;
        };
        walk(bar);
        return found;
    };
    // The exact spelling goes first, so an item that asks for Shift itself is preferred.
    if (MenuItemRef found = search(wanted)) return found;
    // A punctuation key typed with Shift (where the keyboard needs it).
    const size_t shift = wanted.find("Shift+");
    if (shift == std::string::npos) return nullptr;
    // Starts before the last character, which may be the "+" key itself: "Cmd+Shift+?" gives "?".
    // The text holds at least "Shift+", so the subtraction cannot wrap.
    std::string key = wanted.substr(wanted.rfind('+', wanted.size() - 2) + 1);
    if (wanted.back() == '+') key = "+";
    // For a letter or digit Shift makes a different command: Cmd+Shift+S must not run the item of
    // Cmd+S.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return nullptr;
    std::string without = wanted;
    // Six is the length of "Shift+": "Cmd+Shift+?" is searched again as "Cmd+?".
    without.erase(shift, 6);
    return search(without);
}

bool typeMenuShortcut(Window* window, const std::string& shortcut) {
    // The match has just prepared the menus, so chooseMenuItem sees current states. False means
    // that nothing matched or that no one handled the command.
    MenuItemRef found = matchMenuShortcut(window, shortcut);
    return found && chooseMenuItem(window, found);
}

}  // namespace plat
