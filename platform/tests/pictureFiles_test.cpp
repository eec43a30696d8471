// Picture files and pasted pictures: read upright as their orientation says,
// and refused with the reason when they are damaged, not pictures or too large.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/PictureFiles.h"
#include "platform/testing/PictureBytes.h"
#include "platform/testing/TestSupport.h"

using namespace plat;

namespace {

const std::filesystem::path kData = std::filesystem::path(JUX_TEST_DATA_DIR) / "orientation";

std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Colours within what JPEG keeps of a flat block.
bool near(Color a, Color b) {
    return std::abs(a.r - b.r) <= 40 && std::abs(a.g - b.g) <= 40 && std::abs(a.b - b.b) <= 40;
}

// The picture shows the upright original: its size, and each of its four
// blocks' colour at the block's centre.
void expectUpright(const PictureRef& picture, const PictureRef& upright, const std::string& what) {
    ASSERT_NE(picture, nullptr) << what;
    ASSERT_EQ(picture->Width(), upright->Width()) << what;
    ASSERT_EQ(picture->Height(), upright->Height()) << what;
    const int32_t w = upright->Width(), h = upright->Height();
    for (int32_t x : {w / 4, 3 * w / 4})
        for (int32_t y : {h / 4, 3 * h / 4}) {
            const Color want = upright->Graphics()->Pixel(x, y), got = picture->Graphics()->Pixel(x, y);
            EXPECT_TRUE(near(got, want)) << what << " at " << x << "," << y << ": " << int(got.r) << " " << int(got.g)
                                         << " " << int(got.b);
        }
}

class PictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        upright = Picture::decodePNG(fileBytes(kData / "upright.png"));
        ASSERT_NE(upright, nullptr);
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
    PictureRef upright;
    plat::testing::ScratchAppFolder scratch;
};

}  // namespace

// The eight EXIF orientations, each stored turned so that applying it shows
// the upright picture: every reader of picture files shows it upright.
TEST_F(PictureFilesTest, EveryOrientationIsReadUpright) {
    for (int n = 1; n <= 8; ++n) {
        const std::filesystem::path file = kData / ("oriented-" + std::to_string(n) + ".jpg");
        PictureRefusal why = PictureRefusal::Damaged;
        expectUpright(OpenPictureFile(FolderItem(file), why), upright, "file, orientation " + std::to_string(n));
        EXPECT_EQ(why, PictureRefusal::None);
        expectUpright(Picture::decodeImage(fileBytes(file), why), upright, "bytes, orientation " + std::to_string(n));

        plat::testing::offerOnClipboard("image/jpeg", fileBytes(file));
        Clipboard c;
        expectUpright(c.Picture(why), upright, "clipboard, orientation " + std::to_string(n));
    }
}

// Only pictures far past the size limits are refused as too large.
TEST_F(PictureFilesTest, PicturesThatCannotBeHeldAreRefusedWithTheirReason) {
    std::vector<uint8_t> png = upright->copy()->encodePNG();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PictureRefusal why;
    };
    const std::vector<uint8_t> jpeg = fileBytes(kData / "oriented-6.jpg");
    const std::string text = "Le petit dragon regarde la mer.";
    std::vector<uint8_t> flipped = png;
    flipped[png.size() / 2] ^= 0x10;
    const Case cases[] = {
        {"a truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() * 2 / 3)), PictureRefusal::Damaged},
        {"a PNG with a damaged byte", flipped, PictureRefusal::Damaged},
        {"a truncated JPEG", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 40), PictureRefusal::Damaged},
        {"a PNG of 20000 x 20000 pixels", plat::testing::pngHeadOfSize(20000, 20000), PictureRefusal::TooLarge},
        // Within what is made smaller, but with no pixels to read.
        {"a PNG head of 10000 x 5000 pixels", plat::testing::pngHeadOfSize(10000, 5000), PictureRefusal::Damaged},
        {"text", std::vector<uint8_t>(text.begin(), text.end()), PictureRefusal::NotAPicture},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = scratch.path() / "picture.png";
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        }
        PictureRefusal why = PictureRefusal::None;
        EXPECT_EQ(OpenPictureFile(FolderItem(file), why), nullptr) << c.what;
        EXPECT_EQ(why, c.why) << c.what << " from a file";

        plat::testing::offerOnClipboard("image/png", c.bytes);
        Clipboard clip;
        why = PictureRefusal::None;
        EXPECT_EQ(clip.Picture(why), nullptr) << c.what;
        EXPECT_EQ(why, c.why) << c.what << " from the clipboard";
    }
    // What a phone writes after a whole JPEG (a motion photo's video) is no damage.
    std::vector<uint8_t> motion = jpeg;
    motion.insert(motion.end(), 5000, uint8_t(0x5A));
    PictureRefusal why = PictureRefusal::Damaged;
    expectUpright(Picture::decodeImage(motion, why), upright, "a JPEG followed by a video");
    EXPECT_EQ(why, PictureRefusal::None);
}

