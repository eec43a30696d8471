#pragma once
// The layout of a card table: one row per card, one column per named field,
// rows gathered into groups (a subclass chooses them in arrangeClasser), each
// group with a band left of its rows and a strip above them, rows striped in
// two tints of the sheet's palette, and a bold head row over the columns.
// The flexible column takes the width the others leave (negative when they
// leave none). The column lists are the caller's own: the flexible width
// written here is seen by their owner. The paper only ever grows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/drelDecoGrouper.h"
#include "cards/drelDecoratorPlain.h"

using stringListRef = std::shared_ptr<std::vector<std::string>>;
using intListRef = std::shared_ptr<std::vector<int32_t>>;

class drelDecoratorColumn;
using drelDecoratorColumnRef = std::shared_ptr<drelDecoratorColumn>;

class drelDecoratorColumn : public drelDecoratorPlain {
public:
    stringListRef headers;                         // the heads as shown, and the names of the row fields
    intListRef colWidths;                          // one per column
    std::array<LiDBcolorPaletteRef, 2> palettes;   // the stripes: even rows, odd rows
    std::vector<drelDecoGrouperRef> steps;         // the groups are entries 1 .. last; entry 0 is never used
    int32_t colFlexible = 0;
    std::vector<double> colX;                      // left of each column
    double colY = 0;                               // top of the head row
    double colH = 12;
    double interX = 6;                             // after each column
    double interY = 6;                             // after each row, and once more after each group
    std::string headerSorted;                      // the field a subclass groups the cards by
    LiDBcolorPaletteRef masterPal;                 // the sheet's palette, source of the stripes

    drelDecoratorColumn(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                        const intListRef& widths, int32_t flexible, const std::string& sortField);

    // The table, then the tabs; timed on the profiler's track 4.
    void arrange() override;
    virtual void arrangeColumns();
    virtual void arrangeFlexible(double width);
    // Fills the groups from the sheet's objects; nothing here.
    virtual void arrangeClasser(const kivListRef&) {}
    // One cell: the stripe palette, no label, the cell's ground cleared; its height.
    virtual double arrangeField(const kivFieldRef& field, const LiDBcolorPaletteRef& p, double x, double y,
                                double width);
    // The least height of a row; a column whose field the card lacks adds nothing.
    virtual double rowFloor() const { return 0; }
    // The sheet's paper, never on the finder.
    virtual void drawCard(const uiEventRef& ev, const bGraphicsRef& g);
    virtual void drawGroup(const drelDecoGrouperRef& group, const uiEventRef& ev, const bGraphicsRef& g,
                           const bGraphicsRef& finder);
    // The paper, the groups with their rows, then the head row over them.
    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;

    // The last column: as many columns as heads and widths both give.
    int32_t lastColumn() const { return int32_t(std::min(colWidths->size(), headers->size())) - 1; }

protected:
    // The stripes take the sheet's colours again: hilite k as card colour, white when edited.
    void refreshStripes();
};
