// The layout pipeline of the book layout view: one step per canvas tick,
// from the printer check through the text clone, its wrap at the page width
// and the page flow to the sheets and covers.
#include <algorithm>
#include <limits>

#include "booklayout/drelLayoutView.h"
#include "canvas/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/ddUtils.h"
#include "story/drelDocument.h"
#include "text/model/textUtils.h"

namespace {

std::string durationSince(double start) { return plat::Str((plat::Microseconds() - start) / 1000); }

// The manuscript's text of the event's story: its window's document, the
// manuscript view, its page, the page's editor and that editor's text.
textPresenterRef storyText(const uiEventRef& ev) {
    auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
    if (!story) return nullptr;
    auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
    if (!manuscript || !manuscript->thePage || !manuscript->thePage->myEditor) return nullptr;
    return manuscript->thePage->myEditor->src;
}

}  // namespace

// Work of the wrap in one tick: most of a 50 ms tick, so that the window
// answers between two slices.
double drelLayoutView::resizeSliceMs = 40;

void drelLayoutView::changePhase(const uiEventRef& ev, int32_t newPhase, int32_t newToDo) {
    phase = newPhase < 0 ? 0 : newPhase;
    frame = 0;
    toDo = newToDo;
    if (resizeNext >= 0) {
        // A wrap under way: a run from the page flow goes on with it first,
        // and the view at rest shows the text laid out whole.
        if (phase == 2 && toDo >= 1 && toDo < 3) toDo = 3;
        if (phase == 1) finishResize();
    }
    if (ev && ev->stage) ev->stage->cursor(phase == 2 ? theCursorUTILS::cursChrono() : nullptr);
}

void drelLayoutView::nextFrame(const uiEventRef& ev) {
    switch (phase) {
        case 0:
            trace::put("P00_Init(ev)");
            if (frame != 0) P00_printerSetup(ev, false);
            break;
        case 3:
            P00_printerSetup(ev, true);
            break;
        case 1:
            if (justSelectedByTool) {
                // A scroll draws nothing by itself: the window shows it now,
                // not at the next event that redraws.
                if (scrollForEditor(ev, justSelectedByTool->getBounds(), nullptr) && ev) mustRedraw(ev, 0);
                justSelectedByTool = nullptr;
            }
            break;
        case 2:
            if (toDo >= 1 && toDo <= 4) {
                switch (toDo) {
                    case 4: P00_textInit(ev); break;
                    case 3: P01_textResize(ev); break;
                    case 2: P02_pagesArrange(ev); break;
                    default: P03_sheetsArrange(ev); break;
                }
                // A step may have restarted the pipeline; the count goes on
                // from there. A wrap not yet finished goes on at the next
                // tick, with nothing new to draw.
                if (phase == 2 && toDo == 3 && resizeNext >= 0) break;
                if (phase == 2) toDo = toDo - 1;
                if (ev) mustRedraw(ev, 0);
            } else {
                finishedLoading = true;
                changePhase(ev, 1, 0);
                if (firstViewPending) {
                    firstViewPending = false;
                    placeFirstView(ev);
                }
                selectPage(ev, workPage());
                if (ev) mustRedraw(ev, 0);
            }
            break;
        default:
            trace::pyt(1, "UNKNOWN PHASE : * * * * * : " + std::to_string(phase));
            break;
    }
}

void drelLayoutView::P00_printerSetup(const uiEventRef& ev, bool force) {
    if (force || !printerSettings)
        printSetup(ev);
    else
        recalcZoomPaperLayout(ev);
    if (!printerSettings)
        changePhase(ev, 1, 0);
    else if (textFormated)
        changePhase(ev, 2, 3);
    else
        changePhase(ev, 2, 4);
}

void drelLayoutView::P00_textInit(const uiEventRef& ev) {
    const double start = plat::Microseconds();
    textPresenterRef source = manuscriptTextOf ? manuscriptTextOf(ev) : storyText(ev);
    textFormated = source ? source->clone() : textPresenter::make();
    textFormated->wrap = true;
    textFormated->sharedWordWidths = printWordWidths;
    resizeNext = -1;
    // Measured at the print scale of the page setup, so that the lines break
    // where they will on paper; drawn through the view's own transform.
    measureCtx->z = printScale();
    textFormated->ctx = measureCtx;
    textFormated->width = -1;
    trace::put(durationSince(start) + " ms (text clone)");
}

