#pragma once
// What the application's spine asks of the shell's furniture (the Window
// menu, the recent files, the splash window, the find window), each set by
// the code that builds that piece. Unset, each does nothing (answers false
// or 0), so the spine runs before the furniture exists.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/io/FolderItem.h"

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

namespace shellHooks {

// The Window menu: an item for a document just registered (count: the
// registered documents, this one included); the item of a document
// unregistered; the items' enabling before the menus are used.
extern std::function<void(const kivDocumentRef&, int32_t count)> addWindowMenuItem;
extern std::function<void(const kivDocumentRef&)> removeWindowMenuItem;
extern std::function<void()> enableWindowMenu;
// After Save As: the item at index shows the document's new name, when it
// stands for that document.
extern std::function<void(const kivDocumentRef&, int32_t index)> renameWindowMenuItem;
// The recent files: a story file opened or saved under a new name; how many
// files the list holds; reading it at start-up and writing it at quit.
extern std::function<void(const plat::FolderItem&)> docRecentRegister;
extern std::function<int32_t()> recentCount;
extern std::function<void()> docRecentInit;
extern std::function<void()> docRecentSave;
// The splash window: shown as the about box, hidden when a story is
// registered, whether it is on screen.
extern std::function<void()> showAbout;
extern std::function<void()> hideSplash;
extern std::function<bool()> splashVisible;
// The find window: shown, and shown finding the next occurrence.
extern std::function<void()> searchText;
extern std::function<void()> searchTextNext;

// Calls through the hooks (nothing when unset).
void callAddWindowMenuItem(const kivDocumentRef& document, int32_t count);
void callRemoveWindowMenuItem(const kivDocumentRef& document);
void callEnableWindowMenu();
void callRenameWindowMenuItem(const kivDocumentRef& document, int32_t index);
void callDocRecentRegister(const plat::FolderItem& file);
int32_t callRecentCount();
void callHideSplash();
bool callSplashVisible();

}  // namespace shellHooks
