#include "editing/uiBitmapEditor.h"

#include <algorithm>
#include <cmath>

#include "canvas/menus/globDrelFont.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/editorHooks.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/pictureSurface.h"
#include "store/textHook.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "text/layout/textLocator.h"

namespace {
bClipboard& theClipboard() { return *plat::require(kiv::theClipboard, "the internal clipboard is not made"); }
}  // namespace

uiBitmapEditor::uiBitmapEditor() {
    loc = bPoint::make(0, 0);
    bitmap = bBitmap::make();
    ConstructorInit();
}

uiBitmapEditor::uiBitmapEditor(const bBitmapRef& b, const bPointRef& point) {
    plat::require(b);
    plat::require(point);
    ConstructorInit();
    loc = bPoint::make(point->x, point->y);
    bitmap = b;
    recalcIntern();
}

void uiBitmapEditor::ConstructorInit() {
    active();
    minDim = bPoint::make(42, 42);
    bidon = textLocator::make();
    bidon->x = 0;
    bidon->y = 0;
    bidon->h = 0;
    inEdition = false;
    viewerDim = bPoint::make(0, 0);
    squeezed = true;
    margFrame = 9;
}

uiBitmapEditorRef uiBitmapEditor::clone() {
    auto copy = std::make_shared<uiBitmapEditor>();
    copy->becomes(selfBitmap());
    return copy;
}

void uiBitmapEditor::becomes(const uiBitmapEditorRef& other) {
    plat::require(other);
    blink = other->blink;
    blinkCycle = other->blinkCycle;
    blinkVisible = other->blinkVisible;
    inEdition = false;
    loc->becomes(other->loc);
    minDim->becomes(other->minDim);
    viewerDim->becomes(other->viewerDim);
    resp = other->resp;
    putPicture(copyKeepingMask(other->picture()));
    topX = other->topX;
    topY = other->topY;
    topW = other->topW;
    topH = other->topH;
    squeezed = other->squeezed;
    backColor = other->backColor;
    foreColor = other->foreColor;
    mustRecalcCache = true;
}

// ---- geometry ----

void uiBitmapEditor::moveTo(double x, double y) { loc->becomes(x, y); }

void uiBitmapEditor::recalcIntern() {
    topX = loc->x;
    topY = loc->y;
    topW = std::max(minDim->x, viewerDim->x);
    topH = std::max(minDim->y, viewerDim->y);
    topA = 0;
    mustRecalcCache = true;
}

void uiBitmapEditor::recalc(const uiEventRef& ev) {
    recalcIntern();
    if (uiSpriteRef o = owner()) o->internalChange(ev, plat::Variant(shared_from_this()));
}

bRectRef uiBitmapEditor::getBounds(const bRectRef& into) {
    bRectRef r = into ? into : bRect::make();
    r->becomes(topX, topY, topW, topH);
    return r;
}

// ---- drawing ----

void uiBitmapEditor::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) {
    plat::require(view);
    const double m = margFrame;
    const double ax = topX + m, ay = topY + m, aw = topW - 2 * m, ah = topH - 2 * m;
    if (picture()) {
        view->setForeColor(backColor);
        view->fillRect(ax, ay, aw, ah, false);
        if (squeezed) drawSqueezed(view, ax, ay, aw, ah);
        else drawNatural(view, ax, ay, aw, ah);
    }
    view->setPen(1);
    view->setForeColor(foreColor);
    view->drawRect(topX, topY, topW, topH, false);
    view->drawRect(ax, ay, aw, ah, false);
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(topX, topY, topW, topH, false);
    }
}

bRectRef uiBitmapEditor::fittedArea(double ax, double ay, double aw, double ah, double zoom) const {
    const plat::PictureRef& pic = bitmap->pic;
    const double w = pic->Width(), h = pic->Height(), z = zoom > 0 ? zoom : 1;
    // In whole pixels at the surface's zoom: the short side as long as the
    // area lets it be, the long side from it in the picture's shape, so
    // that rounding either to pixels changes the shape by less than half a
    // pixel of the long side (a panorama 13 pixels high stays 10 to 1).
    const double areaW = std::floor(aw * z), areaH = std::floor(ah * z);
    const double scale = std::min(areaW / w, areaH / h);
    double pw, ph;
    if (w >= h) {
        ph = std::max(1.0, std::floor(h * scale));
        pw = std::min(areaW, std::max(1.0, std::round(ph * w / h)));
    } else {
        pw = std::max(1.0, std::floor(w * scale));
        ph = std::min(areaH, std::max(1.0, std::round(pw * h / w)));
    }
    // Centred: the area's margins alike on both sides, in whole pixels.
    const double left = std::floor((areaW - pw) / 2), top = std::floor((areaH - ph) / 2);
    return bRect::make(ax + left / z, ay + top / z, pw / z, ph / z);
}

