// The printer setup string: our own strict format; anything else gives the defaults.
#include <gtest/gtest.h>

#include "platform/PrinterSetup.h"

namespace {

TEST(PrinterSetup, SetupStringRoundTripsAndRefusesAnythingElse) {
    plat::PrinterSetup s;
    s.paper = plat::PrinterSetup::Paper::Letter;
    s.landscape = true;
    s.marginLeft = 18;
    s.resolution = 300;
    plat::PrinterSetup back;
    ASSERT_TRUE(back.setSetupString(s.setupString()));
    EXPECT_EQ(back.setupString(), s.setupString());
    EXPECT_EQ(back.paperWidth(), 792 * 300 / 72);
    EXPECT_EQ(back.pageLeft(), 18 * 300 / 72);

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
        "jux-print 1;" + std::string(300, 'x'),
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        plat::PrinterSetup p;
        p.resolution = 600;
        EXPECT_FALSE(p.setSetupString(text));
        EXPECT_EQ(p.setupString(), plat::PrinterSetup().setupString());
    }
}

}  // namespace
