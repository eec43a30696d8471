// The click shield, the separator, the measured text item and the anchor
// that stacks text items and hands the choice on.
#include "menu_fixture.h"

#include "canvas/menus/globDrelFont.h"
#include "canvas/menus/uiTextMeasure.h"
#include "foundation/mathAndGraphics.h"

namespace {

// A responder that records what reaches it.
class Recorder : public uiSprite {
public:
    // The comma expression logs first and then yields true, so a forwarded press comes back as
    // taken.
    bool mouseDown(const uiEventRef&) override { return log("down"), true; }
    void mouseEnter(const uiEventRef&) override { log("enter"); }
    void mouseDrag(const uiEventRef&, const uiEventRef&) override { log("drag"); }
    void mouseLeave(const uiEventRef&) override { log("leave"); }
    void mouseMove(const uiEventRef&) override { log("move"); }
    void mouseUp(const uiEventRef&, const uiEventRef&) override { log("up"); }
    void nextFrame(const uiEventRef&) override { log("tick"); }
    bool keyDown(const uiEventRef&, const std::string&) override { return log("key"), true; }
    // The blank goes only between entries, so the whole sequence can be compared as one exact
    // string.
    void log(const std::string& s) { calls += (calls.empty() ? "" : " ") + s; }
    std::string calls;
};

// Every mouse operation and a tick on the shield, moving or still.
std::string forwarded(const btnFantomRef& shield, const std::shared_ptr<Recorder>& r, bool still) {
    r->calls.clear();
    // The event has no canvas; only its still flag matters to the forwarding checked here.
    auto ev = uiEvent::make(nullptr);
    ev->still = still;
    const bool taken = shield->mouseDown(ev);
    shield->mouseEnter(ev);
    shield->mouseDrag(ev, ev);
    shield->mouseLeave(ev);
    shield->mouseMove(ev);
    shield->mouseUp(ev, ev);
    shield->nextFrame(ev);
    // Keys and the wheel are refused outright. The recorder would log a forwarded key, so the
    // expected strings also prove that none got through.
    EXPECT_FALSE(shield->keyDown(ev, "a"));
    EXPECT_FALSE(shield->mouseWheel(ev, 0, 1));
    // The suffix shows what the shield itself returned, which can differ from what the responder
    // was sent.
    return r->calls + (taken ? " [taken]" : "");
}

TEST(MenuShield, ForwardsTheMouseUnlessInactiveOrStill) {
    auto r = std::make_shared<Recorder>();
    auto shield = btnFantom::make(r, 1);
    ASSERT_NE(shield->CLKID, nullptr);
    EXPECT_EQ(shield->lequel, 1);
    EXPECT_EQ(forwarded(shield, r, false), "down enter drag leave move up tick [taken]");
    // A still event loses its drag and move but keeps the press, enter, leave, release and tick.
    EXPECT_EQ(forwarded(shield, r, true), "down enter leave up tick [taken]");
    shield->inactif = true;
    // Inactive, the shield passes on the drag alone and no longer takes the press. A still drag is
    // dropped as well, so the last combination forwards nothing.
    EXPECT_EQ(forwarded(shield, r, false), "drag");
    EXPECT_EQ(forwarded(shield, r, true), "");
    // Without a responder nothing is taken.
    auto lone = btnFantom::make(nullptr, 0);
    EXPECT_FALSE(lone->mouseDown(uiEvent::make(nullptr)));
}

TEST(MenuSeparator, ReservesANineHighBandAndAnswersNothing) {
    auto s = menuPopupSection::make();
    EXPECT_EQ(s->CLKID, nullptr);
    // The separator has no layout of its own: whoever adds it sets y, and getBounds builds the
    // band from that. Its zero width keeps it from widening a panel.
    s->y = 60;
    bRectRef b = s->getBounds();
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(b->y(), 60);
    EXPECT_EQ(b->w(), 0);
    EXPECT_EQ(b->h(), 9);
    EXPECT_TRUE(s->isDeactivated());
    EXPECT_FALSE(s->byKeydown(""));
    EXPECT_FALSE(s->byKeydown("1"));
}

// Builds the face that the item is expected to measure with. Font, size and weight must all agree
// with the item's, or the exact comparisons below fail.
bTextFace boldFace(const std::string& font, int size) {
    bTextFace f;
    f.tFont = font;
    f.tSize = size;
    f.tBold = true;
    return f;
}

TEST(MenuTextItem, MeasuresItsTextAsItIsDrawnAndCompletesTheBag) {
    // The item keeps the caller's bag and writes missing defaults into it, so the checks can read
    // them back through the same reference.
    auto bag = someParams::make("bold", false);
    auto item = menuPopupText::make("Apply Chapter Style", 34, "2", bag);
    // The bag's defaults are stored; its "bold" stays as given.
    EXPECT_EQ(bag->Value("color"), plat::Variant(plat::Color(0, 0, 0)));
    EXPECT_EQ(bag->Value("font").stringValue(), globDrel::theFontSystem);
    EXPECT_EQ(bag->Value("size").intValue(), 12);
    EXPECT_FALSE(bag->Value("bold").boolValue());
    // Measured bold, as drawn, whatever the bag's weight.
    const auto bold = uiTextMeasure::measure("Apply Chapter Style", boldFace(globDrel::theFontSystem, 12));
    bTextFace plainFace = boldFace(globDrel::theFontSystem, 12);
    plainFace.tBold = false;
    // Guards the test itself: if bold were no wider than plain in this font, the width check below
    // could not tell which weight was measured.
    ASSERT_GT(bold.width, uiTextMeasure::measure("Apply Chapter Style", plainFace).width);
    EXPECT_EQ(item->bounds->x(), 0);
    EXPECT_EQ(item->bounds->y(), 34);
    EXPECT_EQ(item->bounds->w(), bold.width);
    // One pixel is added above the text and one below. The baseline therefore lies at the top, 34,
    // plus the ascent plus that one pixel.
    EXPECT_EQ(item->bounds->h(), bold.height + 2);
    EXPECT_EQ(item->myYtxt, 34 + bold.ascent + 1);
    EXPECT_EQ(item->getBounds(), item->bounds);
    EXPECT_EQ(item->lequel, 0);
    EXPECT_TRUE(item->resp.expired());

    // A bag with its own size keeps it; bold by default.
    auto big = someParams::make("size", 18);
    auto bigItem = menuPopupText::make("Apply Chapter Style", 0, "x", big);
    EXPECT_EQ(big->Value("size").intValue(), 18);
    EXPECT_TRUE(big->Value("bold").boolValue());
    // The size in the bag drives the measurement: 18 gives a taller row than 12.
    EXPECT_GT(bigItem->bounds->h(), item->bounds->h());

    // A null bag is refused, since the defaults have to be stored somewhere.
    EXPECT_THROW(menuPopupText::make("x", 0, "x", nullptr), plat::NilObjectException);
}

TEST(MenuTextItem, KeyComparesWithoutCaseAndItemsAreNeverDeactivated) {
    // The key starts with an accented capital, so the comparison has to fold case beyond plain
    // ASCII letters.
    auto item = menuPopupText::make("Élan", 0, "Ét", someParams::make());
    EXPECT_TRUE(item->byKeydown("ét"));
    EXPECT_TRUE(item->byKeydown("ÉT"));
    // The whole key is compared and the accent counts, so a bare e is no match.
    EXPECT_FALSE(item->byKeydown("e"));
    auto two = menuPopupText::make("Two", 0, "2", someParams::make());
    EXPECT_TRUE(two->byKeydown("2"));
    // The two flags are independent: an item set inactive still says that it is not deactivated.
    // What keeps it from being chosen is the hit area it no longer paints.
    two->inactif = true;
    EXPECT_FALSE(two->isDeactivated());
}

class MenuTextDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        view = plat::Picture::NewPicture(300, 120, 32);
        finder = plat::Picture::NewPicture(300, 120, 32);
        // Only the hit-test picture uses the old renderer. Its pixels are compared with the item's
        // exact hit colour.
        finder->Graphics()->setUseOldRenderer(true);
        bv = std::make_shared<bGraphics>(view->Graphics());
        bf = std::make_shared<bGraphics>(finder->Graphics());
        // Blue for active and red for inactive text, so one matching pixel is enough to tell which
        // entry of the bag was used.
        bag = someParams::make("color", plat::Color(0, 0, 200), "colorInactif", plat::Color(200, 0, 0));
        item = menuPopupText::make("MMMM", 34, "1", bag);
    }
    // With the area at (8, 4), width 200, margins (8, 4).
    void drawIt(bool highlighted) {
        // The row starts at area y 4 plus item y 34, which is 38. It begins at x 8 - 8 = 0 and is
        // 200 + 2 * 8 = 216 wide, so its last column is 215.
        item->deltaDraw(nullptr, bv, bf, bRect::make(8, 4, 200, 100), bPoint::make(8, 4), plat::Color(0, 150, 0),
                        highlighted);
    }
    // Whether some pixel of the row range, between x0 and x1, has the colour.
    bool anyPixel(const plat::PictureRef& p, int x0, int x1, plat::Color c) {
        // Scans only the rows of the item, from 38 down. Glyph edges may be blended, so callers
        // ask for a single pixel of the pure colour.
        for (int y = 38; y < 38 + int(item->bounds->h()); ++y)
            for (int x = x0; x < x1; ++x)
                if (p->Graphics()->Pixel(x, y) == c) return true;
        return false;
    }
    plat::PictureRef view, finder;
    bGraphicsRef bv, bf;
    someParamsRef bag;
    menuPopupTextRef item;
};

