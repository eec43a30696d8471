#pragma once
// Handing a file to the system, to be opened with its default application
// (through the desktop's opener, xdg-open), and showing a folder in the
// system's file browser (through the desktop services with the folder's URL).
// Neither builds a command line from a path. Tests install handlers, so that no test ever launches an application.
#include <functional>

#include "platform/io/FolderItem.h"

namespace plat {

// The desktop's opener, found on PATH, that hands a file to the default
// application of its type.
inline constexpr const char* kDesktopOpener = "xdg-open";

// The desktop's tool that names the default application of a file type
// ("xdg-mime query default <type>"), found on PATH.
inline constexpr const char* kDesktopMimeQuery = "xdg-mime";

// Starts the desktop's opener on the file, its path one argument (no shell).
// False when it could not be started (no opener on this system) or when the
// desktop names no application for the file's type: the desktop's own
// opener then falls back on a web browser, which, without a terminal, may
// show nothing and still end well. When the opener ends later with a failure
// (no application for the type, or it could not start one), failedLater runs
// on the event loop once no handler runs (whenHandlersDone), its errors
// handed to the unhandled-exception handler.
bool openWithDefaultApplication(const FolderItem& file, std::function<void()> failedLater = {});

using OpenFileHandler = std::function<bool(const FolderItem&)>;
// Replaces the system; an empty handler restores it.
void setOpenFileHandler(OpenFileHandler handler);

// Opens the folder in the system's file browser; false when the system could
// not open it or the item is not a folder.
bool openFolderInFileBrowser(const FolderItem& folder);

using OpenFolderHandler = std::function<bool(const FolderItem&)>;
// Replaces the system; an empty handler restores it.
void setOpenFolderHandler(OpenFolderHandler handler);

}  // namespace plat
