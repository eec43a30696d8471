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
}  // namespace

bool openWithDefaultApplication(const FolderItem& file) {
    if (handler()) return handler()(file);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.NativePath())));
}

void setOpenFileHandler(OpenFileHandler h) { handler() = std::move(h); }

}  // namespace plat
