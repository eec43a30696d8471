// Bitmaps with masks, picture copies, plain-pixel bitmap drawing and veils.
#include <gtest/gtest.h>

#include <tuple>

#include "Probe.h"
#include "foundation/bBitmap.h"
#include "foundation/bVeil.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"

using plat::Color;
using plat::Picture;
using plat::PictureRef;
using probe::kBlack;
using probe::kWhite;

namespace {

const Color kRed(220, 0, 0);

// Goes through fillWithColor, so the picture's graphics are left with c as their fore colour,
// which the first test below relies on. No mask is created.
PictureRef filled(int w, int h, Color c, int depth = 32) {
    PictureRef p = Picture::NewPicture(w, h, depth);
    mathAndGraphics::fillWithColor(p, c);
    return p;
}

// A surface that records the picture pieces it is asked to draw.
class RecordingSurface : public bGraphics {
public:
    using Piece = std::tuple<double, double, double, double, int32_t, int32_t, int32_t, int32_t>;
    std::vector<Piece> pieces;
    using bGraphics::drawPicture;
    // Notes the arguments before passing them on, so the tests can compare pieces as requested, in
    // call order, whatever the surface does with them. Shorter forms of the call that end in this
    // one are noted too.
    void drawPicture(const plat::PictureRef& p, double x, double y, double w, double h, int32_t sx, int32_t sy,
                     int32_t sw, int32_t sh) override {
        pieces.emplace_back(x, y, w, h, sx, sy, sw, sh);
        bGraphics::drawPicture(p, x, y, w, h, sx, sy, sw, sh);
    }
};

}  // namespace

// An absent source is answered with an absent copy by duplicatePicture, but raises in the other
// two functions.
TEST(PictureCopies, DuplicateAndFill) {
    EXPECT_EQ(mathAndGraphics::duplicatePicture(nullptr), nullptr);
    EXPECT_THROW(mathAndGraphics::duplicatePictureNoMask(nullptr), plat::NilObjectException);
    EXPECT_THROW(mathAndGraphics::fillWithColor(nullptr, kRed), plat::NilObjectException);

    // Depth 8 rules out the shortcut for opaque 32-bit pictures, so a separate picture has to be
    // drawn and the copy cannot be the source.
    PictureRef src = filled(4, 4, kRed, 8);
    PictureRef copy = mathAndGraphics::duplicatePicture(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, src);
    EXPECT_EQ(copy->Depth(), 32);
    EXPECT_FALSE(copy->hasMask());
    EXPECT_EQ(copy->Graphics()->Pixel(2, 2), kRed);
    EXPECT_EQ(src->Graphics()->ForeColor(), kRed);  // the fill's colour stays
}

// The mask is blackened and restored during the copy, so the test looks at both sides: the copy's
// pixels and the mask's values afterwards.
TEST(PictureCopies, NoMaskCopyIsOpaqueAndTheSourceKeepsItsMask) {
    PictureRef src = filled(4, 1, kRed);
    PictureRef mask = src->Mask();
    // Three different levels, black at 0, grey at 1 and white at 2, would show a mask put back as
    // plain black or white.
    mask->Graphics()->setPixel(1, 0, Color(100, 100, 100));
    mask->Graphics()->setPixel(2, 0, kWhite);
    PictureRef copy = mathAndGraphics::duplicatePictureNoMask(src);
    ASSERT_NE(copy, nullptr);
    // Pixel 2 is the telling one: drawn through its white mask it would not have come out red.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(copy->Graphics()->Pixel(x, 0), kRed) << x;
    // The very same mask object must still be attached, not an equal replacement.
    EXPECT_EQ(src->Mask(), mask);
    EXPECT_EQ(mask->Graphics()->Pixel(0, 0), kBlack);
    EXPECT_EQ(mask->Graphics()->Pixel(1, 0), Color(100, 100, 100));
    EXPECT_EQ(mask->Graphics()->Pixel(2, 0), kWhite);

    // A picture without a mask takes the early path. Asking it for Mask() would create one, which
    // the last check rules out.
    PictureRef plain = filled(2, 2, kRed);
    EXPECT_EQ(mathAndGraphics::duplicatePictureNoMask(plain)->Graphics()->Pixel(1, 1), kRed);
    EXPECT_FALSE(plain->hasMask());
}

