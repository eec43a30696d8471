// The safe save's pieces: what a save would replace (links followed, files
// that may not be written refused, as root too), and the whole-file write:
// the new bytes replace the old in one rename, and a failure or a refusal
// leaves the old file whole with no temporary file beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>
#include <fstream>
#include <sstream>

#include "platform/core/FileFaults.h"
#include "platform/io/SafeSave.h"
#include "platform/io/TempFiles.h"
#include "testkit/ChildProcess.h"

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
    size_t filesIn() const { return filesIn(dir); }
    static size_t filesIn(const std::filesystem::path& folder) {
        return size_t(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
    }
    void write(const std::filesystem::path& p, const std::string& bytes, mode_t mode = 0644) const {
        std::ofstream(p, std::ios::binary) << bytes;
        ::chmod(p.c_str(), mode);
    }
    std::filesystem::path dir;
};

namespace fs = std::filesystem;

TEST_F(TempFilesTest, ASaveReplacesTheFileItsLinksName) {
    fs::create_directories(dir / "real");
    write(dir / "real" / "story.jux", "old");
    fs::create_symlink(dir / "real" / "story.jux", dir / "absolute.jux");
    fs::create_symlink("real/story.jux", dir / "relative.jux");
    fs::create_symlink("relative.jux", dir / "chain.jux");
    fs::create_symlink("real/new.jux", dir / "dangling.jux");
    fs::create_symlink("loop.jux", dir / "loop.jux");
    const struct {
        const char* name;
        fs::path file;
        int error;
    } cases[] = {
        {"real/story.jux", dir / "real" / "story.jux", 0},
        {"absolute.jux", dir / "real" / "story.jux", 0},
        {"relative.jux", dir / "real" / "story.jux", 0},
        {"chain.jux", dir / "real" / "story.jux", 0},
        // A link to nothing names the file the save makes.
        {"dangling.jux", dir / "real" / "new.jux", 0},
        {"loop.jux", dir / "loop.jux", ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const plat::SaveTarget t = plat::checkSaveTarget(plat::FolderItem(dir / c.name));
        EXPECT_EQ(t.file.path(), c.file);
        EXPECT_EQ(t.error, c.error);
    }

    // The whole-file write through a link: the link stays a link, the file it
    // names gets the bytes, no temporary file stays in either folder.
    for (const char* link : {"relative.jux", "chain.jux", "dangling.jux"}) {
        SCOPED_TRACE(link);
        plat::FolderItem target(dir / link);
        EXPECT_EQ(plat::writeWholeFile(target, link), "");
        EXPECT_TRUE(fs::is_symlink(dir / link));
        EXPECT_EQ(readAll(dir / link), link);
    }
    EXPECT_EQ(readAll(dir / "real" / "story.jux"), "chain.jux");
    EXPECT_EQ(filesIn(dir / "real"), 2u);
    EXPECT_EQ(filesIn(), 6u);
}

// A link that climbs out of a folder reached through a folder link climbs
// out of the real folder, as the system reads it: the save lands in the
// file the link names, and makes no file where the words alone would lead.
TEST_F(TempFilesTest, ALinkClimbingOutOfALinkedFolderNamesTheFileTheSystemReads) {
    fs::create_directories(dir / "deep" / "inner");
    fs::create_directories(dir / "deep" / "other");
    write(dir / "deep" / "other" / "story.jux", "old");
    fs::create_directory_symlink("deep/inner", dir / "alias");
    fs::create_symlink("../other/story.jux", dir / "deep" / "inner" / "up.jux");
    plat::FolderItem through(dir / "alias" / "up.jux");
    const plat::SaveTarget t = plat::checkSaveTarget(through);
    EXPECT_EQ(t.error, 0);
    EXPECT_TRUE(fs::equivalent(t.file.path(), dir / "deep" / "other" / "story.jux")) << t.file.path();
    EXPECT_EQ(plat::writeWholeFile(through, "new"), "");
    EXPECT_EQ(readAll(dir / "deep" / "other" / "story.jux"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "deep" / "inner" / "up.jux"));
    EXPECT_FALSE(fs::exists(dir / "other"));
}

TEST_F(TempFilesTest, TargetsASaveMayNotReplaceAreRefusedAndKept) {
    write(dir / "open.jux", "open");
    write(dir / "marked.jux", "marked", 0444);
    write(dir / "mine-only-to-read.jux", "mine", 0400);
    fs::create_symlink("marked.jux", dir / "link-to-marked.jux");
    fs::create_directories(dir / "folder.jux" / "inside");
    ASSERT_EQ(::mkfifo((dir / "pipe.jux").c_str(), 0666), 0);
    fs::create_symlink("/dev/null", dir / "device.jux");
    const struct {
        const char* name;
        int error;
        bool readOnly, notRegular;
    } cases[] = {
        {"open.jux", 0, false, false},
        {"new.jux", 0, false, false},
        // Whoever runs the program, root included, a file marked read-only stays.
        {"marked.jux", EACCES, true, false},
        {"mine-only-to-read.jux", EACCES, true, false},
        {"link-to-marked.jux", EACCES, true, false},
        {"folder.jux", EISDIR, false, true},
        {"pipe.jux", EINVAL, false, true},
        {"device.jux", EINVAL, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const plat::SaveTarget t = plat::checkSaveTarget(plat::FolderItem(dir / c.name));
        EXPECT_EQ(t.error, c.error);
        EXPECT_EQ(t.readOnly, c.readOnly);
        EXPECT_EQ(t.notRegular, c.notRegular);
        if (c.error == 0) continue;
        const size_t before = filesIn();
        const std::string was = fs::is_regular_file(dir / c.name) ? readAll(dir / c.name) : "";
        plat::FolderItem target(dir / c.name);
        EXPECT_NE(plat::writeWholeFile(target, "new"), "");
        EXPECT_EQ(target.LastErrorCode(), c.error);
        EXPECT_EQ(filesIn(), before);
        if (!was.empty()) {
            EXPECT_EQ(readAll(dir / c.name), was);
        }
    }
    EXPECT_TRUE(fs::is_symlink(dir / "device.jux"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.jux"));
    EXPECT_TRUE(fs::is_directory(dir / "folder.jux" / "inside"));
}

// Run as root (as CI runs), the same files seen by an ordinary user: what the
// system refuses him is refused with its own reason.
TEST_F(TempFilesTest, AnOrdinaryUserIsRefusedWhatHeMayNotWrite) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test becomes an ordinary user in a child";
    const fs::path home = dir / "home";
    fs::create_directories(home);
    ASSERT_EQ(::chown(home.c_str(), plat::testing::kNobodyUser, plat::testing::kNobodyGroup), 0);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const struct {
        const char* name;
        mode_t mode;
        bool his;
        int error;
    } cases[] = {
        {"his.jux", 0644, true, 0},
        {"his-marked.jux", 0444, true, EACCES},
        {"roots.jux", 0644, false, EACCES},
        {"roots-open.jux", 0666, false, 0},
    };
    for (const auto& c : cases) {
        write(home / c.name, c.name, c.mode);
        if (c.his) {
            ASSERT_EQ(::chown((home / c.name).c_str(), plat::testing::kNobodyUser, plat::testing::kNobodyGroup), 0);
        }
    }
    const std::string answer = plat::testing::inChildProcess([&] {
        if (!plat::testing::becomeNobody()) return std::string("not nobody");
        std::string out;
        for (const auto& c : cases) {
            plat::FolderItem target(home / c.name);
            const int checked = plat::checkSaveTarget(target).error;
            plat::writeWholeFile(target, "new");
            out += std::to_string(checked) + "/" + std::to_string(target.LastErrorCode()) + " ";
        }
        return out;
    });
    std::string expected;
    for (const auto& c : cases) expected += std::to_string(c.error) + "/" + std::to_string(c.error) + " ";
    EXPECT_EQ(answer, expected);
    for (const auto& c : cases) EXPECT_EQ(readAll(home / c.name), c.error ? c.name : "new") << c.name;
    EXPECT_EQ(filesIn(home), 4u);
}

// A story shared by a class's group (owner and group 4242, mode 664, in the
// group's folder): a member of the group saves it, and it stays the
// group's with its mode; saved by root, its owner stays too. Needs root, to
// be the member.
TEST_F(TempFilesTest, ASharedStoryKeepsItsGroupAndModeWhoeverOfTheGroupSavesIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the saver is another user of the story's group";
    constexpr uid_t kOwner = 4242, kMember = 4243;
    constexpr gid_t kGroup = 4242, kMembersOwnGroup = 4243;
    const fs::path shared = dir / "class";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chown(shared.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0775), 0);
    const struct {
        const char* saver;
        bool member;
        uid_t ownerAfter;
    } cases[] = {{"a member of the group", true, kMember}, {"root", false, kOwner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saver);
        const fs::path story = shared / "conte.jux";
        write(story, "old", 0664);
        ASSERT_EQ(::chown(story.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(::chmod(story.c_str(), 0664), 0);
        const std::string answer = plat::testing::inChildProcess([&] {
            if (c.member) {
                const gid_t groups[] = {kGroup};
                if (::setgroups(1, groups) != 0 || ::setgid(kMembersOwnGroup) != 0 || ::setuid(kMember) != 0)
                    return std::string("not the member");
            }
            plat::FolderItem target(story);
            return plat::writeWholeFile(target, "new");
        });
        EXPECT_EQ(answer, "");
        EXPECT_EQ(readAll(story), "new");
        struct stat st;
        ASSERT_EQ(::stat(story.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, kGroup);
        EXPECT_EQ(st.st_uid, c.ownerAfter);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(filesIn(shared), 1u);
        fs::remove(story);
    }
}

// A story whose group its saver is not of (its owner left the class's
// group): the saved file is the saver's own group's, and that group gets
// none of the rights the old group had. Needs root, to be that owner.
TEST_F(TempFilesTest, AStorySavedByOneOutsideItsGroupGivesHisOwnGroupNoneOfItsRights) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the saver is a user outside the story's group";
    constexpr uid_t kOwner = 4242;
    constexpr gid_t kOwnersGroup = 4243, kClassGroup = 4244;
    const fs::path home = dir / "home";
    fs::create_directories(home);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chown(home.c_str(), kOwner, kOwnersGroup), 0);
    const struct {
        mode_t before, after;
    } cases[] = {{0664, 0604}, {02660, 0600}, {0644, 0604}, {0600, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const fs::path story = home / "conte.jux";
        write(story, "old", 0600);
        ASSERT_EQ(::chown(story.c_str(), kOwner, kClassGroup), 0);
        ASSERT_EQ(::chmod(story.c_str(), c.before), 0);
        const std::string answer = plat::testing::inChildProcess([&] {
            const gid_t groups[] = {kOwnersGroup};
            if (::setgroups(1, groups) != 0 || ::setgid(kOwnersGroup) != 0 || ::setuid(kOwner) != 0)
                return std::string("not the owner");
            plat::FolderItem target(story);
            return plat::writeWholeFile(target, "new");
        });
        EXPECT_EQ(answer, "");
        EXPECT_EQ(readAll(story), "new");
        struct stat st;
        ASSERT_EQ(::stat(story.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kOwner);
        EXPECT_EQ(st.st_gid, kOwnersGroup);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        fs::remove(story);
    }
}

TEST_F(TempFilesTest, AReadOnlyDiskRefusesTheSaveWhoeverAsks) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test mounts a read-only disk";
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    const std::string answer = plat::testing::inChildProcess([&] {
        if (!plat::testing::mountReadOnlyDisk(disk, [&] { std::ofstream(disk / "story.jux") << "old"; }))
            return std::string("no mount");
        std::string out;
        for (const char* name : {"story.jux", "new.jux"}) {
            plat::FolderItem target(disk / name);
            const plat::SaveTarget t = plat::checkSaveTarget(target);
            plat::writeWholeFile(target, "new");
            out += std::to_string(t.error) + "/" + std::to_string(target.LastErrorCode()) + "/" + readAll(disk / name) +
                   " ";
        }
        return out;
    });
    if (answer == "no mount") GTEST_SKIP() << "this system lets the test mount no disk";
    const std::string rofs = std::to_string(EROFS);
    EXPECT_EQ(answer, rofs + "/" + rofs + "/old " + rofs + "/" + rofs + "/ ");
}

TEST_F(TempFilesTest, WholeFileWriteMakesThenReplacesTheFile) {
    plat::FolderItem target(dir / "recents.txt");
    EXPECT_EQ(plat::writeWholeFile(target, "first"), "");
    EXPECT_EQ(readAll(dir / "recents.txt"), "first");
    EXPECT_EQ(plat::writeWholeFile(target, std::string("a\0b", 3)), "");
    EXPECT_EQ(readAll(dir / "recents.txt"), std::string("a\0b", 3));
    EXPECT_EQ(filesIn(), 1u);  // no temporary file left beside it
}

// A whole-file write holds the file's lock as a story's save does: while
// another save holds it, nothing is replaced.
TEST_F(TempFilesTest, AWholeFileWriteWaitsForNoOtherSaveAndReplacesNothingMeanwhile) {
    plat::FolderItem target(dir / "recents.txt");
    ASSERT_EQ(plat::writeWholeFile(target, "first"), "");
    {
        const plat::SaveLock other = plat::lockForSave(target);
        ASSERT_TRUE(other.held());
        EXPECT_NE(plat::writeWholeFile(target, "second"), "");
        EXPECT_EQ(target.LastErrorCode(), EWOULDBLOCK);
        EXPECT_EQ(readAll(dir / "recents.txt"), "first");
        EXPECT_EQ(filesIn(), 1u);
    }
    EXPECT_EQ(plat::writeWholeFile(target, "second"), "");
    EXPECT_EQ(readAll(dir / "recents.txt"), "second");
}

// A whole-file write goes through the story's safe save: a file another
// writer (one that takes no lock) replaced while this write flushed its
// temporary file is not replaced unasked, and no temporary file is left.
TEST_F(TempFilesTest, AWholeFileWriteReplacesNoFileSavedMeanwhile) {
    plat::FolderItem target(dir / "recents.txt");
    ASSERT_EQ(plat::writeWholeFile(target, "first"), "");
    bool replaced = false;
    plat::setSyncObserver([&](const plat::FolderItem& flushed) {
        if (replaced || flushed.path().parent_path() != dir || flushed.path() == dir / "recents.txt") return;
        replaced = true;
        { std::ofstream(dir / "other.tmp", std::ios::binary) << "theirs"; }
        std::filesystem::rename(dir / "other.tmp", dir / "recents.txt");
    });
    EXPECT_NE(plat::writeWholeFile(target, "mine"), "");
    plat::setSyncObserver(nullptr);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(target.LastErrorCode(), EBUSY);
    EXPECT_EQ(readAll(dir / "recents.txt"), "theirs");
    EXPECT_EQ(filesIn(), 1u);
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

// Every step of a whole-file write as the disk sees it: the temporary file
// reaches the disk while the target still holds the old bytes, and the folder
// after the rename, once the target holds the new ones.
TEST_F(TempFilesTest, WholeFileWriteFlushesTheFileBeforeTheRenameAndTheFolderAfter) {
    write(dir / "page.html", "old");
    plat::FolderItem target(dir / "page.html");
    struct Step {
        fs::path flushed;
        std::string targetHeld;
    };
    std::vector<Step> steps;
    plat::setSyncObserver([&](const plat::FolderItem& f) { steps.push_back({f.path(), readAll(dir / "page.html")}); });
    EXPECT_EQ(plat::writeWholeFile(target, "new"), "");
    plat::setSyncObserver(nullptr);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].flushed.parent_path(), dir);
    EXPECT_NE(steps[0].flushed.filename(), "page.html");  // the temporary file
    EXPECT_EQ(steps[0].targetHeld, "old");
    EXPECT_EQ(steps[1].flushed, dir);
    EXPECT_EQ(steps[1].targetHeld, "new");
}

TEST_F(TempFilesTest, OnlyTheTargetsTemporaryFilesOfNoRunningSaveOfThisComputerAreLeftovers) {
    write(dir / "conte.jux", "story");
    // A process number that no process has: above the kernel's largest.
    const std::string dead = "4194305", mine = std::to_string(::getpid()), alive = std::to_string(::getppid());
    const std::string here = plat::thisHostTag(), other = here + "-other";
    ASSERT_FALSE(here.empty());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".conte.jux." + here + "." + dead + "-3.tmp", true},
        {".conte.jux." + here + "." + dead + "-12.tmp", true},
        {".conte.jux." + here + "." + mine + "-12.tmp", false},   // a save of this program may be under way
        {".conte.jux." + here + "." + alive + "-1.tmp", false},   // another program is saving
        {".conte.jux." + other + "." + dead + "-3.tmp", false},   // another computer's save, on a shared folder
        {".conte.jux.pc_ecole." + mine + "-4.tmp", false},        // the same number there is another process
        {".conte.jux." + dead + "-3.tmp", false},                 // no computer named
        {".autre.jux." + here + "." + dead + "-1.tmp", false},    // another story's
        {".conte.jux." + here + "." + dead + "-x.tmp", false},
        {".conte.jux." + here + "." + dead + ".tmp", false},
        {"conte.jux." + here + "." + dead + "-1.tmp", false},
        {".conte.jux." + here + "." + dead + "-1.tmp.txt", false},
        {"conte.jux", false},
    };
    for (const auto& c : cases)
        if (c.name != "conte.jux") write(dir / c.name, "leftover");
    // A folder of that name is no leftover file.
    fs::create_directories(dir / (".conte.jux." + here + "." + dead + "-9.tmp"));
    EXPECT_EQ(plat::removeLeftoverSiblingFiles(plat::FolderItem(dir / "conte.jux")), 2);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / (".conte.jux." + here + "." + dead + "-9.tmp")));
}

