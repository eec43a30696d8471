#pragma once
// Module ui: the application's progress display, the two feedback beeps and
// the canvas's drawing debug flags.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"

namespace ui {

// Where progress is shown, set while a splash or progress window shows a
// long operation. Not owned: a viewer that is gone shows nothing.
extern std::weak_ptr<progressABLE> theProgressDisplay;
// The current operation's message; grows by one "." per step without a total.
extern std::string theProgressMess;
// Steps of the current operation; 0 or less: no total.
extern double theProgressToReach;
// The canvas paints its hit-test picture under its view picture.
extern bool DEBUG_PAINT_FINDER;
// The canvas does not paint its view picture.
extern bool DEBUG_DONTPAINT_BUFFER;
// Switched by the developer console; nothing reads it.
extern bool DEBUG_DONTPAINT_BG;
// The number of the next screenshot file.
extern int32_t snapshots;

// Begins a report: total -1 when the operation has no total.
void progressStart(const std::string& message, int32_t total);
// One step: count steps done, or -1.
void progressRun(int32_t count);
// The text progressRun shows for a count, without showing it.
std::string progressText(int32_t count);
// The error feedback: the system beep.
void beepError();
// The success feedback: no sound, one trace line.
void beepOK();

}  // namespace ui
