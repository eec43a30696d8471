#include <gtest/gtest.h>

#include "app/globAppStartup.h"
#include "app/shellHooks.h"
#include "ideas/btnMagicHat.h"
#include "story/zoneViews.h"
#include "story/storyHooks.h"
#include "app/wiring.h"
#include "docframe/docHooks.h"
#include "canvas/menus/globDrelFont.h"
#include "canvas/uiHooks.h"
#include "docframe/docHooks.h"
#include "editing/editorHooks.h"
#include "editing/bClipboard.h"
#include "platform/gui/Clipboard.h"
#include "platform/gfx/Picture.h"
#include "buttons/btnHooks.h"
#include "docframe/theTools.h"
#include "product/globDrelLook.h"
#include "product/focusPoint.h"
#include "product/globDrelTexts.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "product/linkingWords.h"
#include "store/valueFactory.h"
#include "store/ddUtils.h"
#include "store/textHook.h"
#include "text/model/textUtils.h"
#include "manuscript/manuscriptHooks.h"
#include "manuscript/toolElasticker.h"
#include "plan/toolElasPlanner.h"
#include "manuscript/toolNotetaker.h"
#include "story/zoneViews.h"
#include "cards/sheetButtons.h"
#include "panels/btnBoldItalicUnderline.h"
#include "panels/btnDrelSectionsGRP.h"
#include "panels/btnPrintNow.h"
#include "panels/btnZoomscale.h"
#include "panels/viewMenuButtons.h"
#include "store/ddDepot.h"
#include "app/drelMenubar.h"
#include "devtools/consoleCommands.h"
#include "devtools/devWindowMenus.h"
#include "devtools/snapShots.h"

