// A large picture read from a story stays where it is in the story file: the
// read copies it nowhere, a save copies it from the file read into the file
// written as it is, and from then on it is read from the file written (the
// file read is let go). A file that another program writes into meanwhile
// is not copied as the picture. Once the story is open, the event loop
// copies the pictures aside, so that the story can still be saved whole
// after its file was changed or emptied; a picture lost before its copy was
// made is saved as no picture, and the child is told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StoreFileTestSupport.h"
#include "platform/Graphics.h"
#include "platform/KeptBytes.h"
#include "platform/Picture.h"
#include "platform/testing/PictureBytes.h"
#include "platform/testing/TestSupport.h"
#include "store/ddFile.h"
#include "store/fileUtils.h"
#include "store/pBitmap.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A picture of grain, as a photo's pixels, whose PNG does not shrink much.
plat::PictureRef grain(int w, int h, uint32_t seed) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    plat::GraphicsRef g = p->Graphics();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            g->setPixel(x, y, plat::Color(uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(x + y)));
        }
    return p;
}

// Two photos' PNGs, as another program wrote them (a text chunk an encoding
// here would not give): one of a few hundred kilobytes, one past a megabyte.
const std::vector<Bytes>& photoPngs() {
    static const std::vector<Bytes> pngs = [] {
        std::vector<Bytes> out;
        out.push_back(plat::testing::withTextChunk(grain(400, 320, 7)->encodePNG(), "first photo"));
        out.push_back(plat::testing::withTextChunk(grain(760, 640, 11)->encodePNG(), "second photo"));
        return out;
    }();
    return pngs;
}

std::string asText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The descriptors of this process that name a file no longer in any folder
// (a deleted file, or an unnamed temporary file).
std::vector<std::string> descriptorsOfGoneFiles() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string to = std::filesystem::read_symlink(e.path(), ec).string();
        if (!ec && to.size() > 10 && to.ends_with(" (deleted)")) out.push_back(to);
    }
    return out;
}

class StoryPictureFile : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        plat::testing::clearMessageBoxes();
        ASSERT_GT(photoPngs()[1].size(), size_t(1) << 20);
        ASSERT_GT(photoPngs()[0].size(), size_t(256) << 10);
        ddDepotRef dd = ddDepot::make();
        dd->directAdd(dd->asID("project"), dd->asIDsystem("TITLE"), plat::Variant(pPlainString::make("Le dragon")));
        for (size_t i = 0; i < photoPngs().size(); ++i) {
            auto b = pBitmap::make();
            b->pic = plat::Picture::decodePNG(photoPngs()[i]);
            ASSERT_TRUE(b->pic);
            dd->directAdd(dd->asID("photo " + std::to_string(i)), dd->asIDsystem("PICTURE"), plat::Variant(b));
        }
        auto f = ddFile::make(dd);
        f->linkDirect(story, "", "");
        ASSERT_GT(f->write(), 0);
    }

    ddFileRef open(const plat::FolderItem& file) {
        auto f = ddFile::make();
        f->linkDirect(file, "", "");
        EXPECT_GT(f->read(), 0);
        EXPECT_FALSE(f->readFailed());
        return f;
    }
    static std::vector<pBitmapRef> photosOf(const ddDepotRef& dd) {
        std::vector<pBitmapRef> out;
        for (int32_t i = 1; i <= dd->lastIndex(); ++i)
            if (auto b = dd->getV(i).objectAs<pBitmap>()) out.push_back(b);
        return out;
    }
    static void retitle(const ddDepotRef& dd, const std::string& title) {
        for (int32_t i = 1; i <= dd->lastIndex(); ++i)
            if (auto t = dd->getV(i).objectAs<pPlainString>()) t->text = title;
    }
    // The file holds each photo's PNG as it was first written, and reads
    // back to its pixels.
    void expectPhotosIn(const plat::FolderItem& file) {
        SCOPED_TRACE(file.Name());
        const std::string bytes = folder.read(file.path().lexically_relative(folder.path()).string());
        for (const Bytes& png : photoPngs()) EXPECT_NE(bytes.find(asText(png)), std::string::npos);
        auto back = open(file);
        const std::vector<pBitmapRef> photos = photosOf(back->depot);
        ASSERT_EQ(photos.size(), 2u);
        const plat::PictureRef second = grain(760, 640, 11);
        ASSERT_TRUE(photos[1]->pic);
        for (auto [x, y] : {std::pair{0, 0}, {759, 0}, {300, 299}, {759, 639}})
            EXPECT_EQ(photos[1]->pic->Graphics()->Pixel(x, y), second->Graphics()->Pixel(x, y)) << x << "," << y;
    }

