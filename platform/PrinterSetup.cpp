/*
 * Stores a printer setup as one line of text, reads it back, and works out paper and page measures
 * in printer dots. The text is a fixed head followed by key=value fields parted by semicolons.
 * Reading is strict: one bad field rejects the whole text and leaves the default setup. Sizes and
 * margins are kept in points and turned into dots at the setup's resolution only when asked for.
 */
#include "platform/PrinterSetup.h"

#include <cstdlib>
#include <vector>

namespace plat {

namespace {

constexpr const char* kHead = "jux-print 1";

struct PaperSize {
    PrinterSetup::Paper paper;
    const char* name;
    int32_t width, height;  // points
};
// The first entry is also the fallback of sizeOf. The names are part of the stored text and are
// matched exactly, so renaming one makes older texts unreadable.
constexpr PaperSize kPapers[] = {{PrinterSetup::Paper::A4, "A4", 595, 842},
                                 {PrinterSetup::Paper::Letter, "Letter", 612, 792},
                                 {PrinterSetup::Paper::Legal, "Legal", 612, 1008},
                                 {PrinterSetup::Paper::A5, "A5", 420, 595}};

const PaperSize& sizeOf(PrinterSetup::Paper p) {
    for (const auto& s : kPapers)
        if (s.paper == p) return s;
    return kPapers[0];
}

// Keeps empty parts: "a;;b" gives three, and an empty string gives one empty part, so the result
// is never empty.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A whole number of at most 5 digits within [low, high].
bool number(const std::string& s, int32_t low, int32_t high, int32_t& out) {
    // Five digits at most keep atoi well inside its range. Signs and spaces fail the digit test
    // below; leading zeros pass, so "00300" is 300.
    if (s.empty() || s.size() > 5) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int32_t v = std::atoi(s.c_str());
    if (v < low || v > high) return false;
    out = v;
    return true;
}

// There are 72 points to an inch, and the fraction is dropped: 595 points at 600 dpi are 4958
// dots.
int32_t dots(int32_t points, int32_t dpi) { return int32_t(int64_t(points) * dpi / 72); }

}  // namespace

std::string PrinterSetup::setupString() const {
    return std::string(kHead) + ";paper=" + sizeOf(paper).name + ";orientation=" +
           (landscape ? "landscape" : "portrait") + ";margins=" + std::to_string(marginLeft) + "," +
           std::to_string(marginTop) + "," + std::to_string(marginRight) + "," + std::to_string(marginBottom) +
           ";resolution=" + std::to_string(resolution);
}

bool PrinterSetup::setSetupString(const std::string& text) {
    // Fields are read into a fresh setup, so a key missing from the text takes its default and not
    // this object's present value.
    PrinterSetup parsed;
    parsed.maxHorizontalResolution = maxHorizontalResolution;
    parsed.maxVerticalResolution = maxVerticalResolution;
    bool ok = text.size() <= kMaxSetupLength;
    std::vector<std::string> fields = ok ? split(text, ';') : std::vector<std::string>{};
    ok = ok && !fields.empty() && fields[0] == kHead;
    // One flag for each key: the fields may come in any order, but a second one of the same key
    // falls through to the refusal.
    bool seen[4] = {false, false, false, false};
    for (size_t i = 1; ok && i < fields.size(); ++i) {
        size_t eq = fields[i].find('=');
        if (eq == std::string::npos) {
            ok = false;
            break;
        }
        std::string key = fields[i].substr(0, eq), value = fields[i].substr(eq + 1);
        if (key == "paper" && !seen[0]) {
            seen[0] = true;
            // Stays false unless one of the known names matches.
            ok = false;
            for (const auto& s : kPapers)
                if (value == s.name) {
                    parsed.paper = s.paper;
                    ok = true;
                }
        } else if (key == "orientation" && !seen[1]) {
            seen[1] = true;
            ok = value == "portrait" || value == "landscape";
            parsed.landscape = value == "landscape";
        } else if (key == "margins" && !seen[2]) {
            seen[2] = true;
            auto m = split(value, ',');
            // Margins stored before a later one fails do not matter, as a refused text discards
            // the whole parsed setup.
            ok = m.size() == 4 && number(m[0], 0, 300, parsed.marginLeft) && number(m[1], 0, 300, parsed.marginTop) &&
                 number(m[2], 0, 300, parsed.marginRight) && number(m[3], 0, 300, parsed.marginBottom);
        } else if (key == "resolution" && !seen[3]) {
            seen[3] = true;
            ok = number(value, 72, kMaxResolution, parsed.resolution);
        } else {
            ok = false;  // an unknown or repeated key
        }
    }
    if (!ok) parsed = PrinterSetup();
    // The two maximum resolutions are not part of the text, so they survive both success and the
    // reset to defaults.
    parsed.maxHorizontalResolution = maxHorizontalResolution;
    parsed.maxVerticalResolution = maxVerticalResolution;
    *this = parsed;
    return ok;
}

int32_t PrinterSetup::paperWidth() const {
    const auto& s = sizeOf(paper);
    // Landscape swaps the sides: Letter at 300 dpi is then 792 * 300 / 72 = 3300 dots wide and
    // 2550 high.
    return dots(landscape ? s.height : s.width, resolution);
}
int32_t PrinterSetup::paperHeight() const {
    const auto& s = sizeOf(paper);
    return dots(landscape ? s.width : s.height, resolution);
}
int32_t PrinterSetup::pageLeft() const { return dots(marginLeft, resolution); }
int32_t PrinterSetup::pageTop() const { return dots(marginTop, resolution); }
int32_t PrinterSetup::pageWidth() const {
    // Each margin is rounded by itself, exactly as in pageLeft(), so left margin, page and right
    // margin add up to the paper's width.
    return paperWidth() - dots(marginLeft, resolution) - dots(marginRight, resolution);
}
int32_t PrinterSetup::pageHeight() const {
    return paperHeight() - dots(marginTop, resolution) - dots(marginBottom, resolution);
}

}  // namespace plat
