/*
 * Turns a zone name into a set of colours and keeps one shared palette per name. The table holds
 * hue, saturation and brightness, which changeHue converts and stores in the palette's fields.
 * Because newLiDBcolorPalette hands the same object to all callers, a later changeHue or becomes
 * on it shows everywhere that palette is used.
 */
#include "cards/LiDBcolorPalette.h"

#include <unordered_map>

#include "buttons/btnLiCircle.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

namespace {

struct Hsb {
    int h, s, b;
};
// One column of the zone table, in the order of its rows.
struct ZoneColours {
    const char* zone;
    Hsb lt, card, dk, block, header, hilite0, hilite1, text0, text1, big, border, table, tableDK;
};

// Values are matched to the fields of ZoneColours by position alone, so a colour added or moved
// there must be added or moved in each row.
constexpr ZoneColours kZones[] = {
    {"zon6", {62, 2, 100}, {51, 13, 100}, {22, 67, 98}, {29, 54, 100}, {24, 88, 77}, {36, 30, 100}, {42, 25, 100},
     {23, 100, 54}, {21, 100, 52}, {62, 26, 98}, {12, 100, 29}, {12, 100, 29}, {12, 100, 29}},
    {"zon1", {208, 2, 100}, {206, 14, 98}, {209, 35, 89}, {208, 35, 75}, {208, 35, 72}, {212, 17, 90}, {212, 19, 94},
     {208, 100, 40}, {208, 100, 40}, {207, 22, 94}, {204, 100, 30}, {204, 100, 30}, {204, 100, 30}},
    {"zon3", {125, 2, 100}, {125, 10, 96}, {112, 32, 82}, {118, 32, 74}, {124, 37, 70}, {124, 17, 93}, {122, 14, 94},
     {125, 100, 43}, {115, 100, 40}, {128, 25, 91}, {115, 100, 30}, {115, 100, 30}, {115, 100, 30}},
    {"zon4", {217, 2, 100}, {231, 8, 96}, {231, 22, 92}, {228, 44, 76}, {228, 45, 68}, {230, 13, 94}, {223, 14, 97},
     {228, 83, 67}, {230, 91, 53}, {230, 15, 91}, {232, 100, 28}, {232, 100, 28}, {232, 100, 28}},
};

plat::Color hsb(const Hsb& c) { return mathAndGraphics::HSB(c.h, c.s, c.b); }

}  // namespace

LiDBcolorPalette::LiDBcolorPalette(const std::string& zone) {
    changeHue(zone);
    qty = 13;
}

void LiDBcolorPalette::colorBtnLiCircle(const btnLiCircleRef& button) {
    plat::require(button, "LiDBcolorPalette.colorBtnLiCircle: no button");
    button->foColor = {textColors[0], borderColor};
    button->bgColor = {cardColor, cardColorLT};
}

// An unknown name still replaces masterHue, so the name and the colours can then belong to
// different zones.
void LiDBcolorPalette::changeHue(const std::string& zone) {
    masterHue = zone;
    for (const ZoneColours& z : kZones) {
        if (!plat::EqualsText(zone, z.zone)) continue;
        cardColorLT = hsb(z.lt);
        cardColor = hsb(z.card);
        cardColorDK = hsb(z.dk);
        blockColor = hsb(z.block);
        headerColor = hsb(z.header);
        hiliteColors = {hsb(z.hilite0), hsb(z.hilite1)};
        textColors = {hsb(z.text0), hsb(z.text1)};
        textBigColor = hsb(z.big);
        borderColor = hsb(z.border);
        tableColor = hsb(z.table);
        tableColorDK = hsb(z.tableDK);
        break;
    }
    // Outside the loop, so the index colours agree with the card colours even when no zone
    // matched.
    indexColor = cardColor;
    indexColorDK = cardColorDK;
}

void LiDBcolorPalette::becomes(const LiDBcolorPaletteRef& other) {
    plat::require(other, "LiDBcolorPalette.becomes: no palette");
    masterHue = other->masterHue;
    cardColorLT = other->cardColorLT;
    cardColor = other->cardColor;
    cardColorDK = other->cardColorDK;
    blockColor = other->blockColor;
    headerColor = other->headerColor;
    hiliteColors = other->hiliteColors;
    textColors = other->textColors;
    textBigColor = other->textBigColor;
    borderColor = other->borderColor;
    tableColor = other->tableColor;
    tableColorDK = other->tableColorDK;
    // Derived from the card colours just copied, not from the other's index colours, which may
    // have been set apart from them.
    indexColor = cardColor;
    indexColorDK = cardColorDK;
}

namespace LiDB {

LiDBcolorPaletteRef newLiDBcolorPalette(const std::string& zone) {
    // Keyed by the case-folded name: "zon3" and "ZON3" are one zone.
    static std::unordered_map<std::string, LiDBcolorPaletteRef> dictPalette;
    // A new key starts with a nil entry, filled on the next line. The reference writes straight
    // into the map. Asking for "zon3" and then "ZON3" gives one palette, whose masterHue keeps the
    // first spelling, "zon3", unless it is changed later. The key does not follow a changeHue on
    // the palette.
    LiDBcolorPaletteRef& p = dictPalette[plat::CaseFold(zone)];
    if (!p) p = LiDBcolorPalette::make(zone);
    return p;
}

}  // namespace LiDB