// A temporary file is made by its own open: a name already taken, by a file
// or by a link planted there (pointing at a file or at nothing), is never
// opened, its target never written or made; the next free name is used.
TEST_F(TempFilesTest, ALinkPlantedAtTheNextTemporaryNameIsNeverFollowed) {
    write(dir / "conte.jux", "story");
    write(dir / "precious", "precious");
    const plat::FolderItem target(dir / "conte.jux");
    // The names' own part made foreseeable, as only a test may.
    long next = 0;
    plat::setTemporaryNamePartSource([&] { return std::to_string(++next); });
    struct Restore {
        ~Restore() { plat::setTemporaryNamePartSource(nullptr); }
    } restore;
    // The name the next temporary file would take, learnt from one made now.
    const plat::TempFile made = plat::createSiblingFile(target);
    const plat::FolderItem probe = made.file;
    const int fd = made.descriptor;
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string name = probe.Name();
    EXPECT_EQ(name.rfind(".conte.jux." + plat::thisHostTag() + "." + std::to_string(::getpid()) + "-", 0), 0u) << name;
    fs::remove(probe.path());
    const size_t dash = name.rfind('-');
    const long count = std::stol(name.substr(dash + 1));
    auto nth = [&](long k) { return dir / (name.substr(0, dash + 1) + std::to_string(count + k) + ".tmp"); };
    // Links at the next names: to a file, to nothing, and an ordinary file.
    fs::create_symlink(dir / "precious", nth(1));
    fs::create_symlink(dir / "made-by-the-save", nth(2));
    write(nth(3), "someone's");
    fs::create_symlink(dir / "precious", nth(4));
    plat::FolderItem whole(dir / "conte.jux");
    EXPECT_EQ(plat::writeWholeFile(whole, "new story"), "");
    EXPECT_EQ(readAll(dir / "conte.jux"), "new story");
    EXPECT_EQ(readAll(dir / "precious"), "precious");
    EXPECT_FALSE(fs::exists(dir / "made-by-the-save"));
    for (long k : {1, 2, 4}) EXPECT_TRUE(fs::is_symlink(nth(k))) << k;
    EXPECT_EQ(fs::read_symlink(nth(1)), dir / "precious");
    EXPECT_EQ(readAll(nth(3)), "someone's");
}

