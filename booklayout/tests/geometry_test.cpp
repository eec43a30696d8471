// The book's geometry: page sizes from the paper, the printer's unprintable
// strips, the unit conversions and the copy that undo keeps.
#include <gtest/gtest.h>

#include <cmath>

#include "BookTestSupport.h"
#include "booklayout/layoutInfo.h"
#include "booklayout/paperInfo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PrinterSetup.h"

using booktest::TraceCapture;

namespace {

// A paper of that size at 96 units per inch with the given strips.
paperInfoRef paper(double w, double h, double left = 0, double right = 0, double top = 0, double bottom = 0) {
    // Sets the fields directly and doesn't go through prepare, so the tests of preparePage don't
    // depend on the conversion from printer dots. Strips left out are 0, a printer that reaches
    // the edge.
    auto p = paperInfo::make();
    p->width = w;
    p->height = h;
    p->limX = {left, right};
    p->limY = {top, bottom};
    return p;
}

// A paper, the stored count of pages per sheet, and what preparePage should make of them. heights
// is indexed by page style, and sheetsAfter is the count once it is brought into range.
struct PageCase {
    const char* name;
    double w, h;
    int32_t sheets;
    double pageWidth;
    std::array<double, 5> heights;
    double paperPageWidth, paperPageHeight;
    int32_t sheetsAfter;
};

// One page takes the paper's width divided by the pages per sheet, less 120 + 72: 816 gives 624,
// and 1056 / 2 = 528 gives 336. Style 0 has the height less 72 + 96, so 1056 gives 888. Styles 1
// to 4 have three quarters, a half, a quarter and none of that height less the gap of 24: 864
// gives 648, 432, 216 and 0.
TEST(BookGeometry, PagesFollowThePaperAndPagesPerSheet) {
    const PageCase cases[] = {
        {"letter, one per sheet", 816, 1056, 1, 624, {888, 648, 432, 216, 0}, 816, 1056, 1},
        {"letter sideways, two per sheet", 1056, 816, 2, 336, {648, 468, 312, 156, 0}, 528, 816, 2},
        {"stored 0 becomes 1", 816, 1056, 0, 624, {888, 648, 432, 216, 0}, 816, 1056, 1},
        {"stored 3 becomes 2", 1056, 816, 3, 336, {648, 468, 312, 156, 0}, 528, 816, 2},
        // Smaller than its margins: negative sizes, no complaint.
        {"tiny paper", 100, 100, 1, -92, {-68, -69, -46, -23, 0}, 100, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layoutInfo info(96);
        // Set before preparePage, which brings the count to 1 or 2 before dividing the paper by
        // it. A stored 0 would otherwise be a divisor.
        info.pagesBySheet = c.sheets;
        info.preparePage(paper(c.w, c.h));
        EXPECT_EQ(info.pagesBySheet, c.sheetsAfter);
        EXPECT_DOUBLE_EQ(info.pageWidth, c.pageWidth);
        for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(info.pageHeight[i], c.heights[i]) << "style " << i;
        EXPECT_DOUBLE_EQ(info.paperPageWidth, c.paperPageWidth);
        EXPECT_DOUBLE_EQ(info.paperPageHeight, c.paperPageHeight);
    }
}

TEST(BookGeometry, DefaultsAtTheEditingResolution) {
    layoutInfo info(96);
    EXPECT_DOUBLE_EQ(info.editingRes, 96);
    EXPECT_DOUBLE_EQ(info.margHoriz[0], 120);
    EXPECT_DOUBLE_EQ(info.margHoriz[1], 72);
    EXPECT_DOUBLE_EQ(info.margVerti[0], 72);
    EXPECT_DOUBLE_EQ(info.margVerti[1], 96);
    EXPECT_DOUBLE_EQ(info.margBetween, 24);
    EXPECT_DOUBLE_EQ(info.fontScale, 1);
    EXPECT_EQ(info.pagesBySheet, 1);
    EXPECT_FALSE(info.rectoVerso || info.withBack || info.withCover);
    EXPECT_EQ(info.whichSheetsToPrint, 0);
    // The page sizes stay 0 until preparePage has seen a paper, so code that reads them earlier
    // gets no usable page.
    EXPECT_DOUBLE_EQ(info.pageWidth + info.paperPageWidth + info.paperPageHeight + info.pageHeight[0], 0);
}

// Four unprintable strips and the alerts expected from them, h for the sides and v for top and
// bottom.
struct AlertCase {
    const char* name;
    bool twoSided;
    std::array<double, 4> strips;  // left, right, top, bottom
    bool h, v;
};

// One-sided pages have the binding margin on the left, so the left strip is held against 120 and
// the right against 72. Two-sided pages swap their margins from one face to the other, so both
// strips are held against the smaller 72. That is why a left strip of 100 passes one-sided and
// raises the alert two-sided.
TEST(BookGeometry, MarginsInsideTheUnprintableStripsRaiseAlerts) {
    // Margins: binding side 120, outer 72, top 72, bottom 96. Comparisons are strict.
    const AlertCase cases[] = {
        {"none", false, {24, 24, 19.2, 19.2}, false, false},
        {"right strip 73, one-sided", false, {0, 73, 0, 0}, true, false},
        {"right strip 73, two-sided", true, {0, 73, 0, 0}, true, false},
        {"left strip 100, one-sided", false, {100, 0, 0, 0}, false, false},
        {"left strip 100, two-sided", true, {100, 0, 0, 0}, true, false},
        {"left strip 121, one-sided", false, {121, 0, 0, 0}, true, false},
        {"right strip exactly 72", false, {0, 72, 0, 0}, false, false},
        {"left strip exactly 72, two-sided", true, {72, 0, 0, 0}, false, false},
        {"top strip 73", false, {0, 0, 73, 0}, false, true},
        {"top strip exactly 72", false, {0, 0, 72, 0}, false, false},
        {"bottom strip 97", true, {0, 0, 0, 97}, false, true},
        {"bottom strip exactly 96", true, {0, 0, 0, 96}, false, false},
        {"both", false, {0, 80, 80, 0}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so the rows compared at the end come from this case alone.
        TraceCapture trace;
        layoutInfo info(96);
        info.rectoVerso = c.twoSided;
        auto p = paper(816, 1056, c.strips[0], c.strips[1], c.strips[2], c.strips[3]);
        // Both alerts start raised, so a case that expects false also shows that preparePage
        // lowers an alert left from an earlier paper.
        p->alertOutsideH = p->alertOutsideV = true;  // cleared first
        info.preparePage(p);
        EXPECT_EQ(p->alertOutsideH, c.h);
        EXPECT_EQ(p->alertOutsideV, c.v);
        // Where both directions fail, the horizontal message must come before the vertical one,
        // because the rows are compared in order.
        std::vector<std::string> expected;
        if (c.h) expected.push_back("OUPS! alertOutside Horizontal!");
        if (c.v) expected.push_back("OUPS! alertOutside Vertical!");
        EXPECT_EQ(trace.rows, expected);
    }
}

TEST(BookGeometry, AnAbsentPaperRaisesOnceTheClampIsDone) {
    layoutInfo info(96);
    // 7 is out of range. Reading 2 afterwards shows that the clamp runs before the paper is looked
    // at, while the page width, which needs the paper, is still 0.
    info.pagesBySheet = 7;
    EXPECT_THROW(info.preparePage(nullptr), plat::NilObjectException);
    EXPECT_EQ(info.pagesBySheet, 2);
    EXPECT_DOUBLE_EQ(info.pageWidth, 0);
}

// Inches are multiplied by the resolution, points by the resolution over 72, and the result is
// rounded to a whole unit: 18 points are 18 x 96 / 72 = 24, and 1 point is 1.33, so 1.
TEST(BookGeometry, InchesAndPointsToEditingUnits) {
    layoutInfo info(96);
    const std::pair<double, int32_t> inches[] = {{1, 96},   {0.75, 72}, {0.875, 84}, {1.25, 120},
                                                 {2.125, 204}, {0.625, 60}, {0.5, 48}, {0, 0}};
    for (auto [in, px] : inches) EXPECT_EQ(info.inch2pix(in), px) << in;
    const std::pair<int32_t, int32_t> points[] = {{12, 16}, {18, 24}, {72, 96}, {1, 1}, {0, 0}};
    for (auto [pt, px] : points) EXPECT_EQ(info.pt2pix(pt), px) << pt;
    // Halves round away from zero: at 100 units an inch, 0.005 inch is half a unit.
    layoutInfo hundred(100);
    // 0.015 inch is 1.5 units. The negative case tells this rounding from adding a half and
    // rounding down, which would turn -1.5 into -1 instead of -2.
    EXPECT_EQ(hundred.inch2pix(0.015), 2);
    EXPECT_EQ(hundred.inch2pix(-0.015), -2);
    layoutInfo r36(36);
    EXPECT_EQ(r36.pt2pix(1), 1);  // 36 / 72 = 0.5
    // A damaged resolution saturates instead of overflowing.
    layoutInfo huge(96);
    // In C++ a double too large for the integer type has no defined conversion, so the value must
    // be limited before the cast.
    huge.editingRes = 1e300;
    EXPECT_EQ(huge.inch2pix(1), INT32_MAX);
}

// The switches, counts and font scale get values that differ from a new layoutInfo's, so a field
// left out of becomes would show up as a default in the copy.
TEST(BookGeometry, BecomesCopiesEveryFieldAndSharesNoArray) {
    layoutInfo from(96);
    from.rectoVerso = true;
    from.pagesBySheet = 2;
    from.whichSheetsToPrint = 2;
    from.withBack = true;
    from.withCover = true;
    from.fontScale = 1.5;
    // Called after pagesBySheet is 2, so the sizes to be copied are those of half a sheet: 1056 /
    // 2 = 528 for the paper page and 336 for the text.
    from.preparePage(paper(1056, 816));
    layoutInfo copy(96);
    copy.becomes(from);
    // Changed after the copy was made. If an array were shared, these numbers would appear in the
    // copy. A new layoutInfo has the same margins of 120 and 96, so the two margin checks speak of
    // sharing, while the 156 of style 3 also proves the copying.
    from.margHoriz[0] = 1;
    from.margVerti[1] = 2;
    from.pageHeight[3] = 3;
    EXPECT_DOUBLE_EQ(copy.margHoriz[0], 120);
    EXPECT_DOUBLE_EQ(copy.margVerti[1], 96);
    EXPECT_DOUBLE_EQ(copy.pageHeight[3], 156);
    EXPECT_TRUE(copy.rectoVerso && copy.withBack && copy.withCover);
    EXPECT_EQ(copy.pagesBySheet, 2);
    EXPECT_EQ(copy.whichSheetsToPrint, 2);
    EXPECT_DOUBLE_EQ(copy.fontScale, 1.5);
    EXPECT_DOUBLE_EQ(copy.pageWidth, 336);
    EXPECT_DOUBLE_EQ(copy.paperPageWidth, 528);
    EXPECT_DOUBLE_EQ(copy.paperPageHeight, 816);
    EXPECT_THROW(copy.becomes(layoutInfoRef()), plat::NilObjectException);
}

// ---- the paper ----

paperSetupNumbers numbers(double hr, double vr, double w, double h, double pw, double ph, double left, double top) {
    // The arguments run: dots per inch across and down, the printable area, the whole paper, and
    // then the paper's corner seen from the printable area's corner. That corner lies outside the
    // printable area, so left and top are negative or 0.
    paperSetupNumbers n;
    n.horizontalResolution = hr;
    n.verticalResolution = vr;
    n.width = w;
    n.height = h;
    n.pageWidth = pw;
    n.pageHeight = ph;
    n.pageLeft = left;
    n.pageTop = top;
    return n;
}

// Printer numbers and the expected result in editing units: width and height for the whole paper,
// inWidth and inHeight for the printable part, and the strips as left, right and top, bottom.
struct PaperCase {
    const char* name;
    paperSetupNumbers setup;
    double width, height, inWidth, inHeight;
    std::array<double, 2> limX, limY;
};

// Dots are divided by the printer's resolution over 96, which is 6.25 at 600. The first strip is
// the negated offset and the second is what remains. In the case that is not centred, 250 dots on
// the left make 40, and 5100 - 4800 - 250 = 50 on the right make 8.
TEST(PaperInformation, PrinterDotsBecomeEditingUnits) {
    const PaperCase cases[] = {
        {"600 dpi letter", numbers(600, 600, 4800, 6360, 5100, 6600, -150, -120), 816, 1056, 768, 1017.6, {24, 24},
         {19.2, 19.2}},
        // Widths scale by 3.125, heights by 6.25.
        {"300 x 600", numbers(300, 600, 2400, 6360, 2550, 6600, -75, -120), 816, 1056, 768, 1017.6, {24, 24},
         {19.2, 19.2}},
        {"to the edge", numbers(600, 600, 5100, 6600, 5100, 6600, 0, 0), 816, 1056, 816, 1056, {0, 0}, {0, 0}},
        {"not centred", numbers(600, 600, 4800, 6360, 5100, 6600, -250, -60), 816, 1056, 768, 1017.6, {40, 8},
         {9.6, 28.8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = paperInfo::make();
        // Raised beforehand to show that prepare leaves it alone. The alerts depend on the
        // margins, which belong to layoutInfo, so preparePage is what sets them.
        p->alertOutsideH = true;
        p->prepare(c.setup, 96);
        EXPECT_NEAR(p->width, c.width, 1e-9);
        EXPECT_NEAR(p->height, c.height, 1e-9);
        EXPECT_NEAR(p->inWidth, c.inWidth, 1e-9);
        EXPECT_NEAR(p->inHeight, c.inHeight, 1e-9);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(p->limX[i], c.limX[i], 1e-9) << i;
            EXPECT_NEAR(p->limY[i], c.limY[i], 1e-9) << i;
        }
        EXPECT_TRUE(p->alertOutsideH);  // the flags are not prepare's
    }
}

// A new paper has no size, no strips and no alert until prepare and preparePage have run.
TEST(PaperInformation, NewPaperIsAllZero) {
    paperInfo p;
    EXPECT_DOUBLE_EQ(p.width + p.height + p.inWidth + p.inHeight + p.limX[0] + p.limX[1] + p.limY[0] + p.limY[1], 0);
    EXPECT_FALSE(p.alertOutsideH || p.alertOutsideV);
}

TEST(PaperInformation, ResolutionsThatAreNotPositiveLeaveZeroAndATrace) {
    // Three cases spoil the printer's resolution and the last one the editing resolution. The one
    // with NAN needs care: a test for zero or less is false for it, so it has to be turned down by
    // asking whether the value is above zero.
    const std::pair<paperSetupNumbers, int32_t> cases[] = {
        {numbers(0, 600, 4800, 6360, 5100, 6600, -150, -120), 96},
        {numbers(600, -1, 4800, 6360, 5100, 6600, -150, -120), 96},
        {numbers(NAN, 600, 4800, 6360, 5100, 6600, -150, -120), 96},
        {numbers(600, 600, 4800, 6360, 5100, 6600, -150, -120), 0},
    };
    for (const auto& [setup, res] : cases) {
        TraceCapture trace;
        auto p = paperInfo::make();
        // Filled with good numbers first. The zeros checked afterwards then prove that the failing
        // call clears the old sizes and doesn't just leave a new paper untouched.
        p->prepare(numbers(600, 600, 4800, 6360, 5100, 6600, -150, -120), 96);
        p->prepare(setup, res);
        EXPECT_DOUBLE_EQ(p->width + p->height + p->inWidth + p->inHeight, 0);
        EXPECT_DOUBLE_EQ(p->limX[0] + p->limX[1] + p->limY[0] + p->limY[1], 0);
        // Exactly one row for two calls: the good call is silent and the failing one reports once
        // instead of raising.
        ASSERT_EQ(trace.rows.size(), 1u);
        EXPECT_NE(trace.rows[0].find("paperInfo.prepare"), std::string::npos);
    }
}

TEST(PaperInformation, APrinterSetupGivesItsPaperAndPrintableArea) {
    plat::PrinterSetup setup;
    setup.paper = plat::PrinterSetup::Paper::Letter;
    setup.resolution = 600;
    // The setup's margins are in points, 72 to an inch, so 18 becomes 24 editing units and 36
    // becomes 48.
    setup.marginLeft = 18;  // a quarter inch
    setup.marginRight = 18;
    setup.marginTop = 36;
    setup.marginBottom = 36;
    auto p = paperInfo::make();
    p->prepare(setup, 96);
    EXPECT_NEAR(p->width, 816, 1e-9);
    EXPECT_NEAR(p->height, 1056, 1e-9);
    EXPECT_NEAR(p->limX[0], 24, 1e-9);
    EXPECT_NEAR(p->limX[1], 24, 1e-9);
    EXPECT_NEAR(p->limY[0], 48, 1e-9);
    EXPECT_NEAR(p->limY[1], 48, 1e-9);
    // The printable width is the paper less both side strips: 816 - 24 - 24 = 768.
    EXPECT_NEAR(p->inWidth, 768, 1e-9);
}

}  // namespace
