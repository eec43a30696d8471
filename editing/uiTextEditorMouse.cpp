// The text editor's focus, caret blink, mouse (click, shift-click, drag,
// double and triple click) and the caret and selection operations that the
// rest of the system calls.
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "editing/editorHooks.h"
#include "editing/uiTextEditor.h"
#include "platform/core/Exceptions.h"
#include "platform/gui/Keyboard.h"
#include "platform/core/Numbers.h"
#include "text/model/textUtils.h"

namespace {
// How far (world units) a drag out of a one-line editor may stray left or
// right of its press before it jumps to the start or the end.
constexpr double kDragSlack = 3;

uiCanvas& canvasOf(const uiEventRef& ev) {
    plat::require(ev);
    return *plat::require(ev->stage, "the event has no canvas");
}
}  // namespace

std::shared_ptr<focusABLE> uiTextEditor::focusOwner() const { return std::dynamic_pointer_cast<focusABLE>(owner()); }

double uiTextEditor::xRightOfLines() const {
    const textPresenter& t = text_();
    if (t.wrap) return t.width + 1;
    // An unwrapped line may be longer than the wrap width (0 when the text
    // never had one); its indents come on top of its measured width.
    double indent = 0;
    for (const paragObjRef& p : t.chops) {
        const paragStyleRef& s = (p && p->pStyle) ? p->pStyle : t.defaultParagStyle;
        if (s) indent = std::max(indent, s->dxLeft + std::max(0.0, s->dxFirst));
    }
    return std::max(t.width, t.biggestWidth) + indent + 1;
}

// ---- focus and blink ----

bool uiTextEditor::focusGetting(const uiEventRef& ev) {
    if (auto o = focusOwner(); o && !o->focusGetting(ev)) return false;
    inEdition = true;
    cancelPrepare(ev, chBegin->ch);
    mustRedraw(ev, 0);
    return true;
}

void uiTextEditor::focusLoosing(const uiEventRef& ev) {
    if (auto o = focusOwner()) o->focusLoosing(ev);
    if (chEnd->inactive) {
        chEnd->becomes(chBegin);
        chEnd->inactive = true;
    }
    inEdition = false;
    cancelClose(ev, 0);
    mustRedraw(ev, 0);
}

void uiTextEditor::nextBlinking(const uiEventRef& ev, bool focused) {
    // The canvas shows the blink by the caret's band when it keeps it; else
    // the caret is drawn again with everything.
    auto shown = [&] {
        if (!(ev && ev->stage && ev->stage->caretBandBlink(this, blinkVisible))) mustRedraw(ev, 0);
    };
    if (focused) {
        if (chEnd->inactive && blinkStep()) shown();
        return;
    }
    if (!blinkVisible) {
        blinkVisible = true;
        shown();
    }
}

// ---- mouse ----

void uiTextEditor::mouseEnter(const uiEventRef& ev) { canvasOf(ev).cursor(editorHooks::callTextCursor()); }

void uiTextEditor::mouseLeave(const uiEventRef& ev) { canvasOf(ev).cursor(nullptr); }

bool uiTextEditor::mouseDown(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->multipleClick != 0) return true;
    textPresenter& t = text_();
    const double x = ev->mousex - loc->x - lastCx;
    const double y = ev->mousey - topY - lastCy;
    mx0 = x;
    canvasOf(ev).activateEditor(ev, asFocusABLE());
    chBeforeClic = chBegin->ch;
    if (ev->shiftDown) {
        t.loc2char(x, y, chEnd);
        // The new end holds until the release settles it, whatever is
        // drawn meanwhile (a draw puts an inactive end back on the caret).
        if (chEnd->ch != chBegin->ch) chEnd->inactive = false;
    } else {
        t.loc2char(x, y, chBegin);
        chEnd->becomes(chBegin);
        chEnd->inactive = true;
    }
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    cancelPrepare(ev, chBegin->ch);
    blinkRestart();
    mustRedraw(ev, 0);
    return true;
}

void uiTextEditor::mouseDrag(const uiEventRef&, const uiEventRef& now) {
    plat::require(now);
    if (!plat::MouseButtonDown() || now->still) return;
    textPresenter& t = text_();
    double x = now->mousex - loc->x - lastCx;
    double y = now->mousey - topY - lastCy;
    const bool oneLine = singleLineOnly && !t.wrap;
    const bool above = y < 0, below = y > t.height;
    if (above || below) {
        if (oneLine) {
            if (x < mx0 - kDragSlack) x = -1;
            else if (x > mx0 + kDragSlack) x = xRightOfLines();
        } else {
            x = above ? -1 : xRightOfLines();
        }
        // Mapped inside the first or last line, so that the x chosen here
        // decides the character.
        y = above ? 0 : std::max(0.0, double(plat::toInt32(t.height)) - 1);
    }
    const int32_t before = chEnd->ch;
    t.loc2char(x, y, chEnd);
    if (chEnd->ch != before) {
        chEnd->inactive = false;
        blinkRestart();
        mustRedraw(now, 0);
    }
}

