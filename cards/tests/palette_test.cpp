// The zone palettes: the colours of the zone table, the run-wide cache, the
// copy and the little buttons' colours.
#include <gtest/gtest.h>

#include "../../product/tests/productTestSupport.h"
#include "buttons/btnLiCircle.h"
#include "cards/LiDBcolorPalette.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"

namespace {

using mathAndGraphics::HSB;

// Compares palettes with a table of hue, saturation and brightness values, then checks sharing,
// copying and the use on a button. Each table row is matched by position with the list from
// coloursOf, so the two orders must stay the same. Palettes come either fresh from make or from
// the cache behind LiDB::newLiDBcolorPalette, which hands the same object to later callers; the
// test that alters a palette does so on one it made itself.
struct H {
    int h, s, b;
};
// A further colour needs its place here, in coloursOf and in the loop bound of 13, since nothing
// but the position ties a value to its name.
struct ZoneRow {
    const char* zone;
    // cardColorLT, cardColor, cardColorDK, blockColor, headerColor, hilite 0, hilite 1,
    // text 0, text 1, textBigColor, borderColor, tableColor, tableColorDK
    H c[13];
};

const ZoneRow kTable[] = {
    {"zon6", {{62, 2, 100}, {51, 13, 100}, {22, 67, 98}, {29, 54, 100}, {24, 88, 77}, {36, 30, 100}, {42, 25, 100},
              {23, 100, 54}, {21, 100, 52}, {62, 26, 98}, {12, 100, 29}, {12, 100, 29}, {12, 100, 29}}},
    {"zon1", {{208, 2, 100}, {206, 14, 98}, {209, 35, 89}, {208, 35, 75}, {208, 35, 72}, {212, 17, 90}, {212, 19, 94},
              {208, 100, 40}, {208, 100, 40}, {207, 22, 94}, {204, 100, 30}, {204, 100, 30}, {204, 100, 30}}},
    {"zon3", {{125, 2, 100}, {125, 10, 96}, {112, 32, 82}, {118, 32, 74}, {124, 37, 70}, {124, 17, 93}, {122, 14, 94},
              {125, 100, 43}, {115, 100, 40}, {128, 25, 91}, {115, 100, 30}, {115, 100, 30}, {115, 100, 30}}},
    {"zon4", {{217, 2, 100}, {231, 8, 96}, {231, 22, 92}, {228, 44, 76}, {228, 45, 68}, {230, 13, 94}, {223, 14, 97},
              {228, 83, 67}, {230, 91, 53}, {230, 15, 91}, {232, 100, 28}, {232, 100, 28}, {232, 100, 28}}},
};

// Same order as ZoneRow::c. indexColor and indexColorDK are left out because they repeat cardColor
// and cardColorDK and are checked on their own.
std::vector<plat::Color> coloursOf(const LiDBcolorPalette& p) {
    return {p.cardColorLT, p.cardColor,      p.cardColorDK,   p.blockColor,   p.headerColor,
            p.hiliteColors[0], p.hiliteColors[1], p.textColors[0], p.textColors[1], p.textBigColor,
            p.borderColor,  p.tableColor,     p.tableColorDK};
}

TEST(ZonePalette, EachZoneOfTheTableHasItsThirteenColours) {
    for (const ZoneRow& row : kTable) {
        SCOPED_TRACE(row.zone);
        auto p = LiDBcolorPalette::make(row.zone);
        const auto got = coloursOf(*p);
        // For zon6, i = 1 compares cardColor with HSB(51, 13, 100).
        for (int i = 0; i < 13; ++i) EXPECT_EQ(got[size_t(i)], HSB(row.c[i].h, row.c[i].s, row.c[i].b)) << "colour " << i;
        EXPECT_EQ(p->indexColor, p->cardColor);
        EXPECT_EQ(p->indexColorDK, p->cardColorDK);
        EXPECT_EQ(p->masterHue, row.zone);
        EXPECT_EQ(p->qty, 13);
    }
}

// "zon3a" shows that the whole name has to match, not just its beginning. An unknown name raises
// no error and is still kept in masterHue.
TEST(ZonePalette, OtherNamesStayBlack) {
    for (const char* zone : {"zon2", "zon5", "zon3a", "nowhere", ""}) {
        SCOPED_TRACE(zone);
        auto p = LiDBcolorPalette::make(zone);
        for (const plat::Color& c : coloursOf(*p)) EXPECT_EQ(c, plat::Color());
        EXPECT_EQ(p->indexColor, plat::Color());
        EXPECT_EQ(p->masterHue, zone);
    }
}

TEST(ZonePalette, TheCacheGivesOneObjectPerZoneWhateverTheCase) {
    auto a = LiDB::newLiDBcolorPalette("zon3");
    // Compares the references, not the colours: two equal palettes built separately would not
    // pass.
    EXPECT_EQ(LiDB::newLiDBcolorPalette("zon3"), a);
    EXPECT_EQ(LiDB::newLiDBcolorPalette("ZON3"), a);
    EXPECT_NE(LiDB::newLiDBcolorPalette("zon4"), a);
    // Asking again in capitals has not altered the colours of the shared object.
    EXPECT_EQ(a->cardColor, HSB(125, 10, 96));
}

TEST(ZonePalette, BecomesCopiesTheZoneColoursButNotTheCount) {
    auto copy = LiDBcolorPalette::make();
    // 7 and 3 are set before the copy so that an overwrite would show; the source's qty is 13.
    copy->qty = 7;
    copy->special = 3;
    copy->becomes(LiDBcolorPalette::make("zon6"));
    EXPECT_EQ(coloursOf(*copy), coloursOf(*LiDBcolorPalette::make("zon6")));
    EXPECT_EQ(copy->masterHue, "zon6");
    EXPECT_EQ(copy->indexColor, HSB(51, 13, 100));
    EXPECT_EQ(copy->qty, 7);
    EXPECT_EQ(copy->special, 3);
    EXPECT_THROW(copy->becomes(nullptr), plat::NilObjectException);
}

TEST(ZonePalette, ColoursALittleButtonForRestAndPress) {
    productTest::bindMeasuringSurface();
    auto b = btnLiCircle::make(nullptr, 0, 14, "i");
    LiDB::newLiDBcolorPalette("zon1")->colorBtnLiCircle(b);
    // Index 0 is the button at rest, 1 the pressed one. The backgrounds are cardColor at rest and
    // the lighter cardColorLT when pressed, and the letter goes from the text colour to the darker
    // border colour.
    EXPECT_EQ(b->foColor[0], HSB(208, 100, 40));
    EXPECT_EQ(b->bgColor[0], HSB(206, 14, 98));
    EXPECT_EQ(b->foColor[1], HSB(204, 100, 30));
    EXPECT_EQ(b->bgColor[1], HSB(208, 2, 100));
    EXPECT_THROW(LiDB::newLiDBcolorPalette("zon1")->colorBtnLiCircle(nullptr), plat::NilObjectException);
}

}  // namespace
