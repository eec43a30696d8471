#include "docframe/kivDocument.h"

#include "canvas/ui.h"
#include "docframe/kiv.h"
#include "docframe/progressScope.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "store/textHook.h"
#include "fileboxes/questionBoxes.h"
#include "fileboxes/saveDialog.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"

kivDocument::kivDocument() : f(kivFile::make()) {}

kivDocument::~kivDocument() {
    if (privateWin) undos::unregisterDocumentWindow(privateWin.get());
}

// ---- Making

void kivDocument::constructNew(int32_t untitledNumber) {
    kivDocumentRef keep = shared_from_this();
    trace::put("");
    trace::put("kivDocument.constructor(NEW)");
    std::string name = fileUtils::MU("Untitled-") + plat::Str(int64_t(untitledNumber));
    f = kivFile::make();
    f->docName = name;
    initGeneral();
    depot = ddDepot::make();
    linkStuff();
    savedMrk = depot->lastMrk();
    finishMaking(name);
    ui::beepOK();
}

void kivDocument::constructOpen(const plat::FolderItem& file) {
    // The reading yields to the event loop: the document stays alive throughout.
    kivDocumentRef keep = shared_from_this();
    trace::put("");
    trace::put("kivDocument.constructor(OPEN)");
    f = kivFile::make();
    if (!f->open(file, nullptr) || !f->exists()) {
        trace::put(file.NativePath());
        errorReadingDoc = true;
        return;
    }
    std::string name = f->docName;
    progressScope progress(fileUtils::MU("docOpen") + name + "]");
    ui::progressStart(fileUtils::MU("docRead"), -1);
    ui::progressRun(-1);
    if (f->ddf) f->ddf->depot->namesOneMustHold = namesADocumentHolds();
    f->read();
    ui::progressRun(-1);
    if (f->readFailed()) {
        // Not a story, damaged or unreadable: a document bound to it would
        // overwrite it at its first save. The store file has shown the
        // read-error box for a damaged or unreadable file.
        progress.end();
        trace::put("<error> kivDocument: the file is refused (" + f->ddf->readFailure() + "): " + file.NativePath());
        if (f->readNotAStoreFile()) fileUtils::queryDlogNotFound(file, 2);
        ui::beepError();
        errorReadingDoc = true;
        return;
    }
    initGeneral();
    ui::progressRun(-1);
    depot = f->depot();
    ui::progressStart(fileUtils::MU("docRebuild"), -1);
    try {
        linkStuff();
    } catch (...) {
        progress.end();
        errorReadingDoc = true;
        throw;
    }
    savedMrk = depot->lastMrk();
    progress.end();
    if (errorReadingDoc) {
        trace::put("<error> L'usager refuse de continuer à charger ce document...");
        ui::beepError();
        return;
    }
    ui::beepOK();
    if (openAsTemplate) {
        name = "(?)" + f->docName;
        convertToTemplate(name, false);
    }
    finishMaking(name);
}

void kivDocument::finishMaking(const std::string& name) {
    initWindow(name);
    initInterfaceLayer();
    firstViewActivation();
    setWindowDimension();
    initViewContexts(privateWin->width(), privateWin->height());
}

void kivDocument::initGeneral() {
    hasChanged = false;
    undoMemory = undoStack::make(kUndoLimit);
    double n = docHooks::callDocumentCount();
    winLoc = pPoint::make(4 * n + 6, 12 * n + 48);
    winDim = pPoint::make(kWinWidth, kWinHeight);
}

// ---- The changed flag

bool kivDocument::changed() { return hasChanged; }

void kivDocument::setChanged(bool flag) {
    plat::require(privateWin, "kivDocument.setChanged: no window");
    hasChanged = flag;
    privateWin->setModified(flag);
}

void kivDocument::changedWithoutUndo() {
    plat::require(privateWin, "kivDocument.changedWithoutUndo: no window");
    if (undoMemory) undoMemory->forgetSavedState();
    setChanged(true);
}

// ---- Saving

int kivDocument::askAboutAnotherSave() {
    // Another program or window saved the file since, or is saving it now:
    // its version is replaced only when the writer says so. Save As is the
    // default.
    plat::MessageBoxRequest ask;
    ask.icon = plat::MessageBoxIcon::Caution;
    ask.text = fileUtils::quotedName(f->docName) + fileUtils::MU("fileChangedOnDisk");
    ask.explanation = fileUtils::MU("fileChangedOnDiskWhy");
    ask.buttons = {fileUtils::MU("bSaveAs"), fileUtils::MU("bReplace"), fileUtils::MU("bCancel")};
    ask.defaultButton = 0;
    ask.cancelButton = 2;
    const int answer = plat::ShowMessageBox(ask);
    trace::put("kivDocument.save: the file changed on disk or is being saved; answer " + plat::Str(int64_t(answer)));
    return answer;
}

