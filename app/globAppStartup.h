#pragma once
// The start-up sequence: every subsystem brought up in its fixed order,
// behind the splash window, ending with the document that was asked for.
#include <cstdint>
#include <functional>
#include <string>

namespace globApp {

// The story file format's version, set by the start-up: "01.00.00" and
// its integer form 10000.
extern std::string theDocumentFormatVersion;
extern int32_t docVersionBigInt;

// The integer form of a version, traced ("CALC_VERSION_2_INTEGER() = n").
int32_t calcVersion2Integer(int32_t major, int32_t minor, int32_t third);
int32_t calcVersion2Integer(const std::string& version);

// The preferences step: there is no settings file, so nothing.
void initPreferences();

// The steps of subsystems that later work fills (the cursors, the developer
// console, the profiler, the splash and find windows, the idea banks, the
// tool registry); unset, each does nothing.
namespace startupSteps {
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
