#pragma once
// The application a fuzz target's readers need (pictures, fonts), started
// once for the whole run, offscreen, before the first input.
#include <cstdlib>

#include "platform/gui/Application.h"

namespace fuzzSupport {

inline void startApplication(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static plat::Application* app = new plat::Application(*argc, *argv);
    (void)app;
}

}  // namespace fuzzSupport
