// The HTML of runs and paragraphs, placed by the story export inside its
// XHTML document: the text is escaped so that a story's "&" or "<" can
// neither break the document nor bring markup of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "text/model/paragObj.h"
#include "text/model/textString.h"
#include "text/model/textUtils.h"

namespace textUtils {

namespace {

// A character the page keeps: tab, line feed, carriage return and the
// characters from the space on, but for the surrogates and U+FFFE and U+FFFF
// (which XML 1.0 forbids) and for DEL, the C1 controls and the other
// non-characters (U+FDD0 to U+FDEF, the last two of every plane), which it
// asks documents to avoid.
bool allowedInXml(uint32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    if (c >= 0x7F && c <= 0x9F) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c >= 0xFDD0 && c <= 0xFDEF) return false;
    if ((c & 0xFFFE) == 0xFFFE) return false;
    return c <= 0x10FFFF;
}

bool isHighSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string escapeHtml(const std::string& raw) {
    // A damaged file may carry bytes that are not UTF-8 (each becomes
    // U+FFFD), and a text that came through UTF-16 a surrogate encoded on
    // its own: a pair is the character it stands for, a lone half is dropped.
    const std::vector<uint32_t> cps = plat::ToCodepoints(raw);
    std::string out;
    out.reserve(raw.size() + raw.size() / 8);
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t c = cps[i];
        if (isHighSurrogate(c) && i + 1 < cps.size() && isLowSurrogate(cps[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (cps[i + 1] - 0xDC00);
            ++i;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (c > 0x10FFFF) out += plat::Chr(0xFFFD);  // not a character: bytes that were not UTF-8
                else if (allowedInXml(c)) out += plat::Chr(c);
        }
    }
    return out;
}

}  // namespace textUtils

std::string textString::toHtml(const std::string& linkPrefix) const {
    if (!tStyle) return textUtils::escapeHtml(tData);
    std::string text = isPageBreak() ? tData.substr(1) : tData;
    if (text.empty()) return linkPrefix.empty() ? std::string() : std::string("&nbsp;");
    text = textUtils::escapeHtml(text);
    if (tStyle->tBold) text = "<b>" + text + "</b>";
    if (tStyle->tItalic) text = "<i>" + text + "</i>";
    if (tStyle->tUnderline && linkPrefix.empty()) text = "<u>" + text + "</u>";
    return text;
}

std::string paragObj::xtractHtml(const std::string& linkPrefix) const {
    std::string out;
    for (const textStringRef& run : tString) {
        out += plat::require(run)->toHtml(linkPrefix);
        textUtils::yield();
    }
    return out;
}
