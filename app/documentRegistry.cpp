#include "app/documentRegistry.h"

#include <algorithm>
#include <system_error>

#include "app/shellHooks.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/kiv.h"
#include "docframe/kivDocumentWindow.h"
#include "foundation/trace.h"
#include "platform/gui/FileDialogs.h"
#include "product/globDrelTexts.h"
#include "store/textHook.h"
#include "fileboxes/questionBoxes.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "store/fileTypes.h"

namespace globApp {

namespace {

// The read-error box for a story file that could not even be bound, with
// the reason an open of it gives.
void tellUnreadable(const plat::FolderItem& file) {
    fileMessages::readError(file, fileMessages::unopenableReason(file));
}

}  // namespace

std::vector<kivDocumentRef> documentList;
int32_t nextNumber = 0;
std::optional<plat::FolderItem> selectedFolderItem;
std::function<kivDocumentRef(int32_t)> newStoryDocument;
std::function<kivDocumentRef(const plat::FolderItem&)> openStoryDocument;

namespace {

std::optional<plat::FolderItem> fileOf(const kivDocumentRef& d) {
    if (!d || !d->f || !d->f->vf) return std::nullopt;
    return d->f->vf;
}

// A story whose making built no window (its file missing, unreadable, not a
// story, or the user stopped the opening) is no open story.
bool hasWindow(const kivDocumentRef& d) { return d && d->theWindow() != nullptr; }

}  // namespace

std::string canonicalPath(const plat::FolderItem& file) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(file.path(), ec);
    if (ec) p = file.path();
    std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : c).string();
}

bool sameFile(const plat::FolderItem& a, const plat::FolderItem& b) { return canonicalPath(a) == canonicalPath(b); }

int32_t untitledNumber() { return ++nextNumber; }

int32_t documentListIndexOf(const kivDocumentRef& document) {
    plat::require(document);
    for (size_t i = 0; i < documentList.size(); ++i)
        if (documentList[i] == document) return int32_t(i);
    auto p = fileOf(document);
    if (!p) return -1;
    for (size_t i = 0; i < documentList.size(); ++i) {
        auto q = fileOf(documentList[i]);
        if (q && sameFile(*p, *q)) return int32_t(i);
    }
    return -1;
}

void documentRegister(const kivDocumentRef& document) {
    if (documentListIndexOf(document) >= 0) return;
    documentList.push_back(document);
    shellHooks::callAddWindowMenuItem(document, int32_t(documentList.size()));
    shellHooks::callHideSplash();
    bringStoryInFront(document);
}

void bringStoryInFront(const kivDocumentRef& document) {
    kivDocumentWindowRef w = document ? document->theWindow() : nullptr;
    if (!w || !w->isVisible()) return;
    w->activate();
    if (w->theCanvas) w->theCanvas->SetFocus();
}

void documentUnregister(const kivDocumentRef& document) {
    auto it = std::find(documentList.begin(), documentList.end(), document);
    if (it == documentList.end()) return;
    documentList.erase(it);
    shellHooks::callRemoveWindowMenuItem(document);
    // The story shown in front next takes the keyboard, also where no
    // window manager gives it.
    if (kiv::duringApplicationQuitting) return;
    for (plat::Window* w : plat::Window::frontToBack())
        for (const kivDocumentRef& d : documentList)
            if (d && d->theWindow().get() == w && w->isVisible()) {
                bringStoryInFront(d);
                return;
            }
}

kivDocumentRef documentIsRegistered(const plat::FolderItem& file) {
    if (kiv::appLibrary && kiv::appLibrary->vf && sameFile(*kiv::appLibrary->vf, file)) return nullptr;
    for (const auto& d : documentList) {
        auto q = fileOf(d);
        if (q && sameFile(*q, file)) return d;
    }
    return nullptr;
}

kivDocumentRef documentNew() {
    if (!newStoryDocument) return nullptr;
    int32_t n = untitledNumber();
    kivDocumentRef d = newStoryDocument(n);
    if (!hasWindow(d)) return nullptr;
    documentRegister(d);
    return d;
}

void documentOpen(std::optional<plat::FolderItem> file) {
    if (!file) file = selectedFolderItem;
    if (!file) {
        documentOpenSelectFile();
        return;
    }
    // The revert question comes again as long as the open story's window
    // refuses to close; a loop, so no answer can nest the question.
    for (;;) {
        kivDocumentRef existing = documentIsRegistered(*file);
        selectedFolderItem.reset();
        if (!existing) break;
        if (!hasWindow(existing)) {
            // Nothing on screen stands for it: read the file again.
            documentUnregister(existing);
            break;
        }
        if (fileUtils::queryDlogRevert(file->Name()) != 1) return;
        auto window = existing->theWindow();
        window->close();
        if (!documentIsRegistered(*file)) break;
    }
    if (!openStoryDocument) return;
    kivDocumentRef d = openStoryDocument(*file);
    if (!hasWindow(d)) {
        trace::put("mac: can live without any windows :-)");
        // A file that could not even be bound (missing, unreadable) has had
        // no box yet; the store showed its own for a damaged one, and the
        // story its question for one of a newer version.
        if (!d || !d->f || !d->f->exists()) tellUnreadable(*file);
        return;
    }
    documentRegister(d);
    shellHooks::callDocRecentRegister(*file);
}

void documentOpenSelectFile() {
    plat::FileDialogRequest request;
    plat::FileTypeFilter filter;
    // The type as every dialog of the edition names it ("Story (*.jux)").
    filter.name = fileUtils::MU("fileTypeStory");
    filter.extensions = FileTypes::pDocument_Jux.extensionList();
    request.filters.push_back(filter);
    selectedFolderItem = plat::ShowFileDialog(request);
    if (selectedFolderItem) documentOpen(selectedFolderItem);
    selectedFolderItem.reset();
}

void documentChangeName(const kivDocumentRef& document) {
    int32_t i = documentListIndexOf(document);
    if (i < 0) return;
    if (document->f && document->f->ddf && document->f->ddf->folderFile)
        shellHooks::callDocRecentRegister(*document->f->ddf->folderFile);
    shellHooks::callRenameWindowMenuItem(document, i);
}

void resetDocumentRegistry() {
    documentList.clear();
    nextNumber = 0;
    selectedFolderItem.reset();
}

}  // namespace globApp