public:
    // Another program writes over the story file itself (not beside it and
    // then a rename), a moment after it was read; or empties it in place.
    void overwriteInPlace() {
        const auto stamp = std::filesystem::last_write_time(story.path());
        {
            std::fstream over(story.path(), std::ios::in | std::ios::out | std::ios::binary);
            over.seekp(std::streamoff(std::filesystem::file_size(story.path()) / 3));
            over << std::string(200000, 'x');
        }
        std::filesystem::last_write_time(story.path(), stamp + std::chrono::seconds(2));
    }
    void truncateInPlace() { std::filesystem::resize_file(story.path(), 0); }

protected:

    static void expectPixelsOfBothPhotos(const std::vector<pBitmapRef>& photos) {
        ASSERT_EQ(photos.size(), 2u);
        ASSERT_TRUE(photos[0]->pic && photos[1]->pic);
        const plat::PictureRef first = grain(400, 320, 7), second = grain(760, 640, 11);
        for (auto [x, y] : {std::pair{0, 0}, {200, 150}, {399, 319}}) {
            EXPECT_EQ(photos[0]->pic->Graphics()->Pixel(x, y), first->Graphics()->Pixel(x, y)) << x << "," << y;
            EXPECT_EQ(photos[1]->pic->Graphics()->Pixel(x, y), second->Graphics()->Pixel(x, y)) << x << "," << y;
        }
    }

    plat::testing::ScratchAppFolder folder;
    plat::FolderItem story{folder.file("story.jux")};
};

struct FileHarm {
    const char* what;
    void (StoryPictureFile::*harm)();
};
const FileHarm kHarms[] = {{"overwritten in place", &StoryPictureFile::overwriteInPlace},
                           {"truncated to nothing in place", &StoryPictureFile::truncateInPlace}};

