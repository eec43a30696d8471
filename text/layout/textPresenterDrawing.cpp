// Drawing the whole text, and drawing or paginating it page by page.
#include <algorithm>

#include "platform/Exceptions.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

void textPresenter::draw(const bGraphicsRef& g, double x, double y, double crop) {
    plat::require(g);
    textUtils::presenterWasChapter = false;
    for (const paragObjRef& pr : chops) {
        paragObj& p = *plat::require(pr);
        paragPresenterRef pp = layoutOf(p);
        pp->draw(g, *this, p, x, y, crop);
        y += pp->height;
        textUtils::yield();
    }
    needRedraw = false;
}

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
        if (i > start) {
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
        locator->wrapLine = 0;
        top += locator->h;
        room -= locator->h;
        locator->h = 0;
        textUtils::yield();
    }
    locator->pgiNo = last + 1;
}
