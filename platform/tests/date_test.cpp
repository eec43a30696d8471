// The long date form of each edition's language.
#include <gtest/gtest.h>

#include "platform/base/DateTime.h"

namespace {

// Compares LongDate with fixed texts: language 0 gives English with a comma after the weekday, 1
// gives French without one, and an impossible date such as 30 February gives an empty string.
TEST(LongDate, InTheLanguageOfTheEdition) {
    struct Case {
        plat::Date date;
        int32_t language;
        std::string text;
    };
    const Case cases[] = {
        {{2026, 12, 17}, 0, "Thursday, 17 December 2026"},
        {{2026, 12, 17}, 1, "jeudi 17 décembre 2026"},
        {{2008, 3, 5}, 0, "Wednesday, 5 March 2008"},
        {{2008, 3, 5}, 1, "mercredi 5 mars 2008"},
        {{2026, 2, 30}, 0, ""},
        {{2026, 13, 1}, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::LongDate(c.date, c.language), c.text) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    plat::Date today = plat::Today();
    // The text changes daily, so it is just checked for being present.
    EXPECT_FALSE(plat::LongDate(today, 0).empty());
}

}  // namespace
