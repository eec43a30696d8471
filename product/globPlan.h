#pragma once
// The storyline plan's five sections (names, colours, prefixes), its layout
// values and its text style. Set once at start-up, in the interface language.
#include <array>
#include <string>

#include "foundation/bGraphics.h"
#include "foundation/someParams.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

namespace globPlan {

constexpr int kSections = 5;

extern std::array<std::string, kSections> sectionName;    // MU("storyline01") .. MU("storyline05")
extern std::array<plat::Color, kSections> sectionColor;   // the column bands and their elastickers
extern std::array<std::string, kSections> sectionPrefix;  // the first two characters of each name
extern double margeX;       // 5: margin of the columns
extern double planWidth;    // 790
extern double minSectionH;  // 200: least height of a column
extern someParamsRef sty;   // default paragraph keys, story font, 14, "align" 1, "dyLine" 2, black

// After the text table, the language and the story font are set.
void initGlobPlan();
// The elasticker font at the elasticker size, bold, not italic, not underlined.
void setupFontSection(const bGraphicsRef& g);
void setupFontSection(const plat::GraphicsRef& g);

}  // namespace globPlan
