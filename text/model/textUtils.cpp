/*
 * Keeps the engine's shared objects and hooks, and answers small questions about characters, codes
 * and break positions. The measuring picture, the surface and the default styles are made on first
 * request and then handed out by reference, so every caller gets the same object. A surface
 * already placed in PRIVbGraphics is used as it is, and no picture is made for it. The text
 * functions keep no state: they search bytes where that is enough and decode code points where
 * positions or values are needed.
 */
#include "text/model/textUtils.h"

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"

namespace textUtils {

plat::PictureRef PRIVgraphicsHelper;
bGraphicsRef PRIVbGraphics;
paragStyleRef PRIVparagStyle;
textStyleRef PRIVtextStyle;
bool WANNATEXTTRACES = false;
bool presenterWasChapter = false;
bool (*userCancelled)() = nullptr;
void (*backgroundYield)() = nullptr;
// Starting at the full count, the hook first runs on the 64th call of yield.
int yieldCountdown = kYieldEvery;
void (*profilerStart)(int32_t, const std::string&) = nullptr;
void (*profilerWork)(int32_t, int32_t) = nullptr;
void (*profilerStop)(int32_t) = nullptr;

void yieldNow() {
    // Reset before the hook runs, so a yield called from inside the hook counts down from 64 again
    // instead of entering the hook at once.
    yieldCountdown = kYieldEvery;
    if (backgroundYield) backgroundYield();
}

plat::PictureRef graphicsHelper() {
    if (!PRIVgraphicsHelper) {
        PRIVgraphicsHelper = plat::require(plat::Picture::NewPicture(1, 1, 8), "no measuring picture");
        plat::require(PRIVgraphicsHelper->Graphics(), "no measuring surface")->setUseOldRenderer(false);
    }
    return PRIVgraphicsHelper;
}

bGraphicsRef bGraphicsHelper() {
    if (!PRIVbGraphics) PRIVbGraphics = std::make_shared<bGraphics>(graphicsHelper()->Graphics());
    // Undo any zoom an earlier user left on the shared surface.
    PRIVbGraphics->useContext(nullptr);
    return PRIVbGraphics;
}

paragStyleRef getDefaultParagStyle() {
    if (!PRIVparagStyle) PRIVparagStyle = paragStyle::make();
    return PRIVparagStyle;
}

textStyleRef getDefaultTextStyle() {
    if (!PRIVtextStyle) PRIVtextStyle = textStyle::make();
    return PRIVtextStyle;
}

std::string asUTF8(const std::string& text) { return plat::ValidUtf8(text); }

// "ABCD" gives 65 * 2^24 + 66 * 2^16 + 67 * 2^8 + 68 = 1094861636. Characters after the fourth are
// ignored.
int32_t codeFour2int(const std::string& code) {
    std::vector<uint32_t> cps = plat::ToCodepoints(code);
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) {
        uint32_t c = i < cps.size() ? cps[i] : 0;
        v += c << (8 * (3 - i));
    }
    return int32_t(v);
}

std::string int2codeFour(int32_t value) {
    // Widened to 64 bits before negating, because the lowest int32_t has no positive counterpart
    // in 32 bits. A value of -1 gives the characters 0, 0, 0, 1.
    int64_t v = value < 0 ? -int64_t(value) : int64_t(value);
    uint32_t d[4];
    for (int i = 3; i >= 0; --i) {
        d[i] = uint32_t(v % 256);
        v /= 256;
    }
    std::string out;
    for (uint32_t c : d) out += plat::Chr(c);
    return out;
}

bool keepsToTheWordBefore(uint32_t c) {
    return c == '?' || c == '!' || c == ':' || c == ';' || c == 0xBB;
}

bool keepsToTheWordAfter(uint32_t c) { return c == 0xAB; }

uint32_t firstNonSpace(std::string_view text) {
    const size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    // Four bytes hold the longest UTF-8 sequence, so the rest of the text need not be decoded.
    const std::vector<uint32_t> cps = plat::ToCodepoints(text.substr(i, 4));
    return cps.empty() ? 0 : cps[0];
}

uint32_t lastNonSpace(std::string_view text) {
    size_t e = text.find_last_not_of(' ');
    if (e == std::string_view::npos) return 0;
    // Steps back over continuation bytes to the byte that begins the last character, so that the
    // character is decoded whole.
    size_t s = e;
    while (s > 0 && (static_cast<unsigned char>(text[s]) & 0xC0) == 0x80) --s;
    const std::vector<uint32_t> cps = plat::ToCodepoints(text.substr(s, e - s + 1));
    return cps.empty() ? 0 : cps[0];
}

// In "le mot ?" the space at byte 6 stands before a question mark and is passed over; the space at
// byte 2 is accepted, and the result is 3.
int findWrapChar(std::string_view text, uint32_t before, uint32_t after) {
    // Space and hyphen are single bytes that never occur inside a longer
    // UTF-8 sequence, so the breaks are found on the bytes.
    size_t i = text.size();
    while (i > 0) {
        const size_t b = text.find_last_of(" -", i - 1);
        if (b == std::string_view::npos) return 0;
        i = b;
        if (text[b] == ' ') {
            // The spaces together, and the characters on either side of them.
            size_t s = b;
            while (s > 0 && text[s - 1] == ' ') --s;
            uint32_t next = firstNonSpace(text.substr(b + 1));
            if (next == 0) next = after;
            uint32_t prev = lastNonSpace(text.substr(0, s));
            if (prev == 0) prev = before;
            if (keepsToTheWordBefore(next) || keepsToTheWordAfter(prev)) {
                // Resumes before the whole group of spaces, since each of them has the same
                // neighbours. When the group opens the text, i becomes 0 and the loop ends.
                i = s;
                continue;
            }
        }
        // The byte offset is turned into a character position: in "é a" the space is at byte 2 but
        // the result is 2, because é counts once.
        return plat::Len(text.substr(0, b)) + 1;
    }
    return 0;
}

// In "ab cd" position 4 gives start 4 and end 5. On the space itself, position 3, the start is 4
// and the end 2, so the limits cross. An empty text gives 1 and 0.
int findWordLimit(const std::string& text, int position, int direction) {
    std::vector<uint32_t> cps = plat::ToCodepoints(text);
    int len = int(cps.size());
    if (direction < 0) {
        for (int p = std::min(position, len); p >= 1; --p)
            if (cps[size_t(p - 1)] == 32) return p + 1;
        return 1;
    }
    for (int p = std::max(position, 1); p <= len; ++p)
        if (cps[size_t(p - 1)] == 32) return p - 1;
    return len;
}

void ptt(const std::string& text) {
    if (WANNATEXTTRACES) trace::put(text);
}

}  // namespace textUtils