TEST(bBitmap, MaskGivesTransparencyWhereItIsWhiteOrMissing) {
    auto bm = bBitmap::make();
    bm->setBitmap(filled(10, 10, kRed));
    // The mask covers only 0 to 4 on each axis, which leaves (7, 7) without any mask pixel.
    PictureRef maskPic = filled(5, 5, kBlack);  // smaller than the bitmap
    maskPic->Graphics()->setPixel(2, 2, kWhite);
    bm->addMask(maskPic);
    EXPECT_TRUE(bm->hasMask);

    auto s = probe::surface(10, 10);
    s.g->drawBitmap(bm, 0, 0, 10, 10, 0, 0, 10, 10);
    EXPECT_EQ(s.at(1, 1), kRed);
    EXPECT_EQ(s.at(2, 2), kWhite);  // white in the mask
    EXPECT_EQ(s.at(7, 7), kWhite);  // beyond the mask picture

    // With the mask gone, the pixel that was transparent at (7, 7) shows red again.
    bm->removeMask();
    EXPECT_FALSE(bm->hasMask);
    auto t = probe::surface(10, 10);
    t.g->drawBitmap(bm, 0, 0, 10, 10, 0, 0, 10, 10);
    EXPECT_EQ(t.at(7, 7), kRed);
}

TEST(bBitmap, EightBitPictureBecomes32BitsWhenMasked) {
    auto bm = bBitmap::make();
    // Set directly on the field, so the bitmap starts with a picture 8 bits deep.
    bm->pic = filled(6, 6, kRed, 8);
    probe::TraceCatcher caught;
    // Removing a mask that is not there changes nothing but writes one line to the trace, compared
    // word for word.
    bm->removeMask();
    EXPECT_EQ(caught.rows, (std::vector<std::string>{"...?? il n'y a pas de masque."}));
    bm->addMask(filled(6, 6, Color(128, 128, 128)));
    EXPECT_EQ(bm->pic->Depth(), 32);
    EXPECT_TRUE(bm->hasMask);
    auto s = probe::surface(6, 6);
    s.g->drawBitmap(bm, 0, 0, 6, 6, 0, 0, 6, 6);
    // Grey 128 lets about half through: red lies midway between 220 and the white ground's 255,
    // about 237, and green midway between 0 and 255.
    EXPECT_NEAR(s.at(3, 3).r, (220 + 255) / 2, 2);  // half transparent
    EXPECT_NEAR(s.at(3, 3).g, 127, 2);
}

TEST(bBitmap, WithoutPictureNothingHappens) {
    auto bm = bBitmap::make();
    bm->setBitmap(nullptr);
    EXPECT_EQ(bm->pic, nullptr);
    // With no picture to attach it to, the mask is not taken and hasMask stays false.
    bm->addMask(filled(2, 2, kBlack));
    EXPECT_FALSE(bm->hasMask);
    auto s = probe::surface(4, 4);
    s.g->drawBitmap(bm, 0, 0, 4, 4, 0, 0, 4, 4);
    s.g->drawBitmap(nullptr, 0, 0, 4, 4, 0, 0, 4, 4);
    EXPECT_TRUE(s.inked().empty());

    auto other = bBitmap::make();
    other->pic = filled(2, 2, kRed);
    // The flag is set by hand, without a real mask, to show that share takes over the flag as well
    // as the picture object.
    other->hasMask = true;
    bm->share(other);
    EXPECT_EQ(bm->pic, other->pic);
    EXPECT_TRUE(bm->hasMask);
    EXPECT_THROW(bm->share(nullptr), plat::NilObjectException);
}

