#include "fileboxes/saveDialog.h"

#include <cctype>

#include "fileboxes/fileBoxes.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/SafeSave.h"
#include "store/fileMessages.h"
#include "store/textHook.h"

namespace fileUtils {

plat::FolderItem withFilterExtension(const plat::FolderItem& file, const plat::FileTypeFilter& filter) {
    if (filter.extensions.empty() || file.Name().empty()) return file;
    auto lower = [](std::string t) {
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string name = lower(file.Name());
    for (const std::string& ext : filter.extensions) {
        const std::string tail = "." + lower(ext);
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return file;
    }
    return file.Parent().Child(file.Name() + "." + filter.extensions.front());
}

std::optional<plat::FolderItem> showSaveDialog(plat::FileDialogRequest request) {
    request.save = true;
    for (;;) {
        std::optional<plat::FolderItem> chosen = plat::ShowFileDialog(request);
        if (!chosen) return chosen;
        // A folder, a device or a pipe chosen is no name to complete (it
        // would make a stray file beside /dev/null).
        const bool chosenIsFile = !chosen->Exists() || chosen->isRegularFile();
        const plat::FolderItem named =
            chosenIsFile && !request.filters.empty() ? withFilterExtension(*chosen, request.filters.front()) : *chosen;
        // What can never be saved over is refused at once, with its reason,
        // before any question about replacing it; the dialog comes back: no
        // file (a folder, a device, a pipe), a link another user planted in
        // a shared folder, another user's story in a shared sticky folder.
        if (const plat::SaveTarget target = plat::checkSaveTarget(named);
            target.notRegular || target.foreignLink || target.othersInSharedFolder) {
            fileMessages::writeError(named, fileMessages::reasonOf(target));
            request.defaultName = chosen->Name();
            request.initialFolder = chosen->Parent().NativePath();
            continue;
        }
        // The dialog asks nothing (plat::ShowFileDialog): this question is
        // the only one about a name that exists.
        if (!named.Exists()) return named;
        // Cancel is the default: Return alone replaces no story.
        plat::MessageBoxRequest ask;
        ask.icon = plat::MessageBoxIcon::Caution;
        ask.text = quotedName(named.Name()) + MU("fileExistsReplace");
        ask.explanation = named.Parent().NativePath();
        ask.buttons = {MU("bReplace"), MU("bCancel")};
        ask.defaultButton = 1;
        ask.cancelButton = 1;
        if (plat::ShowMessageBox(ask) == 0) return named;
        request.defaultName = named.Name();
        request.initialFolder = named.Parent().NativePath();
    }
}

}  // namespace fileUtils
