// The zone's name over the manuscript's sheet ("Manuscrit", "Manuscript")
// is whole in the view's picture and on its printed page: the picture's or
// the page's edge cuts none of its letters.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ManuscriptTestSupport.h"
#include "platform/gfx/Graphics.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"

namespace manuscriptTest {
namespace {

bool near(plat::Color a, plat::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The sheet's top edge (the first row that its dark frame crosses for most
// of its width) and the frame's length; the top of the name's letters over
// it (the first row holding the name's ink), -1 when none.
struct Measured {
    int32_t sheetTop = -1, sheetWidth = 0, nameTop = -1;
};

Measured measure(const plat::PictureRef& picture) {
    Measured m;
    plat::GraphicsRef g = picture->Graphics();
    const int32_t w = picture->Width(), h = picture->Height();
    for (int32_t y = 0; y < h && m.sheetTop < 0; ++y) {
        int32_t dark = 0;
        for (int32_t x = 0; x < w; ++x) {
            const plat::Color c = g->Pixel(x, y);
            if (c.r + c.g + c.b < 200) ++dark;
        }
        if (dark > w / 4) {
            m.sheetTop = y;
            m.sheetWidth = dark;
        }
    }
    for (int32_t y = 0; y < m.sheetTop && m.nameTop < 0; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (near(g->Pixel(x, y), globDrel::tableColorDK, 6)) {
                m.nameTop = y;
                break;
            }
    return m;
}

class Watermark : public ManuscriptFixture, public ::testing::WithParamInterface<int32_t> {
public:
    void SetUp() override {
        language = GetParam();
        ManuscriptFixture::SetUp();
        plat::testing::clearPrinterDialogs();
    }
    void TearDown() override {
        plat::testing::clearPrinterDialogs();
        ManuscriptFixture::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, Watermark, ::testing::Values(0, 1));

TEST_P(Watermark, TheNameIsWholeInThePictureAndOnThePrintedPage) {
    typeStory({"Il était une fois un petit dragon nommé Flamèche.", "Il vivait dans la forêt."});
    canvas->drawRemote();
    // The picture, at the world's own scale: the name's letters stand well
    // below its top edge, their full height over the sheet.
    plat::PictureRef picture = view->exportAsPNG(event());
    ASSERT_TRUE(picture);
    const Measured png = measure(picture);
    ASSERT_GE(png.sheetTop, 0);
    ASSERT_GE(png.nameTop, 0);
    EXPECT_GE(png.nameTop, 20) << "the picture's top edge cuts the name";
    const double letters = png.sheetTop - png.nameTop;  // the letters' top above the sheet, in world units
    EXPECT_GE(letters, 0.6 * globDrel::tableTitleSize);

    // The printed page: the name shows to its full height over the sheet,
    // at the print's scale (the sheet's frame gives it).
    const std::string path = folder.file("manuscript.pdf").string();
    plat::testing::answerNextPageSetups(
        {{true, "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=96", 0}});
    plat::testing::answerNextPrintDialogs({{true, {1, 1, 1}, path, 0}});
    view->print(event());
    plat::PictureRef sheet = plat::testing::pdfPagePicture(path, 1, 96);
    ASSERT_TRUE(sheet);
    const Measured printed = measure(sheet);
    ASSERT_GE(printed.sheetTop, 0);
    ASSERT_GE(printed.nameTop, 0) << "no name on the printed page";
    const double scale = double(printed.sheetWidth) / png.sheetWidth;
    EXPECT_GE(printed.sheetTop - printed.nameTop, 0.6 * globDrel::tableTitleSize * scale) << "the printed name is cut";
}

}  // namespace
}  // namespace manuscriptTest
