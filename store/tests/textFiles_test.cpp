// UTF-8 text files (read, write, the Mac Roman import) and picture files
// (loaded once, failures remembered), in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "store/textHook.h"
#include "store/fileMessages.h"
#include "store/fileTypeNames.h"
#include "store/picFile.h"
#include "store/fileNames.h"
#include "store/utf8textfile.h"

namespace {

namespace fs = std::filesystem;

// Each test runs on a new fixture object, hence on its own scratch folder. The list of shown
// message boxes lives outside the fixture, so SetUp empties it; without that, boxes() would also
// count what earlier tests showed.
class TextFiles : public ::testing::Test {
protected:
    void SetUp() override { plat::testing::clearMessageBoxes(); }
    // Binary mode keeps \r and zero bytes as given. The temporary stream closes at the end of the
    // statement, so the bytes are on disk before the test goes on, and a second put of the same
    // name replaces the file.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
    }
    plat::FolderItem item(const std::string& name) { return plat::FolderItem(dir.file(name)); }
    size_t boxes() { return plat::testing::shownMessageBoxes().size(); }
    plat::testing::ScratchAppFolder dir;
};

TEST_F(TextFiles, ReadsTheWholeFileAsUtf8) {
    put("empty.u8", "");
    put("story.utf8", "Il était une fois\r\x01 la fin");
    utf8textfile empty(item("empty.u8"));
    // The old value shows that an empty file really replaces data instead of being skipped.
    empty.data = "old";
    empty.read(false);
    EXPECT_EQ(empty.data, "");
    utf8textfile story(item("story.utf8"));
    story.read(false);
    EXPECT_EQ(story.data, "Il était une fois\r\x01 la fin");
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(TextFiles, LengthPrefixedForm) {
    // The literal is split so that \x03 does not take the following hex letters into its escape,
    // and the length 10 is given because the zero bytes would otherwise end the string. The
    // prefix, high byte first, says 3, so "def" is left out.
    put("a.u8", std::string("\0\0\0\x03" "abcdef", 10));
    utf8textfile f(item("a.u8"));
    f.readData(true);
    EXPECT_EQ(f.data, "abc");
    put("b.u8", std::string("\0\0\x01\x00" "ab", 6));  // 256 bytes announced, 2 there
    utf8textfile g(item("b.u8"));
    g.data = "kept";
    g.readData(true);
    EXPECT_EQ(g.data, "kept");
}

TEST_F(TextFiles, OtherTypesAndMissingFilesAreNotRead) {
    // The two names fail for different reasons: the first exists but has a type that is not text,
    // the second has a text type but no file.
    put("picture.png", "not text");
    for (const char* name : {"picture.png", "missing.u8"}) {
        utf8textfile f(item(name));
        f.data = "kept";
        f.read(false);
        EXPECT_EQ(f.data, "kept") << name;
    }
    utf8textfile unbound;
    unbound.read(false);
    unbound.write();  // nothing happens, nothing is shown
    EXPECT_FALSE(unbound.exists());
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(TextFiles, WriteReplacesTheWholeFile) {
    // The old content is longer than the new one, so a write that did not cut the file would leave
    // its tail behind.
    put("recents.txt", "a much longer old content");
    utf8textfile f(item("recents.txt"));
    f.data = "court é";
    f.writeData();
    EXPECT_EQ(dir.read("recents.txt"), "court é");
    f.data = "";
    f.write();
    EXPECT_EQ(fs::file_size(dir.file("recents.txt")), 0u);
    utf8textfile fresh(item("new.u8"));
    fresh.data = "neuf";
    fresh.write();
    EXPECT_EQ(dir.read("new.u8"), "neuf");
    EXPECT_EQ(boxes(), 0u);
}

// A failure is given back as the box to show; the file shows none itself.
TEST_F(TextFiles, FilesThatCannotBeOpenedAreReported) {
    // Unlike the quiet read above, readData on a missing file fills failure with the file's name,
    // the reason and the code, and still leaves data alone.
    utf8textfile r(item("missing.u8"));
    r.data = "kept";
    r.readData(false);
    EXPECT_EQ(r.data, "kept");
    EXPECT_EQ(boxes(), 0u);
    EXPECT_NE(r.failure.text.find("fileBoxReadHeadingmissing.u8]"),
              std::string::npos);
    // The reason and the error code of the failing open.
    EXPECT_NE(r.failure.text.find("\n\nfileWhyMissing, fileWhyCode 2\n"), std::string::npos);

    // A missing file would simply be created by the write, so a missing parent folder is used to
    // make the open fail.
    utf8textfile w(plat::FolderItem(dir.file("no folder") / "x.u8"));
    w.data = "text";
    w.writeData();
    EXPECT_EQ(boxes(), 0u);
    EXPECT_NE(w.failure.text.find("fileBoxWriteHeadingx.u8]"), std::string::npos) << w.failure.text;
}

TEST_F(TextFiles, AWriteThatFailsIsReported) {
    // This Linux device can be opened for writing but refuses the bytes as if the disk were full,
    // so it reaches the failure after a successful open.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    utf8textfile f(plat::FolderItem("/dev/full"));
    f.data = std::string(100000, 'x');
    f.writeData();
    EXPECT_EQ(boxes(), 0u);
    EXPECT_NE(f.failure.text.find("fileBoxWriteHeadingfull]"), std::string::npos) << f.failure.text;
}

TEST_F(TextFiles, MacRomanImportBindsAUtf8FileBesideIt) {
    // In Mac Roman 8E is é, D2 and D3 are the curly quotes and DB is the euro sign. The \r must
    // come through unchanged.
    put("notes.txt", "Caf\x8E \xD2ok\xD3\rligne 2 \xDB");
    utf8textfile f;
    // The explicit optional picks the overload that takes a file; a plain string would be taken as
    // a name in the application folder.
    f.readFromTextFile(std::optional<plat::FolderItem>(item("notes.txt")));
    EXPECT_EQ(f.data, "Café “ok”\rligne 2 €");
    ASSERT_TRUE(f.file);
    EXPECT_EQ(f.file->path(), dir.file("notes.utf8"));
    EXPECT_FALSE(f.exists());  // not written yet
    // The import rebinds the object to notes.utf8, so the write below cannot touch the Mac Roman
    // source.
    EXPECT_EQ(dir.read("notes.txt"), "Caf\x8E \xD2ok\xD3\rligne 2 \xDB");
    f.write();
    EXPECT_EQ(dir.read("notes.utf8"), "Café “ok”\rligne 2 €");

    // A bound "text" file is imported by read, and the application
    // folder's file by name.
    put("old.TXT", "\x88 bient\x99t");
    // The upper-case extension still counts as "text", which sends read to the import. The true
    // passed to it does not take the first four bytes off the text.
    utf8textfile g(item("old.TXT"));
    g.read(true);
    EXPECT_EQ(g.data, "à bientôt");
    EXPECT_EQ(g.file->Name(), "old.utf8");
    utf8textfile h;
    h.readFromTextFile(std::string("old.TXT"));
    EXPECT_EQ(h.data, "à bientôt");
    // A name without a file leaves the object unbound, so no .utf8 name is derived from it.
    utf8textfile none;
    none.readFromTextFile(std::string("absent.txt"));
    EXPECT_FALSE(none.file);
}

TEST_F(TextFiles, ImportWithoutAFileDoesNothing) {
    utf8textfile f;
    f.data = "kept";
    f.readFromTextFile(std::nullopt);
    EXPECT_FALSE(f.file);
    EXPECT_EQ(f.data, "kept");
    EXPECT_TRUE(f.failure.empty());
}

TEST(TextFileNames, WithoutExtension) {
    struct Case {
        const char *name, *cut;
    };
    // The cut is at the last dot, so "a.b.c" gives "a.b". A dot in first place belongs to the name
    // and ".hidden" stays whole, while "end." loses only its dot.
    for (Case c : {Case{"notes.txt", "notes"}, Case{"a.b.c", "a.b"}, Case{"plain", "plain"}, Case{".hidden", ".hidden"},
                   Case{"", ""}, Case{"end.", "end"}})
        EXPECT_EQ(fileUtils::withoutExtension(c.name), c.cut) << c.name;
}

TEST(TextFileNames, TypesFromExtensions) {
    struct Case {
        const char *name, *type;
    };
    // Case is ignored, and an unknown or absent extension gives an empty type. ".txt" has none, by
    // the same rule that keeps ".hidden" whole. The files need not exist, since only the name
    // counts.
    for (Case c : {Case{"a.txt", "text"}, Case{"a.U8", "u8"}, Case{"a.utf8", "u8"}, Case{"x.PNG", "image/png"},
                   Case{"s.jux", "document/jux"}, Case{"appLib.vPref", "application/kivPref"},
                   Case{"p.jpeg", "image/jpeg"}, Case{"noext", ""}, Case{"a.doc", ""}, Case{".txt", ""}})
        EXPECT_EQ(fileTypeNames::typeOf(plat::FolderItem(c.name)), c.type) << c.name;
}

class PictureFiles : public TextFiles {
protected:
    // Pixel (0, 0) gets a colour that the tests can recognise after loading. With masked set, the
    // width must be at least 2, as the mask is marked at (1, 0).
    std::string pngOf(int w, int h, bool masked) {
        auto p = plat::Picture::NewPicture(w, h, 32);
        p->Graphics()->setPixel(0, 0, plat::Color(200, 10, 20));
        if (masked) p->Mask()->Graphics()->setPixel(1, 0, plat::Color(255, 255, 255));
        auto bytes = p->encodePNG();
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(PictureFiles, MissingFileGivesNoneWithoutAMessage) {
    plat::FolderItem folder(dir.path());
    picFile f(folder, "absent.png");
    // The constructor already notes that the file is missing, before picture() is called.
    EXPECT_TRUE(f.tryAndFailed);
    EXPECT_FALSE(f.picture());
    EXPECT_FALSE(f.picture());
    f.tryAgain();
    EXPECT_FALSE(f.picture());
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureFiles, LoadedOnceAndKept) {
    put("card.png", pngOf(3, 2, true));
    picFile f(plat::FolderItem(dir.path()), "card.png");
    EXPECT_FALSE(f.tryAndFailed);
    plat::PictureRef first = f.picture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 3);
    EXPECT_FALSE(first->hasMask());  // read without its mask
    EXPECT_EQ(first->Graphics()->Pixel(0, 0), plat::Color(200, 10, 20));
    // With the file gone, a second load would fail, so getting the same object back proves that
    // the picture is kept in memory.
    fs::remove(dir.file("card.png"));
    EXPECT_EQ(f.picture(), first);
}

TEST_F(PictureFiles, FailureIsRememberedUntilTryAgain) {
    put("broken.png", "not a png at all");
    picFile f(plat::FolderItem(dir.path()), "broken.png");
    EXPECT_FALSE(f.picture());
    EXPECT_TRUE(f.tryAndFailed);
    // The file is now valid, yet picture() still gives none, because the earlier failure stops it
    // from reading again until tryAgain clears the mark.
    put("broken.png", pngOf(2, 2, false));
    EXPECT_FALSE(f.picture());
    f.tryAgain();
    EXPECT_TRUE(f.picture());
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureFiles, OtherFormatsGoThroughThePlatformReader) {
    // A 2 x 1 BMP, 24 bits, bottom-up rows padded to 4 bytes: blue then red.
    std::string bmp = std::string("BM", 2) + std::string("\x3E\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                      std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x08\0\0\0", 24) +
                      std::string(16, '\0') + std::string("\xFF\0\0\0\0\xFF\0\0", 8);
    // The sizes add up to 14 + 40 + 8 = 62 bytes (3E), with the pixels starting at 54 (36). A row
    // is 2 x 3 = 6 bytes plus 2 of padding. Pixels are stored blue, green, red, so FF 00 00 reads
    // as blue.
    put("old.bmp", bmp);
    picFile f(plat::FolderItem(dir.path()), "old.bmp");
    plat::PictureRef p = f.picture();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 2);
    EXPECT_EQ(p->Graphics()->Pixel(0, 0), plat::Color(0, 0, 255));
    EXPECT_EQ(p->Graphics()->Pixel(1, 0), plat::Color(255, 0, 0));
    put("junk.jpg", "junk");
    EXPECT_FALSE(picFile(plat::FolderItem(dir.path()), "junk.jpg").picture());
}

}  // namespace
