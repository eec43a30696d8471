// Pictures pasted in a real story window: onto the book page already
// selected, each paste, its undo and its redo show at the next frame; a
// pasted photo past the picture limits, onto a book page or a card, is made
// smaller with the sentence the picture chooser gives, in either edition.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "app/drelMenubar.h"
#include "canvas/uiCanvas.h"
#include "cards/drelProjView.h"
#include "cards/kivFldImage.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Menus.h"
#include "platform/testing/PictureBytes.h"
#include "product/globDrelTexts.h"
#include "testkit/TestSupport.h"

namespace {

const char* const kPasteA4 = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300";

class BookPagePaste : public programStory::Fixture<> {
protected:
    // The program started with its menu bar, which the writer picks from.
    void start(int32_t language) {
        ASSERT_NO_FATAL_FAILURE(startProgram(language, true));
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    }
    void TearDown() override {
        programStory::Fixture<>::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    plat::Window* window() { return story->theWindow().get(); }
    // The story's book shown, run to rest, page `index` selected with a
    // picture area and brought into sight by the canvas's own ticks.
    void showPictureablePage(int32_t index) {
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        plat::testing::answerNextPageSetups({{true, kPasteA4, 0}});
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_GT(layout->pagesCount(), index);
        layout->selectPage(event(), index);
        layout->setPageStyle(event(), 2);
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(layout->workPage(), index);
        ASSERT_EQ(layout->selectedPage()->layStyle, 2);
    }
    void settle() {
        for (int tick = 0; tick < 400 && !(layout->phase == 1 && layout->finishedLoading && !layout->justSelectedByTool);
             ++tick)
            canvas->nextFrame();
        canvas->nextFrame();
        ASSERT_EQ(layout->phase, 1);
    }
    // Another program's picture of one colour on the system clipboard.
    static void otherProgramCopies(plat::Color colour) {
        plat::PictureRef p = plat::Picture::NewPicture(300, 200, 32);
        p->Graphics()->setForeColor(colour);
        p->Graphics()->FillRect(0, 0, 300, 200);
        plat::testing::offerOnClipboard("image/png", p->encodePNG());
    }
    // The window's pixels of that colour.
    int64_t shown(plat::Color colour) const {
        int64_t n = 0;
        plat::GraphicsRef g = canvas->bufferView->Graphics();
        for (int32_t y = 0; y < canvas->bufferView->Height(); ++y)
            for (int32_t x = 0; x < canvas->bufferView->Width(); ++x)
                if (g->Pixel(x, y) == colour) ++n;
        return n;
    }
};

TEST_F(BookPagePaste, PastesOnTheSelectedPageAndTheirUndoShowAtTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(start(1));
    ASSERT_NO_FATAL_FAILURE(showPictureablePage(2));
    const plat::Color first{200, 30, 160}, second{30, 170, 60};
    ASSERT_EQ(shown(first), 0);
    ASSERT_EQ(shown(second), 0);
    struct Step {
        const char* what;
        const char* item;
        plat::Color copied;  // what another program copied before; black: nothing
        plat::Color seen, gone;
    };
    const plat::Color none{0, 0, 0};
    const Step steps[] = {
        {"the first paste", "EditPaste", first, first, second},
        {"a second paste onto the same page", "EditPaste", second, second, first},
        {"its undo", "EditUndo", none, first, second},
        {"its redo", "EditRedo", none, second, first},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.copied != none) otherProgramCopies(s.copied);
        ASSERT_TRUE(plat::testing::pickMenuItem(s.item, -1, window()));
        canvas->nextFrame();
        EXPECT_GT(shown(s.seen), 1000) << "the page does not show the picture it now holds";
        EXPECT_EQ(shown(s.gone), 0) << "the page still shows the picture it held before";
        ASSERT_NO_FATAL_FAILURE(settle());
    }
}

// A photo of 20000 x 2000 pixels, as a phone's panorama.
const std::vector<uint8_t>& panoramaJpeg() {
    static const std::vector<uint8_t> bytes = plat::testing::jpegOfSize(20000, 2000, 90, 120, 200);
    return bytes;
}

TEST_F(BookPagePaste, APastedPhotoMadeSmallerSaysSoInEitherEdition) {
    ASSERT_FALSE(panoramaJpeg().empty());
    struct Case {
        int32_t language;
        bool onTheBook;  // else the project card's cover picture
        const char* sentence;
    };
    const Case cases[] = {
        {0, true,
         "The pasted picture was larger than a picture of the story can be: it was made smaller to fit, keeping its "
         "shape."},
        {1, true,
         "L'image collée était trop grande : elle a été réduite sans être déformée."},
        {0, false,
         "The pasted picture was larger than a picture of the story can be: it was made smaller to fit, keeping its "
         "shape."},
    };
    ASSERT_NO_FATAL_FAILURE(start(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + (c.onTheBook ? " book page" : " card"));
        globDrel::theApplicationLanguage = c.language;
        plat::PictureRef held;
        if (c.onTheBook) {
            ASSERT_NO_FATAL_FAILURE(showPictureablePage(1));
        } else {
            ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
            auto sheet = std::dynamic_pointer_cast<drelProjView>(story->titleView);
            ASSERT_TRUE(sheet);
            canvas = story->theCanvas();
            story->viewActivate(bVContext::make(sheet->pID()), nullptr, nullptr, nullptr);
            auto field = std::dynamic_pointer_cast<kivFldImage>(sheet->findField("tplIMA1"));
            ASSERT_TRUE(field);
            // The picture part takes the paste once it has the keyboard.
            canvas->activateEditor(event(), field->myValue->asFocusABLE());
            ASSERT_EQ(canvas->theEditor.get(), field->myValue->asFocusABLE().get());
        }
        plat::testing::clearMessageBoxes();
        plat::testing::offerOnClipboard("image/jpeg", panoramaJpeg());
        ASSERT_TRUE(plat::testing::pickMenuItem("EditPaste", -1, window()));
        if (c.onTheBook) {
            ASSERT_TRUE(layout->selectedPage()->hasPicture());
            held = layout->selectedPage()->myImage->pic;
        } else {
            auto sheet = std::dynamic_pointer_cast<drelProjView>(story->titleView);
            held = std::dynamic_pointer_cast<kivFldImage>(sheet->findField("tplIMA1"))->myValue->bitmap->pic;
        }
        ASSERT_TRUE(held);
        EXPECT_EQ(held->Width(), plat::Picture::kMaxSide);
        EXPECT_EQ(held->Height(), 1638);
        const auto& boxes = plat::testing::shownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.sentence);
        if (canvas) canvas->activateEditor(event(), nullptr);
        programStory::closeUnsaved(story);
        layout = nullptr;
        canvas = nullptr;
    }
}

}  // namespace
