#pragma once
// The constant tables of linking words, one a language: a row per section
// (name, description line, picture name) with its rows of words (word,
// example sentence), in palette order. Texts are UTF-8 constants of the
// program, not rows of the text table.
#include <span>
#include <string_view>

namespace globDrel {

struct rewoWordRow {
    std::string_view word;
    std::string_view example;
};

struct rewoSectionRow {
    std::string_view name;
    std::string_view description;
    std::string_view picture;  // name of the section's picture in the bitmap library
    std::span<const rewoWordRow> words;
};

inline constexpr std::size_t kRewoSectionCount = 12;
// A section never holds more words than the palette's grid of three columns
// of four rows shows.
inline constexpr std::size_t kRewoMaxWords = 12;

std::span<const rewoSectionRow, kRewoSectionCount> rewoTableEN();
std::span<const rewoSectionRow, kRewoSectionCount> rewoTableFR();

}  // namespace globDrel
