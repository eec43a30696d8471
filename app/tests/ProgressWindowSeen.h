#pragma once
// What the program's progress window shows at one moment, and the check
// that it was put away, for the tests of a real story's long steps.
#include <gtest/gtest.h>

#include <string>

#include "app/furniture/SplashWindow.h"
#include "canvas/ui.h"

namespace progressSeen {

struct Seen {
    bool visible = false;
    std::string littleTitle, info;
    bool isTheDisplay = false;  // its display is the progress display
};

inline Seen now() {
    progressWindowRef w = globApp::theProgressWindow();
    return {w->isVisible(), w->myViewerProgress->littleTitle, w->myViewerProgress->info,
            ui::theProgressDisplay.lock() == w->myViewerProgress};
}

// The window is hidden, shows nothing and is no longer the display (it
// hides only once it is no longer the display: a step that hid it first
// would leave it on screen).
inline void expectPutAway() {
    const Seen s = now();
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(s.littleTitle, "");
    EXPECT_EQ(s.info, "");
    EXPECT_EQ(ui::theProgressDisplay.lock(), nullptr);
}

}  // namespace progressSeen
