#pragma once
// Layout constants of the numbered sticky notes and the counter that numbers
// them. Set once at start-up.
#include <cstdint>
#include <string>

#include "foundation/someParams.h"

namespace globNotes {

extern int32_t margeXY;        // 8: from a note's edge to its text, every side
extern int32_t margeHead;      // 17: the head band; round buttons take margeHead - 3 as diameter
extern int32_t startWidth;     // 184 = 200 - 2 x margeXY: text width of a note
extern int32_t startHeight;    // 133: least height of a note's text (200 x 0.6667, rounded)
extern std::string fontName;   // the story font at start-up
extern double fontSizeRatio;   // 0.6: text size of a closed note as a fraction of its height
extern someParamsRef sty;      // default paragraph keys, fontName, 14, "align" 1, "dyLine" 1, RGB(17, 17, 119)
extern int32_t numNote;        // the last note number handed out in this run
extern int32_t miniW;          // 52: width of a closed note
extern int32_t miniH;          // 26: height of a closed note

// Reads the story font that globDrel::initGlobDrel chose.
void initGlobNotes();
// The next note number: 1 for the first note of the run, counting on across
// every story of the run; never reset.
int32_t nextNote();

}  // namespace globNotes
