#include "platform/gui/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

#include "platform/gui/Window_p.h"

namespace plat {
namespace {
FileDialogHandler& handler() {
    static FileDialogHandler h;
    return h;
}

FolderDialogHandler& folderHandler() {
    static FolderDialogHandler h;
    return h;
}

QString filterText(const std::vector<FileTypeFilter>& filters) {
    QStringList parts;
    for (const auto& f : filters) {
        QStringList globs;
        for (const auto& e : f.extensions) globs << QString::fromStdString("*." + e);
        parts << QString::fromStdString(f.name) + " (" + globs.join(' ') + ")";
    }
    return parts.join(";;");
}

// The detail view's size, type and date columns take the width of their
// header and of their widest entry, in the dialog's language (Qt sizes them
// for English samples: a French size or type was cut); the name takes the
// rest. Only the dialog's own widgets have them (a desktop's dialog has its
// own).
void fitDetailColumns(QFileDialog& dialog) {
    for (QTreeView* tree : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = tree->header();
        if (!header || header->count() < 4) continue;
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}
}  // namespace

std::string defaultDialogFolder() {
    if (QWidget* story = detail::frontStoryWindow()) {
        const QFileInfo file(story->windowFilePath());
        if (!story->windowFilePath().isEmpty() && file.absoluteDir().exists()) return file.absolutePath().toStdString();
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
    return documents.toStdString();
}

void setFileDialogHandler(FileDialogHandler h) { handler() = std::move(h); }

std::optional<FolderItem> ShowFileDialog(const FileDialogRequest& r) {
    if (handler()) return handler()(r);
    if (!qApp) return std::nullopt;
    const QString folder = QString::fromStdString(r.initialFolder.empty() ? defaultDialogFolder() : r.initialFolder);
    QString path;
    detail::ModalDialogScope modal;
    if (r.save) {
        const QString start = folder + "/" + QString::fromStdString(r.defaultName);
        // The dialog asks nothing about a name that exists: the program
        // asks its own question, or refuses what is no file, with its reason.
        path = QFileDialog::getSaveFileName(modal.parent(), QString::fromStdString(r.title), start, filterText(r.filters),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    } else {
        QFileDialog dialog(modal.parent(), QString::fromStdString(r.title), folder, filterText(r.filters));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Its widgets are made as it shows.
        QTimer::singleShot(0, &dialog, [&dialog] { fitDetailColumns(dialog); });
        if (dialog.exec() == QDialog::Accepted) path = dialog.selectedFiles().value(0);
    }
    if (path.isEmpty()) return std::nullopt;
    return FolderItem(std::filesystem::path(path.toStdString()));
}

void setFolderDialogHandler(FolderDialogHandler h) { folderHandler() = std::move(h); }

std::optional<FolderItem> ShowFolderDialog(const FolderDialogRequest& r) {
    if (folderHandler()) return folderHandler()(r);
    if (!qApp) return std::nullopt;
    const QString folder = QString::fromStdString(r.initialFolder.empty() ? defaultDialogFolder() : r.initialFolder);
    detail::ModalDialogScope modal;
    const QString path = QFileDialog::getExistingDirectory(modal.parent(), QString::fromStdString(r.title), folder);
    if (path.isEmpty()) return std::nullopt;
    return FolderItem(std::filesystem::path(path.toStdString()));
}

}  // namespace plat
