/*
 * Holds one book page: its layout style, its picture, and the place in the story where its text
 * starts. linkStuff restores the stored choices, and prepareRect turns them and a layoutInfo into
 * text and picture rectangles relative to the page's corner. calcPage then runs the text through
 * the text rectangle without drawing and records the start, which drawPage uses to draw the same
 * passage at a given position. The order prepareRect, calcPage, drawPage therefore matters, and a
 * change of style or margins calls for the first two again.
 */
#include "booklayout/layoutPage.h"

#include <algorithm>

#include "docframe/kivView.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "text/model/textUtils.h"

namespace {

const plat::Color kPageBlack(0, 0, 0);
const plat::Color kPageWhite(255, 255, 255);
const plat::Color kGuide(0x44, 0x44, 0xBB);
const plat::Color kPagePlaceholder(0xEE, 0xEE, 0xEE);

}  // namespace

layoutPage::layoutPage(const std::shared_ptr<kivView>& view)
    : txtR(bRect::make()),
      imaR(bRect::make()),
      pagR(bRect::make()),
      bounds(bRect::make()),
      myStart(textLocator::make()),
      myImage(pBitmap::make()) {
    active();
    myView = view;
    loc = bPoint::make(0, 0);
    dontDrag = true;
}

pClassIDRef layoutPage::myKind() {
    if (!kind) kind = pClassID::make(kClassCode);
    return kind;
}

std::string layoutPage::myName() { return kivObject::myName() + (myStart ? " " + myStart->toStr() : ""); }

// Needs a page already owned by a shared_ptr, because shared_from_this is used below; it can't be
// called from the constructor.
void layoutPage::linkStuff() {
    kivObject::linkStuff();
    plat::Variant stored = stuff->at(kDataKey, plat::Variant(ddArray::make()));
    dataID = stored.objectAs<ddArray>();
    if (!dataID) {  // a value of another class: the page's own values replace it
        dataID = ddArray::make();
        stuff->setAt(kDataKey, plat::Variant(dataID));
    }
    dataID->setOups(std::shared_ptr<ddSerialNoticable>(shared_from_this(), static_cast<ddSerialNoticable*>(this)));
    if (dataID->isNotEmpty()) {
        // Each value is read only if the array reaches it, so a shorter array leaves the remaining
        // fields as they were. Out-of-range numbers are clamped: a stored style of 7 becomes 4.
        const int32_t u = dataID->uBound();
        if (u >= 2) withImaBorder = std::clamp(dataID->a[2], 0, kMaxBorder);
        if (u >= 1) textOnTop = dataID->a[1] > 0;
        layStyle = std::clamp(dataID->a[0], 0, layoutInfo::kStyles - 1);
    }
    plat::Variant picture = stuff->at("IMAGE", plat::Variant(std::static_pointer_cast<plat::Object>(myImage)));
    if (auto p = picture.objectAs<pBitmap>()) {
        myImage = p;
    } else {
        stuff->setAt("IMAGE", plat::Variant(std::static_pointer_cast<plat::Object>(myImage)));
    }
}

void layoutPage::prepareSerialize(ddArray*) {
    if (!dataID) return;
    // The order must match the indexes linkStuff reads: style, text on top, border.
    dataID->a = {layStyle, textOnTop ? 1 : 0, withImaBorder};
}

kivObjectRef layoutPage::clone() {
    auto c = make(myView.lock());
    c->becomes(std::static_pointer_cast<layoutPage>(shared_from_this()));
    return c;
}

void layoutPage::becomes(const layoutPageRef& other) {
    plat::require(other);
    beKivObject(other);
    // The picture goes into this page's existing bitmap object instead of replacing it, so the
    // object linkStuff tied to the "IMAGE" entry stays the one in use.
    myImage->pic = other->myImage && other->myImage->pic ? mathAndGraphics::duplicatePicture(other->myImage->pic)
                                                         : nullptr;
    myImage->hasMask = other->myImage && other->myImage->hasMask;
    textOnTop = other->textOnTop;
    layStyle = other->layStyle;
    withImaBorder = other->withImaBorder;
}

// Only records the choices; the rectangles follow at the next prepareRect, which also limits the
// style to the valid range for its own use.
void layoutPage::setStyle(int32_t style, bool onTop, bool verso) {
    layStyle = style;
    textOnTop = onTop;
    isVerso = verso;
}

void layoutPage::prepareRect(const layoutInfoRef& info) {
    plat::require(info);
    const int32_t style = std::clamp(layStyle, 0, layoutInfo::kStyles - 1);
    const double left = isVerso ? info->margHoriz[1] : info->margHoriz[0];
    const double top = info->margVerti[0];
    const double width = info->pageWidth;
    const double full = info->pageHeight[0];
    const double H = info->pageHeight[size_t(style)];
    // Taken from the full text height whatever the style, so page numbers stand at the same height
    // throughout the book.
    folioY = top + full;
    if (style == 0) {
        imaR->empty();
        txtR->becomes(left, top, width, H);
    } else if (style == 4) {
        txtR->empty();
        imaR->becomes(left, top, width, full);
    } else {
        // The picture gets what the text and the gap leave. With a full height of 666, a gap of 18
        // and text of 486, P is 162; textOnTop only swaps which of the two comes first.
        const double P = full - H - info->margBetween;
        if (textOnTop) {
            txtR->becomes(left, top, width, H);
            imaR->becomes(left, top + H + info->margBetween, width, P);
        } else {
            imaR->becomes(left, top, width, P);
            txtR->becomes(left, top + P + info->margBetween, width, H);
        }
    }
    pagR->becomes(0, 0, info->paperPageWidth, info->paperPageHeight);
}

