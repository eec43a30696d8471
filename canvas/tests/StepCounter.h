#pragma once
// A progress display that counts the steps it is shown, for the tests of a
// long operation's progress (the story's link step counts twenty).
#include <string>

#include "canvas/uiInterfaces.h"

namespace canvasTest {

class StepCounter : public progressABLE {
public:
    void setText(const std::string&) override { ++steps; }
    int steps = 0;
};

}  // namespace canvasTest