TEST_F(StoryPictureFile, SaveAfterSaveAndSaveAsWriteThePhotosAsTheyWereRead) {
    ddFileRef f = open(story);
    std::filesystem::create_directories(folder.file("elsewhere"));
    const plat::FolderItem copy(folder.file("elsewhere/copy.jux"));
    struct Step {
        const char* title;
        const plat::FolderItem* file;
    };
    // The same file twice (each save reads the photos from the file the one
    // before wrote), then another file, then the first again.
    for (const Step& step : {Step{"Le dragon 1", &story}, Step{"Le dragon 2", &story}, Step{"Le dragon 3", &copy},
                             Step{"Le dragon 4", &story}}) {
        SCOPED_TRACE(step.title);
        retitle(f->depot, step.title);
        f->linkDirect(*step.file, "", "");
        ASSERT_GT(f->write(), 0);
        EXPECT_NE(folder.read(step.file->path().lexically_relative(folder.path()).string()).find(step.title),
                  std::string::npos);
        expectPhotosIn(*step.file);
    }
    // A copy through memory (the clipboard's, an undo record's) is the same body.
    for (const pBitmapRef& b : photosOf(f->depot)) {
        ddMemoryStream s;
        b->serializeWRITE(nullptr, s);
        const std::string body(s.bytes().begin(), s.bytes().end());
        EXPECT_TRUE(body.find(asText(photoPngs()[0])) != std::string::npos ||
                    body.find(asText(photoPngs()[1])) != std::string::npos);
    }
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

TEST_F(StoryPictureFile, TheReadCopiesNothingAsideAndASaveLetsTheFileReadGo) {
    const std::vector<std::string> before = descriptorsOfGoneFiles();
    ddFileRef f = open(story);
    EXPECT_EQ(descriptorsOfGoneFiles(), before) << "the photos were copied aside";
    for (const pBitmapRef& b : photosOf(f->depot)) EXPECT_FALSE(b->pic->isDecoded());

    // The save replaces the file read: the photos are then read from the
    // saved file, and the replaced one is not held.
    retitle(f->depot, "Le dragon bleu");
    ASSERT_GT(f->write(), 0);
    EXPECT_EQ(descriptorsOfGoneFiles(), before) << "the replaced story file is still held";
    const plat::PictureRef second = grain(760, 640, 11);
    EXPECT_EQ(photosOf(f->depot)[1]->pic->Graphics()->Pixel(759, 639), second->Graphics()->Pixel(759, 639));
}

TEST_F(StoryPictureFile, AStoryFileWrittenIntoByAnotherProgramIsNotCopiedAsThePhotos) {
    ddFileRef f = open(story);
    // The photos are shown (decoded), then another program writes over the
    // file itself, the photos' bytes among others, a moment later.
    const std::vector<pBitmapRef> photos = photosOf(f->depot);
    for (const pBitmapRef& b : photos) b->pic->Graphics()->Pixel(0, 0);
    const auto stamp = std::filesystem::last_write_time(story.path());
    {
        std::fstream over(story.path(), std::ios::in | std::ios::out | std::ios::binary);
        over.seekp(std::streamoff(std::filesystem::file_size(story.path()) / 3));
        over << std::string(200000, 'x');
    }
    std::filesystem::last_write_time(story.path(), stamp + std::chrono::seconds(2));

    const plat::FolderItem copy(folder.file("copy.jux"));
    f->linkDirect(copy, "", "");
    ASSERT_GT(f->write(), 0);
    auto back = open(copy);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty()) << "a photo was saved damaged";
    const std::vector<pBitmapRef> saved = photosOf(back->depot);
    ASSERT_EQ(saved.size(), 2u);
    const plat::PictureRef first = grain(400, 320, 7), second = grain(760, 640, 11);
    for (auto [x, y] : {std::pair{0, 0}, {200, 150}, {399, 319}}) {
        ASSERT_TRUE(saved[0]->pic && saved[1]->pic);
        EXPECT_EQ(saved[0]->pic->Graphics()->Pixel(x, y), first->Graphics()->Pixel(x, y));
        EXPECT_EQ(saved[1]->pic->Graphics()->Pixel(x, y), second->Graphics()->Pixel(x, y));
    }
}

TEST_F(StoryPictureFile, ThePhotosCopiedAsideOutliveTheirStoryFileChangingOrEmptying) {
    for (const FileHarm& harm : kHarms) {
        SCOPED_TRACE(harm.what);
        SetUp();
        ddFileRef f = open(story);
        const std::vector<pBitmapRef> photos = photosOf(f->depot);
        // The story's window waits for the user: the copies are made then.
        ASSERT_TRUE(plat::testing::runEventLoopUntil([] { return !plat::KeptBytes::copyingAside(); }, 20000));
        for (const pBitmapRef& b : photos) {
            EXPECT_FALSE(b->pic->isDecoded());
            ASSERT_TRUE(b->pic->encodedForm());
            EXPECT_TRUE(b->pic->encodedForm()->copiedAside());
        }
        (this->*harm.harm)();

        // The photos, never drawn until now, show as they were read, and a
        // Save As elsewhere writes them byte for byte.
        const plat::FolderItem rescue(folder.file("rescue.jux"));
        f->linkDirect(rescue, "", "");
        ASSERT_GT(f->write(), 0);
        for (const auto& box : plat::testing::shownMessageBoxes()) ADD_FAILURE() << box.text;
        expectPhotosIn(rescue);
        expectPixelsOfBothPhotos(photos);
        expectPixelsOfBothPhotos(photosOf(open(rescue)->depot));
    }
}

