#pragma once
// The type names of the application's file types, found from a file's
// extension (compared without regard to case): "text" .txt, "u8" .u8 and
// .utf8, "image/png" .png, "document/jux" .jux, ... The readers that choose
// how to read a file by its type use this.
#include <string>

#include "platform/io/FolderItem.h"

namespace fileTypeNames {

// The type name, or "" for an extension of no known type (or none).
std::string typeOf(const plat::FolderItem& file);

}  // namespace fileTypeNames
