#include "app/startup.h"

#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/Application.h"
#include "platform/Window.h"

namespace juxStartup {

int run(int argc, char** argv) {
    plat::Application app(argc, argv);
    plat::Window window("juxzerore", 1024, 700);
    app.whenStarted([&window] {
        trace::openTraceFile();
        mathAndGraphics::initMath();
        window.show();
    });
    int rc = app.exec();
    trace::closeTraceFile();
    return rc;
}

}  // namespace juxStartup
