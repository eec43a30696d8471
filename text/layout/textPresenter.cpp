/*
 * Keeps a styled text and its layout in step. A character edit notes what it may touch, records
 * the range, runs the base class's edit, then calls recalcAfter, which tries the noted paragraph,
 * then the noted span, and otherwise walks the whole text. The notes must be taken before the
 * edit, because they hold the old run lengths, heights and widths. Both shortcuts need
 * laidRevision, laidCount and the laid width, wrap flag and zoom to match; a mismatch leads to the
 * walk.
 */
#include "text/layout/textPresenter.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

// ---- the edit cycle ------------------------------------------------------------

textObjRef textPresenter::cut(int start, int len) {
    // noteEdit has to run before noteSpan, which makes no note when pendingEdit is set; at most
    // one of the two notes is left.
    noteEdit(start, len, 0);
    noteSpan(start, len);
    recalcBefore(start, len, 0, false);
    textObjRef r = editNoted([&] { return textObj::cut(start, len); });
    recalcAfter(false);
    return r;
}

void textPresenter::clear(int start, int len) {
    noteEdit(start, len, 0);
    noteSpan(start, len);
    recalcBefore(start, len, 0, false);
    editNoted([&] { textObj::clear(start, len); });
    recalcAfter(false);
}

void textPresenter::paste(int start, int len, const std::string& text, const someParamsRef& request) {
    // Plain characters typed into a paragraph, or typed over some of its
    // characters, or some of them deleted; a break or a style makes
    // paragraphs or runs, which the pass lays out whole.
    if (!request && text.find_first_of("\r\n") == std::string::npos) noteEdit(start, len, plat::Len(text));
    else pendingEdit.reset();
    noteSpan(start, len);
    recalcBefore(start, len, plat::Len(text), false);
    editNoted([&] { textObj::paste(start, len, text, request); });
    recalcAfter(false);
}

void textPresenter::paste(int start, int len, const textObjRef& text) {
    plat::require(text);
    // A text of one paragraph stays inside the paragraph it goes into (an
    // undone deletion, a word pasted); more paragraphs are laid out whole.
    if (text->chops.size() == 1) noteEdit(start, len, text->length());
    else pendingEdit.reset();
    noteSpan(start, len);
    recalcBefore(start, len, text->length(), false);
    editNoted([&] { textObj::paste(start, len, text); });
    recalcAfter(false);
}

void textPresenter::pasteStyle(int start, int len, const someParamsRef& request) {
    // A restyle has no shortcut: with both notes gone, recalcAfter(false) walks the paragraphs and
    // lays out those left dirty.
    pendingEdit.reset();
    pendingSpan.reset();
    if (!request) return;
    recalcBefore(start, 0, 0, true);
    textObj::pasteStyle(start, len, request);
    recalcAfter(false);
}

void textPresenter::becomesWith(const std::string& text, const someParamsRef& request) {
    pendingEdit.reset();
    pendingSpan.reset();
    // The old length has to be read before the base class replaces the content.
    touchChars(0, length(), plat::Len(text), false);
    textObj::becomesWith(text, request);
    recalcAfter(true);
}

void textPresenter::becomesWith(const textObjRef& other) {
    pendingEdit.reset();
    pendingSpan.reset();
    plat::require(other);
    touchChars(0, length(), other->length(), false);
    textObj::becomes(other);
    recalcAfter(true);
}

void textPresenter::recalcBefore(int32_t start, int32_t removed, int32_t inserted, bool) {
    touchChars(start, removed, inserted, false);
}

