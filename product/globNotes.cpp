/*
 * Fills the layout values and the default paragraph style of the sticky notes, and hands out note
 * numbers from a counter that needs no initialisation.
 */
#include "product/globNotes.h"

#include "platform/core/Numbers.h"
#include "product/globDrelLook.h"
#include "text/model/textUtils.h"

namespace globNotes {

int32_t margeXY = 0;
int32_t margeHead = 0;
int32_t startWidth = 0;
int32_t startHeight = 0;
std::string fontName;
double fontSizeRatio = 0;
someParamsRef sty;
int32_t numNote = 0;
int32_t miniW = 0;
int32_t miniH = 0;

void initGlobNotes() {
    margeXY = 8;
    margeHead = 17;
    startWidth = 200 - 2 * margeXY;
    startHeight = plat::RoundInt(200 * 0.6667);
    fontName = globDrel::theFontWriting;
    fontSizeRatio = 0.6;
    sty = std::make_shared<someParams>();
    // The defaults go in first so that the five keys set below replace theirs; in the other order
    // they could overwrite the note's own font and size.
    textUtils::getDefaultParagStyle()->intoSomeParams(sty);
    sty->setValue("font", fontName);
    sty->setValue("size", 14);
    sty->setValue("align", 1);
    sty->setValue("dyLine", 1.0);
    sty->setValue("color", plat::Color(17, 17, 119));
    // The count runs for the whole run: a second start-up call keeps it.
    miniW = 52;
    miniH = 26;
}

int32_t nextNote() { return ++numNote; }

}  // namespace globNotes
