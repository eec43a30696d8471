// The field with menu: the button area's frame, hit area, anchor and arrow
// at the reference geometry, the menu's position, and what a choice does to
// an editable and a menu-only field.
#include "canvas/menus/menuAnchor.h"
#include "canvas/uiHooks.h"
#include "editing/tests/field_fixture.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"

using namespace edtest;

namespace {

// The fixture shares one two-item menu anchor among the fields of a test. Tests either send mouse
// presses through the canvas, which depends on a drawn hit area, or call popupSelect and
// focusGetting directly to check a choice or the focus without opening the menu.
class FieldMenu : public FieldCanvas {
public:
    void SetUp() override {
        FieldCanvas::SetUp();
        anchor = menuAnchor::make();
        anchor->addStart(nullptr, false);
        anchor->addSimple("Visible one", "k1");
        anchor->addSimple("Visible two", "k2");
    }
    void TearDown() override {
        // The hook is global and its function keeps the arrow bitmap alive, so it is cleared to
        // keep one test's picture out of the next.
        uiHooks::getAppBmp = nullptr;
        FieldCanvas::TearDown();
    }
    uiFieldWithMenuRef field(int32_t height = 24) {
        return uiFieldWithMenu::make(boss, request(), 35, height, 0, anchor, nullptr);
    }
    // A library whose "popArrow" is a red picture of the size.
    void arrowOf(int32_t w, int32_t h) {
        bBitmapRef b = bBitmap::make();
        b->pic = plat::Picture::NewPicture(w, h, 32);
        b->pic->Graphics()->setForeColor(plat::Color(255, 0, 0));
        b->pic->Graphics()->FillRect(0, 0, w, h);
        // The bitmap is captured by value as a shared reference, so it outlives this method. Other
        // names get null.
        uiHooks::getAppBmp = [b](const std::string& name) { return name == "popArrow" ? b : nullptr; };
    }
    // Indexes start at 0 with the first simple item: item(0) carries "k1" and item(1) "k2". The
    // result is null if the entry is not a menuPopupable.
    menuPopupableRef item(int i) { return std::dynamic_pointer_cast<menuPopupable>(anchor->items->getBlindly(i)); }

    menuAnchorRef anchor;
};

}  // namespace

TEST_F(FieldMenu, ButtonAreaWidthFromHeightOrFromThePicture) {
    struct Case {
        int32_t arrowWidth;  // 0: no "popArrow"
        int32_t height;
        int32_t btnWidth;
    };
    // Without a picture the button area is the height less 6, so 24 gives 18 and 26 gives 20. With
    // one it is the picture's width plus 4, so 12 gives 16 whether the height is 24 or 40.
    for (const Case& c : {Case{0, 24, 18}, Case{0, 26, 20}, Case{12, 24, 16}, Case{12, 40, 16}}) {
        SCOPED_TRACE(std::to_string(c.arrowWidth) + " " + std::to_string(c.height));
        // The hook has to be in place before the field is built, because popArrow and btnWidth are
        // already settled when make returns.
        if (c.arrowWidth) arrowOf(c.arrowWidth, 12);
        else uiHooks::getAppBmp = nullptr;
        uiFieldWithMenuRef f = field(c.height);
        EXPECT_EQ(f->btnWidth, c.btnWidth);
        EXPECT_EQ(f->popArrow != nullptr, c.arrowWidth != 0);
        EXPECT_FALSE(f->dontEdit);
        EXPECT_EQ(f->colors[0], mathAndGraphics::HSB(210, 20, 30));
    }
}

TEST_F(FieldMenu, ReferenceGeometryWithTheTriangle) {
    uiFieldWithMenuRef f = place(field());
    ASSERT_EQ(f->bounds->x(), 95);
    ASSERT_EQ(f->bounds->y(), 48);
    ASSERT_EQ(f->bounds->w(), 45);
    ASSERT_EQ(f->bounds->h(), 22);
    // The bounds cover the text part only. The full width adds the button area, 45 + 18 = 63, so
    // the right edge of the frame is at 95 + 63 - 1 = 157.
    EXPECT_EQ(f->fldWidth(), 63);
    // One frame of 63 x 22 around the text and the button area.
    EXPECT_EQ(viewPixel(95, 48), f->colors[0]);
    EXPECT_EQ(viewPixel(157, 69), f->colors[0]);
    EXPECT_NE(viewPixel(158, 60), f->colors[0]);
    EXPECT_TRUE(hitAreaIs(f->menuBtn->CLKID->c, 143, 50, 14, 18));
    EXPECT_TRUE(hitAreaIs(f->CLKID->c, 98, 51, 41, 18));
    EXPECT_EQ(f->menuBtn->loc->x, 104);
    EXPECT_EQ(f->menuBtn->loc->y, 59);
    // After the leading 0 come x, y pairs, with the first point repeated at the end to close the
    // shape. The right angle is at (153, 67).
    const bPolygon triangle = {0, 144, 67, 153, 67, 153, 55, 144, 67};
    EXPECT_EQ(f->cornerLook, triangle);
    const plat::Color dark = mathAndGraphics::HSB(240, 10, 35);
    // At x = 151 the slanted side runs near y = 58, so y = 64 is inside. At x = 146 it runs near y
    // = 64, so y = 57 is outside.
    EXPECT_EQ(viewPixel(151, 64), dark);
    EXPECT_NE(viewPixel(146, 57), dark);
}

