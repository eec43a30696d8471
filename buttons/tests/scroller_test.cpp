// The skinned scroll bar: every piece at its worked pixel place.
#include "buttonsFixture.h"

#include <algorithm>

#include "buttons/btnScroller.h"
#include "canvas/scrollMetrics.h"

namespace {
using namespace buttonsTest;

class FixedThumb : public scrollABLE {
public:
    int32_t start = 0, length = 50;
    void scrollDirectThumb(const uiEventRef&, double, int32_t) override {}
    // Overwrites the thumb fields whatever the bar measured, so a test moves or shrinks the thumb
    // by changing the two members before a draw.
    void getScrollData(const scrollMetricsRef& m, int32_t) override {
        m->tStart = start;
        m->tDim = length;
    }
    void scrollDeltaLine(const uiEventRef&, const scrollMetricsRef&, int32_t, int32_t) override {}
    void scrollDeltaPage(const uiEventRef&, const scrollMetricsRef&, int32_t, int32_t) override {}
};

class Scrollers : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        // Along the bar the 20 pixels split into a cap of 2, a middle of 16 starting at 2, and a
        // cap of 2 starting at 18; the expected source rectangles follow from this.
        for (const char* n : {"fond scrollerH", "creux scrollerH", "ico scrollergripH"}) lib.add(n, 20, 16);
        for (const char* n : {"fond scrollerV", "creux scrollerV", "ico scrollergripV"}) lib.add(n, 16, 20);
        lib.add("ico arrowleft", 12, 16);
        lib.add("ico arrowright", 12, 16);
        lib.add("ico arrowup", 14, 12);
        lib.add("ico arrowdown", 14, 12);
        thumb = std::make_shared<FixedThumb>();
    }
    // Bounds must be set beforehand, or the list comes back empty. The parts start afresh with
    // each call, so counts are for one draw.
    std::vector<Part> drawn(const btnScrollerRef& s) {
        freshSurfaces();
        s->draw(event(), viewG, finderG);
        return viewG->parts;
    }
    std::shared_ptr<FixedThumb> thumb;
};

TEST_F(Scrollers, HorizontalBarPiecesArrowsAndThumb) {
    auto s = btnScroller::make(thumb, 480, 90, 0);
    s->setBounds(0, 500, 800, 16);
    // A part is its name, target rectangle, then source rectangle. The hollow runs from 480 to 800
    // - 90 = 710; its picture starts 2 earlier and ends 2 later, and bar caps then cover those
    // edges. Arrows stand 1 pixel off: 480 - 12 - 1 = 467 and 710 + 1 = 711. The thumb box is 1
    // larger at both ends, 479 with width 52, and the grip is centred in it: 479 + 26 - 10 = 495.
    const std::vector<Part> expected = {
        {"creux scrollerH", 478, 500, 234, 16, 2, 0, 16, 16},
        {"fond scrollerH", 0, 500, 478, 16, 2, 0, 16, 16},
        {"fond scrollerH", 478, 500, 2, 16, 18, 0, 2, 16},
        {"fond scrollerH", 710, 500, 2, 16, 0, 0, 2, 16},
        {"fond scrollerH", 712, 500, 88, 16, 2, 0, 16, 16},
        {"ico arrowleft", 467, 500, 12, 16, 0, 0, 12, 16},
        {"ico arrowright", 711, 500, 12, 16, 0, 0, 12, 16},
        {"fond scrollerH", 479, 500, 2, 16, 0, 0, 2, 16},
        {"fond scrollerH", 481, 500, 48, 16, 2, 0, 16, 16},
        {"fond scrollerH", 529, 500, 2, 16, 18, 0, 2, 16},
        {"ico scrollergripH", 495, 501, 20, 16, 0, 0, 20, 16},
    };
    EXPECT_EQ(drawn(s), expected);
    EXPECT_EQ(s->helper->sDim, 230);  // the visible hollow, x 480 to 709
    EXPECT_EQ(vpix(531, 505), lib.colour("creux scrollerH"));  // right of the thumb
    EXPECT_EQ(vpix(709, 505), lib.colour("creux scrollerH"));
    EXPECT_EQ(vpix(710, 505), lib.colour("fond scrollerH"));
    EXPECT_EQ(fpix(0, 500), s->CLKID->c);  // the whole bar is its hit area
    EXPECT_EQ(fpix(799, 515), s->CLKID->c);
}