void layoutPage::calcPage(const uiEventRef&, const textPresenterRef& text, const textLocatorRef& locator) {
    if (txtR->undefined() || !text || !locator) return;
    // The start is copied before drawInto receives the locator, so the page keeps its own starting
    // point. A page without a text area has returned above, leaving the locator untouched for the
    // next page.
    myStart->becomes(locator);
    textUtils::presenterWasChapter = false;
    text->drawInto(nullptr, txtR->x(), txtR->y(), txtR->w(), txtR->h(), locator);
}

// Records where the page stands in the view; bounds takes its size from pagR, so prepareRect must
// have run before.
void layoutPage::placeAt(int32_t x, int32_t y, int32_t index) {
    curNo = index;
    moveTo(x, y);
    bounds->becomes(x, y, pagR->w(), pagR->h());
}

bool layoutPage::meetsView(const bGraphicsRef& g, int32_t x, int32_t y) const {
    // The halo reaches 10 units around the page; the folio stands below the
    // text area, which may end near the paper's foot.
    constexpr double kAround = 16, kBelow = 64;
    return g->inView(x - kAround, y - kAround, pagR->w() + 2 * kAround, pagR->h() + kAround + kBelow);
}

void layoutPage::drawPage(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hg,
                          const textPresenterRef& text, const textLocatorRef& locator, int32_t x, int32_t y,
                          int32_t index, bool paper) {
    plat::require(g);
    curNo = index;
    const std::string folio = std::to_string(index + 1);
    const double W = pagR->w(), H = pagR->h();
    // Printing skips this block, so the position and bounds of the page on screen survive a print,
    // and no paper, selection halo or text guide is printed.
    if (!g->forPrinting) {
        placeAt(x, y, index);
        if (paper) {
            g->setForeColor(kPageWhite);
            g->fillRect(x, y, W, H);
            g->setForeColor(kPageBlack);
            g->setPen(1);
            g->drawRect(x, y, W, H);
        }
        if (hg && CLKID) {
            hg->setForeColor(CLKID->c);
            hg->fillRect(x, y, W, H);
        }
        if (isSelected) {
            globDrel::drawSelectionHalo(g, x - 7, y - 7, W + 14, H + 14, 3);
            if (!txtR->undefined()) {
                g->setForeColor(kGuide);
                g->setPen(1);
                g->drawRect(x + txtR->x(), y + txtR->y(), txtR->w(), txtR->h());
            }
        }
    }
    // The picture fills the area's height, centred, its sides cut when wider.
    if (!imaR->undefined()) {
        double pen = 1;
        plat::Color colour = kGuide;
        if (withImaBorder >= 1) {
            // The border is held in tenths of a unit: 5 gives a pen of 0.5.
            pen = std::min(withImaBorder, kMaxBorder) / 10.0;
            colour = kPageBlack;
        }
        const double top = y + imaR->y(), h = imaR->h();
        double bx = x + imaR->x(), bw = imaR->w();
        if (hasPicture() && myImage->pic->Width() > 0 && myImage->pic->Height() > 0) {
            const double PW = myImage->pic->Width(), PH = myImage->pic->Height();
            // The scale comes from the height alone, and sw converts the visible width back to
            // picture pixels. For an area 468 by 324, a picture 1600 by 648 scales by 0.5 to a
            // width of 800: 468 is shown, which is 936 pixels, starting at pixel 332. A picture
            // 400 pixels wide shows whole, 200 wide and centred.
            const double s = h / PH;
            const double dw = std::min(PW * s, imaR->w());
            const double sw = dw / s;
            bx = x + imaR->x() + imaR->w() / 2 - dw / 2;
            bw = dw;
            g->drawPicture(myImage->pic, bx, top, dw, h, plat::toInt32(std::max(0.0, PW - sw) / 2), 0,
                           plat::toInt32(std::min(PW, sw)), plat::toInt32(PH));
        }
        g->setForeColor(colour);
        g->setPen(pen);
        // bx and bw were narrowed to the drawn picture, so the frame hugs it; without a picture
        // the frame marks the whole area.
        g->drawRect(bx, top, bw, h);
    }
    // The folio, flush with the outer side of the text (or picture) area.
    const bRectRef& R = txtR->undefined() ? imaR : txtR;
    if (!R->undefined()) {
        g->setForeColor(kPageBlack);
        // The font must be set before stringWidth, which measures the folio to align its right end
        // on a recto page.
        g->textSettings(globDrel::theFontWriting, 16, true, true, false);
        const double baseline = y + folioY + 24;
        const double fx = isVerso ? x + R->x() : x + R->x() + R->w() - g->stringWidth(folio);
        g->drawString(folio, fx, baseline, -999);
    }
    if (!txtR->undefined()) {
        if (text && locator) {
            // Restarting from myStart lets pages be drawn in any order or singly. src is set after
            // the copy so that the locator refers to the presenter passed in here.
            locator->becomes(myStart);
            locator->src = text;
            textUtils::presenterWasChapter = false;
            text->drawInto(g, x + txtR->x(), y + txtR->y(), txtR->w(), txtR->h(), locator);
        } else {
            // Without a presenter or a locator, a plain block inset by 7 units on each side stands
            // in for the text.
            g->setForeColor(kPagePlaceholder);
            g->fillRect(x + txtR->x() + 7, y + txtR->y() + 7, txtR->w() - 14, txtR->h() - 14);
        }
    }
}
