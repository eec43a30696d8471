#include "app/wiring.h"

#include "app/furniture/FindReplace.h"
#include "app/furniture/SplashWindow.h"
#include "app/furniture/statistiquesWindow.h"
#include "app/furniture/cursorLoader.h"
#include "app/globAppStartup.h"
#include "app/shell/recentFiles.h"
#include "app/shell/shellMenuBinding.h"
#include "app/shell/shellMenus.h"
#include "app/shell/windowMenu.h"
#include "app/shellHooks.h"
#include "app/documentRegistry.h"
#include "app/fontList.h"
#include "story/globVersion.h"
#include "docframe/docHooks.h"

#include "buttons/btnHooks.h"
#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"
#include "docframe/bVContext.h"
#include "editing/editorHooks.h"
#include "docframe/kiv.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocumentWindow.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivList.h"
#include "docframe/kivView.h"
#include "docframe/theTools.h"
#include "canvas/theCursorUTILS.h"
#include "canvas/ui.h"
#include "canvas/uiHooks.h"
#include "docframe/appLibrary.h"
#include "editing/bClipboard.h"
#include "foundation/bGraphics.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/Menus.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gfx/Picture.h"
#include "product/productConstants.h"
#include "ideas/btnMagicHat.h"
#include "ideas/globDrelHazard.h"
#include "ideas/hazDialogBuild.h"
#include "product/Edition.h"
#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "product/linkingWords.h"
#include "store/ddUtils.h"
#include "store/textHook.h"
#include "store/storeValues.h"
#include "booklayout/drelLayoutView.h"
#include "booklayout/pLayoutInfo.h"
#include "storedtext/textValues.h"
#include "story/drelDocument.h"
#include "story/storyHooks.h"
#include "help/btnHelperBoy.h"
#include "story/zoneViews.h"
#include "app/manuscriptButtons.h"
#include "app/panelButtons.h"
#include "manuscript/drelEditView.h"
#include "manuscript/manuscriptHooks.h"
#include "manuscript/toolElasticker.h"
#include "plan/drelPlanView.h"
#include "plan/toolElasPlanner.h"
#include "manuscript/toolNotetaker.h"
#include "panels/stylesDialog.h"
#include "text/model/textUtils.h"
#include "devtools/Profiler.h"
#include "app/drelMenubar.h"
#include "devtools/BmpEditor.h"
#include "devtools/consoleCommands.h"
#include "devtools/debugWindow.h"
#include "devtools/devWindowMenus.h"
#include "devtools/snapShots.h"
#include "cards/LiDBpicker.h"
#include "cards/cardSheets.h"
#include "cards/drelLiDBnavigator.h"

