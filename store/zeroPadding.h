#pragma once
// Zero padding of numbers in text (two-digit date and time fields).
#include <cstdint>
#include <string>

namespace xx {

// The text with "0" put in front up to width characters (characters, not
// bytes); a text of width characters or more, or any width of 0 or less,
// comes back unchanged.
std::string fill0(const std::string& text, int32_t width);

}  // namespace xx
