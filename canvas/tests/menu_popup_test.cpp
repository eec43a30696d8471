// The popup menu: placement on the canvas, click against drag selection, the
// still hold, the shield, items never chosen, edge scrolling, keys, the
// background and the close from outside.
#include "menu_fixture.h"

#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"

namespace {

// A popup holding one fixed item of that size, prepared for the owner.
menuPopupRef popupOf(double w, double h, const uiListRef& list, const menuPopupTriggableRef& owner) {
    // The list must be filled before prepare, which measures the items to size the panel. The null
    // argument means that no item is selected at the start.
    auto popup = menuPopup::make();
    list->add(std::make_shared<FixedItem>(0, w, h));
    popup->prepare(list, nullptr, owner);
    return popup;
}

TEST_F(MenuTest, PlacementKeepsThePanel16PixelsInsideTheCanvas) {
    // Each case gives an item size, the point asked for and the corner expected. The margins add 8
    // on the left and right and 4 above and below.
    struct Case {
        double itemW, itemH;  // the panel is 16 wider and 8 taller
        int px, py;
        int x, y;             // where its top-left corner goes
    };
    // Canvas 400 x 300.
    const Case cases[] = {
        {100, 40, 100, 100, 100, 100},  // fits where asked
        {100, 40, 5, 100, 16, 100},     // left edge
        {100, 40, 390, 100, 268, 100},  // right edge at 400 - 16
        {100, 40, 100, 5, 100, 16},     // top edge
        {100, 40, 100, 290, 100, 236},  // bottom edge at 300 - 16
        {100, 40, 380, 280, 268, 236},  // corner
        {500, 40, 5, 100, 5, 100},      // wider than the canvas: keeps x
        {500, 40, 300, 100, 300, 100},
        {100, 600, 100, 100, 100, 16},  // taller: first opens at the top band
        {100, 600, 100, 5, 100, 5},     // ... or higher when asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(int(c.itemW)) + "x" + std::to_string(int(c.itemH)) + " at " +
                     std::to_string(c.px) + "," + std::to_string(c.py));
        // A new popup for each case, because a tall one remembers where it was scrolled to. An
        // item of 100 by 40 makes a panel of 116 by 48, so the furthest corner is 400 - 16 - 116 =
        // 268 across and 300 - 16 - 48 = 236 down.
        auto popup = popupOf(c.itemW, c.itemH, uiList::make(), owner);
        popup->show(move, bPoint::make(c.px, c.py));
        EXPECT_EQ(popup->outBounds->x(), c.x);
        EXPECT_EQ(popup->outBounds->y(), c.y);
        EXPECT_EQ(popup->outBounds->w(), c.itemW + 16);
        EXPECT_EQ(popup->outBounds->h(), c.itemH + 8);
        // The items' area lies at the margins inside the panel.
        EXPECT_EQ(popup->bounds->x(), c.x + 8);
        EXPECT_EQ(popup->bounds->y(), c.y + 4);
    }
}

TEST_F(MenuTest, TallPanelReopensWhereItWasScrolledTo) {
    auto popup = popupOf(100, 600, uiList::make(), owner);
    popup->show(move, bPoint::make(100, 100));
    ASSERT_EQ(popup->outBounds->y(), 16);
    // Moves the panel from 16 to -84, as scrolling would.
    popup->moveBy(move, -100, true);
    ASSERT_EQ(popup->outBounds->y(), -84);
    popup->show(move, bPoint::make(100, 100));
    // The point asked for is the same as before, yet the remembered top wins over both that point
    // and the first-opening position.
    EXPECT_EQ(popup->outBounds->y(), -84);
    EXPECT_EQ(popup->bounds->y(), -80);
}

