/*
 * Turns a printer setup into its one-line text and back, and computes the page geometry in dots.
 * Writing and reading share kHead and kNamedPapers, so a change to either affects both directions.
 * Reading splits the text into fields, checks each one strictly into a separate setup, and
 * replaces the current one only at the end. The geometry methods derive everything from the paper,
 * orientation, margins and resolution on each call, so there is nothing to refresh after a field
 * changes.
 */
#include "platform/core/PrinterSetup.h"

#include <cstdlib>
#include <vector>

namespace plat {

const PrinterSetup::Paper PrinterSetup::Paper::A4{"A4", 595, 842};
const PrinterSetup::Paper PrinterSetup::Paper::Letter{"Letter", 612, 792};
const PrinterSetup::Paper PrinterSetup::Paper::Legal{"Legal", 612, 1008};
const PrinterSetup::Paper PrinterSetup::Paper::A5{"A5", 420, 595};

namespace {

constexpr const char* kHead = "jux-print 1";

// The papers a setup string may name without their size.
const PrinterSetup::Paper* const kNamedPapers[] = {&PrinterSetup::Paper::A4, &PrinterSetup::Paper::Letter,
                                                   &PrinterSetup::Paper::Legal, &PrinterSetup::Paper::A5};

bool nameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

// Empty parts are kept and the result holds at least one part. "a;" gives "a" and "", so a setup
// string with a trailing semicolon is refused because its last field has no '='.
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
    // Five digits at most keep the value within 99999, so atoi cannot overflow; the digit check
    // below also refuses signs and spaces.
    if (s.empty() || s.size() > 5) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int32_t v = std::atoi(s.c_str());
    if (v < low || v > high) return false;
    out = v;
    return true;
}

// Points to dots, with the fraction dropped: 595 points at 300 dpi are 178500 / 72, so 2479. The
// product is taken in 64 bits because a large paper at a high resolution could overflow 32.
int32_t dots(int32_t points, int32_t dpi) { return int32_t(int64_t(points) * dpi / 72); }

// "A3:842x1191", or a name alone for the papers of kNamedPapers.
bool readPaper(const std::string& value, PrinterSetup::Paper& out) {
    const size_t colon = value.find(':');
    if (colon == std::string::npos) {
        for (const PrinterSetup::Paper* p : kNamedPapers)
            if (value == p->name) {
                out = *p;
                return true;
            }
        return false;
    }
    // Filled apart from out, so a refused paper leaves out as it was. number checks the two sizes,
    // and valid() adds the rules for the name.
    PrinterSetup::Paper paper;
    paper.name = value.substr(0, colon);
    const auto size = split(value.substr(colon + 1), 'x');
    if (size.size() != 2 || !number(size[0], 1, PrinterSetup::Paper::kMaxPoints, paper.width) ||
        !number(size[1], 1, PrinterSetup::Paper::kMaxPoints, paper.height) || !paper.valid())
        return false;
    out = paper;
    return true;
}

std::string paperText(const PrinterSetup::Paper& paper) {
    // Name and size must both match for the short form. A paper called "A4" that measures 600 by
    // 800 is written "A4:600x800", so its size survives the round trip.
    for (const PrinterSetup::Paper* p : kNamedPapers)
        if (paper == *p) return paper.name;
    return paper.name + ":" + std::to_string(paper.width) + "x" + std::to_string(paper.height);
}

}  // namespace

bool PrinterSetup::Paper::valid() const {
    if (name.empty() || name.size() > kMaxName) return false;
    for (char c : name)
        if (!nameChar(c)) return false;
    return width >= 1 && width <= kMaxPoints && height >= 1 && height <= kMaxPoints;
}

std::string PrinterSetup::setupString() const {
    // An invalid paper is written as A4, since its name could hold a separator such as ';' or '='
    // and break the string for setSetupString.
    return std::string(kHead) + ";paper=" + paperText(paper.valid() ? paper : Paper::A4) + ";orientation=" +
           (landscape ? "landscape" : "portrait") + ";margins=" + std::to_string(marginLeft) + "," +
           std::to_string(marginTop) + "," + std::to_string(marginRight) + "," + std::to_string(marginBottom) +
           ";resolution=" + std::to_string(resolution);
}

bool PrinterSetup::setSetupString(const std::string& text) {
    PrinterSetup parsed;
    parsed.maxHorizontalResolution = maxHorizontalResolution;
    parsed.maxVerticalResolution = maxVerticalResolution;
    bool ok = text.size() <= kMaxSetupLength;
    std::vector<std::string> fields = ok ? split(text, ';') : std::vector<std::string>{};
    ok = ok && !fields.empty() && fields[0] == kHead;
    // One flag for each key, so a repeated key falls through to the last branch and fails. A key
    // that is left out is no error and keeps its default.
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
            ok = readPaper(value, parsed.paper);
        } else if (key == "orientation" && !seen[1]) {
            seen[1] = true;
            ok = value == "portrait" || value == "landscape";
            parsed.landscape = value == "landscape";
        } else if (key == "margins" && !seen[2]) {
            seen[2] = true;
            auto m = split(value, ',');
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
    // The two maximum resolutions are not part of the string. They are copied again here because a
    // failed parse has just reset them along with everything else.
    parsed.maxHorizontalResolution = maxHorizontalResolution;
    parsed.maxVerticalResolution = maxVerticalResolution;
    *this = parsed;
    return ok;
}

int32_t PrinterSetup::paperWidth() const {
    const Paper& p = paper.valid() ? paper : Paper::A4;
    // The orientation only swaps the sides; the stored paper keeps its portrait size. Margins are
    // not turned with it.
    return dots(landscape ? p.height : p.width, resolution);
}
int32_t PrinterSetup::paperHeight() const {
    const Paper& p = paper.valid() ? paper : Paper::A4;
    return dots(landscape ? p.width : p.height, resolution);
}
int32_t PrinterSetup::pageLeft() const { return dots(marginLeft, resolution); }
int32_t PrinterSetup::pageTop() const { return dots(marginTop, resolution); }
int32_t PrinterSetup::pageWidth() const {
    // Each margin is converted on its own, as in pageLeft, so left margin, page and right margin
    // add up to exactly paperWidth. A4 at 72 dpi with 36-point margins gives 595 - 36 - 36 = 523.
    return paperWidth() - dots(marginLeft, resolution) - dots(marginRight, resolution);
}
int32_t PrinterSetup::pageHeight() const {
    return paperHeight() - dots(marginTop, resolution) - dots(marginBottom, resolution);
}

}  // namespace plat
