/*
 * Builds the menu bar from a static table of rows and gives the rest of the application access to
 * its items by name. build() walks table() once, turning each row into an item with makeItem and a
 * caption found through captionKey, and drelMenubar() keeps the result in theBar until reset().
 * The accessors at the end do not read theBar: they search the bar the platform holds as the
 * application's, so they find nothing until one is installed there. The two drop functions trim
 * the Help menu of a bar handed to them.
 */
#include "app/drelMenubar.h"

#include "platform/gui/FieldCommands.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"

namespace drelMenubar {

// May stay unset, or return null for a row; makeItem then falls back to an ordinary item.
std::function<plat::MenuItemRef(Kind, const std::string&)> itemMaker;

namespace {

plat::MenuBarRef theBar;

constexpr Kind M = Kind::Menu, I = Kind::Item, S = Kind::Submenu, X = Kind::Separator;

}  // namespace

// A row gives its parent's name, its own name, kind, shortcut, auto-enabling and index (-1 for
// none). Order matters: rows belong to the last Menu row above them, and a submenu must stand
// before its contents, as FileOpenRecent does before RecentMenuList, or build() would not find it
// and would put them straight in the menu. The seven ZoneGo rows share a name and differ by index.
const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {"", "FileMenu", M, "", false, -1},
        {"FileMenu", "FileNew", I, "Cmd+N", true, -1},
        {"FileMenu", "FileOpen", I, "Cmd+O", true, -1},
        {"FileMenu", "FileOpenRecent", S, "", false, -1},
        {"FileOpenRecent", "RecentMenuList", Kind::Recents, "", true, -1},
        {"FileMenu", "fx1", X, "", false, -1},
        {"FileMenu", "FileClose", I, "Cmd+W", false, -1},
        {"FileMenu", "FileSave", I, "Cmd+S", false, -1},
        {"FileMenu", "FileSaveas", I, "", false, -1},
        {"FileMenu", "fx3", X, "", false, -1},
        {"FileMenu", "FileImport", S, "", false, -1},
        {"FileImport", "FileImportRecords", I, "", true, 0},
        {"FileImport", "FileImportRecords", I, "", true, 1},
        {"FileMenu", "FichierExporter", S, "", true, -1},
        {"FichierExporter", "ExporterSousTXT", I, "", true, -1},
        {"FichierExporter", "ExporterSousPNG", I, "", false, -1},
        {"FichierExporter", "ExporterSousHTML", I, "", false, -1},
        {"FileMenu", "fx2", X, "", false, -1},
        {"FileMenu", "FilePageSetup", I, "", false, -1},
        {"FileMenu", "FilePrint", I, "Cmd+P", false, -1},
        {"FileMenu", "FileQuit", Kind::Quit, "Cmd+Q", true, -1},

        {"", "EditMenu", M, "", false, -1},
        {"EditMenu", "EditUndo", I, "Cmd+Z", false, -1},
        {"EditMenu", "EditRedo", I, "Cmd+Shift+Z", false, -1},
        {"EditMenu", "ez1", X, "", false, -1},
        {"EditMenu", "EditCut", I, "Cmd+X", true, -1},
        {"EditMenu", "EditCopy", I, "Cmd+C", true, -1},
        {"EditMenu", "EditPaste", I, "Cmd+V", true, -1},
        {"EditMenu", "EditDuplicate", I, "Cmd+D", true, -1},
        {"EditMenu", "EditClear", I, "", false, -1},
        {"EditMenu", "UntitledItem", X, "", false, -1},
        {"EditMenu", "EditCopySpecial", S, "", true, -1},
        {"EditCopySpecial", "EditCopySpecialText", I, "", false, -1},
        {"EditCopySpecial", "EditCopySpecialImage", I, "", false, -1},
        {"EditMenu", "ez2", X, "", false, -1},
        {"EditMenu", "EditSelectAll", I, "Cmd+A", false, -1},
        {"EditMenu", "EditDeselect", I, "Cmd+Shift+A", false, -1},
        {"EditMenu", "ez3", X, "", false, -1},
        {"EditMenu", "SearchText", I, "Cmd+F", true, -1},
        {"EditMenu", "SearchTextNext", I, "Cmd+G", true, -1},
        {"EditMenu", "ez4", X, "", false, -1},
        {"EditMenu", "CompterLesMots", I, "Cmd+M", true, -1},

        {"", "FormatMenu", M, "", true, -1},
        {"FormatMenu", "StylePlaintext", I, "Cmd+T", true, -1},
        {"FormatMenu", "StyleBold", I, "Cmd+B", true, -1},
        {"FormatMenu", "StyleItalic", I, "Cmd+I", true, -1},
        {"FormatMenu", "StyleUnderline", I, "Cmd+U", true, -1},
        {"FormatMenu", "fz2", X, "", false, -1},
        {"FormatMenu", "EditInsertPageBreak", I, "Cmd+/", true, -1},
        {"FormatMenu", "fz1", X, "", false, -1},
        {"FormatMenu", "EditApplyStyleChapter", I, "", true, -1},
        {"FormatMenu", "EditApplyStyleCitation", I, "", true, -1},
        {"FormatMenu", "EditApplyStyleMainText", I, "", true, -1},
        {"FormatMenu", "fz", X, "", false, -1},
        {"FormatMenu", "FormatModifyStyles", I, "", false, -1},

