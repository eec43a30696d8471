// Value conversions: stored flags, colour texts and zero padding.
#include <gtest/gtest.h>

#include "platform/core/Color.h"
#include "store/conversions.h"
#include "platform/base/Strings.h"

namespace {

// Runs tables of inputs through the value conversions and compares the results with fixed
// expectations. Loosely typed values become flags, flags go to integers and back, and colours
// become their HSB and HSL texts.
TEST(Conversions, AsBool) {
    struct Case {
        const char* what;
        plat::Variant value;
        bool expected;
    } cases[] = {
        {"0", 0, false},       {"1", 1, true},          {"-1", -1, true},       {"2 (open for writing)", 2, true},
        {"nil", plat::Variant(), false}, {"empty text", "", false}, {"text 0", "0", false}, {"0.5", 0.5, false},
        {"true", true, true},  {"false", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(conversions::asBool(c.value), c.expected) << c.what;
    // Both flags must survive the trip through their stored integer, whichever numbers asInt
    // picks; the next two checks pin those numbers.
    for (bool flag : {true, false}) EXPECT_EQ(conversions::asBool(conversions::asInt(flag)), flag);
    EXPECT_EQ(conversions::asInt(true), 1);
    EXPECT_EQ(conversions::asInt(false), 0);
}

// HSB texts give the hue in degrees and the other two parts in percent, so HSV(0.5, 0.5, 0.5)
// reads 180, 50, 50. Greys have no hue and show 0.
TEST(Conversions, ColourTexts) {
    struct Case {
        plat::Color colour;
        const char* hsb;
    } cases[] = {
        {plat::Color(255, 0, 0), "HSB(0, 100, 100)"},
        {plat::HSV(0.5, 0.5, 0.5), "HSB(180, 50, 50)"},
        {plat::Color(0, 0, 0), "HSB(0, 0, 0)"},
        {plat::Color(255, 255, 255), "HSB(0, 0, 100)"},
        {plat::Color(0, 0, 255), "HSB(240, 100, 100)"},
    };
    for (const auto& c : cases) EXPECT_EQ(conversions::color2strHSB(c.colour), c.hsb);
    EXPECT_EQ(conversions::color2strHSL(plat::Color(255, 0, 0)), "HSL:0 ; 1 ; 1");
}

}  // namespace
