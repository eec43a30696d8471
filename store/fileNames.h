#pragma once
// The helpers of file names.
#include <string>

namespace fileUtils {

// "T_" + yyyymmddhhmmss of now + the extension ("." put in front when missing).
std::string inventTemporaryFileName(const std::string& extension);
// The same for a given local time as "YYYY-MM-DD HH:MM:SS".
std::string inventTemporaryFileName(const std::string& extension, const std::string& localDateTime);

// The name cut before its last "."; unchanged without "." or when the last
// "." is its first character.
std::string withoutExtension(const std::string& fileName);

}  // namespace fileUtils