        {"", "viewMenu", M, "", true, -1},
        {"viewMenu", "ZoneGo", I, "", true, 0},
        {"viewMenu", "ZoneGo", I, "", true, 1},
        {"viewMenu", "ZoneGo", I, "", true, 2},
        {"viewMenu", "ZoneGo", I, "", true, 3},
        {"viewMenu", "ZoneGo", I, "", true, 4},
        {"viewMenu", "ZoneGo", I, "", true, 5},
        {"viewMenu", "ZoneGo", I, "", true, 6},

        {"", "WindowMenu", M, "", true, -1},
        {"WindowMenu", "WindowMenuList", Kind::WindowList, "", false, -1},

        {"", "HelpMenu", M, "", true, -1},
        {"HelpMenu", "HelpAskTip", I, "Cmd+H", true, -1},
        {"HelpMenu", "helpAskPDFlist", I, "", true, -1},
        {"HelpMenu", "helpAskIndex", I, "", true, -1},
        {"HelpMenu", "az1", X, "", false, -1},
        {"HelpMenu", "HelpOpenPDF", I, "", true, -1},
        {"HelpMenu", "UntitledItem", X, "", false, -1},
        {"HelpMenu", "AppleAboutMe", Kind::Apple, "", false, -1},
        {"HelpMenu", "HelpGoWeb", I, "", true, -1},
        {"HelpMenu", "HelpGoWebJux", I, "", true, -1},
        {"HelpMenu", "UntitledItem", X, "", false, -1},
        {"HelpMenu", "HelpAutoVerifyUpdate", I, "", false, -1},
        {"HelpMenu", "HelpUpdateSoftware", I, "", false, -1},
    };
    return rows;
}

// The index is part of the key, so rows of one name get separate captions: ZoneGo with index 3
// asks for "mnuZoneGo3", while FileNew, at -1, asks for "mnuFileNew".
std::string captionKey(const Row& row) {
    if (row.kind == Kind::Separator) return "-";
    std::string key = std::string("mnu") + row.name;
    if (row.index >= 0) key += plat::Str(int64_t(row.index));
    return key;
}

namespace {

plat::MenuItemRef makeItem(const Row& row) {
    if ((row.kind == Kind::Recents || row.kind == Kind::WindowList) && itemMaker) {
        if (auto made = itemMaker(row.kind, row.name)) {
            // Whatever name the maker gave the item is replaced, so that lookups by the row's name
            // find it.
            made->setName(row.name);
            return made;
        }
    }
    switch (row.kind) {
        case Kind::Quit: return std::make_shared<plat::QuitMenuItem>(row.name);
        // AppleAboutMe() casts its item to this class; a plain item here would make that accessor
        // return null.
        case Kind::Apple: return std::make_shared<plat::AppleMenuItem>(row.name);
        default: return plat::MenuItem::make(row.name);
    }
}

}  // namespace

plat::MenuBarRef build() {
    // Picked in a small window whose own field has the keyboard (the find
    // window's), the Edit menu's text commands act on that field.
    const std::pair<const char*, plat::FieldCommand> fieldItems[] = {
        {"EditUndo", plat::FieldCommand::Undo},   {"EditRedo", plat::FieldCommand::Redo},
        {"EditCut", plat::FieldCommand::Cut},     {"EditCopy", plat::FieldCommand::Copy},
        {"EditPaste", plat::FieldCommand::Paste}, {"EditClear", plat::FieldCommand::Clear},
        {"EditSelectAll", plat::FieldCommand::SelectAll}};
    for (const auto& [name, command] : fieldItems) plat::setFieldCommandItem(name, command);
    auto bar = std::make_shared<plat::MenuBar>();
    // Null until the first Menu row, so table() must begin with one: the other rows use it
    // untested.
    plat::MenuItemRef menu;
    for (const Row& row : table()) {
        plat::MenuItemRef it = makeItem(row);
        it->setAutoEnable(row.autoEnable);
        it->setText(row.kind == Kind::Separator ? "-" : globDrel::MU(captionKey(row)));
        // Separators, and the menus and submenus that only open, take no shortcut; the other kinds
        // are given theirs even when it is empty.
        if (row.kind != Kind::Separator && row.kind != Kind::Menu && row.kind != Kind::Submenu)
            it->setKeyboardShortcut(row.shortcut);
        if (row.index >= 0) it->setIndex(row.index);
        // A Menu row hangs on the bar itself and becomes the menu that the following rows fill, up
        // to the next Menu row.
        if (row.kind == Kind::Menu) {
            bar->append(it);
            menu = it;
            continue;
        }
        // An item goes in its menu, or in the submenu of that name within it.
        plat::MenuItemRef parent = plat::EqualsText(menu->name(), row.parent) ? menu : menu->find(row.parent);
        (parent ? parent : menu)->append(it);
    }
    return bar;
}

