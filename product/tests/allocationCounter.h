#pragma once
// Counts the calls of the global operator new in this test program.
#include <cstdint>

namespace testalloc {

int64_t newCalls();

}  // namespace testalloc
