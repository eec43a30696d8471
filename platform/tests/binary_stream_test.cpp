#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/io/BinaryStream.h"
#include "platform/gfx/PictureFiles.h"
#include "testkit/ChildProcess.h"
#include "testkit/TestSupport.h"

using namespace plat;

namespace {

void writeSample(BinaryStream& s) {
    s.WriteUInt8(200);
    s.WriteInt16(-2);
    s.WriteInt32(0x01020304);
    s.WriteDouble(-1.5);
    s.Write("ab");
}

void checkSample(BinaryStream& s) {
    EXPECT_EQ(s.ReadUInt8(), 200);  // one-byte fields read unsigned
    EXPECT_EQ(s.ReadInt16(), -2);
    EXPECT_EQ(s.ReadInt32(), 0x01020304);
    EXPECT_EQ(s.ReadDouble(), -1.5);
    EXPECT_EQ(s.Read(2), "ab");
    EXPECT_FALSE(s.readError);
}

TEST(BinaryStream, BigEndianLayout) {
    MemoryBinaryStream m;
    writeSample(m);
    const std::string expected("\xC8\xFF\xFE\x01\x02\x03\x04\xBF\xF8\x00\x00\x00\x00\x00\x00" "ab", 17);
    EXPECT_EQ(m.data(), expected);
    m.setPosition(0);
    checkSample(m);
    EXPECT_TRUE(m.EOF_());
}

TEST(BinaryStream, ReadingPastTheEndIsFlaggedNotFatal) {
    MemoryBinaryStream m(std::string("\x00\x01", 2));
    EXPECT_EQ(m.ReadInt32(), 0);
    EXPECT_TRUE(m.readError);
    EXPECT_EQ(m.Read(1000000000), "");
}

TEST(BinaryStream, FileRoundTripSeekPatchAndTruncate) {
    plat::testing::ScratchAppFolder folder;
    FolderItem f(folder.file("data.bin"));
    {
        auto s = FileBinaryStream::create(f);
        ASSERT_NE(s, nullptr);
        writeSample(*s);
        s->WriteInt32(0);  // placeholder patched below
        int64_t end = s->Position();
        s->setPosition(end - 4);
        s->WriteInt32(77);
        s->setPosition(end);
        s->Close();
        EXPECT_FALSE(s->writeError);
    }
    EXPECT_EQ(f.Length(), 21);
    {
        auto s = FileBinaryStream::openReadWrite(f);
        ASSERT_NE(s, nullptr);
        checkSample(*s);
        EXPECT_EQ(s->ReadInt32(), 77);
        s->setPosition(3);
        s->setLength(s->Position());
        s->Close();
    }
    EXPECT_EQ(f.Length(), 3);
    FolderItem missing(folder.file("nope.bin"));
    EXPECT_EQ(FileBinaryStream::openRead(missing), nullptr);
    EXPECT_NE(missing.LastErrorCode(), 0);
}

// Only a regular file is read: a pipe, a device or a socket is refused at
// once, for what it is, and nothing waits on it (the child is stopped after
// two seconds should anything wait).
TEST(BinaryStream, APipeADeviceOrASocketIsRefusedAtOnce) {
    plat::testing::ScratchAppFolder folder;
    const std::string fifo = folder.file("x.jux").string(), socketPath = folder.file("s.jux").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string answer = plat::testing::inChildProcess([&] {
        ::alarm(2);
        std::string out;
        for (const std::string& path : {fifo, std::string("/dev/null"), socketPath}) {
            FolderItem f{std::filesystem::path(path)};
            auto s = FileBinaryStream::openRead(f);
            out += (s ? std::string("opened") : std::to_string(f.LastErrorCode())) + " ";
        }
        out += OpenPictureFile(FolderItem(std::filesystem::path(fifo))).picture ? "picture" : "no picture";
        return out;
    });
    ::close(sock);
    const std::string einval = std::to_string(EINVAL);
    EXPECT_EQ(answer, einval + " " + einval + " " + einval + " no picture");
    // A regular file still reads.
    folder.touch("story.jux");
    FolderItem regular(folder.file("story.jux"));
    EXPECT_NE(FileBinaryStream::openRead(regular), nullptr);
}

// Reading into the caller's memory: the bytes at the position, the position
// moved on, and at the end fewer bytes with the read error set, for a file
// and for memory alike.
TEST(BinaryStream, ReadIntoFillsTheCallersMemoryAndFlagsTheEnd) {
    plat::testing::ScratchAppFolder folder;
    FolderItem f(folder.file("into.bin"));
    {
        auto s = FileBinaryStream::create(f);
        ASSERT_NE(s, nullptr);
        s->Write("abcdef");
        s->Close();
    }
    auto file = FileBinaryStream::openRead(f);
    ASSERT_NE(file, nullptr);
    MemoryBinaryStream memory(std::string("abcdef"));
    for (BinaryStream* s : {static_cast<BinaryStream*>(file.get()), static_cast<BinaryStream*>(&memory)}) {
        char buf[8] = {};
        s->setPosition(1);
        EXPECT_EQ(s->ReadInto(buf, 3), 3u);
        EXPECT_EQ(std::string(buf, 3), "bcd");
        EXPECT_EQ(s->Position(), 4);
        EXPECT_FALSE(s->readError);
        EXPECT_EQ(s->ReadInto(buf, 8), 2u);
        EXPECT_EQ(std::string(buf, 2), "ef");
        EXPECT_TRUE(s->readError);
    }
}

// Bytes the disk refuses (here past the process's file size limit) are
// reported with the system's code, also when they went out with a length
// query or a seek rather than with the close.
TEST(BinaryStream, AWriteTheDiskRefusesIsReportedWithItsCode) {
    plat::testing::ScratchAppFolder folder;
    const std::string answer = plat::testing::inChildProcess([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string out;
        for (int ask = 0; ask < 3; ++ask) {
            FolderItem f(folder.file("big" + std::to_string(ask) + ".bin"));
            auto s = FileBinaryStream::create(f);
            if (!s) return std::string("not created");
            s->Write(std::string(200, 'x'));
            if (ask == 1) (void)s->Length();
            if (ask == 2) s->setPosition(10);
            s->Close();
            out += std::string(s->writeError ? "refused " : "written ") + std::to_string(s->errorCode) + "; ";
        }
        return out;
    });
    const std::string refused = "refused " + std::to_string(EFBIG) + "; ";
    EXPECT_EQ(answer, refused + refused + refused);
}

}  // namespace