double drelLayoutView::printScale() const {
    return printerSettings && printerSettings->horizontalResolution() > 0
               ? printerSettings->horizontalResolution() / 96.0
               : 1.0;
}

void drelLayoutView::P01_textResize(const uiEventRef&) {
    if (!textFormated) {
        resizeNext = -1;
        return;
    }
    if (textFormated->width != infoLayout->pageWidth || measureCtx->z != printScale()) {
        // A new width, or a page setup of another resolution: every
        // paragraph is laid out again, slice by slice.
        textFormated->width = infoLayout->pageWidth;
        measureCtx->z = printScale();
        textFormated->pendingEdit.reset();
        for (const paragObjRef& p : textFormated->chops)
            if (p) p->dirtyAt = 1;
        resizeNext = 0;
        resizeSpentMs = 0;
    } else if (resizeNext < 0) {
        return;
    }
    wrapSome(resizeSliceMs);
}

void drelLayoutView::wrapSome(double budgetMs) {
    // One long operation per slice, as a whole layout pass is.
    plat::CancelScope cancelScope;
    const double start = plat::Microseconds();
    const int32_t last = int32_t(textFormated->chops.size()) - 1;
    while (resizeNext <= last) {
        paragObj& p = *plat::require(textFormated->chops[size_t(resizeNext)]);
        if (p.dirtyAt > 0) textFormated->paragRecalc(p);
        ++resizeNext;
        if (!((plat::Microseconds() - start) / 1000 < budgetMs)) break;
        textUtils::yield();
    }
    if (resizeNext > last) {
        // The sums and the settings of the pass; a paragraph whose layout a
        // cancel cut short is laid out again here.
        textFormated->recalcAfter(false);
        resizeNext = -1;
    }
    resizeSpentMs += (plat::Microseconds() - start) / 1000;
    if (resizeNext < 0) {
        ++layoutsDone;
        trace::put(plat::Str(resizeSpentMs) + " ms (text resize)");
    }
}

void drelLayoutView::finishResize() {
    if (textFormated && resizeNext >= 0) wrapSome(std::numeric_limits<double>::infinity());
}

void drelLayoutView::flowOne(const uiEventRef& ev, const layoutPageRef& page, bool verso) {
    page->isVerso = verso;
    page->prepareRect(infoLayout);
    page->calcPage(ev, textFormated, textPointer);
}

void drelLayoutView::P02_pagesArrange(const uiEventRef& ev) {
    finishResize();
    plat::CancelScope cancelScope;
    textPointer->src = textFormated;
    textPointer->ch = 1;
    textPointer->pgiNo = 0;
    textPointer->wrapLine = 0;
    textPointer->inactive = true;
    const bool twoSided = infoLayout->rectoVerso;
    int32_t last = pagesCount();
    bool alternate = false;
    int32_t i = 0;
    bool ended = false;
    for (; i <= last; ++i) {
        layoutPageRef page = pages(i);
        if (!page) continue;
        flowOne(ev, page, twoSided && alternate);
        alternate = !alternate;
        if (!textPointer->inactive) {
            ended = true;
            break;
        }
        ddUtils::yieldNow();
    }
    if (ended) {
        // After the end of the text: text-only pages without a picture go.
        for (int32_t j = i + 1; j <= last;) {
            layoutPageRef page = pages(j);
            if (page && page->layStyle == 0 && !page->hasPicture()) {
                pagesRemove(j);
                --last;
            } else {
                if (page) flowOne(ev, page, twoSided && alternate);
                alternate = !alternate;
                ++j;
            }
            ddUtils::yieldNow();
        }
        return;
    }
    // Text remains after the last page: fresh pages while it lasts. A fresh
    // page that takes none of it (a line taller than the text area, a paper
    // smaller than its margins) would add pages for ever: the flow stops.
    while (textPointer->inactive && !plat::userCancelled()) {
        const int32_t ch = textPointer->ch, para = textPointer->pgiNo, line = textPointer->wrapLine;
        layoutPageRef page = gimmeFreshPage();
        flowOne(ev, page, twoSided && alternate);
        alternate = !alternate;
        const bool stuck = textPointer->pgiNo == para && textPointer->wrapLine == line && textPointer->ch == ch;
        if (textPointer->inactive && (stuck || !(page->txtR->h() > 0))) {
            trace::put("drelLayoutView.P02_pagesArrange: a fresh page has no room for the text (line " +
                       std::to_string(line) + " of paragraph " + std::to_string(para) + "); the flow stops");
            break;
        }
        ddUtils::yieldNow();
    }
}