namespace {

TEST(Wiring, EveryLowerLayerHookIsSet) {
    juxStartup::wireServices();
    EXPECT_NE(textUtils::backgroundYield, nullptr);
    EXPECT_NE(textUtils::userCancelled, nullptr);
    EXPECT_FALSE(textUtils::userCancelled());
    EXPECT_TRUE(bool(ddUtils::yieldHook));
    EXPECT_TRUE(bool(fileUtils::textHook));
    EXPECT_TRUE(bool(uiHooks::takeSnapShot));
    EXPECT_TRUE(bool(globDrel::rollOverDisplayMaker));
    EXPECT_TRUE(bool(btnHooks::viewActivate) && bool(btnHooks::viewInfoOf) && bool(btnHooks::isDocumentView));
    EXPECT_TRUE(bool(btnHooks::curToolIndex) && bool(btnHooks::temporaryNone) && bool(btnHooks::temporaryBack));
    EXPECT_TRUE(bool(theTools::buttonMaker));  // the tool registry's buttons
    EXPECT_TRUE(bool(uiHooks::getAppBmp));  // the picture library
    EXPECT_TRUE(bool(globDrel::linkingWordsPicture));  // and the linking words' pictures
    // The shell's furniture follows the registry; the start-up's cursor and splash steps.
    EXPECT_TRUE(bool(shellHooks::addWindowMenuItem) && bool(shellHooks::removeWindowMenuItem) &&
                bool(shellHooks::enableWindowMenu) && bool(shellHooks::renameWindowMenuItem));
    EXPECT_TRUE(bool(shellHooks::docRecentRegister) && bool(shellHooks::recentCount) &&
                bool(shellHooks::docRecentInit) && bool(shellHooks::docRecentSave));
    EXPECT_TRUE(bool(shellHooks::showAbout) && bool(shellHooks::hideSplash) && bool(shellHooks::splashVisible));
    EXPECT_TRUE(bool(globApp::startupSteps::cursLinkToBuggyRessource) && bool(globApp::startupSteps::splashShowAndWake));
    EXPECT_TRUE(bool(docHooks::cursorNamed));        // the tools' cursors by name
    EXPECT_TRUE(bool(docHooks::progressWindow));     // reading and saving show progress
    EXPECT_TRUE(bool(editorHooks::textCursor) && bool(editorHooks::fourArrowsCursor));
    ASSERT_NE(uiHooks::fingerCursor, nullptr);
    EXPECT_NE(uiHooks::fingerCursor(), nullptr);
    ASSERT_NE(textUtils::PRIVbGraphics, nullptr);
    EXPECT_GT(textUtils::PRIVbGraphics->stringWidth("Hello"), 0);  // measures on a real picture
    EXPECT_NE(valueFactory::ddCreateInstanceFrom(nullptr, 2), nullptr);
    EXPECT_NE(valueFactory::ddCreateInstanceFrom(nullptr, 13), nullptr);  // and the stored texts
    EXPECT_NE(valueFactory::ddCreateInstanceFrom(nullptr, 102), nullptr);  // and the book's layout record
    EXPECT_EQ(globDrel::theFontSystem, "Verdana");      // the stored values are registered
    ASSERT_TRUE(bool(globDrel::focusPointHostOf));  // the story document of an event
    EXPECT_EQ(globDrel::focusPointHostOf(nullptr), nullptr);
    // The story's random-idea dialog and the magic hat's way to it.
    EXPECT_TRUE(bool(storyHooks::ideaDialog));
    ASSERT_TRUE(bool(btnMagicHat::dialogOfEvent));
    EXPECT_EQ(btnMagicHat::dialogOfEvent(nullptr), nullptr);
    // The help character of the zone panel, which the Help menu reaches.
    ASSERT_TRUE(bool(storyHooks::helperBoy));
    EXPECT_NE(dynamic_cast<helperABLE*>(storyHooks::helperBoy().get()), nullptr);
    // The card sheets of a group get their shared tab row.
    EXPECT_TRUE(bool(storyHooks::sheetTabs));
    // The seven card sheets are zone views; their random-idea button is the ideas layer's.
    for (const char* key : {"DREL_WP2_VIEW", "DREL_PROJECT_VIEW", "DREL_CHAR_VIEW", "DREL_PROP_VIEW", "DREL_PLACE_VIEW",
                            "DREL_VOCA_VIEW", "DREL_HINT_VIEW"})
        EXPECT_TRUE(bool(zoneViews::maker(key))) << key;
    ASSERT_TRUE(bool(sheetButtons::magicHatButton));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnMagicHat>(sheetButtons::magicHatButton(nullptr)));
    // The shell's registry and font list.
    EXPECT_TRUE(bool(docHooks::documentCount) && bool(docHooks::documentChangeName) &&
                bool(docHooks::documentUnregister));
    EXPECT_EQ(docHooks::callDocumentCount(), 0);
    ASSERT_TRUE(bool(globDrel::fontChoicesHook));
    EXPECT_EQ(globDrel::checkIfFontAvailable("verdana", ""), "Verdana");
    // The profiler's hooks and its start-up step.
    EXPECT_TRUE(textUtils::profilerStart && textUtils::profilerWork && textUtils::profilerStop);
    EXPECT_TRUE(bool(uiHooks::profilerStart) && bool(uiHooks::profilerStop));
    EXPECT_TRUE(bool(globApp::startupSteps::profilerInit));
    EXPECT_TRUE(bool(globApp::startupSteps::showConsole));
    // Find, Find Next and the find window's place; the word count's window.
    EXPECT_TRUE(bool(shellHooks::searchText) && bool(shellHooks::searchTextNext));
    EXPECT_TRUE(bool(globApp::startupSteps::placeFindWindow));
    EXPECT_TRUE(bool(storyHooks::wordCount));
    // The developer windows' menu bar is the shell's; "applib" has its editor.
    ASSERT_TRUE(bool(devtoolsHooks::menuBar));
    EXPECT_EQ(devtoolsHooks::menuBar(), drelMenubar::drelMenubar());
    EXPECT_TRUE(bool(devtoolsHooks::openBitmapEditor));
}

