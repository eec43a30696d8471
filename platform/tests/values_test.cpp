/*
 * Checks the plain value helpers: number conversion, colours, variants, the dictionary and font
 * names. The tests are independent and share no state, and apart from the font tests they need
 * nothing from the machine. Variant ties several of them together, since dictionary keys and
 * values are read back through its conversions. The font tests depend on the installed families,
 * the DejaVu ones above all, and ask Qt's font database for the system's raw names to compare with
 * the shown ones.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

#include <limits>

#include "platform/core/Color.h"
#include "platform/base/Dictionary.h"
#include "platform/gfx/Fonts.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/base/Variant.h"

using namespace plat;

namespace {

// Has nothing of its own; it gives the Variant test an Object subclass to store and to get back by
// its exact type.
struct Thing : Object {};

TEST(Numbers, TruncateSaturateAndRound) {
    EXPECT_EQ(toInt32(2.7), 2);
    EXPECT_EQ(toInt32(-2.7), -2);
    // Values outside the range stop at the nearest limit and NaN becomes 0. A bare C++ cast would
    // be undefined for these inputs.
    EXPECT_EQ(toInt32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt32(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    // Halves go away from zero on both sides: -2.5 gives -3, where adding a half and flooring
    // would give -2.
    EXPECT_EQ(RoundInt(2.5), 3);
    EXPECT_EQ(RoundInt(-2.5), -3);
    EXPECT_EQ(RoundInt(1.4), 1);
}

TEST(Color, HsvWrapsHueAndClampsTheRest) {
    EXPECT_EQ(HSV(0, 1, 1), Color(255, 0, 0));
    // Hue is counted in turns, so 1.25 and 0.25 are the same colour, as are -0.25 and 0.75.
    // Saturation and value are held between 0 and 1 instead: 2 and -1 act as 1 and 0, which is
    // black.
    EXPECT_EQ(HSV(1.25, 1, 1), HSV(0.25, 1, 1));
    EXPECT_EQ(HSV(-0.25, 1, 1), HSV(0.75, 1, 1));
    EXPECT_EQ(HSV(0.5, 2, -1), Color(0, 0, 0));
    EXPECT_EQ(HSV(0.5, -1, 2), Color(255, 255, 255));
    Color c = HSV(0.3, 0.6, 0.7);
    // The way back is only approximate, because the channels are whole numbers up to 255 and one
    // step is about 0.004.
    EXPECT_NEAR(c.hue(), 0.3, 0.005);
    EXPECT_NEAR(c.saturation(), 0.6, 0.005);
    EXPECT_NEAR(c.value(), 0.7, 0.005);
    EXPECT_EQ(RGB(300, -5, 7), Color(255, 0, 7));
    EXPECT_EQ(Color::fromInt(0x990000), Color(0x99, 0, 0));
    EXPECT_EQ(Color(0x12, 0x34, 0x56).toString(), "&h00123456");
}

TEST(Variant, Conversions) {
    EXPECT_TRUE(Variant().isNil());
    EXPECT_EQ(Variant(12).stringValue(), "12");
    EXPECT_EQ(Variant(2.5).stringValue(), "2.5");
    EXPECT_EQ(Variant(true).stringValue(), "True");
    // Text converts by its leading digits and stops at the first other character; a fraction is
    // cut off, not rounded, so 3.9 gives 3.
    EXPECT_EQ(Variant("42abc").intValue(), 42);
    EXPECT_EQ(Variant(3.9).intValue(), 3);
    EXPECT_TRUE(Variant("true").boolValue());
    EXPECT_TRUE(Variant("TRUE").boolValue());
    EXPECT_FALSE(Variant("no").boolValue());
    EXPECT_FALSE(Variant(0).boolValue());
    EXPECT_FALSE(Variant().boolValue());
    EXPECT_EQ(Variant(Color(1, 2, 3)).colorValue(), Color(1, 2, 3));
    auto t = std::make_shared<Thing>();
    Variant o(t);
    EXPECT_TRUE(o.isObject());
    EXPECT_EQ(o.objectAs<Thing>(), t);
    // A null pointer becomes Nil, not an object that holds nothing, so isNil covers both cases.
    EXPECT_EQ(Variant(std::shared_ptr<Thing>()).type(), Variant::Type::Nil);
    // Integers and doubles compare by value and texts without regard to case, but a text does not
    // equal a number even when it spells it.
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_TRUE(Variant("Abc") == Variant("aBC"));
    EXPECT_FALSE(Variant("1") == Variant(1));
}

TEST(Dictionary, CaseBlindUnicodeKeysInInsertionOrder) {
    Dictionary d;
    d.setValue("Élan", 1);
    d.setValue("zebra", 2);
    // Setting an existing key replaces the value but keeps the first spelling and the place: the
    // count stays at 3 and Key(0) still reads "Élan" while its value is now 3.
    d.setValue("élan", 3);  // the same key
    d.setValue(7, "seven");
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Value("ÉLAN").intValue(), 3);
    EXPECT_EQ(d.Key(0).stringValue(), "Élan");
    // Numeric keys match by value, so 7.0 finds the integer 7, while the text "7" is a different
    // key.
    EXPECT_TRUE(d.HasKey(7.0));
    EXPECT_FALSE(d.HasKey("7"));
    EXPECT_EQ(d.Lookup("missing", 5).intValue(), 5);
    EXPECT_THROW(d.Value("missing"), KeyNotFoundException);
    d.Remove("ZEBRA");
    EXPECT_EQ(d.Count(), 2);
    // Removing a key closes the gap: 7 was at index 2 and moves to 1 once "zebra" is gone.
    EXPECT_EQ(d.Key(1).intValue(), 7);
    EXPECT_EQ(d.Value(7).stringValue(), "seven");
    EXPECT_THROW(d.Remove("zebra"), KeyNotFoundException);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

struct FontCase {
    const char* asked;
    const char* family;
};

TEST(Fonts, EveryNameResolvesToAnInstalledFamily) {
    const FontCase cases[] = {{"Verdana", "DejaVu Sans"},  {"System", "DejaVu Sans"},
                              {"verdana", "DejaVu Sans"},  {"Times", "DejaVu Serif"},
                              {"Georgia", "DejaVu Serif"}, {"Courier", "DejaVu Sans Mono"},
                              {"No Such Font 123", "DejaVu Sans"}};
    for (const auto& c : cases) EXPECT_EQ(resolveFontFamily(c.asked), c.family) << c.asked;
    EXPECT_TRUE(isFontAvailable("Verdana"));
    EXPECT_FALSE(isFontAvailable("No Such Font 123"));
    auto families = installedFontFamilies();
    EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
}

// The menus list each family once by the name a person reads; a name, with
// or without the foundry the system added, still finds its family.
TEST(Fonts, FamiliesAreListedOnceByTheirReadableNameSorted) {
    // The three spellings of C059 fold into one entry. Case is ignored in sorting, so "abc" comes
    // before "C059"; byte order would put it last.
    const std::vector<std::string> shown =
        familiesAsShown({"Nimbus Sans", "C059 [UKWN]", "c059 [urw]", "DejaVu Sans", "C059", "Z003 [URW]", "abc"});
    EXPECT_EQ(shown, (std::vector<std::string>{"abc", "C059", "DejaVu Sans", "Nimbus Sans", "Z003"}));
    const std::vector<std::string> families = installedFontFamilies();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
                               [](const std::string& a, const std::string& b) { return CaseFold(a) < CaseFold(b); }));
    for (const std::string& f : families) {
        EXPECT_EQ(f.find(" ["), std::string::npos) << f;
        EXPECT_EQ(std::count(families.begin(), families.end(), f), 1) << f;
    }
    // A story that names a family as the system wrote it, foundry and all,
    // still finds that family.
    for (const QString& raw : QFontDatabase::families()) {
        const std::string name = raw.toStdString();
        const std::string shown = familiesAsShown({name}).at(0);
        EXPECT_NE(std::find(families.begin(), families.end(), shown), families.end()) << name;
        // Only names that carried a foundry get here. Both forms must resolve to themselves, so a
        // stored raw name is not swapped for the readable one or for a fallback.
        if (shown != name) {
            EXPECT_EQ(resolveFontFamily(name), name);
            EXPECT_EQ(resolveFontFamily(shown), shown);
        }
    }
}

}  // namespace
