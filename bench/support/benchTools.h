#pragma once
// The start-up of the benchmarks that drive a view through its tools: the
// shared random numbers, the store's long loops yielding to the event loop
// as in the program, and the tools.
#include "docframe/theTools.h"
#include "foundation/mathAndGraphics.h"
#include "platform/loop/EventLoop.h"
#include "store/ddUtils.h"

namespace benchSupport {

inline bool startTools() {
    mathAndGraphics::initMath();
    ddUtils::yieldHook = [] { plat::yieldToEventLoop(); };
    theTools::initTheTools();
    return true;
}

}  // namespace benchSupport