void textPresenter::noteEdit(int32_t start, int32_t removed, int32_t inserted) {
    pendingEdit.reset();
    if (start < 1 || removed < 0 || inserted < 0 || (removed == 0 && inserted == 0)) return;
    // Lines broken at another width, wrap flag or zoom cannot be continued from, so no note is
    // made.
    if (width != laidWidth || wrap != laidWrap || ctx.get() != laidCtx || (ctx && ctx->z != laidZ)) return;
    // findChop turns this from a place in the text into a place in the paragraph, which the range
    // check below and the note rely on.
    int32_t at = start;
    const int f = findChop(at);
    if (f < 0) return;
    const paragObjRef& p = chops[size_t(f)];
    if (p->dirtyAt != 0 || !presenterOf(*p) || p->tString.empty()) return;
    paragEdit e;
    e.index = size_t(f);
    // The revision before the edit. recalcNotedEdit compares it with laidRevision to know that the
    // whole layout was current when the edit began.
    e.revision = contentRevision();
    e.runLengths.reserve(p->tString.size());
    int32_t chars = 0;
    // Stores each run's length and sums them. Runs of 5 and 3 give 8: removing 2 from place 7 ends
    // at 8 and is noted, removing 2 from place 8 would reach the CR at 9 and is not. A pure
    // insertion may still go to place 9, just before the CR.
    for (const textStringRef& r : p->tString) chars += e.runLengths.emplace_back(plat::require(r)->length());
    // Inside the paragraph's characters: its closing CR stays.
    if (at < 1 || (removed > 0 ? at + removed - 1 > chars : at > chars + 1)) return;
    e.paragraph = p;
    e.at = at;
    e.removed = removed;
    e.inserted = inserted;
    e.runs = p->tString;
    pendingEdit = std::move(e);
}

void textPresenter::noteSpan(int32_t start, int32_t removed) {
    pendingSpan.reset();
    // A note inside one paragraph takes precedence, and without a kept layout there are no sums
    // worth correcting.
    if (pendingEdit || !layoutKept() || chops.empty()) return;
    if (width != laidWidth || wrap != laidWrap || ctx.get() != laidCtx || (ctx && ctx->z != laidZ)) return;
    // From the paragraph of the start to the one after the paragraph of the
    // range's end: a cleared CR joins that one.
    int32_t at = std::max(1, start);
    const int f = findChop(at);
    if (f < 0) return;
    int32_t end = std::max(1, start) + std::max(0, removed);
    int g = findChop(end);
    // When no paragraph holds the end, the last one stands in for it.
    if (g < 0) g = int(chops.size()) - 1;
    // A cut from paragraph 2 into paragraph 4 of a ten-paragraph text saves indices 2 to 5; the
    // clamp stops at the last paragraph.
    const size_t last = std::min(chops.size() - 1, size_t(g) + 1);
    spanEdit e;
    e.revision = laidRevision;
    e.from = size_t(f);
    e.heights.reserve(last - e.from + 1);
    e.widths.reserve(last - e.from + 1);
    for (size_t k = e.from; k <= last; ++k) {
        const paragPresenterRef pp = presenterOf(*chops[k]);
        // One paragraph without a current layout has no height to subtract later, so the whole
        // note is given up.
        if (!pp || chops[k]->dirtyAt != 0) return;
        e.heights.push_back(pp->height);
        e.widths.push_back(pp->widthUnwrap);
    }
    pendingSpan = std::move(e);
    // Starts the text's record of replaced paragraphs, which recalcNotedSpan reads after the edit;
    // it must therefore begin before the edit.
    watchReplacedParagraphs();
}

// Without force only positive values are stored, and the others leave the earlier entry in place:
// (5, 2, 0) followed by (0, 0, 3) reads 5, 2, 3.
void textPresenter::touchChars(int32_t start, int32_t removed, int32_t inserted, bool force) {
    if (start > 0 || force) touchedCHARS[0] = start;
    if (removed > 0 || force) touchedCHARS[1] = removed;
    if (inserted > 0 || force) touchedCHARS[2] = inserted;
}

// ---- the layout pass ---------------------------------------------------------