TEST_F(MenuTest, EmptyListGivesAnEmptyPanelThatChoosesNothing) {
    anchor->addStart(nullptr, false);
    ASSERT_TRUE(open(100, 100));
    // Without items the area falls back to 10 by 10; the margins make it 26 by 18.
    EXPECT_EQ(anchor->menu->outBounds->w(), 26);
    EXPECT_EQ(anchor->menu->outBounds->h(), 18);
    // A move of 20 by 10 pixels counts as a drag, so the release decides. With no item under it,
    // the owner is told of a null choice.
    drag(120, 110);
    release(120, 110);
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
}

TEST_F(MenuTest, ClickOnTheButtonLeavesThePopupOpenForASecondClick) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    EXPECT_TRUE(isOpen());
    drag(103, 104);  // within 6 pixels: changes nothing
    // The clock counts microseconds here, so this is a hold of two seconds, still under the limit
    // of three.
    clockNow += 2'000'000;
    release(103, 104);
    EXPECT_TRUE(isOpen());
    // Nothing is reported yet, not even a null choice, because the menu is still waiting for its
    // second click.
    EXPECT_TRUE(owner->choices.empty());

    // Hover highlights, the second click chooses.
    auto [x, y] = middleOf(1);
    // The lookup reads the hit-test picture, so the canvas has to be redrawn with the popup on it
    // before the item can be found.
    at(move, x, y);
    ASSERT_EQ(move->sp, anchor->items->get(1));
    // Entering the item reaches the popup through the item's responder and sets the selection.
    move->sp->mouseEnter(move);
    EXPECT_EQ(anchor->menu->currentSelected, std::dynamic_pointer_cast<menuPopupable>(anchor->items->get(1)));
    ASSERT_TRUE(clickAt(x, y));
    EXPECT_EQ(owner->choices, std::vector<std::string>{"2"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuTest, DragBeyondSixPixelsSelectsByItsRelease) {
    struct Case {
        int dx, dy;
        bool selects;
    };
    // The distance is taken along each axis, not diagonally: (-6, -6) is about 8.5 pixels away in
    // a straight line but does not count. The limit is strict, so 6 stays a click and 7 becomes a
    // drag.
    const Case cases[] = {{6, 0, false}, {0, 6, false}, {-6, -6, false}, {7, 0, true}, {0, 7, true}, {0, -7, true}};
    fillThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        ASSERT_TRUE(open(200, 100));
        // A case that stays a click leaves the popup open, so opening again first reports a null
        // choice. Clearing after the opening keeps that out of the checks.
        owner->choices.clear();
        drag(200 + c.dx, 100 + c.dy);
        EXPECT_EQ(anchor->menu->hasDragEnough, c.selects);
        if (c.selects) {
            auto [x, y] = middleOf(2);
            // The first drag only passes the threshold. This one puts the selection on the third
            // item.
            drag(x, y);
            EXPECT_EQ(anchor->menu->currentSelected, std::dynamic_pointer_cast<menuPopupable>(anchor->items->get(2)));
            release(x, y);
            EXPECT_EQ(owner->choices, std::vector<std::string>{"3"});
            EXPECT_FALSE(isOpen());
        } else {
            // Released where the short move ended, so this is still the opening click and the menu
            // waits.
            release(200 + c.dx, 100 + c.dy);
            EXPECT_TRUE(owner->choices.empty());
            EXPECT_TRUE(isOpen());
        }
    }
}

TEST_F(MenuTest, FarEnoughCountsTheLargestDistanceReached) {
    fillThree();
    ASSERT_TRUE(open(200, 100));
    // The distances from the press are 5, then 10, then 0. The 10 settles it, and coming back does
    // not turn the drag into a click again.
    drag(205, 100);
    drag(210, 100);  // 10 pixels away ...
    drag(200, 100);  // ... and back
    EXPECT_TRUE(anchor->menu->hasDragEnough);
    // Having dragged, the user can't fall back to the second click: the release ends the menu
    // whatever lies under it.
    EXPECT_FALSE(anchor->menu->canClickAgain);
    release(200, 100);  // the panel's corner: the shield
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
}

