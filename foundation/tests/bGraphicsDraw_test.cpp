// The drawing surface's shapes, pens, polygons, points, pixels, visibility
// and print pages, checked on the pixels of an offscreen picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "Probe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "testkit/TestSupport.h"

using probe::Box;
using probe::kBlack;
using probe::kWhite;
using probe::rect;

namespace {
const plat::Color kMidGrey(128, 128, 128);  // black lightened for a half-pixel pen
}

TEST(bGraphicsPens, ThinPenDrawsOnePixelLighterAndKeepsTheCallersColour) {
    auto s = probe::surface(80, 60);
    // The pen counts in pixels here, so half a pixel still inks a full row, and the missing half
    // shows as black lightened to kMidGrey.
    s.g->setPen(0.5);
    s.g->drawLine(10, 10, 50, 10);
    // Both ends of the line are inked: x runs from 10 to 50, which is 41 columns.
    EXPECT_EQ(s.inked(), rect(10, 10, 41, 1));
    EXPECT_EQ(s.at(30, 10), kMidGrey);
    EXPECT_EQ(s.g->foreColor(), kBlack);
    // A second thin stroke without setting the colour is not lightened again.
    s.g->drawLine(10, 20, 50, 20);
    // The lightening is worked out from the caller's colour at each stroke. If the first stroke
    // had left its grey behind as the current colour, this one would come out paler than kMidGrey.
    EXPECT_EQ(s.at(30, 20), kMidGrey);
    s.g->drawRect(10, 30, 20, 10);
    EXPECT_EQ(s.at(20, 30), kMidGrey);
    // Slot 0 of a polygon is not a coordinate; the x, y pairs start at index 1. This one runs from
    // (60, 10) to (60, 50).
    s.g->drawPolygon({0, 60, 10, 60, 50}, 0);
    EXPECT_EQ(s.at(61, 30), kMidGrey);  // a one-pixel polyline sits one pixel right and down
    EXPECT_EQ(s.g->foreColor(), kBlack);
}

TEST(bGraphicsPens, PenWidthsInPixelsAtTheZoom) {
    // Pen times zoom gives the width in pixels, which is then rounded to whole rows: 1.4 gives 1
    // row, 1.6 gives 2, and a pen of 1 at zoom 3 gives 3. Only a width between 0 and 1 pixel
    // changes the colour.
    struct Case {
        double pen, zoom;
        int rows;
        plat::Color colour;
    } cases[] = {
        {0.25, 2, 1, kMidGrey},  // 0.5 px
        {0, 1, 1, kWhite},       // a pen of 0 draws white
        {1.4, 1, 1, kBlack},
        {1.6, 1, 2, kBlack},
        {1, 3, 3, kBlack},
    };
    for (const Case& c : cases) {
        auto s = probe::surface(200, 60, c.zoom);
        s.g->setPen(c.pen);
        // Dividing by the zoom cancels the surface's own scaling, so in every case the line runs
        // along pixel row 30 from column 20 to 60 and the same pixel can be sampled.
        s.g->drawLine(20 / c.zoom, 30 / c.zoom, 60 / c.zoom, 30 / c.zoom);
        EXPECT_EQ(s.at(40, 30), c.colour) << c.pen << " at zoom " << c.zoom;
        // A white line leaves no ink on the white picture, so there is no box to measure for the
        // pen of 0.
        if (c.colour != kWhite) {
            Box b = s.inked();
            // One row stays on row 30. Wider lines start higher by half the rows, rounded: 2 rows
            // start at 29, and 3 rows start at 28 because 1.5 rounds to 2.
            EXPECT_EQ(b.top, 30 - (c.rows > 1 ? plat::RoundInt(c.rows / 2.0) : 0)) << c.pen;
            EXPECT_EQ(b.height(), c.rows) << c.pen;
        }
    }
}