void uiBitmapEditor::drawSqueezed(const bGraphicsRef& view, double ax, double ay, double aw, double ah) {
    const plat::PictureRef& pic = bitmap->pic;
    const int32_t w = pic->Width(), h = pic->Height();
    // The whole picture in its own shape, as large as the area inside its
    // outline allows: the outline hides none of it.
    const bRectRef fit = fittedArea(ax + 1, ay + 1, aw - 2, ah - 2, view->z());
    const double dx = fit->x(), dy = fit->y(), dw = fit->w(), dh = fit->h();
    if (view->forPrinting) {
        // The printer gets the picture itself, scaled by the page at its own
        // resolution: the cache is only as fine as the screen, and a card
        // printed from it would carry the picture at the screen's size.
        view->drawPicture(pic, dx, dy, dw, dh, 0, 0, w, h);
    } else {
        const int32_t cw = plat::RoundInt(dw * view->z()), ch = plat::RoundInt(dh * view->z());
        if (mustRecalcCache || !cache || cache->Width() != cw || cache->Height() != ch) {
            if (!cache || cache->Width() != cw || cache->Height() != ch) cache = plat::Picture::NewPicture(cw, ch, 32);
            if (cache) cache->Graphics()->DrawPicture(pic, 0, 0, cache->Width(), cache->Height(), 0, 0, w, h);
            mustRecalcCache = false;
        }
        if (cache) view->drawCache(cache, dx, dy);
        else view->drawPicture(pic, dx, dy, dw, dh, 0, 0, w, h);
    }

    // The scale is a mark for the screen and the printed card; a picture of
    // the view shows the content alone.
    if (pictureSurface::isPicture(view.get())) return;
    const double m = margFrame;
    // French puts a space before the per cent sign, English none.
    const std::string label =
        plat::Str(plat::RoundInt(100.0 * dw / w)) + (fileUtils::applicationLanguage() == 1 ? "\xC2\xA0%" : "%");
    view->setForeColor(foreColor);
    view->textSettings(globDrel::theFontSystem, m - 1, false, false, false);
    view->drawString(label, ax + 2, ay + ah + m - 2, -999);
}

void uiBitmapEditor::drawNatural(const bGraphicsRef& view, double ax, double ay, double aw, double ah) {
    const plat::PictureRef& pic = bitmap->pic;
    const double w = pic->Width(), h = pic->Height();
    // One axis: the source start, the drawn length and the destination.
    struct Span {
        double src, len, dest;
    };
    auto span = [](double area, double size, double origin) {
        const double d = (area - size) / 2;
        if (d < 0) return Span{-d, std::min(d + size, area), origin};
        return Span{0, std::min(size, area - d), origin + d};
    };
    const Span across = span(aw, w, ax), down = span(ah, h, ay);
    view->drawPicture(pic, across.dest, down.dest, across.len, down.len, plat::toInt32(across.src),
                      plat::toInt32(down.src), plat::toInt32(across.len), plat::toInt32(down.len));
}

// ---- mouse ----

bool uiBitmapEditor::mouseDown(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->multipleClick < 1) {
        plat::require(ev->stage, "the event has no canvas")->activateEditor(ev, asFocusABLE());
        mustRedraw(ev, 0);
    }
    return true;
}

void uiBitmapEditor::mouseDrag(const uiEventRef&, const uiEventRef&) {}

void uiBitmapEditor::mouseUp(const uiEventRef&, const uiEventRef& current) {
    mustRedraw(current, 0);
    caretHasMoved(current);
}

void uiBitmapEditor::mouseUpDouble(const uiEventRef&, const uiEventRef& current) {
    if (auto o = std::dynamic_pointer_cast<ActionnABLE>(owner())) o->action(current, shared_from_this(), plat::Variant());
}

void uiBitmapEditor::mouseEnter(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(editorHooks::callFourArrowsCursor());
}

void uiBitmapEditor::mouseLeave(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(nullptr);
}

void uiBitmapEditor::caretHasMoved(const uiEventRef& ev) {
    if (uiSpriteRef o = owner()) o->internalChange(ev, plat::Variant(shared_from_this()));
}

// ---- focus and keys ----

bool uiBitmapEditor::focusGetting(const uiEventRef& ev) {
    if (auto o = std::dynamic_pointer_cast<focusABLE>(owner()); o && !o->focusGetting(ev)) return false;
    inEdition = true;
    mustRedraw(ev, 0);
    return true;
}

void uiBitmapEditor::focusLoosing(const uiEventRef& ev) {
    if (auto o = std::dynamic_pointer_cast<focusABLE>(owner())) o->focusLoosing(ev);
    inEdition = false;
    mustRedraw(ev, 0);
}

bool uiBitmapEditor::keyDown(const uiEventRef&, const std::string&) { return inEdition; }

void uiBitmapEditor::nextBlinking(const uiEventRef&, bool focused) {
    if (focused) blinkStep();
}

// ---- selection ----

