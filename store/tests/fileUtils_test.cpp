// File utilities: the field codecs (bytes, round trips, damaged counts), PNG
// conversion in memory and on disk, the file names and the boxes' texts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "StoreFileTestSupport.h"
#include "StoreTestSupport.h"
#include "store/textHook.h"
#include "store/fieldCodecs.h"
#include "store/pngCodec.h"
#include "store/fileNames.h"
#include "store/fileMessages.h"
#include "platform/gfx/Graphics.h"
#include "platform/io/OpenFile.h"
#include "platform/gfx/Picture.h"
#include "testkit/ChildProcess.h"
#include "testkit/TestSupport.h"
#include "foundation/trace.h"

namespace {

std::string bytesOf(const ddMemoryStream& s) { return std::string(s.bytes().begin(), s.bytes().end()); }

// The stream gets its own copy of the bytes and is read from position 0, so the positions checked
// in the tests count the bytes consumed.
ddMemoryStream streamOf(const std::string& bytes) {
    return ddMemoryStream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST(FieldCodecs, Utf8TextBytesAndRoundTrip) {
    struct Row {
        std::string text;
        std::string bytes;
    };
    // The count before the text is in bytes, not characters: the third row is one letter of two
    // UTF-8 bytes, so its count is 2.
    const Row rows[] = {
        {"", be32(0)},
        {"abc", be32(3) + "abc"},
        {"\xC3\xA9", be32(2) + "\xC3\xA9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ddMemoryStream out;
        fileUtils::writeUTF8(out, row.text);
        EXPECT_EQ(bytesOf(out), row.bytes);
        // The extra bytes show that the reader stops at the count: for "abc" it ends at position
        // 7, four count bytes and three of text, with "tail" unread.
        ddMemoryStream in = streamOf(row.bytes + "tail");
        EXPECT_EQ(fileUtils::readUTF8(in), row.text);
        EXPECT_EQ(in.position(), int64_t(row.bytes.size()));
    }
}

TEST(FieldCodecs, ColourIsThreeBytes) {
    ddMemoryStream out;
    fileUtils::writeColor(out, plat::Color(255, 0, 128));
    // The length 3 is given because the literal has a zero byte in the middle; without it the
    // string would end after FF.
    EXPECT_EQ(bytesOf(out), std::string("\xFF\x00\x80", 3));
    ddMemoryStream in = streamOf(bytesOf(out));
    EXPECT_EQ(fileUtils::readColor(in), plat::Color(255, 0, 128));
}

TEST(FieldCodecs, IntegerListsByWidth) {
    const std::vector<int32_t> list{3, 250, 7};
    struct Row {
        int32_t width;
        size_t size;
    };
    // Each size is four count bytes plus three entries of that width: 4 + 3 = 7, 4 + 6 = 10, 4 +
    // 12 = 16. The entry 250 does not fit a signed byte, so width 1 has to read back unsigned, or
    // it would come out as -6.
    for (Row row : {Row{1, 7}, Row{2, 10}, Row{4, 16}}) {
        SCOPED_TRACE(row.width);
        ddMemoryStream out;
        fileUtils::writeIntegerArray(out, list, row.width);
        EXPECT_EQ(out.bytes().size(), row.size);
        ddMemoryStream in = streamOf(bytesOf(out));
        // Longer than the list and filled with another value, so the comparison fails if the
        // reader appends or leaves old entries at the end.
        std::vector<int32_t> back{9, 9, 9, 9, 9};
        fileUtils::readIntegerArray(in, back, row.width);
        EXPECT_EQ(back, list);
        ddMemoryStream empty;
        fileUtils::writeIntegerArray(empty, {}, row.width);
        EXPECT_EQ(bytesOf(empty), be32(0));
    }
    // A negative count reads as empty and reads nothing after the count.
    ddMemoryStream negative = streamOf(be32(-5) + "more");
    // Holds an entry beforehand, so that an empty result proves the reader cleared it.
    std::vector<int32_t> back{1};
    fileUtils::readIntegerArray(negative, back, 4);
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(negative.position(), 4);
    // copyIntegerArray from an empty list empties the destination.
    std::vector<int32_t> dest{1, 2};
    fileUtils::copyIntegerArray(dest, {});
    EXPECT_TRUE(dest.empty());
}

TEST(FieldCodecs, CountsPastTheBytesLeftAreRefused) {
    const std::string rows[] = {
        be32(10) + "abc",        // text
        be32(-1),                // text of negative length
        "\x01\x02",              // colour
    };
    // The loop takes the two text rows; the third goes to the colour reader below. Ten bytes asked
    // with three left, and a negative length, both have to throw rather than give a short or empty
    // text.
    for (size_t i = 0; i < 2; ++i) {
        ddMemoryStream in = streamOf(rows[i]);
        EXPECT_THROW(fileUtils::readUTF8(in), ddStreamError);
    }
    ddMemoryStream colour = streamOf(rows[2]);
    EXPECT_THROW(fileUtils::readColor(colour), ddStreamError);
    // A list of five elements in a stream that ends after two, and a huge count.
    for (const std::string& bytes : {be32(5) + be32(1) + be32(2), be32(0x7FFFFFFF)}) {
        ddMemoryStream in = streamOf(bytes);
        std::vector<int32_t> list;
        // Five entries need 20 bytes and 8 are left. The byte size of 0x7FFFFFFF entries does not
        // fit 32 bits: times 4 it would wrap to -4 and slip past a plain comparison with the bytes
        // left.
        EXPECT_THROW(fileUtils::readIntegerArray(in, list, 4), ddStreamError);
        EXPECT_TRUE(list.empty());
    }
}

TEST(PngConversion, GammaAndRoundTripWithMask) {
    // -1 passes through unchanged, while the values below it tried here, -1.5 as well as -999,
    // become 0.
    EXPECT_EQ(fileUtils::pngGamma(-999), 0.0f);
    EXPECT_EQ(fileUtils::pngGamma(-1.5), 0.0f);
    EXPECT_EQ(fileUtils::pngGamma(-1), -1.0f);

    plat::PictureRef p = plat::Picture::NewPicture(4, 3);
    p->Graphics()->setPixel(1, 1, plat::Color(255, 0, 0));
    p->Mask()->Graphics()->setPixel(0, 0, plat::Color(255, 255, 255));
    std::string png = fileUtils::picture2strpng(p, -999);
    ASSERT_FALSE(png.empty());
    // The same PNG is decoded twice: the flag alone decides whether its transparency comes back as
    // a mask or is dropped.
    plat::PictureRef masked = fileUtils::strpng2picture(png, true, -999);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->Width(), 4);
    EXPECT_EQ(masked->Height(), 3);
    EXPECT_TRUE(masked->hasMask());
    EXPECT_EQ(masked->Graphics()->Pixel(1, 1), plat::Color(255, 0, 0));
    plat::PictureRef plain = fileUtils::strpng2picture(png, false, -999);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->hasMask());
    EXPECT_FALSE(fileUtils::strpng2picture("not a png", true, -999));

    // Capturing starts only here, so the single line expected below belongs to the missing picture
    // and not to the failed decoding above.
    TraceCapture traces;
    EXPECT_TRUE(fileUtils::picture2strpng(nullptr, -999).empty());
    ASSERT_EQ(traces.lines.size(), 1u);
    EXPECT_EQ(traces.lines[0], "<error> picture2string (PNGu.getData)");
}

TEST(PngConversion, FilesAreCutToTheDataAndFailuresAreGivenBack) {
    plat::testing::ScratchAppFolder folder;
    plat::testing::clearMessageBoxes();
    // The old file is far longer than the PNG, so the length check below fails if saving
    // overwrites without cutting. The braces close the stream, which puts its bytes on disk before
    // the save.
    plat::FolderItem item(folder.file("p.png"));
    { std::ofstream(item.path(), std::ios::binary) << std::string(100000, 'x'); }
    plat::PictureRef p = plat::Picture::NewPicture(5, 5);
    std::string png = fileUtils::picture2strpng(p, -999);
    // Filled beforehand, so that the empty text after the save shows that success clears it.
    std::string failure = "x";
    EXPECT_TRUE(fileUtils::saveAsPNG(item, p, -999, failure));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(item.Length(), int64_t(png.size()));
    plat::PictureRef back = fileUtils::openAsPNG(item, false, -999);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 5);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    EXPECT_FALSE(fileUtils::openAsPNG(plat::FolderItem(folder.file("missing.png")), false, -999));
    // The folder "no" does not exist, so the system's reason is ENOENT. It comes back in the
    // string, and the message boxes are checked to stay empty.
    EXPECT_FALSE(fileUtils::saveAsPNG(plat::FolderItem(folder.file("no/folder.png")), p, -999, failure));
    EXPECT_EQ(failure, fileMessages::reasonOf(ENOENT));
    EXPECT_FALSE(fileUtils::saveAsPNG(item, nullptr, -999, failure));  // nothing to encode: nothing to tell
    // The text still held the ENOENT reason from the call before; a missing picture returns false
    // and clears it.
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

}