TEST_F(FieldMenu, MenuOnlyButtonCoversTheWholeField) {
    uiFieldWithMenuRef f = field();
    // Set before place() draws, because the hit area checked below comes from that drawing.
    f->dontEdit = true;
    place(f);
    // The area now starts at 97 instead of 143 and ends at the same column as in an editable
    // field, 97 + 60 - 1 = 156.
    EXPECT_TRUE(hitAreaIs(f->menuBtn->CLKID->c, 97, 50, 60, 18));
}

TEST_F(FieldMenu, PopArrowIsDrawnInTheLowerLeftOfTheButtonArea) {
    arrowOf(12, 12);
    uiFieldWithMenuRef f = place(field());
    EXPECT_EQ(f->fldWidth(), 61);
    // bx = 141; the picture's top-left is at (142, 48 + 22 - 12 - 2).
    EXPECT_EQ(count(plat::Color(255, 0, 0), 141, 53, 14, 16), 144);
    EXPECT_EQ(viewPixel(142, 56), plat::Color(255, 0, 0));
    EXPECT_EQ(viewPixel(153, 67), plat::Color(255, 0, 0));
    EXPECT_TRUE(hitAreaIs(f->menuBtn->CLKID->c, 143, 50, 12, 18));
}

TEST_F(FieldMenu, APressOnTheButtonOpensTheMenuBelowTheAnchor) {
    uiFieldWithMenuRef f = place(field());
    EXPECT_TRUE(press(150, 60));
    EXPECT_EQ(canvas->thePopup, anchor->menu);
    EXPECT_EQ(anchor->loc->x, 100);
    // The menu is anchored at the text box's left edge and the frame's last row, 48 + 22 - 1 = 69.
    EXPECT_EQ(anchor->loc->y, 69);
    EXPECT_EQ(anchor->myResp.lock(), std::dynamic_pointer_cast<menuPopupTriggable>(f));
    // The button is already up again before the mouse is released.
    EXPECT_FALSE(f->menuBtn->pressed);
    release(150, 60);
    // The button's own click reports nothing.
    EXPECT_TRUE(boss->senders.empty());
    EXPECT_TRUE(f->popupShow(ev(), 0, 0));
}

TEST_F(FieldMenu, AnInactiveButtonOpensNoMenu) {
    uiFieldWithMenuRef f = place(field());
    f->menuBtn->inactif = true;
    press(150, 60);
    EXPECT_EQ(canvas->thePopup, nullptr);
}

TEST_F(FieldMenu, AChoicePutsTheKeyIntoAnEditableFieldAndFocusesIt) {
    uiFieldWithMenuRef f = place(field());
    // The field receives the item's key, not its visible title. The choice also takes the focus
    // and selects the new text, "1..3" for two characters, which plain focus does not do in this
    // field.
    f->popupSelect(ev(), anchor->menu, item(1));
    EXPECT_EQ(f->text(), "k2");
    ASSERT_EQ(boss->senders.size(), 1u);
    EXPECT_EQ(boss->senders[0], f);
    EXPECT_EQ(canvas->theEditor, f->asFocusABLE());
    EXPECT_TRUE(f->inEdition);
    EXPECT_EQ(selection(f), "1..3");
}

TEST_F(FieldMenu, TheOwnerIsAskedForTheFocusBeforeTheMenuOnlyFlag) {
    uiFieldWithMenuRef f = field();
    auto owner = std::make_shared<Owner>();
    Log log;
    owner->log = &log;
    f->resp = owner;
    f->dontEdit = true;
    // The menu-only flag refuses the focus, yet the log shows that the owner was asked first.
    EXPECT_FALSE(f->focusGetting(ev()));
    EXPECT_EQ(log, Log{"owner focus on"});
    owner->accepts = false;
    f->dontEdit = false;
    EXPECT_FALSE(f->focusGetting(ev()));
    EXPECT_FALSE(f->inEdition);
    owner->accepts = true;
    EXPECT_TRUE(f->focusGetting(ev()));
    // Three requests, three lines: the owner was asked whatever the outcome.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(FieldMenu, MenuOnlyFieldTakesTheChoiceButNotTheFocus) {
    uiFieldWithMenuRef f = field();
    f->dontEdit = true;
    place(f);
    EXPECT_FALSE(f->focusGetting(ev()));
    // A press on the text opens the menu too.
    EXPECT_TRUE(press(110, 60));
    EXPECT_EQ(canvas->thePopup, anchor->menu);
    release(110, 60);
    f->popupSelect(ev(), anchor->menu, item(0));
    EXPECT_EQ(f->text(), "k1");
    EXPECT_EQ(boss->senders.size(), 1u);
    EXPECT_EQ(canvas->theEditor, nullptr);
    EXPECT_FALSE(f->inEdition);
}

TEST_F(FieldMenu, ItemsThatAreNotTextChangeNothing) {
    uiFieldWithMenuRef f = place(field());
    f->changeSrcData("before");
    // A null item leaves the text alone and the responder uncalled.
    f->popupSelect(ev(), anchor->menu, nullptr);
    EXPECT_EQ(f->text(), "before");
    EXPECT_TRUE(boss->senders.empty());
}

TEST_F(FieldMenu, FocusDoesNotSelectTheText) {
    uiFieldWithMenuRef f = place(field());
    f->changeSrcData("12");
    canvas->activateEditor(ev(), f->asFocusABLE());
    EXPECT_TRUE(f->inEdition);
    // Unlike the plain field, focus leaves only a caret, here at 3, after the second character.
    EXPECT_TRUE(f->chEnd->inactive);
    EXPECT_EQ(f->chBegin->ch, 3);
}