bool kivDocument::askToRetryAnotherSave() {
    // Another window or another computer's copy of the program is saving the
    // story this moment: its save ends soon, and Try Again waits for it.
    plat::MessageBoxRequest ask;
    ask.icon = plat::MessageBoxIcon::Caution;
    ask.text = fileUtils::quotedName(f->docName) + fileUtils::MU("fileSavedElsewhere");
    ask.buttons = {fileUtils::MU("bTryAgain"), fileUtils::MU("bCancel")};
    ask.defaultButton = 0;
    ask.cancelButton = 1;
    const int answer = plat::ShowMessageBox(ask);
    trace::put("kivDocument.save: another save holds the file; answer " + plat::Str(int64_t(answer)));
    return answer == 0;
}

bool kivDocument::askAboutDiskGone() {
    // The folder the story came from is another now (its disk taken away,
    // the mount folder left): nothing was written, Save As puts it elsewhere.
    plat::MessageBoxRequest ask;
    ask.icon = plat::MessageBoxIcon::Caution;
    ask.text = fileUtils::quotedName(f->docName) + fileUtils::MU("fileDiskGone");
    ask.explanation = fileUtils::MU("fileDiskGoneWhy") + " " + (f->vf ? f->vf->Parent().NativePath() : std::string());
    ask.buttons = {fileUtils::MU("bSaveAs"), fileUtils::MU("bCancel")};
    ask.defaultButton = 0;
    ask.cancelButton = 1;
    const int answer = plat::ShowMessageBox(ask);
    trace::put("kivDocument.save: the story's disk is no longer there; answer " + plat::Str(int64_t(answer)));
    return answer == 0;
}

bool kivDocument::save() {
    if (!f->vf) return saveAs();
    if (!changed()) return true;
    if (f->ddf && f->ddf->changedOnDisk()) {
        const int answer = askAboutAnotherSave();
        if (answer == 0) return saveAs();
        if (answer != 1) return false;
        f->ddf->acceptDiskVersion();
    }
    return saveFile();
}

bool kivDocument::saveAs() {
    kivDocumentRef keep = shared_from_this();
    plat::FileDialogRequest request;
    request.save = true;
    // The story's own file name, its extension as it is on disk ("X.JUX").
    request.defaultName = f->vf && !f->vf->Name().empty() ? f->vf->Name() : f->withExtension(f->docName);
    std::string ext = kiv::docFileExtension();
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    // The type as a person reads it ("Story (*.jux)"), never its internal name.
    request.filters.push_back({fileUtils::MU("fileTypeStory"), {ext}});
    std::optional<plat::FolderItem> chosen = fileUtils::showSaveDialog(request);
    if (!chosen) return false;
    kivFileRef binding = kivFile::make();
    if (!binding->open(chosen, depot)) {
        // The file, the reason and its code (a folder made there meanwhile).
        fileMessages::writeError(*chosen, fileMessages::reasonOf(plat::checkSaveTarget(*chosen)));
        return false;
    }
    // The new binding holds only once the file is written whole.
    kivFileRef former = f;
    f = binding;
    if (!saveFile()) {
        f = former;
        return false;
    }
    setWindowTitle(f->docName);
    docHooks::callDocumentChangeName(keep);
    return true;
}

