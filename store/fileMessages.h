#pragma once
// The boxes that tell the user a file could not be read or written, in the
// application's language (fileUtils::applicationLanguage), and the reasons
// they give: a row of the text table (keys "fileWhy...", through
// fileUtils::MU) followed by the system's error code of the failing call,
// "the disk is full, error 28". Composed here, shown by the layer that
// called the file operation (fileboxes/fileBoxes.h).
#include <string>

#include "platform/io/FolderItem.h"
#include "store/fileBox.h"
#include "platform/gfx/Picture.h"
#include "platform/io/SafeSave.h"

namespace fileMessages {

// The reason of a failed system call from its errno value, with the code;
// "fileWhyUnknown" alone for 0.
std::string reasonOf(int code);
// The reason of a failed read: a read error (EIO) is told as a disk failing
// or taken away, with the advice to put it back and open the story again;
// otherwise reasonOf(code).
std::string reasonOfRead(int code);
// A reason of the text table by its key, with the code when it is not 0.
std::string reason(const std::string& key, int code = 0);
// A reason whose cause is the folder (or its disk): the folder's path follows
// the reason, then the code when it is not 0.
std::string reasonNamingFolder(const std::string& key, const plat::FolderItem& folder, int code);
// The reason a save target was refused (plat::checkSaveTarget).
std::string reasonOf(const plat::SaveTarget& refused);
// The reason a new file (a save's temporary file) could not be made in the
// folder, or put there by a rename: the folder is named when it or its disk
// is the cause (a folder one may not write in, a read-only disk), and a name
// a disk of another system refuses (EPERM or EINVAL in a folder one may
// write in on a FAT, exFAT or NTFS key, "?" or ":") is told as that;
// otherwise reasonOf(code).
std::string reasonOfNewFileIn(const plat::FolderItem& folder, int code);
// The reason of the file's last error code; a file that is not a regular
// file (a pipe, a device, a socket, a folder) is named for what it is.
std::string reasonOfFile(const plat::FolderItem& file);
// The reason a file cannot be opened at all: a folder is no file; anything
// else gives the reason an open of it meets (missing, not readable, ...).
std::string unopenableReason(plat::FolderItem file);

// True when the reason shown is one of access: no permission, a read-only
// file or disk. Only then does a box add its sentence about access
// restrictions before the reason.
bool isAccessReason(const std::string& shown);

// The reason a picture was refused ("fileWhyNotPicture", "fileWhyPictureDamaged",
// "fileWhyPictureTooLarge"); "" for none.
std::string pictureReason(plat::PictureRefusal why);

// The message texts of the read-error and write-error boxes, in that
// language (0 English, any other French), from the text table (keys
// "fileBox..."): the file's name, then the detail (the reason; empty: the
// file's last error code); the sentence about access restrictions comes
// before the detail only when the reason is one; a reason that holds its own
// advice (a disk failing: put the key back, open again) is not followed by
// the box's general advice.
enum class Cause { Access, Other, OwnAdvice };
std::string readErrorText(const plat::FolderItem& file, int language, const std::string& detail,
                          Cause cause = Cause::Other);
std::string writeErrorText(const plat::FolderItem& file, int language, const std::string& detail,
                           Cause cause = Cause::Other);
// The cause a shown reason gives (see Cause).
Cause causeOf(const std::string& shown);

// The boxes, in the application's language. An empty reason gives the reason
// of the file's last error code.
FileBox readErrorBox(const plat::FolderItem& file, const std::string& reason = "");
FileBox writeErrorBox(const plat::FolderItem& file, const std::string& reason = "");
// A pasted picture was refused, with its reason, and nothing changed (traced).
FileBox pastedPictureRefusedBox(plat::PictureRefusal why);
// A story opened without a picture that is damaged, the rest of it read.
FileBox storyPictureLeftOutBox(const plat::FolderItem& file);
// The picture of that file was made smaller to fit a story's limits,
// keeping its shape.
FileBox pictureMadeSmallerBox(const plat::FolderItem& file);
// The same sentence for a pasted picture, which has no file name.
FileBox pastedPictureMadeSmallerBox();
// The question before a save replaces a file of another user, which then
// belongs to the saver (its group and permissions stay): Replace (0) or
// Cancel (1), the default.
FileBox ownerChangesBox(const plat::FolderItem& file);

}  // namespace fileMessages
