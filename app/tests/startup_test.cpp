// Start-up: without its picture library the program says to reinstall and
// quits before any later step; with it, the pictures are found by name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/documentRegistry.h"
#include "app/drelMenubar.h"
#include "app/furniture/FindReplace.h"
#include "app/furniture/SplashWindow.h"
#include "app/globAppEvents.h"
#include "app/globAppStartup.h"
#include "app/globAppVersion.h"
#include "foundation/tests/trace_capture.h"
#include "platform/print/PrintDialogTexts.h"
#include "platform/gui/Menus.h"
#include "platform/gui/MessageBox.h"
#include "app/startup.h"
#include "canvas/theCursorUTILS.h"
#include "canvas/ui.h"
#include "canvas/uiHooks.h"
#include "devtools/debugWindow.h"
#include "docframe/appLibrary.h"
#include "docframe/kiv.h"
#include "platform/gui/Application.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "platform/io/TempFiles.h"
#include "platform/loop/Timer.h"
#include "testkit/TestSupport.h"
#include "product/Edition.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/linkingWords.h"
#include "store/ddFile.h"
#include "story/drelDocument.h"
#include "store/pBitmap.h"

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        plat::testing::clearMessageBoxes();
        // The program's own folder holds the texts and the library the build made.
        for (const auto& e : std::filesystem::directory_iterator(built.path()))
            if (e.path().extension() == ".tsv") std::filesystem::copy_file(e.path(), folder.file(e.path().filename().string()));
    }
    // What a start-up sets, put back whatever the test did: the launch's
    // handlers and requests, the menu bar and its handlers.
    void TearDown() override {
        plat::Application::onOpenDocument(nullptr);
        plat::Application::onNewDocument(nullptr);
        plat::Application::resetLaunchRequests();
        plat::setApplicationMenuBar(nullptr);
        plat::applicationMenuHandlers().clear();
        plat::setApplicationEnableMenuItems(nullptr);
        drelMenubar::reset();
        globApp::releaseFurnitureWindows();
        globApp::releaseFindReplaceWindow();
        debugWindow::resetForTesting();
        theCursorUTILS::clearAll();
        kiv::releaseAppLibrary();
        plat::testing::clearMessageBoxes();
        plat::setDefaultMessageBoxTitle("");
    }
    plat::FolderItem built = plat::FolderItem::applicationFolder();
    plat::testing::ScratchAppFolder folder;
};

TEST_F(StartUp, WithoutThePictureLibraryTheProgramShowsTheStopBoxAndQuits) {
    // A watchdog ends the loop should the program not quit by itself.
    bool watchdog = false;
    plat::Timer guard;
    guard.setPeriod(10000);
    guard.onAction([&] {
        watchdog = true;
        plat::Application::quit();
    });
    guard.setMode(plat::Timer::ModeSingle);
    guard.setEnabled(true);

    juxStartup::runEventLoop();
    EXPECT_FALSE(watchdog);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    const auto& box = plat::testing::shownMessageBoxes()[0];
    EXPECT_EQ(box.text, "[appLib.vPref]" + globDrel::MU("libError"));
    EXPECT_EQ(box.title, globDrel::MU("libError"));
    EXPECT_NE(box.title, "libError");
    EXPECT_EQ(box.icon, plat::MessageBoxIcon::Stop);
    EXPECT_EQ(kiv::getAppBmp("popArrow"), nullptr);
}