TEST_F(StoryPictureFile, APhotoLostBeforeItsCopyAsideIsSavedAsNoPictureAndTheChildIsTold) {
    struct Row {
        const char* what;
        bool drawnAfter;  // shown (white) after the harm, before the save
        const FileHarm* harm;
    };
    for (const Row& row : {Row{"never drawn, file overwritten", false, &kHarms[0]},
                           Row{"drawn after the file was overwritten", true, &kHarms[0]},
                           Row{"never drawn, file truncated", false, &kHarms[1]}}) {
        SCOPED_TRACE(row.what);
        SetUp();
        ddFileRef f = open(story);
        const std::vector<pBitmapRef> photos = photosOf(f->depot);
        ASSERT_EQ(photos.size(), 2u);
        (this->*row.harm->harm)();
        if (row.drawnAfter)
            for (const pBitmapRef& b : photos) b->pic->Graphics()->Pixel(0, 0);
        for (const pBitmapRef& b : photos) EXPECT_TRUE(b->pic->lost());

        const plat::FolderItem rescue(folder.file("rescue.jux"));
        f->linkDirect(rescue, "", "");
        ASSERT_GT(f->write(), 0);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        EXPECT_EQ(shown, "\"rescue.jux\"" + fileUtils::MU("fileSavedPicturesLost"));
        plat::testing::clearMessageBoxes();

        // The rest of the story is saved; no white picture stands for a photo.
        auto back = open(rescue);
        bool titled = false;
        for (int32_t i = 1; i <= back->depot->lastIndex(); ++i)
            if (auto t = back->depot->getV(i).objectAs<pPlainString>()) titled = t->text == "Le dragon";
        EXPECT_TRUE(titled);
        for (const pBitmapRef& b : photosOf(back->depot)) EXPECT_FALSE(b->pic);
        EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    }
}

TEST_F(StoryPictureFile, ADamagedPhotoIsLeftOutNamedAndTheRestIsRead) {
    const std::string good = folder.read("story.jux");
    const size_t second = good.find(asText(photoPngs()[1]));
    ASSERT_NE(second, std::string::npos);
    const size_t secondEnd = second + photoPngs()[1].size();
    struct Damage {
        const char* where;
        size_t at;
    };
    // Within its first pixel chunk, far past its first megabyte, and in the
    // checksum of its end chunk.
    for (const Damage& d : {Damage{"first pixel chunk", good.find("IDAT", second) + 8},
                            Damage{"last pixel chunk", good.rfind("IDAT", secondEnd) + 20},
                            Damage{"end chunk", secondEnd - 2}}) {
        SCOPED_TRACE(d.where);
        std::string bytes = good;
        bytes[d.at] = char(bytes[d.at] ^ 0x55);
        { std::ofstream(story.path(), std::ios::binary | std::ios::trunc) << bytes; }
        plat::testing::clearMessageBoxes();
        ddFileRef f = open(story);
        const std::vector<pBitmapRef> photos = photosOf(f->depot);
        ASSERT_EQ(photos.size(), 2u);
        EXPECT_TRUE(photos[0]->pic);
        EXPECT_FALSE(photos[1]->pic);
        bool titled = false;
        for (int32_t i = 1; i <= f->depot->lastIndex(); ++i)
            if (auto t = f->depot->getV(i).objectAs<pPlainString>()) titled = t->text == "Le dragon";
        EXPECT_TRUE(titled);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        EXPECT_NE(shown.find(fileUtils::MU("fileWhyStoryPictureDamaged")), std::string::npos) << shown;
    }
}

}  // namespace
