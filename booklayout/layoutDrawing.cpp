// The content of the book layout view on screen: the pages side by side on
// the pages screen, the printed sheets with their pages on the settings and
// printing screens (the cover sheets first on the printing screen), the
// margin warning above them (and on the settings screen the hint to turn
// upright paper for two pages a sheet), and the view's bounds.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "docframe/globDrelView.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/print/PrintDialogs.h"
#include "platform/core/Numbers.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"

void drelLayoutView::drawWarning(const bGraphicsRef& g, double x, double y, const char* second) {
    if (!infoPaper->alertOutsideH && !infoPaper->alertOutsideV) return;
    g->drawString(globDrel::MU("LAYoups4.0"), x, y - 64, -999);
    g->drawString(globDrel::MU(second), x, y - 32, -999);
}

namespace {

// On the settings screen, two pages a sheet on upright paper: the two lines
// that say to turn the paper to landscape, above the margin warning.
void drawPaperHint(const bGraphicsRef& g, const layoutInfo& layout, const paperInfo& paper, double x, double y) {
    if (layout.pagesBySheet != 2 || paper.width >= paper.height) return;
    const double bottom = paper.alertOutsideH || paper.alertOutsideV ? y - 96 : y - 32;
    g->drawString(globDrel::MU("LAYturn1"), x, bottom - 32, -999);
    g->drawString(globDrel::MU("LAYturn2"), x, bottom, -999);
}

}  // namespace

drelLayoutView::bookState drelLayoutView::bookStateNow(const uiEventRef& ev, const bGraphicsRef& g, bool finder) const {
    bookState st;
    uiCanvas* canvas = ev->stage;
    st.width = canvas->Width();
    st.height = canvas->Height();
    st.ratio = canvas->PixelRatio();
    st.z = g->z();
    st.sx = plat::toInt32(g->sx());
    st.sy = plat::toInt32(g->sy());
    st.phase = phase;
    st.workScreen = workScreen;
    st.pages = pagesCount();
    st.sheets = int32_t(sheets.size());
    st.layouts = layoutsDone;
    st.finder = finder;
    st.text = textFormated.get();
    // The selection: which objects, in which order.
    size_t digest = 0;
    if (selection)
        for (int32_t i = 0; i <= selection->uBound(); ++i)
            digest = digest * 1000003u + std::hash<const void*>()(selection->getObjBlindly(i).get());
    st.selection = digest + (selection ? size_t(selection->uBound() + 2) : 0);
    return st;
}

void drelLayoutView::drawVisible(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    // Kept only for the canvas's own pictures, at rest; printing, a view's
    // exported picture and the pipeline's working phases draw afresh.
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    const bool onCanvas = g && !g->forPrinting && canvas && canvas->bufferView && canvas->bufferFinder && g->g &&
                          g->g == canvas->bufferView->Graphics() &&
                          (!hg || !hg->g || hg->g == canvas->bufferFinder->Graphics());
    if (!onCanvas || phase != 1 || !finishedLoading) {
        if (onCanvas) {
            bookView = bookFinder = nullptr;
            ++booksDrawn;
        }
        drawBook(ev, g, hg);
        return;
    }
    const bool withFinder = hg && hg->g;
    const bookState now = bookStateNow(ev, g, withFinder);
    if (redrawNeeded || !bookView || !bookFinder || !(now == bookShown)) {
        if (!bookView || bookView->Width() != now.width || bookView->Height() != now.height ||
            bookView->PixelRatio() != now.ratio) {
            bookView = plat::Picture::NewPicture(now.width, now.height, 24, now.ratio);
            bookFinder = bookView ? plat::Picture::NewPicture(now.width, now.height, 24) : nullptr;
            if (bookView && bookFinder) {
                bookView->Graphics()->setUseOldRenderer(false);
                bookFinder->Graphics()->setUseOldRenderer(true);
            }
        }
        if (!bookView || !bookFinder) {
            // No picture of that size: the book is drawn straight on the canvas.
            bookView = bookFinder = nullptr;
            ++booksDrawn;
            drawBook(ev, g, hg);
            return;
        }
        bookView->Graphics()->ClearRect(0, 0, now.width, now.height);
        bookFinder->Graphics()->ClearRect(0, 0, now.width, now.height);
        auto plain = std::make_shared<bGraphics>(bookView->Graphics(), nullptr);
        drawBackground(ev, plain, nullptr);
        auto view = std::make_shared<bGraphics>(bookView->Graphics(), g->c);
        auto finder = std::make_shared<bGraphics>(bookFinder->Graphics(), g->c);
        ++booksDrawn;
        drawBook(ev, view, withFinder ? finder : nullptr);
        bookShown = now;
    }
    g->g->DrawPicture(bookView, 0, 0);
    if (withFinder) hg->g->DrawPicture(bookFinder, 0, 0);
}

