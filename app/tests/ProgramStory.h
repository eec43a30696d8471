#pragma once
// A story as the program makes one: the start-up's wiring, its texts in the
// edition's language and the product's constants, then a new story through
// its link step holding the demo's book (a cover, chapters and pictures).
// Call each helper inside ASSERT_NO_FATAL_FAILURE. programStory::Fixture is
// the ground of a test built on them, with its tear-down.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/demo/bookStoryContent.h"
#include "app/wiring.h"
#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/bVContext.h"
#include "docframe/kivDocument.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

namespace programStory {

// The start-up's services, texts and constants for the edition (0 English).
inline void start(int32_t language) {
    juxStartup::wireServices();
    std::string why;
    ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
    globDrel::theApplicationLanguage = language;
    juxStartup::initProductConstants();
}

// A new story holding the demo's book.
inline void newBookStory(drelDocumentRef& story) {
    story = kivDocument::makeNew<drelDocument>(1);
    ASSERT_TRUE(story);
    ASSERT_TRUE(bookStory::write(*story));
}

// The story's book layout made its canvas's active view.
inline void showLayout(const drelDocumentRef& story, drelLayoutViewRef& layout, uiCanvasRef& canvas) {
    layout = std::dynamic_pointer_cast<drelLayoutView>(story->layoutView);
    ASSERT_TRUE(layout);
    canvas = story->theCanvas();
    story->viewActivate(bVContext::make(layout->pID()), nullptr, nullptr, nullptr);
    ASSERT_EQ(canvas->theDocument, layout);
}

// Closes a story as it stands, asking nothing, and lets it go.
inline void closeUnsaved(drelDocumentRef& story) {
    if (story) {
        story->setChanged(false);
        story->close();
    }
    story = nullptr;
}

// The ground of a test of program stories (Base: ::testing::Test or a
// TestWithParam). The test's SetUp calls startProgram; whatever the test
// did, TearDown closes the stories it holds in `story` and `reopened`, clears
// the printer dialogs' and the boxes' answers and records, lets the
// program's pictures go, sets the edition back and removes the scratch
// folder.
template <class Base = ::testing::Test>
class Fixture : public Base {
protected:
    // The start-up's services for the edition (0 English), no dialog or box
    // answer left from before, a fresh scratch folder and, when asked, the
    // program's own pictures.
    void startProgram(int32_t language, bool withPictures = false) {
        savedLanguage = globDrel::theApplicationLanguage;
        plat::testing::clearPrinterDialogs();
        plat::testing::clearMessageBoxes();
        static int made = 0;
        scratch = std::filesystem::temp_directory_path() /
                  ("jux_program_story_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
        std::filesystem::create_directories(scratch);
        ASSERT_NO_FATAL_FAILURE(start(language));
        if (withPictures) {
            ASSERT_TRUE(kiv::initAppLibrary());
        }
    }
    // A new story of the program in `story`, its canvas in `canvas`.
    void newStory() {
        story = kivDocument::makeNew<drelDocument>(1);
        ASSERT_TRUE(story);
        canvas = story->theCanvas();
    }
    void TearDown() override {
        closeUnsaved(story);
        closeUnsaved(reopened);
        layout = nullptr;
        canvas = nullptr;
        plat::testing::clearPrinterDialogs();
        plat::testing::clearMessageBoxes();
        kiv::releaseAppLibrary();
        globDrel::theApplicationLanguage = savedLanguage;
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
    }
    std::filesystem::path scratch;
    drelDocumentRef story, reopened;
    drelLayoutViewRef layout;
    uiCanvasRef canvas;

private:
    int32_t savedLanguage = 0;
};

}  // namespace programStory
