#include "store/fileTypeNames.h"

#include <utility>

#include "platform/Strings.h"

namespace fileTypeNames {

namespace {
// Extension (lower case, without the dot) -> type name.
const std::pair<const char*, const char*> kTypes[] = {
    {"txt", "text"},
    {"dd", "application/ddFile"},
    {"kiv", "application/kivFile"},
    {"vpref", "application/kivPref"},
    {"jux", "document/jux"},
    {"gif", "image/gif"},
    {"jfif", "image/jpeg"}, {"jpe", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"},
    {"pict", "image/pict"}, {"pic", "image/pict"}, {"pct", "image/pict"},
    {"bmp", "image/x-bmp"},
    {"jfx", "image/tiff"}, {"tif", "image/tiff"}, {"tiff", "image/tiff"},
    {"u8", "u8"}, {"utf8", "u8"},
    {"png", "image/png"},
    {"html", "text/html"}, {"htm", "text/html"},
};
}  // namespace

std::string typeOf(const plat::FolderItem& file) {
    std::string name = file.Name();
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    std::string ext = plat::Lowercase(name.substr(dot + 1));
    for (const auto& [e, type] : kTypes)
        if (ext == e) return type;
    return "";
}

}  // namespace fileTypeNames
