#pragma once
// Texts fitted to the room they are drawn in, on a surface in its current
// text settings: a cell's text shortened at a word with "…", a title's size
// lowered until it fits.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/bGraphics.h"

namespace cellText {

// The text itself when it fits the width; otherwise its longest beginning
// that ends at a word and fits with "…" after it; when no whole word fits,
// its longest beginning of letters that does; "…" alone at the least.
std::string fitted(const bGraphicsRef& g, const std::string& text, double width);

// The texts of one column, each fitted as above, except that texts that
// differ but would be shown alike keep their end from the first word where
// they differ: "Participe passé - avec être" and "Participe passé - avec
// avoir" become "Participe passé… être" and "Participe passé… avoir".
std::vector<std::string> fittedApart(const bGraphicsRef& g, const std::vector<std::string>& texts, double width);

// Sets the surface's text settings to the font at the largest size from
// `size` down to `smallest` at which the text fits the width, and answers
// that size (`smallest` when even it does not fit).
int32_t fitSize(const bGraphicsRef& g, const std::string& text, const std::string& font, int32_t size,
                int32_t smallest, bool bold, bool italic, double width);

}  // namespace cellText
