/*
 * Looks the lower-cased extension up in the FileTypes table in table order: the first type listing
 * it wins, and only a lower-case entry there can match.
 */
#include "store/fileTypeNames.h"

#include "platform/base/Strings.h"
#include "store/fileTypes.h"

namespace fileTypeNames {

std::string typeOf(const plat::FolderItem& file) {
    std::string name = file.Name();
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    std::string ext = plat::Lowercase(name.substr(dot + 1));
    for (const auto& type : FileTypes::table())
        for (const auto& e : type.extensionList())
            if (ext == e) return type.Name;
    return "";
}

}  // namespace fileTypeNames