// Wide lines move up and left by half the pen; polylines by half the pen less one.
TEST(bGraphicsPens, LineShiftOfWidePens) {
    // Each box is 40 plus the pen wide and one pen high; only the corner differs. With a pen of 4,
    // a line moves by 2 to (8, 8) and a polyline by 2 - 1 = 1 to (9, 9). With a pen of 2, the
    // polyline does not move at all.
    struct Case {
        double pen;
        bool polyline;
        Box box;
    } cases[] = {
        {1, false, rect(10, 10, 41, 1)},
        {2, false, rect(9, 9, 42, 2)},
        {4, false, rect(8, 8, 44, 4)},  // the platform line runs from (8, 8) to (48, 8)
        {2, true, rect(10, 10, 42, 2)},
        {4, true, rect(9, 9, 44, 4)},
    };
    for (const Case& c : cases) {
        auto s = probe::surface(80, 40);
        s.g->setPen(c.pen);
        if (c.polyline) s.g->drawPolygon({0, 10, 10, 50, 10}, 0);
        else s.g->drawLine(10, 10, 50, 10);
        EXPECT_EQ(s.inked(), c.box) << "pen " << c.pen << (c.polyline ? " polyline" : " line");
    }
}

TEST(bGraphicsPolygons, PolylinesStayOpen) {
    const bPolygon square = {0, 10, 10, 40, 10, 40, 40, 10, 40};
    auto s = probe::surface(60, 60, 1.0);
    s.g->setPen(2);
    s.g->drawPolygon(square, 7);
    // The second argument of drawPolygon is kept as lastStamp, which tells which polygon the
    // converted pixels belong to.
    EXPECT_EQ(s.g->lastStamp, 7);
    EXPECT_EQ(s.at(25, 10), kBlack);  // top
    EXPECT_EQ(s.at(40, 25), kBlack);  // right
    EXPECT_EQ(s.at(25, 40), kBlack);  // bottom
    EXPECT_EQ(s.at(10, 25), kWhite);  // no closing segment

    // The same square with a point given twice in a row draws the same.
    auto t = probe::surface(60, 60, 1.0);
    t.g->setPen(2);
    t.g->drawPolygon({0, 10, 10, 40, 10, 40, 10.2, 40, 40, 10, 40}, 0);
    // Repeats are judged after rounding to pixels: (40, 10.2) becomes (40, 10), equals the point
    // before it and is dropped from pix.
    EXPECT_EQ(t.g->pix, (bPixPolygon{0, 10, 10, 40, 10, 40, 40, 10, 40}));
    EXPECT_EQ(t.inked(), s.inked());

    auto one = probe::surface(60, 60);
    // A single vertex makes no segment, so nothing is inked.
    one.g->drawPolygon({0, 20, 20}, 0);
    EXPECT_TRUE(one.inked().empty());
}

TEST(bGraphicsPolygons, PrecalcWithoutTransformKeepsEveryValue) {
    bGraphics g;  // unbound: converting still works
    // The 5 marks slot 0 so that the checks can show that converting writes from index 1 on and
    // does not copy the 99 over it.
    g.pix = {5};
    g.precalcPolygon({99, 1.4, 2.6, 1.4, 2.6}, 3);
    // Without a context the values are only rounded, 1.4 to 1 and 2.6 to 3, and the repeated point
    // stays.
    EXPECT_EQ(g.pix, (bPixPolygon{5, 1, 3, 1, 3}));
    EXPECT_EQ(g.lastStamp, 3);
    g.useContext(bGContext::make());
    g.precalcPolygon({99, 1.4, 2.6, 1.4, 2.6}, 3);
    // With a context the repeated point is merged. The earlier result is replaced, not added to,
    // and slot 0 still holds the 5.
    EXPECT_EQ(g.pix, (bPixPolygon{5, 1, 3}));
}

TEST(bGraphicsPolygons, FillPolygonIsClosedByThePlatform) {
    auto s = probe::surface(60, 60, 2.0, 5, 5);
    // At zoom 2 with an offset of (5, 5) the corners land on (5, 5), (25, 5) and (25, 25). Only
    // three points are given, so the edge back to the start has to come from the fill.
    s.g->fillPolygon({0, 0, 0, 10, 0, 10, 10}, 0);
    Box b = s.inked();  // pixels whose centres lie on the diagonal stay out
    EXPECT_EQ(b.left, 6);
    EXPECT_EQ(b.top, 5);
    EXPECT_EQ(b.right, 24);
    EXPECT_EQ(b.bottom, 23);
    EXPECT_EQ(s.at(22, 8), kBlack);
    EXPECT_EQ(s.at(8, 22), kWhite);
}

