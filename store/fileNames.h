#pragma once
// The helpers of file names.
#include <string>

namespace fileUtils {

// The name cut before its last "."; unchanged without "." or when the last
// "." is its first character.
std::string withoutExtension(const std::string& fileName);

}  // namespace fileUtils