TEST(bGraphicsBitmaps, SXSYAddsTheOffsetsButNotTheZoom) {
    auto bm = bBitmap::make();
    bm->setBitmap(filled(4, 4, kRed));
    auto plain = probe::surface(80, 80);
    plain.g->drawBitmapSXSY(bm, 5, 6, 8, 2, 0, 0, 4, 4);
    EXPECT_EQ(plain.inked(), probe::rect(5, 6, 8, 2));
    // The offsets move the corner to 5 + 30 = 35 and 6 + 40 = 46, while the size stays 8 x 2 in
    // spite of the zoom of 2.
    auto zoomed = probe::surface(80, 80, 2.0, 30, 40);
    zoomed.g->drawBitmapSXSY(bm, 5, 6, 8, 2, 0, 0, 4, 4);
    EXPECT_EQ(zoomed.inked(), probe::rect(35, 46, 8, 2));
    // Plain drawBitmap ignores the whole transform: had the offsets counted, the red would begin
    // at (30, 40) and not cover (1, 1).
    zoomed.g->drawBitmap(bm, 0, 0, 3, 3, 0, 0, 4, 4);
    EXPECT_EQ(zoomed.at(1, 1), kRed);
}

TEST(bGraphicsPictures, ScaledByTheZoomAndAtOwnSizeForCaches) {
    PictureRef p = filled(5, 4, kRed);
    // Zoom 2 with offsets 3 and 1 puts world (1, 2) at pixel (5, 5) for both calls. drawPicture
    // also doubles the 5 x 4 size to 10 x 8; drawCache keeps it, since a cache is already in
    // pixels.
    auto s = probe::surface(60, 60, 2.0, 3, 1);
    s.g->drawPicture(p, 1, 2);
    EXPECT_EQ(s.inked(), probe::rect(5, 5, 10, 8));
    auto t = probe::surface(60, 60, 2.0, 3, 1);
    t.g->drawCache(p, 1, 2);
    EXPECT_EQ(t.inked(), probe::rect(5, 5, 5, 4));
    EXPECT_THROW(t.g->drawCache(nullptr, 0, 0), plat::NilObjectException);
    // Unlike drawCache, this call accepts an absent picture; the test passes if nothing is raised.
    t.g->drawPicture(nullptr, 0, 0);
}

TEST(bVeil, TilingPieces) {
    using Piece = RecordingSurface::Piece;
    // Width and height differ, so swapping them anywhere in the tiling would change the expected
    // pieces.
    PictureRef tile = filled(10, 20, kRed);
    // Each piece lists target x, y, w, h, then source x, y, w, h. In the first case the height 50
    // holds two full rows of 20 and a rest of 10, while the width is a single piece stretched to
    // 100. In the second the width 25 gives columns of 10, 10 and 5.
    struct Case {
        bool across, down;
        double w, h;
        std::vector<Piece> pieces;
    } cases[] = {
        {true, false, 100, 50,
         {{0, 0, 100, 20, 0, 0, 10, 20}, {0, 20, 100, 20, 0, 0, 10, 20}, {0, 40, 100, 10, 0, 0, 10, 10}}},
        {false, true, 25, 30,
         {{0, 0, 10, 30, 0, 0, 10, 20}, {10, 0, 10, 30, 0, 0, 10, 20}, {20, 0, 5, 30, 0, 0, 5, 20}}},
        // Narrower than the picture: no full column, each row only its partial piece.
        {false, false, 7, 45,
         {{0, 0, 7, 20, 0, 0, 7, 20}, {0, 20, 7, 20, 0, 0, 7, 20}, {0, 40, 7, 5, 0, 0, 7, 5}}},
        {false, false, 25, 20,
         {{0, 0, 10, 20, 0, 0, 10, 20}, {10, 0, 10, 20, 0, 0, 10, 20}, {20, 0, 5, 20, 0, 0, 5, 20}}},
        {true, true, 33, 44, {{0, 0, 33, 44, 0, 0, 10, 20}}},
    };
    for (const Case& c : cases) {
        // A new surface for each case, so the recorded pieces start empty.
        auto g = std::make_shared<RecordingSurface>();
        g->useGraphics(Picture::NewPicture(120, 60, 32)->Graphics());
        bVeil veil(tile, c.across, c.down);
        veil.draw(g, 0, 0, c.w, c.h);
        EXPECT_EQ(g->pieces, c.pieces) << c.across << c.down << " " << c.w << "x" << c.h;
    }
}