TEST_F(MenuTest, StillHoldOfMoreThanThreeSecondsClosesWithNothingChosen) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    auto [x, y] = middleOf(0);
    anchor->menu->overItem(anchor->items->get(0));  // even with an item highlighted
    // Four seconds pass the limit of three. No drag took place, so the time alone makes the
    // release a cancel, even over a highlighted item.
    clockNow += 4'000'000;
    release(x, y);
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuTest, ShieldPressClosesWithNothingAndIsNotTaken) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    // A quick release at the opening point leaves the menu waiting. Only then is the next press a
    // separate one.
    release(100, 100);
    ASSERT_TRUE(isOpen());
    at(press, 350, 250);
    ASSERT_EQ(press->sp, anchor->menu->shield);
    // The press closes the menu but returns false, so the caller sees it as not taken.
    EXPECT_FALSE(press->sp->mouseDown(press));
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuTest, ReleaseAwayFromEveryItemChoosesNothing) {
    fillThree();
    auto section = menuPopupSection::make();
    // The separator goes straight into the list, so the test does the anchor's bookkeeping: it
    // places the band at renduY and then advances renduY past it. Without that the next item would
    // overlap the band.
    section->y = anchor->renduY;
    anchor->items->add(section);
    anchor->renduY += menuPopupSection::kHeight;
    auto inactive = anchor->addSimple("Off", 9);
    inactive->inactif = true;
    // Opened once to learn where the panel lies. The loop opens it at the same point, so the
    // positions computed here stay valid.
    ASSERT_TRUE(open(100, 100));
    const auto& b = anchor->menu->bounds;
    const auto& ob = anchor->menu->outBounds;
    const int itemX = int(b->x() + 20);
    const int inactiveY = int(b->y() + inactive->bounds->y() + 3);
    // The shield, the top margin, the bottom margin, the separator and an
    // inactive item (the popup itself lies under both).
    const std::pair<int, int> places[] = {{350, 250},
                                          {itemX, int(ob->y() + 1)},
                                          {itemX, int(ob->y() + ob->h() - 2)},
                                          {itemX, int(b->y() + section->y + 4)},
                                          {itemX, inactiveY}};
    for (auto [x, y] : places) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ASSERT_TRUE(open(100, 100));
        // From the second round on, and in the first because of the opening above, reopening
        // reports a null choice of its own, which must not be counted.
        owner->choices.clear();
        // Thirty pixels down is past the threshold, so from here on the release chooses by what
        // lies under the mouse.
        drag(100, 130);
        at(move, x, y);
        // The inactive item paints no hit area, so the lookup falls through it.
        EXPECT_NE(move->sp, inactive);
        anchor->menu->mouseDrag(press, move);
        // Moving off the items has to clear any highlight left by the earlier drag, or the release
        // would choose that item.
        EXPECT_EQ(anchor->menu->currentSelected, nullptr);
        anchor->menu->mouseUp(press, move);
        EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    }
}

TEST_F(MenuTest, SeparatorsAndDeactivatedItemsAreNeverChosen) {
    auto list = uiList::make();
    auto section = menuPopupSection::make();
    section->y = 60;
    // The deactivated item paints its hit area like the other one. Only its own answer keeps it
    // from being selected.
    auto off = std::make_shared<FixedItem>(20, 100, 20, true);
    auto on = std::make_shared<FixedItem>(0, 100, 20);
    list->add(on);
    list->add(off);
    list->add(section);
    auto popup = menuPopup::make();
    // Asks for a deactivated item as the initial selection. The request is refused and the
    // selection stays null.
    popup->prepare(list, off, owner);
    EXPECT_EQ(popup->currentSelected, nullptr);
    // The separator's band 60 to 69 ends the union.
    EXPECT_EQ(popup->bounds->h(), 69);
    // The result tells whether the selection changed. Going from nothing to nothing gives false,
    // while selecting a good item or leaving it gives true.
    EXPECT_FALSE(popup->overItem(section));
    EXPECT_FALSE(popup->overItem(off));
    EXPECT_EQ(popup->currentSelected, nullptr);
    EXPECT_TRUE(popup->overItem(on));
    EXPECT_TRUE(popup->overItem(off));  // leaving the good one
    EXPECT_EQ(popup->currentSelected, nullptr);
    // Neither the popup, its shield nor a stranger is an item.
    auto stranger = std::make_shared<FixedItem>(0, 10, 10);
    // Items are recognised by membership of the list, so an enabled item that was never added is
    // refused like the popup itself.
    for (const uiSpriteRef& sp : {uiSpriteRef(popup), uiSpriteRef(popup->shield), uiSpriteRef(stranger)}) {
        popup->overItem(sp);
        EXPECT_EQ(popup->currentSelected, nullptr);
    }
}

