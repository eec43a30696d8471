#include "app/globAppStartup.h"

#include "app/appMenuCommands.h"
#include "app/documentRegistry.h"
#include "app/drelMenubar.h"
#include "app/fontList.h"
#include "app/furniture/SplashWindow.h"
#include "app/globAppEvents.h"
#include "app/globAppVersion.h"
#include "app/globVersionUp.h"
#include "app/shellHooks.h"
#include "app/updateCheck.h"
#include "app/wiring.h"
#include "canvas/ui.h"
#include "docframe/appLibrary.h"
#include "docframe/kiv.h"
#include "docframe/kivHelpers.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "help/globBulle.h"
#include "help/helpPageBuilder.h"
#include "platform/gui/Application.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintDialogs.h"
#include "product/Edition.h"
#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "product/linkingWords.h"
#include "fileboxes/fileBoxes.h"
#include "fileboxes/helpPdfs.h"
#include "product/fileErrorRows.h"
#include "store/fileMessages.h"

namespace globApp {

namespace startupSteps {
std::function<void()> documentFormatVersion;
std::function<void()> cursLinkToBuggyRessource;
std::function<void()> showConsole;
std::function<void()> profilerInit;
std::function<void()> splashShowAndWake;
std::function<void()> placeFindWindow;
std::function<void()> initHasardSystem;
std::function<void()> initTheTools;
}  // namespace startupSteps

namespace {

void run(const std::function<void()>& step) {
    if (step) step();
}
void progressText(const char* key) { ui::progressStart(globDrel::MU(key), -1); }
void dot() { ui::progressRun(-1); }

// The sequence's end, also when a step stopped it or threw.
struct InitialisationScope {
    InitialisationScope() { duringInitialisation = true; }
    ~InitialisationScope() { duringInitialisation = false; }
};

}  // namespace

void initPreferences() {}

bool initApplication(int32_t language) {
    InitialisationScope during;
    // 2. The trace file.
    trace::openTraceFile();
    trace::put(1);
    // 3. Mathematics, fonts, cursors, the texts, the product constants.
    mathAndGraphics::initMath();
    // The hooks first: later steps are some of them.
    juxStartup::wireServices();
    initFontAndSizeMenus();
    run(startupSteps::cursLinkToBuggyRessource);
    std::string why;
    if (!juxStartup::loadTexts(&why)) {
        // Without its texts the program would show keys to a child: say
        // which file is wrong and stop. The table cannot give the rows of its
        // own read-error box: they are defined first.
        globDrel::defineFileErrorRows();
        FileBox box;
        box.text = fileMessages::readErrorText(
            plat::FolderItem::applicationFolder().Child(globDrel::kTextTableFileName), globDrel::theApplicationLanguage,
            why);
        fileMessages::show(box);
        return false;
    }
    globDrel::initGlobDrel();
    kiv::documentFileExtension = globDrel::kDocumentFileExtension;
    kiv::documentFileType = globDrel::kDocumentFileType;
    trace::put(2);
    // 4, 5. The language of the run and its application name.
    globDrel::theApplicationLanguage = language == 0 ? 0 : 1;
    globDrel::theApplicationName = globDrel::MU("appName");
    plat::setDefaultMessageBoxTitle(globDrel::theApplicationName);
    trace::put(3);
    // The one menu bar (its captions are texts) and the application's commands.
    plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    _ApplicationAddMenuHandlers();
    setAutoVerifyCheckMark = [](bool checked) {
        if (auto item = drelMenubar::HelpAutoVerifyUpdate()) item->setChecked(checked);
    };
    // 6, 7. The update client; the clipboard came with the wiring.
    makeUpdateClient();
    // 8. The developer console.
    plat::FolderItem dwOk = plat::FolderItem::applicationFolder().Child("dw.ok");
    trace::PUTTRACEOFF = !dwOk.Exists();
    if (dwOk.Exists()) {
        run(startupSteps::showConsole);
        trace::put(dwOk.NativePath());
        trace::put(std::string("EXISTS? ") + (dwOk.Exists() ? "True" : "False"));
    }
    trace::put(4);
    // 9 .. 11. The profiler, the versions.
    run(startupSteps::profilerInit);
    globDrel::theApplicationVersion = shortVersion();
    run(startupSteps::documentFormatVersion);
    // 12 .. 15. The splash, the find window, the help PDFs, the style query.
    run(startupSteps::splashShowAndWake);
    progressText("init01");
    run(startupSteps::placeFindWindow);
    dot();
    // A print the program was stopped in left its job's file behind.
    if (const int removed = plat::removeLeftoverPrintJobFiles(); removed > 0)
        trace::put("removed " + std::to_string(removed) + " print job file(s) left by a stopped print");
    // The help PDFs are looked for once; the Help menu, the help pages and
    // the update offer are given the answer.
    const bool pdf = fileUtils::checkFolderPDF();
    globVersionUp::hasFolderPDF = pdf;
    helpPageBuilder::pdfFolderPresent = pdf;
    if (!pdf) drelMenubar::dropPdfIndexItem(drelMenubar::drelMenubar());
    // Addresses that are placeholders in this build are neither shown nor asked.
    drelMenubar::dropHelpItems(drelMenubar::drelMenubar(), placeholderMenuItems());
    dot();
    kiv::styleQuery = someParams::make();
    trace::put(5);
    dot();
    // 16. The idea banks.
    run(startupSteps::initHasardSystem);
    trace::put(6);
    // 17. The picture library (without it: stop) and the linking words.
    progressText("init02");
    if (!kiv::initAppLibrary()) return false;
    globDrel::initRelationWords(globDrel::theApplicationLanguage);
    // 18. Preferences, tools and the layout constants.
    progressText("init03");
    initPreferences();
    dot();
    dot();
    run(startupSteps::initTheTools);
    dot();
    globNotes::initGlobNotes();
    dot();
    globElastikers::initGlobElastickers();
    globPlan::initGlobPlan();
    dot();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    dot();
    globDrel::initGlobDrelStyles();
    trace::put(7);
    // 19. The help catalogue. A library without the bubble's background is
    // damaged: say to reinstall, as for a missing library.
    try {
        globBulle::initBulleLibrary();
    } catch (const plat::NilObjectException&) {
        trace::put("Start-up: the picture library has no \"fond bulle\"");
        std::string text = globDrel::MU("libError");
        plat::MsgBox("[appLib.vPref]" + text, text, plat::MessageBoxIcon::Stop);
        return false;
    }
    // 20, 21. The automatic update check: it starts its request and returns.
    progressText("init03b");
    AutoCheckOnce = 1;
    makeVersionChecker();
    startAutoCheckUpdate();
    progressText("init05");
    // 22. The documents the launch asked for arrive while the sequence
    // runs; the last one is served.
    plat::Application::deliverLaunchRequests();
    serveRememberedRequest();
    // No story came of it (none asked, one declined or refused): the splash
    // stays as the program's window and says how to go on, so that start-up
    // is seen to be over. A story that was read used the progress window,
    // which took the display.
    if (documentList.empty() && splashWindowExists()) theSplashWindow()->showWithoutStory();
    // 23, 24.
    ui::theProgressDisplay.reset();
    duringInitialisation = false;
    trace::put("initApplication DONE!");
    return true;
}

bool Open() {
    plat::DisableAutoWaitCursor();
    struct CursorBack {
        ~CursorBack() { plat::EnableAutoWaitCursor(); }
    } back;
    bool ok = initApplication(globDrel::editionLanguage());
    if (ok && shellHooks::docRecentInit) shellHooks::docRecentInit();
    return ok;
}

}  // namespace globApp
