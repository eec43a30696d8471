#pragma once
// Handing a file to the system, to be opened with its default application.
// Tests install a handler, so that no test ever launches an application.
#include <functional>

#include "platform/FolderItem.h"

namespace plat {

// False when the system could not open it.
bool openWithDefaultApplication(const FolderItem& file);

using OpenFileHandler = std::function<bool(const FolderItem&)>;
// Replaces the system; an empty handler restores it.
void setOpenFileHandler(OpenFileHandler handler);

}  // namespace plat
