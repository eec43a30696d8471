// Drawing the whole text, and drawing or paginating it page by page.
#include <algorithm>
#include <limits>

#include "platform/core/Exceptions.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

// Works in one of two ways. With a kept layout, only the paragraphs in sight are drawn, found
// through the table where tops[i] is the top of paragraph i and tops[i + 1] its bottom. When that
// table cannot be extended far enough, the last loop draws the whole list and adds up the heights
// itself.
void textPresenter::draw(const bGraphicsRef& g, double x, double y, double crop) {
    plat::require(g);
    textUtils::presenterWasChapter = false;
    if (width > 0 && layoutKept() && topsExtendToIndex(0)) {
        // Only the paragraphs in sight: the first whose bottom reaches the
        // surface's view, then on until one starts below it.
        const double far = std::numeric_limits<double>::max() / 4;
        // The tested box starts at the text's top each time and only grows with i, so the answer
        // turns from false to true once, which the binary search below relies on.
        auto reachesView = [&](size_t i) { return g->inView(x, y, width, tops[i + 1]); };
        bool laid = true;
        while (laid && topsKnown <= chops.size() && (topsKnown < 2 || !reachesView(topsKnown - 2)))
            laid = topsExtendToIndex(topsKnown);
        if (laid) {
            size_t lo = 0, hi = topsKnown - 1;
            while (lo < hi) {
                const size_t mid = (lo + hi) / 2;
                if (reachesView(mid)) hi = mid;
                else lo = mid + 1;
            }
            for (size_t i = lo; i < chops.size(); ++i) {
                if (!topsExtendToIndex(i + 1)) break;
                const double top = y + tops[i];
                if (!g->inView(x, top, width, far)) break;
                paragObj& p = *plat::require(chops[i]);
                layoutOf(p)->draw(g, *this, p, x, top, crop);
                textUtils::yield();
            }
            needRedraw = false;
            return;
        }
        textUtils::presenterWasChapter = false;
    }
    for (const paragObjRef& pr : chops) {
        paragObj& p = *plat::require(pr);
        paragPresenterRef pp = layoutOf(p);
        pp->draw(g, *this, p, x, y, crop);
        y += pp->height;
        textUtils::yield();
    }
    needRedraw = false;
}

// Fills one page and leaves in the locator where the next call resumes: inactive set means the
// page ended at paragraph pgiNo, inactive clear with pgiNo past the last paragraph means the text
// is done.
void textPresenter::drawInto(const bGraphicsRef& g, double x, double y, double, double pageHeight,
                             const textLocatorRef& locator) {
    plat::require(locator);
    const int32_t last = int32_t(chops.size()) - 1;
    // A locator before the first paragraph starts the text from its top.
    const int32_t start = std::max(locator->pgiNo, 0);
    if (last < start) {
        locator->inactive = false;
        return;
    }
    locator->h = 0;
    locator->inactive = false;
    double top = y;
    double room = pageHeight;
    for (int32_t i = start; i <= last; ++i) {
        locator->pgiNo = i;
        paragObj& p = *plat::require(chops[size_t(i)]);
        const bool isChapter = p.pStyle && p.pStyle->name == "chapitre";
        // The page's first paragraph skips the break test: a call that stopped at a break resumes
        // on that same paragraph and would otherwise stop there again without drawing.
        if (i > start) {
            // Only the first of several chapter paragraphs in a row breaks the page, so they stay
            // together.
            bool breakHere = isChapter && !textUtils::presenterWasChapter;
            textUtils::presenterWasChapter = isChapter;
            if (!breakHere) breakHere = !p.tString.empty() && p.tString[0] && p.tString[0]->isPageBreak();
            if (breakHere) {
                locator->inactive = true;
                return;
            }
        }
        paragPresenterRef pp = layoutOf(p);
        pp->drawInto(g, *this, p, x, top, room, *locator, i == start);
        textUtils::presenterWasChapter = isChapter;
        if (locator->inactive) return;
        // The resume line counts for the page's first paragraph alone; the next ones start at
        // their first line.
        locator->wrapLine = 0;
        top += locator->h;
        room -= locator->h;
        locator->h = 0;
        textUtils::yield();
    }
    locator->pgiNo = last + 1;
}
