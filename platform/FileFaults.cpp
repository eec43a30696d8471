/*
 * Keeps one process-wide hook, built on first use, that fileFault consults on each call.
 */
#include "platform/FileFaults.h"

namespace plat {

namespace {
FileFaultHook& hook() {
    static FileFaultHook h;
    return h;
}
}  // namespace

void setFileFaultHook(FileFaultHook h) { hook() = std::move(h); }

int fileFault(FileCall call) { return hook() ? hook()(call) : 0; }

}  // namespace plat
