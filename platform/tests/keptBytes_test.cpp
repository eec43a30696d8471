// Large kept bytes share the program's one file aside, each at a place of
// its own: the place of bytes that go gives its blocks back to the system (a
// hole punched in the file) and leaves the bytes around it whole; on a file
// system that punches no holes every byte still kept reads back the same,
// more bytes are kept in the file, and the file goes with the last of them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/io/KeptBytes.h"
#include "platform/io/TempFiles.h"
#include "testkit/ChildProcess.h"
#include "testkit/ScratchFolders.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using plat::KeptBytes;

constexpr size_t kPage = 4096;
size_t pages(size_t n) { return (n + kPage - 1) / kPage * kPage; }

Bytes noise(size_t n, uint32_t seed) {
    Bytes out(n);
    for (uint8_t& b : out) {
        seed = seed * 1664525u + 1013904223u;
        b = uint8_t(seed >> 24);
    }
    return out;
}

// Sizes off the page (a place's last page part empty), one of several
// places' worth.
const size_t kSizes[] = {KeptBytes::kSpillFrom + 1, 3 * KeptBytes::kSpillFrom + 100,
                         KeptBytes::kSpillFrom + kPage - 1, 2 * KeptBytes::kSpillFrom};

// TMPDIR names that folder while it lives.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) {
        const char* was = std::getenv("TMPDIR");
        had_ = was != nullptr;
        if (had_) was_ = was;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() { had_ ? ::setenv("TMPDIR", was_.c_str(), 1) : ::unsetenv("TMPDIR"); }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    bool had_ = false;
    std::string was_;
};

// The descriptor of the unnamed file this process holds in that folder (the
// system names it "<folder>/#<number> (deleted)"), -1 when none.
int unnamedFileIn(const fs::path& folder) {
    const std::string prefix = folder.string() + "/#";
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string to = fs::read_symlink(e.path(), ec).string();
        if (!ec && to.rfind(prefix, 0) == 0) return std::stoi(e.path().filename().string());
    }
    return -1;
}

// The bytes of the disk's blocks the file holds.
int64_t blocksOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? int64_t(st.st_blocks) * 512 : -1;
}

// Whether the file system of that folder punches holes in its files.
bool punchesHoles(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (fd < 0) return false;
    const Bytes two = noise(2 * kPage, 1);
    const bool punched = ::pwrite(fd, two.data(), two.size(), 0) == ssize_t(two.size()) &&
                         ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, off_t(kPage)) == 0;
    ::close(fd);
    return punched;
}

TEST(KeptBytesAside, AFreedPlaceGivesItsBlocksBackAndTheBytesAroundItStayWhole) {
    plat::testing::ScratchAppFolder scratch;
    const fs::path temporary = scratch.file("tmp");
    fs::create_directories(temporary);
    if (!punchesHoles(temporary)) GTEST_SKIP() << "the scratch folder's file system punches no holes";
    ASSERT_EQ(KeptBytes::asideFilesOpen(), 0) << "bytes kept earlier hold a file aside elsewhere";
    TemporaryFolderAt tmpdir(temporary);

    std::vector<Bytes> bytes;
    std::vector<plat::KeptBytesRef> kept;
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        bytes.push_back(noise(kSizes[i], uint32_t(i + 7)));
        kept.push_back(KeptBytes::keep(bytes.back()));
        ASSERT_TRUE(kept.back()->inFile()) << i;
    }
    const int aside = unnamedFileIn(plat::temporaryFolder().path());
    ASSERT_GE(aside, 0);
    // Between two places, then at the file's start, then at its end.
    for (const size_t gone : {size_t(1), size_t(0), size_t(3)}) {
        SCOPED_TRACE("freed place " + std::to_string(gone));
        const int64_t before = blocksOf(aside);
        kept[gone].reset();
        const int64_t after = blocksOf(aside);
        EXPECT_GE(before - after, int64_t(pages(kSizes[gone])));
        int64_t stillKept = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!kept[i]) continue;
            stillKept += int64_t(pages(kSizes[i]));
            Bytes back;
            ASSERT_TRUE(kept[i]->read(back)) << i;
            EXPECT_TRUE(back == bytes[i]) << "the bytes kept at place " << i << " changed";
        }
        EXPECT_GE(after, stillKept);
    }
    kept.clear();
    EXPECT_EQ(KeptBytes::asideFilesOpen(), 0);
}

