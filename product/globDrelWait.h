#pragma once
// Two small services of the product's commands: a wait that keeps the event
// loop working (a window just shown gets drawn before a long step), and the
// Mac Roman form in which every plain-text export is written.
#include <string>

namespace globDrel {

// Returns once at least that many milliseconds have passed, or as soon as the
// writer cancels (Escape, Command-.). Between checks the event loop paints
// and runs timers, sleeping up to 10 ms; no user input is delivered. A cancel
// belongs to the wait: cleared when it starts and when a cancel ended it.
void waitJustAWhile(double milliseconds);

// The text in Mac Roman bytes; a character Mac Roman lacks becomes '?'.
// Whoever reads such bytes back as text uses plat::MacRomanToUtf8.
std::string convertEncondingAuto(const std::string& text);

}  // namespace globDrel
