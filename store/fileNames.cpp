/*
 * Finds the last dot, so "a.tar.gz" gives "a.tar" and ".profile" stays whole.
 */
#include "store/fileNames.h"

namespace fileUtils {

std::string withoutExtension(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return fileName;
    return fileName.substr(0, dot);
}

}  // namespace fileUtils