// With a 3 x 2 tile, the 8 x 5 rectangle takes 2 full columns and a rest of 2, and 2 full rows and
// a rest of 1. That makes 9 pieces, each with its red pixel at its top left corner.
TEST(bVeil, TiledPictureCoversTheRectanglePixelForPixel) {
    PictureRef tile = Picture::NewPicture(3, 2, 32);
    tile->Graphics()->setPixel(0, 0, kRed);  // one red pixel a tile
    auto s = probe::surface(20, 20);
    bVeil veil(tile, false, false);
    veil.draw(s.g, bRect::make(2, 3, 8, 5));
    EXPECT_EQ(s.inked(), (probe::Box{2, 3, 8, 7, 9}));  // 3 x 3 tiles reach into the rectangle
    for (int y = 3; y < 8; y += 2)
        for (int x = 2; x < 10; x += 3) EXPECT_EQ(s.at(x, y), kRed) << x << "," << y;
}

TEST(bVeil, ColourFilmOpacity) {
    const Color blue(0, 0, 200);
    struct Case {
        // Asked opacities outside 0 to 100 are kept at the nearer limit: 150 as 100, and -5 as 0,
        // which leaves the white ground visible.
        int asked, kept;
        Color seen;
    } cases[] = {{150, 100, blue}, {-5, 0, kWhite}, {100, 100, blue}};
    for (const Case& c : cases) {
        bVeil veil(kRed, 50);
        // Starting from a red film at 50 percent shows that this prepare replaces both the colour
        // and the mask of the existing tile.
        veil.prepare(blue, c.asked);
        EXPECT_EQ(veil.opacity, c.kept);
        auto s = probe::surface(20, 20, 1.0);
        veil.draw(s.g, 2, 2, 10, 10);
        EXPECT_EQ(s.at(6, 6), c.seen) << c.asked;
    }
    bVeil half(blue, 50);
    EXPECT_EQ(half.pH->Mask()->Graphics()->Pixel(0, 0), Color(127, 127, 127));
    auto s = probe::surface(20, 20, 1.0);
    half.draw(s.g, bPoint::make(0, 0), bPoint::make(20, 20));
    // Half of blue 200 over white 255 comes to about 227; the margin of 2 leaves room for
    // rounding.
    EXPECT_NEAR(s.at(10, 10).b, 227, 2);
    half.change(kRed, 90);
    EXPECT_EQ(half.pH->Graphics()->Pixel(0, 0), blue);  // stale until prepared
}

TEST(bVeil, PrintedFilmIsSolidWhateverTheOpacity) {
    // At opacity 0 the film would be invisible on screen, so any ink proves that the printing
    // branch ignores the opacity.
    bVeil veil(kRed, 0);
    auto s = probe::surface(20, 20, 1.0);
    s.g->forPrinting = true;
    veil.draw(s.g, 2, 2, 5, 5);
    EXPECT_EQ(s.inked(), probe::rect(2, 2, 5, 5));
    EXPECT_EQ(s.at(3, 3), kRed);
    // The surface began with black, so red here shows that the fill leaves its colour behind.
    EXPECT_EQ(s.g->foreColor(), kRed);
}

TEST(bVeil, WithoutPictureDrawsNothing) {
    // Must exist before the veil, because the constructor already writes the first of the two
    // expected lines.
    probe::TraceCatcher caught;
    bVeil veil(PictureRef(), true, false);
    auto s = probe::surface(20, 20);
    veil.draw(s.g, 0, 0, 10, 10);
    veil.draw(s.g, bRect::make(0, 0, 10, 10));
    veil.draw(s.g, bPoint::make(0, 0), bPoint::make(10, 10));
    EXPECT_TRUE(s.inked().empty());
    // The three draws above return silently, so this call adds the second and last line.
    veil.prepare();
    EXPECT_EQ(caught.rows, (std::vector<std::string>{"ERREUR?? tuile = NIL ??", "PH = nil ???"}));
}
