#include "app/startup.h"

#include "app/documentRegistry.h"
#include "app/globAppEvents.h"
#include "app/globAppStartup.h"
#include "app/shellHooks.h"
#include "app/updateCheck.h"
#include "foundation/trace.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menus.h"
#include "platform/gui/Window.h"
#include "platform/print/PrintDialogTexts.h"
#include "product/Edition.h"
#include "product/globDrelTexts.h"
#include "store/fileTypes.h"

namespace juxStartup {

namespace {

// The print dialog's texts the system's translations leave in English: each
// row's English is the dialog's own text, its other column the edition's.
void givePrintDialogTexts() {
    static const char* const kRows[] = {"qpdDuplex",         "qpdOff",
                                        "qpdLongSide",       "qpdShortSide",
                                        "qpdProperties",     "qpdAdvanced",
                                        "qpdSetupConflicts", "qpdSetupConflictsAsk",
                                        "qpdAdvancedConflicts", "qpdAdvancedConflictsAsk",
                                        "qpdPropertiesPage"};
    plat::PrintDialogTexts texts;
    for (const char* key : kRows) texts.emplace_back(globDrel::MU(key, 0), globDrel::MU(key));
    plat::setPrintDialogTexts(std::move(texts));
}

}  // namespace

bool initApplication() {
    if (!globApp::Open()) return false;
    givePrintDialogTexts();
    return true;
}

int runEventLoop() {
    globApp::installApplicationEvents();
    // Until the story document makes the windows, a plain window shows the
    // menu bar; closing it quits.
    std::unique_ptr<plat::Window> stand;
    plat::Application::whenStarted([&stand] {
        if (!initApplication()) {
            plat::Application::quit();
            return;
        }
        if (!globApp::newStoryDocument) {
            stand = std::make_unique<plat::Window>(globDrel::theApplicationName, 1024, 700);
            stand->onClosed([] { plat::Application::quit(); });
            stand->setMenuBar(plat::applicationMenuBar());
            stand->show();
        }
    });
    int rc = plat::Application::exec();
    if (shellHooks::docRecentSave) shellHooks::docRecentSave();
    stand.reset();
    // Stories still listed (a start-up that stopped, a loop ended from outside)
    // go while the application object, which their windows need, still exists.
    globApp::documentList.clear();
    globApp::releaseUpdateCheck();
    trace::closeTraceFile();
    return rc;
}

int run(int argc, char** argv) {
    // The file types are known before the application object exists.
    FileTypes::_Initialize();
    plat::setEditionLocale(globDrel::editionLanguage() == 0 ? "en_GB" : "fr_FR");
    plat::Application app(argc, argv);
    plat::loadSystemTranslations(globDrel::editionLanguage() == 0 ? "en" : "fr");
    return runEventLoop();
}

}  // namespace juxStartup
