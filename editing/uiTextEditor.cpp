// The text editor's model: construction, copying, the frame, drawing, the
// locator refresh, point and character mapping and the queries.
#include "editing/uiTextEditor.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "foundation/pictureSurface.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

uiTextEditor::uiTextEditor(const textPresenterRef& presenter, const bPointRef& location, int32_t alignment) {
    plat::require(presenter);
    plat::require(location);
    // Creates the locators, so it must run before chBegin and chEnd are used below.
    ConstructorInit();
    src = presenter;
    // The editor keeps its own point, so a later moveTo leaves the caller's location alone.
    loc = bPoint::make(location->x, location->y);
    // Positions count from 1, so length + 1 is the place after the last character: 4 for a text of
    // three.
    chBegin->setCH(src->length() + 1);
    chEnd->inactive = true;
    // Values below 1 are kept and end up as left alignment in recalcIntern.
    align = alignment < 4 ? alignment : 2;
    recalcIntern();
}

uiTextEditor::uiTextEditor() {
    loc = bPoint::make(0, 0);
    ConstructorInit();
    align = 1;
}

void uiTextEditor::ConstructorInit() {
    active();
    minDim = bPoint::make(0, 0);
    chBegin = textLocator::make();
    chEnd = textLocator::make();
    blink = 0;
    blinkCycle = 2;
    blinkVisible = true;
    inEdition = false;
    colorCaret = plat::Color(0x22, 0x44, 0xBB);
    colorSelection = plat::Color(0xAA, 0xCC, 0xFF);
    colorSelectionPassive = plat::Color(0xE5, 0xDD, 0xCE);
    fieldMaximumLength = 0;
    // Until recalcIntern has run once, the length is negative and isSomethingThere answers false.
    srcLength = -1;
}

textPresenter& uiTextEditor::text_() const { return *plat::require(src, "the editor has no text"); }

uiTextEditorRef uiTextEditor::clone() {
    // The default constructor already makes the location, the minimum size and both locators,
    // which becomes then fills in place.
    auto copy = std::make_shared<uiTextEditor>();
    copy->becomes(selfText());
    return copy;
}

void uiTextEditor::becomes(const uiTextEditorRef& other) {
    plat::require(other);
    plat::require(other->src, "the editor copied has no text");
    align = other->align;
    blink = other->blink;
    blinkCycle = other->blinkCycle;
    blinkVisible = other->blinkVisible;
    chBeforeClic = other->chBeforeClic;
    inEdition = false;
    loc->becomes(other->loc);
    minDim->becomes(other->minDim);
    resp = other->resp;
    // Cloned before the locators are copied, because they are handed the new text and not the
    // other editor's.
    src = other->src->clone();
    chBegin->becomes(other->chBegin, src);
    chEnd->becomes(other->chEnd, src);
    topH = other->topH;
    topW = other->topW;
    topX = other->topX;
    topY = other->topY;
    singleLineOnly = other->singleLineOnly;
    fieldMaximumLength = other->fieldMaximumLength;
    fieldMaximumWidth = other->fieldMaximumWidth;
}

// Derives the frame from the layout. With the location at (200, 50), a first ascent of 12 and an
// unwrapped text 80 wide, topY is 38 and topX is 200 for left, 160 for centre and 120 for right.
// Wrapped text ignores the alignment. A fixed field width replaces topW but does not enter into
// topX.
void uiTextEditor::recalcIntern() {
    textPresenter& t = text_();
    const double w0 = t.wrap ? t.width : t.biggestWidth;
    topA = t.firstAscent;
    topY = loc->y - topA;
    topW = fieldMaximumWidth > 0 ? double(fieldMaximumWidth) : std::max(minDim->x, w0);
    topH = std::max(minDim->y, t.height);
    if (t.wrap) topX = loc->x;
    else if (align == 3) topX = loc->x - w0;
    else if (align == 2) topX = loc->x - w0 / 2;
    else topX = loc->x;
    srcLength = t.length();
}

void uiTextEditor::recalc(const uiEventRef& ev) {
    recalcIntern();
    // The frame is already up to date when the owner hears of the change, and touchRESETALL waits
    // until the owner has returned.
    if (uiSpriteRef o = owner()) o->internalChange(ev, plat::Variant(selfText()));
    text_().touchRESETALL();
}

void uiTextEditor::moveTo(double x, double y) {
    // The shift is taken before loc is overwritten below; afterwards it would be zero.
    const double dx = x - loc->x, dy = y - loc->y;
    chBegin->moveBy(dx, dy);
    chEnd->moveBy(dx, dy);
    loc->becomes(x, y);
    recalcIntern();
}

void uiTextEditor::changeSrcData(const std::string& data) {
    // An editor made by the default constructor has no presenter yet; an existing one is changed
    // in place, so whoever shares it sees the new text.
    if (!src) src = textPresenter::make();
    src->becomesWith(data, nullptr);
    // Sets the character position; the caret's place on screen is worked out by the next draw that
    // reaches checkLocatorRefresh.
    chBegin->setCH(plat::Len(data) + 1);
    chEnd->inactive = true;
    blink = 0;
    blinkCycle = 3;
    blinkVisible = true;
    recalcIntern();
}

bRectRef uiTextEditor::getBounds(const bRectRef& into) {
    bRectRef r = into ? into : bRect::make();
    r->becomes(topX, topY, topW, topH);
    return r;
}

std::string uiTextEditor::text() { return text_().xtractData(""); }

bool uiTextEditor::isSomethingSelected() { return !chEnd->inactive; }

// Reads the length stored by the last recalcIntern, not the presenter's present one.
bool uiTextEditor::isSomethingThere() { return srcLength > 0; }

