/*
 * Asks for a file or a folder through Qt's dialogs, unless a handler is set, which then answers in
 * their place. A cancelled dialog and a missing application both give an empty result, so callers
 * can't tell them apart.
 */
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace plat {
namespace {
// Built on first use, so it is ready however early a handler is set; an empty one means that the
// dialog is shown.
FileDialogHandler& handler() {
    static FileDialogHandler h;
    return h;
}

FolderDialogHandler& folderHandler() {
    static FolderDialogHandler h;
    return h;
}

// Builds Qt's filter syntax: a filter "Images" with png and jpg becomes "Images (*.png *.jpg)",
// and ";;" separates several filters.
QString filterText(const std::vector<FileTypeFilter>& filters) {
    QStringList parts;
    for (const auto& f : filters) {
        QStringList globs;
        for (const auto& e : f.extensions) globs << QString::fromStdString("*." + e);
        parts << QString::fromStdString(f.name) + " (" + globs.join(' ') + ")";
    }
    return parts.join(";;");
}
}  // namespace

void setFileDialogHandler(FileDialogHandler h) { handler() = std::move(h); }

std::optional<FolderItem> ShowFileDialog(const FileDialogRequest& r) {
    if (handler()) return handler()(r);
    if (!qApp) return std::nullopt;
    QString folder = QString::fromStdString(r.initialFolder);
    QString path;
    if (r.save) {
        // Folder "/tmp" and name "a.txt" start the dialog at "/tmp/a.txt"; without a folder the
        // name stands alone.
        QString start = folder.isEmpty() ? QString::fromStdString(r.defaultName)
                                         : folder + "/" + QString::fromStdString(r.defaultName);
        path = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(r.title), start, filterText(r.filters));
    } else {
        path = QFileDialog::getOpenFileName(nullptr, QString::fromStdString(r.title), folder, filterText(r.filters));
    }
    if (path.isEmpty()) return std::nullopt;
    return FolderItem(std::filesystem::path(path.toStdString()));
}

void setFolderDialogHandler(FolderDialogHandler h) { folderHandler() = std::move(h); }

std::optional<FolderItem> ShowFolderDialog(const FolderDialogRequest& r) {
    if (folderHandler()) return folderHandler()(r);
    if (!qApp) return std::nullopt;
    const QString path = QFileDialog::getExistingDirectory(nullptr, QString::fromStdString(r.title),
                                                           QString::fromStdString(r.initialFolder));
    if (path.isEmpty()) return std::nullopt;
    return FolderItem(std::filesystem::path(path.toStdString()));
}

}  // namespace plat
