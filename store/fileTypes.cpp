/*
 * Keeps the fixed list of file types and finds entries in it. The list is a static inside table(),
 * built on the first call, and the named references below are bound to its rows by position.
 * byName walks the same list, so its result and the matching reference are one object. The
 * initialized flag is separate: no lookup here tests it.
 */
#include "store/fileTypes.h"

#include "platform/base/Strings.h"

namespace FileTypes {

namespace {
// The values are row numbers in table(), so both must keep the same order; a row inserted in only
// one of them would bind the references after it to the wrong types.
enum Row { kText, kDd, kKiv, kKivPref, kJux, kGif, kJpeg, kPict, kBmp, kTiff, kAny, kU8, kPng, kHtml };
bool gInitialized = false;
}  // namespace

const std::vector<FileType>& table() {
    static const std::vector<FileType> t = {
        {"text", ".txt", "TEXT", "R*ch"},
        {"application/ddFile", ".dd", "KIVb", "KIVc"},
        {"application/kivFile", ".kiv", "KIVd", "KIVc"},
        {"application/kivPref", ".vpref", "KIVp", "KIVc"},
        {"document/jux", ".jux", "Jux1", "Vuq2"},
        {"image/gif", ".gif", "GIFf", "prvw"},
        {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
        {"image/pict", ".pict;.pic;.pct", "????", "????"},
        {"image/x-bmp", ".bmp", "????", "????"},
        {"image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"},
        {"special/any", "", "????", "????"},
        {"u8", ".u8;utf8", "utf8", "????"},
        {"image/png", ".png", "PNGf", "prvw"},
        {"text/html", ".html;.htm", "HTML", "????"},
    };
    return t;
}

const FileType& pText = table()[kText];
const FileType& pApplication_ddFile = table()[kDd];
const FileType& pApplication_kivFile = table()[kKiv];
const FileType& pApplication_kivPref = table()[kKivPref];
const FileType& pDocument_Jux = table()[kJux];
const FileType& pImageGif = table()[kGif];
const FileType& pImageJpeg = table()[kJpeg];
const FileType& pImagePict = table()[kPict];
const FileType& pImageXBmp = table()[kBmp];
const FileType& pImageTiff = table()[kTiff];
const FileType& pSpecialAny = table()[kAny];
const FileType& pU8 = table()[kU8];
const FileType& pImagePng = table()[kPng];
const FileType& pHtml = table()[kHtml];

std::vector<std::string> FileType::extensionList() const {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound is inclusive so that an empty string or a trailing ";" ends in one empty piece,
    // which is dropped. ".u8;utf8" gives "u8" and "utf8".
    while (start <= Extensions.size()) {
        size_t semi = Extensions.find(';', start);
        std::string e = Extensions.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        while (!e.empty() && e.front() == '.') e.erase(0, 1);
        if (!e.empty()) out.push_back(plat::Lowercase(e));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return out;
}

void _Initialize() { gInitialized = true; }
bool initialized() { return gInitialized; }

const FileType* byName(const std::string& name) {
    for (const auto& t : table())
        if (plat::EqualsText(t.Name, name)) return &t;
    return nullptr;
}

}  // namespace FileTypes
