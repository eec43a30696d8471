#pragma once
// The boxes that tell the user a file could not be read or written, in the
// application's language. The language lives in a higher layer, which sets
// the hook at start-up; until then the boxes are in English.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/FolderItem.h"

namespace fileMessages {

// 0 English, any other value French.
extern std::function<int32_t()> language;

// An empty reason shows the file's last error code.
void readError(const plat::FolderItem& file, const std::string& reason = "");
void writeError(const plat::FolderItem& file, const std::string& reason = "");

}  // namespace fileMessages
