// Picture files and pasted pictures: read upright as their orientation says,
// and refused with the reason when they are damaged, not pictures or too large.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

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

// The size limits apply to the picture as turned; a picture without an
// orientation is as stored.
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
        {"a PNG of 10000 x 5000 pixels", plat::testing::pngHeadOfSize(10000, 5000), PictureRefusal::TooLarge},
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