TEST_F(Scrollers, VerticalBarTrackAndOrientationTwo) {
    // Orientation 2 is turned into 1, so both rounds must give the same vertical bar.
    for (int orientation : {1, 2}) {
        auto s = btnScroller::make(thumb, 120, 120, orientation);
        EXPECT_EQ(s->orientation, 1);
        s->setBounds(785, 0, 15, 700);
        const auto parts = drawn(s);
        // Stops the test before parts[10] could be read out of range.
        ASSERT_GE(parts.size(), 11u);
        // The hollow spans 120 to 700 - 120 = 580, so its picture starts at 118 and is 460 + 4 =
        // 464 long.
        EXPECT_EQ(parts[0], (Part{"creux scrollerV", 785, 118, 16, 464, 0, 2, 16, 16}));
        EXPECT_EQ(parts[2], (Part{"fond scrollerV", 785, 118, 16, 2, 0, 18, 16, 2}));
        EXPECT_EQ(parts[3], (Part{"fond scrollerV", 785, 580, 16, 2, 0, 0, 16, 2}));
        EXPECT_EQ(parts[5], (Part{"ico arrowup", 786, 120 - 12 - 1, 14, 12, 0, 0, 14, 12}));
        EXPECT_EQ(parts[6], (Part{"ico arrowdown", 786, 581, 14, 12, 0, 0, 14, 12}));
        EXPECT_EQ(parts[10], (Part{"ico scrollergripV", 787, 119 + 26 - 10, 16, 20, 0, 0, 16, 20}));
        // The thumb box covers 119 to 170, so 171 is the first hollow pixel below it.
        EXPECT_EQ(vpix(790, 171), lib.colour("creux scrollerV"));
        EXPECT_EQ(vpix(790, 579), lib.colour("creux scrollerV"));
        EXPECT_EQ(vpix(790, 580), lib.colour("fond scrollerV"));
    }
}

TEST_F(Scrollers, ShortThumbMissingPicturesAndUnsetBounds) {
    auto s = btnScroller::make(thumb, 480, 90, 0);
    EXPECT_TRUE(drawn(s).empty());  // no bounds yet: nothing
    s->setBounds(0, 500, 800, 16);
    thumb->length = 1;  // a thumb box of 3 pixels: its two caps only
    auto parts = drawn(s);
    // Four bar pieces, the hollow and two arrows make 7, plus two caps. A box of 479 to 481 leaves
    // no room for a middle or grip, and the caps overlap at 480.
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts[7], (Part{"fond scrollerH", 479, 500, 2, 16, 0, 0, 2, 16}));
    EXPECT_EQ(parts[8], (Part{"fond scrollerH", 480, 500, 2, 16, 18, 0, 2, 16}));

    // Without arrows, hollow and grip the rest is still drawn.
    lib.clear();
    lib.add("fond scrollerH", 20, 16);
    thumb->length = 50;
    auto bare = btnScroller::make(thumb, 480, 90, 0);
    bare->setBounds(0, 500, 800, 16);
    parts = drawn(bare);
    // Four bar pieces and the three of the thumb remain.
    EXPECT_EQ(parts.size(), 7u);
    EXPECT_TRUE(std::none_of(parts.begin(), parts.end(), [](const Part& p) { return p.name != "fond scrollerH"; }));

    // Without the bar picture: the base's plain boxes, and the arrows it has.
    lib.clear();
    lib.add("ico arrowleft", 12, 16);
    auto plain = btnScroller::make(thumb, 480, 90, 0);
    plain->setBounds(0, 500, 800, 16);
    parts = drawn(plain);
    // The plain boxes are not recorded as parts, so the one arrow picture is the whole list; the
    // boxes are checked by pixel.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "ico arrowleft");
    EXPECT_EQ(vpix(300, 508), plat::Color(136, 136, 136));  // the base's start box
    EXPECT_EQ(fpix(300, 508), plain->CLKID->c);
}

}  // namespace
