#include "story/viewExport.h"

#include <optional>

#include "canvas/ui.h"
#include "docframe/kivDocument.h"
#include "docframe/progressScope.h"
#include "foundation/trace.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/io/OpenFile.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "product/globDrelTexts.h"
#include "product/globDrelWait.h"
#include "store/fileMessages.h"
#include "store/fileUtils.h"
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

    plat::PictureRef picture;
    if (kind == Kind::Picture) {
        picture = view->exportAsPNG(ev);
        if (!picture) {
            plat::MsgBox(globDrel::MU("exNoPicture"));
            return true;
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

    if (kind == Kind::Picture) {
        // The write-error box is the store's; nothing else is claimed.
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