TEST(Wiring, TheInternalClipboardIsMadeOnceAndServesFocusAndScreenshots) {
    juxStartup::wireServices();
    bClipboardRef clip = kiv::theClipboard;
    ASSERT_NE(clip, nullptr);
    juxStartup::wireServices();
    EXPECT_EQ(kiv::theClipboard, clip);  // never replaced

    ASSERT_TRUE(bool(fileUtils::clipboardPictureHook));
    plat::PictureRef shot = plat::Picture::NewPicture(5, 3, 32);
    EXPECT_TRUE(fileUtils::clipboardPictureHook(shot));
    EXPECT_EQ(clip->cPic, shot);
    EXPECT_TRUE(plat::Clipboard().PictureAvailable());

    // Another application's text arrives when a canvas gets the focus.
    {
        plat::Clipboard other;
        other.setText("elsewhere");
    }
    ASSERT_TRUE(bool(uiHooks::getSystemClipboard));
    uiHooks::callGetSystemClipboard();
    EXPECT_EQ(clip->cString, "elsewhere");
    EXPECT_EQ(clip->cPic, nullptr);
}

TEST(Wiring, TextsLoadFromBesideTheApplication) {
    std::string why;
    ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
    EXPECT_FALSE(globDrel::theApplicationName.empty());
    EXPECT_NE(globDrel::MU("appName"), "appName");
    // The file messages of the store speak the application's language.
    juxStartup::wireServices();
    EXPECT_EQ(fileUtils::MU("appName"), globDrel::MU("appName"));
}

TEST(Wiring, TheProductConstantsFollowTheTexts) {
    juxStartup::wireServices();
    std::string why;
    ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
    juxStartup::initProductConstants();
    // Both fonts are names of the platform's font table, on every machine.
    EXPECT_EQ(globDrel::theFontSystem, "Verdana");
    EXPECT_EQ(globDrel::theFontWriting, "Times New Roman");
    ASSERT_NE(globDrel::btnWtxtMetrics, nullptr);
    EXPECT_GT(globDrel::btnWtxtMetrics->width, 0);  // measured on the real surface
    ASSERT_NE(globDrel::theTargetSprite, nullptr);
    ASSERT_NE(globDrel::styTargetLabel, nullptr);
    ASSERT_NE(globNotes::sty, nullptr);
    EXPECT_EQ(globPlan::sectionName[0], globDrel::MU("storyline01"));
}

TEST(Wiring, TheManuscriptViewIsTheZoneFiveMakerAndItsButtonsAreMade) {
    juxStartup::wireServices();
    EXPECT_TRUE(bool(zoneViews::maker("DREL_EDIT_VIEW")));
    // The five tool buttons; the palette and the styles dialog come with the panels.
    EXPECT_TRUE(bool(manuscriptHooks::magicHatButton));
    EXPECT_TRUE(bool(manuscriptHooks::linkingWordsButton));
    EXPECT_TRUE(bool(manuscriptHooks::elastickerMenuButton));
    EXPECT_TRUE(bool(manuscriptHooks::noteToolButton));
    EXPECT_TRUE(bool(manuscriptHooks::styleMenuButton));
    // The paragraph styles dialog comes from the panels.
    EXPECT_TRUE(bool(manuscriptHooks::stylesDialog));
    // The note tool comes from the manuscript.
    ASSERT_TRUE(bool(theTools::notetakerFactory));
    EXPECT_TRUE(std::dynamic_pointer_cast<toolNotetaker>(theTools::notetakerFactory()));
    std::string why;
    ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
    uiSpriteRef hat = manuscriptHooks::magicHatButton(nullptr);
    ASSERT_TRUE(hat);
}

