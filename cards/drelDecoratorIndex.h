#pragma once
// The index page of a card sheet: a table of one group holding every card
// in list order, each row lineH (22) high whatever its cards hold, drawn by
// the layout itself: each cell the first paragraph of its field's value, cut
// to the column, on the row's stripe. Every card gets the page's row opener
// as its editor, and its row, hit area and halo always lie on one another.
#include <memory>

#include "cards/drelDecoratorColumn.h"
#include "cards/kivRecordOpener.h"

class drelDecoratorIndex;
using drelDecoratorIndexRef = std::shared_ptr<drelDecoratorIndex>;

class drelDecoratorIndex : public drelDecoratorColumn {
public:
    kivRecordOpenerRef trickOpener;
    double lineH = 22;
    std::shared_ptr<drelIndexLister> myLister;

    drelDecoratorIndex(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                       const intListRef& widths, int32_t flexible, const std::string& sortField);
    static drelDecoratorIndexRef make(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                                      const intListRef& widths, int32_t flexible, const std::string& sortField) {
        return std::make_shared<drelDecoratorIndex>(view, room, heads, widths, flexible, sortField);
    }

    void arrangeClasser(const kivListRef& list) override;
    // lineH; the field is left as it is.
    double arrangeField(const kivFieldRef&, const LiDBcolorPaletteRef&, double, double, double) override {
        return lineH;
    }
    double rowFloor() const override { return lineH; }
    void drawCard(const uiEventRef& ev, const bGraphicsRef& g) override;
    void drawGroup(const drelDecoGrouperRef& group, const uiEventRef& ev, const bGraphicsRef& g,
                   const bGraphicsRef& finder) override;
};