void textPresenter::recalcAfter(bool force) {
    // The pass is one long operation: a cancel asked during an earlier one
    // does not cut this one short, and one asked now ends with it.
    plat::CancelScope cancelScope;
    // A forced pass breaks every paragraph again, so no note may shorten it.
    if (force) pendingEdit.reset(), pendingSpan.reset();
    if (ctx) lastZ = ctx->z;
    // A shortcut that returns true has already corrected the sums. The laid width, wrap flag and
    // zoom need no update then, since both shortcuts require them to match.
    if (!force && (recalcNotedEdit() || recalcNotedSpan())) return;
    pendingSpan.reset();
    const int n = int(chops.size()) - 1;
    biggestWidth = height = firstAscent = 0;
    // Marked as not current while the walk runs, so a pass that throws midway leaves nothing for
    // the shortcuts to build on.
    laidRevision = 0;
    topsKnown = 0;
    bool allLaid = true;
    if (n < 0) {
        prepareEmpty();
        emptyStyler->recalc(*this, *emptyParag);
        height = emptyStyler->height;
        firstAscent = emptyStyler->lnASC.empty() ? 0 : emptyStyler->lnASC[0];
    } else {
        if (textUtils::profilerStart) textUtils::profilerStart(1, "textPresenter.recalcAfter()");
        double sum = 0;
        int32_t whole = 0;
        int32_t work = 0;
        // One slot more than there are paragraphs: the last one holds the bottom of the text.
        tops.resize(size_t(n) + 2);
        wholeTops.resize(size_t(n) + 2);
        tops[0] = 0;
        wholeTops[0] = 0;
        for (int i = 0; i <= n; ++i) {
            paragObj& p = *plat::require(chops[size_t(i)]);
            paragPresenterRef pp = presenterOf(p);
            if (!pp || force) p.dirtyAt = 1;
            if (p.dirtyAt > 0) {
                if (textUtils::profilerWork) work += p.length() - p.dirtyAt;
                pp = paragRecalc(p);
            }
            // paragRecalc clears the mark unless the calculator was cut short, so a mark still set
            // here means an unfinished layout.
            if (p.dirtyAt > 0) allLaid = false;
            sum += pp->height;
            // The fraction is dropped after each paragraph, not once at the end: two heights of
            // 10.6 give 21.2 in tops but 20 in wholeTops.
            whole = plat::toInt32(whole + pp->height);
            tops[size_t(i) + 1] = sum;
            wholeTops[size_t(i) + 1] = whole;
            biggestWidth = std::max(biggestWidth, pp->widthUnwrap);
            // Keep the sums of the paragraphs visited so far readable.
            height = sum;
            textUtils::yield();
        }
        height = sum;
        const paragPresenterRef first = presenterOf(*chops[0]);
        firstAscent = first && !first->lnASC.empty() ? first->lnASC[0] : 0;
        if (textUtils::profilerWork) textUtils::profilerWork(1, work);
        if (textUtils::profilerStop) textUtils::profilerStop(1);
        // The walk yields after each paragraph, so the count is compared again with the one it
        // began with. If it differs, or a layout was cut short, laidRevision stays 0 and the next
        // pass walks the text again.
        if (allLaid && chops.size() == size_t(n) + 1) {
            laidRevision = contentRevision();
            laidCount = chops.size();
            topsKnown = chops.size() + 1;
        }
    }
    pendingEdit.reset();
    // What noteEdit, noteSpan and the shortcuts compare against. laidCtx is a plain pointer kept
    // for comparison and does not keep the context alive.
    laidWidth = width;
    laidWrap = wrap;
    laidCtx = ctx.get();
    laidZ = ctx ? ctx->z : 0;
    needRedraw = true;
}

bool textPresenter::recalcNotedEdit() {
    // The note must have been taken at the very revision the layout was made for.
    if (!pendingEdit || laidRevision == 0 || pendingEdit->revision != laidRevision) return false;
    // An edit that changed the number of paragraphs is turned away here.
    if (laidCount != chops.size() || width != laidWidth || wrap != laidWrap || ctx.get() != laidCtx ||
        (ctx && ctx->z != laidZ))
        return false;
    const size_t i = pendingEdit->index;
    if (i >= chops.size()) return false;
    // The layout the edited paragraph had before the edit.
    const paragPresenterRef before = presenterOf(*pendingEdit->paragraph);
    if (!before) return false;
    // Taken as numbers now, because paragRecalc refills a paragraph's existing layout object in
    // place.
    const double oldHeight = before->height, oldWidth = before->widthUnwrap;
    if (chops[i] != pendingEdit->paragraph) {
        // The edit put a new paragraph in its place (a pasted text's own,
        // merged with what was kept): that one is laid out whole.
        pendingEdit->paragraph = chops[i];
        chops[i]->dirtyAt = 1;
    }
    paragObj& p = *chops[i];
    // paragRecalc recognises the paragraph through pendingEdit, so the note may be dropped only
    // afterwards; without it topsKnown would fall to 0 and the paragraph would go through the full
    // recalc.
    paragPresenterRef pp = paragRecalc(p);
    if (p.dirtyAt > 0) {
        // Cut short: the next pass lays it out again whole.
        laidRevision = 0;
        topsKnown = 0;
    } else {
        // Moves the layout on to the revision after the edit, so that the next edit can take a
        // shortcut too.
        laidRevision = contentRevision();
    }
    if (pp->height != oldHeight) {
        height += pp->height - oldHeight;
        // The tops down to this paragraph's own depend only on what lies above it. For index 2,
        // tops[0] to tops[2] stay known and topsExtendToIndex recomputes the rest when asked.
        topsKnown = std::min(topsKnown, i + 1);
    }
    // A new widest paragraph is known at once. Asking all paragraphs is left for the case where
    // the edited one had been the widest and shrank.
    if (pp->widthUnwrap >= biggestWidth) {
        biggestWidth = pp->widthUnwrap;
    } else if (oldWidth >= biggestWidth) {
        // It was the widest and is no longer.
        biggestWidth = 0;
        for (const paragObjRef& q : chops)
            if (paragPresenterRef qp = presenterOf(*q)) biggestWidth = std::max(biggestWidth, qp->widthUnwrap);
    }
    if (i == 0) firstAscent = pp->lnASC.empty() ? 0 : pp->lnASC[0];
    pendingEdit.reset();
    needRedraw = true;
    return true;
}