// Another user of a shared folder plants files at the names a save would
// foresee (the process number and a count from 1, and the count that follows
// a name just made): none of them stops the save, whose names carry sixteen
// random hex digits.
TEST_F(TempFilesTest, NamesPlantedAtTheForeseeableTemporaryNamesDoNotBlockASave) {
    write(dir / "conte.jux", "story");
    const plat::FolderItem target(dir / "conte.jux");
    const plat::TempFile made = plat::createSiblingFile(target);
    const plat::FolderItem probe = made.file;
    const int fd = made.descriptor;
    ASSERT_GE(fd, 0);
    ::close(fd);
    fs::remove(probe.path());
    const std::string name = probe.Name();
    const std::string head = ".conte.jux." + plat::thisHostTag() + "." + std::to_string(::getpid()) + "-";
    ASSERT_EQ(name.rfind(head, 0), 0u) << name;
    const std::string part = name.substr(head.size(), name.size() - head.size() - 4);
    EXPECT_EQ(part.size(), 16u) << name;
    EXPECT_EQ(part.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    // The names that follow the one just made, were its part a count, and
    // the first counts.
    const bool counted = !part.empty() && part.size() < 10 && part.find_first_not_of("0123456789") == std::string::npos;
    const long from = counted ? std::stol(part) + 1 : 1;
    for (long k = from; k < from + 10000; ++k) write(dir / (head + std::to_string(k) + ".tmp"), "planted");
    plat::FolderItem whole(dir / "conte.jux");
    EXPECT_EQ(plat::writeWholeFile(whole, "new story"), "");
    EXPECT_EQ(readAll(dir / "conte.jux"), "new story");
    EXPECT_EQ(filesIn(), 10001u);  // the planted names, untouched, and the story
}

// A save's lock: a second save of the file finds it busy while the first
// holds it, and takes it once the first let go; a file not made yet has none.
TEST_F(TempFilesTest, ASavesLockKeepsEveryOtherSaveOfTheFileOut) {
    write(dir / "conte.jux", "story");
    const plat::FolderItem file(dir / "conte.jux");
    {
        const plat::SaveLock first = plat::lockForSave(file);
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(first.busy());
        const plat::SaveLock second = plat::lockForSave(file);
        EXPECT_TRUE(second.busy());
        EXPECT_FALSE(second.held());
    }
    const plat::SaveLock again = plat::lockForSave(file);
    EXPECT_TRUE(again.held());
    const plat::SaveLock none = plat::lockForSave(plat::FolderItem(dir / "new.jux"));
    EXPECT_FALSE(none.held());
    EXPECT_FALSE(none.busy());
    EXPECT_EQ(readAll(dir / "conte.jux"), "story");
    EXPECT_FALSE(fs::exists(dir / "new.jux"));
}

// A program that may only read the story (a reader's flock, or a read lock
// of its own) never stops a save; another save holding the lock does, and is
// seen by saveHoldsLock until it lets go.
TEST_F(TempFilesTest, OnlyAnotherSaveHoldsASavesLockNeverAReader) {
    write(dir / "conte.jux", "story");
    const plat::FolderItem file(dir / "conte.jux");
    struct Reader {
        const char* what;
        std::function<bool(int)> hold;  // on a descriptor open for reading only
    };
    const Reader readers[] = {
        {"an exclusive flock", [](int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }},
        {"a shared flock", [](int fd) { return ::flock(fd, LOCK_SH | LOCK_NB) == 0; }},
        {"a read lock of its own", [](int fd) {
             struct flock l {};
             l.l_type = F_RDLCK;
             l.l_whence = SEEK_SET;
             return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        const int fd = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(r.hold(fd));
        EXPECT_FALSE(plat::saveHoldsLock(file));
        {
            const plat::SaveLock save = plat::lockForSave(file);
            EXPECT_FALSE(save.busy());
            EXPECT_TRUE(save.held());
        }
        // A whole-file write, which takes the save's lock, goes on too.
        EXPECT_EQ(plat::writeWholeFile(const_cast<plat::FolderItem&>(file), "saved"), "");
        ::close(fd);
        EXPECT_EQ(readAll(dir / "conte.jux"), "saved");
        write(dir / "conte.jux", "story");
    }
    const plat::SaveLock first = plat::lockForSave(file);
    ASSERT_TRUE(first.held());
    EXPECT_TRUE(plat::saveHoldsLock(file));
    EXPECT_TRUE(plat::lockForSave(file).busy());
}

// The temporary file of a save, from its first byte, is no more open to
// others than the story it replaces: made 0600 whatever the umask, then given
// the story's group and mode through its descriptor; the saved file keeps
// them. As root, another user (not of the story's group) cannot open it while
// the save runs.
TEST_F(TempFilesTest, ASavesTemporaryFileIsNoMoreOpenThanTheStory) {
    constexpr gid_t kClass = 4242;
    const bool root = ::geteuid() == 0;
    const mode_t umaskWas = ::umask(0);
    struct Case {
        const char* what;
        mode_t mode;
        gid_t group;  // the story's (as root), else the process's own
    };
    const Case cases[] = {{"a story only its owner may read", 0600, kClass},
                          {"a story of the class's group", 0640, kClass},
                          {"a story everyone may read", 0644, kClass}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path story = dir / "conte.jux";
        write(story, "old", c.mode);
        const gid_t group = root ? c.group : ::getegid();
        if (root) {
            ASSERT_EQ(::chown(story.c_str(), 0, group), 0);
        }
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        std::string seen, othersOpen;
        plat::setFileFaultHook([&](plat::FileCall call) {
            if (call != plat::FileCall::Write || !seen.empty()) return 0;
            for (const auto& e : fs::directory_iterator(dir)) {
                if (e.path() == story) continue;
                struct stat st;
                ::stat(e.path().c_str(), &st);
                seen = std::to_string(st.st_mode & 07777) + "/" + std::to_string(st.st_gid);
                if (root)
                    othersOpen = plat::testing::inChildProcess([&] {
                        if (!plat::testing::becomeNobody()) return std::string("not nobody");
                        std::string out;
                        for (const int how : {O_RDONLY, O_WRONLY}) {
                            const int fd = ::open(e.path().c_str(), how);
                            out += fd >= 0 ? "opened " : "refused ";
                            if (fd >= 0) ::close(fd);
                        }
                        return out;
                    });
            }
            return 0;
        });
        plat::FolderItem target(story);
        EXPECT_EQ(plat::writeWholeFile(target, "new"), "");
        plat::setFileFaultHook(nullptr);
        EXPECT_EQ(seen, std::to_string(c.mode) + "/" + std::to_string(group));
        if (root) {
            EXPECT_EQ(othersOpen, c.mode & S_IROTH ? "opened refused " : "refused refused ");
        }
        struct stat st;
        ASSERT_EQ(::stat(story.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(st.st_gid, group);
        EXPECT_EQ(readAll(story), "new");
        fs::remove(story);
    }
    ::umask(umaskWas);
    if (!root) GTEST_SKIP() << "needs root: another user tries to open the temporary file (the modes were checked)";
}

// Two users of a class's folder (sticky and setgid, the class group's, 3770):
// the child's new story is the class group's and its temporary file goes;
// while the child's save holds the lock the teacher (the folder's owner, who
// alone may replace another's file there) is refused and writes nothing;
// once the child's save is killed, its lock goes with its process, the
// teacher's save replaces the story, keeping the class group and the mode,
// and removes what the killed save left.
TEST_F(TempFilesTest, TwoUsersOfAClassFolderSaveOneStoryInTurn) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the savers are two other users of the class's group";
    constexpr uid_t kChild = 4243, kTeacher = 4245;
    constexpr gid_t kClass = 4246;
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const fs::path shared = dir / "class";
    fs::create_directories(shared);
    ASSERT_EQ(::chown(shared.c_str(), kTeacher, kClass), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 03770), 0);
    const fs::path story = shared / "conte.jux";
    auto become = [&](uid_t user) {
        const gid_t groups[] = {kClass};
        ::umask(002);
        return ::setgroups(1, groups) == 0 && ::setgid(gid_t(user)) == 0 && ::setuid(user) == 0;
    };
    auto save = [&](uid_t user, const std::string& bytes) {
        return plat::testing::inChildProcess([&] {
            if (!become(user)) return std::string("not the user");
            plat::FolderItem target(story);
            const std::string why = plat::writeWholeFile(target, bytes);
            return why.empty() ? std::string("saved") : std::to_string(target.LastErrorCode());
        });
    };
    auto stat = [&] {
        struct stat st {};
        ::stat(story.c_str(), &st);
        return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " + std::to_string(st.st_mode & 07777);
    };
    EXPECT_EQ(save(kChild, "first"), "saved");
    EXPECT_EQ(stat(), std::to_string(kChild) + ":" + std::to_string(kClass) + " 436");  // 0664
    EXPECT_EQ(filesIn(shared), 1u);

    // The child's save, under way: its lock taken, its temporary file made.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        if (!become(kChild)) ::_exit(1);
        const plat::SaveLock lock = plat::lockForSave(plat::FolderItem(story));
        const plat::TempFile made = plat::createSiblingFile(plat::FolderItem(story));
        const char answer = lock.held() && made.made() ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_EQ(save(kTeacher, "teacher's"), std::to_string(EWOULDBLOCK));
    EXPECT_EQ(readAll(story), "first");
    EXPECT_EQ(filesIn(shared), 2u);  // the story and the child's temporary file

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(save(kTeacher, "teacher's"), "saved");
    EXPECT_EQ(readAll(story), "teacher's");
    EXPECT_EQ(stat(), std::to_string(kTeacher) + ":" + std::to_string(kClass) + " 436");
    EXPECT_EQ(plat::testing::inChildProcess([&] {
                  if (!become(kTeacher)) return std::string("not the teacher");
                  return std::to_string(plat::removeLeftoverSiblingFiles(plat::FolderItem(story)));
              }),
              "1");
    EXPECT_EQ(filesIn(shared), 1u);
}

// In a sticky folder others may write in (a class's shared folder: open to
// every user, or to the class's group and setgid so that its files stay the
// group's), a link is followed only where the system's protected links would
// be: made by the saver or by the folder's owner. A link another user
// planted to the saver's own file is refused, named with what it points to,
// and that file is unchanged; another user's story there cannot be replaced
// at all, and says so at once.
TEST_F(TempFilesTest, ALinkPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the links are made by other users";
    constexpr uid_t kChild = 4243, kClassmate = 4244, kTeacher = 4245;
    constexpr gid_t kClass = 4246;
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const struct {
        const char* what;
        mode_t mode;
    } folders[] = {{"open to every user", 01777}, {"the class group's, setgid", 03770}};
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.what);
        const fs::path shared = dir / "shared", own = dir / "own";
        fs::remove_all(shared);
        fs::remove_all(own);
        fs::create_directories(shared);
        fs::create_directories(own);
        ASSERT_EQ(::chown(shared.c_str(), kTeacher, kClass), 0);
        ASSERT_EQ(::chmod(shared.c_str(), folder.mode), 0);
        ASSERT_EQ(::chown(own.c_str(), kChild, kChild), 0);
        write(own / "notes.txt", "notes", 0644);
        ASSERT_EQ(::chown((own / "notes.txt").c_str(), kChild, kChild), 0);
        write(shared / "theirs.jux", "theirs", 0666);
        ASSERT_EQ(::chown((shared / "theirs.jux").c_str(), kClassmate, kClass), 0);
        const struct {
            const char* name;
            uid_t linkOwner;
            bool followed;
        } cases[] = {{"trap.jux", kClassmate, false}, {"mine.jux", kChild, true}, {"teachers.jux", kTeacher, true}};
        for (const auto& c : cases) {
            fs::create_symlink(own / "notes.txt", shared / c.name);
            ASSERT_EQ(::lchown((shared / c.name).c_str(), c.linkOwner, kClass), 0);
        }
        const std::string answer = plat::testing::inChildProcess([&] {
            const gid_t groups[] = {kClass};
            if (::setgroups(1, groups) != 0 || ::setgid(kChild) != 0 || ::setuid(kChild) != 0)
                return std::string("not the child");
            std::string out;
            for (const auto& c : cases) {
                plat::FolderItem target(shared / c.name);
                const plat::SaveTarget t = plat::checkSaveTarget(target);
                out += std::string(c.name) + ":" + std::to_string(t.error) + (t.foreignLink ? " foreign " : " ") +
                       t.linkTarget + " " + t.file.path().string() + "; ";
                if (!c.followed) plat::writeWholeFile(target, "story");
            }
            const plat::SaveTarget theirs = plat::checkSaveTarget(plat::FolderItem(shared / "theirs.jux"));
            out += "theirs:" + std::to_string(theirs.error) + (theirs.othersInSharedFolder ? " others" : "");
            return out;
        });
        std::string expected;
        for (const auto& c : cases)
            expected += std::string(c.name) + ":" +
                        (c.followed ? "0  " + (own / "notes.txt").string()
                                    : std::to_string(EACCES) + " foreign " + (own / "notes.txt").string() + " " +
                                          (shared / c.name).string()) +
                        "; ";
        expected += "theirs:" + std::to_string(EPERM) + " others";
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(readAll(own / "notes.txt"), "notes");
        EXPECT_TRUE(fs::is_symlink(shared / "trap.jux"));
        EXPECT_EQ(filesIn(shared), 4u);
        EXPECT_EQ(filesIn(own), 1u);
    }
}

}  // namespace
