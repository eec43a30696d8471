// The platform's pen model, fills, pictures with masks, transparency, text
// rendering switches and the printer page, checked pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "testkit/PixelBox.h"
#include "testkit/TestSupport.h"

using plat::Color;
using plat::GraphicsRef;
using plat::Picture;
using plat::PictureRef;

namespace {

// A new picture reads back as kWhite and the default pen colour is kBlack, so the tests use these
// two as paper and ink.
const Color kWhite(255, 255, 255);
const Color kBlack(0, 0, 0);

using plat::testing::Box;
using plat::testing::inked;

// Makes a white 32-bit surface in the old renderer, where pixels are not blended, so tests can
// compare exact colours and counts. The switch is set on the Graphics and holds because the
// picture keeps handing out that same object.
PictureRef canvas(int w = 80, int h = 60) {
    PictureRef p = Picture::NewPicture(w, h, 32);
    p->Graphics()->setUseOldRenderer(true);
    return p;
}

}  // namespace

TEST(PlatPicture, NewPictureRefusesBadSizesAndDepths) {
    EXPECT_EQ(Picture::NewPicture(0, 10, 32), nullptr);
    EXPECT_EQ(Picture::NewPicture(10, -1, 32), nullptr);
    // The side limit holds by itself: one pixel too wide is refused even at a height of 1.
    EXPECT_EQ(Picture::NewPicture(Picture::kMaxSide + 1, 1, 32), nullptr);
    EXPECT_EQ(Picture::NewPicture(10000, 10000, 32), nullptr);  // past the pixel budget
    EXPECT_EQ(Picture::NewPicture(10, 10, 7), nullptr);
    PictureRef p = Picture::NewPicture(12, 7, 8);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Width(), 12);
    EXPECT_EQ(p->Height(), 7);
    EXPECT_EQ(p->Depth(), 8);
    EXPECT_EQ(p->Mask(), nullptr);  // only 32-bit pictures carry masks
    EXPECT_EQ(p->Graphics()->Pixel(3, 3), kWhite);
}

// Other tests call p->Graphics() afresh for each step, setting a colour in one call and filling in
// the next. That works only while every call returns the same object with its pen state.
TEST(PlatPicture, GraphicsIsOneObjectThatKeepsItsState) {
    PictureRef p = canvas();
    GraphicsRef g = p->Graphics();
    g->setForeColor(Color(1, 2, 3));
    g->setPenWidth(3);
    EXPECT_EQ(p->Graphics(), g);
    EXPECT_EQ(p->Graphics()->ForeColor(), Color(1, 2, 3));
    EXPECT_EQ(p->Graphics()->PenWidth(), 3);
}

// A line is the area swept by the pen hanging below and to the right of it.
TEST(PlatGraphics, PenHangsBelowAndRightOfTheLine) {
    struct Case {
        // A case gives a square pen and the line's two ends. The Box lists left, top, right and
        // bottom, all inclusive, then the number of inked pixels. With pen 4 from (8,8) to (48,8),
        // the ink spans x 8 to 48+3 and y 8 to 8+3, which is 44 * 4 pixels. The last case stamps
        // 11 squares of 4 pixels, and each neighbouring pair shares one pixel, hence minus 10.
        int pen, x1, y1, x2, y2;
        Box box;
    } cases[] = {
        {1, 10, 10, 50, 10, {10, 10, 50, 10, 41}},
        {4, 8, 8, 48, 8, {8, 8, 51, 11, 44 * 4}},
        {3, 20, 5, 20, 30, {20, 5, 22, 32, 3 * 28}},
        {1, 5, 5, 15, 15, {5, 5, 15, 15, 11}},  // a diagonal: one pixel a step
        {1, 20, 13, 10, 10, {10, 10, 20, 13, 11}},
        {2, 5, 5, 15, 15, {5, 5, 16, 16, 11 * 4 - 10}},
    };
    for (const Case& c : cases) {
        PictureRef p = canvas();
        GraphicsRef g = p->Graphics();
        g->setPenWidth(c.pen);
        g->setPenHeight(c.pen);
        g->DrawLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(inked(p), c.box) << "pen " << c.pen << " from " << c.x1 << "," << c.y1;
    }
}