TEST(FileNames, WithoutExtension) {
    // The last dot and what follows it are cut, unless that dot is the first character: ".hidden"
    // stays whole, while ".a.b" loses ".b". A dot at the very end goes too.
    const std::pair<const char*, const char*> rows[] = {
        {"a.b.c", "a.b"}, {"name.", "name"}, {".hidden", ".hidden"}, {"readme", "readme"}, {".a.b", ".a"},
    };
    for (auto [in, out] : rows) EXPECT_EQ(fileUtils::withoutExtension(in), out) << in;
}

}  // namespace

namespace {

TEST(FileMessages, OnlyAReasonOfAccessIsToldAsOne) {
    const plat::FolderItem file("/nowhere/story.jux");
    const struct {
        std::string reason;
        bool access;
    } cases[] = {
        {fileMessages::reasonOf(EACCES), true},
        {fileMessages::reasonOf(EPERM), true},
        {fileMessages::reasonOf(EROFS), true},
        {fileMessages::reason("fileWhyReadOnly", EACCES), true},
        {fileMessages::reasonOf(ENOSPC), false},
        {fileMessages::reasonOf(EIO), false},
        {fileMessages::reason("fileWhyDamaged"), false},
        {fileMessages::reason("fileWhyNotAFile", EPIPE), false},
        {fileMessages::reasonOf(ENOENT), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Only the text is passed, not the error number, so an access reason has to be
        // recognisable from its wording, also when another sentence leads it, as with
        // "fileWhyReadOnly".
        EXPECT_EQ(fileMessages::isAccessReason(c.reason), c.access);
        const fileMessages::Cause cause = c.access ? fileMessages::Cause::Access : fileMessages::Cause::Other;
        for (bool reading : {true, false}) {
            // The box functions are given no cause and work it out from the reason; the result
            // must equal the text built with the cause named outright.
            const std::string box =
                (reading ? fileMessages::readErrorBox(file, c.reason) : fileMessages::writeErrorBox(file, c.reason)).text;
            EXPECT_EQ(box, reading ? fileMessages::readErrorText(file, fileUtils::applicationLanguage(), c.reason, cause)
                                   : fileMessages::writeErrorText(file, fileUtils::applicationLanguage(), c.reason, cause));
            // After the sentence the reason stands in brackets; alone, it opens the line.
            EXPECT_EQ(box.find("(" + c.reason + ")") != std::string::npos, c.access) << box;
            // The two searches expect opposite results, so each box shows the reason in just one
            // of the two layouts.
            EXPECT_EQ(box.find("\n\n" + c.reason + "\n") != std::string::npos, !c.access) << box;
        }
    }
}

}  // namespace

namespace {

}  // namespace
