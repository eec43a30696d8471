/*
 * Shows the progress of one operation at a time, using a global message and total that
 * progressStart sets and progressRun reads. Both lock the display first and, if it is gone, return
 * without changing either.
 */
#include "canvas/ui.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/gui/Beep.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

namespace ui {

std::weak_ptr<progressABLE> theProgressDisplay;
std::string theProgressMess;
double theProgressToReach = 0;
bool DEBUG_PAINT_FINDER = false;
bool DEBUG_DONTPAINT_BUFFER = false;
bool DEBUG_DONTPAINT_BG = false;
int32_t snapshots = 1;

void progressStart(const std::string& message, int32_t total) {
    progressABLERef display = theProgressDisplay.lock();
    if (!display) return;
    theProgressToReach = total;
    theProgressMess = message;
    display->setText(theProgressMess);
    trace::put(theProgressMess);
}

std::string progressText(int32_t count) {
    if (count >= 0 && theProgressToReach > 0) {
        int32_t pct = plat::RoundInt(double(count) / theProgressToReach * 100.0);
        pct = std::max(std::min(pct, 100), 0);
        static const std::string kDots(20, '.');
        // For 45 of 100 this takes 45 / 5 + 1 = 10 dots.
        return theProgressMess + plat::Left(kDots, pct / 5 + 1) + plat::Str(pct) + "%";
    }
    return theProgressMess + ".";
}

void progressRun(int32_t count) {
    progressABLERef display = theProgressDisplay.lock();
    if (!display) return;
    std::string text = progressText(count);
    // Without a total the longer text becomes the message, so the next step adds its dot to it.
    if (!(count >= 0 && theProgressToReach > 0)) theProgressMess = text;
    display->setText(text);
}

void beepError() { plat::Beep(); }

void beepOK() { trace::put("BEEP ==> ok!"); }

}  // namespace ui
