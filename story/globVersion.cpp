/*
 * Turns version texts into three numbers, packs those into one integer and writes them back as
 * text. A text passes through versionNumbers, where leadingNumber reads each part, and then
 * versionInteger; calcVersion2Integer runs this chain and traces the result. Values that are too
 * large are clamped.
 */
#include "story/globVersion.h"

#include <limits>

#include "foundation/trace.h"
#include "platform/base/Strings.h"

namespace globApp {

namespace {
int32_t leadingNumber(std::string_view part) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t n = 0;
    for (char c : part) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        // Checking after each digit keeps n within 32 bits before the next multiplication, so n *
        // 10 + 9 always fits in 64 bits.
        if (n > kMax) return int32_t(kMax);  // every further digit keeps it there
    }
    return int32_t(n);
}
}  // namespace

const std::string theDocumentFormatVersion = "01.00.00";
// These numbers are written separately from the text above, so both must change together.
const int32_t docVersionBigInt = versionInteger({1, 0, 0});

VersionNumbers versionNumbers(std::string_view version) {
    VersionNumbers numbers = {0, 0, 0};
    size_t start = 0;
    // A text ending in a dot leaves start equal to the size, which substr accepts: "2." gives an
    // empty second part, read as 0.
    for (int i = 0; i < 3 && start <= version.size(); ++i) {
        size_t dot = version.find('.', start);
        std::string_view part = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        numbers[size_t(i)] = leadingNumber(part);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return numbers;
}

int32_t versionInteger(const VersionNumbers& n) {
    // Widening n[0] first makes the whole sum 64-bit. For 1.2.3 it gives (1 * 100 + 2) * 100 + 3 =
    // 10203.
    int64_t v = (int64_t(n[0]) * 100 + n[1]) * 100 + n[2];
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

int32_t calcVersion2Integer(int32_t major, int32_t minor, int32_t third) {
    const int32_t v = versionInteger({major, minor, third});
    trace::put("CALC_VERSION_2_INTEGER() = " + plat::Str(int64_t(v)));
    return v;
}

int32_t calcVersion2Integer(std::string_view version) {
    const VersionNumbers n = versionNumbers(version);
    return calcVersion2Integer(n[0], n[1], n[2]);
}

std::string versionText(const VersionNumbers& n) {
    return plat::Str(int64_t(n[0])) + "." + plat::Str(int64_t(n[1])) + "." + plat::Str(int64_t(n[2]));
}

}  // namespace globApp
