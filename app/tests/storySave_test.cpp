// Saving a real story from its window's shortcut, in both editions: a story
// file its owner marked read-only (whoever runs the program, root included)
// is never saved over; the write-error box names the story and says why in
// the edition's language, with the system's error code. Save As offers the
// story type by the name a person reads.
#include "IdeaStoryFixture.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/demo/bookStoryContent.h"
#include "app/drelMenubar.h"
#include "platform/core/FileFaults.h"
#include "store/textHook.h"
#include "platform/gui/Menus.h"
#include "story/zoneViews.h"

using namespace ideaStoryTest;

namespace {

std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StorySave : public IdeaStory {
protected:
    void SetUp() override {
        IdeaStory::SetUp();
        // The book layout, whose pages a real story's save writes too.
        zoneViews::setMaker("DREL_LAYOUT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
            return std::static_pointer_cast<kivView>(drelLayoutView::make(id));
        });
        // The story windows show the application's bar and its shortcuts.
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    }
    void TearDown() override {
        IdeaStory::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, StorySave, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(StorySave, AStoryMarkedReadOnlyIsNotSavedOverAndTheBoxSaysWhy) {
    auto d = newStory();
    plat::testing::clearMessageBoxes();
    const std::filesystem::path file = saveAs(d, "Conte.jux");
    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    const auto& filter = plat::testing::shownFileDialogs()[0].filters.at(0);
    EXPECT_EQ(filter.name, lang() == 0 ? "Story" : "Histoire");
    EXPECT_EQ(filter.extensions, std::vector<std::string>{"jux"});

    ::chmod(file.c_str(), 0444);
    const std::string before = bytesOf(file);
    project(d)->findField("tplTit")->setValue("Le dragon");
    d->changedWithoutUndo();
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text,
              lang() == 0 ? "Cannot write the file [Conte.jux]\n\nThis may be because of access restrictions, or "
                            "because the file belongs to another user. (the file is read-only, error 13)\nPlease "
                            "try saving it under another name or in another place."
                          : "Impossible d'écrire dans le fichier [Conte.jux]\n\nCela vient peut-être de "
                            "restrictions d'accès, ou le fichier appartient à un autre utilisateur. (le fichier "
                            "est en lecture seule, erreur 13)\nEnregistre-le plutôt sous un autre nom ou à "
                            "un autre endroit.");
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(d->changed());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // Once its owner allows it again, the same shortcut saves it.
    plat::testing::clearMessageBoxes();
    ::chmod(file.c_str(), 0644);
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_FALSE(d->changed());
    EXPECT_NE(bytesOf(file), before);
    d->close();
}

// Every write, flush, rename and read of a save and an open of a real story
// (three chapters, the covers' pictures and a page's, two cards) fails in
// turn (the Nth of its kind, N from 1 until the operation needs no more than
// N-1): after each, the story file is the old version or the new one whole,
// a save that failed says so and leaves the story changed, an open that
// failed opens nothing, and no temporary file is left.
TEST_P(StorySave, AFaultAtAnyFileCallLeavesTheOldStoryOrTheNewOneWhole) {
    auto d = newStory();
    ASSERT_TRUE(bookStory::write(*d));
    const std::vector<std::string> labels = {lang() == 0 ? "NAME(S)" : "NOM(S)"};
    for (const char* name : {"Amara Okafor", "The Humming Stone"})
        d->hazardHasHappened(31, "P", cardOf({name}), cardOf(labels));
    const int32_t cards = cardCount(sheet(d, 0));
    ASSERT_GE(cards, 2);
    plat::testing::clearMessageBoxes();
    const std::filesystem::path file = saveAs(d, "Conte.jux");
    ASSERT_TRUE(std::filesystem::exists(file));
    auto entries = [&] { return std::distance(std::filesystem::directory_iterator(file.parent_path()), {}); };
    int calls = 0, failAt = 0;
    plat::FileCall kind = plat::FileCall::Write;
    bool injecting = true;
    plat::setFileFaultHook([&](plat::FileCall call) {
        if (!injecting || call != kind) return 0;
        return ++calls == failAt ? EIO : 0;
    });
    int faultsTried = 0;
    std::string tried;  // how many faults of each kind, for the log
    // Counts a fault tried; once a call was reached by no fault, notes how
    // many of its kind were tried and answers that the kind is done.
    auto kindDone = [&](bool faulted) {
        if (faulted) {
            ++faultsTried;
            return false;
        }
        tried += " " + std::to_string(failAt - 1);
        return true;
    };
    int version = 0;
    std::string savedTitle = projectValue(d, "tplTit");
    for (const plat::FileCall k : {plat::FileCall::Write, plat::FileCall::Sync, plat::FileCall::Rename}) {
        kind = k;
        for (failAt = 1;; ++failAt) {
            SCOPED_TRACE("save, fault of kind " + std::to_string(int(k)) + " at call " + std::to_string(failAt));
            calls = 0;
            const std::string before = bytesOf(file);
            const std::string title = "Le dragon " + std::to_string(++version);
            project(d)->findField("tplTit")->setValue(title);
            d->changedWithoutUndo();
            plat::testing::clearMessageBoxes();
            const bool saved = d->save();
            const bool faulted = calls >= failAt;
            EXPECT_EQ(entries(), 1);  // no temporary file left
            if (saved) {
                EXPECT_FALSE(d->changed());
                EXPECT_NE(bytesOf(file), before);
                savedTitle = title;
            } else {
                EXPECT_TRUE(faulted);
                EXPECT_TRUE(d->changed());
                EXPECT_EQ(bytesOf(file), before);
                EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
            }
            // What is on disk opens whole, with the title last saved.
            injecting = false;
            auto back = openStory(file);
            injecting = true;
            ASSERT_TRUE(back && !back->errorReadingDoc);
            EXPECT_EQ(projectValue(back, "tplTit"), savedTitle);
            EXPECT_EQ(cardCount(sheet(back, 0)), cards);
            back->setChanged(false);
            back->close();
            if (kindDone(faulted)) break;
        }
    }
    // The open: the Nth read fails.
    kind = plat::FileCall::Read;
    for (failAt = 1;; ++failAt) {
        SCOPED_TRACE("open, fault at read " + std::to_string(failAt));
        calls = 0;
        plat::testing::clearMessageBoxes();
        auto back = openStory(file);
        const bool faulted = calls >= failAt;
        ASSERT_TRUE(back);
        if (faulted) {
            EXPECT_TRUE(back->errorReadingDoc);
            EXPECT_FALSE(plat::testing::shownMessageBoxes().empty());
        } else {
            ASSERT_FALSE(back->errorReadingDoc);
            EXPECT_EQ(projectValue(back, "tplTit"), savedTitle);
        }
        if (!back->errorReadingDoc) {
            back->setChanged(false);
            back->close();
        }
        if (kindDone(faulted)) break;
    }
    plat::setFileFaultHook(nullptr);
    EXPECT_EQ(entries(), 1);
    // Writes, flushes, renames, reads.
    std::printf("[ faults  ] %d faults tried (write, sync, rename, read:%s)\n", faultsTried, tried.c_str());
    d->setChanged(false);
    d->close();
}

// A story on a USB key (a small disk of the test's own mounted on a folder,
// its writes slowed to a key's pace), the key unmounted under the open
// story: between saves, Save says the disk is gone, writes nothing in the
// folder left behind and offers Save As; during a save, the save says its
// disk went, and the file on the key is the one saved before, with no
// temporary file beside it; its mount folder removed with it (as the desktop
// does), Save says the disk is gone too, and a folder of the computer's own
// disk removed is told as a folder missing.
// Each time the story stays open, changed and as it was in memory, and is
// saved elsewhere whole.
TEST_P(StorySave, AStoryOnAKeyTakenAwayKeepsItsFileWholeAndIsSavedElsewhere) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test mounts a disk of its own";
    // The mounts are this thread's own, in a namespace of its own.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "this system lets the test mount no disk";
    const fs::path key = scratch->file("key");
    fs::create_directories(key);
    auto plugIn = [&] { return ::mount("jux-key", key.c_str(), "tmpfs", 0, "size=16m") == 0; };
    auto takeOut = [&] { return ::umount2(key.c_str(), MNT_DETACH) == 0; };
    struct Leave {
        fs::path key;
        ~Leave() {
            while (::umount2(key.c_str(), MNT_DETACH) == 0) {}
            plat::setFileWritePace(0);
            plat::setFileFaultHook(nullptr);
        }
    } leave{key};
    auto d = newStory();
    ASSERT_TRUE(bookStory::write(*d));
    std::string title = projectValue(d, "tplTit");
    auto edit = [&](const std::string& to) {
        project(d)->findField("tplTit")->setValue(to);
        d->changedWithoutUndo();
        title = to;
    };
    // Saved elsewhere after the refusal: it opens with the title last set.
    auto savedElsewhere = [&](const std::string& name) {
        const fs::path elsewhere = saveAs(d, name);
        EXPECT_FALSE(d->changed());
        auto back = openStory(elsewhere);
        ASSERT_TRUE(back && !back->errorReadingDoc);
        EXPECT_EQ(projectValue(back, "tplTit"), title);
        back->setChanged(false);
        back->close();
    };
    auto boxes = [] { return plat::testing::shownMessageBoxes(); };
    plat::setFileWritePace(2 << 20);  // a key's 2 MB a second