TEST(KeptBytesAside, WithoutATemporaryFolderLargeBytesAreHeldInMemory) {
    plat::testing::ScratchAppFolder scratch;
    ASSERT_EQ(KeptBytes::asideFilesOpen(), 0) << "bytes kept earlier hold a file aside elsewhere";
    TemporaryFolderAt tmpdir(scratch.file("gone"));
    const Bytes bytes = noise(2 * KeptBytes::kSpillFrom + 5, 3);
    // Kept whole, and as they come in three pieces.
    KeptBytes::Writer writer(bytes.size());
    const size_t third = bytes.size() / 3;
    for (size_t at = 0; at < bytes.size(); at += third)
        ASSERT_TRUE(writer.append(bytes.data() + at, std::min(third, bytes.size() - at)));
    const plat::KeptBytesRef kept[] = {KeptBytes::keep(bytes), writer.finish()};
    for (const plat::KeptBytesRef& k : kept) {
        ASSERT_TRUE(k);
        EXPECT_FALSE(k->inFile());
        Bytes back;
        ASSERT_TRUE(k->read(back));
        EXPECT_TRUE(back == bytes);
    }
    EXPECT_EQ(KeptBytes::asideFilesOpen(), 0);
}

// In a child: a memory disk whose file system punches no holes (ramfs)
// mounted over folder, in a mount namespace of the child's own; false when
// the process may not mount.
bool mountDiskWithoutHoles(const fs::path& folder) {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("jux-test", folder.c_str(), "ramfs", 0, nullptr) == 0;
}

TEST(KeptBytesAside, OnAFileSystemThatPunchesNoHolesTheKeptBytesStayRight) {
    plat::testing::ScratchAppFolder scratch;
    const fs::path temporary = scratch.file("ram");
    fs::create_directories(temporary);
    const std::string answer = plat::testing::inChildProcess([&]() -> std::string {
        if (!mountDiskWithoutHoles(temporary)) return "no mount";
        if (punchesHoles(temporary)) return "the memory disk punches holes";
        if (KeptBytes::asideFilesOpen() != 0) return "a file aside open already";
        ::setenv("TMPDIR", temporary.c_str(), 1);
        std::vector<Bytes> bytes;
        std::vector<plat::KeptBytesRef> kept;
        std::string out;
        auto keep = [&](size_t size) {
            bytes.push_back(noise(size, uint32_t(bytes.size() + 7)));
            kept.push_back(KeptBytes::keep(bytes.back()));
            if (!kept.back()->inFile()) out += "bytes " + std::to_string(kept.size() - 1) + " in memory\n";
        };
        for (const size_t size : kSizes) keep(size);
        // Refused punches: between two places, at the start; then more kept.
        kept[1].reset();
        kept[0].reset();
        keep(KeptBytes::kSpillFrom + 3);
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!kept[i]) continue;
            Bytes back;
            if (!kept[i]->read(back)) out += "bytes " + std::to_string(i) + " unreadable\n";
            else if (back != bytes[i]) out += "bytes " + std::to_string(i) + " changed\n";
        }
        out += "files aside " + std::to_string(KeptBytes::asideFilesOpen());
        kept.clear();
        out += ", then " + std::to_string(KeptBytes::asideFilesOpen());
        return out;
    });
    if (answer == "no mount") GTEST_SKIP() << "no memory disk can be mounted here (needs root)";
    EXPECT_EQ(answer, "files aside 1, then 0");
}

}  // namespace
