/*
 * Builds card texts from compact lists of heads: a list is split at its commas, a head at its
 * dots, and the name and counts found there make the row keys looked up with MU. Nothing is kept
 * between calls, so strategy cards follow whatever list MU gives at that moment.
 */
#include "product/vocabularyCards.h"

#include <string_view>
#include <vector>

#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"

namespace globDrel {

namespace {

// Keeps empty pieces, and an empty text gives one empty piece, so the result has at least one
// element and the callers may take parts[0] untested.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// A count of the heads; anything but a small decimal number counts 0.
int32_t countOf(const std::string& s) {
    // Four digits at most keep n at 9999 or below, so the sum cannot overflow.
    if (s.empty() || s.size() > 4) return 0;
    int32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The rows prefix + 1 .. count joined by CR: no CR before the first line nor
// after the last.
std::string joinedLines(const std::string& prefix, int32_t count) {
    std::string text;
    for (int32_t j = 1; j <= count; ++j) {
        if (j > 1) text += '\r';
        text += MU(prefix + plat::Str(j));
    }
    return text;
}

std::vector<std::string> heads(std::string_view list) {
    // Without this test split would give one empty head, and an empty list would count as one
    // card.
    if (list.empty()) return {};
    return split(list, ',');
}

}  // namespace

int32_t vocabularyCardCount() { return int32_t(heads(theLexiqueHeads).size()); }

int32_t strategyCardCount() { return int32_t(heads(MU(kStrategieHeadsKey)).size()); }

vocabularyCardText vocabularyCard(int32_t i) {
    const std::vector<std::string> items = heads(theLexiqueHeads);
    if (i < 0 || i >= int32_t(items.size())) return {};
    const std::vector<std::string> parts = split(items[size_t(i)], '.');
    const std::string family = parts[0];
    vocabularyCardText card;
    card.name = MU("ex" + family);
    // "DIRE.5" reads the name from exDIRE and the lines from exDIRE1 to exDIRE5.
    card.text = joinedLines("ex" + family, parts.size() > 1 ? countOf(parts[1]) : 0);
    return card;
}

strategyCardText strategyCard(int32_t i) {
    const std::vector<std::string> items = heads(MU(kStrategieHeadsKey));
    if (i < 0 || i >= int32_t(items.size())) return {};
    const std::vector<std::string> parts = split(items[size_t(i)], '.');
    const std::string name = parts[0];
    strategyCardText card;
    card.name = MU("ex" + name);
    for (size_t g = 0; g < 3; ++g) {
        const int32_t count = parts.size() > g + 1 ? countOf(parts[g + 1]) : 0;
        card.parts[g] = joinedLines("ex" + name + plat::Str(int32_t(g + 1)) + ".", count);
    }
    return card;
}

}  // namespace globDrel
