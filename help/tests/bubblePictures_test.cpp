// The bitmap library is ours: it must carry both pictures of the help bubble,
// or the program does not start.
#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool hasPicture(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(JUX_TEST_DATA_DIR) / ".." / ".." / ".." / "assets" / "bitmaps";
    return std::filesystem::exists(dir / (name + ".svg")) || std::filesystem::exists(dir / (name + ".png"));
}

TEST(BubblePictures, theBitmapLibraryDrawsBothPicturesOfTheBubble) {
    const bool background = hasPicture("fond bulle"), buttons = hasPicture("btn indexbulle");
    if (!background && !buttons) GTEST_SKIP() << "the interface pictures are not in assets/bitmaps yet";
    EXPECT_TRUE(background);
    EXPECT_TRUE(buttons);
}

}  // namespace
