/*
 * Checks how a snapshot picks its file name, moves the counter on and reports to the user. Each
 * test runs in a scratch application folder with a small picture, and takeSnapShot either writes a
 * numbered PNG there or hands the picture to the clipboard hook. The counter, the message box
 * record and the hook are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "canvas/ui.h"
#include "devtools/snapShots.h"
#include "platform/gui/Beep.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"

namespace {

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        ui::snapshots = 1;
        plat::testing::clearMessageBoxes();
        picture = plat::Picture::NewPicture(4, 3, 32);
        ASSERT_NE(picture, nullptr);
    }
    void TearDown() override {
        ui::snapshots = 1;
        // The hook set by the clipboard test refers to a local variable of that test, so it must
        // not outlive it.
        fileUtils::clipboardPictureHook = nullptr;
    }
    plat::testing::ScratchAppFolder folder;
    plat::PictureRef picture;
};

TEST_F(Snapshot, FirstFreeNameAndTheCounter) {
    fileUtils::takeSnapShot(picture, false);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Screen 0001.PNG")));
    EXPECT_EQ(ui::snapshots, 2);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("Screen 0001.PNG"), std::string::npos);

    // With the counter back at 1, names 0001 and 0002 are both taken, so the search goes on to
    // 0003 and leaves the counter at 4, one past the name used.
    ui::snapshots = 1;
    folder.touch("Screen 0002.PNG");
    fileUtils::takeSnapShot(picture, false);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Screen 0003.PNG")));
    EXPECT_EQ(ui::snapshots, 4);
    std::string bytes = folder.read("Screen 0003.PNG");
    auto back = plat::Picture::decodePNG(std::vector<uint8_t>(bytes.begin(), bytes.end())).picture;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 4);
}

TEST_F(Snapshot, NoFreeNameBeepsAndSavesNothing) {
    ui::snapshots = 998;
    folder.touch("Screen 0998.PNG");
    folder.touch("Screen 0999.PNG");
    // The beep count runs on across tests, so only its increase is compared.
    int beeps = plat::beepCount();
    fileUtils::takeSnapShot(picture, false);
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    // Both taken names were stepped over, 998 and then 999, which leaves the counter at 1000.
    EXPECT_EQ(ui::snapshots, 1000);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    // Past 999 each call tries the counter's own name, and saves when it is free.
    fileUtils::takeSnapShot(picture, false);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Screen 1000.PNG")));
    EXPECT_EQ(ui::snapshots, 1001);
}

TEST_F(Snapshot, ToTheClipboardWritesNoFile) {
    plat::PictureRef received;
    fileUtils::clipboardPictureHook = [&](const plat::PictureRef& p) {
        received = p;
        return true;
    };
    fileUtils::takeSnapShot(picture, true);
    ASSERT_NE(received, nullptr);
    EXPECT_NE(received, picture);  // a copy
    EXPECT_FALSE(std::filesystem::exists(folder.file("Screen 0001.PNG")));
    // The user is told about a clipboard snapshot too, with one box.
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
}

}  // namespace