TEST(PlatGraphics, OutlinesLieInsideTheirRectangle) {
    PictureRef p = canvas();
    GraphicsRef g = p->Graphics();
    g->setPenWidth(2);
    g->setPenHeight(2);
    g->DrawRect(10, 10, 20, 10);
    // The pen stays within the given 20 by 10 pixels, so the last column is 10+20-1 = 29. A border
    // 2 thick leaves a hollow of 16 by 6 starting at (12,12), and the ink is 200 - 96 = 104
    // pixels.
    EXPECT_EQ(inked(p), (Box{10, 10, 29, 19, 20 * 10 - 16 * 6}));
    EXPECT_EQ(g->Pixel(12, 12), kWhite);
    EXPECT_EQ(g->Pixel(11, 11), kBlack);

    PictureRef q = canvas();
    q->Graphics()->DrawOval(10, 10, 20, 10);
    // Only the extent is pinned for the oval, not the pixel count, which depends on how the curve
    // is rounded.
    Box b = inked(q);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 29);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.bottom, 19);
    EXPECT_EQ(q->Graphics()->Pixel(20, 15), kWhite);  // an outline, not a fill
}

TEST(PlatGraphics, FillsCoverTheirPixelsExactly) {
    PictureRef p = canvas();
    GraphicsRef g = p->Graphics();
    g->FillRect(3, 4, 5, 6);
    // Width 5 from x 3 ends at 7 and height 6 from y 4 ends at 9, giving 30 pixels.
    EXPECT_EQ(inked(p), (Box{3, 4, 7, 9, 30}));
    g->ClearRect(0, 0, 80, 60);
    EXPECT_EQ(inked(p).count, 0);
    EXPECT_EQ(g->ForeColor(), kBlack);  // ClearRect leaves the colour alone
    // The points start at index 1, after a leading 0 that belongs to no point: (10,10), (30,10),
    // (30,20), (10,20). The right and bottom edges are left out, so the fill matches a 20 by 10
    // rectangle with its 200 pixels.
    g->FillPolygon({0, 10, 10, 30, 10, 30, 20, 10, 20});
    EXPECT_EQ(inked(p), (Box{10, 10, 29, 19, 200}));
}

// In the old renderer every pixel is either the colour painted or untouched,
// so a hit colour reads back exactly.
TEST(PlatGraphics, OldRendererNeverBlends) {
    // Almost black, but not black: a drawing call that ignored the fore colour and painted plain
    // black would add a third colour to the set below.
    const Color hit(0x00, 0x00, 0x0B);
    PictureRef stamp = Picture::NewPicture(7, 5, 32);
    stamp->Graphics()->setForeColor(hit);
    stamp->Graphics()->FillRect(0, 0, 7, 5);
    PictureRef p = canvas(120, 80);
    GraphicsRef g = p->Graphics();
    g->setForeColor(hit);
    g->FillOval(3, 3, 37, 23);
    g->DrawLine(50, 2, 90, 17);
    g->FillPolygon({0, 5, 40, 40, 75, 12, 60});
    g->setTextSize(17);
    g->DrawString("Wavy glyphs", 50, 40);
    // Going from 7x5 to 31x17 is no whole-number scale, so any smoothing at the stamp's edges
    // would show up as in-between colours.
    g->DrawPicture(stamp, 60, 50, 31, 17);  // scaled
    std::set<uint32_t> colours;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) colours.insert(g->Pixel(x, y).toInt());
    // The sets must be equal, so this also fails if nothing was drawn or no paper was left.
    EXPECT_EQ(colours, (std::set<uint32_t>{hit.toInt(), kWhite.toInt()}));
}

