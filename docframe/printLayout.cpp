/*
 * Works out the scales, bands, page count and offsets of a print from the page size in dots and
 * the content's bounds; make() settles the slice height first, because pageCount() divides the
 * content by it.
 */
#include "docframe/printLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

int32_t printLayout::pageCount(double contentHeight, double slice, double reserve) {
    if (!(slice > 0)) return 1;
    double n = contentHeight / slice;
    double whole = std::floor(n);
    // With a slice of 100 and a reserve of 30, a height of 220 gives 2 pages and 240 gives 3.
    double pages = whole + (slice * (n - whole) >= reserve ? 1 : 0);
    return std::max(1, plat::toInt32(pages));
}

printLayout printLayout::make(int32_t resolution, int32_t width, int32_t height, const bRect& a) {
    printLayout p;
    p.base = double(resolution) / 96.0;
    p.fit = double(width) / a.w();
    // At 600 dots an inch, 4800 dots across content 960 wide give base 6.25, fit 5 and a header of
    // 60 units.
    const double toContent = p.base / p.fit;
    p.header = kBandHeight * toContent;
    p.footer = kBandHeight * toContent;
    p.reserve = kReserveHeight * toContent;
    p.worldWidth = width / p.fit;
    p.worldHeight = height / p.fit;
    p.slice = p.worldHeight - p.header - p.footer - p.reserve;
    p.pages = pageCount(a.h(), p.slice, p.reserve);
    p.frameSX = plat::toInt32(width / 2.0);
    p.frameSY = plat::toInt32(height / 2.0);
    if (p.pages == 1)
        p.contentSY = plat::toInt32(p.frameSY - p.fit * (a.y() + a.h() / 2));  // centred on the page
    else
        p.contentSY = plat::toInt32(p.fit * (p.header - a.y()));  // the top just below the header
    p.contentSX = plat::toInt32(p.frameSX - p.fit * (a.x() + a.w() / 2));
    return p;
}
