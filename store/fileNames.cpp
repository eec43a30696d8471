#include "store/fileNames.h"

#include "platform/base/DateTime.h"

namespace fileUtils {

std::string inventTemporaryFileName(const std::string& extension) {
    return inventTemporaryFileName(extension, plat::SQLDateTimeNow());
}

std::string inventTemporaryFileName(const std::string& extension, const std::string& localDateTime) {
    // "YYYY-MM-DD HH:MM:SS": keep the digits in order; the year is not padded.
    std::string digits;
    for (char c : localDateTime)
        if (c >= '0' && c <= '9') digits += c;
    std::string year = digits.size() > 10 ? digits.substr(0, digits.size() - 10) : std::string();
    std::string rest = digits.size() > 10 ? digits.substr(digits.size() - 10) : digits;
    const size_t firstNonZero = year.find_first_not_of('0');
    year = firstNonZero == std::string::npos ? "0" : year.substr(firstNonZero);
    std::string ext = extension;
    if (ext.empty() || ext[0] != '.') ext = "." + ext;
    return "T_" + year + rest + ext;
}

std::string withoutExtension(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return fileName;
    return fileName.substr(0, dot);
}

}  // namespace fileUtils
