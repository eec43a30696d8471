#pragma once
// Layout constants of the elastickers (margin labels of the manuscript, plan
// elastickers) and the colours of the paper. Set once at start-up.
#include <cstdint>
#include <string>

#include "foundation/someParams.h"
#include "platform/core/Color.h"

namespace globElastikers {

extern double siderWratio;         // 0.35: width ratio of the margin labels and menu
extern double siderH;              // 18: height of the margin labels and plan elastickers
extern double marg;                // 3: inner margin of the labels
extern double minWidth;            // 100: least width of a plan elasticker
extern int32_t tinyWidth;          // 33: width term of the mark at the text position
extern int32_t distanceFromPage;   // 59 = 33 / 3 + 48: margin labels from the page
extern std::string fontName;       // the interface font
extern double fontSizeRatio;       // 0.6: from siderH to fontSize
extern int32_t fontSize;           // 10 = floor(18 x 0.6)
extern someParamsRef sty;          // default paragraph keys, fontName, fontSize, "align" 1
extern plat::Color borderColor;    // HSB(44, 70, 15)
extern plat::Color paperColor;     // HSB(40, 4, 100)
extern plat::Color paperColorLighter;  // HSB(40, 8, 92)

// Reads the interface font that globDrel::initGlobDrel chose.
void initGlobElastickers();

}  // namespace globElastikers