TEST_F(MenuTest, EdgeScrollStepsByDepthIntoTheBands) {
    // Canvas height 300; the panel is 608 high.
    struct Case {
        int mouseY;
        int step;  // positive: the panel moves down
    };
    // Depth is 16 - y at the top and y - 284 at the bottom. Depth 1 gives 6, 2 gives 12, 3 to 6
    // give 36, 7 to 9 give 48, 10 and 11 give 72, and 12 or more gives 144. At 290 the depth is 6,
    // hence -36.
    const Case cases[] = {{15, 6}, {14, 12}, {13, 36}, {10, 36}, {9, 48}, {7, 48}, {6, 72}, {5, 72},
                          {4, 144}, {0, 144}, {-50, 144}, {16, 0}, {150, 0}, {284, 0}, {285, -6},
                          {290, -36}, {299, -144}};
    auto popup = popupOf(100, 600, uiList::make(), owner);
    popup->show(move, bPoint::make(100, 100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouseY);
        // Starts each case with room for the largest step both ways: the top may still fall 166 to
        // reach 16, and the bottom, at 458, may rise 174 to reach 284. Otherwise the limits would
        // cut the 144.
        popup->outBounds->setY(-150);
        popup->bounds->setY(-146);
        // Set directly rather than snapped, which also allows a position above the canvas such as
        // -50.
        move->mousey = c.mouseY;
        popup->checkScrollNeeded(move);
        EXPECT_EQ(popup->outBounds->y(), -150 + c.step);
        // The panel and its items' area must move together, or the items would be drawn away from
        // their frame.
        EXPECT_EQ(popup->bounds->y(), -146 + c.step);
    }
}

TEST_F(MenuTest, EdgeScrollStopsAtTheBands) {
    auto popup = popupOf(100, 600, uiList::make(), owner);
    popup->show(move, bPoint::make(100, 100));
    move->mousey = 0;
    // The tall panel already opened at the top limit, so these steps must not push it any lower.
    for (int i = 0; i < 10; ++i) popup->checkScrollNeeded(move);
    EXPECT_EQ(popup->outBounds->y(), 16);
    EXPECT_EQ(popup->bounds->y(), 20);
    move->mousey = 299;
    // The way from 16 to -324 is 340 pixels. Two steps of 144 leave 52, so the third is cut short
    // and the rest do nothing.
    for (int i = 0; i < 10; ++i) popup->checkScrollNeeded(move);
    EXPECT_EQ(popup->outBounds->y() + popup->outBounds->h(), 300 - 16);
    EXPECT_EQ(popup->bounds->y(), 300 - 16 - 608 + 4);
}

TEST_F(MenuTest, FittingPanelDoesNotScroll) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    const double top = anchor->menu->outBounds->y();
    // Passes the drag threshold first, so the moves into the bands below are real drags.
    drag(100, 120);
    for (int y : {0, 5, 299}) {
        // Both bands are visited, and the top stays put because the whole panel is already in
        // view.
        drag(100, y);
        EXPECT_EQ(anchor->menu->outBounds->y(), top);
    }
}

