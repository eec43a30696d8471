// The text editor's keys: arrows, Home and End (the line; with Command the
// whole text), Command with the side arrows (by word), the page keys (by a
// height the view gives), each with Shift extending the selection, Command-A, the two delete keys, Return and the
// page break, typed text within the maximum length, and the keys handed to
// the owner.
#include <algorithm>
#include <cstdlib>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"

namespace {

constexpr uint32_t kHome = 1, kEnd = 4;
constexpr uint32_t kLeft = 28, kRight = 29, kUp = 30, kDown = 31;
constexpr uint32_t kBackspace = 8, kDeleteForward = 127;
constexpr uint32_t kReturn = 13, kLineFeed = 10, kFormFeed = 12;

}  // namespace

int32_t uiTextEditor::selectionStart() const { return std::min(chBegin->ch, chEnd->ch); }
int32_t uiTextEditor::selectionLength() const { return std::abs(chBegin->ch - chEnd->ch); }

bool uiTextEditor::keyDown(const uiEventRef& ev, const std::string& key) {
    const uint32_t code = key.empty() ? 0 : plat::Asc(key);
    if (ev && ev->commandDown) {
        if (code == kHome || code == kEnd || code == kLeft || code == kRight) return keyJump(ev, code, true);
        // Where the menu's Select All does not reach (a dialog's field).
        if (key == "a") {
            selectAll(ev);
            mustRedraw(ev, 0);
            return true;
        }
        return false;
    }
    if (code == kHome || code == kEnd) return keyJump(ev, code, false);
    if (code >= kLeft && code <= kDown) return keyArrow(ev, code);
    if (code == kBackspace || code == kDeleteForward) return keyDelete(ev, code);
    if (code == kReturn || code == kLineFeed) {
        if (singleLineOnly) {
            ephemereStyle = nullptr;
            if (auto o = focusOwner()) return o->keyDown(ev, key);
            return false;
        }
        std::string chars = "\r";
        if (plat::Len(key) >= 2 && plat::Asc(plat::Mid(key, 2, 1)) == kFormFeed) chars += "\f";
        return typeText(ev, chars);
    }
    if (code == kFormFeed || code >= 32) return typeText(ev, key);
    if (auto o = focusOwner(); o && !dontPropagate) return o->keyDown(ev, key);
    return false;
}

namespace {

// Before the caret moves by a key: with Shift the selection keeps its
// anchor (set where the caret stands if there was no selection), without it
// the selection goes.
void anchorForMove(const uiEventRef& ev, const textLocatorRef& begin, const textLocatorRef& end) {
    if (ev && ev->shiftDown) {
        if (end->inactive) {
            end->becomes(begin);
            end->inactive = false;
        }
    } else {
        end->inactive = true;
    }
}

}  // namespace

bool uiTextEditor::keyArrow(const uiEventRef& ev, uint32_t code) {
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    const bool shift = ev && ev->shiftDown;
    if (shift && chEnd->inactive) {
        chEnd->becomes(chBegin);
        chEnd->inactive = false;
    } else if (!shift && !chEnd->inactive) {
        if (chEnd->ch < chBegin->ch) {
            textLocatorRef keep = textLocator::make();
            keep->becomes(chBegin);
            chBegin->becomes(chEnd);
            chEnd->becomes(keep);
        }
        if (code == kRight || code == kDown) chBegin->becomes(chEnd);
        chBegin->needChar2Loc();
        chEnd->inactive = true;
        return caretMovedByKey(ev);
    }
    textPresenter& t = text_();
    switch (code) {
        case kLeft:
            if (chBegin->ch <= 1) return true;
            chBegin->setCH(chBegin->ch - 1);
            break;
        case kRight:
            if (chBegin->ch >= t.length() + 1) return true;
            chBegin->setCH(chBegin->ch + 1);
            break;
        default:
            t.caretChangeWrapline(chBegin, code == kUp ? -1 : 1);
            break;
    }
    return caretMovedByKey(ev);
}

bool uiTextEditor::keyJump(const uiEventRef& ev, uint32_t code, bool command) {
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    textPresenter& t = text_();
    const int32_t from = chBegin->ch;
    int32_t to = from;
    if (code == kHome) to = command ? 1 : t.lineEdge(from, false);
    else if (code == kEnd) to = command ? t.length() + 1 : t.lineEdge(from, true);
    else to = t.wordEdge(from, code == kRight ? 1 : -1);
    anchorForMove(ev, chBegin, chEnd);
    chBegin->setCH(std::clamp(to, 1, t.length() + 1));
    return caretMovedByKey(ev);
}

