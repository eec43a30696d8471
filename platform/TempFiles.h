#pragma once
// Temporary files beside a target, for saves that must never destroy the only
// copy: write the temporary file, then put it over the target in one rename.
#include <string>

#include "platform/FolderItem.h"

namespace plat {

// A file in the target's folder that does not exist yet, named after the
// target (".name.<process>-<count>.tmp"), so that the rename stays on one disk.
FolderItem uniqueSiblingFile(const FolderItem& target);

// Puts from in place of to (replacing to, in one step on the same disk).
// False when that fails; to's LastErrorCode then holds the errno value and
// both files are left as they were.
bool replaceFile(const FolderItem& from, FolderItem& to);

// Writes the bytes into a new sibling file, then puts it over the target: the
// old file stays whole when anything fails. The reason of a failure (the
// system's text), empty on success.
std::string writeWholeFile(FolderItem& target, const std::string& bytes);

}  // namespace plat
