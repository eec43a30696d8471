/*
 * Makes cursor objects in two forms: a bare system shape, or a picture with a hot spot held inside
 * it. The built-in cursors start as 16 by 16 character grids, which fromArt turns into a colour
 * picture and a mask before handing both to the picture constructor. Standard shapes and built-in
 * cursors are made on first request and kept in function-level statics, so callers share one
 * object for each. Cursors read from a file are new objects at every call.
 */
#include "platform/gfx/MouseCursor.h"

#include <algorithm>
#include <array>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"

namespace plat {

namespace {

using Art = std::array<const char*, 16>;

// '#' black, '.' white, ' ' transparent.
constexpr Art kFinger = {
    "     ##         ",
    "    #..#        ",
    "    #..#        ",
    "    #..#        ",
    "    #..###      ",
    "    #..#..###   ",
    " ## #..#..#..## ",
    "#..##..#..#..#.#",
    "#...#........#.#",
    " #..#..........#",
    "  #............#",
    "  #...........# ",
    "   #..........# ",
    "    #........#  ",
    "     #.......#  ",
    "     #########  ",
};

constexpr Art kOpenHand = {
    "       ##       ",
    "   ## #..###    ",
    "  #..##..#..#   ",
    "  #..##..#..# # ",
    "   #..#..#..##.#",
    "   #..#..#..#..#",
    " ## #........#.#",
    "#..##..........#",
    "#...#.........# ",
    " #............# ",
    "  #...........# ",
    "  #..........#  ",
    "   #.........#  ",
    "    #.......#   ",
    "     #......#   ",
    "     ########   ",
};

// The last two rows match those of kOpenHand and both cursors use hot spot (8, 8), so the wrist
// stays put when one replaces the other.
constexpr Art kDraggingHand = {
    "                ",
    "                ",
    "                ",
    "                ",
    "    ## ## ##    ",
    "   #..#..#..##  ",
    "   #........#.# ",
    "    #.........# ",
    "   ##.........# ",
    "  #...........# ",
    "  #...........# ",
    "   #.........#  ",
    "    #........#  ",
    "     #......#   ",
    "     #......#   ",
    "     ########   ",
};

// The text cursor: an I-beam, white-edged so it shows on dark and light.
constexpr Art kTextBeam = {
    "   ..... .....  ",
    "   .###...###.  ",
    "   .....#.....  ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "       .#.      ",
    "   .....#.....  ",
    "   .###...###.  ",
    "   ..... .....  ",
};

// The four-arrow cursor (moving a thing in any direction).
constexpr Art kFourArrows = {
    "       ..       ",
    "      .##.      ",
    "     .####.     ",
    "    ...##...    ",
    "   .. .##. ..   ",
    "  .#...##...#.  ",
    " .############. ",
    ".##############.",
    ".##############.",
    " .############. ",
    "  .#...##...#.  ",
    "   .. .##. ..   ",
    "    ...##...    ",
    "     .####.     ",
    "      .##.      ",
    "       ..       ",
};

// Each character sets one pixel in the picture and one in its mask. If the picture cannot be made,
// the standard arrow is returned, and the caller's static then keeps that arrow.
MouseCursorRef fromArt(const Art& art, int32_t hotX, int32_t hotY) {
    PictureRef pic = Picture::NewPicture(16, 16, 32);
    if (!pic) return MouseCursor::standard(MouseCursor::Shape::Arrow);
    GraphicsRef g = pic->Graphics();
    GraphicsRef m = pic->Mask()->Graphics();
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const char c = art[size_t(y)][x];
            g->setPixel(x, y, c == '#' ? Color(0, 0, 0) : Color(255, 255, 255));
            // Black in the mask is opaque and white is transparent, so '.' shows as solid white
            // while a space, also white in the picture, disappears.
            m->setPixel(x, y, c == ' ' ? Color(255, 255, 255) : Color(0, 0, 0));
        }
    return std::make_shared<MouseCursor>(pic, hotX, hotY);
}

}  // namespace

MouseCursor::MouseCursor(const PictureRef& picture, int32_t hotX, int32_t hotY)
    : shape_(Shape::Picture), picture_(require(picture)) {
    // With a width of 16, a hotX of 20 becomes 15 and -3 becomes 0. The inner max keeps the upper
    // bound from dropping below 0, which std::clamp requires.
    hotX_ = std::clamp(hotX, 0, std::max(0, picture_->Width() - 1));
    hotY_ = std::clamp(hotY, 0, std::max(0, picture_->Height() - 1));
}

MouseCursorRef MouseCursor::fromFile(const FolderItem& file, int32_t hotX, int32_t hotY) {
    PictureRef picture = OpenPictureFile(file).picture;
    // Tested here because the constructor raises on a null picture, while an unreadable file must
    // give null.
    if (!picture) return nullptr;
    return std::make_shared<MouseCursor>(picture, hotX, hotY);
}

MouseCursorRef MouseCursor::standard(Shape shape) {
    // Picture is the last enumerator, value 7, and the array has slots 0 to 6, so it must be
    // replaced before indexing.
    if (shape == Shape::Picture) shape = Shape::Arrow;
    static std::array<MouseCursorRef, 7> cursors;
    auto& c = cursors.at(size_t(shape));
    if (!c) c = std::make_shared<MouseCursor>(shape);
    return c;
}

MouseCursorRef MouseCursor::pointingFinger() {
    // Column 5 of row 0 is the left of the two black pixels at the fingertip.
    static MouseCursorRef c = fromArt(kFinger, 5, 0);
    return c;
}

MouseCursorRef MouseCursor::openHand() {
    static MouseCursorRef c = fromArt(kOpenHand, 8, 8);
    return c;
}

MouseCursorRef MouseCursor::draggingHand() {
    static MouseCursorRef c = fromArt(kDraggingHand, 8, 8);
    return c;
}

MouseCursorRef MouseCursor::textBeam() {
    static MouseCursorRef c = fromArt(kTextBeam, 8, 8);
    return c;
}

MouseCursorRef MouseCursor::fourArrows() {
    // The arrows cross in the 2 by 2 block at columns and rows 7 and 8; the hot spot is its
    // top-left pixel.
    static MouseCursorRef c = fromArt(kFourArrows, 7, 7);
    return c;
}

}  // namespace plat