bool uiTextEditor::keyPage(const uiEventRef& ev, int32_t direction, double height) {
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    textPresenter& t = text_();
    // The caret keeps its x and goes that height up or down from the middle
    // of its line; past the first or last line it stops at the text's start
    // or end. While the caret stays where the last page key put it, the next
    // one goes on from the point that key aimed at, not from the line it
    // landed on: Page Down then Page Up comes back to the same line.
    textLocatorRef at = textLocator::make();
    double x = 0, y = 0;
    if (pageAim.ch == chBegin->ch && pageAim.length == t.length()) {
        x = pageAim.x;
        y = pageAim.y;
    } else {
        t.char2Loc(chBegin->ch, at);
        x = at->x;
        y = at->y + at->h / 2;
    }
    y += direction < 0 ? -height : height;
    t.loc2char(x, y, at);
    anchorForMove(ev, chBegin, chEnd);
    chBegin->setCH(std::clamp(at->ch, 1, t.length() + 1));
    if (chBegin->ch <= 1 || chBegin->ch >= t.length() + 1) {
        // Stopped at an end: the next page key goes on from the line there.
        t.char2Loc(chBegin->ch, at);
        x = at->x;
        y = at->y + at->h / 2;
    }
    pageAim = {x, y, chBegin->ch, t.length()};
    return caretMovedByKey(ev);
}

bool uiTextEditor::caretMovedByKey(const uiEventRef& ev) {
    cancelPrepare(ev, chBegin->ch);
    caretHasMoved(ev);
    blinkRestart();
    mustRedraw(ev, 0);
    return true;
}

bool uiTextEditor::keyDelete(const uiEventRef& ev, uint32_t code) {
    textPresenter& t = text_();
    int32_t p = 0, n = 0;
    editSpan before;
    if (!chEnd->inactive) {
        p = selectionStart();
        n = selectionLength();
        cancelPrepare(ev, p);
        cancelSetDeleted(ev, t.cut(p, n));
        cancelClose(ev, 0);
        ephemereStyle = nullptr;
        cancelPrepare(ev, p);
    } else {
        const int32_t k = code == kBackspace ? 1 : 0;
        if (chBegin->ch <= k) return true;  // backspace at the start
        p = chBegin->ch - k;
        n = 1;
        // Delete forwards after the last character: there is nothing to remove.
        if (p > t.length()) return true;
        before = spanAt(p);
        // A paragraph's end removed joins two paragraphs.
        if (t.peekAt(p, 1) == "\r") before.valid = false;
        cancelCloseInsert(ev, p);
        ephemereStyle = nullptr;
        cancelKeyDel(ev, p, src);
        t.cut(p, 1);
    }
    trace::put("CUT at=" + std::to_string(p) + " LONG=" + std::to_string(n));
    recalc(ev);
    chBegin->setCH(p);
    chEnd->inactive = true;
    caretHasMoved(ev);
    blinkRestart();
    redrawEdited(ev, before, p, -1);
    return true;
}

bool uiTextEditor::typeText(const uiEventRef& ev, const std::string& chars) {
    textPresenter& t = text_();
    const bool selected = !chEnd->inactive;
    const int32_t p = selected ? selectionStart() : chBegin->ch;
    const int32_t n = selected ? selectionLength() : 0;
    const int32_t count = plat::Len(chars);
    if (fieldMaximumLength > 0 && t.length() - n + count > fieldMaximumLength) {
        ui::beepError();
        return true;
    }
    // A Return or a page break makes paragraphs: everything is redrawn.
    editSpan before;
    if (!selected && chars.find_first_of("\r\f") == std::string::npos) before = spanAt(p);
    if (!selected) {
        cancelCloseDelete(ev, p);
    } else {
        cancelPrepare(ev, p);
        cancelSetDeleted(ev, t.cut(p, n));
    }
    t.paste(p, 0, chars, ephemereStyle);
    // Each inserted character is announced at its position, so an undo
    // record takes the form feed of a page break with its CR.
    for (int32_t k = 0; k < count; ++k) cancelKeyAdd(ev, p + k, src);
    chBegin->setCH(p + count);
    chEnd->inactive = true;
    recalc(ev);
    redrawEdited(ev, before, p, count);
    return true;
}