bool textPresenter::recalcNotedSpan() {
    if (!pendingSpan) return false;
    // Taken out of the member first, so that every return below leaves no span note behind.
    const spanEdit e = std::move(*pendingSpan);
    pendingSpan.reset();
    const replacedParagraphs& r = replacedSinceWatched();
    if (!r.valid || !r.any || r.revision != contentRevision() || chops.empty()) return false;
    // The counts must add up: with 10 paragraphs laid out, 1 removed and 2 added, the text must
    // now have 11.
    if (laidRevision == 0 || laidRevision != e.revision || laidCount - r.removed + r.added != chops.size()) return false;
    if (width != laidWidth || wrap != laidWrap || ctx.get() != laidCtx || (ctx && ctx->z != laidZ)) return false;
    // Old heights are known only for the saved range. With from 2 and four heights, replacing 2
    // paragraphs from index 4 ends at 6 and fits; replacing 3 does not.
    if (r.first < e.from || r.first + r.removed > e.from + e.heights.size()) return false;
    double oldHeight = 0, newHeight = 0, newWidth = 0;
    bool widestGone = false;
    // The saved figures count from e.from, so paragraph r.first is entry r.first - e.from.
    for (size_t k = r.first - e.from; k < r.first - e.from + r.removed; ++k) {
        oldHeight += e.heights[k];
        if (e.widths[k] >= biggestWidth) widestGone = true;
    }
    // paragRecalc sets topsKnown to 0 for a paragraph no edit note names. The value is saved here
    // and restored below, cut back to the first replaced paragraph.
    const size_t keptTops = topsKnown;
    bool allLaid = true;
    for (size_t k = r.first; k < r.first + r.added; ++k) {
        paragObj& p = *plat::require(chops[k]);
        paragPresenterRef pp = presenterOf(p);
        if (!pp || p.dirtyAt > 0) pp = paragRecalc(p);
        if (p.dirtyAt > 0) allLaid = false;
        newHeight += pp->height;
        newWidth = std::max(newWidth, pp->widthUnwrap);
    }
    // Only the difference is applied: one paragraph of 20 replaced by two of 20 takes a height of
    // 300 to 320.
    height += newHeight - oldHeight;
    if (newWidth >= biggestWidth) {
        biggestWidth = newWidth;
    } else if (widestGone) {
        // The widest may have gone with the replaced paragraphs.
        biggestWidth = 0;
        for (const paragObjRef& q : chops)
            if (paragPresenterRef qp = presenterOf(*q)) biggestWidth = std::max(biggestWidth, qp->widthUnwrap);
    }
    if (r.first == 0) {
        const paragPresenterRef first = presenterOf(*chops[0]);
        firstAscent = first && !first->lnASC.empty() ? first->lnASC[0] : 0;
    }
    // The new count goes with the new revision; layoutKept and the next shortcut check both.
    laidCount = chops.size();
    if (allLaid) {
        laidRevision = contentRevision();
        topsKnown = std::min(keptTops, r.first + 1);
    } else {
        // Cut short: the next pass lays it out again whole.
        laidRevision = 0;
        topsKnown = 0;
    }
    needRedraw = true;
    return true;
}