bool uiTextEditor::isMine(const plat::Variant& value) {
    const plat::ObjectRef o = value.objectValue();
    if (!o) return false;
    // Compares identity, not content: another locator at the same position does not match, nor
    // does chEnd. The cast brings this editor to the same base type as the value.
    return o.get() == static_cast<plat::Object*>(this) || o.get() == chBegin.get();
}

textLocatorRef uiTextEditor::caret() { return chBegin; }

void uiTextEditor::loc2char(const uiEventRef& ev, const textLocatorRef& locator) {
    plat::require(ev);
    // Uses the origin that draw hands to the presenter, loc for x and topY for y, not the frame's
    // left edge. A mouse at (130, 60) with loc->x 100 and topY 38 maps to (30, 22).
    const double x = plat::toInt32(ev->mousex - loc->x);
    const double y = plat::toInt32(ev->mousey - topY);
    text_().loc2char(x, y, locator);
}

void uiTextEditor::char2Loc(int32_t position, const textLocatorRef& locator) {
    text_().char2Loc(position, locator);
}

void uiTextEditor::updateManyLocators(const std::vector<textLocatorRef>& locators) {
    text_().char2Loc(locators);
}

void uiTextEditor::checkLocatorRefresh() {
    textPresenter& t = text_();
    // Request 1 means the character is known and its place is wanted; request 2 means the point is
    // known and the character is wanted. The caret goes first because an inactive chEnd copies it
    // below.
    if (chBegin->pleaseRefresh == 1) t.char2Loc(chBegin->ch, chBegin);
    else if (chBegin->pleaseRefresh == 2) t.loc2char(chBegin->x, chBegin->y, chBegin);
    if (chEnd->inactive) {
        chEnd->becomes(chBegin);
        // Set again after the copy, so that taking over the caret's state cannot turn into a
        // selection.
        chEnd->inactive = true;
        return;
    }
    if (chEnd->pleaseRefresh == 1) {
        t.char2Loc(chEnd->ch, chEnd);
        trace::pyt(2, "DRAW char2loc() END:" + chEnd->toStr());
    } else if (chEnd->pleaseRefresh == 2) {
        t.loc2char(chEnd->x, chEnd->y, chEnd);
        // Mapping a point may land both ends on the same character, so whether a selection exists
        // is decided again here.
        mouseUpAfter();
        trace::pyt(2, "DRAW loc2char() END:" + chEnd->toStr());
    }
}

void uiTextEditor::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    plat::require(view);
    textPresenter& t = text_();
    const double x = loc->xi();
    const double y = topY;
    const double limit = fieldMaximumWidth;
    if (view->forPrinting) {
        t.draw(view, x, y, limit);
        return;
    }
    if (pictureSurface::isPicture(view.get())) {
        // The text alone, laid out at its view's zoom of the moment: a view
        // makes its picture at zoom 1.
        if (t.ctx && t.ctx->z != t.lastZ && t.setCtx(t.ctx)) {
            // A new layout makes the stored places stale, so they are asked for again by
            // character. A request already pending is kept, as a point still to be mapped would
            // otherwise be lost. This branch returns before serving them, which leaves them to a
            // later draw.
            if (chBegin->pleaseRefresh == 0) chBegin->pleaseRefresh = 1;
            if (chEnd->pleaseRefresh == 0) chEnd->pleaseRefresh = 1;
        }
        t.draw(view, x, y, limit);
        return;
    }
    if (ev && ev->stage && ev->stage->drawingDocument && ev->stage->theDocument) {
        // Must come before checkLocatorRefresh, so that the requests raised here are served in
        // this same draw.
        if (t.setCtx(ev->stage->theDocument->ctx)) {
            if (chBegin->pleaseRefresh == 0) chBegin->pleaseRefresh = 1;
            if (chEnd->pleaseRefresh == 0) chEnd->pleaseRefresh = 1;
        }
    }
    checkLocatorRefresh();
    // Cleared first, so that a draw on any surface but the canvas's buffer view leaves no old
    // place behind.
    drawnOnCanvas = drawnPlace();
    if (ev && ev->stage && ev->stage->drawingDocument && ev->stage->bufferView && view->g &&
        view->g == ev->stage->bufferView->Graphics())
        drawnOnCanvas = {ev->stage, view->z(), view->sx(), view->sy(), x, y};
    const bool selection = !chEnd->inactive;
    if (inEdition || showPassiveSelect) {
        const plat::Color colour = inEdition ? colorSelection : colorSelectionPassive;
        if (selection) {
            t.drawSelection(view, x, y, topX, topW, colour, chBegin, chEnd);
        } else {
            // The blinking caret's band, with and without the caret, for the
            // canvas to show the blink by itself.
            uiCanvas::caretBandSurfaces band;
            if (inEdition && ev && ev->stage &&
                ev->stage->caretBandOpen(this, view, x + chBegin->x, y + chBegin->y - 1, 1, chBegin->h + 2,
                                         blinkVisible, band)) {
                t.drawCaret(band.on, x, y, true, colorCaret, chBegin);
                t.draw(band.on, x, y, limit);
                t.draw(band.off, x, y, limit);
            }
            // Out of edition the caret is shown steadily in the passive colour, whatever the blink
            // state.
            t.drawCaret(view, x, y, inEdition ? blinkVisible : true, inEdition ? colorCaret : colorSelectionPassive,
                        chBegin);
        }
    }
    t.draw(view, x, y, limit);
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        // The margin keeps even an empty text with no minimum size clickable, as an area 6 wide.
        finder->fillRect(topX - 3, topY - 3, topW + 6, topH + 6);
    }
}

void uiTextEditor::dump(const std::string& label) {
    chBegin->dump();
    text_().dump(label);
}
