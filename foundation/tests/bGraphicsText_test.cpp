// Drawing and measuring text on the drawing surface: pixel sizes at the zoom,
// greeked bars, cropped text, the print band, and the text cache picture.
#include <gtest/gtest.h>

#include "Probe.h"
#include "foundation/bTextCropper.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

using probe::Box;
using probe::kBlack;
using probe::kWhite;

namespace {

// The platform's own measures of a text at a whole pixel size.
struct Metrics {
    double width;
    int height, ascent;
};
// Nothing is drawn, so a 4 by 4 picture is enough to carry the font. Expected values are thus
// taken from the installed font at run time instead of being fixed numbers.
Metrics measured(const std::string& text, int px) {
    plat::GraphicsRef g = plat::Picture::NewPicture(4, 4, 32)->Graphics();
    g->setTextFont("Verdana");
    g->setTextSize(px);
    return {g->StringWidth(text), g->TextHeight(), g->TextAscent()};
}

// Solid: every pixel of the box is inked (a greeked bar, not letters).
bool solid(const Box& b) { return !b.empty() && b.count == b.width() * b.height(); }

}  // namespace

TEST(bGraphicsText, GreekedTextIsABarOfTheTextsExtent) {
    auto s = probe::surface(100, 60, 0.3);
    s.g->textSettings("Verdana", 12, false, false, false);
    s.g->drawString("Hello", 10, 40, -999);
    const Metrics m = measured("Hello", 12);
    // The y given to drawString is the baseline, so the bar's top is the scaled baseline less the
    // scaled ascent. The font is measured at 12 and multiplied by 0.3, as the zoomed size of 3.6
    // pixels is too small for letters.
    const double top = 40 * 0.3 - 0.3 * m.ascent;
    EXPECT_EQ(s.inked(), probe::rect(3, plat::RoundInt(top), std::max(1, plat::RoundInt(0.3 * m.width) - 1),
                                     plat::RoundInt(0.3 * m.height)));
    auto t = probe::surface(100, 60, 0.3);
    t.g->textSettings("Verdana", 12, false, false, false);
    // A text that begins with a space gets no bar, and neither does an empty one.
    t.g->drawString(" Hello", 10, 40, -999);
    t.g->drawString("", 10, 40, -999);
    EXPECT_TRUE(t.inked().empty());
}

TEST(bGraphicsText, LettersFromFivePixelsUp) {
    // Size times zoom decides: 10 * 0.5 is exactly 5 and gives letters, while 10 * 0.45 = 4.5 and
    // 4.9 * 1 give bars. The limit is tested before any rounding, as 4.9 would otherwise pass.
    struct Case {
        double size, zoom;
        bool bar;
    } cases[] = {{10, 0.5, false}, {10, 0.45, true}, {12, 1, false}, {4.9, 1, true}};
    for (const Case& c : cases) {
        auto s = probe::surface(200, 60, c.zoom);
        s.g->textSettings("Verdana", c.size, false, false, false);
        // Dividing by the zoom keeps the text at pixel (10, 40) in every case, so it stays inside
        // the picture.
        s.g->drawString("Wombat", 10 / c.zoom, 40 / c.zoom, -999);
        Box b = s.inked();
        EXPECT_FALSE(b.empty()) << c.size << " at " << c.zoom;
        EXPECT_EQ(solid(b), c.bar) << c.size << " at " << c.zoom;
    }
}

TEST(bGraphicsText, WrapWidthScalesWithTheZoom) {
    const std::string text = "one two three four five six seven eight nine ten";
    auto line = probe::surface(800, 200, 2.0);
    line.g->textSettings("Verdana", 10, false, false, false);
    // A width of -999 means no wrapping; the single line serves as the measure for the wrapped
    // text below.
    line.g->drawString(text, 5, 30, -999);
    const int lineHeight = line.g->graphics()->TextHeight();
    EXPECT_LE(line.inked().height(), lineHeight);

    auto wrapped = probe::surface(800, 200, 2.0);
    wrapped.g->textSettings("Verdana", 10, false, false, false);
    wrapped.g->drawString(text, 5, 30, 100);
    Box b = wrapped.inked();
    // The text starts at 5 * 2 = 10 pixels, and the wrap width of 100 becomes 200, so no ink may
    // pass 210.
    EXPECT_LE(b.right, 10 + 200);
    EXPECT_GT(b.height(), 2 * lineHeight);
}