bool drelLayoutView::placeEveryPage(const bGraphicsRef& g, double W, double H, double L) {
    if (g->forPrinting) return true;
    const int32_t N = pagesCount() + 1;
    placement now;
    now.screen = workScreen;
    now.pages = N;
    now.sheets = int32_t(sheets.size());
    now.layouts = layoutsDone;
    now.W = W;
    now.H = H;
    now.L = L;
    now.first = N > 0 ? pages(0).get() : nullptr;
    now.last = N > 0 ? pages(N - 1).get() : nullptr;
    now.covers = (coverSheet[0] ? 1 : 0) + (coverSheet[1] ? 2 : 0);
    if (now == placedFor) return false;
    placedFor = now;
    return true;
}

void drelLayoutView::itemsInSight(const bGraphicsRef& g, double x0, double y, double W, double H, int32_t n,
                                  int32_t& lo, int32_t& hi) const {
    // Halves of the row searched by what the surface says it shows: lo is
    // the first item whose row up to it meets the view, hi the last whose
    // row from it on does.
    constexpr double kMargin = 32;
    const double step = W + kGap, top = y - kMargin, tall = H + 3 * kMargin;
    auto upTo = [&](int32_t k) { return g->inView(x0 - kMargin, top, k * step + W + 2 * kMargin, tall); };
    auto from = [&](int32_t k) { return g->inView(x0 + k * step - kMargin, top, (n - k) * step + 2 * kMargin, tall); };
    int32_t a = 0, b = n;  // the first k in [0, n) with upTo(k), n for none
    while (a < b) {
        const int32_t m = a + (b - a) / 2;
        if (upTo(m)) b = m;
        else a = m + 1;
    }
    lo = a;
    a = -1;
    b = n - 1;  // the last k with from(k), -1 for none
    while (a < b) {
        const int32_t m = b - (b - a) / 2;
        if (from(m)) a = m;
        else b = m - 1;
    }
    hi = a;
}

