// The binary token file and the buffered stream under it: counts, prefixes,
// states, cutting at close, and the buffer's back-patching over a real file.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreFileTestSupport.h"
#include "testkit/TestSupport.h"

namespace {

// The stream is shared, so a test can still look at the bytes after the file has closed.
std::shared_ptr<plat::MemoryBinaryStream> memory(std::string bytes = {}) {
    return std::make_shared<plat::MemoryBinaryStream>(std::move(bytes));
}

TEST(BinaryFileTokens, PrefixWidthsAndCounts) {
    auto mem = memory();
    BinaryFile f;
    f.openStream(mem, BinaryFile::kWriting);
    f.writeToken("ab", 1);
    f.writeToken("cd", 2);
    f.writeToken("", 4);
    f.writeNumber(-2, 1);
    f.writeNumber(-2, 2);
    f.writeNumber(-2, 4);
    EXPECT_EQ(f.writes, 6);
    EXPECT_EQ(f.readToken(1), "");  // not open for reading: nothing, not counted
    EXPECT_EQ(f.reads, 0);
    f.close();
    EXPECT_FALSE(f.failed());
    // The prefixes are big-endian: 3 + 4 + 4 bytes of tokens and 1 + 2 + 4 bytes of numbers make
    // 18. The length is given because the zero bytes would otherwise end the string early, and the
    // literals are split because "\x02ab" would be read as one hex escape.
    EXPECT_EQ(mem->data(), std::string("\x02" "ab" "\x00\x02" "cd" "\x00\x00\x00\x00" "\xFE" "\xFF\xFE" "\xFF\xFF\xFF\xFE", 18));

    f.openStream(memory(mem->data()), BinaryFile::kReading);
    EXPECT_EQ(f.readToken(1), "ab");
    EXPECT_EQ(f.readToken(2), "cd");
    EXPECT_EQ(f.readToken(4), "");
    EXPECT_EQ(f.readNumber(1), 254);  // one byte reads unsigned
    EXPECT_EQ(f.readNumber(2), -2);
    EXPECT_EQ(f.readNumber(4), -2);
    EXPECT_TRUE(f.EOF_());
    EXPECT_EQ(f.reads, 6);
    f.writeNumber(1, 4);  // not open for writing
    // Still the 6 of the writing session: opening the object again does not reset the count, and
    // the refused write adds nothing.
    EXPECT_EQ(f.writes, 6);
    EXPECT_EQ(f.readNumber(4), 0);  // past the end
    EXPECT_TRUE(f.failed());
    f.close();
    EXPECT_EQ(f.opened, BinaryFile::kClosed);
    EXPECT_THROW(f.EOF_(), plat::NilObjectException);
    f.close();  // closing again only resets
    EXPECT_FALSE(f.bs);
}

// A one-byte prefix holds at most 255, so 256 is just too long. 40000 would fit 16 unsigned bits
// but lies above 32767, the signed limit. The empty stream shows that not even a prefix was
// written.
TEST(BinaryFileTokens, TokenTooLongForItsPrefixIsNotWritten) {
    auto mem = memory();
    BinaryFile f;
    f.openStream(mem, BinaryFile::kWriting);
    f.writeToken(std::string(256, 'a'), 1);
    f.writeToken(std::string(40000, 'a'), 2);
    EXPECT_TRUE(f.failed());
    f.close();
    EXPECT_TRUE(mem->data().empty());
}

// The prefix promises 255 bytes and only 3 follow; the answer is an empty token, not the part that
// is there.
TEST(BinaryFileTokens, TokenLongerThanTheBytesLeftReadsNothing) {
    BinaryFile f;
    f.openStream(memory("\xFF" "abc"), BinaryFile::kReading);
    EXPECT_EQ(f.readToken(1), "");
    EXPECT_TRUE(f.failed());
}

TEST(BinaryFileOnDisk, WritingBesideLeavesTheTargetAndBackPatchesAcrossTheBuffer) {
    plat::testing::ScratchAppFolder folder;
    plat::FolderItem item(folder.file("f.bin"));
    { std::ofstream(item.path(), std::ios::binary) << std::string(200000, 'x'); }
    BinaryFile f;
    plat::SafeSave save(item);
    std::optional<plat::FolderItem> made = f.openWriteBeside(save, item);
    ASSERT_TRUE(made);
    EXPECT_EQ(f.fileType, "application/ddFile");
    ddStream& s = f.stream();
    // A length placeholder before more than a buffer of body, then patched.
    s.writeInt32(0);
    std::string body(100000, 'b');
    s.writeBytes(body.data(), body.size());
    int64_t end = s.position();
    s.setPosition(0);
    // The end is at 4 + 100000 = 100004, so the patched length is 100000, the body without its own
    // four bytes.
    s.writeInt32(int32_t(end - 4));
    // Without going back to the end, the next number would overwrite the start of the body.
    s.setPosition(end);
    f.writeNumber(7, 4);
    f.close();
    EXPECT_FALSE(f.failed());
    // Closing the file does not replace the target, which keeps its old 200000 bytes. The new file
    // has 4 + 100000 + 4 = 100008.
    EXPECT_EQ(item.Length(), 200000);
    ASSERT_EQ(made->Length(), 100008);
    ASSERT_TRUE(f.openRead(*made));
    EXPECT_EQ(f.readNumber(4), 100000);
    f.stream().setPosition(100004);
    EXPECT_EQ(f.readNumber(4), 7);
    EXPECT_TRUE(f.EOF_());
}

// An open that fails keeps its box for the caller and shows none.
TEST(BinaryFileOnDisk, OpenFailuresGiveTheirBoxes) {
    plat::testing::ScratchAppFolder folder;
    // Boxes recorded by earlier tests would otherwise make the last check fail.
    plat::testing::clearMessageBoxes();
    BinaryFile f;
    EXPECT_FALSE(f.openRead(plat::FolderItem(folder.file("missing"))));
    EXPECT_NE(f.openFailure.text.find("fileBoxReadHeadingmissing]"), std::string::npos) << f.openFailure.text;
    // The parent folder does not exist either, so no file can be made beside the target.
    const plat::FolderItem nowhere(folder.file("no/such/folder"));
    plat::SafeSave save(nowhere);
    EXPECT_FALSE(f.openWriteBeside(save, nowhere));
    EXPECT_NE(f.openFailure.text.find("fileBoxWriteHeadingfolder]"), std::string::npos) << f.openFailure.text;
    EXPECT_EQ(f.opened, BinaryFile::kClosed);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

}  // namespace
