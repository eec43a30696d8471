#pragma once
// The boxes the file helpers of the store compose (store/fileMessages.h),
// shown: a read or write failure, the notices about pictures, the question
// before a save changes a file's owner. The layers above the store call
// these; the store itself shows nothing.
#include <string>

#include "platform/gfx/Picture.h"
#include "platform/io/FolderItem.h"
#include "store/fileBox.h"

namespace fileMessages {

// Shows the box (nothing for an empty one) and answers the index of the
// button chosen (0 for none shown).
int show(const FileBox& box);
// An empty reason gives the reason of the file's last error code.
void readError(const plat::FolderItem& file, const std::string& reason = "");
void writeError(const plat::FolderItem& file, const std::string& reason = "");
// The box that tells a pasted picture was refused, with its reason, and that
// nothing changed.
void pastedPictureRefused(plat::PictureRefusal why);
// The box that tells that the picture of that file was made smaller to fit
// a story's limits, keeping its shape.
void pictureMadeSmaller(const plat::FolderItem& file);
// The same sentence for a pasted picture, which has no file name.
void pastedPictureMadeSmaller();
// Asks the owner question a save gives (fileMessages::ownerChangesBox):
// true for Replace; Cancel, the default, replaces nothing.
bool askOwnerChanges(const FileBox& question);

}  // namespace fileMessages
