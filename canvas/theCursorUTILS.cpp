/*
 * Keeps the cursors in global variables and reaches them by name or in bulk through one table that
 * stores their addresses. Whatever is written through a slot is therefore seen at once by code
 * reading the variable, and by cursorNamed. The wait cursor has no timer of its own: its frame
 * moves on only when cursChrono is called.
 */
#include "canvas/theCursorUTILS.h"

#include "platform/core/Clock.h"
#include "platform/base/Strings.h"

namespace theCursorUTILS {

plat::MouseCursorRef curs4arrows, cursCenter, cursChrono1, cursChrono2, cursChrono3, cursChrono4, cursCrop,
    cursDoigt, cursGrid, cursHandle, cursJusteIci, cursMain, cursMainOuverte, cursPick, cursPickBigger, cursPickDrag,
    cursPickDragClose, cursPointe, cursPrends, cursPris, cursSpace, cursSpace2, cursTexteMain, cursTraine,
    cursUnInstantSVP, cursZoomIn, cursZoomOut, cursNote, cursElasti, cursEdit, cursTexte, cursFleche;

double chronoDelay = 0;
int32_t waitCycle = 0;
std::function<double()> chronoClock = [] { return plat::Microseconds(); };

// The number of entries must equal kCursorCount. Too many do not compile, while too few leave
// slots with null pointers, which cursorNamed and clearAll would dereference.
const std::array<cursorSlot, kCursorCount>& cursorSlots() {
    static const std::array<cursorSlot, kCursorCount> slots = {{
        {"curs4arrows", 168, &curs4arrows},
        {"cursCenter", 169, &cursCenter},
        {"cursChrono1", 170, &cursChrono1},
        {"cursChrono2", 171, &cursChrono2},
        {"cursChrono3", 172, &cursChrono3},
        {"cursChrono4", 173, &cursChrono4},
        {"cursCrop", 174, &cursCrop},
        {"cursDoigt", 175, &cursDoigt},
        {"cursGrid", 180, &cursGrid},
        {"cursHandle", 181, &cursHandle},
        {"cursJusteIci", 182, &cursJusteIci},
        {"cursMain", 183, &cursMain},
        {"cursMainOuverte", 184, &cursMainOuverte},
        {"cursPick", 187, &cursPick},
        {"cursPickBigger", 188, &cursPickBigger},
        {"cursPickDrag", 189, &cursPickDrag},
        {"cursPickDragClose", 190, &cursPickDragClose},
        {"cursPointe", 192, &cursPointe},
        {"cursPrends", 193, &cursPrends},
        {"cursPris", 194, &cursPris},
        {"cursSpace", 197, &cursSpace},
        {"cursSpace2", 198, &cursSpace2},
        {"cursTexteMain", 200, &cursTexteMain},
        {"cursTraine", 201, &cursTraine},
        {"cursUnInstantSVP", 202, &cursUnInstantSVP},
        {"cursZoomIn", 203, &cursZoomIn},
        {"cursZoomOut", 204, &cursZoomOut},
        {"cursNote", 186, &cursNote},
        {"cursElasti", 176, &cursElasti},
        {"cursEdit", 195, &cursEdit},
        {"cursTexte", 199, &cursTexte},
        // The generic arrow of this system (the Mac and Windows arrows are 178, 179).
        {"cursFleche", 177, &cursFleche},
    }};
    return slots;
}

plat::MouseCursorRef cursorNamed(const std::string& name) {
    for (const cursorSlot& s : cursorSlots())
        if (plat::EqualsText(name, s.name)) return *s.value;
    return nullptr;
}

void clearAll() {
    for (const cursorSlot& s : cursorSlots()) s.value->reset();
}

plat::MouseCursorRef cursChrono() {
    // An empty chronoClock falls back to the platform clock, since calling an empty std::function
    // throws.
    const double now = chronoClock ? chronoClock() : plat::Microseconds();
    if (chronoDelay < now) {
        // Steps 0 to 1, 3 to 4 and 4 back to 1.
        waitCycle = waitCycle % 4 + 1;
        // The next step is timed from now, so a long pause advances one frame, not several. After
        // a step at 1000, a call at 1250 keeps the frame and one at 1251 moves it.
        chronoDelay = now + 250;
    }
    switch (waitCycle) {
    case 1: return cursChrono1;
    case 2: return cursChrono2;
    case 3: return cursChrono3;
    // Covers frame 4, and also 0 if the clock has not yet gone above 0.
    default: return cursChrono4;
    }
}

}  // namespace theCursorUTILS
