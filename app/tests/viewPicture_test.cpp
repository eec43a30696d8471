// The picture of a view (Export as PNG, Copy as a picture) of a real
// story's manuscript: the content alone, whatever the writer is doing in it
// (the page open for typing, its caret and edit line, a selection) and
// whatever the view's zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivDocument.h"
#include "editing/uiTextEditor.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelTexts.h"
#include "platform/gfx/Graphics.h"
#include "platform/testing/OwnDisplay.h"
#include "text/layout/textLocator.h"

namespace {

class ViewPicture : public programStory::Fixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(0));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
        ASSERT_TRUE(manuscript && manuscript->thePage);
        canvas = story->theCanvas();
        story->viewActivate(manuscript->viewInfo(), nullptr, nullptr, nullptr);
        ASSERT_EQ(canvas->theDocument, manuscript);
    }
    void TearDown() override {
        if (canvas) canvas->activateEditor(canvas->eventDraw, nullptr);
        Fixture::TearDown();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    uiTextEditorRef editor() { return manuscript->thePage->myEditor; }
    // The view shown at that zoom, its page open for typing or not, the
    // caret at `from` and, when `to` is past it, the text up to `to` selected.
    void show(double zoom, bool typing, int32_t from, int32_t to) {
        manuscript->ctx->z = zoom;
        canvas->activateEditor(event(), typing ? editor()->asFocusABLE() : nullptr);
        // The editor's own caret and selection end, as a click and a
        // shift-click set them.
        editor()->char2Loc(from, editor()->chBegin);
        editor()->char2Loc(std::max(from, to), editor()->chEnd);
        editor()->selectText(event(), editor()->chBegin, editor()->chEnd);
        ASSERT_EQ(editor()->chEnd->inactive, to <= from);
        canvas->drawRemote();
    }
    // The pixels of two pictures of one size that differ by more than a few
    // levels in a colour; -1 when their sizes differ.
    static int64_t pixelsApart(const plat::PictureRef& a, const plat::PictureRef& b) {
        if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height()) return -1;
        int64_t apart = 0;
        plat::GraphicsRef ga = a->Graphics(), gb = b->Graphics();
        for (int32_t y = 0; y < a->Height(); ++y)
            for (int32_t x = 0; x < a->Width(); ++x) {
                const plat::Color p = ga->Pixel(x, y), q = gb->Pixel(x, y);
                if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8) ++apart;
            }
        return apart;
    }

    drelEditViewRef manuscript;
};

TEST_F(ViewPicture, ThePictureShowsTheContentAloneAtAnyZoom) {
    ASSERT_NO_FATAL_FAILURE(show(1, false, 1, 1));
    const plat::PictureRef plain = manuscript->exportAsPNG(event());
    ASSERT_TRUE(plain);
    struct Case {
        const char* what;
        double zoom;
        bool typing;
        int32_t from, to;
    };
    const Case cases[] = {
        {"the caret and its edit line far down the page", 1, true, 1900, 1900},
        {"a selection over three lines", 1, true, 40, 400},
        {"the view zoomed in, a caret", 4.0 / 3, true, 700, 700},
        {"the view zoomed out, a selection", 0.75, true, 10, 90},
        {"the page closed, the view zoomed in", 7.0 / 6, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(show(c.zoom, c.typing, c.from, c.to));
        // Pixel for pixel, but for the faint shading of glyph edges that
        // the platform may render one level apart from one drawing to the next.
        EXPECT_EQ(pixelsApart(manuscript->exportAsPNG(event()), plain), 0);
        // The view is left as it was: its zoom, and its text laid out for it.
        EXPECT_DOUBLE_EQ(manuscript->ctx->z, c.zoom);
        EXPECT_DOUBLE_EQ(editor()->src->lastZ, c.zoom);
    }
}

// The picture keeps its own resolution, one pixel a pixel, whatever the
// density the story's window is drawn at.
TEST_F(ViewPicture, ThePictureIsTheSameOnADenseScreen) {
    ASSERT_NO_FATAL_FAILURE(show(1, false, 1, 1));
    const plat::PictureRef plain = manuscript->exportAsPNG(event());
    ASSERT_TRUE(plain);
    for (double ratio : {2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        canvas->setPixelRatio(ratio);
        ASSERT_NO_FATAL_FAILURE(show(1, false, 1, 1));
        ASSERT_EQ(canvas->bufferView->PixelRatio(), ratio);
        const plat::PictureRef picture = manuscript->exportAsPNG(event());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->PixelRatio(), 1.0);
        EXPECT_EQ(pixelsApart(picture, plain), 0);
    }
    canvas->setPixelRatio(0);
}

// The same, byte for byte, when the whole program runs at a ratio
// (QT_SCALE_FACTOR): a child writes the manuscript's PNG at 1 and at 2, the
// parent compares the files.
TEST_F(ViewPicture, ChildWritesTheManuscriptsPicture) {
    const char* out = std::getenv("JUX_PICTURE_OUT");
    if (!plat::testing::inChildRun() || !out) GTEST_SKIP() << "only in the child of ThePictureIsTheSameAtAnyScaleFactor";
    ASSERT_NO_FATAL_FAILURE(show(1, false, 1, 1));
    const plat::PictureRef picture = manuscript->exportAsPNG(event());
    ASSERT_TRUE(picture);
    const std::vector<uint8_t> bytes = picture->encodePNG();
    ASSERT_FALSE(bytes.empty());
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST_F(ViewPicture, ThePictureIsTheSameAtAnyScaleFactor) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    std::vector<std::string> pictures;
    for (const char* scale : {"1", "2"}) {
        const std::string file = (scratch / (std::string("manuscript-") + scale + ".png")).string();
        const plat::testing::ChildRun run = plat::testing::runTestInChild(
            "ViewPicture.ChildWritesTheManuscriptsPicture",
            {std::string("QT_SCALE_FACTOR=") + scale, "JUX_PICTURE_OUT=" + file}, 120);
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream in(file, std::ios::binary);
        pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(pictures.back().empty()) << scale;
    }
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the export at scale factor 2 differs from the one at 1";
}

}  // namespace
