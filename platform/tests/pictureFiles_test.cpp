// Picture files and pasted pictures: read upright as their orientation says,
// and refused with the reason when they are damaged, not pictures or too large.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <zlib.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gui/Clipboard.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/testing/PictureBytes.h"
#include "testkit/TestSupport.h"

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
        upright = Picture::decodePNG(fileBytes(kData / "upright.png")).picture;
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
        const PictureRead read = OpenPictureFile(FolderItem(file));
        expectUpright(read.picture, upright, "file, orientation " + std::to_string(n));
        EXPECT_EQ(read.refusal, PictureRefusal::None);
        expectUpright(Picture::decodeImage(fileBytes(file)).picture, upright, "bytes, orientation " + std::to_string(n));

        plat::testing::offerOnClipboard("image/jpeg", fileBytes(file));
        Clipboard c;
        expectUpright(c.Picture().picture, upright, "clipboard, orientation " + std::to_string(n));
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
        const PictureRead fromFile = OpenPictureFile(FolderItem(file));
        EXPECT_EQ(fromFile.picture, nullptr) << c.what;
        EXPECT_EQ(fromFile.refusal, c.why) << c.what << " from a file";

        plat::testing::offerOnClipboard("image/png", c.bytes);
        Clipboard clip;
        const PictureRead fromClipboard = clip.Picture();
        EXPECT_EQ(fromClipboard.picture, nullptr) << c.what;
        EXPECT_EQ(fromClipboard.refusal, c.why) << c.what << " from the clipboard";
    }
    // What a phone writes after a whole JPEG (a motion photo's video) is no damage.
    std::vector<uint8_t> motion = jpeg;
    motion.insert(motion.end(), 5000, uint8_t(0x5A));
    const PictureRead read = Picture::decodeImage(motion);
    expectUpright(read.picture, upright, "a JPEG followed by a video");
    EXPECT_EQ(read.refusal, PictureRefusal::None);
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
        const PictureRead read = OpenPictureFile(FolderItem(file));
        const PictureRef p = read.picture;
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(read.refusal, PictureRefusal::None);
        EXPECT_TRUE(read.madeSmaller);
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
    const PictureRead asItIs = OpenPictureFile(FolderItem(kData / "upright.png"));
    EXPECT_NE(asItIs.picture, nullptr);
    EXPECT_FALSE(asItIs.madeSmaller);
}

namespace {

// The picture as a file stores it when its EXIF orientation n asks for that
// turn to show it upright.
QImage storedFor(const QImage& upright, int n) {
    QTransform quarter;
    quarter.rotate(-90);
    switch (n) {
        case 2: return upright.mirrored(true, false);
        case 3: return upright.mirrored(true, true);
        case 4: return upright.mirrored(false, true);
        case 5: return upright.transformed(quarter).mirrored(false, true);
        case 6: return upright.transformed(quarter);
        case 7: return upright.transformed(quarter).mirrored(true, false);
        case 8: return upright.transformed(quarter).mirrored(true, true);
        default: return upright;
    }
}

// EXIF data in TIFF form holding only orientation n.
std::string exifOf(int n) {
    return std::string("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 19) + char(n) +
           std::string("\0\0\0\0\0\0", 6);
}

std::string encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    w.setQuality(100);
    if (!w.write(img)) return {};
    return bytes.toStdString();
}

std::string be(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string le(uint32_t v, int n = 4) {
    std::string out;
    for (int i = 0; i < n; ++i) out += char(v >> (8 * i));
    return out;
}

// A PNG with an eXIf chunk right after its header.
std::string pngWithOrientation(const QImage& stored, int n) {
    const std::string png = encoded(stored, "png"), data = exifOf(n);
    const std::string body = "eXIf" + data;
    const uint32_t crc = uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return png.substr(0, 33) + be(uint32_t(data.size())) + body + be(crc) + png.substr(33);
}

// A WebP in the extended form: its header chunk saying it carries EXIF,
// its pixels, then the EXIF chunk.
std::string webpWithOrientation(const QImage& stored, int n) {
    const std::string webp = encoded(stored, "webp");
    if (webp.size() < 20) return {};
    const std::string data = exifOf(n);
    std::string chunks = webp.substr(12);
    if (chunks.compare(0, 4, "VP8X") == 0)
        chunks[8] = char(chunks[8] | 0x08);
    else
        chunks = "VP8X" + le(10) + std::string(1, '\x08') + std::string(3, '\0') +
                 le(uint32_t(stored.width() - 1), 3) + le(uint32_t(stored.height() - 1), 3) + chunks;
    std::string exif = "EXIF" + le(uint32_t(data.size())) + data;
    if (data.size() & 1) exif += '\0';
    chunks = "WEBP" + chunks + exif;
    return "RIFF" + le(uint32_t(chunks.size())) + chunks;
}

}  // namespace

// PNG and WebP are turned as their EXIF orientation says, as JPEG is.
TEST_F(PictureFilesTest, PngAndWebpAreTurnedAsTheirOrientationSays) {
    const QImage uprightImage = *static_cast<const QImage*>(upright->nativeImage());
    struct Format {
        const char* name;
        std::string (*make)(const QImage&, int);
    };
    for (const Format& f : {Format{"png", pngWithOrientation}, Format{"webp", webpWithOrientation}}) {
        if (encoded(uprightImage, f.name).empty()) {
            ADD_FAILURE() << "no " << f.name << " writer";
            continue;
        }
        for (int n = 1; n <= 8; ++n) {
            const std::string bytes = f.make(storedFor(uprightImage, n), n);
            ASSERT_FALSE(bytes.empty()) << f.name;
            const std::filesystem::path file = scratch.path() / (std::string("oriented.") + f.name);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            const PictureRead read = OpenPictureFile(FolderItem(file));
            expectUpright(read.picture, upright, std::string(f.name) + ", orientation " + std::to_string(n));
            EXPECT_EQ(read.refusal, PictureRefusal::None);
        }
    }
}

// A HEIC photo (as a phone writes it) is read, and listed by the Open dialog.
TEST_F(PictureFilesTest, AHeicPhotoIsRead) {
    // heif-enc takes a PNG of true colours (not of a palette) as it is.
    const std::filesystem::path png = scratch.path() / "upright.png", heic = scratch.path() / "photo.HEIC";
    const PictureRef drawn = Picture::NewPicture(upright->Width(), upright->Height(), 32);
    drawn->Graphics()->DrawPicture(upright, 0, 0, upright->Width(), upright->Height());
    const std::vector<uint8_t> colours = drawn->encodePNG();
    std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(colours.data()), std::streamsize(colours.size()));
    const std::string command = "heif-enc -q 95 '" + png.string() + "' -o '" + heic.string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(heic))
        GTEST_SKIP() << "heif-enc (libheif-examples) cannot make a HEIC photo here";
    const PictureRead read = OpenPictureFile(FolderItem(heic));
    expectUpright(read.picture, upright, "a HEIC photo");
    EXPECT_EQ(read.refusal, PictureRefusal::None);
    const std::vector<std::string> readable = readablePictureExtensions();
    EXPECT_NE(std::find(readable.begin(), readable.end(), "heic"), readable.end());
    EXPECT_NE(std::find(readable.begin(), readable.end(), "heif"), readable.end());
}
