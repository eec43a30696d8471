#include "app/furniture/SplashWindow.h"

#include "app/furniture/windowPictures.h"
#include "canvas/ui.h"
#include "canvas/uiLayer.h"
#include "docframe/kiv.h"
#include "platform/gui/Application.h"
#include "platform/gui/WindowFrames.h"
#include "product/globDrelTexts.h"

namespace globApp {

namespace {

// Never destroyed at exit: a window left when the program ends (without
// releaseFurnitureWindows) must not go after the platform's application.
SplashWindowRef& theSplash = *new SplashWindowRef;
progressWindowRef& theProgress = *new progressWindowRef;

// Only while the application quits may the two windows close.
bool quitting() { return kiv::duringApplicationQuitting; }

// The splash's title: the edition's name (the start-up sets it; the text
// table's own before that).
std::string editionTitle() {
    return globDrel::theApplicationName.empty() ? globDrel::MU("appName") : globDrel::theApplicationName;
}

// The canvas that fills a furniture window, showing the viewer as its
// document layer's one sprite; asleep until the window shows.
splashViewerRef fillWindow(plat::Window* window, uiCanvasRef& canvas, const plat::PictureRef& picture, int32_t x,
                           int32_t fromBottom) {
    canvas = uiCanvas::make(window);
    splashViewerRef viewer = splashViewer::make(canvas, picture, x, fromBottom);
    uiLayerRef layer = uiLayer::make();
    layer->setSpriteVisible(viewer);
    canvas->theDocument = layer;
    canvas->sleep();
    return viewer;
}

}  // namespace

SplashWindowRef theSplashWindow() {
    if (!theSplash) theSplash = std::make_shared<SplashWindow>();
    return theSplash;
}

progressWindowRef theProgressWindow() {
    if (!theProgress) theProgress = std::make_shared<progressWindow>();
    return theProgress;
}

bool splashWindowExists() { return theSplash != nullptr; }

void showAbout() {
    // As the About box it is titled like the menu item that shows it.
    std::string title = globDrel::MU("mnuAppleAboutMe");
    std::string plain;
    for (char c : title)
        if (c != '&') plain += c;
    while (!plain.empty() && (plain.back() == ' ' || plain.back() == '.')) plain.pop_back();
    SplashWindowRef about = theSplashWindow();
    about->standsAlone = false;
    about->setTitle(plain);
    about->showAndWake();
    // It takes the keyboard: the key that dismisses it is its own.
    about->activate();
    about->splashCanvas->SetFocus();
}

void showSplashWithoutStory() { theSplashWindow()->showWithoutStory(); }

std::string noStoryText() { return globDrel::MU("initNoStory1") + "\n" + globDrel::MU("initNoStory2"); }

bool aboutEnabled() { return !theSplash || !theSplash->isVisible(); }

void releaseFurnitureWindows() {
    // The windows go while no progress run points at them.
    if (theProgress && ui::theProgressDisplay.lock() == theProgress->progressDisplay()) ui::theProgressDisplay.reset();
    if (theSplash && ui::theProgressDisplay.lock() == theSplash->myViewerProgress) ui::theProgressDisplay.reset();
    theSplash = nullptr;
    theProgress = nullptr;
}

}  // namespace globApp

// ---- The splash window

