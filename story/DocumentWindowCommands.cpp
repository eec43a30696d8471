// The story window's 34 menu commands. Each takes the window's drawing event
// as the event of the command and hands it to one target: the clipboard
// target (the focused editor or the view), the current view, the story
// document, the undo stack, the manuscript page, the internal clipboard or
// the word count.
#include <optional>

#include "docframe/kivHelpers.h"
#include "editing/bClipboard.h"
#include "editing/uiField.h"
#include "editing/uiTextEditor.h"
#include "editing/undos.h"
#include "foundation/trace.h"
#include "docframe/kiv.h"
#include "platform/gui/FileDialogs.h"
#include "product/globDrelTexts.h"
#include "story/DocumentWindow.h"
#include "story/drelDocument.h"
#include "story/storyHooks.h"
#include "story/viewExport.h"

// Without a canvas evDraw() is not asked for, and the commands still run: their targets then
// receive a null event.
uiEventRef DocumentWindow::commandEvent() { return theCanvas ? evDraw() : nullptr; }

// The lambdas at the top are factories: each binds a target or an argument and returns the handler
// that is registered. The int a handler receives is the index of the chosen item; only
// FileImportRecords and ZoneGo read it. Document, view and focused editor are looked up when a
// command runs, not here, so handlers stay right when the current view or the focus changes. They
// capture the bare window pointer and so must not be called after the window is gone.
void DocumentWindow::addMenuHandlers() {
    // The clipboard and selection commands go to the clipboard target.
    auto clip = [this](void (clipABLE::*op)(const uiEventRef&)) {
        // The member pointer is captured by value because the handler runs long after this factory
        // and its parameter are gone.
        return [this, op](int) {
            uiEventRef ev = commandEvent();
            // The local reference keeps the target alive until the operation returns, even if the
            // command itself moves the focus. No null check is needed, as theClipable() falls back
            // to an empty editor.
            clipABLERef target = theClipable();
            (target.get()->*op)(ev);
            return true;
        };
    };
    auto style = [this](const char* key) {
        // Only the pointer is copied, so the key has to outlive the window; the callers below pass
        // string literals, which do.
        return [this, key](int) {
            kiv::toggleSomeStyle(commandEvent(), key);
            return true;
        };
    };
    auto help = [this](const char* code) {
        return [this, code](int) {
            uiEventRef ev = commandEvent();
            if (kivDocumentRef d = theDocument()) d->help(ev, code);
            return true;
        };
    };
    auto page = [this](int32_t styleIndex) { return [this, styleIndex](int) { return pageCommand(styleIndex); }; };
    auto exporter = [this](viewExport::Kind kind) {
        return [this, kind](int) { return viewExport::run(*this, kind); };
    };

    addMenuHandler("EditApplyStyleChapter", page(2));
    addMenuHandler("EditApplyStyleCitation", page(1));
    addMenuHandler("EditApplyStyleMainText", page(0));
    addMenuHandler("EditClear", clip(&clipABLE::clipClear));
    addMenuHandler("EditCopy", clip(&clipABLE::clipCopy));
    addMenuHandler("EditCut", clip(&clipABLE::clipCut));
    addMenuHandler("EditDeselect", clip(&clipABLE::selectClear));
    addMenuHandler("EditDuplicate", clip(&clipABLE::clipDuplicate));
    addMenuHandler("EditInsertPageBreak", page(-1));
    addMenuHandler("EditPaste", [this](int) {
        // The desktop's clipboard as it is now: another program may have
        // changed it since this window got the keyboard.
        if (kiv::theClipboard) kiv::theClipboard->getSystemClipboard();
        uiEventRef ev = commandEvent();
        theClipable()->clipPaste(ev);
        return true;
    });
    // A one-line field with the keyboard undoes its own text.
    addMenuHandler("EditRedo", [this](int) {
        // The field is looked up at each call, so the same menu item switches between the field's
        // own history and the story's undo stack as the keyboard focus moves.
        if (auto field = fieldWithKeyboard()) field->redo(commandEvent());
        else undos::doRedo(commandEvent());
        return true;
    });
    addMenuHandler("EditSelectAll", clip(&clipABLE::selectAll));
    addMenuHandler("EditUndo", [this](int) {
        if (auto field = fieldWithKeyboard()) field->undo(commandEvent());
        else undos::doUndo(commandEvent());
        return true;
    });
    addMenuHandler("FileClose", [this](int) { return fileClose(); });
    addMenuHandler("FileImportRecords", [this](int index) { return fileImportRecords(index); });
    addMenuHandler("FilePageSetup", [this](int) {
        if (kivDocumentRef d = theDocument()) d->printSetup();
        return true;
    });
    addMenuHandler("FilePrint", [this](int) {
        if (kivDocumentRef d = theDocument()) d->print();
        return true;
    });
    addMenuHandler("FileSave", [this](int) {
        if (kivDocumentRef d = theDocument()) d->save();
        return true;
    });
    addMenuHandler("FileSaveas", [this](int) {
        if (kivDocumentRef d = theDocument()) d->saveAs();
        return true;
    });
    addMenuHandler("FormatModifyStyles", [this](int) {
        kivViewRef v = theView();
        // The cast gives null both without a view and for a view that is no manuscript; the
        // command then does nothing but still counts as handled. The reference v keeps the view
        // alive while the raw pointer is used.
        if (auto* manuscript = dynamic_cast<manuscriptViewABLE*>(v.get())) manuscript->modifyStylesShow(commandEvent());
        return true;
    });
    addMenuHandler("HelpAskTip", help(""));
    addMenuHandler("StyleBold", style("bold"));
    addMenuHandler("StyleItalic", style("italic"));
    addMenuHandler("StylePlainText", [this](int) {
        kiv::toggleNoStyle(commandEvent());
        return true;
    });
    addMenuHandler("StyleUnderline", style("underline"));
    addMenuHandler("ZoneGo", [this](int index) { return zoneGo(index); });
    addMenuHandler("helpAskIndex", help("I00"));
    addMenuHandler("helpAskPDFlist", help("PI-0"));
    addMenuHandler("ExporterSousHTML", exporter(viewExport::Kind::Html));
    addMenuHandler("ExporterSousPNG", exporter(viewExport::Kind::Picture));
    addMenuHandler("CompterLesMots", [this](int) {
        // The hook may be unset, and the canvas it gets is null when the window has none.
        if (storyHooks::wordCount) storyHooks::wordCount(theCanvas.get());
        return true;
    });
    addMenuHandler("ExporterSousTXT", exporter(viewExport::Kind::Text));
    addMenuHandler("EditCopySpecialText", [this](int) { return copySpecialText(); });
    addMenuHandler("EditCopySpecialImage", [this](int) { return copySpecialImage(); });
}

