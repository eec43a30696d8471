// The pictures of the splash and progress windows load at the size of their
// window's canvas.
#include <gtest/gtest.h>

#include <QSvgRenderer>

#include <string>

namespace {

TEST(WindowPictures, EachLoadsAtItsWindowSize) {
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case& c : {Case{"splash", 400, 290}, Case{"credits", 400, 290}, Case{"progress", 368, 98}}) {
        QSvgRenderer svg(QString::fromStdString(std::string(JUX_ASSETS_DIR) + "/windows/" + c.name + ".svg"));
        ASSERT_TRUE(svg.isValid()) << c.name;
        EXPECT_EQ(svg.defaultSize().width(), c.width) << c.name;
        EXPECT_EQ(svg.defaultSize().height(), c.height) << c.name;
    }
}

}  // namespace
