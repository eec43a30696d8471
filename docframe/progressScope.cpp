#include "docframe/progressScope.h"

#include "canvas/ui.h"
#include "foundation/trace.h"

progressScope::progressScope(const std::string& littleTitle) : window_(docHooks::callProgressWindow()) {
    if (!window_) return;
    window_->showAndWake();
    ui::theProgressDisplay = window_->progressDisplay();
    window_->setLittleTitle(littleTitle);
}

progressScope::~progressScope() {
    // A destructor throws nothing: a failure to hide is only traced.
    try {
        end();
    } catch (...) {
        trace::put("<error> progressScope: the progress window could not be put away");
    }
}

void progressScope::end() {
    if (ended_) return;
    ended_ = true;
    // The display is cleared first: whatever else fails, the window may hide.
    struct clearDisplay {
        ~clearDisplay() { ui::theProgressDisplay.reset(); }
    };
    {
        clearDisplay clear;
        ui::progressStart("", -1);
        if (window_) window_->setLittleTitle("");
    }
    if (window_) window_->hideAndSleep();
    window_ = nullptr;
}