void drelLayoutView::drawBook(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    bounds->becomes(0, 0, 1, 1);
    if (!g) return;
    const double L = hBot - hTop;
    const textPresenterRef text = phase == 1 ? textFormated : nullptr;
    const textLocatorRef pointer = phase == 1 ? textPointer : nullptr;
    const bGraphicsRef finder = phase == 1 ? hg : nullptr;
    g->setForeColor(plat::RGB(153, 51, 0));
    g->textSettings(globDrel::theFontSystem, 32, true, false, false);
    const int32_t N = pagesCount() + 1;
    double W, H, x0, y, xe;
    if (workScreen == 1) {
        if (N <= 0) return;
        W = infoLayout->paperPageWidth;
        H = infoLayout->paperPageHeight;
        y = -H / 2 - L;
        x0 = -W / 2;
        drawWarning(g, x0, y, "LAYoups4.3");
        // Only the pages in sight are drawn; those out of it take their
        // place all the same, where a selection or a hit finds them, each
        // time the row may have moved.
        const bool placeAll = placeEveryPage(g, W, H, L);
        int32_t lo = 0, hi = N - 1;
        if (!placeAll) itemsInSight(g, x0, y, W, H, N, lo, hi);
        for (int32_t i = lo; i <= hi; ++i) {
            layoutPageRef page = pages(i);
            if (!page) continue;
            const int32_t px = plat::toInt32(x0 + i * (W + kGap)), py = plat::toInt32(y);
            if (g->forPrinting || page->meetsView(g, px, py)) page->drawPage(ev, g, finder, text, pointer, px, py, i, true);
            else page->placeAt(px, py, i);
        }
        xe = x0 + (N - 1) * (W + kGap) + W;
    } else {
        W = infoPaper->width;
        H = infoPaper->height;
        y = -H / 2 - L;
        x0 = -W / 2;
        double x = x0;
        if (workScreen == 2) {
            drawWarning(g, x0, y, "LAYoups4.3");
            for (int slot : {1, 0}) {
                const layoutSheetRef& sheet = coverSheet[size_t(slot)];
                if (!sheet) continue;
                sheet->drawSheet(ev, g, plat::toInt32(x), plat::toInt32(y), infoPaper);
                double xr = x;
                if (sheet->page[0] >= 1) {
                    if (coverBack) coverBack->drawPage(ev, g, finder, plat::toInt32(x), plat::toInt32(y), false);
                    xr = x + W / 2;
                } else if (infoLayout->pagesBySheet == 2) {
                    xr = x + W / 2;
                }
                if (sheet->page[1] >= 1 && coverFront)
                    coverFront->drawPage(ev, g, finder, plat::toInt32(xr), plat::toInt32(y), false);
                x += W + kGap;
            }
        } else {
            drawWarning(g, x0, y, "LAYoups4.1");
            drawPaperHint(g, *infoLayout, *infoPaper, x0, y);
        }
        xe = sheets.empty() ? x : x + double(sheets.size() - 1) * (W + kGap) + W;
        // A sheet out of sight is not drawn, nor are its pages; they are
        // placed each time the row may have moved.
        const bool placeAll = placeEveryPage(g, W, H, L);
        int32_t lo = 0, hi = int32_t(sheets.size()) - 1;
        if (!placeAll) itemsInSight(g, x, y, W, H, int32_t(sheets.size()), lo, hi);
        x += lo * (W + kGap);
        for (int32_t k = lo; k <= hi; ++k) {
            const layoutSheetRef& sheet = sheets[size_t(k)];
            const bool seen = g->forPrinting || g->inView(x - 16, y - 16, W + 32, H + 80);
            if (seen) sheet->drawSheet(ev, g, plat::toInt32(x), plat::toInt32(y), infoPaper);
            for (int half = 0; half < 2; ++half) {
                const int32_t index = sheet->page[size_t(half)];
                if (index < 0 || index >= N) continue;
                layoutPageRef page = pages(index);
                if (!page) continue;
                const int32_t px = plat::toInt32(x + half * W / 2), py = plat::toInt32(y);
                if (seen) page->drawPage(ev, g, finder, text, pointer, px, py, index, false);
                else page->placeAt(px, py, index);
            }
            x += W + kGap;
        }
    }
    bounds->becomes(x0 - W / 4, y - H / 4, (xe - x0) + W / 2, H * 1.5);
    // The pages now stand where this screen shows them: the next tick
    // brings the selected one into sight.
    if (selectedPageSightPending && !g->forPrinting) {
        selectedPageSightPending = false;
        if (layoutPageRef page = selectedPage()) justSelectedByTool = page;
    }
}

void drelLayoutView::drawBackgroundSpecial(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    drawBackground(ev, g, hg);
    adjustResized(ev);
    if (ev && ev->stage) {
        width = ev->stage->Width();
        height = ev->stage->Height();
    }
}

void drelLayoutView::recalcZoomPaperLayout(const uiEventRef& ev) {
    if (printerSettings) {
        // A setup read from the story (made on another printer, or before
        // its resolution was known) is brought to the printer's resolution:
        // the book is laid out where it will be printed. A setup the page
        // setup dialog gave keeps the resolution of the printer it set up.
        if (!printerSettingsReviewed) {
            const int32_t printing = plat::printerResolution();
            if (printerSettings->resolution != printing) {
                trace::put("drelLayoutView: the page setup goes from " + std::to_string(printerSettings->resolution) +
                           " to the printer's " + std::to_string(printing) + " dots an inch");
                printerSettings->resolution = printing;
            }
        }
        infoPaper->prepare(*printerSettings, plat::toInt32(infoLayout->editingRes));
        infoLayout->preparePage(infoPaper);
        zoomScale[4] = 1;
        for (int i = 3; i >= 0; --i) {
            zoomScale[size_t(i)] = zoomScale[size_t(i + 1)] * 0.6666666667;
            ddUtils::yieldNow();
        }
        const int32_t step = writersZoomStep >= 0 ? std::min(writersZoomStep, kZoomSteps - 1) : 2;
        if (ctx) ctx->z = zoomScale[size_t(step)];
        zoom = zoomScale[size_t(step)];
        curZoom = step;
        ++zoomChosenByView;
        // The first view (the row centred, a page too tall shown smaller)
        // until the writer chose a step; then the selected page is brought
        // into sight at that step once laid out.
        firstViewPending = writersZoomStep < 0;
        changePhase(ev, 2, 3);
    } else {
        zoomScale = {1, 1, 1, 1, 1};
        if (ctx) ctx->z = 1;
        zoom = 1;
        curZoom = 2;
        ++zoomChosenByView;
        changePhase(ev, 1, 0);
    }
    selectPage(ev, workPage());
}