TEST_F(StartUp, WithTheLibraryThePicturesAreFoundByName) {
    std::filesystem::copy_file(built.Child("appLib.vPref").path(), folder.file("appLib.vPref"));
    ASSERT_TRUE(juxStartup::initApplication());
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_FALSE(debugWindow::made());  // no "dw.ok": no console
    EXPECT_EQ(kiv::docFileExtension(), ".jux");
    EXPECT_EQ(kiv::docFileType(), "document/jux");
    bBitmapRef arrow = uiHooks::callGetAppBmp("popArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow, kiv::getAppBmp("popArrow"));
    EXPECT_NE(arrow->pic, nullptr);
    // The splash showed the start-up: the version at its top right, the last
    // step on its info line; the progress display is cleared at the end.
    ASSERT_TRUE(globApp::splashWindowExists());
    SplashWindowRef splash = globApp::theSplashWindow();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(globDrel::theApplicationVersion.empty());
    EXPECT_EQ(splash->myViewerProgress->versionInfo, globDrel::theApplicationVersion);
    // The launch asked for no story: start-up ends with the splash telling how to go on.
    EXPECT_EQ(splash->myViewerProgress->info, globDrel::MU("initNoStory1") + "\n" + globDrel::MU("initNoStory2"));
    EXPECT_TRUE(ui::theProgressDisplay.expired());
    // The print dialog's texts the system leaves in English are given in
    // the edition's own words, each by the dialog's English text.
    const plat::PrintDialogTexts& dialogTexts = plat::printDialogTexts();
    EXPECT_EQ(dialogTexts.size(), 11u);
    EXPECT_EQ(plat::printDialogText(plat::kPropertiesPageRefused), globDrel::MU("qpdPropertiesPage"));
    for (const auto& [english, edition] : dialogTexts) EXPECT_FALSE(english.empty());
    EXPECT_NE(std::find(dialogTexts.begin(), dialogTexts.end(),
                        std::make_pair(std::string("Double Sided Printing"), globDrel::MU("qpdDuplex"))),
              dialogTexts.end());
    // The linking words come right after the library, with its pictures.
    for (const auto& section : globDrel::rewoPage) {
        ASSERT_NE(section, nullptr);
        EXPECT_FALSE(section->choices.empty());
        EXPECT_NE(section->image, nullptr) << section->name;
    }
}

// A print the program was stopped in (a crash, a power cut) left its job's
// file in the temporary folder: the next start removes it, and keeps the job
// file of a print under way in a running program.
TEST_F(StartUp, APrintJobFileLeftByAStoppedPrintIsRemovedAtTheNextStart) {
    std::filesystem::copy_file(built.Child("appLib.vPref").path(), folder.file("appLib.vPref"));
    const std::filesystem::path temporary = folder.file("tmp");
    std::filesystem::create_directories(temporary);
    const char* before = std::getenv("TMPDIR");
    const std::string previous = before ? before : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    // A process number that no process has: above the kernel's largest.
    const std::string host = plat::thisHostTag();
    const std::filesystem::path stopped = temporary / (".jux-print.pdf." + host + ".4194305-0123456789abcdef.tmp");
    const std::filesystem::path running =
        temporary / (".jux-print.pdf." + host + "." + std::to_string(::getppid()) + "-0123456789abcdef.tmp");
    for (const auto& path : {stopped, running}) std::ofstream(path) << "%PDF-1.4 cut short";
    const bool started = juxStartup::initApplication();
    if (before) ::setenv("TMPDIR", previous.c_str(), 1);
    else ::unsetenv("TMPDIR");
    ASSERT_TRUE(started);
    EXPECT_FALSE(std::filesystem::exists(stopped));
    EXPECT_TRUE(std::filesystem::exists(running));
}

// A story named at start-up that cannot be opened: the read-error box, then
// the splash stays and says that no story is open and how to go on, in the
// edition's words, instead of the last start-up step.
TEST_F(StartUp, AStoryRefusedAtStartUpLeavesTheSplashTellingHowToGoOn) {
    std::filesystem::copy_file(built.Child("appLib.vPref").path(), folder.file("appLib.vPref"));
    const std::filesystem::path refused = folder.file("Pas une histoire.jux");
    {
        std::ofstream out(refused, std::ios::binary);
        out << "These bytes are no story file.";
    }
    globApp::installApplicationEvents();
    plat::Application::resetLaunchRequests();
    plat::Application::setLaunchFiles({refused.string()});
    ASSERT_TRUE(juxStartup::initApplication());
    EXPECT_TRUE(globApp::documentList.empty());
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("Pas une histoire"), std::string::npos);
    // The box names no title of its own: it takes the edition's name.
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].title, globDrel::MU("appName"));
    EXPECT_EQ(globDrel::MU("appName"), globDrel::editionLanguage() == 0 ? "Jux! Writing" : "Jux! Durizi");
    ASSERT_TRUE(globApp::splashWindowExists());
    SplashWindowRef splash = globApp::theSplashWindow();
    EXPECT_TRUE(splash->isVisible());
    const std::string info = splash->myViewerProgress->info;
    EXPECT_EQ(info, globDrel::MU("initNoStory1") + "\n" + globDrel::MU("initNoStory2"));
    EXPECT_EQ(globDrel::MU("initNoStory1"), globDrel::editionLanguage() == 0 ? "No story is open." : "Aucune histoire n'est ouverte.");
    EXPECT_NE(info.find(globDrel::editionLanguage() == 0 ? "New" : "Nouveau"), std::string::npos);
    EXPECT_NE(info.find(globDrel::editionLanguage() == 0 ? "Open" : "Ouvrir"), std::string::npos);
    EXPECT_TRUE(ui::theProgressDisplay.expired());
}