bool uiBitmapEditor::isSomethingThere() { return picture() != nullptr; }
bool uiBitmapEditor::isSomethingSelected() { return isSomethingThere(); }
void uiBitmapEditor::selectAll(const uiEventRef&) {}
void uiBitmapEditor::selectClear(const uiEventRef&) {}
void uiBitmapEditor::clipDuplicate(const uiEventRef&) {}
void uiBitmapEditor::moveCaret(const uiEventRef&, const textLocatorRef&) {}
void uiBitmapEditor::selectOnOpening(const uiEventRef& ev) { selectAll(ev); }
void uiBitmapEditor::selectCaretAtEnd(const uiEventRef& ev) { selectAll(ev); }
bool uiBitmapEditor::extendSelection(const textLocatorRef&, const textLocatorRef&) { return true; }
textLocatorRef uiBitmapEditor::caret() { return bidon; }

bool uiBitmapEditor::isMine(const plat::Variant& value) {
    const plat::ObjectRef o = value.objectValue();
    return o && o.get() == static_cast<plat::Object*>(this);
}

// ---- clipboard ----

void uiBitmapEditor::clipCopy(const uiEventRef& ev) {
    bClipboard& clip = theClipboard();
    clip.open(ev);
    clip.cPic = copyKeepingMask(picture());
    clip.close();
}

void uiBitmapEditor::clipCut(const uiEventRef& ev) { clipCutOrClear(ev, false); }
void uiBitmapEditor::clipClear(const uiEventRef& ev) { clipCutOrClear(ev, true); }

void uiBitmapEditor::clipCutOrClear(const uiEventRef& ev, bool clear) {
    const plat::PictureRef old = picture();
    if (clear) {
        putPicture(nullptr);
    } else {
        bClipboard& clip = theClipboard();
        clip.open(ev);
        clip.cPic = copyKeepingMask(old);
        putPicture(nullptr);
        clip.close();
    }
    cancelPrepare(ev);
    cancelSetDeleted(ev, old);
    cancelClose(ev, clear ? 5 : 1);
    recalc(ev);
    mustRedraw(ev, 0);
}

void uiBitmapEditor::clipPaste(const uiEventRef& ev) {
    const bClipboard& clip = theClipboard();
    if (plat::PictureRef pic = clip.cPic) {
        directInsertReplace(ev, pic);
        if (clip.cPicMadeSmaller) {
            // The picture shows behind the box that says it was made smaller.
            if (ev && ev->stage) ev->stage->drawRemote();
            fileMessages::pastedPictureMadeSmaller();
        }
    }
    // A picture that could not be read is named, and the picture stays.
    else if (clip.cPicRefused != plat::PictureRefusal::None) fileMessages::pastedPictureRefused(clip.cPicRefused);
}

// ---- picture replacement ----

plat::PictureRef uiBitmapEditor::copyKeepingMask(const plat::PictureRef& picture) {
    if (!picture) return nullptr;
    // Pixels and mask shared until either picture changes: drawing the
    // picture into a new one would flatten its transparent parts on white.
    if (picture->Depth() == 32) return picture->copy();
    return mathAndGraphics::duplicatePicture(picture);
}

void uiBitmapEditor::putPicture(const plat::PictureRef& copy) {
    bitmap->pic = copy;
    // The flag follows the picture, so a stored bitmap is written with its mask.
    bitmap->hasMask = copy && copy->hasMask();
}

void uiBitmapEditor::resetBlink() {
    blink = 0;
    blinkCycle = 3;
    blinkVisible = true;
}

void uiBitmapEditor::directInsertReplace(const uiEventRef& ev, const plat::PictureRef& pic) {
    cancelPrepare(ev);
    cancelSetDeleted(ev, picture());
    putPicture(copyKeepingMask(pic));
    // Its stored form is made meanwhile, so that the next save need not wait.
    if (picture()) picture()->prepareEncoding();
    cancelClose(ev, 3);
    recalc(ev);
    mustRedraw(ev, 0);
    blinkVisible = true;
    blink = 0;
}

void uiBitmapEditor::changeSrcData(const plat::PictureRef& pic) {
    putPicture(copyKeepingMask(pic));
    resetBlink();
    recalcIntern();
}

void uiBitmapEditor::changeSrc(const bBitmapRef& b) {
    if (b) bitmap = b;
    else putPicture(nullptr);
    resetBlink();
    recalcIntern();
}

void uiBitmapEditor::dumpTOP(const std::string& text) { trace::put(text); }

// ---- undo hooks ----

void uiBitmapEditor::cancelClose(const uiEventRef&, int32_t) {}
void uiBitmapEditor::cancelPrepare(const uiEventRef&) {}
void uiBitmapEditor::cancelSetDeleted(const uiEventRef&, const plat::PictureRef&) {}
void uiBitmapEditor::cancelSetInserted(const uiEventRef&, const plat::PictureRef&) {}
