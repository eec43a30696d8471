// What the test sources read first: the standard headers and the test
// framework, compiled once per build (see jux_tests in cmake/Jux.cmake).
#include "std.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
