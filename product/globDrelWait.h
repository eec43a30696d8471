#pragma once
// Two small services of the product's commands: a wait that keeps the event
// loop working (a window just shown gets drawn before a long step), and the
// form in which every text for other programs is written (the plain-text
// exports, copy as text).
#include <string>

namespace globDrel {

// Returns once at least that many milliseconds have passed, or as soon as the
// writer cancels (Escape, Command-.). Between checks the event loop paints
// and runs timers, sleeping up to 10 ms; no user input is delivered. A cancel
// belongs to the wait: cleared when it starts and when a cancel ended it.
void waitJustAWhile(double milliseconds);

// The text in the platform's encoding and line end: UTF-8 (a byte that is
// not UTF-8 becomes U+FFFD), every CR, CR LF or LF a line feed; a page
// break's form feed and the tab stay; the other C0 control characters and
// DEL are dropped. Every other character is kept, accents and all.
std::string convertEncondingAuto(const std::string& text);

}  // namespace globDrel
