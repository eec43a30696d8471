#pragma once
// Open and save dialogs and the folder chooser. Tests install a handler that answers without a person.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"

namespace plat {

struct FileTypeFilter {
    std::string name;                     // shown to the user, e.g. "Story"
    std::vector<std::string> extensions;  // without the dot, e.g. {"jux"}
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string defaultName;  // save dialogs
    std::vector<FileTypeFilter> filters;
    std::string initialFolder;  // empty: defaultDialogFolder()
};

// Where a dialog opens unless told: the folder of the front story window's
// file (Window::setFilePath), else the user's documents folder (the XDG one),
// else the home folder; never the program's own folder. The dialogs belong
// to the front story window, which has the keyboard again once they close.
std::string defaultDialogFolder();

// The chosen file, or nothing when the user cancelled. A save dialog asks
// nothing about a name that exists: its caller asks (fileUtils::showSaveDialog).
std::optional<FolderItem> ShowFileDialog(const FileDialogRequest& request);

using FileDialogHandler = std::function<std::optional<FolderItem>(const FileDialogRequest&)>;
// Replaces the real dialogs; an empty handler restores them.
void setFileDialogHandler(FileDialogHandler handler);

// The folder chooser: the chosen folder, or nothing when the user cancelled.
struct FolderDialogRequest {
    std::string title;
    std::string initialFolder;  // empty: defaultDialogFolder()
};
std::optional<FolderItem> ShowFolderDialog(const FolderDialogRequest& request);

using FolderDialogHandler = std::function<std::optional<FolderItem>(const FolderDialogRequest&)>;
// Replaces the real chooser; an empty handler restores it.
void setFolderDialogHandler(FolderDialogHandler handler);

}  // namespace plat
