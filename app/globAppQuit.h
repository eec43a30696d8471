#pragma once
// The application's quit: every quit the program asks for goes through one
// routine, which closes the stories (a changed one still asks to be saved)
// before the event loop ends.
#include <functional>

namespace globApp {

// The routine Quit runs. Until the application sets its own, it ends the
// event loop; tests set one that records the call.
extern std::function<void()> quitRoutine;

// Quits with the exit code 0, through quitRoutine.
void Quit();

}  // namespace globApp