void uiTextEditor::mouseUp(const uiEventRef&, const uiEventRef& now) {
    mouseUpAfter();
    if (!specialKeepCaretCenteredY) caretHasMoved(now);
    mustRedraw(now, 0);
}

void uiTextEditor::mouseUpAfter() {
    chEnd->inactive = chEnd->ch == chBegin->ch;
    blinkRestart();
}

void uiTextEditor::mouseUpDouble(const uiEventRef&, const uiEventRef& now) {
    if (!extendSelection(chBegin, chEnd, 0)) return;
    blinkRestart();
    mustRedraw(now, 0);
}

void uiTextEditor::mouseUpTriple(const uiEventRef&, const uiEventRef& now) {
    if (!extendSelection(chBegin, chEnd, 1)) return;
    blinkRestart();
    mustRedraw(now, 0);
}

bool uiTextEditor::extendSelection(const textLocatorRef& begin, const textLocatorRef& end, int32_t mode) {
    if (!begin) return false;
    textPresenter& t = text_();
    const int32_t p = begin->ch;
    int32_t q = p;
    const int index = t.findChop(q);
    if (index < 0) return false;
    const paragObj& paragraph = *plat::require(t.chops[size_t(index)]);
    const int32_t off = p - q;
    const int32_t length = paragraph.length();
    int32_t s = 1, e = length;
    if (mode == 0) {
        const std::string plain = paragraph.xtractData();
        s = textUtils::findWordLimit(plain, q - 1, -1);
        if (end) e = std::min(textUtils::findWordLimit(plain, q, 1) + 1, length);
    }
    t.char2Loc(off + s, begin);
    if (end) {
        if (e == s) {
            end->becomes(begin);
            end->inactive = true;
        } else {
            t.char2Loc(off + e, end);
            end->inactive = false;
        }
    }
    return true;
}

// ---- caret and selection operations ----

void uiTextEditor::caretActivteEditorAndNotifyCancel(const uiEventRef& ev) {
    cancelClose(ev, 0);
    cancelPrepare(ev, chBegin->ch);
    canvasOf(ev).activateEditor(ev, asFocusABLE());
    blinkRestart();
    mustRedraw(ev, 0);
}

void uiTextEditor::moveCaret(const uiEventRef& ev, const textLocatorRef& locator) {
    chBeforeClic = chBegin->ch;
    if (locator) {
        chBegin->becomes(locator);
        chEnd->becomes(chBegin);
        chEnd->inactive = true;
    } else {
        if (!chBegin->src) {
            text_().loc2char(0, 0, chBegin);
            chEnd->becomes(chBegin);
            chEnd->inactive = true;
        }
        selectOnOpening(ev);
    }
    caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectOnOpening(const uiEventRef& ev) {
    if (selectOnOpeningStyle == 1) selectAll(ev);
    else if (selectOnOpeningStyle == 2) selectCaretAtEnd(ev);
    else chBegin->dump();
}

void uiTextEditor::selectAll(const uiEventRef& ev) {
    chBegin->setCH(1);
    chEnd->setCH(text_().length() + 1);
    chEnd->inactive = false;
    caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectClear(const uiEventRef& ev) {
    chEnd->setCH(chBegin->ch);
    chEnd->inactive = true;
    caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectCaretAtEnd(const uiEventRef& ev) {
    chEnd->setCH(text_().length() + 1);
    chBegin->becomes(chEnd);
    chBegin->inactive = false;
    // Placed at the next draw: the presenter clears a locator's request
    // once it has placed it, so the caret's earlier request may be gone.
    chBegin->needChar2Loc();
    chEnd->inactive = true;
    caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectText(const uiEventRef& ev, const textLocatorRef& first, const textLocatorRef& second) {
    plat::require(first);
    if (first == chBegin) {
        plat::require(second);
        if (second == chEnd && second->ch == first->ch) chEnd->becomes(chBegin);
        second->inactive = second->ch == first->ch;
        caretActivteEditorAndNotifyCancel(ev);
        return;
    }
    textPresenter& t = text_();
    t.char2Loc(first->ch, first);
    if (second == chEnd || !second) return;
    const bool same = second->ch == first->ch;
    if (same) second->becomes(first);
    else t.char2Loc(second->ch, second);
    second->inactive = same;
}

void uiTextEditor::caretHasMoved(const uiEventRef& ev) {
    ephemereStyle = nullptr;
    if (uiSpriteRef o = owner()) o->internalChange(ev, plat::Variant(chBegin));
}

