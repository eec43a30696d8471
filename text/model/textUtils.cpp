#include "text/model/textUtils.h"

#include "foundation/trace.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

namespace textUtils {

plat::PictureRef PRIVgraphicsHelper;
bGraphicsRef PRIVbGraphics;
paragStyleRef PRIVparagStyle;
textStyleRef PRIVtextStyle;
bool WANNATEXTTRACES = false;
bool presenterWasChapter = false;
bool (*userCancelled)() = nullptr;
void (*backgroundYield)() = nullptr;
int yieldCountdown = kYieldEvery;
void (*profilerStart)(int32_t, const std::string&) = nullptr;
void (*profilerWork)(int32_t, int32_t) = nullptr;
void (*profilerStop)(int32_t) = nullptr;

void yieldNow() {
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

int findWrapChar(const std::string& text) {
    // Space and hyphen are single bytes that never occur inside a longer
    // UTF-8 sequence, so the last one is found on the bytes.
    size_t b = text.find_last_of(" -");
    if (b == std::string::npos) return 0;
    return plat::Len(std::string_view(text).substr(0, b)) + 1;
}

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
