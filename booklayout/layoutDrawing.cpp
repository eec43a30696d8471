// The content of the book layout view on screen: the pages side by side on
// the pages screen, the printed sheets with their pages on the settings and
// printing screens (the cover sheets first on the printing screen), the
// margin warning above them, and the view's bounds.
#include <string>

#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "platform/PrintDialogs.h"
#include "platform/Numbers.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"

void drelLayoutView::drawWarning(const bGraphicsRef& g, double x, double y, const char* second) {
    if (!infoPaper->alertOutsideH && !infoPaper->alertOutsideV) return;
    g->drawString(globDrel::MU("LAYoups4.0"), x, y - 64, -999);
    g->drawString(globDrel::MU(second), x, y - 32, -999);
}

void drelLayoutView::drawVisible(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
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
        for (int32_t i = 0; i < N; ++i) {
            if (layoutPageRef page = pages(i))
                page->drawPage(ev, g, finder, text, pointer, plat::toInt32(x0 + i * (W + kGap)), plat::toInt32(y), i,
                               true);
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
        }
        xe = x;
        for (const layoutSheetRef& sheet : sheets) {
            sheet->drawSheet(ev, g, plat::toInt32(x), plat::toInt32(y), infoPaper);
            for (int half = 0; half < 2; ++half) {
                const int32_t index = sheet->page[size_t(half)];
                if (index < 0 || index >= N) continue;
                if (layoutPageRef page = pages(index))
                    page->drawPage(ev, g, finder, text, pointer, plat::toInt32(x + half * W / 2), plat::toInt32(y),
                                   index, false);
            }
            xe = x + W;
            x += W + kGap;
        }
    }
    bounds->becomes(x0 - W / 4, y - H / 4, (xe - x0) + W / 2, H * 1.5);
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
        if (ctx) ctx->z = zoomScale[2];
        zoom = zoomScale[2];
        changePhase(ev, 2, 3);
    } else {
        zoomScale = {1, 1, 1, 1, 1};
        if (ctx) ctx->z = 1;
        zoom = 1;
        changePhase(ev, 1, 0);
    }
    selectPage(ev, workPage());
}
