#include "cards/cellText.h"

#include <vector>

#include "platform/Strings.h"

namespace cellText {

namespace {

const std::string kEllipsis = "\u2026";

bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

// A comma, semicolon or colon that a cut would leave before the ellipsis
// ("howl,…"): the ellipsis takes its place.
bool isListMark(uint32_t c) { return c == ',' || c == ';' || c == ':'; }

// The first n code points, without the spaces and list marks that would end them.
std::string beginning(const std::vector<uint32_t>& cps, size_t n) {
    while (n > 0 && (isSpace(cps[n - 1]) || isListMark(cps[n - 1]))) --n;
    return plat::FromCodepoints(std::vector<uint32_t>(cps.begin(), cps.begin() + long(n)));
}

}  // namespace

std::string fitted(const bGraphicsRef& g, const std::string& text, double width) {
    if (!g || g->stringWidth(text) <= width) return text;
    const std::vector<uint32_t> cps = plat::ToCodepoints(text);
    auto fits = [&](size_t n) { return g->stringWidth(beginning(cps, n) + kEllipsis) <= width; };
    // The longest beginning of letters that fits, by halving: widths grow
    // with the letters.
    size_t lo = 0, hi = cps.size();
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    // Back to the end of the last whole word inside it, when there is one.
    size_t n = lo;
    if (n < cps.size() && !isSpace(cps[n])) {
        size_t w = n;
        while (w > 0 && !isSpace(cps[w - 1])) --w;
        while (w > 0 && isSpace(cps[w - 1])) --w;
        if (w > 0) n = w;
    }
    return beginning(cps, n) + kEllipsis;
}

int32_t fitSize(const bGraphicsRef& g, const std::string& text, const std::string& font, int32_t size,
                int32_t smallest, bool bold, bool italic, double width) {
    if (!g) return size;
    for (;; --size) {
        g->textSettings(font, size, bold, italic, false);
        if (size <= smallest || g->stringWidth(text) <= width) return size;
    }
}

}  // namespace cellText