bool kivDocument::saveFile() {
    kivDocumentRef keep = shared_from_this();
    int32_t count = 0;
    for (;;) {
        progressScope progress(fileUtils::MU("docSave") + f->docName + "]");
        ui::progressStart(fileUtils::MU("docWrite"), -1);
        // More than 0 only when everything was written and the file replaced;
        // otherwise the store file has shown the write-error box, or met
        // another's save, and the old file is as it was.
        bool conflicted = false;
        count = f->write(&conflicted);
        progress.end();
        if (!conflicted) break;
        const ddFile::Refusal why = f->ddf ? f->ddf->lastRefusal() : ddFile::Refusal::Changed;
        if (why == ddFile::Refusal::AnotherSave) {
            if (!askToRetryAnotherSave()) return false;
            f->ddf->waitForAnotherSave(kAnotherSaveWaitMs);
            continue;
        }
        if (why == ddFile::Refusal::DiskGone) return askAboutDiskGone() && saveAs();
        const int answer = askAboutAnotherSave();
        if (answer == 0) return saveAs();
        if (answer != 1) return false;
        // Replace: what is on disk now goes, once no other save holds it.
        if (f->ddf) f->ddf->acceptDiskVersion();
    }
    if (count <= 0) {
        trace::put("<error> kivDocument.saveFile: not saved, the document stays changed");
        ui::beepError();
        return false;
    }
    setChanged(false);
    savedMrk = depot->lastMrk();
    if (undoMemory) undoMemory->markSaved();
    ui::beepOK();
    if (privateWin && privateWin->theCanvas) {
        uiCanvasRef canvas = privateWin->theCanvas;
        if (auto editor = std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor))
            editor->caretActivteEditorAndNotifyCancel(canvas->eventDraw);
    }
    return true;
}

// ---- Closing

bool kivDocument::cancelClose() {
    if (!changed()) return false;
    switch (fileUtils::queryDlogSave(f->docName)) {
        case 1:
            if (save()) return false;
            // Not saved: the window stays open, and a quit stops here.
            kiv::duringApplicationQuitting = false;
            return true;
        case 2:
            setChanged(false);
            return false;
        default:
            kiv::duringApplicationQuitting = false;
            return true;
    }
}

void kivDocument::close() {
    // The editor that has the focus lets go of it: an editor whose object an
    // undo took away (a note removed with its typing) is reached from
    // nothing else, and holding the focus it would keep the document alive.
    if (privateWin && privateWin->theCanvas) {
        uiCanvasRef canvas = privateWin->theCanvas;
        canvas->activateEditor(canvas->eventDraw, nullptr);
    }
}

void kivDocument::convertToTemplate(const std::string& name, bool setTitle) {
    // Nothing may write over the file the template came from.
    f->vf.reset();
    f->ddf = nullptr;
    f->docName = name;
    if (setTitle) setWindowTitle(name);
}

// ---- The window

uiCanvasRef kivDocument::theCanvas() {
    plat::require(privateWin, "kivDocument.theCanvas: no window");
    return privateWin->theCanvas;
}

kivDocumentWindowRef kivDocument::newWindow() { return std::make_shared<kivDocumentWindow>(); }

void kivDocument::initWindow(const std::string& title) {
    if (privateWin) undos::unregisterDocumentWindow(privateWin.get());
    privateWin = newWindow();
    setWindowTitle(title);
    privateWin->document = weak_from_this();
    undos::registerDocumentWindow(privateWin.get(), shared_from_this());
}

void kivDocument::setWindowDimension() {
    privateWin->show();
    privateWin->showMaximized();
}

void kivDocument::setWindowTitle(const std::string& title) {
    plat::require(privateWin, "kivDocument.setWindowTitle: no window");
    privateWin->setTitle(title);
    // The file dialogs open in the folder of the front story's file.
    privateWin->setFilePath(f && f->vf ? f->vf->NativePath() : std::string());
}

// ---- Hooks

void kivDocument::action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) {}

undoContextRef kivDocument::undo(const uiEventRef&, const undoContextRef&) { return nullptr; }

void kivDocument::prepareSerialize(ddArray*) {
    if (!privateWin) return;
    winLoc->becomes(privateWin->left(), privateWin->top());
    winDim->setW(privateWin->width());
    winDim->setH(privateWin->height());
}

void kivDocument::viewActivate(const bVContextRef&, const bGContextRef&, const kivListRef&, const bEContextRef&) {}
void kivDocument::revertINCOMPLETE(const plat::FolderItem&) {}
void kivDocument::help(const uiEventRef&, const std::string&) {}
bool kivDocument::importRecords(const uiEventRef&, const plat::FolderItem&, int32_t) { return false; }
void kivDocument::findTextBegin(const uiEventRef&, const SearchLocatorRef&, const SearchLocatorRef&) {}
bool kivDocument::findTextSearch(const uiEventRef&, const std::string&, const SearchLocatorRef&,
                                 const SearchLocatorRef&) {
    return false;
}
void kivDocument::initViewContexts(int32_t, int32_t) {}

std::string kivDocument::storyTitle(bool placeholder) {
    return placeholder ? "{" + fileUtils::MU("tplTit") + "}" : std::string();
}

std::string kivDocument::storyAuthor(bool placeholder) {
    return placeholder ? "{" + fileUtils::MU("tplNom") + "}" : std::string();
}
