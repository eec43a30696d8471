/*
 * Sends files and folders to the desktop services, unless a handler is installed for that kind.
 */
#include "platform/OpenFile.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace plat {

namespace {
OpenFileHandler& handler() {
    static OpenFileHandler h;
    return h;
}
OpenFolderHandler& folderHandler() {
    static OpenFolderHandler h;
    return h;
}
}  // namespace

bool openWithDefaultApplication(const FolderItem& file) {
    if (handler()) return handler()(file);
    // fromLocalFile keeps characters such as # as part of the path, where parsing it as a URL
    // would not.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.NativePath())));
}

void setOpenFileHandler(OpenFileHandler h) { handler() = std::move(h); }

bool openFolderInFileBrowser(const FolderItem& folder) {
    if (folderHandler()) return folderHandler()(folder);
    // Tested after the handler, which therefore also receives items that are not folders.
    if (!folder.isFolder()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.NativePath())));
}

void setOpenFolderHandler(OpenFolderHandler h) { folderHandler() = std::move(h); }

}  // namespace plat
