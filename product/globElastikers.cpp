/*
 * Sets the sizes, text style and colours of the elastickers. initGlobElastickers copies the
 * interface font name, so it must run after that font is chosen.
 */
#include "product/globElastikers.h"

#include <cmath>

#include "canvas/menus/globDrelFont.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Numbers.h"
#include "text/model/textUtils.h"

namespace globElastikers {

double siderWratio = 0;
double siderH = 0;
double marg = 0;
double minWidth = 0;
int32_t tinyWidth = 0;
int32_t distanceFromPage = 0;
std::string fontName;
double fontSizeRatio = 0;
int32_t fontSize = 0;
someParamsRef sty;
plat::Color borderColor;
plat::Color paperColor;
plat::Color paperColorLighter;

void initGlobElastickers() {
    siderWratio = 0.35;
    siderH = 18;
    marg = 3;
    minWidth = 100;
    tinyWidth = 33;
    // 11 + 48 = 59. The 33 is written out here, so changing tinyWidth does not move this distance.
    distanceFromPage = plat::toInt32(33.0 / 3.0 + 48.0);
    fontName = globDrel::theFontSystem;
    fontSizeRatio = 0.6;
    fontSize = plat::toInt32(std::floor(siderH * fontSizeRatio));
    sty = std::make_shared<someParams>();
    // The defaults go in first, so that the three values set below replace theirs.
    textUtils::getDefaultParagStyle()->intoSomeParams(sty);
    sty->setValue("font", fontName);
    sty->setValue("size", fontSize);
    sty->setValue("align", 1);
    borderColor = mathAndGraphics::HSB(44, 70, 15);
    paperColor = mathAndGraphics::HSB(40, 4, 100);
    paperColorLighter = mathAndGraphics::HSB(40, 8, 92);
}

}  // namespace globElastikers
