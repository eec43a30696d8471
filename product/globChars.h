#pragma once
// Layout constants of card fields. Set once at start-up.
#include <cstdint>

namespace globChars {

extern int32_t margeXY;          // 8: a field's margin; the label stands fontSize + margeXY above the value
extern int32_t startWidth;       // 124 = 140 - 2 x margeXY: first wrap width of a value
extern int32_t startHeight;      // 44 = 60 - 2 x margeXY
extern int32_t startWidthLabel;  // 100: first width of a label
extern double fontSizeRatio;     // 0.5: from startHeight to fontSize
extern int32_t fontSize;         // 22 = floor(44 x 0.5)

void initGlobChars();

}  // namespace globChars
