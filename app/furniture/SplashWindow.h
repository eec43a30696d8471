#pragma once
// The two small windows that show a picture and a line of progress: the
// splash window (start-up, and the About box, with the credits behind a
// click or the space bar) and the progress window (a story read or saved, a
// view exported). Each exists once, is made hidden on first use by its
// accessor, and only hides when asked to close, unless the application quits.
#include <functional>
#include <memory>
#include <string>

#include "app/furniture/splashViewer.h"
#include "canvas/uiCanvas.h"
#include "docframe/docHooks.h"
#include "platform/Window.h"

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

    // Puts the canvas to sleep and hides the window; the viewer keeps its
    // texts and pictures.
    void hideAndSleep();
    // Shows the splash picture (the credits count restarts; the info line
    // empties unless a progress run shows on it) and wakes the canvas.
    void showAndWake();
    // The first call after showAndWake shows the credits; any later call
    // hides the window.
    void toggleGenerique();
    // File > Close while the window is in front: hides it. Handled.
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
// About is enabled only while the splash window is hidden.
bool aboutEnabled();
// Lets both windows go (at the end of the run, and in tests).
void releaseFurnitureWindows();

}  // namespace globApp
