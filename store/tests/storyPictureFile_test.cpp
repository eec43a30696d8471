// A large picture read from a story is put aside while the story is read,
// into the program's one file aside: once the read is done, no picture needs
// the story file, which is closed; a save copies the pictures from where
// they were put aside, never from the story's disk, and the story file can
// be removed, emptied or written over by another program meanwhile. Where
// the temporary folder takes no file aside (not there, or its disk full),
// the pictures are held in memory instead.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sched.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StoreFileTestSupport.h"
#include "platform/gfx/Graphics.h"
#include "platform/io/KeptBytes.h"
#include "platform/gfx/Picture.h"
#include "platform/testing/PictureBytes.h"
#include "testkit/ChildProcess.h"
#include "testkit/TestSupport.h"
#include "store/ddFile.h"
#include "store/textHook.h"
#include "store/pBitmap.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kPhotos = 5;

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

int widthOf(size_t i) { return i == 1 ? 760 : 400 + int(i) * 8; }
int heightOf(size_t i) { return i == 1 ? 640 : 320; }

// Five photos' PNGs, as another program wrote them (a text chunk an
// encoding here would not give): a few hundred kilobytes each, one past a
// megabyte.
const std::vector<Bytes>& photoPngs() {
    static const std::vector<Bytes> pngs = [] {
        std::vector<Bytes> out;
        for (size_t i = 0; i < kPhotos; ++i)
            out.push_back(plat::testing::withTextChunk(grain(widthOf(i), heightOf(i), uint32_t(7 + i))->encodePNG(),
                                                       "photo " + std::to_string(i)));
        return out;
    }();
    return pngs;
}

std::string asText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The files this process holds open, as the system names them.
std::vector<std::string> openFiles() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string to = std::filesystem::read_symlink(e.path(), ec).string();
        if (!ec) out.push_back(to);
    }
    return out;
}

int openDescriptorCount() { return int(openFiles().size()); }

// The reads of a file's bytes while it is watched, as the system's file
// layer tells them (each read, each copy out of it).
class ReadWatch {
public:
    explicit ReadWatch(const std::filesystem::path& file) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) wd_ = ::inotify_add_watch(fd_, file.c_str(), IN_ACCESS);
    }
    ~ReadWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool watching() const { return wd_ >= 0; }
    int reads() {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buf, sizeof buf);
            if (got <= 0) return n;
            for (char* p = buf; p < buf + got;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->mask & IN_ACCESS) ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
    }

private:
    int fd_ = -1, wd_ = -1;
};

class StoryPictureFile : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        plat::testing::clearMessageBoxes();
        ASSERT_GT(photoPngs()[1].size(), size_t(1) << 20);
        for (const Bytes& png : photoPngs()) ASSERT_GE(png.size(), plat::KeptBytes::kSpillFrom);
        ddDepotRef dd = ddDepot::make();
        dd->directAdd(dd->asID("project"), dd->asIDsystem("TITLE"), plat::Variant(pPlainString::make("Le dragon")));
        for (size_t i = 0; i < photoPngs().size(); ++i) {
            auto b = pBitmap::make();
            b->pic = plat::Picture::decodePNG(photoPngs()[i]).picture;
            ASSERT_TRUE(b->pic);
            dd->directAdd(dd->asID("photo " + std::to_string(i)), dd->asIDsystem("PICTURE"), plat::Variant(b));
        }
        auto f = ddFile::make(dd);
        f->linkDirect(story, "", "");
        ASSERT_GT(writeShown(*f), 0);
    }

    ddFileRef open(const plat::FolderItem& file) {
        auto f = ddFile::make();
        f->linkDirect(file, "", "");
        EXPECT_GT(readShown(*f).count, 0);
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
    // The file holds each photo's PNG byte for byte as it was first
    // written, and reads back to its pixels.
    void expectPhotosIn(const plat::FolderItem& file) {
        SCOPED_TRACE(file.Name());
        const std::string bytes = folder.read(file.path().lexically_relative(folder.path()).string());
        for (const Bytes& png : photoPngs()) EXPECT_NE(bytes.find(asText(png)), std::string::npos);
        expectPixelsOfThePhotos(photosOf(open(file)->depot));
    }
    static void expectPixelsOfThePhotos(const std::vector<pBitmapRef>& photos) {
        ASSERT_EQ(photos.size(), kPhotos);
        for (size_t i = 0; i < kPhotos; ++i) {
            ASSERT_TRUE(photos[i]->pic);
            const plat::PictureRef want = grain(widthOf(i), heightOf(i), uint32_t(7 + i));
            const int w = widthOf(i) - 1, h = heightOf(i) - 1;
            for (auto [x, y] : {std::pair{0, 0}, {w / 2, h / 3}, {w, h}})
                EXPECT_EQ(photos[i]->pic->Graphics()->Pixel(x, y), want->Graphics()->Pixel(x, y))
                    << "photo " << i << " at " << x << "," << y;
        }
    }

public:
    // Another program writes over the story file itself (not beside it and
    // then a rename), a moment after it was read; or empties it in place;
    // or it goes (a key pulled, the file removed).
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
    void removeFile() { std::filesystem::remove(story.path()); }

protected:
    plat::testing::ScratchAppFolder folder;
    plat::FolderItem story{folder.file("story.jux")};
};

