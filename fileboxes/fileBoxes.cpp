/*
 * Shows the boxes the store composes, copying a box's fields into a message box request and giving
 * back the index of the button chosen.
 */
#include "fileboxes/fileBoxes.h"

#include "platform/gui/MessageBox.h"
#include "store/fileMessages.h"

namespace fileMessages {

int show(const FileBox& box) {
    if (box.empty()) return 0;
    plat::MessageBoxRequest r;
    r.icon = box.caution ? plat::MessageBoxIcon::Caution : plat::MessageBoxIcon::None;
    r.text = box.text;
    r.explanation = box.explanation;
    r.buttons = box.buttons;
    r.defaultButton = box.defaultButton;
    r.cancelButton = box.cancelButton;
    return plat::ShowMessageBox(r);
}

void readError(const plat::FolderItem& file, const std::string& reason) { show(readErrorBox(file, reason)); }

void writeError(const plat::FolderItem& file, const std::string& reason) { show(writeErrorBox(file, reason)); }

void pastedPictureRefused(plat::PictureRefusal why) { show(pastedPictureRefusedBox(why)); }

void pictureMadeSmaller(const plat::FolderItem& file) { show(pictureMadeSmallerBox(file)); }

void pastedPictureMadeSmaller() { show(pastedPictureMadeSmallerBox()); }

// Replace is button 0. An empty question shows no box and also gives 0, so the answer is then
// true.
bool askOwnerChanges(const FileBox& question) { return show(question) == 0; }

}  // namespace fileMessages
