#pragma once
// The two small windows that show a picture and a line of progress: the
// splash window (start-up, the About box, with the credits behind a click or
// the space bar, and the window that stands while no story is open) and the
// progress window (a story read or saved, a view exported). Each exists
// once, is made hidden on first use by its accessor, and only hides when
// asked to close, unless the application quits.
//
// While no story is open the splash is the program's only window: it stays
// on screen with the menu bar and the two lines that say how to go on; a key
// or a click shows or hides the credits but never hides it, and closing it
// quits as File > Quit does.
#include <functional>
#include <memory>
#include <string>

#include "app/furniture/splashViewer.h"
#include "canvas/uiCanvas.h"
#include "docframe/docHooks.h"
#include "platform/gui/Window.h"

class SplashWindow;
using SplashWindowRef = std::shared_ptr<SplashWindow>;
class progressWindow;
using progressWindowRef = std::shared_ptr<progressWindow>;

class SplashWindow : public plat::Window {
public:
    static constexpr int kWidth = 400, kHeight = 290;
    static constexpr int kInfoX = 29, kInfoFromBottom = 52;

    SplashWindow();
    ~SplashWindow() override;

    uiCanvasRef splashCanvas;
    splashViewerRef myViewerProgress;
    int32_t generique = 0;  // credits toggles since the last showAndWake
    // Shown because no story is open (showWithoutStory); hiding it ends that.
    bool standsAlone = false;

    // Puts the canvas to sleep and hides the window; the viewer keeps its
    // texts and pictures.
    void hideAndSleep();
    // Shows the splash picture (the credits count restarts; the info line
    // empties unless a progress run shows on it) and wakes the canvas.
    void showAndWake();
    // The window of a run with no story open: the edition's name as its
    // title, the menu bar, the lines that say how to go on, the keyboard.
    void showWithoutStory();
    // The first call after showAndWake shows the credits; any later call
    // hides the window, or, while it stands alone, shows the splash again.
    void toggleGenerique();
    // A key or a click that dismisses it: hides the About box; alone, it
    // only toggles the credits.
    void dismiss();
    // File > Close while the window is in front: hides the About box; alone,
    // nothing. Handled.
    bool handleFileClose();
};

class progressWindow : public plat::Window, public docHooks::progressWindowABLE {
public:
    static constexpr int kWidth = 368, kHeight = 98;
    static constexpr int kInfoX = 14, kInfoFromBottom = 23;

    progressWindow();
    ~progressWindow() override;

    uiCanvasRef progressCanvas;
    splashViewerRef myViewerProgress;

    // Hides (and puts the canvas to sleep) only while no progress display is
    // set: the window stays while a run shows on it.
    void hideAndSleep() override;
    void showAndWake() override;
    progressABLERef progressDisplay() override { return myViewerProgress; }
    void setLittleTitle(const std::string& title) override;
    bool handleFileClose();
};

namespace globApp {

// The one splash window and the one progress window, made hidden on first use.
SplashWindowRef theSplashWindow();
progressWindowRef theProgressWindow();
// Whether the window exists already (without making it).
bool splashWindowExists();
// The About command: the splash window again, with its credits count reset.
void showAbout();
// No story is open (none at start-up, the last one closed): the splash
// stands as the program's window.
void showSplashWithoutStory();
// The two lines the splash shows while no story is open.
std::string noStoryText();
// About is enabled only while the splash window is hidden.
bool aboutEnabled();
// Lets both windows go (at the end of the run, and in tests).
void releaseFurnitureWindows();

}  // namespace globApp