// Rectangles are cut to the band from 50 px above to 50 px below the surface.
TEST(bGraphicsRects, VerticalBandAndHeightOverride) {
    // With a height of 100 the band runs from -50 to 150. A rectangle from 120 to 400 is therefore
    // cut at 150 and its last row is 149, while one from 149.5 keeps only half a pixel and is
    // dropped.
    struct Case {
        double y, h;
        bool outline;
        int firstRow, lastRow;  // -1: nothing drawn
    } cases[] = {
        {20, 30, false, 20, 49},
        {200, 10, false, -1, -1},   // below the band
        {120, 280, false, 120, 149},  // cut at 100 + 50
        {120, 280, true, 120, 149},   // the cut edge lies on the band's limit
        {10, 0.6, false, -1, -1},     // under one pixel high
        {149.5, 3, false, -1, -1},    // 0.5 px left inside the band
    };
    for (const Case& c : cases) {
        auto s = probe::surface(40, 300);
        // The picture is 300 rows high but the surface is told 100, so rows below the band really
        // exist and would show ink if the cut were missing.
        s.g->trickHeight = 100;
        EXPECT_EQ(s.g->height(), 100);
        if (c.outline) s.g->drawRect(5, c.y, 20, c.h);
        else s.g->fillRect(5, c.y, 20, c.h);
        Box b = s.inked();
        if (c.firstRow < 0) {
            EXPECT_TRUE(b.empty()) << c.y << " " << c.h;
        } else {
            EXPECT_EQ(b.top, c.firstRow) << c.y << " " << c.h;
            EXPECT_EQ(b.bottom, c.lastRow) << c.y << " " << c.h;
        }
    }
}

TEST(bGraphicsRects, ClearRectLeavesWhiteAsTheColour) {
    auto s = probe::surface(20, 20);
    s.g->fillRect(0, 0, 20, 20);
    s.g->clearRect(bRect::make(5, 5, 5, 5));
    EXPECT_EQ(s.at(7, 7), kWhite);
    EXPECT_EQ(s.at(3, 3), kBlack);
    // The white used for clearing stays as the current colour, so a caller has to set its own
    // colour again before drawing on.
    EXPECT_EQ(s.g->foreColor(), kWhite);
    // The typed empty reference selects the overload that takes a rectangle object; a null there
    // throws instead of being skipped.
    EXPECT_THROW(s.g->clearRect(bRectRef()), plat::NilObjectException);
    EXPECT_THROW(s.g->drawRect(bRectRef()), plat::NilObjectException);
}

TEST(bGraphicsRects, OvalsInscribed) {
    auto s = probe::surface(60, 40, 2.0);
    // At zoom 2 the box spans pixels 5 * 2 = 10 up to, but not including, 25 * 2 = 50.
    s.g->fillOval(5, 5, 20, 10);
    EXPECT_EQ(s.inked().left, 10);
    EXPECT_EQ(s.inked().right, 49);
    EXPECT_EQ(s.at(10, 10), kWhite);  // the corner stays out
    EXPECT_EQ(s.at(30, 20), kBlack);
}

TEST(bGraphicsRects, HaloIsTwoOutlines) {
    const plat::Color outer(200, 0, 0), inner(0, 0, 200);
    auto s = probe::surface(40, 40, 1.0);
    s.g->drawHalo(10, 10, 20, 20, 1, outer, inner);
    // The colour passed last ends up on the outermost row and the other colour on the two rows
    // inside it. It is also the colour left on the surface, so its outline is the one painted
    // second.
    EXPECT_EQ(s.at(20, 10), inner);
    EXPECT_EQ(s.at(20, 11), outer);
    EXPECT_EQ(s.at(20, 12), outer);
    EXPECT_EQ(s.at(20, 13), kWhite);
    // The ring is three pixels thick: the 20 by 20 square less a 14 by 14 hole leaves 204 inked
    // pixels.
    EXPECT_EQ(s.inked(), (Box{10, 10, 29, 29, 400 - 14 * 14}));
    EXPECT_EQ(s.g->foreColor(), inner);
    EXPECT_EQ(s.pic->Graphics()->PenWidth(), 1);
}

