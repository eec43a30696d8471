#pragma once
// The application's one menu bar: six menus, their items and submenus, built
// from one table (names, caption keys, shortcuts, automatic enabling,
// indices), and one accessor per item that other code enables, checks or
// renames. The captions are rows of the text table (product/data/menus.tsv):
// fixed French texts in both editions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Menus.h"

namespace drelMenubar {

enum class Kind { Item, Menu, Submenu, Separator, Recents, WindowList, Quit, Apple };

struct Row {
    const char* parent;  // the menu or submenu it goes in ("" for a menu)
    const char* name;
    Kind kind;
    const char* shortcut;
    bool autoEnable;
    int32_t index;  // -1: none
};

// The tree, menu by menu: each menu's row, then its items in order; a
// submenu's row comes before its items.
const std::vector<Row>& table();
// The text-table key of a row's caption ("-" for a separator).
std::string captionKey(const Row& row);

// How the items of the recent-files list and of the Window menu are made
// (their own classes act by themselves); unset, plain items.
extern std::function<plat::MenuItemRef(Kind kind, const std::string& name)> itemMaker;

// The one bar, built on the first call.
plat::MenuBarRef drelMenubar();
// A new bar built from the table (the one bar is made with it).
plat::MenuBarRef build();
// Forgets the one bar (tests).
void reset();

// Without the folder of help PDFs the Help menu has no PDF index item: the
// start-up removes it (once; a second call removes nothing else).
void dropPdfIndexItem(const plat::MenuItemRef& bar);
// Removes the named items of the Help menu, and the separators that would
// then end the menu or follow one another.
void dropHelpItems(const plat::MenuItemRef& bar, const std::vector<std::string>& names);

// The item of that name in the application's bar; nil when there is none.
plat::MenuItemRef item(const std::string& name);

// The item accessors.
plat::MenuItemRef FileOpenRecent();
plat::MenuItemRef FileClose();
plat::MenuItemRef FileSave();
plat::MenuItemRef FileSaveas();
plat::MenuItemRef FileImport();
plat::MenuItemRef ExporterSousTXT();
plat::MenuItemRef ExporterSousPNG();
plat::MenuItemRef ExporterSousHTML();
plat::MenuItemRef FilePageSetup();
plat::MenuItemRef FilePrint();
plat::MenuItemRef EditMenu();
plat::MenuItemRef EditUndo();
plat::MenuItemRef EditRedo();
plat::MenuItemRef EditCut();
plat::MenuItemRef EditCopy();
plat::MenuItemRef EditPaste();
plat::MenuItemRef EditDuplicate();
plat::MenuItemRef EditClear();
plat::MenuItemRef EditCopySpecialText();
plat::MenuItemRef EditCopySpecialImage();
plat::MenuItemRef EditSelectAll();
plat::MenuItemRef EditDeselect();
plat::MenuItemRef SearchText();
plat::MenuItemRef SearchTextNext();
plat::MenuItemRef CompterLesMots();
plat::MenuItemRef FormatMenu();
plat::MenuItemRef StyleBold();
plat::MenuItemRef StyleItalic();
plat::MenuItemRef StyleUnderline();
plat::MenuItemRef EditInsertPageBreak();
plat::MenuItemRef EditApplyStyleChapter();
plat::MenuItemRef EditApplyStyleCitation();
plat::MenuItemRef EditApplyStyleMainText();
plat::MenuItemRef FormatModifyStyles();
plat::MenuItemRef viewMenu();
std::shared_ptr<plat::AppleMenuItem> AppleAboutMe();
plat::MenuItemRef HelpAutoVerifyUpdate();
plat::MenuItemRef HelpUpdateSoftware();

}  // namespace drelMenubar
