#pragma once
// Case-blind search in text by characters (code points). Each character is
// folded on its own by Unicode simple case folding ("É" and "é" are one), so
// a hit covers exactly as many characters as the text searched for and never
// splits a character; positions are 1-based character positions.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The text's characters, each folded one to one.
std::u32string foldedCharacters(std::string_view utf8);

// The position of the first occurrence of what in text at or after character
// from (1-based; below 1 counts as 1); 0 when there is none or what is empty.
// Both are already folded.
int32_t findFolded(const std::u32string& text, const std::u32string& what, int32_t from);

// The length of the text in characters.
int32_t characterCount(std::string_view utf8);

}  // namespace plat
