// Single-line labels: measured in their own style on the measuring surface,
// drawn at their own place or another, and underlined.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "TextTestSupport.h"
#include "text/label/textMetrics.h"

using namespace texttest;

namespace {

// Checks that a label keeps the measure it was made with until asked for a new one, and draws at
// its stored place or at one passed in. Labels from getTextMetrics are measured on the surface
// held by FakeMeasuring, so that object is set up first; a label made from a style takes over the
// style's numbers. Drawing goes to a separate LineSurface, which notes underlines and the latest
// width limit and leaves recording the text to FakeSurface.
class LineSurface : public RecordingSurface {
public:
    std::vector<std::string> lines;
    double lastWidthLimit = 0;
    void drawLine(double x1, double y1, double x2, double y2) override {
        lines.push_back(plat::Str(x1) + "," + plat::Str(y1) + "-" + plat::Str(x2) + "," + plat::Str(y2));
    }
    void drawString(const std::string& text, double x, double y, double w) override {
        lastWidthLimit = w;
        FakeSurface::drawString(text, x, y, w);
    }
};

TEST(Label, MeasuredInItsStyleOnTheMeasuringSurface) {
    FakeMeasuring measuring;
    measuring.surface->widths['i'] = 4;
    textMetricsRef label = textUtils::getTextMetrics("Hi!", "Geneva", 12, true, false);
    // H and ! are 10 wide and i is narrowed to 4: 10 + 4 + 10 = 24.
    EXPECT_EQ(label->width, 24);
    EXPECT_EQ(label->height, 12);
    EXPECT_EQ(label->ascent, 9);
    EXPECT_EQ(measuring.surface->font, "Geneva");
    EXPECT_EQ(measuring.surface->size, 12);
    EXPECT_TRUE(measuring.surface->bold);
    EXPECT_FALSE(measuring.surface->italic);
    EXPECT_FALSE(label->tUnderline);
    EXPECT_EQ(label->forecolor(), plat::Color(0, 0, 0));
    EXPECT_EQ(label->tData, "Hi!");
    EXPECT_EQ(label->dx, 0);

    // set changes text and style but keeps the old measure until recalc.
    label->setForecolor(plat::Color(255, 0, 0));
    label->tUnderline = true;
    label->set("Hello", "Times", 20, false, true);
    EXPECT_EQ(label->width, 24);
    EXPECT_FALSE(label->tUnderline);
    EXPECT_EQ(label->forecolor(), plat::Color(0, 0, 0));
    label->recalc();
    EXPECT_EQ(label->width, 50);
    EXPECT_TRUE(measuring.surface->italic);
}

TEST(Label, MadeFromAStyleTakesItsSettingsAndMeasures) {
    textStyleRef s = textStyle::make();
    s->set("Geneva", 9, false, true, true, plat::Color(1, 2, 3));
    // Measured, "abc" would be 30 wide, so 77 can only come from the style.
    s->width = 77;
    textMetricsRef label = textMetrics::make("abc", s);
    EXPECT_EQ(label->width, 77);
    EXPECT_EQ(label->tFont, "Geneva");
    EXPECT_TRUE(label->tUnderline);
    EXPECT_EQ(label->forecolor(), plat::Color(1, 2, 3));
    EXPECT_EQ(label->tData, "abc");
    EXPECT_THROW(textMetrics::make("x", nullptr), plat::NilObjectException);
}

TEST(Label, DrawsAtItsPlaceOrAnotherAndUnderlines) {
    FakeMeasuring measuring;
    textMetricsRef label = textUtils::getTextMetrics("Go", "Geneva", 12, false, false);
    label->setForecolor(plat::Color(0, 0, 255));
    label->xy(10, 20);
    auto g = std::make_shared<LineSurface>();
    label->draw(g, 3, 4);
    label->draw(g);
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"Go@3,4", "Go@10,20"}));
    EXPECT_EQ(g->lastWidthLimit, -999);
    EXPECT_EQ(g->colour, plat::Color(0, 0, 255));
    // Drawing at 3,4 left the stored place alone.
    EXPECT_EQ(label->dx, 10);

    label->drawUnderlined(g, 0);
    label->drawUnderlined(g, 35);
    // The line lies one below the label's y, 20 + 1, and runs from x 10 for the width passed: 0
    // gives a line without length, 35 ends at 45.
    EXPECT_EQ(g->lines, (std::vector<std::string>{"10,21-10,21", "10,21-45,21"}));
    // Two plain draws, plus the text drawn again by each drawUnderlined.
    EXPECT_EQ(g->drawn.size(), 4u);
    EXPECT_THROW(label->draw(nullptr), plat::NilObjectException);
}

}  // namespace
