// The HTML of runs and paragraphs, placed by the story export inside its
// XHTML document: the text is escaped so that a story's "&" or "<" can
// neither break the document nor bring markup of its own.
#include <string>

#include "platform/Exceptions.h"
#include "text/model/paragObj.h"
#include "text/model/textString.h"
#include "text/model/textUtils.h"

namespace textUtils {

std::string escapeHtml(const std::string& raw) {
    // A damaged file may carry bytes that are not UTF-8.
    const std::string text = asUTF8(raw);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t':
            case '\n':
            case '\r': out += c; break;
            default:
                // Bytes of multi-byte characters are >= 0x80 and pass.
                if ((unsigned char)c >= 32) out += c;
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
