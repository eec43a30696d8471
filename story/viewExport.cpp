#include "story/viewExport.h"

#include <optional>
#include <string>
#include <vector>

#include "canvas/ui.h"
#include "docframe/kivDocument.h"
#include "docframe/kivView.h"
#include "docframe/progressScope.h"
#include "foundation/trace.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/OpenFile.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "product/globDrelTexts.h"
#include "product/globDrelWait.h"
#include "store/textHook.h"
#include "fileboxes/pngSave.h"
#include "fileboxes/saveDialog.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "story/DocumentWindow.h"

namespace viewExport {

namespace {

constexpr int32_t kProposedLength = 25;

struct kindInfo {
    const char* titleKey;
    const char* typeKey;  // the file type's name in the save dialog
    const char* extension;  // without the dot
};

kindInfo infoOf(Kind kind) {
    switch (kind) {
        case Kind::Html: return {"exHtml", "exTypeHtml", "html"};
        case Kind::Text: return {"exTxt", "exTypeTxt", "txt"};
        case Kind::Picture: return {"exPng", "exTypePng", "png"};
    }
    return {"exTxt", "exTypeTxt", "txt"};
}

// The file of part `index` (from 0) of a picture in parts: "NAME-1.png"
// beside the file chosen, "NAME.png".
plat::FolderItem partFile(const plat::FolderItem& chosen, size_t index) {
    std::string stem = chosen.Name();
    if (plat::EqualsText(plat::Right(stem, 4), ".png")) stem = plat::Left(stem, int32_t(plat::Len(stem)) - 4);
    return chosen.Parent().Child(stem + "-" + std::to_string(index + 1) + ".png");
}

// The pictures of the parts written each to its file, one at a time; a
// part's file that exists is replaced only after the question. False when
// not all were written (the box says why).
bool writeParts(kivView& view, const uiEventRef& ev, const plat::FolderItem& chosen,
                const std::vector<kivView::exportPart>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const plat::FolderItem f = partFile(chosen, i);
        if (!f.Exists()) continue;
        // One question for them all, named by the first that exists.
        plat::MessageBoxRequest ask;
        ask.icon = plat::MessageBoxIcon::Caution;
        ask.text = fileUtils::quotedName(f.Name()) + globDrel::MU("fileExistsReplace");
        ask.explanation = f.Parent().NativePath();
        ask.buttons = {globDrel::MU("bReplace"), globDrel::MU("bCancel")};
        ask.defaultButton = 1;
        ask.cancelButton = 1;
        if (plat::ShowMessageBox(ask) != 0) return false;
        break;
    }
    bool written = true;
    const bool made = view.exportAsPNGParts(ev, parts, [&](const plat::PictureRef& part, size_t i) {
        ui::progressRun(-1);
        // The write-error box is shown by saveAsPNG.
        written = fileUtils::saveAsPNG(partFile(chosen, i), part, -999);
        return written;
    });
    if (!made) plat::MsgBox(globDrel::MU("exNoPictureMemory"));
    if (!made || !written) return false;
    plat::MsgBox(globDrel::MU("exPictureInParts1") + std::to_string(parts.size()) + globDrel::MU("exPictureInParts2") +
                 fileUtils::quotedName(partFile(chosen, 0).Name()) + globDrel::MU("exPictureInParts3") +
                 fileUtils::quotedName(partFile(chosen, parts.size() - 1).Name()) + ".");
    return true;
}

// The progress message; with no progress display it reaches the trace only.
void setMessage(const std::string& text) {
    if (ui::theProgressDisplay.lock()) ui::progressStart(text, -1);
    else trace::put(text);
}

}  // namespace

std::string proposedName(const std::string& base, const std::string& extension) {
    std::string cut = plat::Left(base, kProposedLength), name;
    bool dotsOnly = !cut.empty();
    for (char c : cut) {
        const auto u = static_cast<unsigned char>(c);
        if (c != '.') dotsOnly = false;
        name += (u < 32 || c == '/' || c == '\\') ? '_' : c;
    }
    if (dotsOnly) name = "_";
    return name + extension;
}

bool run(DocumentWindow& window, Kind kind) {
    // The document, its window and the view are held for the whole export:
    // the wait below lets other work run, which may close the story.
    kivDocumentRef doc = window.theDocument();
    kivDocumentWindowRef keepWindow = doc ? doc->theWindow() : nullptr;
    kivViewRef view = window.theView();
    if (kind == Kind::Picture && !view) return true;
    const kindInfo info = infoOf(kind);
    uiEventRef ev = window.evDraw();

    progressScope progress(globDrel::MU(info.titleKey));
    setMessage(globDrel::MU("exportProgress01"));
    if (!view) return true;

    // A view taller than one picture can be is written as pictures of its
    // parts, cut between its lines; one wider than that cannot be.
    plat::PictureRef picture;
    std::vector<kivView::exportPart> parts;
    if (kind == Kind::Picture) {
        parts = view->exportPartsOfPNG(ev);
        if (parts.empty()) {
            plat::MsgBox(globDrel::MU("exNoPictureTooWide"));
            return true;
        }
        if (parts.size() == 1) {
            picture = view->exportAsPNG(ev);
            if (!picture) {
                plat::MsgBox(globDrel::MU("exNoPictureMemory"));
                return true;
            }
        }
    }

    const std::string extension = std::string(".") + info.extension;
    const std::string base = kind == Kind::Html ? (doc ? doc->storyTitle(true) : std::string()) : view->nameOfView();
    const std::string proposed = proposedName(base, extension);
    // The completion label keeps the text as it was, before any sanitising:
    // the proposed name for the page, the view's whole name for the others.
    const std::string label = kind == Kind::Html ? plat::Left(base, kProposedLength) + extension : base;
    plat::FileDialogRequest request;
    request.save = true;
    request.defaultName = proposed;
    request.filters.push_back({globDrel::MU(info.typeKey), {info.extension}});
    std::optional<plat::FolderItem> chosen = fileUtils::showSaveDialog(request);
    if (kind == Kind::Picture) ui::progressRun(-1);
    if (!chosen) return true;
    plat::FolderItem file = *chosen;

    if (kind == Kind::Picture && parts.size() > 1) {
        if (!writeParts(*view, ev, file, parts)) return true;
    } else if (kind == Kind::Picture) {
        // saveAsPNG shows the write-error box; nothing else is claimed.
        if (!fileUtils::saveAsPNG(file, picture, -999)) return true;
    } else {
        const std::string text = kind == Kind::Html ? view->exportAsHTML(ev, file) : view->exportAsTXT(ev);
        const std::string reason = plat::writeWholeFile(file, text);
        if (!reason.empty()) {
            trace::put("<error> export to " + file.NativePath() + ": " + reason);
            ui::beepError();
            // The bell is often muted: the box says what was not written and why.
            fileMessages::writeError(file);
            return true;
        }
    }

    setMessage(label + " ---> OK");
    globDrel::waitJustAWhile(kPauseBeforeFolderMs);
    plat::openFolderInFileBrowser(file.Parent());
    return true;
}

}  // namespace viewExport
