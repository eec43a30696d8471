#pragma once
// Temporary files beside a target, for saves that must never destroy the only
// copy: check what the save would replace, write the temporary file, then put
// it over the target in one rename.
#include <string>

#include "platform/FolderItem.h"

namespace plat {

// What a save over a file would replace, checked before anything is written.
struct SaveTarget {
    // The file the new content takes the place of: the file given, with its
    // symbolic links followed (a link to nothing names the file it would
    // make), so that the link stays a link and its target gets the content.
    FolderItem file;
    // 0 when it may be replaced; otherwise why not, as an errno value.
    int error = 0;
    // The refusal is for what the file is, not for who may write it: a
    // folder (EISDIR), a device, a pipe or a socket (EINVAL).
    bool notRegular = false;
    // The refusal is for the file's own permission (EACCES, EPERM).
    bool readOnly = false;
};

// Refuses a file that exists but is not a regular file, one on a read-only
// file system (EROFS), one the process may not write, and one whose
// permission bits let no one write it: root could write it, but a file
// marked read-only is kept as its owner marked it. ELOOP for a chain of more
// than 40 links.
SaveTarget checkSaveTarget(const FolderItem& target);

// A file in the target's folder that does not exist yet, named after the
// target (".name.<process>-<count>.tmp"), so that the rename stays on one disk.
FolderItem uniqueSiblingFile(const FolderItem& target);

// Puts from in place of to (replacing to, in one step on the same disk).
// False when that fails; to's LastErrorCode then holds the errno value and
// both files are left as they were.
bool replaceFile(const FolderItem& from, FolderItem& to);

// Checks the target (checkSaveTarget), writes the bytes into a new sibling
// file of the file it names, then puts it over that file: the old file stays
// whole when anything fails. The reason of a failure (the system's text, for
// traces), empty on success; target's LastErrorCode then holds the errno
// value of the failing call.
std::string writeWholeFile(FolderItem& target, const std::string& bytes);

}  // namespace plat
