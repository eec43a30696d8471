#pragma once
// The start-up sequence: every subsystem brought up in its fixed order,
// behind the splash window, ending with the document that was asked for.
#include <cstdint>
#include <functional>
#include <string>

namespace globApp {

// The preferences step: there is no settings file, so nothing.
void initPreferences();

// The steps of subsystems that later work fills (the cursors, the developer
// console, the profiler, the document format version of the story layer,
// the splash and find windows, the idea banks, the tool registry); unset,
// each does nothing.
namespace startupSteps {
extern std::function<void()> documentFormatVersion;
extern std::function<void()> cursLinkToBuggyRessource;
extern std::function<void()> showConsole;
extern std::function<void()> profilerInit;
extern std::function<void()> splashShowAndWake;
extern std::function<void()> placeFindWindow;
extern std::function<void()> initHasardSystem;
extern std::function<void()> initTheTools;
}  // namespace startupSteps

// The sequence, in its order (0 English, any other value French). False
// when the program cannot go on (its texts or its picture library are
// missing, which the user has been told); the caller quits.
bool initApplication(int32_t language);

// The Open event: the sequence with the automatic busy cursor off (on
// again also when an exception passes through), then the recent files.
bool Open();

}  // namespace globApp
