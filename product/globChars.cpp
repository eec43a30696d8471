/*
 * Holds layout numbers that stay zero until initGlobChars runs; the margin must be set first,
 * since the sizes and the font size derive from it.
 */
#include "product/globChars.h"

#include <cmath>

#include "platform/core/Numbers.h"

namespace globChars {

int32_t margeXY = 0;
int32_t startWidth = 0;
int32_t startHeight = 0;
int32_t startWidthLabel = 0;
double fontSizeRatio = 0;
int32_t fontSize = 0;

void initGlobChars() {
    margeXY = 8;
    startWidth = 140 - 2 * margeXY;
    startHeight = 60 - 2 * margeXY;
    startWidthLabel = 100;
    fontSizeRatio = 0.5;
    fontSize = plat::toInt32(std::floor(startHeight * fontSizeRatio));
}

}  // namespace globChars