// The same bar is returned on each call, so items removed from it stay removed until reset() leads
// to a new build.
plat::MenuBarRef drelMenubar() {
    if (!theBar) theBar = build();
    return theBar;
}

void reset() { theBar.reset(); }

// Position 1, counting from 0, is where table() puts helpAskPDFlist. Checking the name makes a
// second call do nothing, since helpAskIndex has then moved up to that position.
void dropPdfIndexItem(const plat::MenuItemRef& bar) {
    plat::MenuItemRef help = bar ? bar->child("HelpMenu") : nullptr;
    plat::MenuItemRef it = help ? help->item(1) : nullptr;
    if (it && it->name() == "helpAskPDFlist") help->remove(1);
}

void dropHelpItems(const plat::MenuItemRef& bar, const std::vector<std::string>& names) {
    plat::MenuItemRef help = bar ? bar->child("HelpMenu") : nullptr;
    // With no names given, the separators are left as they are too.
    if (!help || names.empty()) return;
    // Runs from the end, so a removal shifts only items already looked at.
    for (int i = help->count() - 1; i >= 0; --i) {
        const std::string& name = help->item(i)->name();
        for (const std::string& n : names)
            if (plat::EqualsText(name, n)) {
                help->remove(i);
                // Index i now holds the next item, so going on with the old name would remove that
                // one as well if names lists it twice.
                break;
            }
    }
    // Tidies the separators left behind by the removals: with HelpOpenPDF gone, az1 stands right
    // before UntitledItem and is taken out; with both update items gone, the separator above them
    // has become the last item and goes.
    for (int i = help->count() - 1; i >= 0; --i) {
        // Worked out anew each turn because count() shrinks as items go. Testing it first in the
        // condition below also keeps item(i + 1) from being asked for past the end.
        const bool last = i == help->count() - 1;
        if (help->item(i)->isSeparator() && (last || i == 0 || help->item(i + 1)->isSeparator())) help->remove(i);
    }
}

// Searches by name alone, so it cannot single out one of several rows sharing a name, such as a
// given ZoneGo. The answer is null when there is no bar, so callers must test it.
plat::MenuItemRef item(const std::string& name) {
    plat::MenuBarRef bar = plat::applicationMenuBar();
    return bar ? bar->find(name) : nullptr;
}

// #n turns the accessor's own name into the search string, so each name listed below must be that
// of a row in table(). Renaming the row alone still compiles, but the accessor then no longer
// finds it.
#define JUX_MENU_ACCESSOR(n) \
    plat::MenuItemRef n() { return item(#n); }
JUX_MENU_ACCESSOR(FileOpenRecent)
JUX_MENU_ACCESSOR(FileClose)
JUX_MENU_ACCESSOR(FileSave)
JUX_MENU_ACCESSOR(FileSaveas)
JUX_MENU_ACCESSOR(FileImport)
JUX_MENU_ACCESSOR(ExporterSousTXT)
JUX_MENU_ACCESSOR(ExporterSousPNG)
JUX_MENU_ACCESSOR(ExporterSousHTML)
JUX_MENU_ACCESSOR(FilePageSetup)
JUX_MENU_ACCESSOR(FilePrint)
JUX_MENU_ACCESSOR(EditMenu)
JUX_MENU_ACCESSOR(EditUndo)
JUX_MENU_ACCESSOR(EditRedo)
JUX_MENU_ACCESSOR(EditCut)
JUX_MENU_ACCESSOR(EditCopy)
JUX_MENU_ACCESSOR(EditPaste)
JUX_MENU_ACCESSOR(EditDuplicate)
JUX_MENU_ACCESSOR(EditClear)
JUX_MENU_ACCESSOR(EditCopySpecialText)
JUX_MENU_ACCESSOR(EditCopySpecialImage)
JUX_MENU_ACCESSOR(EditSelectAll)
JUX_MENU_ACCESSOR(EditDeselect)
JUX_MENU_ACCESSOR(SearchText)
JUX_MENU_ACCESSOR(SearchTextNext)
JUX_MENU_ACCESSOR(CompterLesMots)
JUX_MENU_ACCESSOR(FormatMenu)
JUX_MENU_ACCESSOR(StyleBold)
JUX_MENU_ACCESSOR(StyleItalic)
JUX_MENU_ACCESSOR(StyleUnderline)
JUX_MENU_ACCESSOR(EditInsertPageBreak)
JUX_MENU_ACCESSOR(EditApplyStyleChapter)
JUX_MENU_ACCESSOR(EditApplyStyleCitation)
JUX_MENU_ACCESSOR(EditApplyStyleMainText)
JUX_MENU_ACCESSOR(FormatModifyStyles)
JUX_MENU_ACCESSOR(viewMenu)
JUX_MENU_ACCESSOR(HelpAutoVerifyUpdate)
JUX_MENU_ACCESSOR(HelpUpdateSoftware)
#undef JUX_MENU_ACCESSOR

std::shared_ptr<plat::AppleMenuItem> AppleAboutMe() {
    // The dynamic cast gives null both for a missing item and for one of another class.
    return std::dynamic_pointer_cast<plat::AppleMenuItem>(item("AppleAboutMe"));
}

}  // namespace drelMenubar
