// The printer setup string: our own strict format; anything else gives the defaults.
#include <gtest/gtest.h>

#include "platform/core/PrinterSetup.h"

namespace {

TEST(PrinterSetup, SetupStringRoundTripsAndRefusesAnythingElse) {
    plat::PrinterSetup s;
    s.paper = plat::PrinterSetup::Paper::Letter;
    s.landscape = true;
    s.marginLeft = 18;
    s.resolution = 300;
    plat::PrinterSetup back;
    ASSERT_TRUE(back.setSetupString(s.setupString()));
    // Comparing the two strings checks whatever the format carries at once, the landscape flag and
    // the margin included.
    EXPECT_EQ(back.setupString(), s.setupString());
    // Landscape swaps the sides, so the width comes from Letter's long side: 792 points at 300
    // dots an inch is 3300 dots. The left margin of 18 points becomes 75 dots in the same way.
    EXPECT_EQ(back.paperWidth(), 792 * 300 / 72);
    EXPECT_EQ(back.pageLeft(), 18 * 300 / 72);

    // A3 is accepted as "paper=A3:842x1191" in the next test, so the A3 entries here each spoil
    // that form: no size, a hexadecimal or oversized height, no height, a space or slash in the
    // name. A key given twice is refused too, rather than the last one winning.
    const std::string bad[] = {
        "",
        "garbage",
        "jux-print 2;paper=A4",
        "jux-print 1;paper=A3",
        "jux-print 1;printer=Office",
        "jux-print 1;output=/tmp/x.pdf",
        "jux-print 1;resolution=99999",
        "jux-print 1;resolution=-5",
        "jux-print 1;margins=1,2,3",
        "jux-print 1;paper=A4;paper=Letter",
        "jux-print 1;paper=A3:0x1191",
        "jux-print 1;paper=A3:842x99999",
        "jux-print 1;paper=A3:842",
        "jux-print 1;paper=:842x1191",
        "jux-print 1;paper=A 3:842x1191",
        "jux-print 1;paper=A3/x:842x1191",
        "jux-print 1;paper=" + std::string(40, 'A') + ":842x1191",
        "jux-print 1;" + std::string(300, 'x'),
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        plat::PrinterSetup p;
        // Set away from the default of 72, so the last check fails if a refused string merely
        // leaves the setup as it was instead of resetting it.
        p.resolution = 600;
        EXPECT_FALSE(p.setSetupString(text));
        EXPECT_EQ(p.setupString(), plat::PrinterSetup().setupString());
    }
}

// Any paper is kept with its size: a standard one by its name, a size of
// the person's own as "Custom"; the four first papers keep their short form.
TEST(PrinterSetup, AnyPaperIsKeptWithItsSize) {
    struct Case {
        plat::PrinterSetup::Paper paper;
        std::string text;
    };
    // The closing semicolon is part of the match: "paper=Letter;" would not be found if the size
    // were written after the name.
    const Case cases[] = {
        {plat::PrinterSetup::Paper::Letter, "paper=Letter;"},
        {{"A3", 842, 1191}, "paper=A3:842x1191;"},
        {{"ISOB5", 499, 709}, "paper=ISOB5:499x709;"},
        {{"Custom", 567, 567}, "paper=Custom:567x567;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plat::PrinterSetup s;
        s.paper = c.paper;
        s.resolution = 1200;
        EXPECT_NE(s.setupString().find(c.text), std::string::npos) << s.setupString();
        plat::PrinterSetup back;
        ASSERT_TRUE(back.setSetupString(s.setupString()));
        EXPECT_EQ(back.paper, c.paper);
        // Points become dots, portrait this time, so width stays width: 567 points at 1200 dots an
        // inch is 9450.
        EXPECT_EQ(back.paperWidth(), c.paper.width * 1200 / 72);
        EXPECT_EQ(back.paperHeight(), c.paper.height * 1200 / 72);
    }
}

}  // namespace
