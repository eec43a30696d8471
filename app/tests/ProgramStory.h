#pragma once
// A story as the program makes one: the start-up's wiring, its texts in the
// edition's language and the product's constants, then a new story through
// its link step holding the demo's book (a cover, chapters and pictures).
// Call each helper inside ASSERT_NO_FATAL_FAILURE.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/demo/bookStoryContent.h"
#include "app/wiring.h"
#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "docframe/bVContext.h"
#include "docframe/kivDocument.h"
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

}  // namespace programStory
