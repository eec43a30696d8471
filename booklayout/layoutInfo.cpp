/*
 * Derives the usable text width, the text heights and the paper share of one page from the paper
 * size, the margins and the pages per sheet. The constructor supplies only default margins and
 * options, so the page sizes stay zero until preparePage has run or another layout is copied in.
 * preparePage must run again after a change of margin, paper or pages per sheet, since its results
 * are stored.
 */
#include "booklayout/layoutInfo.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

layoutInfo::layoutInfo(int32_t res) {
    const double r = res;
    editingRes = r;
    margHoriz = {1.25 * r, 0.75 * r};
    margVerti = {0.75 * r, 1.0 * r};
    margBetween = 0.25 * r;
    fontScale = 1.0;
    pagesBySheet = 1;
    rectoVerso = false;
}

void layoutInfo::preparePage(const paperInfoRef& paper) {
    pagesBySheet = std::max(1, std::min(2, pagesBySheet));
    plat::require(paper);
    const double W = paper->width, H = paper->height;
    const double sides = margHoriz[0] + margHoriz[1];
    // Margins keep their full size with two pages on a sheet. With the defaults at 72 units an
    // inch, sides is 144: paper 792 wide gives (792 - 288) / 2 = 252 of text and 396 of paper per
    // page.
    pageWidth = pagesBySheet == 1 ? W - sides : (W - 2 * sides) / 2;
    pageHeight[0] = H - margVerti[0] - margVerti[1];
    // The gap comes off before the split, so text, gap and picture add up to the full height. A
    // full height of 666 with a gap of 18 leaves 648, hence text heights of 486, 324 and 162.
    const double F = pageHeight[0] - margBetween;
    pageHeight[1] = F * 3 / 4;
    pageHeight[2] = F / 2;
    pageHeight[3] = F * 1 / 4;
    pageHeight[4] = 0;
    paperPageWidth = pageWidth + sides;
    paperPageHeight = H;

    paper->alertOutsideH = false;
    // Two-sided pages mirror their margins, so the outer margin can fall on either edge and is
    // compared with both limits.
    if (rectoVerso)
        paper->alertOutsideH = margHoriz[1] < paper->limX[0] || margHoriz[1] < paper->limX[1];
    else
        paper->alertOutsideH = margHoriz[0] < paper->limX[0] || margHoriz[1] < paper->limX[1];
    paper->alertOutsideV = margVerti[0] < paper->limY[0] || margVerti[1] < paper->limY[1];
    if (paper->alertOutsideH) trace::put("OUPS! alertOutside Horizontal!");
    if (paper->alertOutsideV) trace::put("OUPS! alertOutside Vertical!");
}

int32_t layoutInfo::inch2pix(double inches) const { return plat::RoundInt(inches * editingRes); }

int32_t layoutInfo::pt2pix(int32_t points) const { return plat::RoundInt((points * editingRes) / 72.0); }

void layoutInfo::becomes(const layoutInfoRef& other) { becomes(*plat::require(other)); }

void layoutInfo::becomes(const layoutInfo& o) {
    editingRes = o.editingRes;
    fontScale = o.fontScale;
    margBetween = o.margBetween;
    margHoriz = o.margHoriz;
    margVerti = o.margVerti;
    pageHeight = o.pageHeight;
    pagesBySheet = o.pagesBySheet;
    pageWidth = o.pageWidth;
    paperPageWidth = o.paperPageWidth;
    paperPageHeight = o.paperPageHeight;
    rectoVerso = o.rectoVerso;
    whichSheetsToPrint = o.whichSheetsToPrint;
    withBack = o.withBack;
    withCover = o.withCover;
}
