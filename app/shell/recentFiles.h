#pragma once
// The recent files: the stories opened or saved under a new name, oldest
// first, listed in File > Open Recent and kept from run to run in
// "recents.txt" of the preferences folder (UTF-8, the absolute paths joined
// by "|", at most the last ten stories that still exist).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"

namespace globApp {

// The list, oldest first; it only grows during a run.
extern std::vector<plat::FolderItem> recentList;
// Opens a story file (the open-document registry's open, which asks the
// revert question for a story already open). Unset: nothing opens.
extern std::function<void(const plat::FolderItem&)> documentOpenHook;

// Start-up: reads "recents.txt" (when it exists) into the list, which it
// replaces, and fills the submenu.
void docRecentInit();
// Adds a story file to the list and the submenu unless its path is listed
// (the registry's canonical path: the same form in the list, the file and
// the registry).
void docRecentRegister(const plat::FolderItem& file);
// At the application's close: writes the last ten listed stories that still
// exist; a path holding "|" is left out (it would read back as two). Nothing
// is written when none is left, so the file keeps what it held.
void docRecentSave();
// Opens a listed file, or says that it is missing or not a story. Always true.
bool docRecentOpen(const plat::FolderItem& file);
// Open Recent is enabled exactly when the list holds a file.
bool recentMenuEnabled();

}  // namespace globApp

namespace menuManagement {

// Fills the submenu from a list: entry 0 takes the first item, the others
// are appended.
void initRecentMenuItems(const std::vector<plat::FolderItem>& list);
// The file's name, followed by " (?)" when the file does not exist.
std::string nameRecentMenuItem(const plat::FolderItem& file);
// The item of a newly listed file; count is the list's length with it.
void addRecentMenuItem(const plat::FolderItem& file, int32_t count);

}  // namespace menuManagement
