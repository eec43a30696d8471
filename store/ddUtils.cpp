/*
 * Holds the shared counter and hooks, and runs the yield hook when the countdown ends.
 */
#include "store/ddUtils.h"

#include <limits>

namespace ddUtils {

int32_t ddChangeMark = 0;
std::function<void()> yieldHook;
int yieldCountdown = kYieldEvery;
std::function<void(double total)> progressTotalHook;
std::function<void(int32_t count)> progressRunHook;

void yieldNow() {
    // Reset first, so a hook that yields itself starts a full count.
    yieldCountdown = kYieldEvery;
    if (yieldHook) yieldHook();
}

int32_t markChg() {
    if (ddChangeMark < std::numeric_limits<int32_t>::max()) ++ddChangeMark;
    return ddChangeMark;
}

}  // namespace ddUtils