    SCOPED_TRACE("between saves");
    ASSERT_TRUE(plugIn());
    saveAs(d, "key/Conte.jux");
    ASSERT_TRUE(fs::exists(key / "Conte.jux"));
    ASSERT_TRUE(takeOut());
    edit("Le dragon");
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextMessageBoxes({1});  // Cancel
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, fileUtils::quotedName(d->f->docName) + fileUtils::MU("fileDiskGone"));
    EXPECT_EQ(boxes()[0].explanation, fileUtils::MU("fileDiskGoneWhy") + " " + key.string());
    EXPECT_TRUE(fs::is_empty(key));
    EXPECT_TRUE(d->changed());
    EXPECT_EQ(projectValue(d, "tplTit"), "Le dragon");
    ASSERT_NO_FATAL_FAILURE(savedElsewhere("elsewhere.jux"));

    SCOPED_TRACE("during a save");
    ASSERT_TRUE(plugIn());
    saveAs(d, "key/Conte.jux");
    // The key's own folder, held to read it once it is taken out.
    const int onKey = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(onKey, 0);
    auto keyFile = [&] {
        std::string bytes;
        const int fd = ::openat(onKey, "Conte.jux", O_RDONLY | O_CLOEXEC);
        char buffer[65536];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, size_t(n));
        if (fd >= 0) ::close(fd);
        return bytes;
    };
    const std::string before = keyFile();
    ASSERT_FALSE(before.empty());
    edit("Le dragon bleu");
    int writes = 0;
    plat::setFileFaultHook([&](plat::FileCall call) {
        if (call == plat::FileCall::Write && ++writes == 3) {
            EXPECT_TRUE(takeOut());
        }
        return 0;
    });
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    plat::setFileFaultHook(nullptr);
    ASSERT_GE(writes, 3);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find(fileUtils::MU("fileWhyDiskGone")), std::string::npos) << boxes()[0].text;
    EXPECT_TRUE(fs::is_empty(key));
    EXPECT_EQ(keyFile(), before);
    int entries = 0;
    if (DIR* listed = ::fdopendir(::dup(onKey))) {
        while (const dirent* e = ::readdir(listed)) entries += e->d_name[0] != '.' || std::string(e->d_name).size() > 2;
        ::closedir(listed);
    }
    ::close(onKey);
    EXPECT_EQ(entries, 1);  // the story, no temporary file
    EXPECT_TRUE(d->changed());
    EXPECT_EQ(projectValue(d, "tplTit"), "Le dragon bleu");
    ASSERT_NO_FATAL_FAILURE(savedElsewhere("elsewhere2.jux"));

    // The desktop removes a key's mount folder as the key goes: the disk is
    // gone as well.
    SCOPED_TRACE("its mount folder removed with it");
    ASSERT_TRUE(plugIn());
    saveAs(d, "key/Conte.jux");
    ASSERT_TRUE(takeOut());
    ASSERT_TRUE(fs::remove(key));
    edit("Le dragon vert");
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextMessageBoxes({1});
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, fileUtils::quotedName(d->f->docName) + fileUtils::MU("fileDiskGone"));
    EXPECT_FALSE(fs::exists(key));
    EXPECT_TRUE(d->changed());
    ASSERT_NO_FATAL_FAILURE(savedElsewhere("elsewhere3.jux"));

    // A folder of the same disk removed is no disk gone: the box says the
    // folder is not there.
    SCOPED_TRACE("a folder of the computer's own disk removed");
    fs::create_directories(scratch->file("folder"));
    saveAs(d, "folder/Conte.jux");
    fs::remove_all(scratch->file("folder"));
    edit("Le dragon rouge");
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+S", d->theWindow().get()));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find(fileUtils::MU("fileWhyMissing")), std::string::npos) << boxes()[0].text;
    EXPECT_TRUE(d->changed());
    ASSERT_NO_FATAL_FAILURE(savedElsewhere("elsewhere4.jux"));
    d->setChanged(false);
    d->close();
}

}  // namespace