bool DocumentWindow::fileClose() {
    // Held until the function returns: the document owns this window, and closing makes it let go
    // of the document. Without a document nothing can refuse, and the window closes at once.
    kivDocumentRef d = theDocument();
    if (d && d->cancelClose()) return false;
    close();
    return true;
}

// Index 0 asks the document for kind 3 and every other index for kind 4, so an index of 2 would
// also import vocabulary and strategies.
bool DocumentWindow::fileImportRecords(int32_t index) {
    plat::FileDialogRequest request;
    std::string ext = kiv::docFileExtension();
    // The filter takes the extension without its dot: ".abc" becomes "abc", while "abc" stays as
    // it is.
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    request.filters.push_back({globDrel::MU("fileTypeStory"), {ext}});
    std::optional<plat::FolderItem> chosen = plat::ShowFileDialog(request);
    // Cancelling leaves before the document is touched, and is the only path that answers false.
    if (!chosen) return false;
    kivDocumentRef d = theDocument();
    if (!d) return true;
    // Only a story that was read changes this one; the change has no undo
    // record, so no undo or redo leads back to the saved state.
    if (d->importRecords(commandEvent(), *chosen, index == 0 ? 3 : 4)) d->changedWithoutUndo();
    return true;
}

bool DocumentWindow::zoneGo(int32_t index) {
    // The cast is needed because switching zones belongs to the story document, not to the general
    // one; any other document makes this a handled command without effect.
    auto story = std::dynamic_pointer_cast<drelDocument>(theDocument());
    if (!story || !theCanvas) return true;
    // A reference of its own keeps the canvas valid across the change of view, up to the focus
    // call at the end.
    uiCanvasRef canvas = theCanvas;
    canvas->theRollOver = nullptr;
    canvas->theDialog = nullptr;
    story->zoneGo(index);
    canvas->takeKeyboardFocus();
    return true;
}

bool DocumentWindow::pageCommand(int32_t styleIndex) {
    // The cast fails for a view, a one-line field or the empty fallback editor, and the null then
    // carries through owner and pageOwner to the early return.
    auto editor = std::dynamic_pointer_cast<uiTextEditor>(theClipable());
    uiSpriteRef owner = editor ? editor->owner() : nullptr;
    auto* pageOwner = dynamic_cast<manuscriptPageABLE*>(owner.get());
    if (!pageOwner) return true;
    uiEventRef ev = commandEvent();
    // The sign is tested first, so -1 never reaches styleApplySpecial() as a style index; 0, 1 and
    // 2 pass through unchanged.
    if (styleIndex < 0) pageOwner->styleApplyPageBreak(ev);
    else pageOwner->styleApplySpecial(ev, styleIndex);
    return true;
}

bool DocumentWindow::copySpecialText() {
    kivViewRef v = theView();
    if (!v || !kiv::theClipboard) return true;
    // The export is the view's plain text as other programs read it: UTF-8, LF line ends.
    const std::string text = v->exportAsTXT(commandEvent());
    // Leaving before clipOpen() means an empty export does not replace what the clipboard holds.
    if (text.empty()) return true;
    // The order matters: open through the view, set the content, then close. The text has to be in
    // place before close() ends the copy.
    v->clipOpen();
    kiv::theClipboard->cString = text;
    kiv::theClipboard->close();
    return true;
}

bool DocumentWindow::copySpecialImage() {
    kivViewRef v = theView();
    if (!v || !kiv::theClipboard) return true;
    plat::PictureRef picture = v->exportAsPNG(commandEvent());
    // As with the text, a view that yields no picture leaves the clipboard untouched.
    if (!picture) return true;
    v->clipOpen();
    kiv::theClipboard->cPic = picture;
    kiv::theClipboard->close();
    trace::put("EditCopySpecial -- Image!!");
    return true;
}