struct FileHarm {
    const char* what;
    void (StoryPictureFile::*harm)();
};
const FileHarm kHarms[] = {{"overwritten in place", &StoryPictureFile::overwriteInPlace},
                           {"truncated to nothing in place", &StoryPictureFile::truncateInPlace},
                           {"removed", &StoryPictureFile::removeFile}};

TEST_F(StoryPictureFile, SaveAfterSaveAndSaveAsWriteThePhotosAsTheyWereRead) {
    ddFileRef f = open(story);
    std::filesystem::create_directories(folder.file("elsewhere"));
    const plat::FolderItem copy(folder.file("elsewhere/copy.jux"));
    struct Step {
        const char* title;
        const plat::FolderItem* file;
    };
    // The same file twice, then another file, then the first again.
    for (const Step& step : {Step{"Le dragon 1", &story}, Step{"Le dragon 2", &story}, Step{"Le dragon 3", &copy},
                             Step{"Le dragon 4", &story}}) {
        SCOPED_TRACE(step.title);
        retitle(f->depot, step.title);
        f->linkDirect(*step.file, "", "");
        ASSERT_GT(writeShown(*f), 0);
        EXPECT_NE(folder.read(step.file->path().lexically_relative(folder.path()).string()).find(step.title),
                  std::string::npos);
        expectPhotosIn(*step.file);
    }
    // A copy through memory (the clipboard's, an undo record's) is the same body.
    for (const pBitmapRef& b : photosOf(f->depot)) {
        ddMemoryStream s;
        b->serializeWRITE(nullptr, s);
        const std::string body(s.bytes().begin(), s.bytes().end());
        bool found = false;
        for (const Bytes& png : photoPngs()) found = found || body.find(asText(png)) != std::string::npos;
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

TEST_F(StoryPictureFile, OnceReadTheStoryFileIsClosedAndThePhotosAreInOneFileAside) {
    const int before = openDescriptorCount();
    ddFileRef f = open(story);
    for (const std::string& name : openFiles()) EXPECT_EQ(name.find("story.jux"), std::string::npos) << name;
    const std::vector<pBitmapRef> photos = photosOf(f->depot);
    ASSERT_EQ(photos.size(), kPhotos);
    for (const pBitmapRef& b : photos) {
        EXPECT_FALSE(b->pic->isDecoded());
        ASSERT_TRUE(b->pic->encodedForm());
        EXPECT_TRUE(b->pic->encodedForm()->inFile());
    }
    // Five photos, one file aside.
    EXPECT_EQ(plat::KeptBytes::asideFilesOpen(), 1);
    EXPECT_LE(openDescriptorCount(), before + 1);
    retitle(f->depot, "Le dragon bleu");
    ASSERT_GT(writeShown(*f), 0);
    for (const std::string& name : openFiles()) EXPECT_EQ(name.find("story.jux"), std::string::npos) << name;
    EXPECT_LE(openDescriptorCount(), before + 1);
}

TEST_F(StoryPictureFile, AOneFieldSaveReadsNoByteOfTheStoryFile) {
    ddFileRef f = open(story);
    ReadWatch watch(story.path());
    if (!watch.watching()) GTEST_SKIP() << "the system gives no file watch";
    const plat::FolderItem copy(folder.file("copy.jux"));
    const plat::FolderItem* targets[] = {&story, &copy};
    for (const plat::FolderItem* target : targets) {
        SCOPED_TRACE(target->Name());
        retitle(f->depot, "Le dragon " + target->Name());
        f->linkDirect(*target, "", "");
        ASSERT_GT(writeShown(*f), 0);
        EXPECT_EQ(watch.reads(), 0);
    }
    expectPhotosIn(copy);
}

TEST_F(StoryPictureFile, ThePhotosOutliveTheirStoryFileChangingEmptyingOrGoing) {
    for (const FileHarm& harm : kHarms) {
        SCOPED_TRACE(harm.what);
        SetUp();
        ddFileRef f = open(story);
        const std::vector<pBitmapRef> photos = photosOf(f->depot);
        (this->*harm.harm)();

        // The photos, never drawn until now, show as they were read, and a
        // Save As elsewhere writes them byte for byte.
        const plat::FolderItem rescue(folder.file("rescue.jux"));
        f->linkDirect(rescue, "", "");
        ASSERT_GT(writeShown(*f), 0);
        for (const auto& box : plat::testing::shownMessageBoxes()) ADD_FAILURE() << box.text;
        expectPhotosIn(rescue);
        expectPixelsOfThePhotos(photos);
    }
}

TEST_F(StoryPictureFile, TwoThousandPhotosAliveUnderALimitOf256DescriptorsSave) {
    // A few hundred kilobytes each, as many undo records and clipboard
    // copies of photos would hold.
    const Bytes& png = photoPngs()[0];
    std::vector<plat::PictureRef> alive;
    alive.reserve(2000);
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
    if (was.rlim_cur < 256) GTEST_SKIP() << "the descriptor limit is below 256 already";
    rlimit low = was;
    low.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int i = 0; i < 2000; ++i) {
        alive.push_back(plat::Picture::decodePNG(png).picture);
        if (!alive.back()) break;
    }
    ddFileRef f = open(story);
    retitle(f->depot, "Le dragon de deux mille photos");
    const int32_t written = writeShown(*f);
    const int descriptors = openDescriptorCount();
    ::setrlimit(RLIMIT_NOFILE, &was);
    ASSERT_EQ(alive.size(), 2000u);
    for (const plat::PictureRef& p : alive) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->encodedForm()->inFile());
    }
    EXPECT_GT(written, 0);
    EXPECT_LT(descriptors, 256);
    for (const auto& box : plat::testing::shownMessageBoxes()) ADD_FAILURE() << box.text;
    std::vector<uint8_t> back;
    ASSERT_TRUE(alive[1999]->encodedForm()->read(back));
    EXPECT_EQ(back, png);
    alive.clear();
    expectPhotosIn(story);
}

