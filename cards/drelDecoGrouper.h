#pragma once
// One group of rows of a card table: its cards in display order (the stack
// owns them), the palette of its own marks, and the band left of its rows and
// the strip above them, which the table layout sets at each arrangement.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/LiDBcolorPalette.h"
#include "cards/kivRecord.h"
#include "foundation/bGraphics.h"
#include "foundation/bRect.h"

class drelDecoGrouper;
using drelDecoGrouperRef = std::shared_ptr<drelDecoGrouper>;

class drelDecoGrouper {
public:
    std::vector<kivRecordRef> content;
    LiDBcolorPaletteRef palette;
    bRectRef bounds;      // the band left of the rows
    bRectRef headBounds;  // the strip above the group

    explicit drelDecoGrouper(const LiDBcolorPaletteRef& p);
    virtual ~drelDecoGrouper() = default;

    // The card at the position (0 .. ubound), unchecked.
    kivRecordRef getBlindly(int32_t i) const { return content[size_t(i)]; }
    void empty() { content.clear(); }
    // At the end; no duplicate test.
    void append(const kivRecordRef& card) { content.push_back(card); }
    int32_t ubound() const { return int32_t(content.size()) - 1; }
    // The group's own marks, drawn before its rows; nothing here.
    virtual void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder);
    // "=====================GROUP:" + n, then each card's dump with three blanks.
    virtual void dump(int32_t n);
};

class drelDecoratorIndex;

// The only group of an index page.
class drelIndexLister : public drelDecoGrouper {
public:
    // The index layout that owns this group (not owned; it outlives the group).
    drelDecoratorIndex* deco = nullptr;
    drelIndexLister(drelDecoratorIndex* owner, const LiDBcolorPaletteRef& p) : drelDecoGrouper(p), deco(owner) {}
};
