#pragma once
// The program's own mouse cursors: one value a cursor, filled once at
// start-up by the shell's loader (nil until then, and nil for a cursor whose
// file is missing), read by every layer that sets a cursor. Also the
// four-frame wait cursor.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/MouseCursor.h"

namespace theCursorUTILS {

extern plat::MouseCursorRef curs4arrows, cursCenter, cursChrono1, cursChrono2, cursChrono3, cursChrono4, cursCrop,
    cursDoigt, cursGrid, cursHandle, cursJusteIci, cursMain, cursMainOuverte, cursPick, cursPickBigger, cursPickDrag,
    cursPickDragClose, cursPointe, cursPrends, cursPris, cursSpace, cursSpace2, cursTexteMain, cursTraine,
    cursUnInstantSVP, cursZoomIn, cursZoomOut, cursNote, cursElasti, cursEdit, cursTexte, cursFleche;

// One cursor value: its name (the name of its picture file), its resource
// number and the value it fills.
struct cursorSlot {
    const char* name;
    int32_t id;
    plat::MouseCursorRef* value;
};
constexpr size_t kCursorCount = 32;
// The 32 values in the order they are loaded.
const std::array<cursorSlot, kCursorCount>& cursorSlots();
// The value of that name (case ignored); nil for an unknown name or a cursor
// not loaded.
plat::MouseCursorRef cursorNamed(const std::string& name);
// Sets every value back to nil.
void clearAll();

// The wait cursor: the microsecond time after which the next call advances
// the frame (0 at program start), and the frame shown, 1 to 4 (0 before the
// first call).
extern double chronoDelay;
extern int32_t waitCycle;
// The clock the wait cursor reads (the platform's microsecond clock; tests
// set their own).
extern std::function<double()> chronoClock;
// The current frame of the wait cursor: it advances by one frame when more
// than 250 microseconds have passed since the last step, 1, 2, 3, 4, 1, ...
// (the first call gives frame 1). Nil while the frames are not loaded.
plat::MouseCursorRef cursChrono();

}  // namespace theCursorUTILS
