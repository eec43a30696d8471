/*
 * Routes the platform's document, quit and exception events to the application. While
 * duringInitialisation is set, document requests are only stored in selectedFolderItem and
 * wantsANewDocument, and serveRememberedRequest acts on them near the end of the start-up.
 * Quitting closes the stories one by one and ends the event loop only if none stays open.
 */
#include "app/globAppEvents.h"

#include <algorithm>
#include <stdexcept>

#include "app/documentRegistry.h"
#include "app/furniture/FindReplace.h"
#include "app/globAppQuit.h"
#include "app/shellHooks.h"
#include "canvas/ui.h"
#include "docframe/kiv.h"
#include "foundation/trace.h"
#include "platform/gui/Application.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Window.h"
#include "product/globDrelTexts.h"

namespace globApp {

bool duringInitialisation = false;
bool wantsANewDocument = false;
std::function<void()> endEventLoop = [] { plat::Application::quit(); };

void NewDocument() {
    if (duringInitialisation) {
        // Clearing the file makes the latest request win: a new story asked for after a file
        // replaces it.
        selectedFolderItem.reset();
        wantsANewDocument = true;
        return;
    }
    documentNew();
}

void OpenDocument(const plat::FolderItem& file) {
    if (duringInitialisation) {
        selectedFolderItem = file;
        wantsANewDocument = true;
        return;
    }
    documentOpen(file);
}

void quitApplication() {
    kiv::duringApplicationQuitting = true;
    // The story windows, frontmost first; then any story not on screen.
    std::vector<kivDocumentRef> order;
    // The order is fixed in a separate list because closing a window can change documentList. With
    // windows B, A from the front and documents A, B, C, it becomes B, A, C.
    for (plat::Window* w : plat::Window::frontToBack())
        for (const auto& d : documentList)
            if (d->theWindow().get() == w) order.push_back(d);
    for (const auto& d : documentList)
        if (std::find(order.begin(), order.end(), d) == order.end()) order.push_back(d);
    for (const auto& d : order) {
        auto window = d->theWindow();
        if (!window) continue;
        window->close();
        const bool stillOpen = std::find(documentList.begin(), documentList.end(), d) != documentList.end();
        // A story still listed after close() has refused. The flag is tested too, since a close
        // may itself have called off the quit by lowering it.
        if (stillOpen || !kiv::duringApplicationQuitting) {
            trace::put("Quit stopped: a story stays open");
            // Lowered again so that a later, ordinary close is not taken for part of a quit.
            kiv::duringApplicationQuitting = false;
            return;
        }
    }
    // The find window closes with the application.
    closeFindReplaceWindow();
    if (endEventLoop) endEventLoop();
}

void serveRememberedRequest() {
    if (!wantsANewDocument) {
        trace::put("Huh? nothing to do at statup (initApplication)");
        return;
    }
    // Calls documentNew and documentOpen directly: the start-up flag is still set here, so
    // NewDocument or OpenDocument would merely store the request again.
    if (!selectedFolderItem) {
        ui::progressStart(globDrel::MU("init04"), -1);
        documentNew();
    } else {
        ui::progressStart(globDrel::MU("init01"), -1);
        documentOpen(selectedFolderItem);
    }
}

void unhandledException(std::exception_ptr e) {
    std::string detail = "unknown exception";
    try {
        // An exception_ptr can be read only by rethrowing it; a null one, or a type not derived
        // from std::exception, keeps the default detail.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& x) {
        detail = x.what();
    } catch (...) {
    }
    trace::put("<error> unhandled exception: " + detail);
    // Never a quit: the stories stay open and the writer can save them.
    static bool showing = false;
    // The trace line is already written by now, so a nested failure is still recorded without a
    // second box.
    if (showing) return;  // a failure inside the box itself
    showing = true;
    try {
        plat::MsgBox(globDrel::MU("unhandledError"), "", plat::MessageBoxIcon::Caution);
    } catch (...) {
    }
    showing = false;
}

void installApplicationEvents() {
    plat::setUnhandledExceptionHandler(unhandledException);
    plat::Application::onNewDocument(NewDocument);
    plat::Application::onOpenDocument(OpenDocument);
    quitRoutine = quitApplication;
    // Going through Quit reads quitRoutine at the moment of quitting, so a routine set later takes
    // effect here too.
    plat::Application::setQuitRoutine([] { Quit(); });
}

}  // namespace globApp
