/*
 * Draws a push button as a stretched skin with a centred caption, or as a plain filled box when
 * the normal picture is missing. The constructor gets the pictures and the caption's metrics, from
 * which calcWH takes height and width. Each draw works out the top left corner from loc, chooses a
 * look, and paints the skin before the caption so the text stays on top.
 */
#include "buttons/btnText.h"

#include <algorithm>

#include "buttons/btnCaption.h"
#include "buttons/uiBitmap.h"
#include "canvas/uiHooks.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace {
bool hasPicture(const bBitmapRef& b) { return b && b->pic; }
}  // namespace

btnText::btnText(const ActionnABLERef& responder, const std::string& t, int32_t minimum) {
    active();
    canBeToggled = false;
    resp = responder;
    btn[0] = uiHooks::callGetAppBmp("btn wtxt");
    btn[1] = uiBitmap::make("hi wtxt");
    btn[2] = uiBitmap::make("ina wtxt");
    if (!hasPicture(btn[0])) trace::put("btnText: no picture \"btn wtxt\", drawn skin for [" + t + "]");
    title = t;
    widthMin = minimum;
    tMet = btnCaption::make(title);
    loc = bPoint::make(0, 0);
    // Reads btn[0], tMet and widthMin, so it must follow them. Called from a constructor, it runs
    // this class's version even for a subclass.
    calcWH();
    state = 0;
    mOver = 0;
    pressed = false;
    inactif = false;
    normalyHidden = false;
    tCol = {btnCaption::activeColour(), btnCaption::inactiveColour()};
}

void btnText::calcWH() {
    height = hasPicture(btn[0]) ? btn[0]->pic->Height() : kPlainHeight;
    // The 16 leaves 8 pixels on each side: a caption 50 wide gives 66, unless widthMin is larger.
    width = std::max(widthMin, tMet->width + 16);
}

void btnText::moveTo(int32_t x, int32_t y) {
    if (!loc) loc = bPoint::make();
    loc->becomes(double(x), double(y));
}

void btnText::drawSkin(const bGraphicsRef& view, const bBitmapRef& skin, int32_t left, int32_t top,
                       int32_t look) const {
    if (!hasPicture(btn[0])) {
        // The plain skin: the light panel colour, darker while pressed, greyed inactive.
        const plat::Color fill = look == 1 ? mathAndGraphics::HSB(214, 25, 85)
                                 : look == 2 ? mathAndGraphics::HSB(0, 0, 92)
                                             : mathAndGraphics::HSB(214, 10, 100);
        view->setForeColor(fill);
        view->fillRect(left, top, width + 1, height);
        view->setForeColor(mathAndGraphics::HSB(214, 60, 30));
        view->setPen(1);
        view->drawRect(left, top, width + 1, height);
        return;
    }
    if (!hasPicture(skin)) return;
    const int32_t sh = skin->pic->Height();
    // At width 100 the three pieces start at 0, 12 and 88 and are 12, 76 and 13 wide. The last
    // ends at 101, the same width + 1 as the plain skin.
    view->drawBitmapSXSY(skin, left, top, 12, height, 0, 0, 12, sh);
    // Narrower than both caps: the caps only.
    if (width >= 24) view->drawBitmapSXSY(skin, left + 12, top, width - 24, height, 12, 0, 1, sh);
    view->drawBitmapSXSY(skin, left + width - 12, top, 13, height, 12, 0, 13, sh);
}

void btnText::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) {
    int32_t look = 0;
    int32_t shift = 0;
    // An inactive button keeps look 2 even while pressed, and its caption does not shift.
    if (inactif) look = 2;
    else if (pressed && mOver == 1) {
        look = 1;
        shift = 1;
    }
    const int32_t cx = loc->xi(), cy = loc->yi();
    const int32_t left = plat::toInt32(cx - width / 2.0);
    const int32_t top = plat::toInt32(cy - height / 2.0);
    if (view) {
        drawSkin(view, btn[size_t(look)], left, top, look);
        tMet->applyTo(view);
        view->setForeColor(tCol[inactif ? 1 : 0]);
        const int32_t x = left + std::max(8, plat::toInt32((width - tMet->width) / 2.0));
        view->drawString(title, x, cy + 4 + shift, -999);
    }
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        // The hit area reaches 2 pixels past the button's width and height on each side.
        finder->fillRect(left - 2, top - 2, width + 4, height + 4);
    }
}
