#pragma once
// The Mac OS Roman encoding (the text files of older Macs): bytes 0 to 127
// are ASCII, 128 to 255 come from a table of our own (Qt has no such codec).
// Every import and export of Mac Roman text goes through these two functions.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The Unicode code point of a Mac Roman byte.
uint32_t MacRomanToCodepoint(uint8_t byte);
// Mac Roman bytes to UTF-8. Every byte has a character, so nothing is lost.
std::string MacRomanToUtf8(std::string_view macRoman);
// UTF-8 to Mac Roman bytes; a character the encoding lacks becomes the
// replacement byte. Invalid UTF-8 sequences count as such characters.
std::string Utf8ToMacRoman(std::string_view utf8, char replacement = '?');

}  // namespace plat