// A photo past the size limits (a 50-megapixel phone photo, a panorama) is
// read at the largest size within them, keeping its shape, and upright.
TEST_F(PictureFilesTest, APhotoPastTheLimitsIsMadeSmallerKeepingItsShape) {
    struct Case {
        int width, height;  // as stored in the file
        QImageIOHandler::Transformation turn;
        int uprightWidth, uprightHeight;  // the picture read
    };
    for (const Case& c : {Case{8192, 6144, QImageIOHandler::TransformationNone, 7302, 5477},
                          Case{8192, 6144, QImageIOHandler::TransformationRotate90, 5477, 7302},
                          Case{20000, 2000, QImageIOHandler::TransformationNone, 16384, 1638}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " turned " + std::to_string(int(c.turn)));
        // Its left half red, its right half blue, as stored.
        QImage img(c.width, c.height, QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull());
        img.fill(QColor(220, 20, 20));
        QPainter(&img).fillRect(c.width / 2, 0, c.width - c.width / 2, c.height, QColor(20, 20, 220));
        const std::filesystem::path file = scratch.path() / "photo.jpg";
        QImageWriter w(QString::fromStdString(file.string()), "jpeg");
        w.setTransformation(c.turn);
        ASSERT_TRUE(w.write(img));
        PictureRefusal why = PictureRefusal::Damaged;
        bool madeSmaller = false;
        const PictureRef p = OpenPictureFile(FolderItem(file), why, &madeSmaller);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(why, PictureRefusal::None);
        EXPECT_TRUE(madeSmaller);
        EXPECT_EQ(p->Width(), c.uprightWidth);
        EXPECT_EQ(p->Height(), c.uprightHeight);
        EXPECT_LE(p->Width(), Picture::kMaxSide);
        EXPECT_LE(p->Height(), Picture::kMaxSide);
        EXPECT_LE(int64_t(p->Width()) * p->Height(), Picture::kMaxPixels);
        // Upright: turned a quarter clockwise, the stored left half is on top.
        const bool turned = c.turn == QImageIOHandler::TransformationRotate90;
        const Color first = turned ? p->Graphics()->Pixel(p->Width() / 2, p->Height() / 4)
                                   : p->Graphics()->Pixel(p->Width() / 4, p->Height() / 2);
        const Color second = turned ? p->Graphics()->Pixel(p->Width() / 2, 3 * p->Height() / 4)
                                    : p->Graphics()->Pixel(3 * p->Width() / 4, p->Height() / 2);
        EXPECT_TRUE(near(first, Color(220, 20, 20))) << int(first.r) << " " << int(first.g) << " " << int(first.b);
        EXPECT_TRUE(near(second, Color(20, 20, 220))) << int(second.r) << " " << int(second.g) << " " << int(second.b);
    }
    // A picture within the limits is read as it is.
    PictureRefusal why = PictureRefusal::Damaged;
    bool madeSmaller = true;
    EXPECT_NE(OpenPictureFile(FolderItem(kData / "upright.png"), why, &madeSmaller), nullptr);
    EXPECT_FALSE(madeSmaller);
}