void drelLayoutView::zoomDirectSet(const uiEventRef& ev, int32_t step) {
    kivView::zoomDirectSet(ev, step);
    writersZoomStep = curZoom;
}

void drelLayoutView::placeFirstView(const uiEventRef& ev) {
    if (!ctx || !ev || !ev->stage || !infoLayout || !infoPaper) return;
    constexpr double kMargin = 8;  // pixels between the panel and a page too tall for the band
    const double bandTop = globDrel::topPanelHeight;
    const double bandBottom = ev->stage->Height() - globDrel::botPanelHeight - hBot;
    const double band = bandBottom - bandTop;
    // The row as drawVisible places it, in world units.
    const double H = workScreen == 1 ? infoLayout->paperPageHeight : infoPaper->height;
    const double top = -H / 2 - (hBot - hTop);
    if (H * ctx->z > band) {
        // The page's foot and number would lie under the strip: the largest
        // smaller step that holds the whole page, else the smallest.
        int32_t step = 0;
        for (int32_t i = zoomDirectGet() - 1; i > 0; --i)
            if (H * zoomScale[size_t(i)] <= band) {
                step = i;
                break;
            }
        ctx->z = zoomScale[size_t(step)];
        zoom = ctx->z;
        curZoom = step;
        ++zoomChosenByView;
    }
    const double z = ctx->z;
    const int32_t sy = H * z <= band ? plat::RoundInt((bandTop + bandBottom) / 2 - (top + H / 2) * z)
                                     : plat::RoundInt(bandTop + kMargin - top * z);
    if (sy != ctx->sy) scrollTo(ev, ctx->sx, sy, false);
}

bool drelLayoutView::scrollForEditor(const uiEventRef& ev, const bRectRef& rect, const std::shared_ptr<uiEditor>& editor) {
    if (editor || !rect || !ctx || width == 0 || height == 0) return kivView::scrollForEditor(ev, rect, editor);
    constexpr double kMargin = 24, kTallMargin = 8;
    auto r = bRect::make();
    r->becomes(rect);
    mathAndGraphics::world2pixRect(r, ctx);
    // Across: the right edge first, then the left one, as every view does.
    double dx = 0, dy = 0;
    const double right = width - kMargin - 12;
    if (width >= r->w()) {
        if (r->x() + r->w() > right) dx = right - (r->x() + r->w());
        else if (r->x() < kMargin) dx = kMargin - r->x();
    } else if (!(r->centerX() > kMargin && r->centerX() < right)) {
        dx = width / 2.0 - r->centerX();
    }
    // Down: the band between the top panel and the strip.
    const int32_t canvasHeight = ev && ev->stage ? ev->stage->Height() : height;
    const double top = globDrel::topPanelHeight, bottom = canvasHeight - globDrel::botPanelHeight - hBot;
    if (r->h() <= bottom - top) {
        if (r->y() + r->h() > bottom) dy = bottom - (r->y() + r->h());
        else if (r->y() < top) dy = top - r->y();
    } else if (r->y() < top || r->y() > bottom - kMargin) {
        dy = top + kTallMargin - r->y();
    }
    if (dx == 0 && dy == 0) return false;
    scrollTo(ev, plat::RoundInt(ctx->sx + dx), plat::RoundInt(ctx->sy + dy), false);
    return true;
}