TEST_F(MenuTextDrawing, HighlightBarAndHitAreaSpanThePanel) {
    drawIt(true);
    const int h = int(item->bounds->h());
    const plat::Color hit = item->CLKID->c;
    auto fp = [&](int x, int y) { return finder->Graphics()->Pixel(x, y); };
    auto vp = [&](int x, int y) { return view->Graphics()->Pixel(x, y); };
    EXPECT_EQ(fp(0, 38), hit);
    EXPECT_EQ(fp(215, 38), hit);
    EXPECT_EQ(fp(215, 38 + h - 1), hit);
    // Column 216 and the rows just above and below stay white, so neighbouring rows can't claim
    // each other's mouse positions.
    EXPECT_EQ(fp(216, 38), kWhite);
    EXPECT_EQ(fp(100, 37), kWhite);
    EXPECT_EQ(fp(100, 38 + h), kWhite);
    EXPECT_EQ(vp(0, 38), plat::Color(0, 150, 0));
    EXPECT_EQ(vp(215, 38 + h - 1), plat::Color(0, 150, 0));
    EXPECT_EQ(vp(216, 38), kWhite);
    // White text from x 10 on, none before.
    EXPECT_TRUE(anyPixel(view, 10, 60, kWhite));
    // The picture itself is white, so finding no white here also shows that the bar covers the
    // left margin.
    EXPECT_FALSE(anyPixel(view, 0, 10, kWhite));
}

