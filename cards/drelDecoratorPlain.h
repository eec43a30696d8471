#pragma once
// The layout of a card page: the shown card's fields in one column, or in
// two when any field is a picture field (the pictures in the right one), the
// sheet's tabs in one row above the paper, and the paper drawn with a thin
// rule above every field label. The paper only ever grows.
#include <memory>

#include "cards/cardSheetABLE.h"
#include "cards/kivDecorator.h"
#include "cards/kivField.h"
#include "foundation/bPoint.h"

class drelDecoratorPlain;
using drelDecoratorPlainRef = std::shared_ptr<drelDecoratorPlain>;

class drelDecoratorPlain : public kivDecorator {
public:
    double minHeight = 0;                 // least paper height after arrange
    std::weak_ptr<cardSheetABLE> myView;  // the sheet, which owns its layouts
    bPointRef margins;                    // x the side margin, y the top and bottom one; (20, 40)
    bool noLabels = false;                // draw the paper only

    // The room is the sheet's paper zone.
    drelDecoratorPlain(const cardSheetABLERef& view, const bRectRef& room, double minHeight);
    static drelDecoratorPlainRef make(const cardSheetABLERef& view, const bRectRef& room, double minHeight) {
        return std::make_shared<drelDecoratorPlain>(view, room, minHeight);
    }

    // The fields in one or two columns, then the tabs.
    void arrange() override;
    virtual void arrange_1_Plain();
    virtual void arrange_2_Better();
    // The tabs in one row from the paper's left edge + 12, 12 apart, standing on the paper.
    virtual void arrangeNavigators();
    // The sheet's paper, then a rule above each label unless noLabels.
    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;

    cardSheetABLERef sheet() const { return myView.lock(); }

protected:
    // Places one field at the column's x and width from y; the next y.
    double placeField(const kivFieldRef& field, double x, double y, double width, const LiDBcolorPaletteRef& p);
    // The top of the first field: room y + margin + header room + the sheet's correction.
    double contentTop(cardSheetABLE& s) const;
    // The paper at least as high as the fields from top to bottom need.
    void growPaper(cardSheetABLE& s, double top, double bottom);
};