SplashWindow::SplashWindow() : plat::Window(globApp::editionTitle(), kWidth, kHeight) {
    // A close box: closing the window that stands alone quits.
    plat::setFixedDialogFrame(*this);
    placeOnMainScreen();
    // As the About box it stands over the story window and, dismissed, gives
    // it the keyboard back.
    standOverStoryWindow();
    myViewerProgress = globApp::fillWindow(this, splashCanvas, globApp::splashPic(), kInfoX, kInfoFromBottom);
    // A key that reaches the window rather than the canvas dismisses it.
    onKeyDown([this](const std::string&) {
        dismiss();
        return true;
    });
    // The canvas declines every press: the window takes it to have its release.
    onMouseDown([](int, int) { return true; });
    onMouseUp([this](int, int) { toggleGenerique(); });
    onCloseRequest([this] {
        if (globApp::quitting()) return true;
        if (standsAlone) {
            // The program's only window: closing it is File > Quit.
            plat::Application::requestQuit();
            return globApp::quitting();
        }
        hideAndSleep();
        return false;
    });
    // The splash carries the application's menu bar, so that File > New
    // stays in reach when no story is open; File > Close hides it.
    if (plat::MenuBarRef bar = plat::applicationMenuBar()) setMenuBar(bar);
    addMenuHandler("FileClose", [this](int) { return handleFileClose(); });
    // In front, the About box can be closed from the menu; the window that
    // stands alone has nothing to close.
    onEnableMenuItems([this] {
        if (plat::MenuBarRef bar = plat::applicationMenuBar())
            if (plat::MenuItemRef item = bar->find("FileClose")) item->setEnabled(!standsAlone);
    });
}

SplashWindow::~SplashWindow() {
    if (splashCanvas) splashCanvas->close();
}

void SplashWindow::hideAndSleep() {
    standsAlone = false;
    splashCanvas->sleep();
    hide();
}

void SplashWindow::showAndWake() {
    myViewerProgress->bgpic = globApp::splashPic();
    generique = 0;
    // While a progress run shows here its message stays.
    if (ui::theProgressDisplay.expired()) {
        myViewerProgress->info.clear();
        splashCanvas->drawRemote();
    }
    show();
    splashCanvas->wake();
}

void SplashWindow::showWithoutStory() {
    setTitle(globApp::editionTitle());
    if (plat::MenuBarRef bar = plat::applicationMenuBar()) setMenuBar(bar);
    showAndWake();
    standsAlone = true;
    myViewerProgress->setText(globApp::noStoryText());
    // It takes the keyboard, so that the menu bar's shortcuts reach it.
    activate();
    splashCanvas->SetFocus();
}

void SplashWindow::toggleGenerique() {
    const int32_t n = generique;
    generique = n + 1;
    if (n != 0 && !standsAlone) {
        hideAndSleep();
        return;
    }
    if (n % 2 == 0) {
        myViewerProgress->bgpic = globApp::generiquePic();
        myViewerProgress->info.clear();
    } else {
        // Alone: the splash again, saying how to go on.
        myViewerProgress->bgpic = globApp::splashPic();
        myViewerProgress->info = globApp::noStoryText();
    }
    splashCanvas->drawRemote();
}

void SplashWindow::dismiss() {
    if (standsAlone) toggleGenerique();
    else hideAndSleep();
}

bool SplashWindow::handleFileClose() {
    if (!standsAlone) hideAndSleep();
    return true;
}

// ---- The progress window

progressWindow::progressWindow() : plat::Window(globDrel::MU("progressScreen"), kWidth, kHeight) {
    plat::setFixedDialogFrame(*this, false);
    placeOnMainScreen();
    myViewerProgress = globApp::fillWindow(this, progressCanvas, globApp::progressPic(), kInfoX, kInfoFromBottom);
    onKeyDown([](const std::string&) { return true; });
    onMouseDown([](int, int) { return true; });
    onCloseRequest([this] {
        if (globApp::quitting()) return true;
        hideAndSleep();
        return false;
    });
    addMenuHandler("FileClose", [this](int) { return handleFileClose(); });
}

progressWindow::~progressWindow() {
    if (progressCanvas) progressCanvas->close();
}

void progressWindow::hideAndSleep() {
    if (!ui::theProgressDisplay.expired()) return;
    progressCanvas->sleep();
    hide();
}

void progressWindow::showAndWake() {
    show();
    progressCanvas->wake();
}

void progressWindow::setLittleTitle(const std::string& title) { myViewerProgress->littleTitle = title; }

bool progressWindow::handleFileClose() {
    hideAndSleep();
    return true;
}