TEST(bGraphicsPoints, DrawPointSizes) {
    // A point is a square with sides of one zoomed unit, but never under one pixel: at zoom 3, (4,
    // 5) becomes a 3 by 3 square at (12, 15), while at zoom 0.25 it still covers one pixel.
    struct Case {
        double zoom, x, y;
        Box box;
    } cases[] = {
        {0.25, 40, 40, rect(10, 10, 1, 1)},
        {3, 4, 5, rect(12, 15, 3, 3)},
        {0, 2.7, 3.9, rect(2, 3, 1, 1)},  // no transform: truncated
    };
    const plat::Color red(153, 0, 0);
    for (const Case& c : cases) {
        auto s = probe::surface(30, 30, c.zoom);
        s.g->setDrawPoint(c.x, c.y, red);
        EXPECT_EQ(s.inked(), c.box) << c.zoom;
        EXPECT_EQ(s.g->foreColor(), red);
    }
}

TEST(bGraphicsPoints, PixelsSkipColumnAndRowZero) {
    auto s = probe::surface(10, 10);
    const plat::Color c(1, 2, 3);
    s.g->setPixel(0, 5, c);
    s.g->setPixel(5, 0, c);
    // Column 10 is the first one past the 10 pixel width, so it is ignored like column 0.
    s.g->setPixel(10, 5, c);
    EXPECT_TRUE(s.inked().empty());
    // Writing through the platform graphics goes round the wrapper's check. The pixel now really
    // holds c, yet the wrapper still reads column 0 as black.
    s.pic->Graphics()->setPixel(0, 5, c);
    EXPECT_EQ(s.g->pixel(0, 5), kBlack);
    s.g->setPixel(9, 1, c);
    EXPECT_EQ(s.g->pixel(9, 1), c);
    EXPECT_EQ(s.at(9, 1), c);

    bGraphics unbound;
    // Column 0 is answered before the picture is needed, so even an unbound surface returns black
    // here. From column 1 on the picture is needed and its absence throws.
    EXPECT_EQ(unbound.pixel(0, 3), kBlack);
    EXPECT_THROW(unbound.pixel(1, 3), plat::NilObjectException);
    EXPECT_THROW(unbound.setPixel(1, 3, c), plat::NilObjectException);
}

TEST(bGraphicsView, InViewEdgesAndPrintBand) {
    auto s = probe::surface(100, 800, 1.0);
    EXPECT_TRUE(s.g->inView(-20, 10, 20, 5));    // right edge exactly at 0
    EXPECT_FALSE(s.g->inView(-20.1, 10, 20, 5));
    EXPECT_TRUE(s.g->inView(100, 10, 5, 5));      // left edge at the width
    // While printing, the band from 48 to 48 + 700 = 748 decides, with touching edges counted as
    // in view. A box at 749 is out although the surface itself is 800 high.
    s.g->forPrinting = true;
    s.g->printWorldHeaderHeight = 48;
    s.g->printWorldContentHeight = 700;
    EXPECT_FALSE(s.g->inView(10, 0, 10, 40));
    EXPECT_TRUE(s.g->inView(10, 40, 10, 10));
    EXPECT_TRUE(s.g->inView(10, 748, 10, 10));
    EXPECT_FALSE(s.g->inView(10, 749, 10, 10));
    EXPECT_THROW(s.g->inView(bRectRef()), plat::NilObjectException);

    bGraphics unbound;
    // An unbound surface has zero width and height, so a box touching (0, 0) still counts as in
    // view and one starting at (1, 1) does not.
    EXPECT_TRUE(unbound.inView(0, 0, 1, 1));
    EXPECT_FALSE(unbound.inView(1, 1, 1, 1));
}

TEST(bGraphicsUnbound, DrawsNothingAndMeasuresZero) {
    bGraphics g;
    // Without a target the colour is not stored either: foreColor below still answers black.
    g.setForeColor(plat::Color(9, 9, 9));
    g.drawRect(0, 0, 10, 10);
    g.fillRect(0, 0, 10, 10, true);
    g.drawLine(0, 0, 10, 10);
    g.drawPolygon({0, 1, 1, 5, 5}, 0);
    g.drawHalo(0, 0, 5, 5, 1, kBlack, kBlack);
    g.drawPicture(nullptr, 0, 0);
    g.drawCache(nullptr, 0, 0);
    g.openPage();
    EXPECT_EQ(g.width(), 0);
    EXPECT_EQ(g.height(), 0);
    EXPECT_EQ(g.foreColor(), kBlack);
    EXPECT_EQ(g.z(), 1.0);
    // Unlike the default constructor, building from another surface insists that there is one.
    EXPECT_THROW(bGraphics(bGraphicsRef(), nullptr), plat::NilObjectException);
}

