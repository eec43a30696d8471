#pragma once
// The application's preferences folder: "<application name> prefs" in the
// user's configuration folder. It holds the recent-files list and the switch
// file of the automatic update check; there is no settings file.
#include <optional>

#include "platform/io/FolderItem.h"

namespace prefs {

// Looked up anew at each call; made when missing. An item of that name that
// already exists is the answer, folder or not. Nil when there is no
// configuration folder, no application name yet, or the folder cannot be made.
std::optional<plat::FolderItem> myPreferencesFolder();

}  // namespace prefs
