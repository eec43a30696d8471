#pragma once
// The save dialog: the framework's save dialog for the request, with the
// extension of its first filter added to a name chosen without it ("conte"
// gives "conte.jux"); when the name chosen or so made is a file that exists,
// the replace question comes first (the dialog itself asks none), and Cancel
// shows the dialog again. A folder, device or pipe, chosen or met by the name
// so made, is refused at once with the write-error box and its reason, before
// any question, and the dialog comes back. Nothing when the user cancels the
// dialog.
#include <optional>

#include "platform/gui/FileDialogs.h"
#include "platform/io/FolderItem.h"

namespace fileUtils {

std::optional<plat::FolderItem> showSaveDialog(plat::FileDialogRequest request);
// The file with the filter's extension (".jux"), unless its name ends with
// one of the filter's extensions already, in any letter case.
plat::FolderItem withFilterExtension(const plat::FolderItem& file, const plat::FileTypeFilter& filter);

}  // namespace fileUtils
