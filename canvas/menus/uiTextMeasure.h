#pragma once
// Measures a one-line label as the platform draws it: the width of the text
// and the height and ascent of its font, in whole pixels at zoom 1, taken on
// a scratch picture. The canvas's menus use it; the text layer has its own
// measuring of styled text.
#include <cstdint>
#include <string>

#include "foundation/bTextFace.h"

namespace uiTextMeasure {

struct textMeasures {
    int32_t width = 0;   // of the text
    int32_t height = 0;  // the font's line height
    int32_t ascent = 0;  // from the top of the line to the baseline
};

// The underline of the face is not read. All zero when no scratch picture
// can be made.
textMeasures measure(const std::string& text, const bTextFace& face);

}  // namespace uiTextMeasure
