#pragma once
// The program's temporary files, of three kinds, all made here:
// - a file beside a target, in its folder, to be renamed over it once
//   written (the safe save, SafeSave.h): createSiblingFile;
// - a file of the temporary folder that has no name, so that nothing else
//   can open it and it goes with its last descriptor (bytes put aside,
//   KeptBytes): createUnnamedFile;
// - a named file of the temporary folder for another program to read (the
//   printing system's job file): createNamedTemporaryFile.
// A named one is made by its open alone (never an existing name, never
// through a planted link), named after its target, this computer and this
// process, so that what a process that ended left is found and removed.
#include <functional>
#include <string>

#include "platform/io/FolderItem.h"

namespace plat {

// A temporary file made: its descriptor, open for reading and writing (the
// caller closes it), and its name.
struct TempFile {
    int descriptor = -1;  // -1 when none could be made (errno set)
    FolderItem file;
    bool made() const { return descriptor >= 0; }
};

// Makes a new empty file in the target's folder, named after the target,
// this computer and this process, with a part no one can foresee (sixteen
// hex digits of random bytes: ".name.<host>.<process>-<random>.tmp"), so
// that the rename stays on one disk, and opens it for reading and writing.
// The file is made by the open itself (O_EXCL, O_NOFOLLOW): a name that
// exists, or a symbolic link planted at it, is never opened, and the next
// name is tried. It is made 0600, then given through its descriptor, before
// any byte is written, the target's group, its owner (for root) and its mode
// (a saver not of the target's group: the saver's own group, given none of
// the old group's rights; a target that does not exist: 0666 less the
// umask), so that no one may
// open it whom the target would not let in. The file made, or none
// (descriptor -1, errno set).
TempFile createSiblingFile(const FolderItem& target);
// This computer's name as the temporary files' names carry it.
std::string thisHostTag();
// Tests give the names' unforeseeable part themselves (to plant files at the
// next names); nil gives back the random one. Nothing sets it in the program.
void setTemporaryNamePartSource(std::function<std::string()> source);

// Removes what interrupted saves left beside the target: the regular files
// named as createSiblingFile names the target's temporary files, made on this
// computer by a process that no longer runs (a save of a running program,
// this one included, is left alone, and so is every file another computer
// made: its process cannot be asked here). Any other file is kept. Answers
// how many were removed.
int removeLeftoverSiblingFiles(const FolderItem& target);

// The temporary folder: TMPDIR, else /tmp (its links followed).
FolderItem temporaryFolder();
// A new file of the temporary folder that has no name (O_TMPFILE), open for
// reading and writing, readable by this user only; its descriptor, or -1
// with errno set.
int createUnnamedFile();
// A new file of the temporary folder named after name as createSiblingFile
// names the files beside a target of that name (".name.<host>.<process>-
// <random>.tmp"), for another program to read; closed and removed by its
// user.
TempFile createNamedTemporaryFile(const std::string& name);
// Removes what processes that ended left of the named temporary files of
// that name, as removeLeftoverSiblingFiles does; how many were removed.
int removeLeftoverTemporaryFiles(const std::string& name);

}  // namespace plat
