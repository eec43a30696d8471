// The redraw a typed key asks: the rows of the lines it changed, when every
// paragraph kept its place.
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
    s.line = at->wrapLine;
    s.lines = t.linesAt(position, s.offset);
    return s;
}

namespace {

using lineShape = paragPresenter::lineShape;

// The lines from..to (inclusive) of the paragraph after the edit that differ
// from what it showed before, in the paragraph's own coordinates: a line
// wholly before the edit is kept when it is the same, one wholly after it
// when it is the same shifted by the edit's characters. The lines that take
// in the edit always differ; so does any line when the count changed after
// them.
struct rows {
    double top = 0, bottom = 0;
    bool any = false;
    void add(double t, double b) {
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
};

rows changedLines(const std::vector<lineShape>& was, const std::vector<lineShape>& is, int32_t offset,
                  int32_t delta) {
    // The characters the edit may reach, one more on each side: the
    // offsets count from 0 in the lines, from 1 in the caret's position.
    const int32_t reachFrom = offset - 2, reachTo = offset + std::max(0, -delta) + 1;
    rows r;
    const size_t common = std::min(was.size(), is.size());
    for (size_t i = 0; i < is.size(); ++i) {
        const lineShape& now = is[i];
        bool same = false;
        if (i < common) {
            const lineShape& then = was[i];
            if (then.start + then.chars < reachFrom)
                same = now == then;
            else if (then.start > reachTo && was.size() == is.size())
                same = now.start == then.start + delta && now.chars == then.chars && now.top == then.top &&
                       now.height == then.height;
        }
        if (!same) r.add(now.top, now.top + now.height);
    }
    // Lines the edit took away leave their rows to redraw.
    for (size_t i = is.size(); i < was.size(); ++i) r.add(was[i].top, was[i].top + was[i].height);
    return r;
}

}  // namespace

void uiTextEditor::redrawEdited(const uiEventRef& ev, const editSpan& before, int32_t positionAfter,
                                int32_t delta) {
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
    // The rows of the lines the edit changed and of the caret's line before
    // and after it, in text units; with no lines known, the paragraph's rows
    // from the line before the edit's (a word taken off a line's start may
    // go back up to it) to its end.
    const editSpan caret = spanAt(chBegin->ch);
    double from = 0, to = 0;
    const bool anchored = !before.lines.empty() && size_t(after.line) < after.lines.size() && caret.valid &&
                          caret.paragraph == after.paragraph;
    const rows lines = anchored ? changedLines(before.lines, after.lines, before.offset, delta) : rows();
    if (anchored) {
        // The paragraph's top as drawn, from where the walk put the caret's line.
        const double paragraphTop = after.lineTop - after.lines[size_t(after.line)].top;
        rows r;
        for (const editSpan* e : {&before, &after, &caret}) r.add(e->lineTop, e->lineTop + e->lineHeight);
        if (lines.any) r.add(paragraphTop + lines.top, paragraphTop + lines.bottom);
        from = r.top;
        to = r.bottom;
    } else {
        from = std::max(after.top, std::min(before.lineTop, after.lineTop) -
                                       std::max(before.lineHeight, after.lineHeight));
        to = after.top + after.height;
    }
    const int32_t y0 = int32_t(std::floor((at.y + from - kRowMargin) * at.z + at.sy));
    const int32_t y1 = int32_t(std::ceil((at.y + to + kRowMargin) * at.z + at.sy));
    // Kept: the document's rows above and below those, where nothing of the
    // interface lies. Nothing else there follows the edit: the paragraphs
    // and the lines left kept their places and their characters, and what
    // marks the caret's line (the edit line across the page) lies in the
    // caret's rows.
    const int32_t top = open.y, bottom = open.y + open.h;
    std::vector<uiCanvas::area> kept;
    if (std::min(y0, bottom) > top) kept.push_back({open.x, top, open.w, std::min(y0, bottom) - top});
    if (bottom > std::max(y1, top)) kept.push_back({open.x, std::max(y1, top), open.w, bottom - std::max(y1, top)});
    c->pleaseRedrawExcept(kept);
}
