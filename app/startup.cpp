#include "app/startup.h"

#include "app/appMenuCommands.h"
#include "app/documentRegistry.h"
#include "app/drelMenubar.h"
#include "app/updateCheck.h"
#include "app/wiring.h"
#include "docframe/appLibrary.h"
#include "docframe/kiv.h"
#include "docframe/theTools.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "help/globBulle.h"
#include "ideas/globDrelHazard.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/Menus.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/linkingWords.h"
#include "store/fileUtils.h"
#include "story/globVersion.h"

namespace juxStartup {

bool initApplication() {
    trace::openTraceFile();
    mathAndGraphics::initMath();
    wireServices();
    std::string why;
    if (!loadTexts(&why)) {
        // Without its texts the program would show keys to a child: say
        // which file is wrong and stop.
        trace::msgReadError(plat::FolderItem::applicationFolder().Child("textTable.tsv"),
                            globDrel::theApplicationLanguage, why);
        return false;
    }
    // The product's fonts, colours and styles, then the story file's kind.
    initProductConstants();
    kiv::documentFileExtension = globDrel::kDocumentFileExtension;
    kiv::documentFileType = globDrel::kDocumentFileType;
    // Every interface picture comes from the library: without it, stop.
    if (!kiv::initAppLibrary()) return false;
    // The linking words take their section pictures from the library.
    globDrel::initRelationWords(globDrel::theApplicationLanguage);
    // One instance of every mouse tool, numbered, the null tool current.
    theTools::initTheTools();
    // The document format version stories are checked against.
    globApp::calcVersion2Integer(globApp::theDocumentFormatVersion);
    // The help: whether the PDF folder lies beside the program, then the
    // bubble's pictures and styles. A library without the bubble's
    // background is damaged: say to reinstall, as for a missing library.
    fileUtils::checkFolderPDF();
    // The twelve idea banks, read once for every story of the run.
    globDrel::initHasardSystem();
    try {
        globBulle::initBulleLibrary();
    } catch (const plat::NilObjectException&) {
        trace::put("Start-up: the picture library has no \"fond bulle\"");
        std::string text = globDrel::MU("libError");
        plat::MsgBox("[appLib.vPref]" + text, text, plat::MessageBoxIcon::Stop);
        return false;
    }
    return true;
}

int runEventLoop() {
    plat::Application::whenStarted([] {
        if (!initApplication()) {
            plat::Application::quit();
            return;
        }
        // The update client (it sends nothing by itself).
        globApp::makeUpdateClient();
        // The one menu bar of every story window, the application's own
        // commands, then one new story.
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
        globApp::_ApplicationAddMenuHandlers();
        globApp::documentNew();

        // The automatic update check: it starts its request and returns at
        // once; the answer is shown when it comes.
        globApp::AutoCheckOnce = 1;
        globApp::makeVersionChecker();
        globApp::startAutoCheckUpdate();
    });
    int rc = plat::Application::exec();
    globApp::releaseUpdateCheck();
    trace::closeTraceFile();
    return rc;
}

int run(int argc, char** argv) {
    plat::Application app(argc, argv);
    return runEventLoop();
}

}  // namespace juxStartup
