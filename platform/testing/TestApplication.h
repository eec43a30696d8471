#pragma once

#include <functional>

namespace plat::testing {

// The application object of a test executable, alive while `body` runs
// (the tests themselves): the platform's own, so that input events reach it
// wrapped as the program's do. Returns what `body` returns.
int runInTestApplication(int& argc, char** argv, const std::function<int()>& body);

}  // namespace plat::testing
