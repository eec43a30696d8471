#include "cards/cellText.h"

#include <algorithm>
#include <vector>

#include "platform/base/Strings.h"

namespace cellText {

namespace {

const std::string kEllipsis = "\u2026";

bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

// A comma, semicolon or colon that a cut would leave before the ellipsis
// ("howl,…"): the ellipsis takes its place.
bool isListMark(uint32_t c) { return c == ',' || c == ';' || c == ':'; }

// A dash standing alone between words ("Participe passé - seul").
bool isLoneDash(const std::vector<uint32_t>& cps, size_t n) {
    const uint32_t c = cps[n - 1];
    return (c == '-' || c == 0x2013 || c == 0x2014) && (n == 1 || isSpace(cps[n - 2]));
}

// The first n code points, without the spaces, list marks and lone dashes
// that would end them.
std::string beginning(const std::vector<uint32_t>& cps, size_t n) {
    while (n > 0 && (isSpace(cps[n - 1]) || isListMark(cps[n - 1]) || isLoneDash(cps, n))) --n;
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

namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string w;
    for (char c : text) {
        if (c == ' ') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

std::string joined(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t k = from; k < to; ++k) out += (k > from ? " " : "") + words[k];
    return out;
}

// A word that only joins others ("-", "–", ":"): never the last one kept.
bool isJoiner(const std::string& word) { return word == "-" || word == "\u2013" || word == "\u2014" || word == ":"; }

}  // namespace

std::vector<std::string> fittedApart(const bGraphicsRef& g, const std::vector<std::string>& texts, double width) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const std::string& t : texts) out.push_back(fitted(g, t, width));
    std::vector<std::string> result = out;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The first word where this text differs from every other shown alike.
        const std::vector<std::string> words = wordsOf(texts[i]);
        size_t from = words.size();
        bool alike = false;
        for (size_t j = 0; j < texts.size(); ++j) {
            if (j == i || out[j] != out[i] || texts[j] == texts[i]) continue;
            alike = true;
            const std::vector<std::string> other = wordsOf(texts[j]);
            size_t common = 0;
            while (common < words.size() && common < other.size() && words[common] == other[common]) ++common;
            from = std::min(from, common);
        }
        if (!alike || from >= words.size()) continue;
        const std::string end = joined(words, from, words.size());
        size_t headWords = from;
        while (headWords > 0 && isJoiner(words[headWords - 1])) --headWords;
        const double room = width - g->stringWidth(kEllipsis + " " + end);
        const std::string head = headWords > 0 ? fitted(g, joined(words, 0, headWords), room) : std::string();
        // The head ends with its ellipsis when cut; whole, it takes one.
        std::string shown = head.empty() || room <= 0 ? kEllipsis + end
                            : head.size() >= kEllipsis.size() &&
                                      head.compare(head.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0
                                ? head + " " + end
                                : head + kEllipsis + " " + end;
        result[i] = shown;
    }
    return result;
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