TEST(PlatGraphics, PixelRoundTripIsExact) {
    PictureRef p = canvas(256, 2);
    GraphicsRef g = p->Graphics();
    // The cast wraps i * 7 at 256, so i = 37 gives 259 - 256 = 3. As 7 is odd, blue takes all 256
    // values just as red and green do, in a different order.
    for (int i = 0; i < 256; ++i) g->setPixel(i, 0, Color(uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(g->Pixel(i, 0), Color(uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)));
    // Valid columns are 0 to 255. A read outside them gives black instead of failing, so it can't
    // be told from a real black pixel.
    EXPECT_EQ(g->Pixel(-1, 0), kBlack);
    EXPECT_EQ(g->Pixel(256, 0), kBlack);
}

TEST(PlatPicture, MaskGreysGiveTransparency) {
    PictureRef src = Picture::NewPicture(3, 1, 32);
    src->Graphics()->setForeColor(kBlack);
    src->Graphics()->FillRect(0, 0, 3, 1);
    PictureRef mask = src->Mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(src->Mask(), mask);
    EXPECT_EQ(mask->Graphics()->Pixel(1, 0), kBlack);  // a new mask is opaque
    // Mask greys run from black for opaque to white for clear. Grey 128 lets about half of the
    // black source through, so on white paper the result is close to 128; the tolerance of 2
    // allows for rounding.
    mask->Graphics()->setPixel(1, 0, Color(128, 128, 128));
    mask->Graphics()->setPixel(2, 0, kWhite);
    ASSERT_NE(mask->Mask(), nullptr);  // a mask has a mask of its own

    PictureRef dst = canvas(3, 1);
    dst->Graphics()->DrawPicture(src, 0, 0);
    EXPECT_EQ(dst->Graphics()->Pixel(0, 0), kBlack);
    Color half = dst->Graphics()->Pixel(1, 0);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(dst->Graphics()->Pixel(2, 0), kWhite);
}

// A silhouette: a line drawing drawn into a dark picture's mask makes its
// black lines opaque dark and its white paper clear.
TEST(PlatPicture, ADrawingIntoTheMaskBecomesASilhouette) {
    PictureRef drawing = canvas(4, 1);
    drawing->Graphics()->setPixel(1, 0, kBlack);
    drawing->Graphics()->setPixel(2, 0, Color(128, 128, 128));
    const Color dark(90, 60, 30);
    PictureRef shape = Picture::NewPicture(4, 1, 32);
    shape->Graphics()->setForeColor(dark);
    shape->Graphics()->FillRect(0, 0, 4, 1);
    ASSERT_NE(shape->Mask(), nullptr);
    // The drawing has no mask of its own, so its white paper is copied too. That is what turns
    // pixels 0 and 3 of the mask from their initial opaque black to clear.
    shape->Mask()->Graphics()->DrawPicture(drawing, 0, 0);

    PictureRef dst = canvas(4, 1);
    dst->Graphics()->DrawPicture(shape, 0, 0);
    EXPECT_EQ(dst->Graphics()->Pixel(0, 0), kWhite);
    EXPECT_EQ(dst->Graphics()->Pixel(1, 0), dark);
    // Grey 128 mixes the dark red value 90 with the paper's 255 about evenly, giving roughly 172.
    EXPECT_NEAR(dst->Graphics()->Pixel(2, 0).r, (90 + 255) / 2, 3);
    EXPECT_EQ(dst->Graphics()->Pixel(3, 0), kWhite);
}

// A source rectangle reaching past the picture draws only the part inside,
// into the share of the target it maps to: the rows below the picture's end
// draw nothing instead of stretching the rest.
TEST(PlatPicture, ASourceReachingPastThePictureShrinksTheTarget) {
    PictureRef src = canvas(2, 4);
    src->Graphics()->setForeColor(kBlack);
    src->Graphics()->FillRect(0, 0, 2, 4);
    struct Case {
        // srcY and srcH choose the source rows and may run outside the picture's rows 0 to 3; dstH
        // is the height the whole request maps to.
        int32_t srcY, srcH, dstH;
        int32_t inkedRows;  // rows of the target that get ink
    };
    // For srcY 2 and srcH 4 only rows 2 and 3 exist, half of the request, so 4 of the 8 target
    // rows get ink. The last case starts below the picture and must draw nothing.
    for (const Case& c : {Case{2, 4, 8, 4}, Case{0, 4, 8, 8}, Case{3, 2, 2, 1}, Case{-2, 4, 4, 2}, Case{4, 2, 4, 0}}) {
        SCOPED_TRACE(c.srcY);
        PictureRef dst = canvas(2, 10);
        // The first four numbers are the target's x, y, width and height, the last four the
        // source's. The target starts at y 1, so ink in row 0 would spoil the count.
        dst->Graphics()->DrawPicture(src, 0, 1, 2, c.dstH, 0, c.srcY, 2, c.srcH);
        int32_t rows = 0;
        for (int32_t y = 0; y < 10; ++y) rows += dst->Graphics()->Pixel(0, y) == kBlack;
        EXPECT_EQ(rows, c.inkedRows);
        // Rows missing above the picture push the ink down by their share of the target. With srcY
        // -2, srcH 4 and dstH 4 that is 1 + 2 * 4 / 4 = 3.
        const int32_t firstInked = c.srcY < 0 ? 1 + (-c.srcY) * c.dstH / c.srcH : 1;
        if (c.inkedRows > 0) {
            EXPECT_EQ(dst->Graphics()->Pixel(0, firstInked), kBlack);
        }
    }
}

// Pixel 1 of the source stays white and must let the target's colour show. Pixel 0 is one step off
// white in red alone and must still be painted, so the match is exact, without tolerance.
TEST(PlatPicture, TransparentSkipsPureWhite) {
    PictureRef src = Picture::NewPicture(2, 1, 32);
    src->Graphics()->setPixel(0, 0, Color(254, 255, 255));
    src->setTransparent(true);
    PictureRef dst = canvas(2, 1);
    dst->Graphics()->setForeColor(Color(10, 20, 30));
    dst->Graphics()->FillRect(0, 0, 2, 1);
    dst->Graphics()->DrawPicture(src, 0, 0);
    EXPECT_EQ(dst->Graphics()->Pixel(0, 0), Color(254, 255, 255));
    EXPECT_EQ(dst->Graphics()->Pixel(1, 0), Color(10, 20, 30));
}

TEST(PlatPicture, DrawingIntoItselfReadsThePixelsAsTheyWere) {
    PictureRef p = canvas(4, 1);
    p->Graphics()->setPixel(0, 0, kBlack);
    // Pixels 0 and 1 move one to the right, over their own source. Copying in place from left to
    // right would put black into pixel 1 and then carry it on to pixel 2, which must get the old
    // white of pixel 1.
    p->Graphics()->DrawPicture(p, 1, 0, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(p->Graphics()->Pixel(1, 0), kBlack);
    EXPECT_EQ(p->Graphics()->Pixel(2, 0), kWhite);
}

TEST(PlatPicture, PngRoundTripKeepsColoursAndMask) {
    PictureRef p = Picture::NewPicture(5, 4, 32);
    p->Graphics()->setPixel(1, 1, Color(12, 34, 56));
    // Asking for Mask() creates it, which is why the decoded picture must report one.
    p->Mask()->Graphics()->setPixel(3, 2, kWhite);
    std::vector<uint8_t> png = p->encodePNG();
    ASSERT_GT(png.size(), 8u);
    PictureRef back = Picture::decodePNG(png).picture;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 5);
    EXPECT_EQ(back->Height(), 4);
    EXPECT_EQ(back->Graphics()->Pixel(1, 1), Color(12, 34, 56));
    ASSERT_TRUE(back->hasMask());
    EXPECT_EQ(back->Mask()->Graphics()->Pixel(3, 2), kWhite);
    EXPECT_EQ(back->Mask()->Graphics()->Pixel(1, 1), kBlack);

    EXPECT_EQ(Picture::decodePNG({}).picture, nullptr);
    // Half a file must give no picture at all, not a partly filled one.
    std::vector<uint8_t> damaged(png.begin(), png.begin() + png.size() / 2);
    EXPECT_EQ(Picture::decodePNG(damaged).picture, nullptr);
    std::vector<uint8_t> huge = png;  // the header claims 100000 x 100000 pixels
    // A PNG keeps width and height as big-endian 32-bit numbers at bytes 16 and 20, behind the
    // 8-byte signature and the first chunk's length and type. The bytes 00 01 86 A0 make 100000.
    for (int i : {16, 20}) {
        huge[i] = 0x00, huge[i + 1] = 0x01, huge[i + 2] = 0x86, huge[i + 3] = 0xA0;
    }
    EXPECT_EQ(Picture::decodePNG(huge).picture, nullptr);
}

TEST(PlatGraphics, TextSizeIsClampedToWholePixels) {
    PictureRef p = canvas();
    GraphicsRef g = p->Graphics();
    g->setTextSize(0);
    EXPECT_EQ(g->TextSize(), plat::Graphics::kMinTextSize);
    g->setTextSize(1 << 30);
    EXPECT_EQ(g->TextSize(), plat::Graphics::kMaxTextSize);
    g->setTextSize(12);
    EXPECT_GT(g->StringWidth("hello"), 0);
    // The form feed and the carriage return add no width.
    EXPECT_EQ(g->StringWidth("\fhel\rlo"), g->StringWidth("hello"));
    EXPECT_GE(g->StringHeight("many words that wrap around", 40), 3 * g->TextHeight());
}

TEST(PlatGraphics, RememberedWidthsBelongToTheirFont) {
    // Each width asked of a surface that has measured many strings in many
    // fonts is the width a fresh surface gives for the first time.
    struct Case {
        int32_t size;
        bool bold;
        std::string text;
    };
    const std::string longText(100, 'w');
    const std::vector<Case> cases = {{12, false, "hello"}, {24, false, "hello"}, {12, true, "hello"},
                                     {12, false, "\fhel\rlo"}, {12, false, "Wolf 12"}, {12, false, longText},
                                     {12, false, ""}};
    // Nothing here holds the picture itself, so the surface must stay usable through its
    // GraphicsRef alone.
    GraphicsRef busy = canvas()->Graphics();
    auto set = [](const GraphicsRef& g, const Case& c) {
        // Both settings are made every time, since busy still carries the font of the case before.
        g->setTextSize(c.size);
        g->setBold(c.bold);
    };
    // The first round measures each case on busy for the first time; the later rounds ask again
    // after 1500 other strings have been measured in the plain size 12 font that several cases
    // share.
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            set(busy, c);
            GraphicsRef fresh = canvas()->Graphics();
            set(fresh, c);
            EXPECT_EQ(busy->StringWidth(c.text), fresh->StringWidth(c.text)) << c.size << " " << c.bold << " " << c.text;
        }
        // More strings than a font keeps, between two rounds.
        busy->setTextSize(12);
        busy->setBold(false);
        for (int i = 0; i < 1500; ++i) busy->StringWidth("w" + std::to_string(i));
    }
    busy->setTextSize(12);
    // Guards the comparisons above, which would also hold if every width were the same number.
    EXPECT_LT(busy->StringWidth("i"), busy->StringWidth("ii"));
}

