/*
 * Draws one idea card, a back with a picture or a text and up to two captions, and lets the user
 * drag it. Both constructors call start, set the content and then call calcDimensions, which works
 * out the sizes once from the back and the picture. draw uses these sizes around loc, the card's
 * centre, and stretches the back when a text is too tall for it. The mouse methods just move loc
 * and ask for a redraw, so the sizes stay valid during a drag.
 */
#include "ideas/hazShowcard.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "docframe/docHooks.h"
#include "foundation/mathAndGraphics.h"
#include "ideas/hazBucket.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "text/layout/textPresenter.h"

namespace {

// An empty name hands the canvas a null cursor; mouseLeave uses this to drop the card's cursor.
void setCursor(const uiEventRef& ev, const std::string& name) {
    if (ev && ev->stage) ev->stage->cursor(name.empty() ? nullptr : docHooks::callCursorNamed(name));
}

}  // namespace

// Made at the first call and then shared by the cards that were given no back, so it must not be
// drawn on. If the picture could not be made, the next call tries again.
plat::PictureRef hazShowcard::plainBack() {
    static plat::PictureRef back;
    if (!back) {
        back = plat::Picture::NewPicture(kPlainBackWidth, kPlainBackHeight, 32);
        if (back) {
            auto g = back->Graphics();
            g->setForeColor(plat::Color(255, 255, 255));
            g->FillRect(0, 0, kPlainBackWidth, kPlainBackHeight);
            g->setForeColor(plat::Color(0, 0, 0));
            g->DrawRect(0, 0, kPlainBackWidth, kPlainBackHeight);
        }
    }
    return back;
}

// Fills a picture of the same size with one colour and uses the drawing as its mask, so the
// drawing decides where the colour shows. When no mask can be had, the drawing itself is returned.
plat::PictureRef hazShowcard::silhouette(const plat::PictureRef& drawing, plat::Color colour) {
    if (!drawing) return nullptr;
    auto shape = plat::Picture::NewPicture(drawing->Width(), drawing->Height(), 32);
    if (!shape || !shape->Mask()) return drawing;
    shape->Graphics()->setForeColor(colour);
    shape->Graphics()->FillRect(0, 0, shape->Width(), shape->Height());
    shape->Mask()->Graphics()->DrawPicture(drawing, 0, 0);
    return shape;
}

// Must run first in a constructor: calcDimensions measures backCard, and the style 3 silhouette
// uses DKCOLOR.
void hazShowcard::start(hazBucket* bank, int32_t x, int32_t y, const plat::PictureRef& back, int32_t style) {
    active();
    resp = bank;
    styleCard = style;
    loc = bPoint::make(x, y);
    backCard = back ? back : plainBack();
    DKCOLOR = mathAndGraphics::HSB(35, 52, 52);
}

hazShowcard::hazShowcard(hazBucket* bank, int32_t x, int32_t y, const plat::PictureRef& back,
                         const plat::PictureRef& picture, const std::string& headerText, const std::string& text,
                         int32_t style, bool scale) {
    start(bank, x, y, back, style);
    scaleImage = scale;
    headSize1 = headSize2 = 17;
    ima = (style == 3 && picture) ? silhouette(picture, DKCOLOR) : picture;
    header = headerText;
    affi = text;
    calcDimensions();
}

hazShowcard::hazShowcard(hazBucket* bank, int32_t x, int32_t y, const plat::PictureRef& back,
                         const std::shared_ptr<textPresenter>& text, const std::string& headerText, int32_t style) {
    start(bank, x, y, back, style);
    scaleImage = false;
    headSize1 = headSize2 = 15;
    // A text card carries the same words in both captions, at its top left and bottom right.
    header = affi = headerText;
    texte = text;
    calcDimensions();
}

void hazShowcard::calcDimensions() {
    bw = backCard ? backCard->Width() : 0;
    bh = backCard ? backCard->Height() : 0;
    bw2 = bw / 2;
    bh2 = bh / 2;
    // The inside of the card leaves 8 pixels at the left and right and 14 at the top and bottom,
    // the offsets draw uses for its white ground.
    w = bw - 16;
    h = bh - 28;
    if (!ima) return;
    int32_t pw = ima->Width(), ph = ima->Height();
    if (scaleImage && pw > 0 && ph > 0) {
        // The larger ratio makes the picture cover the whole back, and the excess is cropped
        // below. A 100 by 100 picture on a 200 by 300 back is scaled by 3 to 300 by 300; the part
        // shown is 184 by 272, taken from 58, 14.
        const double s = std::max(double(bw) / pw, double(bh) / ph);
        const int32_t sw = int32_t(std::lround(s * pw)), sh = int32_t(std::lround(s * ph));
        if (auto scaled = plat::Picture::NewPicture(sw, sh, 24)) {
            scaled->Graphics()->DrawPicture(ima, 0, 0, sw, sh);
            ima = scaled;
        }
        pw = sw;
        ph = sh;
    }
    // A picture smaller than the inside is shown whole, with ix and iy at 0; a larger one is cut
    // equally on both sides.
    iw = std::min(pw, w);
    iw2 = iw / 2;
    ih = std::min(ph, h);
    ih2 = ih / 2;
    ix = (pw - iw) / 2;
    iy = (ph - ih) / 2;
}

