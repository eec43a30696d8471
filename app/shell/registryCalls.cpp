/*
 * Passes the registry's events on to the splash, the Window menu and the recent files, keeping no
 * state of its own. A story without a file is skipped for the recent files only.
 */
#include "app/shell/registryCalls.h"

#include "app/furniture/SplashWindow.h"
#include "app/shell/recentFiles.h"
#include "app/shell/windowMenu.h"
#include "docframe/kiv.h"
#include "docframe/kivDocument.h"

namespace globApp {

void furnitureOnRegister(const kivDocumentRef& document, int32_t count) {
    if (!document) return;
    theSplashWindow()->hideAndSleep();
    menuManagement::addWindowMenuItem(document, count);
    if (document->f && document->f->vf) docRecentRegister(*document->f->vf);
}

void furnitureOnUnregister(const kivDocumentRef& document, int32_t remaining) {
    menuManagement::removeWindowMenuItem(document, remaining);
    // The quitting flag keeps the splash from appearing when the last story closes during a quit.
    if (remaining <= 0 && !kiv::duringApplicationQuitting) showAbout();
}

void furnitureOnChangeName(const kivDocumentRef& document) {
    if (!document) return;
    if (document->f && document->f->vf) docRecentRegister(*document->f->vf);
    menuManagement::renameWindowMenuItem(document);
}

}  // namespace globApp