// While printing, text is drawn only when its box touches the content band.
TEST(bGraphicsText, PrintBandSkipsTextOutsideTheContent) {
    const Metrics m = measured("Band", 12);
    struct Case {
        // Top of the text's box, not its baseline. The cases are built from the measured height so
        // that the box ends one pixel before the band or exactly on its edge.
        double boxTop;
        bool drawn;
    } cases[] = {
        {760, false},                 // below the band, which ends at 748
        {47.0 - m.height, false},     // box ends at 47
        {48.0 - m.height, true},      // box ends at 48, the band's top
        {300, true},
    };
    for (const Case& c : cases) {
        auto s = probe::surface(100, 800, 1.0);
        s.g->textSettings("Verdana", 12, false, false, false);
        s.g->forPrinting = true;
        s.g->printWorldHeaderHeight = 48;
        s.g->printWorldContentHeight = 700;
        // Adding the ascent turns the top of the box into the baseline that drawString expects.
        s.g->drawString("Band", 10, c.boxTop + m.ascent, -999);
        EXPECT_EQ(!s.inked().empty(), c.drawn) << c.boxTop;
    }
}

TEST(bGraphicsText, CroppedTextIsTheLongestBeginningNarrowerThanTheRoom) {
    const std::string text = "abcdefghij";
    const int px = 12;
    auto widthOf = [&](int n) { return measured(plat::Left(text, n), px).width; };
    // Rooms are whole numbers set around measured widths. One more than the floor of the 7 letter
    // width is wider than it, so 7 letters fit; the floor itself is not wider, so only 6 do.
    struct Case {
        double room;
        int chars;
    } cases[] = {
        {std::floor(widthOf(7)) + 1, 7},
        {std::floor(widthOf(7)), 6},  // strictly narrower than the room
        {std::ceil(widthOf(10)) + 1, 10},
        {1000, 10},
        {std::floor(measured("n", px).width) - 1, 0},  // narrower than "n"
    };
    for (const Case& c : cases) {
        auto s = probe::surface(300, 40, 1.0);
        s.g->textSettings("Verdana", px, false, false, false);
        s.g->drawStringCropped(text, 5, 25, c.room, 20);
        // The expected picture is made by drawing the shortened text directly, so the test
        // compares ink boxes and needs no known glyph sizes. With 0 characters both boxes are
        // empty.
        auto expect = probe::surface(300, 40, 1.0);
        expect.g->textSettings("Verdana", px, false, false, false);
        if (c.chars > 0) expect.g->drawString(plat::Left(text, c.chars), 5, 25, -999);
        EXPECT_EQ(s.inked(), expect.inked()) << "room " << c.room << " chars " << c.chars;
    }
}

TEST(bGraphicsText, CroppedGreekedTextFillsTheRoom) {
    auto s = probe::surface(100, 60, 0.25);
    s.g->textSettings("Verdana", 12, false, false, false);
    s.g->drawStringCropped("anything", 40, 160, 200, 40);
    const Metrics m = measured("x", 12);
    // The bar takes its size from the room, not from the text: 200 * 0.25 - 1 = 49 wide and 40 *
    // 0.25 = 10 high. Its top still hangs from the baseline at 160 * 0.25 = 40.
    EXPECT_EQ(s.inked(), probe::rect(10, plat::RoundInt(40 - 0.25 * m.ascent), 49, 10));
    // An empty text only has to pass without throwing; nothing is checked afterwards.
    s.g->drawStringCropped("", 0, 0, 100, 100);
}

TEST(bGraphicsText, StringWidthInWorldUnits) {
    auto s = probe::surface(10, 10, 2.0);
    s.g->textSettings("Verdana", 12, false, false, false);
    // The leading form feed adds no width: the result equals that of the plain word measured at 12
    // * 2 = 24 pixels and divided by the zoom.
    const double w = s.g->stringWidth("\fWidth", false);
    EXPECT_DOUBLE_EQ(w, measured("Width", 24).width / 2);
    EXPECT_EQ(s.g->graphics()->TextSize(), 24);  // left at the size it measured with
    // The last measured width is remembered, and here both values of the flag return it in the
    // same unit.
    EXPECT_EQ(s.g->lastStringWidth(true), w);
    EXPECT_EQ(s.g->lastStringWidth(false), w);
    EXPECT_DOUBLE_EQ(s.g->textAscent(), measured("x", 12).ascent);  // unzoomed at any zoom
    EXPECT_DOUBLE_EQ(s.g->textHeight(), measured("x", 12).height);

    bGraphics unbound;
    EXPECT_EQ(unbound.stringWidth("abc"), 0);
    EXPECT_EQ(unbound.stringHeight("abc", 100), 0);
    EXPECT_EQ(unbound.textAscent(), 0);
}