// tall must be greater than bh, which the callers test, or there are no rows to fill. With bh 100
// and tall 160, rows 0 to 49 go on top, row 50 is repeated over the next 60, and the rows from 51
// on start 110 below top5.
void hazShowcard::drawStretchedBack(const bGraphicsRef& g, int32_t left, int32_t top5, int32_t tall) const {
    // The top half, the middle row stretched over the rows missing, then
    // the rows after it (a row past the back's last draws nothing).
    g->drawPicture(backCard, left, top5, bw, bh2, 0, 0, bw, bh2);
    g->drawPicture(backCard, left, top5 + bh2, bw, tall - bh, 0, bh2, bw, 1);
    g->drawPicture(backCard, left, top5 + bh2 + tall - bh, bw, bh2, 0, bh2 + 1, bw, bh2);
}

void hazShowcard::draw(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hg) {
    const int32_t cx = int32_t(loc->x), cy = int32_t(loc->y);
    const int32_t left = cx - bw2, top = cy - bh2;
    // The card as drawn: a text card taller than its back stretches it.
    int32_t cardTop = top, cardHeight = bh;
    int32_t n = texte ? int32_t(texte->height) : 0;
    switch (styleCard) {
        case 0:
        case 2:
        case 4:
            // Here the back is painted last, over the picture, so the picture shows just where the
            // back lets it through. Styles 1 and 3 paint the picture on top of the back instead.
            g->setForeColor(plat::Color(255, 255, 255));
            g->fillRect(left + 8, top + 14, w, h);
            if (ima) g->drawPicture(ima, cx - iw2, cy - ih2, iw, ih, ix, iy, iw, ih);
            g->drawPicture(backCard, left, top);
            break;
        case 1:
        case 3: {
            // A text too tall for the back (a long story start on the short
            // text back) gets the back stretched, so that the text stays
            // clear of the header and the caption.
            const int32_t tall = n + 2 * kTextClearance;
            if (texte && bh < tall) {
                cardTop = cy - tall / 2;
                cardHeight = tall;
                drawStretchedBack(g, left, cardTop, tall);
            } else {
                g->drawPicture(backCard, left, top);
            }
            if (ima) g->drawPicture(ima, cx - iw2, cy - ih2, iw, ih, ix, iy, iw, ih);
            break;
        }
        case 5: {
            if (!texte) break;
            // Leaves 30 pixels above and below the text: a text of 200 needs 260, so a back of 200
            // is stretched and starts 130 above the centre.
            const int32_t tall = n + 60;
            if (bh < tall) {
                cardTop = cy - tall / 2;
                cardHeight = tall;
                drawStretchedBack(g, left, cardTop, tall);
            } else {
                g->drawPicture(backCard, left, top);
            }
            texte->draw(g, left + 30, cardTop + 30, 0);
            // The text is already drawn; a zero height keeps the common text step below from
            // drawing it again.
            n = 0;
            break;
        }
        default:
            break;
    }
    // Styles 4 and 5 have no captions. The places are taken from cardTop and cardHeight, so the
    // captions follow a stretched back.
    if (styleCard >= 0 && styleCard <= 3) {
        g->setForeColor(DKCOLOR);
        g->textSettings(globDrel::theFontWriting, headSize1, false, false, false);
        g->drawString(header, left + 20, cardTop + 15 + int32_t(g->textAscent()));
        g->textSettings(globDrel::theFontWriting, headSize2, false, false, false);
        const int32_t aw = int32_t(g->stringWidth(affi));
        g->drawString(affi, left + bw - 20 - aw, cardTop + cardHeight - 20);
    }
    if (n > 0) {
        // On an unstretched back the text starts no higher than the card's top: a text of 400 on a
        // back of 300 starts 150 above the centre, not 200.
        const int32_t half = cardHeight == bh ? std::min(bh2, n / 2) : n / 2;
        texte->draw(g, int32_t(cx - texte->width / 2), cy - half, 0);
    }
    // Uses the height as drawn, so the stretched part of a card takes clicks too.
    if (hg && CLKID) {
        hg->setForeColor(CLKID->c);
        hg->fillRect(left, cardTop, bw, cardHeight);
    }
}

bool hazShowcard::mouseDown(const uiEventRef& ev) {
    // Keeps the distance from the pointer to the centre, so the card does not jump when seized:
    // centre 300 and pointer 280 give 20, and a drag to 310 puts the centre at 330.
    deltaX = int32_t(loc->x) - int32_t(ev->mousex);
    deltaY = int32_t(loc->y) - int32_t(ev->mousey);
    if (resp) resp->bringToFront(ev, std::static_pointer_cast<hazShowcard>(shared_from_this()));
    mustRedraw(ev, 0);
    return true;
}

void hazShowcard::mouseDrag(const uiEventRef&, const uiEventRef& current) {
    loc->x = int32_t(current->mousex) + deltaX;
    loc->y = int32_t(current->mousey) + deltaY;
    setCursor(current, "cursTraine");
    mustRedraw(current, 0);
}

void hazShowcard::mouseUp(const uiEventRef&, const uiEventRef& current) { setCursor(current, "cursMain"); }

void hazShowcard::mouseEnter(const uiEventRef& ev) { setCursor(ev, "cursMain"); }

void hazShowcard::mouseLeave(const uiEventRef& ev) { setCursor(ev, ""); }
