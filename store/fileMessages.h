#pragma once
// The boxes that tell the user a file could not be read or written, in the
// application's language (fileUtils::applicationLanguage).
#include <cstdint>
#include <string>

#include "platform/FolderItem.h"

namespace fileMessages {

// An empty reason shows the file's last error code.
void readError(const plat::FolderItem& file, const std::string& reason = "");
void writeError(const plat::FolderItem& file, const std::string& reason = "");

}  // namespace fileMessages