// At zooms where the zoomed size falls to 4 px or less (down to 0), the
// measures still scale with the zoom: world widths stay those of the world size.
TEST(bGraphicsText, MeasuresScaleWithTheZoomAtEveryZoom) {
    const std::string text = "A story of words";
    auto base = probe::surface(10, 10, 1.0);
    base.g->textSettings("Verdana", 12, false, false, false);
    const double w1 = base.g->stringWidth(text);
    const double h1 = base.g->stringHeight(text, 60);
    for (double zoom : {0.5, 0.4, 0.3, 0.1, 0.05, 0.01}) {
        auto s = probe::surface(10, 10, zoom);
        s.g->textSettings("Verdana", 12, false, false, false);
        EXPECT_NEAR(s.g->stringWidth(text) / w1, 1.0, 0.2) << zoom;
        // Height gets the wider tolerance because a small change in letter widths can move a line
        // break, which adds or removes a whole line at once.
        EXPECT_NEAR(s.g->stringHeight(text, 60) / h1, 1.0, 0.35) << zoom;
    }
}

TEST(bGraphicsText, TextSettings) {
    auto s = probe::surface(10, 10);
    auto face = std::make_shared<bTextFace>();
    face->tFont = "Times";
    face->tSize = 15;
    face->tBold = true;
    face->tUnderline = true;
    s.g->textSettings(face);
    plat::GraphicsRef g = s.g->graphics();
    EXPECT_EQ(g->TextFont(), "Times");
    EXPECT_EQ(g->TextSize(), 15);
    EXPECT_TRUE(g->Bold());
    EXPECT_FALSE(g->Italic());
    EXPECT_TRUE(g->Underline());
    EXPECT_EQ(s.g->privTextSize, 15);
    // An empty face does not leave the old settings in place; it resets the font, the size and the
    // styles to plain Verdana 12.
    s.g->textSettings(bTextFaceRef());
    EXPECT_EQ(g->TextFont(), "Verdana");
    EXPECT_EQ(g->TextSize(), 12);
    EXPECT_FALSE(g->Bold());
    EXPECT_FALSE(g->Underline());
    // The size is cut to a whole number, not rounded: 9.7 gives 9.
    s.g->setTextSize(9.7);
    EXPECT_EQ(g->TextSize(), 9);

    bGraphics unbound;
    unbound.textSettings(20, true, false, false);
    EXPECT_EQ(unbound.privTextSize, 12);  // not even stored
    // Unlike textSettings, setTextSize stores the size even when no target is bound.
    unbound.setTextSize(20);
    EXPECT_EQ(unbound.privTextSize, 20);
}

TEST(bTextCropper, KeepsItsPictureWhileTheSizeStays) {
    bTextCropper cropper;
    const plat::Color yellow(250, 240, 0);
    // The arguments after the size are the zoom, the background colour and whether the picture is
    // filled with it. When filled, cacheBG draws on the picture itself.
    ASSERT_TRUE(cropper.textCachePrepare(40, 20, 2, yellow, true));
    plat::PictureRef first = cropper.cachePic;
    EXPECT_EQ(cropper.cacheCTX->z, 2);
    EXPECT_EQ(cropper.cacheBG->graphics(), first->Graphics());
    EXPECT_EQ(first->Graphics()->Pixel(5, 5), yellow);
    // Painting over the cached picture makes the next check meaningful: yellow can return only if
    // prepare fills the reused picture again.
    first->Graphics()->FillRect(0, 0, 40, 20);
    ASSERT_TRUE(cropper.textCachePrepare(40, 20, 1, yellow, true));
    EXPECT_EQ(cropper.cachePic, first);
    EXPECT_EQ(first->Graphics()->Pixel(5, 5), yellow);  // filled again
    // One row more in height is enough to replace the picture. Without a fill, cacheBG draws on
    // the mask instead of the picture.
    ASSERT_TRUE(cropper.textCachePrepare(40, 21, 1, yellow, false));
    EXPECT_NE(cropper.cachePic, first);
    EXPECT_EQ(cropper.cacheBG->graphics(), cropper.cachePic->Mask()->Graphics());
    EXPECT_EQ(cropper.cachePic->Mask()->Graphics()->Pixel(5, 5), kWhite);  // transparent until drawn on

    // A picture this wide is refused: the call returns false and sets cacheLowMem. The flag does
    // not block later calls, since a small size succeeds right after it.
    EXPECT_FALSE(cropper.textCachePrepare(100000, 10, 1, yellow, true));
    EXPECT_TRUE(cropper.cacheLowMem);
    EXPECT_FALSE(cropper.textCachePrepare(100000, 10, 1, yellow, true));  // tried again
    EXPECT_TRUE(cropper.textCachePrepare(10, 10, 1, yellow, true));
}
