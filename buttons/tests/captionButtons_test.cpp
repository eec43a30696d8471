// Jumbo, radio, check and text buttons: their worked sizes and places,
// their skins by state and their clicks.
#include "buttonsFixture.h"

#include "buttons/btnJumbo.h"
#include "buttons/btnText.h"
#include "foundation/trace.h"

namespace {
using namespace buttonsTest;

class CaptionButtons : public Bench {
protected:
    // The base set-up comes first because it installs the library and opens the canvas. The
    // pictures must be there before a test makes its buttons. The pressed and inactive text skins
    // are 24 high against 20 for the normal one, which lets a test see whose height is used.
    void SetUp() override {
        Bench::SetUp();
        lib.add("btn jumbo+ 0", 64, 52);
        lib.add("hi jumbo+ 0", 64, 52);
        lib.add("ico PRINT2", 32, 32);
        lib.add("ico PRINT2 ina", 32, 32);
        lib.add("btn litRound 0", 16, 16);
        lib.add("hi litRound 0", 16, 16);
        lib.add("ico radio 0", 10, 10);
        lib.add("ico radio 1", 10, 10);
        lib.add("btn wtxt", 25, 20);
        lib.add("hi wtxt", 25, 24);
        lib.add("ina wtxt", 25, 24);
        // One counter serves all the buttons of a test, so its clicks add up across them.
        counter = std::make_shared<ClickCounter>();
    }
    std::shared_ptr<ClickCounter> counter;
};

TEST_F(CaptionButtons, RadioSizeLabelAndHitArea) {
    auto r = btnRadioCheck::make(counter, "Left", "litRound", "ico radio", true);
    EXPECT_EQ(r->kind, "Left");
    EXPECT_TRUE(r->canBeToggled);
    EXPECT_FALSE(r->fastResponse);
    EXPECT_EQ(r->toolRepresented, 0);
    // Measures set by hand keep the expected numbers independent of the font.
    r->tMet->width = 40;
    r->tMet->height = 15;
    r->tMet->ascent = 12;
    r->calcWH2();
    // The skin's left half of 8, the offset of 11 and the caption's 40 add up to the width of 59.
    EXPECT_EQ(std::make_tuple(r->width, r->height, r->deltaTX, r->deltaTY, r->topX, r->topY),
              std::make_tuple(59, 16, 11, 4, 8, 8));
    r->moveTo(100, 50);
    freshSurfaces();
    r->draw(event(), viewG, finderG);
    // Around (100, 50) the button starts at 92, 42. The hit area goes 2 pixels beyond it on each
    // side: columns 90 to 152 (92 + 59 + 2 = 153 is the first outside) and rows 40 to 59.
    EXPECT_EQ(fpix(90, 40), r->CLKID->c);
    EXPECT_EQ(fpix(152, 59), r->CLKID->c);
    EXPECT_EQ(fpix(153, 50), kWhite);
    EXPECT_EQ(fpix(89, 50), kWhite);
    // This point lies in the 16 pixel skin but outside the 10 pixel state picture, which starts at
    // 95, 45.
    EXPECT_EQ(vpix(93, 43), lib.colour("btn litRound 0"));
    EXPECT_EQ(vpix(100, 50), lib.colour("ico radio 0"));  // the state picture centred on the skin
    // Selected: no hit area; inactive: none either.
    r->state = 1;
    // New surfaces are needed for each look, since hit pixels left by the draw before would still
    // be there.
    freshSurfaces();
    r->draw(event(), viewG, finderG);
    EXPECT_EQ(fpix(100, 50), kWhite);
    EXPECT_EQ(vpix(100, 50), lib.colour("ico radio 1"));
    // Back to unselected, so that only the inactive flag can account for the missing hit area.
    r->state = 0;
    r->inactif = true;
    freshSurfaces();
    r->draw(event(), viewG, finderG);
    EXPECT_EQ(fpix(100, 50), kWhite);
}

TEST_F(CaptionButtons, RadioAndCheckClicks) {
    // False as the last argument gives a button that flips at every click; true gives one that
    // goes to 1 and stays there.
    auto check = btnRadioCheck::make(counter, "Bold", "litRound", "ico radio", false);
    check->moveTo(100, 100);
    auto radio = btnRadioCheck::make(counter, "Left", "litRound", "ico radio", true);
    radio->moveTo(100, 200);
    show({check, radio});
    click(100, 100);
    EXPECT_EQ(check->state, 1);
    // The counter saw state 1, so the flip comes before the report.
    EXPECT_EQ(counter->stateThen, 1);
    click(100, 100);
    EXPECT_EQ(check->state, 0);
    EXPECT_EQ(counter->clicks, 2);
    // Released off the button: no flip, no report, and the mark does not move.
    ASSERT_TRUE(press(100, 100));
    EXPECT_EQ(check->icon[0]->loc()->yi(), 100);
    drag(400, 400);
    release(400, 400);
    EXPECT_EQ(check->state, 0);
    EXPECT_EQ(counter->clicks, 2);
    // A radio button: selected by a click, then it ignores clicks.
    click(100, 200);
    EXPECT_EQ(radio->state, 1);
    // The redraw takes the selected radio button's area out of the hit picture before the next
    // click.
    canvas->drawRemote();
    pause();
    click(100, 200);
    EXPECT_EQ(radio->state, 1);
    // Two reports from the check button and one from the radio button.
    EXPECT_EQ(counter->clicks, 3);
}

TEST_F(CaptionButtons, JumboLayoutAndLooks) {
    auto j = btnJumbo::make(counter, "Print", "ico PRINT2");
    EXPECT_EQ(j->kind, "Print");
    EXPECT_FALSE(j->normalyHidden);
    EXPECT_TRUE(j->fastResponse);
    j->tMet->width = 41;
    j->tMet->height = 11;
    j->tMet->ascent = 9;
    j->layoutCaption();
    // 20 is half the caption's 41, rounded down. An icoY of 5 lifts the icon above the centre,
    // hence 100 - 5 = 95 below.
    EXPECT_EQ(std::make_tuple(j->icoY, j->deltaTX, j->deltaTY), std::make_tuple(5, 20, 24));
    j->moveTo(200, 100);
    EXPECT_EQ(j->icon[0]->loc()->xi(), 200);
    EXPECT_EQ(j->icon[0]->loc()->yi(), 95);
    EXPECT_EQ(j->icon[1]->loc()->yi(), 95);
    EXPECT_EQ(j->tMet->tSize, 9);
    EXPECT_TRUE(j->tMet->tBold);
    freshSurfaces();
    j->draw(event(), viewG, finderG);
    // The skin covers 168 to 231 across, while the icon begins at 184 and the caption at 180, so
    // this point shows bare skin.
    EXPECT_EQ(vpix(170, 120), lib.colour("btn jumbo+ 0"));  // the skin shows at rest
    EXPECT_EQ(vpix(200, 95), lib.colour("ico PRINT2"));
    j->inactif = true;
    freshSurfaces();
    j->draw(event(), viewG, finderG);
    EXPECT_EQ(vpix(200, 95), lib.colour("ico PRINT2 ina"));
}

TEST_F(CaptionButtons, TextButtonWidthsCaptionAndSkinColumns) {
    auto t = btnText::make(counter, "Cancel", 120);
    struct Case {
        // The caption needs 8 pixels on each side: 150 + 16 = 166 exceeds the minimum of 120, and
        // 10 + 16 = 26 applies when there is none. A caption of 50 needs just 66, so 120 holds and
        // it starts at (120 - 50) / 2 = 35.
        int caption, widthMin, width, captionStart;
    } cases[] = {{50, 120, 120, 35}, {150, 120, 166, 8}, {10, 0, 26, 8}};
    for (const auto& c : cases) {
        t->tMet->width = c.caption;
        t->widthMin = c.widthMin;
        t->calcWH();
        EXPECT_EQ(t->width, c.width);
        EXPECT_EQ(std::max(8, (t->width - c.caption) / 2), c.captionStart);
    }
    t->tMet->width = 50;
    t->widthMin = 120;
    t->calcWH();
    EXPECT_EQ(t->height, 20);
    t->moveTo(100, 50);
    freshSurfaces();
    t->draw(event(), viewG, finderG);
    // Left end, stretched middle, right end, in drawing order. The 120 wide button starts at 40;
    // the middle fills 120 - 24 = 96 columns from source column 12 alone. The right end takes 13
    // columns from that same column 12, so the parts cover 12 + 96 + 13 = 121.
    const std::vector<Part> skin = {
        {"btn wtxt", 40, 40, 12, 20, 0, 0, 12, 20},
        {"btn wtxt", 52, 40, 96, 20, 12, 0, 1, 20},
        {"btn wtxt", 148, 40, 13, 20, 12, 0, 13, 20},
    };
    EXPECT_EQ(viewG->parts, skin);
    EXPECT_EQ(vpix(160, 45), lib.colour("btn wtxt"));  // 121 columns, 40 to 160
    EXPECT_EQ(vpix(161, 45), kWhite);
    // The hit area follows the width of 120 and not the 121 drawn columns: 40 - 2 = 38 up to 40 +
    // 120 + 2 = 162, exclusive.
    EXPECT_EQ(fpix(38, 38), t->CLKID->c);
    EXPECT_EQ(fpix(161, 61), t->CLKID->c);
    EXPECT_EQ(fpix(162, 50), kWhite);

    // Inactive wins over a press, and the highlighted skin needs both the press and the mouse over
    // the button.
    struct Look {
        bool inactive, pressed;
        int mOver;
        const char* skin;
    } looks[] = {{true, true, 1, "ina wtxt"}, {false, true, 1, "hi wtxt"}, {false, true, 0, "btn wtxt"}, {false, false, 1, "btn wtxt"}};
    for (const auto& l : looks) {
        t->inactif = l.inactive;
        t->pressed = l.pressed;
        t->mOver = l.mOver;
        freshSurfaces();
        t->draw(event(), viewG, finderG);
        // Stops the test here on a wrong count, because the next lines index the first part.
        ASSERT_EQ(viewG->parts.size(), 3u);
        EXPECT_EQ(viewG->parts[0].name, l.skin);
        EXPECT_EQ(viewG->parts[0].dh, 20);  // drawn at the normal skin's height
        EXPECT_EQ(fpix(100, 50), t->CLKID->c);  // every state has its hit area
    }
}

TEST_F(CaptionButtons, TextButtonBaselineShiftsWhileHeldOver) {
    auto t = btnText::make(counter, "Cancel", 120);
    t->moveTo(100, 50);
    show({t});
    // Rows are scanned downwards, so the last dark one found is the lowest; -1 means none. The
    // threshold relies on the order in which the pictures were added: the normal and pressed skins
    // get reds of 153 and 190, above 120, so they don't count as ink.
    auto lowestInk = [&] {
        int lowest = -1;
        for (int y = 40; y < 62; ++y)
            for (int x = 60; x < 140; ++x)
                if (canvas->bufferView->Graphics()->Pixel(x, y).r < 120) lowest = y;
        return lowest;
    };
    const int atRest = lowestInk();
    ASSERT_TRUE(press(100, 50));
    // lowestInk reads the canvas's buffer, so each change of state needs a redraw before it is
    // measured.
    canvas->drawRemote();
    EXPECT_EQ(lowestInk(), atRest + 1);
    drag(300, 300);  // off: the normal skin, no report at a release there
    canvas->drawRemote();
    EXPECT_EQ(lowestInk(), atRest);
    // Coming back before the release makes it a click again; the second press ends outside and
    // leaves the count at 1.
    drag(100, 50);
    release(100, 50);
    EXPECT_EQ(counter->clicks, 1);
    ASSERT_TRUE(press(100, 50));
    drag(300, 300);
    release(300, 300);
    EXPECT_EQ(counter->clicks, 1);
    t->inactif = true;
    canvas->drawRemote();
    pause();
    EXPECT_FALSE(press(100, 50));  // refused, and offered to nobody else
    release(100, 50);
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(CaptionButtons, TextButtonWithoutItsSkinIsStillBuilt) {
    // Emptied before the button is made, so its skin lookup finds nothing.
    lib.clear();
    struct Catch : trace::ListSink {
        std::vector<std::string> lines;
        void AddRow(const std::string& t) override { lines.push_back(t); }
        int ListCount() const override { return int(lines.size()); }
        void setScrollPosition(int) override {}
        int Height() const override { return 0; }
    } catcher;
    auto* previous = trace::putplace;
    trace::putplace = &catcher;
    auto t = btnText::make(nullptr, "OK", 20);
    // The catcher is local and must not stay installed after the test. Putting the earlier sink
    // back straight after construction also limits the count of one line to what construction
    // traced.
    trace::putplace = previous;
    EXPECT_EQ(t->height, 20);
    ASSERT_EQ(catcher.lines.size(), 1u);
    EXPECT_NE(catcher.lines[0].find("btn wtxt"), std::string::npos);
    t->moveTo(100, 50);
    freshSurfaces();
    t->draw(event(), viewG, finderG);
    // The button's top is at 50 - 10 = 40, so this point is just inside it.
    EXPECT_NE(vpix(100, 42), kWhite);  // the plain drawn skin
    EXPECT_EQ(fpix(100, 50), t->CLKID->c);
}

}  // namespace