TEST_F(MenuTest, MouseRestingInABandOfTheTallPanelScrollsIt) {
    // Thirty rows of 20 make 600, and the margins bring the panel to 608, taller than the canvas.
    // The heights come from the items' own bounds, so renduY need not be advanced.
    for (int i = 0; i < 30; ++i) anchor->items->add(std::make_shared<FixedItem>(i * 20, 100, 20));
    ASSERT_TRUE(open(100, 100));
    // A click that ends here leaves the menu open, so scrolling has to work without a held button.
    release(100, 100);  // waiting for a click
    ASSERT_EQ(anchor->menu->outBounds->y(), 16);
    // The bottom band belongs to the popup, over the items.
    at(move, 150, 295);
    // The popup must win over the items in this band, because it is the popup's own mouseMove that
    // scrolls.
    ASSERT_EQ(move->sp, anchor->menu);
    // The top band does not: the panel does not reach into it.
    EXPECT_NE(at(press, 150, 5)->sp, anchor->menu);
    at(move, 150, 295);
    move->sp->mouseMove(move);
    EXPECT_EQ(anchor->menu->outBounds->y(), 16 - 72);  // depth 11
    // The same event at the same place scrolls again: each call is one more step of 72, with no
    // movement of the mouse needed.
    move->sp->mouseMove(move);
    EXPECT_EQ(anchor->menu->outBounds->y(), 16 - 144);
}

TEST_F(MenuTest, KeysAreSwallowedAndTheWheelIsNot) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    // True means the key is used up. Neither a letter nor Return chooses an item or closes the
    // menu.
    EXPECT_TRUE(anchor->menu->keyDown(move, "a"));
    EXPECT_TRUE(anchor->menu->keyDown(move, std::string(1, char(13))));
    EXPECT_FALSE(anchor->menu->mouseWheel(move, 0, 1));
    EXPECT_TRUE(owner->choices.empty());
}

TEST_F(MenuTest, HidePopFromOutsideReportsNothingEvenWithAnItemHighlighted) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    anchor->menu->overItem(anchor->items->get(1));
    ASSERT_NE(anchor->menu->currentSelected, nullptr);
    popSystem::hidePop(move);
    // The owner still gets one call, with a null item: the highlight alone is not a choice.
    EXPECT_EQ(owner->choices, std::vector<std::string>{"nil"});
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(anchor->menu->waitingForMe.expired());
    // Nothing to close: nothing happens.
    popSystem::hidePop(move);
    // Only a menu is closed by hidePop. Another sprite shown as the popup stays where it is, so
    // the test removes it by hand.
    canvas->thePopup = BoxSprite::make("not a menu", 0, 0, 10, 10);
    popSystem::hidePop(move);
    EXPECT_NE(canvas->thePopup, nullptr);
    canvas->thePopup = nullptr;
    EXPECT_EQ(owner->choices.size(), 1u);
}

TEST_F(MenuTest, PopupWhoseOwnerIsGoneTakesItselfOffTheCanvas) {
    fillThree();
    ASSERT_TRUE(open(100, 100));
    owner.reset();
    // The fixture and the anchor each refer to the owner, so both references are dropped before
    // the popup's weak link can expire.
    anchor->myResp.reset();
    // Keeps the menu reachable after the anchor is gone. From there on isOpen can't be used, since
    // it goes through the anchor.
    auto menu = anchor->menu;
    anchor.reset();  // the canvas still shows the popup
    menu->mouseDown(at(press, 350, 250));
    // There is no owner left to report to, so the popup has to clear the canvas itself, or it
    // would stay on screen.
    EXPECT_EQ(canvas->thePopup, nullptr);
}