TEST_F(MenuTextDrawing, TextColourFollowsTheBagAndAnInactiveItemPaintsNoHitArea) {
    drawIt(false);
    EXPECT_TRUE(anyPixel(view, 10, 60, plat::Color(0, 0, 200)));
    EXPECT_EQ(view->Graphics()->Pixel(0, 38), kWhite);  // no bar
    EXPECT_EQ(finder->Graphics()->Pixel(5, 40), item->CLKID->c);

    // Both pictures are wiped, or pixels of the active drawing could satisfy or spoil the checks
    // that follow.
    finder->Graphics()->ClearRect(0, 0, 300, 120);
    view->Graphics()->ClearRect(0, 0, 300, 120);
    item->inactif = true;
    drawIt(false);
    EXPECT_TRUE(anyPixel(view, 10, 60, plat::Color(200, 0, 0)));
    // With no hit colour painted, a lookup at this row finds whatever lies beneath the item.
    EXPECT_FALSE(anyPixel(finder, 0, 216, item->CLKID->c));

    // Without "colorInactif" the inactive text is black, and the bag gains nothing.
    view->Graphics()->ClearRect(0, 0, 300, 120);
    auto plain = menuPopupText::make("MMMM", 34, "1", someParams::make());
    plain->inactif = true;
    plain->deltaDraw(nullptr, bv, bf, bRect::make(8, 4, 200, 100), bPoint::make(8, 4), plat::Color(0, 150, 0), false);
    EXPECT_TRUE(anyPixel(view, 10, 60, plat::Color(0, 0, 0)));
    // Drawing must not store its fallback colour: the bag may be shared by other items, which
    // would then pick it up.
    EXPECT_FALSE(plain->sty->itHas("colorInactif"));
}

