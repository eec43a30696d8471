#include "app/startup.h"

#include "app/updateCheck.h"
#include "app/wiring.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"
#include "product/globDrelTexts.h"
#include "store/fileUtils.h"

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
        // The update client (it sends nothing by itself).
        globApp::makeUpdateClient();
        window.setTitle(globDrel::theApplicationName.empty() ? "juxzerore" : globDrel::theApplicationName);
        window.show();

        // The automatic update check: it starts its request and returns at
        // once; the answer is shown when it comes. The help PDFs beside the
        // application choose the form of its dialog.
        fileUtils::checkFolderPDF();
        globApp::AutoCheckOnce = 1;
        globApp::makeVersionChecker();
        globApp::startAutoCheckUpdate();
    });
    int rc = app.exec();
    globApp::releaseUpdateCheck();
    trace::closeTraceFile();
    return rc;
}

}  // namespace juxStartup
