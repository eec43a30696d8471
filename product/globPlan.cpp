/*
 * Fills the plan's section arrays, layout values and paragraph style, and sets the elasticker font
 * on either kind of graphics object. Index i means the same section in the name, colour and prefix
 * arrays. Both setupFontSection overloads read the elasticker font at the time of the call, so
 * globElastikers has to be filled before they are used.
 */
#include "product/globPlan.h"

#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "text/model/textUtils.h"

namespace globPlan {

std::array<std::string, kSections> sectionName;
std::array<plat::Color, kSections> sectionColor;
std::array<std::string, kSections> sectionPrefix;
double margeX = 0;
double planWidth = 0;
double minSectionH = 0;
someParamsRef sty;

void initGlobPlan() {
    static const char* const keys[kSections] = {"storyline01", "storyline02", "storyline03", "storyline04",
                                                "storyline05"};
    for (int i = 0; i < kSections; ++i) sectionName[i] = globDrel::MU(keys[i]);
    sectionColor = {mathAndGraphics::HSB(260, 21, 97), mathAndGraphics::HSB(320, 21, 94),
                    mathAndGraphics::HSB(16, 33, 96), mathAndGraphics::HSB(60, 40, 88),
                    mathAndGraphics::HSB(96, 30, 90)};
    // Cut from the translated names, so this has to follow the lookup above.
    for (int i = 0; i < kSections; ++i) sectionPrefix[i] = plat::Left(sectionName[i], 2);
    margeX = 5;
    planWidth = 790;
    minSectionH = 200;
    sty = std::make_shared<someParams>();
    // Copied in before the keys below, which then win over the defaults.
    textUtils::getDefaultParagStyle()->intoSomeParams(sty);
    sty->setValue("font", globDrel::theFontWriting);
    sty->setValue("size", 14);
    sty->setValue("align", 1);
    sty->setValue("dyLine", 2.0);
    sty->setValue("color", plat::Color(0, 0, 0));
}

void setupFontSection(const bGraphicsRef& g) {
    if (!g) return;
    g->textSettings(globElastikers::fontName, globElastikers::fontSize, true, false, false);
}

// Leaves the same font state as the overload above, one attribute at a time; a null reference is
// ignored.
void setupFontSection(const plat::GraphicsRef& g) {
    if (!g) return;
    g->setTextFont(globElastikers::fontName);
    g->setTextSize(globElastikers::fontSize);
    g->setBold(true);
    g->setItalic(false);
    g->setUnderline(false);
}

}  // namespace globPlan
