/*
 * Holds the hooks as empty std::function objects until other code assigns them, and forwards calls
 * to them. Each call function tests its hook first, because calling an empty std::function throws
 * std::bad_function_call.
 */
#include "app/shellHooks.h"

namespace shellHooks {

std::function<void(const kivDocumentRef&, int32_t)> addWindowMenuItem;
std::function<void(const kivDocumentRef&)> removeWindowMenuItem;
std::function<void()> enableWindowMenu;
std::function<void(const kivDocumentRef&, int32_t)> renameWindowMenuItem;
std::function<void(const plat::FolderItem&)> docRecentRegister;
std::function<int32_t()> recentCount;
// This hook has no call function here, nor have docRecentSave, showAbout, searchText and
// searchTextNext: a caller must test them itself, as runEventLoop does with docRecentSave.
std::function<void()> docRecentInit;
std::function<void()> docRecentSave;
std::function<void()> showAbout;
std::function<void()> hideSplash;
std::function<bool()> splashVisible;
std::function<void()> searchText;
std::function<void()> searchTextNext;

void callAddWindowMenuItem(const kivDocumentRef& document, int32_t count) {
    if (addWindowMenuItem) addWindowMenuItem(document, count);
}
// No count is passed, unlike when adding: a hook that needs the number of stories left must get it
// itself.
void callRemoveWindowMenuItem(const kivDocumentRef& document) {
    if (removeWindowMenuItem) removeWindowMenuItem(document);
}
void callEnableWindowMenu() {
    if (enableWindowMenu) enableWindowMenu();
}
void callRenameWindowMenuItem(const kivDocumentRef& document, int32_t index) {
    if (renameWindowMenuItem) renameWindowMenuItem(document, index);
}
void callDocRecentRegister(const plat::FolderItem& file) {
    if (docRecentRegister) docRecentRegister(file);
}
int32_t callRecentCount() { return recentCount ? recentCount() : 0; }
void callHideSplash() {
    if (hideSplash) hideSplash();
}
bool callSplashVisible() { return splashVisible && splashVisible(); }

}  // namespace shellHooks
