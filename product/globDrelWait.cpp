#include "product/globDrelWait.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"

namespace globDrel {

namespace {
constexpr double kLongestSleepMs = 10;
}

void waitJustAWhile(double milliseconds) {
    // The wait is a long operation of its own: Escape typed meanwhile ends
    // it, and an earlier operation's cancel does not.
    plat::CancelScope scope;
    plat::clearUserCancel();
    const double deadline = plat::Microseconds() + milliseconds * 1000.0;
    for (;;) {
        const double now = plat::Microseconds();
        if (!(deadline >= now)) break;  // passed (or not a number)
        if (plat::userCancelled()) {
            plat::clearUserCancel();
            break;
        }
        const double leftMs = (deadline - now) / 1000.0;
        plat::waitForEvents(int(std::ceil(std::min(leftMs, kLongestSleepMs))));
    }
}

std::string convertEncondingAuto(const std::string& text) {
    const std::string valid = plat::ValidUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (size_t i = 0; i < valid.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(valid[i]);
        // The control characters an older story may hold, invisible in it,
        // would make the export no text at all to other programs: only the
        // tab, the line end and the page break are kept.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F) continue;
        if (valid[i] != '\r') {
            out += valid[i];
            continue;
        }
        out += plat::EndOfLine;
        if (i + 1 < valid.size() && valid[i + 1] == '\n') ++i;
    }
    return out;
}

}  // namespace globDrel
