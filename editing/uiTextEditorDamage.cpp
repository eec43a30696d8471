// The redraw a typed key asks: the rows of the paragraph it changed, when
// every other paragraph kept its place.
#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "platform/gfx/Picture.h"

namespace {
// Room around the paragraph's rows, in text units: the caret, the edit line
// and a line's descenders reach a little past them.
constexpr double kRowMargin = 6;
}  // namespace

uiTextEditor::editSpan uiTextEditor::spanAt(int32_t position) {
    editSpan s;
    textPresenter& t = text_();
    if (!(t.width > 0) || !t.layoutKept()) return s;
    auto at = textLocator::make();
    t.char2Loc(position, at);
    if (at->pgiNo < 0) return s;
    const size_t i = size_t(at->pgiNo);
    if (i >= t.chops.size() || !t.topsExtendToIndex(i + 1)) return s;
    s.valid = true;
    s.paragraph = i;
    s.count = t.chops.size();
    s.top = t.tops[i];
    s.height = t.tops[i + 1] - t.tops[i];
    s.lineTop = at->y;
    s.lineHeight = at->h;
    return s;
}

void uiTextEditor::redrawEdited(const uiEventRef& ev, const editSpan& before, int32_t positionAfter) {
    uiCanvas* c = ev ? ev->stage : nullptr;
    const drawnPlace at = drawnOnCanvas;
    const editSpan after = before.valid ? spanAt(positionAfter) : editSpan();
    const bool same = before.valid && after.valid && before.paragraph == after.paragraph &&
                      before.count == after.count && before.top == after.top && before.height == after.height;
    if (!c || !same || at.canvas != c || !c->theDocument || !c->bufferView || !(at.z > 0)) {
        mustRedraw(ev, 0);
        return;
    }
    const int32_t w = c->bufferView->Width(), h = c->bufferView->Height();
    const uiCanvas::area open = c->theDocument->openArea(w, h);
    if (open.w <= 0 || open.h <= 0) {
        mustRedraw(ev, 0);
        return;
    }
    // The paragraph's rows from the line before the edit's (a word taken
    // off a line's start may go back up to it) to its end, in canvas pixels.
    const double from = std::max(after.top, std::min(before.lineTop, after.lineTop) -
                                                std::max(before.lineHeight, after.lineHeight));
    const int32_t y0 = int32_t(std::floor((at.y + from - kRowMargin) * at.z + at.sy));
    const int32_t y1 = int32_t(std::ceil((at.y + after.top + after.height + kRowMargin) * at.z + at.sy));
    // Kept: the document's rows above and below the paragraph, where nothing
    // of the interface lies. Nothing else there follows the edit: the other
    // paragraphs kept their places, and what marks the caret's line (the
    // edit line across the page) lies in the paragraph's rows.
    const int32_t top = open.y, bottom = open.y + open.h;
    std::vector<uiCanvas::area> kept;
    if (std::min(y0, bottom) > top) kept.push_back({open.x, top, open.w, std::min(y0, bottom) - top});
    if (bottom > std::max(y1, top)) kept.push_back({open.x, std::max(y1, top), open.w, bottom - std::max(y1, top)});
    c->pleaseRedrawExcept(kept);
}