// A story named at start-up that was written by a newer version, declined
// at the question: the splash tells how to go on, as for a refused story.
TEST_F(StartUp, AStoryDeclinedAtTheNewerVersionQuestionLeavesTheSplashTellingHowToGoOn) {
    std::filesystem::copy_file(built.Child("appLib.vPref").path(), folder.file("appLib.vPref"));
    // A first start that asks for nothing, to make the story with.
    globApp::installApplicationEvents();
    plat::Application::onNewDocument(nullptr);
    plat::Application::resetLaunchRequests();
    plat::Application::setLaunchFiles({});
    globApp::wantsANewDocument = false;
    ASSERT_TRUE(juxStartup::initApplication());
    // A story of a newer version, saved and closed.
    auto newer = kivDocument::makeNew<drelDocument>(1);
    ASSERT_TRUE(newer);
    newer->docAppVersion->text = "1.9.0";
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Newer.jux"))});
    ASSERT_TRUE(newer->saveAs());
    newer->close();
    ASSERT_TRUE(globApp::documentList.empty());
    newer.reset();

    plat::testing::clearMessageBoxes();
    plat::testing::answerNextMessageBoxes({1});  // Cancel
    plat::Application::resetLaunchRequests();
    plat::Application::setLaunchFiles({folder.file("Newer.jux").string()});
    ASSERT_TRUE(juxStartup::initApplication());
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    // The stored version in brackets before the sentence's mark.
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(" (1.9.0)"), std::string::npos);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text.back(), '!');
    EXPECT_TRUE(globApp::documentList.empty());
    SplashWindowRef splash = globApp::theSplashWindow();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->myViewerProgress->info, globDrel::MU("initNoStory1") + "\n" + globDrel::MU("initNoStory2"));
}

TEST_F(StartUp, ALibraryWithoutTheHelpBubbleStopsWithTheReinstallBox) {
    // A library that holds pictures, but not the bubble's background.
    auto store = ddDepot::make();
    auto arrow = pBitmap::make();
    arrow->pic = plat::Picture::NewPicture(8, 8, 32);
    store->directAdd(store->asIDsystem("BMP"), store->asIDsystem("popArrow"), plat::Variant(arrow));
    ddFile file(store);
    ASSERT_TRUE(file.linkDirect(folder.file("appLib.vPref").string(), "application/kivPref", ".vPref"));
    ASSERT_GT(file.write(), 0);

    EXPECT_FALSE(juxStartup::initApplication());
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    const auto& box = plat::testing::shownMessageBoxes().front();
    EXPECT_EQ(box.icon, plat::MessageBoxIcon::Stop);
    EXPECT_EQ(box.text, "[appLib.vPref]" + globDrel::MU("libError"));
}

TEST_F(StartUp, TheSequenceRunsItsStepsInOrderAndServesWhatWasAsked) {
    std::filesystem::copy_file(built.Child("appLib.vPref").path(), folder.file("appLib.vPref"));
    folder.touch("dw.ok");  // the trace lines reach the console
    // The launch asked for nothing.
    plat::Application::onNewDocument(nullptr);
    plat::Application::resetLaunchRequests();
    plat::Application::deliverLaunchRequests();
    globApp::wantsANewDocument = false;
    TraceCapture capture;
    ASSERT_TRUE(juxStartup::initApplication());
    // From its fourth mark on, the trace's rows are the console's, which
    // opened on the hint, the marker and its check.
    ASSERT_TRUE(debugWindow::made() && debugWindow::instance());
    debugWindow* console = debugWindow::instance();
    EXPECT_TRUE(console->isVisible());
    std::vector<std::string> rows;
    for (int i = 0; i < console->ListBox1->ListCount(); ++i) rows.push_back(console->ListBox1->Cell(i));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Tapez ? pour connaître toutes les commandes...");
    EXPECT_EQ(rows[1], folder.file("dw.ok").string());
    EXPECT_EQ(rows[2], "EXISTS? True");
    EXPECT_EQ(rows[3], "<<<< STEP --- 4 >>");
    std::vector<std::string> lines = capture.lines();
    lines.insert(lines.end(), rows.begin(), rows.end());
    std::vector<std::string> marks;
    for (const auto& line : lines)
        if (line.rfind("<<<< STEP", 0) == 0 || line.rfind("Huh?", 0) == 0 || line == "initApplication DONE!")
            marks.push_back(line);
    EXPECT_EQ(marks, (std::vector<std::string>{"<<<< STEP --- 1 >>", "<<<< STEP --- 2 >>", "<<<< STEP --- 3 >>",
                                               "<<<< STEP --- 4 >>", "<<<< STEP --- 5 >>", "<<<< STEP --- 6 >>", "<<<< STEP --- 7 >>",
                                               "Huh? nothing to do at statup (initApplication)",
                                               "initApplication DONE!"}));
    EXPECT_FALSE(globApp::duringInitialisation);
    EXPECT_EQ(globDrel::theApplicationVersion, globApp::shortVersion());
    // The menu bar is the application's; without a "pdf" folder beside the
    // program, the Help menu has no PDF index.
    ASSERT_NE(plat::applicationMenuBar(), nullptr);
    EXPECT_EQ(plat::applicationMenuBar(), drelMenubar::drelMenubar());
    EXPECT_EQ(plat::applicationMenuBar()->find("helpAskPDFlist"), nullptr);
    EXPECT_NE(plat::applicationMenuBar()->find("helpAskIndex"), nullptr);
}

}  // namespace