namespace juxStartup {

void wireServices() {
    // Long loops yield through the platform, which never delivers user input
    // meanwhile, and stop when the writer cancels.
    textUtils::backgroundYield = [] { plat::yieldToEventLoop(); };
    textUtils::userCancelled = [] { return plat::userCancelled(); };
    ddUtils::yieldHook = [] { plat::yieldToEventLoop(); };
    ddUtils::progressTotalHook = [](double total) { ui::theProgressToReach = total; };
    ddUtils::progressRunHook = [](int32_t count) { ui::progressRun(count); };

    // Visible texts and the language of the file messages.
    fileUtils::textHook = [](const std::string& key) { return globDrel::MU(key); };
    fileUtils::languageHook = [] { return int(globDrel::theApplicationLanguage); };
    fileUtils::textInLanguageHook = [](const std::string& key, int language) {
        return globDrel::MU(key, language);
    };

    // The program's cursors, or the platform's drawn ones while a cursor is
    // not loaded; screenshots of the canvas.
    uiHooks::arrowCursor = [] { return theCursorUTILS::cursorOrFallback("cursFleche"); };
    uiHooks::fingerCursor = [] { return theCursorUTILS::cursorOrFallback("cursDoigt"); };
    uiHooks::handCursor = [] { return theCursorUTILS::cursorOrFallback("cursMain"); };
    uiHooks::draggingCursor = [] { return theCursorUTILS::cursorOrFallback("cursTraine"); };
    uiHooks::obscureCursor = [] { winMisc::ObscureCursor(); };
    editorHooks::textCursor = [] { return theCursorUTILS::cursorOrFallback("cursTexte"); };
    editorHooks::fourArrowsCursor = [] { return theCursorUTILS::cursorOrFallback("curs4arrows"); };
    // The tools and views take the program's cursors by name (their own
    // fallback when one is not loaded).
    docHooks::cursorNamed = [](const std::string& name) { return theCursorUTILS::cursorNamed(name); };
    // Reading and saving a story show in the one progress window.
    docHooks::progressWindow = []() -> docHooks::progressWindowABLERef { return globApp::theProgressWindow(); };
    uiHooks::takeSnapShot = [](const plat::PictureRef& picture, int32_t flag) {
        fileUtils::takeSnapShot(picture, flag != 0);
    };
    // Interface pictures by name, from the application's picture library.
    uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef { return kiv::getAppBmp(name); };
    globDrel::linkingWordsPicture = [](const std::string& name) -> bBitmapRef { return kiv::getAppBmp(name); };

    // The one internal clipboard: it takes over the system clipboard when a
    // canvas gets the focus, and receives the screenshots copied.
    if (!kiv::theClipboard) kiv::theClipboard = bClipboard::make();
    uiHooks::getSystemClipboard = [] { kiv::theClipboard->getSystemClipboard(); };
    fileUtils::clipboardPictureHook = [](const plat::PictureRef& picture) {
        kiv::theClipboard->open();
        kiv::theClipboard->cPic = picture;
        kiv::theClipboard->close();
        return true;
    };

    // The canvas buttons make the product's three roll-over displays.
    globDrel::rollOverDisplayMaker = [](const textMetricsRef& metrics, int32_t place, int32_t align, int32_t cx,
                                        int32_t cy) -> uiSpriteRef {
        return rollOverDisplay::make(metrics, place, align, cx, cy);
    };

    // The tool registry's buttons are the canvas buttons' tool buttons, which
    // follow the registry's current tool and hold the null tool while pressed.
    theTools::buttonMaker = [](const std::string& icon, const ActionnABLERef& responder) -> toolButtonABLERef {
        return btnTool::makeForTool(icon, responder, -1, nullptr, "");
    };
    btnHooks::curToolIndex = [] { return theTools::curToolIndex(); };
    btnHooks::temporaryNone = [] { theTools::temporaryNone(); };
    btnHooks::temporaryBack = [] { theTools::temporaryBack(); };
    // One instance of every mouse tool, numbered, the null tool current: a
    // step of the start-up sequence.
    globApp::startupSteps::initTheTools = [] { theTools::initTheTools(); };
    // The manuscript's elasticker tool, registered as tool 10.
    theTools::elastickerFactory = [] { return uiSpriteRef(std::make_shared<toolElasticker>()); };
    // The storyline plan's elasticker tool, tool 12.
    theTools::elasPlannerFactory = [] { return uiSpriteRef(std::make_shared<toolElasPlanner>()); };
    // The manuscript's note tool, registered as theNotetaking.
    theTools::notetakerFactory = [] { return toolNotetaker::make(); };
    // The twelve idea banks, read once for every story of the run.
    globApp::startupSteps::initHasardSystem = [] { globDrel::initHasardSystem(); };
    // The document format version that opened stories are checked against.
    globApp::startupSteps::documentFormatVersion = [] { globApp::calcVersion2Integer(globApp::theDocumentFormatVersion); };

    // The canvas buttons reach the document views and the document of a window.
    btnHooks::isDocumentView = [](const uiLayerRef& l) { return std::dynamic_pointer_cast<kivView>(l) != nullptr; };
    btnHooks::scrollCentered = [](const uiEventRef& ev, const uiLayerRef& l) {
        if (auto v = std::dynamic_pointer_cast<kivView>(l)) v->scrollCentered(ev);
    };
    btnHooks::viewInfoOf = [](const uiLayerRef& l, int32_t& id, int32_t& page) {
        auto v = std::dynamic_pointer_cast<kivView>(l);
        bVContextRef info = v ? v->viewInfo() : nullptr;
        if (!info) return false;
        id = info->viewID;
        page = info->pageID;
        return true;
    };
    btnHooks::selectionOf = [](const uiLayerRef& l) -> uiListRef {
        auto v = std::dynamic_pointer_cast<kivView>(l);
        return v ? v->selection : nullptr;
    };
    btnHooks::viewActivate = [](const uiEventRef& ev, int32_t id, int32_t page, const bGContextRef& ctx,
                                const uiListRef& sel, const bEContextRef& editCtx) {
        kivDocumentRef doc = kiv::documentOfEvent(ev);
        if (!doc) return;
        kivListRef list;
        if (sel) {
            list = kivList::make();
            list->becomes(sel);
        }
        doc->viewActivate(bVContext::make(id, page), ctx, list, editCtx);
    };

    // The story document of an event, for the focus point of the product views.
    globDrel::focusPointHostOf = [](const uiEventRef& ev) -> focusPointHostABLERef {
        return std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
    };
    // The zone views' makers, keyed by view identifier key; the zones without
    // one show the placeholder view.
    zoneViews::clearMakers();
    zoneViews::setMaker("DREL_EDIT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
        return std::static_pointer_cast<kivView>(drelEditView::make(id));
    });
    // The storyline plan, zone "zon2".
    zoneViews::setMaker("DREL_PLAN_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
        return std::static_pointer_cast<kivView>(drelPlanView::make(id));
    });
    zoneViews::setMaker("DREL_LAYOUT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
        return std::static_pointer_cast<kivView>(drelLayoutView::make(id));
    });
    // The seven card sheets; their magic hat and task button come with the panels' buttons below.
    LiDB::registerSheetMakers();
    // The manuscript view's buttons until their own folders make them.
    manuscriptHooks::reset();
    // The tool panels' buttons, the palette and the magic hat.
    wirePanelButtons();
    // The paragraph styles dialog of each manuscript view comes from the panels.
    manuscriptHooks::stylesDialog = [](const drelPageRef& page) -> uiSpriteRef { return stylesDialog::make(page); };
    wireManuscriptButtons();
    // The shell's stories are story documents.
    globApp::newStoryDocument = [](int32_t n) -> kivDocumentRef { return kivDocument::makeNew<drelDocument>(n); };
    globApp::openStoryDocument = [](const plat::FolderItem& f) -> kivDocumentRef {
        return kivDocument::makeOpen<drelDocument>(f);
    };
    // The document framework asks the shell's open-document registry.
    docHooks::documentCount = [] { return int32_t(globApp::documentList.size()); };
    docHooks::documentChangeName = [](const kivDocumentRef& d) { globApp::documentChangeName(d); };
    docHooks::documentUnregister = [](const kivDocumentRef& d) { globApp::documentUnregister(d); };
    // The shell's furniture: the Window menu and the recent files follow the
    // registry; the splash hides when a story is registered and comes back
    // as the program's window when the last one closes outside a quit.
    shellHooks::addWindowMenuItem = [](const kivDocumentRef& d, int32_t count) {
        menuManagement::addWindowMenuItem(d, count);
    };
    shellHooks::removeWindowMenuItem = [](const kivDocumentRef& d) {
        menuManagement::removeWindowMenuItem(d, int32_t(globApp::documentList.size()));
        if (globApp::documentList.empty() && !kiv::duringApplicationQuitting) globApp::showSplashWithoutStory();
    };
    shellHooks::enableWindowMenu = [] { menuManagement::enableWindowMenu(globApp::documentList); };
    shellHooks::renameWindowMenuItem = [](const kivDocumentRef& d, int32_t) { menuManagement::renameWindowMenuItem(d); };
    shellHooks::docRecentRegister = [](const plat::FolderItem& f) { globApp::docRecentRegister(f); };
    shellHooks::recentCount = [] { return int32_t(globApp::recentList.size()); };
    shellHooks::docRecentInit = [] { globApp::docRecentInit(); };
    shellHooks::docRecentSave = [] { globApp::docRecentSave(); };
    shellHooks::showAbout = [] { globApp::showAbout(); };
    shellHooks::hideSplash = [] {
        if (globApp::splashWindowExists()) globApp::theSplashWindow()->hideAndSleep();
    };
    shellHooks::splashVisible = [] { return !globApp::aboutEnabled(); };
    globApp::documentOpenHook = [](const plat::FolderItem& f) { globApp::documentOpen(f); };
    // The start-up's steps: the cursors (step 3), the splash as the progress
    // display with the version (step 12).
    globApp::startupSteps::cursLinkToBuggyRessource = [] { theCursorUTILS::cursLinkToBuggyRessource(); };
    globApp::startupSteps::splashShowAndWake = [] {
        menuManagement::showShellMenusIn(plat::applicationMenuBar());
        SplashWindowRef splash = globApp::theSplashWindow();
        if (plat::MenuBarRef bar = plat::applicationMenuBar()) splash->setMenuBar(bar);
        splash->showAndWake();
        ui::theProgressDisplay = splash->myViewerProgress;
        splash->myViewerProgress->versionInfo = globDrel::theApplicationVersion;
    };
    // The find window: Find and Find Next, and its place at start-up (step
    // 13); the story window's word count shows the statistics window.
    shellHooks::searchText = [] { globApp::showFindReplaceWindow(); };
    shellHooks::searchTextNext = [] { globApp::searchTextNext(); };
    globApp::startupSteps::placeFindWindow = [] { globApp::placeFindReplaceWindow(); };
    storyHooks::wordCount = [](uiCanvas* canvas) { globApp::compterLesMots(canvas); };
    // The product's fonts are chosen from the shell's installed-font list.
    globDrel::fontChoicesHook = [] { return globApp::productFontChoices(); };

    storeValues::registerAll();
    textValues::registerAll();
    booklayoutValues::registerAll();  // the book's layout information (102)

    // The story's random-idea dialog is made in the ideas layer from the
    // banks and headings the story lists; it hands the drawn card to the
    // story when the story takes cards (hazardable). The magic-hat button
    // opens the dialog of the story whose window it is clicked in.
    storyHooks::ideaDialog = [](const drelDocumentRef& doc, const std::vector<ideaBankEntry>& banks,
                                const std::vector<ideaSectionEntry>& sections) -> uiSpriteRef {
        return hazDialogBuild::make(dynamic_cast<hazardable*>(doc.get()), banks, sections);
    };
    btnMagicHat::dialogOfEvent = [](const uiEventRef& ev) -> hazDialogRef {
        auto* window = ev && ev->stage ? dynamic_cast<kivDocumentWindow*>(ev->stage->window()) : nullptr;
        auto doc = window ? std::dynamic_pointer_cast<drelDocument>(window->theDocument()) : nullptr;
        return doc ? std::dynamic_pointer_cast<hazDialog>(doc->hazPanel) : nullptr;
    };

    // The zone panel's help character and its bubble come from the help.
    storyHooks::helperBoy = []() -> btnToolRef { return btnHelperBoy::make(); };
    // The sheets of a group share one row of sheet tabs.
    storyHooks::sheetTabs = [](const std::vector<std::pair<kivViewRef, std::string>>& group) {
        LiDB::joinSheetGroup(group);
    };

    // Text is measured on the text layer's one measuring picture.
    if (!textUtils::PRIVbGraphics) textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(textUtils::graphicsHelper(), nullptr);

    // The developer tools' profiler: the layout pass, the full canvas redraw
    // and the card columns time their work on its tracks; the start-up
    // resets it.
    textUtils::profilerStart = [](int32_t track, const std::string& name) { Profiler::start(track, name); };
    textUtils::profilerWork = [](int32_t track, int32_t units) { Profiler::work(track, units); };
    textUtils::profilerStop = [](int32_t track) { Profiler::stop(track); };
    uiHooks::profilerStart = [](int32_t track, const std::string& name) { Profiler::start(track, name); };
    uiHooks::profilerStop = [](int32_t track) { Profiler::stop(track); };
    globApp::startupSteps::profilerInit = [] { Profiler::init(); };
    // The developer console, when "dw.ok" lies beside the application.
    globApp::startupSteps::showConsole = [] { debugWindow::showAtStartup(); };
    // The developer windows show the shell's menu bar; "applib" shows the
    // picture library editor.
    devtoolsHooks::menuBar = [] { return drelMenubar::drelMenubar(); };
    devtoolsHooks::openBitmapEditor = [] {
        if (BmpEditor* editor = BmpEditor::instance()) editor->show();
    };
}

void initProductConstants() {
    globDrel::initProductConstants();
    // The sheet palettes' picker, made once for the run.
    LiDB::initColorPicker();
}

bool loadTexts(std::string* whyNot) {
    globDrel::theApplicationLanguage = globDrel::editionLanguage() == 0 ? 0 : 1;
    if (!globDrel::initGlobDrelTranslationDictionary(whyNot)) return false;
    globDrel::theApplicationName = globDrel::MU("appName");
    return true;
}

}  // namespace juxStartup
