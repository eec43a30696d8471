// The pictures of the splash and progress windows load at the size of their
// window's canvas; the splash and credits pictures are each edition's own.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <string>

namespace {

std::string picturePath(const std::string& folder, const char* name) {
    return std::string(JUX_ASSETS_DIR) + "/windows/" + folder + name + ".svg";
}

TEST(WindowPictures, EachLoadsAtItsWindowSize) {
    struct Case {
        const char* folder;
        const char* name;
        int width, height;
    };
    for (const Case& c : {Case{"en/", "splash", 400, 290}, Case{"en/", "credits", 400, 290},
                          Case{"fr/", "splash", 400, 290}, Case{"fr/", "credits", 400, 290},
                          Case{"", "progress", 368, 98}}) {
        SCOPED_TRACE(std::string(c.folder) + c.name);
        QSvgRenderer svg(QString::fromStdString(picturePath(c.folder, c.name)));
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.defaultSize().width(), c.width);
        EXPECT_EQ(svg.defaultSize().height(), c.height);
    }
}

QImage rendered(const std::string& path) {
    QSvgRenderer svg(QString::fromStdString(path));
    QImage image(svg.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// Each edition's picture names that edition only: the English one never
// carries the French name, nor the French one the English name.
TEST(WindowPictures, TheSplashAndCreditsAreEachEditionsOwn) {
    for (const char* name : {"splash", "credits"}) {
        SCOPED_TRACE(name);
        struct Edition {
            const char* folder;
            const char* own;
            const char* other;
        };
        for (const Edition& e : {Edition{"en/", "Jux! Writing", "Durizi"}, Edition{"fr/", "Jux! Durizi", "Writing"}}) {
            QFile file(QString::fromStdString(picturePath(e.folder, name)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray head = file.read(400);
            EXPECT_TRUE(head.contains(e.own)) << e.folder;
            EXPECT_FALSE(head.contains(e.other)) << e.folder;
        }
        EXPECT_NE(rendered(picturePath("en/", name)), rendered(picturePath("fr/", name)));
    }
}

}  // namespace