TEST_F(MenuTest, BackgroundIsTheLibraryPictureOrAColourFilm) {
    auto tile = plat::Picture::NewPicture(20, 20, 32);
    mathAndGraphics::fillWithColor(tile, plat::Color(0, 160, 0));
    std::vector<std::string> asked;
    // Stands in for the application's picture library and records each name, which shows that
    // building a popup asks exactly once.
    uiHooks::getAppBmp = [&](const std::string& name) {
        asked.push_back(name);
        auto b = bBitmap::make();
        b->pic = tile;
        return b;
    };
    auto pictured = popupOf(100, 40, uiList::make(), owner);
    EXPECT_EQ(asked, std::vector<std::string>{"fond toolbox"});
    // Mode 2 paints the picture and mode 0 the colour. The choice is made while the popup is
    // built, so clearing the hook later does not alter this one.
    EXPECT_EQ(pictured->veil->mode, 2);
    EXPECT_EQ(pictured->veil->pH, tile);

    uiHooks::getAppBmp = nullptr;
    auto plain = popupOf(100, 40, uiList::make(), owner);
    EXPECT_EQ(plain->veil->mode, 0);
    EXPECT_EQ(plain->veil->foreColor, mathAndGraphics::HSB(214, 10, 100));
    EXPECT_EQ(plain->veil->opacity, 90);
    // A bitmap whose picture is null falls back to the colour, just as a missing hook does.
    uiHooks::getAppBmp = [](const std::string&) { return bBitmap::make(); };  // a bitmap without a picture
    EXPECT_EQ(popupOf(100, 40, uiList::make(), owner)->veil->mode, 0);

    // Drawn on the canvas: the picture fills the panel inside its frame.
    for (auto [popup, colour] : {std::pair{pictured, plat::Color(0, 160, 0)},
                                 std::pair{plain, plat::Color(0, 0, 0)}}) {
        // The panel covers x 50 to 166 and y 50 to 98. So (100, 70) is inside, (50, 70) is on the
        // left frame and (30, 30) is outside.
        popup->show(move, bPoint::make(50, 50));
        canvas->showPopup(popup);
        canvas->drawRemote();
        // The item paints nothing in the view unless highlighted, so this pixel shows the bare
        // background.
        const plat::Color inside = viewPixel(canvas, 100, 70);
        if (popup == pictured) EXPECT_EQ(inside, colour);
        else EXPECT_NE(inside, kWhite);  // a light blue film over white
        EXPECT_EQ(viewPixel(canvas, 50, 70), mathAndGraphics::HSB(mathAndGraphics::HSB(214, 50, 80), 0, 0, -15));
        EXPECT_EQ(viewPixel(canvas, 30, 30), kWhite);
        // Outside the panel the view is untouched, but the hit-test picture carries the shield's
        // colour. That is how presses beside the menu are caught without anything being seen.
        EXPECT_EQ(finderPixel(canvas, 30, 30), popup->shield->CLKID->c);
        canvas->showPopup(nullptr);
    }
}

TEST_F(MenuTest, OneScreenshotPerPopupShown) {
    int shots = 0;
    uiHooks::takeSnapShot = [&](const plat::PictureRef&, int32_t) { ++shots; };
    fillThree();
    plat::InputState shift;
    shift.shift = true;
    // The state is passed by address, so it must live until it is replaced by null further down.
    plat::setInputStateForTesting(&shift);
    ASSERT_TRUE(open(100, 100));
    // With Shift down, opening takes the picture itself, and the later moves find it already
    // taken.
    EXPECT_EQ(shots, 1);
    for (int i = 0; i < 3; ++i) canvas->snapShotPopup();  // mouse moves with Shift held
    EXPECT_EQ(shots, 1);
    popSystem::hidePop(move);
    canvas->snapShotPopup();  // no popup
    EXPECT_EQ(shots, 1);

    plat::setInputStateForTesting(nullptr);
    // Each opening allows one more picture, though without Shift the opening does not use it.
    ASSERT_TRUE(open(100, 100));  // shown without Shift: the first move takes it
    EXPECT_EQ(shots, 1);
    canvas->snapShotPopup();
    canvas->snapShotPopup();
    // Only the first of the two calls adds a picture, so the total rises by one for this opening.
    EXPECT_EQ(shots, 2);
}

}  // namespace
