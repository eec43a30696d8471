#pragma once
// The colours of one sheet zone: thirteen named colours of the zone table
// and two index copies. One palette is made per zone name and shared for the
// whole run by every sheet, field, layout and stage band of that zone, in
// every open story (LiDB::newLiDBcolorPalette keeps them).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Color.h"

class btnLiCircle;
using btnLiCircleRef = std::shared_ptr<btnLiCircle>;

class LiDBcolorPalette;
using LiDBcolorPaletteRef = std::shared_ptr<LiDBcolorPalette>;

class LiDBcolorPalette {
public:
    plat::Color borderColor;   // letter of a pressed little button
    plat::Color cardColor;     // under labels and values; the paper; a little button
    plat::Color cardColorDK;   // frame of a picture field's editor
    plat::Color cardColorLT;   // under a part being edited; a pressed little button
    std::array<plat::Color, 2> textColors{};   // editable labels, stage names; locked labels
    std::array<plat::Color, 2> hiliteColors{}; // the stripes of table rows
    plat::Color indexColor;    // cardColor, refreshed whenever the colours are set
    plat::Color indexColorDK;  // cardColorDK, likewise
    std::string masterHue;     // the zone name the colours were last set from
    plat::Color blockColor;    // a schedule stage's band
    plat::Color headerColor;
    plat::Color textBigColor;  // a sheet's title
    int32_t qty = 13;          // the colours of the zone table
    plat::Color tableColor;
    plat::Color tableColorDK;
    int32_t special = 0;       // read and set by nothing

    // Every colour black.
    LiDBcolorPalette() = default;
    // The colours of the zone (black for a zone the table does not know).
    explicit LiDBcolorPalette(const std::string& zone);
    virtual ~LiDBcolorPalette() = default;
    static LiDBcolorPaletteRef make() { return std::make_shared<LiDBcolorPalette>(); }
    static LiDBcolorPaletteRef make(const std::string& zone) { return std::make_shared<LiDBcolorPalette>(zone); }

    // Letter colours textColors[0] and borderColor (pressed), backgrounds
    // cardColor and cardColorLT (pressed). The button is required.
    virtual void colorBtnLiCircle(const btnLiCircleRef& button);
    // Sets the thirteen colours from the zone table ("zon1", "zon3", "zon4",
    // "zon6", any letter case); any other name leaves them as they are.
    // masterHue takes the name; the index colours follow the card colours.
    virtual void changeHue(const std::string& zone);
    // The other's zone name and thirteen colours; qty and special stay.
    // The other is required.
    virtual void becomes(const LiDBcolorPaletteRef& other);
};

namespace LiDB {

// The run's palette of the zone name (names match without regard to case),
// made on the first request and never dropped.
LiDBcolorPaletteRef newLiDBcolorPalette(const std::string& zone);

}  // namespace LiDB