bool textPresenter::topsExtendToIndex(size_t index) {
    // An index equal to the number of paragraphs is valid and stands for the bottom of the text.
    index = std::min(index, chops.size());
    // Entries below topsKnown survive the resize, which is needed because a span edit can change
    // the number of paragraphs.
    tops.resize(chops.size() + 1);
    wholeTops.resize(chops.size() + 1);
    if (topsKnown == 0) {
        tops[0] = 0;
        wholeTops[0] = 0;
        topsKnown = 1;
    }
    // The last known top is at topsKnown - 1, and adding that paragraph's height gives the next.
    // Heights of 20 and 30 give 0, 20, 50.
    while (topsKnown <= index) {
        const size_t k = topsKnown - 1;
        const paragPresenterRef pp = chops[k] ? presenterOf(*chops[k]) : nullptr;
        // The tops found so far stay known, so a later call resumes from here.
        if (!pp) return false;
        const double h = pp->height;
        tops[k + 1] = tops[k] + h;
        wholeTops[k + 1] = plat::toInt32(wholeTops[k] + h);
        ++topsKnown;
    }
    return true;
}

paragPresenterRef textPresenter::paragRecalc(paragObj& paragraph) {
    paragPresenterRef pp = presenterOf(paragraph);
    // Laid out apart from a pass: the kept tops may no longer hold.
    if (!pendingEdit || pendingEdit->paragraph.get() != &paragraph) topsKnown = 0;
    if (!pp) {
        pp = paragPresenter::make();
        // The layout is stored in the paragraph itself, where presenterOf finds it from now on.
        paragraph.presenterData = plat::Variant(pp);
        paragraph.dirtyAt = 1;
    }
    // Only the paragraph named in the note goes to phazAfterEdit, because the note's place and run
    // lengths describe no other.
    if (pendingEdit && pendingEdit->paragraph.get() == &paragraph && paragraph.dirtyAt > 0)
        getCalculator(paragraph, *pp)->phazAfterEdit(*pendingEdit);
    else
        pp->recalc(*this, paragraph);
    // A layout cut short by the user's cancel request is done again later.
    paragraph.dirtyAt = pCalculator && pCalculator->abandoned ? 1 : 0;
    return pp;
}

paragPresenterRef textPresenter::layoutOf(paragObj& paragraph) {
    paragPresenterRef pp = presenterOf(paragraph);
    return pp ? pp : paragRecalc(paragraph);
}

paragCalculatorRef textPresenter::getCalculator(const paragObj& paragraph, paragPresenter& layout) {
    // One calculator serves all paragraphs in turn. calculateFor aims it at the given one, so
    // finish with the result before asking for another.
    if (!pCalculator) pCalculator = std::make_shared<paragCalculator>(this);
    // Passed on at each call, so a store that is set after the calculator was made is still picked
    // up.
    if (sharedWordWidths) pCalculator->widthStore = sharedWordWidths;
    pCalculator->calculateFor(paragraph, layout);
    return pCalculator;
}

void textPresenter::prepareEmpty() {
    if (!emptyParag) {
        emptyParag = paragObj::make("", defaultParagStyle, defaultTextStyle);
    } else {
        emptyParag->pStyle = defaultParagStyle;
        if (!emptyParag->tString.empty() && emptyParag->tString[0]) emptyParag->tString[0]->tStyle = defaultTextStyle;
    }
    if (!emptyStyler) emptyStyler = paragPresenter::make();
}

// ---- width, wrap, zoom ----------------------------------------------------------

void textPresenter::setWidth(double w) {
    // Any change costs a full pass, so an unchanged width returns early.
    if (w == width) return;
    width = w;
    recalcWrapOrWidth();
}

void textPresenter::setWrap(bool b) {
    if (b == wrap) return;
    wrap = b;
    recalcWrapOrWidth();
}

void textPresenter::setWrapAndWidth(double w, bool b) {
    // Both changes share one pass, where setWidth followed by setWrap could make two.
    if (w == width && b == wrap) return;
    width = w;
    wrap = b;
    recalcWrapOrWidth();
}

void textPresenter::recalcWrapOrWidth() {
    touchChars(0, 0, 0, false);
    recalcAfter(true);
}

bool textPresenter::setCtx(const bGContextRef& c) {
    ctx = c;
    // Another context at the zoom of the last pass lays nothing out now. It still keeps the next
    // edit from the shortcuts, because laidCtx no longer matches.
    if (c && c->z != lastZ) {
        recalcAfter(true);
        return true;
    }
    return false;
}

// ---- copying ---------------------------------------------------------------------