TEST(bGraphicsBinding, RebindingKeepsPenTextSizeAndPrintState) {
    auto a = probe::surface(10, 10);
    auto b = plat::Picture::NewPicture(20, 30, 32);
    a.g->setPen(3);
    a.g->setTextSize(17);
    a.g->printCurpage = 4;
    // Binding swaps the target and the context only; the pen, text size and page number belong to
    // the wrapper and survive.
    a.g->use(b, bGContext::make());
    EXPECT_EQ(a.g->graphics(), b->Graphics());
    EXPECT_EQ(a.g->width(), 20);
    EXPECT_EQ(a.g->penWidth, 3);
    EXPECT_EQ(a.g->privTextSize, 17);
    EXPECT_EQ(a.g->printCurpage, 4);
    // A new wrapper made from an existing one shares its target but not its pen, which starts at 1
    // again.
    bGraphics other(a.g, nullptr);
    EXPECT_EQ(other.graphics(), b->Graphics());
    EXPECT_EQ(other.penWidth, 1);
    a.g->use(bGraphicsRef(), nullptr);
    EXPECT_EQ(a.g->graphics(), nullptr);
}

// In the old renderer every pixel of a drawing is one of the colours painted
// or the white of "no sprite", whatever the zoom.
TEST(bGraphicsHitColours, ExactRoundTrip) {
    const plat::Color a(0, 0, 11), b(0, 0, 12), c(0x17, 0x45, 0x9A);
    // The uneven zoom and the offset put edges between pixels, where smoothing would blend two
    // colours into a third that identifies no sprite.
    auto s = probe::surface(200, 120, 1.37, 3, 2);
    s.g->clearRect(0, 0, 200, 200);
    s.g->setForeColor(a);
    s.g->fillOval(4, 4, 37, 23);
    s.g->setForeColor(b);
    s.g->fillPolygon({0, 50, 5, 90, 30, 60, 40}, 0);
    s.g->setPen(2.3);
    s.g->drawLine(10, 60, 120, 75);
    s.g->setForeColor(c);
    s.g->setTextSize(13);
    s.g->drawString("Hit me", 20, 70);
    std::set<uint32_t> seen;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) seen.insert(s.g->pixel(x, y).toInt());
    seen.erase(kBlack.toInt());  // row and column 0 read as black
    EXPECT_EQ(seen, (std::set<uint32_t>{a.toInt(), b.toInt(), c.toInt(), kWhite.toInt()}));
    // World point (22, 15) is close to the middle of the oval and lands on pixel (33, 22).
    EXPECT_EQ(s.g->pixel(int(3 + 22 * 1.37), int(2 + 15 * 1.37)), a);
}

TEST(bGraphicsPages, NewSheetsAreAskedForLazily) {
    plat::testing::ScratchAppFolder scratch;
    const std::string path = scratch.file("run.pdf").string();
    plat::GraphicsRef printer = plat::Graphics::openPDF(path, 595, 842);
    auto g = std::make_shared<bGraphics>(printer, bGContext::make());
    g->openPage();  // right after the constructor: no sheet asked for
    EXPECT_EQ(printer->pageCount(), 1);
    // The first pass draws on the sheet the document already has. Each later openPage asks for
    // one, and the increment after the last pass asks for none until something opens that page.
    for (int page = 0; page < 3; ++page) {
        g->openPage();
        g->setForeColor(plat::Color(0, 0, 200));
        g->fillRect(50, 50 + page * 30, 100, 20);
        g->drawString("Page", 50, 200);
        g->closePage();
        g->incrementPage(false);
    }
    EXPECT_EQ(printer->pageCount(), 3);  // a sheet before every page but the first
    EXPECT_EQ(g->printCurpage, 4);
    g->nextPage();
    g->nextPage();
    // Two calls take the count from 3 to 5, so the page advance still pending from the loop adds
    // no sheet of its own.
    EXPECT_EQ(printer->pageCount(), 5);
    // The wrapper lets go of the printer before the document is ended, and the file is read only
    // after that.
    g->useGraphics(nullptr);
    printer->endDocument();
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Count 5"), std::string::npos);
}
