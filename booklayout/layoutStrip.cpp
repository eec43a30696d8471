// The book layout view's control strip: the making and placing of its
// controls (the page navigator and the three screens), and its drawing
// along the bottom of the canvas, the marks of every control set afresh
// from the layout information and the selected page.
#include <algorithm>
#include <cmath>
#include <vector>

#include "booklayout/drelLayoutView.h"
#include "buttons/btnGroup.h"
#include "buttons/btnScroller.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "foundation/someParams.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

namespace {

// Whole pixels from a real position: the fraction dropped.
int32_t whole(double v) { return int32_t(v); }

// The strip's top line in the controls' coordinates (their origin is 8
// pixels below it).
constexpr double kStripTop = -8;

// All zeros stands for a control that has no place yet; the search in drawPanels skips it by its
// zero width.
struct stripBox {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// A control's box in the strip's coordinates: buttons stand on their
// centre, radios and check boxes on the centre of their skin at their left
// end, the page-style panel on its top-left corner.
stripBox boxOf(const uiButtonRef& b) {
    // A control that was never made or never placed gives the empty box.
    if (!b || !b->loc) return {};
    // The two special kinds are tested before the general case, which would take their loc for a
    // centre. A radio placed at x 100 with topX 8 has its left edge at 92, which undoes the x +
    // topX used when it was placed.
    if (auto r = std::dynamic_pointer_cast<btnRadioCheck>(b))
        return {r->loc->x - r->topX, r->loc->y - r->height / 2.0, double(r->width), double(r->height)};
    if (std::dynamic_pointer_cast<btnStylePanel>(b)) return {b->loc->x, b->loc->y, double(b->width), double(b->height)};
    return {b->loc->x - b->width / 2.0, b->loc->y - b->height / 2.0, double(b->width), double(b->height)};
}

// drawPanels writes the state of the strip's radios from the layout information before it draws
// them, so a choice shows only once the setting itself has changed.
btnRadioCheckRef radio(const ActionnABLERef& me, const std::string& label) {
    return btnRadioCheck::make(me, label, "litRound", "ico radio", true);
}

btnRadioCheckRef check(const ActionnABLERef& me, const std::string& label) {
    return btnRadioCheck::make(me, label, "little", "ico checked", false);
}

// normalyHidden is cleared before active() is called, and the tool comes back ready to be placed.
btnToolRef alwaysShown(const ActionnABLERef& me, const std::string& kind, const std::string& icon) {
    auto b = btnTool::make(me, kind, icon, false, true);
    b->normalyHidden = false;
    b->active();
    return b;
}

// Gives back the same sprite in its own type, so a control can be made, activated and stored in
// its typed member in one expression.
template <class T>
T activated(T sprite) {
    sprite->active();
    return sprite;
}

// The drawing surface's Graphics in plain canvas pixels (no transform).
bGraphicsRef pixelsOf(const bGraphicsRef& g) {
    // A missing surface gives null, and the callers test for that before they draw. This is how a
    // drawing with no finder goes through the same code.
    if (!g || !g->graphics()) return nullptr;
    return std::make_shared<bGraphics>(g->graphics(), nullptr);
}

// Draws in the order of the list, so a later sprite lies over an earlier one where they meet. Null
// entries are skipped.
void drawAll(std::initializer_list<uiSpriteRef> sprites, const uiEventRef& ev, const bGraphicsRef& view,
             const bGraphicsRef& finder) {
    for (const uiSpriteRef& s : sprites)
        if (s) s->draw(ev, view, finder);
}

}  // namespace

// Lays the navigator out from x 0 with 3 pixels between its parts and leaves its right end in
// s1_xInfo. The builders of the three screens start from that value, so this has to run before
// them. With arrows 20 wide and a field of 45 in all, the arrows' centres are at 10 and 81, the
// field's box starts at 23, and s1_xInfo is 91.
void drelLayoutView::ConstruNAV() {
    const ActionnABLERef me = std::dynamic_pointer_cast<ActionnABLE>(shared_from_this());
    auto params = someParams::make("font", globDrel::theFontSystem, "size", 16);
    s1_goPrev = alwaysShown(me, "tool", "ico goPrev");
    s1_noPage = uiField::make(me, params, 35, s1_goPrev->height, 3, nullptr, 210);
    s1_noPage->changeSrcData("");
    s1_goNext = alwaysShown(me, "tool", "ico goNext");
    int32_t x = 0;
    s1_goPrev->moveTo(whole(x + s1_goPrev->width / 2.0), whole(s1_goPrev->height / 2.0));
    x += s1_goPrev->width + 3;
    // The room the field takes is its topW with one marge on each side. The field is placed by the
    // point one marge in, so the marge is added again in moveTo.
    const double P = s1_noPage->topW + 2.0 * s1_noPage->marge;
    s1_noPage->moveTo(whole(x + s1_noPage->marge),
                      whole(s1_noPage->topA + (s1_noPage->fldHeight - s1_noPage->topH) / 2.0));
    x += whole(P) + 3;
    s1_goNext->moveTo(whole(x + s1_goNext->width / 2.0), whole(s1_goNext->height / 2.0));
    x += s1_goNext->width;
    s1_xInfo = x;
}

// Columns 11 pixels apart: the setup button, then the two pairs of radios, centred on the button's
// middle line. s0_width is counted from the navigator's left end, not from where this screen's own
// controls begin, so drawPanels centres navigator and screen as one block.
void drelLayoutView::ConstruS0() {
    const ActionnABLERef me = std::dynamic_pointer_cast<ActionnABLE>(shared_from_this());
    s0_psetup = activated(btnJumbo::make(me, globDrel::MU("LAYBTNsetup"), "ico PRINTSETUP"));
    s0_pgSheet[0] = activated(radio(me, "1" + globDrel::MU("pg/sh")));
    s0_pgSheet[1] = activated(radio(me, "2" + globDrel::MU("pgs/sh")));
    s0_rectoverso[0] = activated(radio(me, globDrel::MU("LAYro")));
    s0_rectoverso[1] = activated(radio(me, globDrel::MU("LAYrv")));
    int32_t x = s1_xInfo + 11;
    const int32_t cy = whole(s0_psetup->height / 2.0);
    s0_psetup->moveTo(whole(x + s0_psetup->width / 2.0), cy);
    x += s0_psetup->width + 11;
    // Stacks two radios around the line cy with 6 pixels between them. For h 16 and cy 24 the
    // centres are at 13 and 35, the boxes at 5 to 21 and 27 to 43. The first radio's height serves
    // for both.
    auto pair = [&](const std::array<btnRadioCheckRef, 2>& two) {
        const int32_t h = two[0]->height;
        two[0]->moveTo(x + two[0]->topX, whole(cy - h / 2.0 - 3));
        two[1]->moveTo(x + two[1]->topX, whole(cy + h / 2.0 + 3));
    };
    pair(s0_pgSheet);
    // The next column starts after the wider of the two labels, whose widths depend on the texts
    // in use.
    x += std::max(s0_pgSheet[0]->width, s0_pgSheet[1]->width) + 11;
    pair(s0_rectoverso);
    s0_width = x + std::max(s0_rectoverso[0]->width, s0_rectoverso[1]->width);
}

// Besides placing its controls, this sets s1_yInfo, the bottom line of the style panel, from which
// drawPanels starts the summary line on all three screens. The two text tools are put in the same
// spot, because only one of them is drawn at a time.
void drelLayoutView::ConstruS1() {
    const ActionnABLERef me = std::dynamic_pointer_cast<ActionnABLE>(shared_from_this());
    s1_pageStyle = activated(btnStylePanel::make(me));
    s1_txtTop = alwaysShown(me, "little", "ico txtTop");
    s1_txtBot = alwaysShown(me, "little", "ico txtBot");
    s1_addImage = activated(check(me, globDrel::MU("LAYBTNima")));
    int32_t x = s1_xInfo + 11;
    s1_pageStyle->moveTo(x, 0);
    x += s1_pageStyle->width + 3;
    s1_yInfo = s1_pageStyle->height;
    for (const btnToolRef& b : {s1_txtTop, s1_txtBot})
        b->moveTo(whole(x + b->width / 2.0), whole(s1_yInfo - b->height / 2.0));
    s1_addImage->moveTo(x + s1_addImage->topX, whole(s1_addImage->height / 2.0));
    s1_width = x + s1_addImage->width;
}

// The two check boxes come first, then the print button, then the column of three radios. As on
// the other screens, the total width includes the navigator.
void drelLayoutView::ConstruS2() {
    const ActionnABLERef me = std::dynamic_pointer_cast<ActionnABLE>(shared_from_this());
    s2_print = activated(btnJumbo::make(me, globDrel::MU("LAYBTNprint"), "ico PRINT2"));
    s2_withCover = activated(check(me, globDrel::MU("LAYcov")));
    s2_withBack = activated(check(me, globDrel::MU("LAYback")));
    s2_whichSheets[0] = activated(radio(me, globDrel::MU("LAYall")));
    s2_whichSheets[1] = activated(radio(me, globDrel::MU("LAYro")));
    s2_whichSheets[2] = activated(radio(me, globDrel::MU("LAYvo")));
    int32_t x = s1_xInfo + 11;
    const double cy = whole(s2_print->height / 2.0);
    const int32_t t = s2_withCover->topX, h = s2_withCover->height;
    s2_withCover->moveTo(x + t, whole(cy - h / 2.0 - 3));
    s2_withBack->moveTo(x + t, whole(cy + h / 2.0 + 3));
    x += std::max(s2_withCover->width, s2_withBack->width) + 11;
    s2_print->moveTo(whole(x + s2_print->width / 2.0), whole(cy));
    x += s2_print->width + 11;
    const int32_t r = s2_whichSheets[0]->height;
    // The column of three is taller than the button beside it: it comes down
    // as far as its top must to stay inside the strip (whose top line is 8
    // pixels above the controls' origin).
    const double down = std::max(0.0, kStripTop + 1 - (cy - r - 3 - r / 2.0));
    // With cy 20 and r 18 the top radio would begin at 20 - 18 - 3 - 9 = -10, above the limit of
    // -7. So down is 3, the centres are at 2, 23 and 44, and the first box starts at -7 exactly.
    s2_whichSheets[0]->moveTo(x + t, whole(cy + down - r - 3));
    s2_whichSheets[1]->moveTo(x + t, whole(cy + down));
    s2_whichSheets[2]->moveTo(x + t, whole(cy + down + r + 3));
    int32_t widest = 0;
    for (const auto& b : s2_whichSheets) widest = std::max(widest, b->width);
    s2_width = x + widest;
}

// The order matters. The strip is painted first, then BVG and BFG are bound to panCtx, then place
// sets the horizontal origin, and only after that are the controls drawn, since they draw through
// that context. pv and pf are in plain canvas pixels and serve the background and the tabs, which
// stay at the ends of the strip wherever the screen is centred.
void drelLayoutView::drawPanels(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    if (!s1_goPrev) return;  // the controls are made with the view
    // The stage's width comes first, then the surface's own, and 0 when there is neither.
    const int32_t M = ev && ev->stage ? ev->stage->Width() : (g ? g->width() : 0);
    const bGraphicsRef pv = pixelsOf(g), pf = pixelsOf(hg);
    if (pv) {
        if (fond && fond->pic) pv->drawBitmap(fond, 0, yBot, M, hBot, 0, 0, fond->pic->Width(), hBot);
        pv->setForeColor(plat::Color(0, 0, 0));
        pv->setPen(1);
        // The frame is wider than the canvas by 3 pixels on each side, so its vertical lines fall
        // out of sight.
        pv->drawRect(-3, yBot, M + 6, hBot + 3);
    }
    // The finder's strip is wiped to white before the controls put their colours in it. Without
    // this the click areas of the screen shown before would stay behind.
    if (pf) {
        pf->setForeColor(plat::Color(255, 255, 255));
        pf->fillRect(-1, yBot, M + 2, hBot + 3);
    }
    // The two wrapped surfaces are made once and pointed at the current surfaces on each drawing.
    // With none to point at they are set to nil, and the sprites are handed null instead.
    if (!BVG) BVG = bGraphics::make();
    if (!BFG) BFG = bGraphics::make();
    if (g) BVG->use(g, panCtx); else BVG->useNil();
    if (hg) BFG->use(hg, panCtx); else BFG->useNil();
    const bGraphicsRef view = g ? BVG : nullptr, finder = hg ? BFG : nullptr;
    panCtx->z = 1;
    panCtx->sy = yBot + 8;
    // The switches stand at the ends of the strip's free band.
    stripLeft = 0;
    // stripFreeRight can come out below 0 on a very narrow canvas; the band then has zero width,
    // never a negative one.
    stripRight = std::max(stripLeft, stripFreeRight(ev, M));
    auto navigator = [&] { drawAll({s1_goPrev, s1_noPage, s1_goNext}, ev, view, finder); };
    // The screen is centred in the canvas, and kept between the switches
    // (its picture reaches left of its origin) when the band is wide enough.
    auto place = [&](int32_t width, bool previous, bool next) {
        // Sets panCtx->sx, the canvas position of the controls' x 0. reach is the part of the
        // screen's picture left of that origin, the same five sixths that drawScreenHere uses.
        const bBitmapRef& here = icoHereLayout[size_t(workScreen)];
        const int32_t reach = here && here->pic ? whole(5.0 * here->pic->Width() / 6) : 0;
        const bBitmapRef& tab = icoLayout[0] ? icoLayout[0] : icoLayout[1];
        const int32_t tabWidth = tab && tab->pic ? tab->pic->Width() : 0;
        const int32_t low = stripLeft + (previous ? tabWidth : 0) + reach + 2;
        const int32_t high = stripRight - (next ? tabWidth + 9 : 0) - width - 2;
        int32_t sx = whole((M - width) / 2.0);
        // With M 1000, stripRight 998, tabs of 40 and a reach of 50, a screen 850 wide gives low
        // 92 and high 97; its centred place, 75, is moved to 92. When the band is too narrow low
        // exceeds high, which std::clamp doesn't allow, so the screen just stays centred.
        if (low <= high) sx = std::clamp(sx, low, high);
        panCtx->sx = sx;
    };

    // Collects the current screen's own controls for the summary line to keep clear of. The
    // navigator is left out.
    std::vector<uiButtonRef> shown;
    if (workScreen == 1) {
        place(s1_width, true, true);
        drawScreenHere(icoHereLayout[1], view);
        drawScreenBtn(icoLayout[2], M, btnScreenNext, pv, pf);
        drawScreenBtn(icoLayout[0], -1, btnScreenPrev, pv, pf);
        layoutPageRef page = selectedPage();
        // The image box is usable only when uBound() is 0 and the page's style isn't 0. In all
        // other cases it is inactive, and without such a selection it is unchecked too.
        if (page && selection->uBound() == 0) {
            s1_addImage->inactif = page->layStyle == 0;
            s1_addImage->state = page->hasPicture() ? 1 : 0;
        } else {
            s1_addImage->inactif = true;
            s1_addImage->state = 0;
        }
        // With no selected page the panel keeps the style and text position it last showed.
        if (page) {
            s1_pageStyle->topOrBot = page->textOnTop ? 1 : 0;
            s1_pageStyle->style = page->layStyle;
        }
        navigator();
        // The tool shown is the one for the other choice: at topOrBot 0 it is s1_txtTop, and
        // pressing that sets topOrBot to 1.
        const uiButtonRef txt = s1_pageStyle->topOrBot == 0 ? s1_txtTop : s1_txtBot;
        drawAll({s1_pageStyle, txt, s1_addImage}, ev, view, finder);
        shown = {s1_pageStyle, txt, s1_addImage};
    } else if (workScreen == 2) {
        place(s2_width, true, false);
        drawScreenHere(icoHereLayout[2], view);
        drawScreenBtn(icoLayout[1], -1, btnScreenPrev, pv, pf);
        // This drawing writes a setting. In a one-sided layout choice 2 goes back to 0 in
        // infoLayout itself, so turning two sides on again later doesn't bring it back. It must
        // happen before the marks are set below.
        if (!infoLayout->rectoVerso && infoLayout->whichSheetsToPrint == 2) infoLayout->whichSheetsToPrint = 0;
        s2_whichSheets[1]->inactif = s2_whichSheets[2]->inactif = !infoLayout->rectoVerso;
        for (size_t i = 0; i < 3; ++i) s2_whichSheets[i]->state = infoLayout->whichSheetsToPrint == int32_t(i) ? 1 : 0;
        s2_withCover->state = infoLayout->withCover ? 1 : 0;
        s2_withBack->state = infoLayout->withBack ? 1 : 0;
        navigator();
        drawAll({s2_withCover, s2_withBack, s2_print, s2_whichSheets[0], s2_whichSheets[1], s2_whichSheets[2]}, ev,
                view, finder);
        shown = {s2_withCover, s2_withBack, s2_print, s2_whichSheets[0], s2_whichSheets[1], s2_whichSheets[2]};
    } else {
        // Any workScreen other than 1 and 2 lands here, on the first screen, which has no tab
        // leading back.
        place(s0_width, false, true);
        drawScreenHere(icoHereLayout[0], view);
        drawScreenBtn(icoLayout[1], M, btnScreenNext, pv, pf);
        s0_pgSheet[0]->state = infoLayout->pagesBySheet == 1 ? 1 : 0;
        s0_pgSheet[1]->state = infoLayout->pagesBySheet == 2 ? 1 : 0;
        s0_rectoverso[0]->state = infoLayout->rectoVerso ? 0 : 1;
        s0_rectoverso[1]->state = infoLayout->rectoVerso ? 1 : 0;
        navigator();
        drawAll({s0_psetup, s0_pgSheet[0], s0_pgSheet[1], s0_rectoverso[0], s0_rectoverso[1]}, ev, view, finder);
        shown = {s0_psetup, s0_pgSheet[0], s0_pgSheet[1], s0_rectoverso[0], s0_rectoverso[1]};
    }

    // The summary line ends under the navigator's right end, on the style
    // panel's bottom line. A line longer than the navigator starts right of
    // the screen's picture instead, and goes down below any control whose
    // columns it shares.
    if (view) {
        view->textSettings(globDrel::theFontSystem, 11, false, false, false);
        const double w = view->stringWidth(information);
        const double ascent = view->textAscent(), high = view->textHeight();
        double x = s1_xInfo - w;
        // hereBox is in canvas pixels and x in the controls' coordinates, so sx is taken off. A
        // picture 60 wide with sx 100 has its box at 50, and the line then starts at 50 + 60 - 100
        // + 3 = 13 or further right. A width of 0 means there is no picture to avoid.
        if (hereBox[2] > 0) x = std::max(x, hereBox[0] + hereBox[2] - panCtx->sx + 3.0);
        double baseline = s1_yInfo;
        // Moving below one control may bring the line onto another, so the search starts over
        // until nothing is touched. It ends because the baseline only goes down, and a control
        // once passed can't be met again. With ascent 9 and height 12, a baseline of 40 covers 31
        // to 43; a box ending at 35.5 moves it to 36 + 9 + 1 = 46.
        for (bool moved = true; moved;) {
            moved = false;
            for (const uiButtonRef& c : shown) {
                const stripBox b = boxOf(c);
                if (b.w <= 0 || b.x >= x + w || x >= b.right()) continue;
                if (b.y < baseline - ascent + high && baseline - ascent < b.bottom()) {
                    baseline = std::ceil(b.bottom()) + ascent + 1;
                    moved = true;
                }
            }
        }
        // Kept in canvas pixels, hence the origin added back.
        summaryBox = {whole(panCtx->sx + x), whole(panCtx->sy + baseline - ascent), whole(std::ceil(w)), whole(std::ceil(high))};
        view->setForeColor(plat::Color(34, 34, 34));
        view->drawString(information, x, baseline, -999);
    }
}

// Returns the leftmost of the canvas width, the scroll bar and the help character's left edge,
// less 2 pixels. With M 1000, a bar at 985 and a helper starting at 940.5 the result is 938. When
// the event leads to no story document the full width is free.
int32_t drelLayoutView::stripFreeRight(const uiEventRef& ev, int32_t M) const {
    auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
    if (!story) return M;
    int32_t right = M;
    // The vertical scroll bar runs down the canvas's right edge.
    if (const btnScrollerRef& bar = story->viewScroller[1]; bar && bar->loc) right = std::min(right, bar->loc->xi());
    // The help character stands at the right end of the zone bar and reaches
    // up into the strip: the band ends left of its columns.
    const btnToolRef& helper = story->helperBoy;
    if (helper && helper->loc && helper->width > 0 && story->funkyGroup) {
        // The helper's loc is relative to its group's origin, so prepareCtx has to run for this
        // width before ctxDraw->sx is read.
        story->funkyGroup->prepareCtx(M, globDrel::botPanelHeight);
        const double left = story->funkyGroup->ctxDraw->sx + helper->loc->x - helper->width / 2.0;
        right = std::min(right, int32_t(std::floor(left)));
    }
    return right - 2;
}

// The sign of edge picks the side: drawPanels passes M for the right tab and -1 for the left. On
// the right, with edge 1000, stripRight 998 and a picture 40 wide, x0 is the smaller of 964 and
// 958.
void drelLayoutView::drawScreenBtn(const bBitmapRef& bitmap, int32_t edge, const uiButtonRef& button,
                                   const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!bitmap || !bitmap->pic || !button) return;
    const int32_t w = bitmap->pic->Width(), h = bitmap->pic->Height();
    // Each tab inside the strip's free band, against its end.
    const int32_t x0 = edge >= 0 ? std::min(edge - w + 4, stripRight - w) : std::max(-20, stripLeft);
    // The picture's top 16 rows are left out, in the source offset and the height alike.
    if (view) view->drawBitmap(bitmap, x0, yBot + 1, w, h - 16, 0, 16, w, h - 16);
    // The button itself isn't drawn here, so its click area is filled directly with its CLKID
    // colour, 2 pixels wider than the tab on each side.
    if (finder && button->CLKID) {
        finder->setForeColor(button->CLKID->c);
        finder->fillRect(x0 - 2, yBot - 1, w + 4, h + 4, true);
    }
    // Index 1 is the right tab's skin and 0 the left one's. Each is placed 9 pixels in from the
    // tab's inner edge.
    const btnSpriteRef& skin = btnScreenNice[edge >= 0 ? 1 : 0];
    if (!skin) return;
    const int32_t y = whole(yBot + 8 + skin->height / 2.0);
    skin->moveTo(edge >= 0 ? x0 + 9 : x0 + w - 9, y);
    skin->draw(nullptr, view, finder);
}

// Runs after place, since it needs the final sx. hereBox is cleared first, so a missing picture
// leaves a width of 0, and it is filled even when there is no view to draw on.
void drelLayoutView::drawScreenHere(const bBitmapRef& bitmap, const bGraphicsRef& view) {
    hereBox = {};
    if (!bitmap || !bitmap->pic) return;
    const int32_t w = bitmap->pic->Width();
    hereBox = {whole(panCtx->sx - 5.0 * w / 6), whole(panCtx->sy - 7), w, hBot};
    // Coordinates are relative to the controls' origin: a picture 60 wide runs from -50 to 10.
    if (view) view->drawBitmapSXSY(bitmap, whole(-5.0 * w / 6), -7, w, hBot, 0, 25, w, hBot + 1);
}
