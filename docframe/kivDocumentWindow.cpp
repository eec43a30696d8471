#include "docframe/kivDocumentWindow.h"

#include "docframe/docHooks.h"
#include "docframe/kivDocument.h"
#include "editing/undos.h"
#include "store/textHook.h"

namespace {
// The window's size before the document shows it maximised.
constexpr int kWidth = 767, kHeight = 615;
}  // namespace

kivDocumentWindow::kivDocumentWindow() : plat::Window(fileUtils::MU("docScreen"), kWidth, kHeight) {
    theCanvas = uiCanvas::make(this);
    onCloseRequest([this] { return !cancelClose(); });
    onClosed([this] { closed(); });
    onActivate([this] {
        if (kivDocumentRef d = theDocument()) d->winActivate();
    });
    onDeactivate([this] {
        if (kivDocumentRef d = theDocument()) d->winDeactivate();
    });
    auto movedOrResized = [this] {
        if (kivDocumentRef d = theDocument()) d->winMovedOrResized();
    };
    onMoved(movedOrResized);
    onResized(movedOrResized);
}

kivDocumentWindow::~kivDocumentWindow() { undos::unregisterDocumentWindow(this); }

uiEventRef kivDocumentWindow::evDraw() {
    theCanvas->snapEventDraw();
    return theCanvas->eventDraw;
}

bool kivDocumentWindow::cancelClose() {
    if (theCanvas && theCanvas->thePopup) theCanvas->showPopup(nullptr);
    kivDocumentRef d = theDocument();
    return d && d->cancelClose();
}

void kivDocumentWindow::closed() {
    // A tool lent while Ctrl or the space bar is held goes back before the
    // window goes: the key's release would reach no window of this story,
    // and the story in front next would take the lent tool for the writer's.
    if (theCanvas) theCanvas->giveBackLentTool(false);
    hide();
    undos::unregisterDocumentWindow(this);
    // The document lives until its close is over, whoever lets it go meanwhile.
    kivDocumentRef d = theDocument();
    if (!d) return;
    docHooks::callDocumentUnregister(d);
    d->close();
}