TEST(Wiring, ThePanelsMakeTheStoryManuscriptAndSheetButtons) {
    juxStartup::wireServices();
    std::string why;
    ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
    // The zone bar: one view, or a group of sheets.
    ASSERT_TRUE(bool(storyHooks::zoneButton));
    auto single = storyHooks::zoneButton(nullptr, {"EDIT", "EDIT", {7}, "tip"});
    auto three = storyHooks::zoneButton(nullptr, {"CHAR", "LIDB", {3, 4, 5}, "tip"});
    auto two = storyHooks::zoneButton(nullptr, {"VOCA", "LIDB", {6, 8}, "tip"});
    ASSERT_TRUE(std::dynamic_pointer_cast<btnDrelSections>(single));
    EXPECT_FALSE(std::dynamic_pointer_cast<btnDrelSectionsGRP>(single));
    ASSERT_TRUE(std::dynamic_pointer_cast<btnDrelSectionsGRP>(three));
    EXPECT_EQ(std::dynamic_pointer_cast<btnDrelSectionsGRP>(three)->grpViews[2]->viewID, 5);
    ASSERT_TRUE(std::dynamic_pointer_cast<btnDrelSectionsGRP>(two));
    EXPECT_EQ(std::dynamic_pointer_cast<btnDrelSectionsGRP>(two)->grpViews[2]->viewID, 8);
    EXPECT_TRUE(std::dynamic_pointer_cast<btnBoldItalicUnderline>(storyHooks::textStyleButton(nullptr)));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnPrintNow>(storyHooks::printButton(nullptr)));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnZoomscale>(storyHooks::zoomButton(nullptr)));
    // The manuscript's magic hat, palette and menus; the sheets' hat and task menu.
    EXPECT_TRUE(std::dynamic_pointer_cast<btnMagicHat>(manuscriptHooks::magicHatButton(nullptr)));
    EXPECT_TRUE(bool(manuscriptHooks::linkingWordsPalette));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnMenuElastickers>(manuscriptHooks::elastickerMenuButton(nullptr, nullptr)));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnMenuStyles>(manuscriptHooks::styleMenuButton(nullptr, nullptr)));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnMagicHat>(sheetButtons::makeMagicHat(nullptr)));
    EXPECT_TRUE(std::dynamic_pointer_cast<btnMenuTask>(sheetButtons::makeTaskMenu(nullptr, nullptr)));
    // The task button opens the menu of the sheet it is made for.
    struct Sheet : menuPopupTriggable {
        void popupSelect(const uiEventRef&, const menuPopupRef&, const menuPopupableRef&) override {}
        bool popupShow(const uiEventRef&, double, double) override { return true; }
    };
    auto sheet = std::make_shared<Sheet>();
    auto task = std::dynamic_pointer_cast<btnMenuTask>(sheetButtons::makeTaskMenu(sheet, nullptr));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->view.lock(), sheet);
    EXPECT_EQ(task->kind, "ico ADDTASK2");
}

TEST(Wiring, TheElastickerToolComesFromTheManuscript) {
    juxStartup::wireServices();
    ASSERT_TRUE(bool(theTools::elastickerFactory));
    EXPECT_TRUE(std::dynamic_pointer_cast<toolElasticker>(theTools::elastickerFactory()));
}

TEST(Wiring, TheStorylinePlanIsTheZoneTwoMakerWithItsTool) {
    juxStartup::wireServices();
    EXPECT_TRUE(bool(zoneViews::maker("DREL_PLAN_VIEW")));
    ASSERT_TRUE(bool(theTools::elasPlannerFactory));
    EXPECT_TRUE(std::dynamic_pointer_cast<toolElasPlanner>(theTools::elasPlannerFactory()));
}

}  // namespace

namespace {

TEST(Wiring, TheBookLayoutViewIsTheLayoutZonesMaker) {
    juxStartup::wireServices();
    ASSERT_TRUE(bool(zoneViews::maker("DREL_LAYOUT_VIEW")));
    auto dd = ddDepot::make();
    kivViewRef view = zoneViews::maker("DREL_LAYOUT_VIEW")(nullptr, dd->asIDsystem("DREL_LAYOUT_VIEW"), {});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->codeOfView, "zon9");
}

}  // namespace
