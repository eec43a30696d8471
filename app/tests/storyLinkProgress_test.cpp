// A story made as the program makes one, with every maker and hook of the
// start-up's wiring: the progress display moves twenty times while its link
// step runs (also on the splash window's own progress line, as start-up
// shows it), and its random-idea dialog holds the banks and headings of the
// story's one table, in its order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProgramStory.h"
#include "app/furniture/SplashWindow.h"
#include "app/globAppStartup.h"
#include "app/wiring.h"
#include "canvas/tests/StepCounter.h"
#include "canvas/ui.h"
#include "docframe/kivDocument.h"
#include "ideas/hazBucket.h"
#include "ideas/hazDialog.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "story/ideaBanks.h"

namespace {

using canvasTest::StepCounter;

TEST(StoryLinkStep, TheProgressMovesTwentyTimesAndTheDialogHoldsTheStorysBanks) {
    juxStartup::wireServices();
    std::string why;
    ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        globDrel::theApplicationLanguage = language;
        juxStartup::initProductConstants();
        auto counter = std::make_shared<StepCounter>();
        ui::theProgressDisplay = counter;
        ui::theProgressToReach = 0;
        drelDocumentRef story = kivDocument::makeNew<drelDocument>(1);
        ui::theProgressDisplay.reset();
        ASSERT_TRUE(story);
        EXPECT_EQ(counter->steps, 20);
        auto dialog = std::dynamic_pointer_cast<hazDialog>(story->hazPanel);
        ASSERT_TRUE(dialog);
        const std::vector<ideaBankEntry> banks = ideaBankTable::storyBanks();
        ASSERT_EQ(dialog->choices.size(), banks.size());
        for (size_t i = 0; i < banks.size(); ++i) {
            const hazBucketRef& bank = dialog->choices[i];
            ASSERT_EQ(bank == nullptr, banks[i].rowBreak) << i;
            if (!bank) continue;
            EXPECT_EQ(bank->name, banks[i].name) << i;
            EXPECT_EQ(bank->viewNo, banks[i].viewNumber) << i;
            EXPECT_EQ(bank->fieldTag, banks[i].fieldTag) << i;
        }
        const std::vector<ideaSectionEntry> headings = ideaBankTable::storySections();
        ASSERT_EQ(dialog->decor.size(), headings.size());
        for (size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(dialog->decor[i]->name, headings[i].heading) << i;
        story->setChanged(false);
        story->close();
    }
    globDrel::theApplicationLanguage = 0;
    juxStartup::initProductConstants();
}

// The program's own progress display: the splash window as start-up shows
// it. Each step of the link step adds its dot to the splash's progress line.
TEST(StoryLinkStep, TheSplashWindowsProgressLineTakesEveryStep) {
    ASSERT_NO_FATAL_FAILURE(programStory::start(0));
    ASSERT_TRUE(globApp::startupSteps::splashShowAndWake);
    globApp::startupSteps::splashShowAndWake();
    SplashWindowRef splash = globApp::theSplashWindow();
    ASSERT_TRUE(splash && splash->myViewerProgress);
    ASSERT_EQ(ui::theProgressDisplay.lock(), splash->myViewerProgress);
    ui::progressStart("Histoire", -1);
    drelDocumentRef story = kivDocument::makeNew<drelDocument>(1);
    ASSERT_TRUE(story);
    EXPECT_EQ(splash->myViewerProgress->info, "Histoire" + std::string(20, '.'));
    ui::theProgressDisplay.reset();
    splash->hideAndSleep();
    story->setChanged(false);
    story->close();
}

}  // namespace