// What the temporary folder is while a story is opened and saved, made in a
// child process (its limits, mounts and environment its own); false when it
// cannot be made there. Its disk may take the file aside again before the
// save (a limit of the process's own, which would hold the save too).
struct TemporaryFolderTrouble {
    const char* what;
    std::function<bool(const std::filesystem::path& scratch)> make;
    std::function<void()> beforeTheSave;
};
const TemporaryFolderTrouble kTroubles[] = {
    {"not there",
     [](const std::filesystem::path& scratch) {
         return ::setenv("TMPDIR", (scratch / "gone").c_str(), 1) == 0;
     },
     nullptr},
    {"on a disk that takes no file past 100 KiB (the file aside refused partway through each photo)",
     [](const std::filesystem::path&) {
         ::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
         limit.rlim_cur = 100 * 1024;
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
     },
     [] {
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         ::setrlimit(RLIMIT_FSIZE, &limit);
     }},
    {"on a full disk (a memory disk of 12 KiB, root only)",
     [](const std::filesystem::path& scratch) {
         const std::filesystem::path full = scratch / "full";
         std::error_code ec;
         std::filesystem::create_directories(full, ec);
         return !ec && ::unshare(CLONE_NEWNS) == 0 &&
                ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                ::mount("jux-test", full.c_str(), "tmpfs", 0, "size=12k") == 0 &&
                ::setenv("TMPDIR", full.c_str(), 1) == 0;
     },
     nullptr},
};