TEST(PlatGraphics, ControlCharactersDrawNothing) {
    PictureRef p = canvas();
    p->Graphics()->setTextSize(14);
    p->Graphics()->DrawString("\f\r\x01", 10, 30);
    EXPECT_EQ(inked(p).count, 0);
}

TEST(PlatGraphics, PdfPagesAreCounted) {
    plat::testing::ScratchAppFolder scratch;
    const std::string path = scratch.file("pages.pdf").string();
    {
        GraphicsRef g = plat::Graphics::openPDF(path, 300, 400);
        EXPECT_EQ(g->Width(), 300);
        EXPECT_EQ(g->Height(), 400);
        g->FillRect(10, 10, 50, 50);
        g->NextPage();
        g->DrawString("two", 10, 30);
        // Opening starts page one and each NextPage adds another, so this third page counts
        // although nothing is drawn on it.
        g->NextPage();
        EXPECT_EQ(g->pageCount(), 3);
        g->endDocument();
        g->FillRect(0, 0, 5, 5);  // after the end: nothing, no crash
    }
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
    // A path that can't be written throws, unlike NewPicture and decodePNG, which report failure
    // with a null picture.
    EXPECT_THROW(plat::Graphics::openPDF(scratch.file("no/such/folder/x.pdf").string(), 10, 10), plat::IOException);
}
