// A real story window with the program's pictures on a dense screen (pixel
// ratio 2 and 1.5): the manuscript's text drawn at the device resolution,
// the interface's pictures rendered from their drawings, and every click
// landing on the sprite it lands on at ratio 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/kivDocument.h"
#include "manuscript/drelEditView.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "platform/testing/DevicePixels.h"
#include "testkit/TestSupport.h"

namespace {

class DenseScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(programStory::start(1));
        ASSERT_TRUE(kiv::initAppLibrary());
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
        ASSERT_TRUE(manuscript && manuscript->thePage);
        canvas = story->theCanvas();
        story->theWindow()->resize(1280, 800);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return canvas->Width() == 1280; }, 5000));
        plat::testing::runEventLoopFor(50);
        story->viewActivate(manuscript->viewInfo(), nullptr, nullptr, nullptr);
        ASSERT_EQ(canvas->theDocument, manuscript);
    }
    void TearDown() override {
        if (canvas) canvas->setPixelRatio(0);
        if (story) {
            story->setChanged(false);
            story->close();
        }
        kiv::appLibrary = nullptr;
        kiv::appBMPLib = nullptr;
    }
    // The sprites under a grid of points over the whole window.
    std::vector<uiSpriteRef> hitsOverTheWindow() {
        std::vector<uiSpriteRef> hits;
        for (int32_t y = 1; y < canvas->Height(); y += 7)
            for (int32_t x = 1; x < canvas->Width(); x += 7) hits.push_back(canvas->locateInFinder(x, y));
        return hits;
    }
    std::shared_ptr<drelDocument> story;
    drelEditViewRef manuscript;
    uiCanvasRef canvas;
};

TEST_F(DenseScreen, TextIsSharpAndClicksLandWhereTheyDoOnAPlainScreen) {
    canvas->drawRemote();
    const std::vector<uiSpriteRef> plainHits = hitsOverTheWindow();
    ASSERT_GT(std::count_if(plainHits.begin(), plainHits.end(), [](const uiSpriteRef& s) { return bool(s); }), 1000);
    for (double ratio : {2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        canvas->setPixelRatio(ratio);
        canvas->drawRemote();
        ASSERT_EQ(canvas->bufferView->PixelRatio(), ratio);
        EXPECT_TRUE(hitsOverTheWindow() == plainHits) << "a click lands on another sprite";
        if (ratio != 2.0) continue;
        // A band of the page's text, in device pixels.
        const bRectRef page = manuscript->thePage->getBounds();
        const bGContextRef& c = manuscript->ctx;
        const double left = page->x() * c->z + c->sx, width = page->w() * c->z;
        const double top = page->y() * c->z + c->sy;
        const int32_t x = plat::toInt32((left + width * 0.2) * ratio), w = plat::toInt32(width * 0.6 * ratio);
        const int32_t y = plat::toInt32(std::max(80.0, top + 150) * ratio), h = plat::toInt32(200 * ratio);
        const double share = plat::testing::uniformBlockShare(canvas->bufferView, x, y, w, h);
        std::printf("measured: one-colour 2x2 blocks of the manuscript's text at ratio 2: %.0f %%\n", 100 * share);
        EXPECT_LT(share, 0.5);
    }
}

// The pictures of the story window have their drawings beside the
// program, to be rendered from them on a dense screen.
TEST_F(DenseScreen, TheWindowsPicturesHaveTheirDrawings) {
    for (const char* name : {"zone EDIT", "zone PLAN ina", "shadow EDIT", "fond toolbar2", "handle toolbar2",
                             "ico arrowdown", "fond scrollerV", "helper 2", "btn tool 0", "hi tool 1", "mode TEXT",
                             "ico UNDO ina", "btn wtxt"}) {
        const plat::PictureRef picture = kiv::getAppBmpPicture(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_TRUE(picture->hasVectorSource()) << name;
    }
}

}  // namespace
