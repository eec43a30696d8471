#pragma once
// Behaviour constants of the program. There is no settings file: these are
// fixed here, where every layer can read them.
#include <string>

namespace prefs {

// The application's default font.
inline std::string defaultFont() { return "Verdana"; }
// Largest distance in pixels, on each axis, between the presses of a double
// or triple click, and between a press and its drag, for the click to count.
inline int multipleClickMarge() { return 3; }
// Largest time in microseconds between two presses of a double or triple click.
inline double multipleClickDelay() { return 525000.0; }

}  // namespace prefs
