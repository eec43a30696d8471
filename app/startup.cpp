#include "app/startup.h"

#include "app/wiring.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"
#include "product/globDrelTexts.h"

namespace juxStartup {

int run(int argc, char** argv) {
    plat::Application app(argc, argv);
    plat::Window window("juxzerore", 1024, 700);
    app.whenStarted([&window] {
        trace::openTraceFile();
        mathAndGraphics::initMath();
        wireServices();
        std::string why;
        if (!loadTexts(&why)) {
            // Without its texts the program would show keys to a child: say
            // which file is wrong and stop.
            trace::msgReadError(plat::FolderItem::applicationFolder().Child("textTable.tsv"),
                                globDrel::theApplicationLanguage, why);
            plat::Application::quit();
            return;
        }
        initProductConstants();
        window.setTitle(globDrel::theApplicationName.empty() ? "juxzerore" : globDrel::theApplicationName);
        window.show();
    });
    int rc = app.exec();
    trace::closeTraceFile();
    return rc;
}

}  // namespace juxStartup