void textPresenter::becomes(const textPresenterRef& other) {
    plat::require(other);
    touchChars(0, length(), other->length(), false);
    textObj::becomes(std::static_pointer_cast<textObj>(other));
    // These sums belong to the other's layout. laidRevision is not copied with them, since the
    // paragraphs here still wait for a pass.
    biggestWidth = other->biggestWidth;
    firstAscent = other->firstAscent;
    height = other->height;
    width = other->width;
    wrap = other->wrap;
    needRedraw = true;
}

textPresenterRef textPresenter::clone() {
    // The copy starts without a zoom context, as becomes does not take ctx over.
    textPresenterRef c = make();
    c->becomes(self());
    return c;
}

// ---- restyling -------------------------------------------------------------------

void textPresenter::paragStyleApply(const paragObjRef& model) {
    if (!model || !model->pStyle || chops.empty()) return;
    // Only the first paragraph is restyled, unlike paragStyleApplyToAll.
    chops[0]->styleApply(model->pStyle, nullptr);
    recalcAfter(false);
}

void textPresenter::paragStyleApplyToAll(const paragObjRef& model) {
    if (!model || !model->pStyle || chops.empty()) return;
    for (const paragObjRef& p : chops) {
        p->styleApply(model->pStyle);
        textUtils::yield();
    }
    recalcAfter(false);
}

void textPresenter::wholeStyle(int32_t start, int32_t first, int32_t last, const someParamsRef& request) {
    if (!request) return;
    // The request is converted once, and the same two style objects serve the whole range.
    paragStyleRef ps = textUtils::someParams2paragStyle(request, nullptr, nullptr, nullptr);
    textStyleRef ts = textUtils::someParams2textStyle(request, nullptr, nullptr, nullptr);
    recalcBefore(start, 0, 0, true);
    // last is included: 2 to 4 styles three paragraphs, and a last below first styles none.
    for (int32_t i = first; i <= last; ++i) {
        wholeParagStyle(i, ps, ts);
        textUtils::yield();
    }
    recalcAfter(false);
}

void textPresenter::defaultStyleHUH(const paragStyleRef& style, const textStyleRef& charStyle,
                                    const someParamsRef& restrictions) {
    // The text's defaults change in place, unless they are the application's
    // shared defaults: those are never changed, the text takes a copy.
    if (!style) {
        defaultParagStyle = paragStyle::make();
    } else {
        // The comparison is by identity, so an object of the text's own with the same content as
        // the shared default is still changed in place.
        if (!defaultParagStyle || defaultParagStyle == textUtils::getDefaultParagStyle())
            defaultParagStyle = paragStyle::make();
        defaultParagStyle->becomes(style);
    }
    if (!charStyle) {
        defaultTextStyle = textStyle::make();
    } else {
        if (!defaultTextStyle || defaultTextStyle == textUtils::getDefaultTextStyle())
            defaultTextStyle = textStyle::make();
        defaultTextStyle->becomes(charStyle);
    }
    // No pass is run here. An empty text takes the new defaults at its next walk, through
    // prepareEmpty.
    styleRestrictions = restrictions;
}

// ---- small utilities ---------------------------------------------------------------

void textPresenter::simplify() {
    // Merged runs leave the lines of their paragraph pointing at runs that are
    // gone: such a paragraph is laid out again before anything draws or maps it.
    bool merged = false;
    for (const paragObjRef& p : chops) {
        const size_t runs = p->tString.size();
        p->simplify();
        if (p->tString.size() != runs) {
            // The mark limits the pass below to paragraphs whose runs were merged or that were
            // already dirty.
            p->dirtyAt = 1;
            merged = true;
        }
        textUtils::yield();
    }
    if (merged) stylesChanged();
    if (merged) recalcAfter(false);
}

std::string textPresenter::peekAt(int32_t start, int32_t len) {
    textObjRef c = copy(start, len);
    // A range that yields no paragraph gives an empty string.
    if (!c || c->chops.empty()) return "";
    return c->chops[0]->xtractData();
}

void textPresenter::dumpSEG() {
    trace::put("----TEXTPRESENTER.dump(qty=" + plat::Str(length()) + ")----(DUMP SEG!)");
    if (chops.empty()) {
        trace::put(" <textobj is empty right now!>");
    } else {
        for (size_t i = 0; i < chops.size(); ++i) {
            // Paragraphs that have no layout yet are passed over, not laid out for the dump.
            if (paragPresenterRef pp = presenterOf(*chops[i])) pp->dumpSEG(int32_t(i));
            textUtils::yield();
        }
    }
    trace::put("--------------------");
    trace::put("");
}
