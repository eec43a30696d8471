#pragma once
// Handing a file to the system, to be opened with its default application,
// and showing a folder in the system's file browser. Both go through the
// desktop services with the item's file URL, never a command line built from
// a path. Tests install handlers, so that no test ever launches an application.
#include <functional>

#include "platform/FolderItem.h"

namespace plat {

// False when the system could not open it.
bool openWithDefaultApplication(const FolderItem& file);

using OpenFileHandler = std::function<bool(const FolderItem&)>;
// Replaces the system; an empty handler restores it.
void setOpenFileHandler(OpenFileHandler handler);

// Opens the folder in the system's file browser; false when the system could
// not open it or the item is not a folder.
bool openFolderInFileBrowser(const FolderItem& folder);

using OpenFolderHandler = std::function<bool(const FolderItem&)>;
// Replaces the system; an empty handler restores it.
void setOpenFolderHandler(OpenFolderHandler handler);

}  // namespace plat
