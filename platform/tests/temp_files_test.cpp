// The whole-file write: the new bytes replace the old in one rename, and a
// failure leaves the old file whole with no temporary file beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/TempFiles.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("jux-tempfiles-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    size_t filesIn() const {
        return size_t(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
    }
    std::filesystem::path dir;
};

TEST_F(TempFilesTest, WholeFileWriteMakesThenReplacesTheFile) {
    plat::FolderItem target(dir / "recents.txt");
    EXPECT_EQ(plat::writeWholeFile(target, "first"), "");
    EXPECT_EQ(readAll(dir / "recents.txt"), "first");
    EXPECT_EQ(plat::writeWholeFile(target, std::string("a\0b", 3)), "");
    EXPECT_EQ(readAll(dir / "recents.txt"), std::string("a\0b", 3));
    EXPECT_EQ(filesIn(), 1u);  // no temporary file left beside it
}

TEST_F(TempFilesTest, AFailedWholeFileWriteSaysWhyAndLeavesTheOldFile) {
    plat::FolderItem missingFolder(dir / "gone" / "page.html");
    EXPECT_NE(plat::writeWholeFile(missingFolder, "text"), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));

    // A folder where the file should be: the rename fails, the folder stays.
    std::filesystem::create_directories(dir / "page.php" / "inside");
    plat::FolderItem folderInTheWay(dir / "page.php");
    EXPECT_NE(plat::writeWholeFile(folderInTheWay, "text"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "page.php" / "inside"));
    EXPECT_EQ(filesIn(), 1u);
}

}  // namespace
