/*
 * Gives each group two rectangles of its own, starting at zero size, for the table layout to fill
 * in place, and traces its cards, passing over null entries.
 */
#include "cards/drelDecoGrouper.h"

#include "foundation/trace.h"
#include "platform/base/Strings.h"

drelDecoGrouper::drelDecoGrouper(const LiDBcolorPaletteRef& p)
    : palette(p), bounds(bRect::make(0, 0, 0, 0)), headBounds(bRect::make(0, 0, 0, 0)) {}

void drelDecoGrouper::draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&) {}

void drelDecoGrouper::dump(int32_t n) {
    trace::put("=====================GROUP:" + plat::Str(int64_t(n)));
    for (const kivRecordRef& card : content)
        if (card) card->dump("   ");
}
