#pragma once
// The one change counter shared by every store of every document, so that the
// change marks of different stores compare.
#include <cstdint>

namespace ddUtils {

// 0 when the application starts; only markChg increases it.
extern int32_t ddChangeMark;

// Adds 1 to the counter and returns the new value. Never fails: at the top of
// the range the counter stays where it is rather than wrapping to negative.
int32_t markChg();

}  // namespace ddUtils