TEST_F(StoryPictureFile, WithoutAUsableTemporaryFolderThePhotosAreHeldInMemoryAndSaved) {
    for (const TemporaryFolderTrouble& trouble : kTroubles) {
        SCOPED_TRACE(std::string("the temporary folder ") + trouble.what);
        SetUp();
        ASSERT_EQ(plat::KeptBytes::asideFilesOpen(), 0) << "bytes kept earlier hold a file aside";
        const std::string answer = plat::testing::inChildProcess([&]() -> std::string {
            if (!trouble.make(folder.path())) return "not made here";
            plat::testing::clearMessageBoxes();
            std::string out;
            auto f = ddFile::make();
            f->linkDirect(story, "", "");
            if (readShown(*f).count <= 0 || f->readFailed()) out += "not read\n";
            const std::vector<pBitmapRef> photos = photosOf(f->depot);
            out += "photos " + std::to_string(photos.size()) + "\n";
            for (size_t i = 0; i < photos.size() && i < kPhotos; ++i) {
                out += "photo " + std::to_string(i) + ": ";
                const plat::KeptBytesRef png = photos[i]->pic ? photos[i]->pic->encodedForm() : nullptr;
                std::vector<uint8_t> back;
                if (!photos[i]->pic) out += "left out\n";
                else if (!png) out += "no PNG kept\n";
                else out += std::string(png->inFile() ? "in a file aside" : "in memory") +
                            (png->read(back) && back == photoPngs()[i] ? ", its PNG\n" : ", other bytes\n");
            }
            out += "files aside " + std::to_string(plat::KeptBytes::asideFilesOpen()) + "\n";
            if (trouble.beforeTheSave) trouble.beforeTheSave();
            // Retitled, so that the story read back below is the one saved here.
            retitle(f->depot, "Le dragon sans dossier");
            out += writeShown(*f) > 0 ? "saved\n" : "not saved\n";
            for (const auto& box : plat::testing::shownMessageBoxes()) out += "box: " + box.text + "\n";
            return out;
        });
        if (answer == "not made here") {
            std::cout << "[  NOTE    ] the temporary folder " << trouble.what << ": cannot be made here\n";
            continue;
        }
        std::string want = "photos " + std::to_string(kPhotos) + "\n";
        for (size_t i = 0; i < kPhotos; ++i) want += "photo " + std::to_string(i) + ": in memory, its PNG\n";
        want += "files aside 0\nsaved\n";
        EXPECT_EQ(answer, want);
        EXPECT_NE(folder.read("story.jux").find("Le dragon sans dossier"), std::string::npos);
        expectPhotosIn(story);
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
        ASSERT_EQ(photos.size(), kPhotos);
        for (size_t i = 0; i < kPhotos; ++i) EXPECT_EQ(photos[i]->pic != nullptr, i != 1) << i;
        bool titled = false;
        for (int32_t i = 1; i <= f->depot->lastIndex(); ++i)
            if (auto t = f->depot->getV(i).objectAs<pPlainString>()) titled = t->text == "Le dragon";
        EXPECT_TRUE(titled);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        // Told once, without asking for another file: the story is open.
        EXPECT_EQ(shown, "“story.jux”" + fileUtils::MU("fileStoryPictureLeftOut"));
        // The read itself shows nothing: the box comes back in its report.
        plat::testing::clearMessageBoxes();
        auto g = ddFile::make();
        g->linkDirect(story, "", "");
        const ddReadReport report = g->read();
        EXPECT_EQ(report.picturesLeftOut, 1);
        EXPECT_EQ(report.box.text, shown);
        EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    }
}

}  // namespace
