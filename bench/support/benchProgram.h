#pragma once
// The program's services, picture library and tools started once, as the
// program starts them, for a benchmark that opens stories in their windows.
// Inline: it needs the whole program (jux_app), which the support library
// does not link.
#include <cstdlib>

#include "app/wiring.h"
#include "bench/support/benchProduct.h"
#include "docframe/appLibrary.h"
#include "docframe/theTools.h"
#include "platform/io/FolderItem.h"

namespace benchSupport {

inline void startProgram() {
    startProduct();
    static bool started = [] {
        juxStartup::wireServices();
        plat::FolderItem::overrideApplicationFolder({});
        if (!kiv::initAppLibrary()) std::abort();
        theTools::initTheTools();
        return true;
    }();
    (void)started;
}

}  // namespace benchSupport