TEST_F(MenuTest, AnchorStacksItsTextItemsWithOneStyle) {
    anchor->addStart(nullptr, true);
    // An empty list has no last item, so the result is null.
    EXPECT_EQ(anchor->getLast(), nullptr);
    auto first = anchor->addSimple("Apply Chapter Style", 1);
    // Each item is placed at renduY, which then grows by the item's height. The second one
    // therefore starts where the first ends.
    auto second = anchor->addSimple("Apply Excerpt Style", 2);
    EXPECT_EQ(first->bounds->y(), 0);
    EXPECT_EQ(second->bounds->y(), first->bounds->h());
    EXPECT_EQ(anchor->renduY, first->bounds->h() + second->bounds->h());
    EXPECT_EQ(first->myKey, "1");
    EXPECT_EQ(second->myKey, "2");
    // All items of a list share the anchor's bag itself, so a change to the bag reaches each of
    // them.
    EXPECT_EQ(first->sty, anchor->sty);
    EXPECT_EQ(second->sty, anchor->sty);
    EXPECT_EQ(anchor->sty->Value("font").stringValue(), "Verdana");
    EXPECT_EQ(anchor->sty->Value("size").intValue(), 12);
    EXPECT_EQ(anchor->sty->Value("color").colorValue(), mathAndGraphics::HSB(214, 75, 55));
    EXPECT_EQ(anchor->sty->Value("colorInactif").colorValue(), mathAndGraphics::HSB(214, 35, 65));
    EXPECT_EQ(anchor->getLast(), second);

    // A gap raised by the owner, a keyed item kept as last.
    anchor->renduY += 8;
    const double y = anchor->renduY;
    anchor->addSimpleAsLast("Insert Page Break", "break");
    EXPECT_EQ(anchor->last->bounds->y(), y);
    EXPECT_EQ(anchor->last->myKey, "break");
    EXPECT_EQ(anchor->getLast(), anchor->last);
    anchor->addSimpleAsLast("Other", 7);
    // A numeric key is stored as text, as with addSimple, and last now points at the newer item.
    EXPECT_EQ(anchor->last->myKey, "7");
    EXPECT_EQ(anchor->items->uBound(), 3);

    // Opened, the popup's area is the widest item by the sum of the heights.
    ASSERT_TRUE(open(100, 100));
    double widest = 0;
    for (int i = 0; i <= anchor->items->uBound(); ++i)
        widest = std::max(widest, std::dynamic_pointer_cast<menuPopupText>(anchor->items->get(i))->bounds->w());
    EXPECT_EQ(anchor->menu->bounds->w(), widest);
    // The height includes the gap of 8, since the area reaches from the top to the bottom of the
    // last item.
    EXPECT_EQ(anchor->menu->bounds->h(), anchor->renduY);
    // Opening is what links the items to the popup. Both links are weak, so an item does not keep
    // its menu alive.
    EXPECT_EQ(first->myMenu.lock(), anchor->menu);
    EXPECT_EQ(first->resp.lock(), anchor->menu);
    popSystem::hidePop(move);

    // A new list starts again at 0; without colours the bag holds font and size.
    anchor->addStart(nullptr, false);
    EXPECT_EQ(anchor->items->uBound(), -1);
    // The count is taken before an item is added, because building one completes the bag with the
    // default colour, as the check for black shows.
    EXPECT_EQ(anchor->sty->Count(), 2);
    auto again = anchor->addSimple("Apply Text Style", 3);
    EXPECT_EQ(again->bounds->y(), 0);
    EXPECT_EQ(anchor->sty->Value("color").colorValue(), plat::Color(0, 0, 0));

    // A given bag is completed in place, not copied.
    auto mine = someParams::make("size", 14);
    anchor->addStart(mine, true);
    // The caller's own bag is in use, so the colours that addStart adds become visible to the
    // caller.
    EXPECT_EQ(anchor->sty, mine);
    EXPECT_TRUE(mine->itHas("color"));

    menuAnchor fresh;
    // addStart has to come first: without it there is no bag to give to the item, and the call
    // throws.
    EXPECT_THROW(fresh.addSimple("x", 1), plat::NilObjectException);
    EXPECT_EQ(fresh.loc->x, 100);
    EXPECT_EQ(fresh.loc->y, 100);
}

TEST_F(MenuTest, AnchorOpensTakesThePressAndReportsTheChoice) {
    fillThree();
    ASSERT_TRUE(open(120, 90));
    EXPECT_TRUE(isOpen());
    // The press is redirected to the popup, so the drags and the release that belong to it go to
    // the menu rather than to the sprite that was pressed.
    EXPECT_EQ(press->target, anchor->menu);
    EXPECT_EQ(press->sp, anchor->menu);
    EXPECT_EQ(anchor->loc->x, 120);
    EXPECT_EQ(anchor->loc->y, 90);
    EXPECT_EQ(anchor->menu->outBounds->x(), 120);
    EXPECT_EQ(anchor->menu->currentSelected, nullptr);
    // The popup holds its owner weakly, and this link lasts only while the menu is open.
    EXPECT_FALSE(anchor->menu->waitingForMe.expired());

    // Opening again while open: the owner first hears of nothing chosen.
    ASSERT_TRUE(open(150, 95));
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(anchor->menu->outBounds->x(), 150);

    // Taken after the second opening, because the items move with the panel. They hold again for
    // the third opening, which uses the same point.
    auto [x, y] = middleOf(0);
    drag(x, y);
    release(x, y);
    EXPECT_EQ(owner->choices, (std::vector<std::string>{"nil", "1"}));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(anchor->menu->waitingForMe.expired());
    // The canvas redraws on the next tick and the two after it.
    EXPECT_EQ(canvas->emptyRefresh, 2);

    // Without an owner, a choice closes the popup and is reported to no one.
    anchor->myResp.reset();
    ASSERT_TRUE(open(150, 95));
    drag(x, y);
    release(x, y);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(owner->choices.size(), 2u);
}

}  // namespace
