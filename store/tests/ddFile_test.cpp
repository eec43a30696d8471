// The store file binding: binding, reads that fail, and saves that must never
// destroy the old file (interrupted at every byte, names too long, a second
// save or an edit from a yield while the store is written, a file that may
// not be written, for root too, or that is no file) nor a link; every
// failure's box gives the reason and the code of the call that failed.
#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "StoreFileTestSupport.h"
#include "StoreTestSupport.h"
#include "platform/io/SafeSave.h"
#include "platform/io/TempFiles.h"
#include "testkit/ChildProcess.h"
#include "testkit/TestSupport.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "foundation/trace.h"
#include "store/ddFile.h"
#include "store/textHook.h"
#include "store/fileMessages.h"
#include "store/ddUtils.h"
#include "store/pBitmap.h"
#include "store/storeValues.h"

namespace {

// The save of another program, which takes no lock: a new file renamed over
// the old one.
void replaceWithoutLock(const plat::FolderItem& file, const std::string& text) {
    const std::filesystem::path made = file.path().string() + ".other";
    { std::ofstream(made, std::ios::binary) << text; }
    std::filesystem::rename(made, file.path());
}

// Passes writes on until `budget` bytes were written, then fails them all.
class FailingStream : public plat::BinaryStream {
public:
    FailingStream(std::shared_ptr<plat::BinaryStream> inner, int64_t budget) : inner_(std::move(inner)), budget_(budget) {}
    int64_t Position() const override { return inner_->Position(); }
    void setPosition(int64_t pos) override { inner_->setPosition(pos); }
    int64_t Length() const override { return inner_->Length(); }
    void setLength(int64_t n) override { inner_->setLength(n); }
    std::string Read(int64_t n) override { return inner_->Read(n); }
    void Write(const std::string& bytes) override {
        int64_t take = std::min<int64_t>(int64_t(bytes.size()), budget_);
        budget_ -= take;
        inner_->Write(bytes.substr(0, size_t(take)));
        if (take < int64_t(bytes.size())) writeError = true;
    }
    void Close() override {
        inner_->Close();
        writeError = writeError || inner_->writeError;
    }

private:
    std::shared_ptr<plat::BinaryStream> inner_;
    int64_t budget_;
};

// A disk that goes away after some bytes (a USB key pulled): its reads then
// fail with EIO, as the system tells them.
class VanishingDisk : public plat::BinaryStream {
public:
    VanishingDisk(std::shared_ptr<plat::BinaryStream> inner, int64_t budget, int code = EIO)
        : inner_(std::move(inner)), budget_(budget), code_(code) {}
    int64_t Position() const override { return inner_->Position(); }
    void setPosition(int64_t pos) override { inner_->setPosition(pos); }
    int64_t Length() const override { return inner_->Length(); }
    void setLength(int64_t n) override { inner_->setLength(n); }
    std::string Read(int64_t n) override {
        const int64_t take = std::min(n, budget_);
        budget_ -= take;
        std::string got = inner_->Read(take);
        if (take < n) {
            readError = true;
            if (errorCode == 0) errorCode = code_;
        }
        return got;
    }
    void Write(const std::string& bytes) override { inner_->Write(bytes); }
    void Close() override { inner_->Close(); }

private:
    std::shared_ptr<plat::BinaryStream> inner_;
    int64_t budget_;
    int code_;
};

class StoreFileBinding : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestValues();
        plat::testing::clearMessageBoxes();
        ddIDRef page = dd->asID("page");
        for (int i = 0; i < 30; ++i)
            dd->directAdd(page, dd->asIDsystem("P" + std::to_string(i % 4)),
                          plat::Variant(std::make_shared<TestText>("value " + std::to_string(i))));
        target = plat::FolderItem(folder.file("story.jux"));
    }
    void TearDown() override {
        BinaryFile::streamFilter = nullptr;
        ddUtils::yieldHook = nullptr;
        ddUtils::progressTotalHook = nullptr;
    }
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        return names;
    }
    plat::testing::ScratchAppFolder folder;
    ddDepotRef dd = ddDepot::make();
    plat::FolderItem target;
};

TEST_F(StoreFileBinding, LinkDirectDefaults) {
    auto f = ddFile::make();
    ASSERT_TRUE(f->depot);
    EXPECT_FALSE(f->linkDirect(std::string(), "", ""));
    EXPECT_EQ(f->fileExt, ".dd");
    EXPECT_TRUE(f->linkDirect(target, "application/kiv", ".jux"));
    EXPECT_TRUE(f->linkDirect(target, "", ""));
    EXPECT_EQ(f->fileType, "application/kiv");
    EXPECT_EQ(f->fileExt, ".jux");
    EXPECT_EQ(readShown(*f).count, 0);  // nothing there yet
    EXPECT_EQ(writeShown(*ddFile::make()), 0);  // not bound
}

// The binding shows nothing itself: a write that fails gives its box back
// for the caller to show, and the next write that succeeds clears it.
TEST_F(StoreFileBinding, AFailedWriteGivesItsBoxBackAndShowsNone) {
    plat::testing::clearMessageBoxes();
    std::filesystem::create_directory(target.path());  // a folder where the story should be
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    EXPECT_EQ(f->write(), 0);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_EQ(f->writeFailure().text,
              fileMessages::writeErrorText(target, 0, "fileWhyNotAFile, fileWhyCode " + std::to_string(EISDIR)));
    std::filesystem::remove(target.path());
    EXPECT_GT(f->write(), 0);
    EXPECT_TRUE(f->writeFailure().empty());
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

TEST_F(StoreFileBinding, WriteThenReadGivesTheStoreBack) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    // An older, longer file is replaced whole.
    { std::ofstream(target.path(), std::ios::binary) << std::string(10000, 'x'); }
    int32_t count = writeShown(*f);
    EXPECT_EQ(count, 2 + 2 * 5 + 5 * 30);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});
    EXPECT_EQ(target.Length(), int64_t(writeToMemory(dd).bytes.size()));

    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_EQ(readShown(*g).count, count);
    EXPECT_FALSE(g->readFailed());
    EXPECT_EQ(g->depot->lastIndex(), 30);
    EXPECT_EQ(g->depot->getV(30).objectAs<TestText>()->text, "value 29");
}

TEST_F(StoreFileBinding, SaveInterruptedAtAnyByteLeavesTheOldFileUnchanged) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    std::string before = folder.read("story.jux");
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    size_t full = writeToMemory(dd).bytes.size();

    for (int64_t budget = 0; budget < int64_t(full); budget += 7) {
        SCOPED_TRACE(budget);
        plat::testing::clearMessageBoxes();
        BinaryFile::streamFilter = [budget](std::shared_ptr<plat::BinaryStream> s) {
            return std::make_shared<FailingStream>(std::move(s), budget);
        };
        EXPECT_EQ(writeShown(*f), 0);
        EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);  // the write-error box
        EXPECT_EQ(folder.read("story.jux"), before);
        EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});
    }
    BinaryFile::streamFilter = nullptr;
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_GT(readShown(*g).count, 0);
    EXPECT_EQ(g->depot->lastIndex(), 30);
    // Without the failure the save goes through.
    EXPECT_GT(writeShown(*f), 0);
    EXPECT_EQ(folder.read("story.jux").size(), full);
}

// A save cut short by the end of the program (here a child process that ends
// in the middle of the write) leaves its temporary file; the story's next
// save removes it, and nothing else. The new file reaches the disk before the
// rename, the folder after it.
TEST_F(StoreFileBinding, TheNextSaveRemovesWhatAnInterruptedSaveLeftAndFlushesInOrder) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    const std::string saved = folder.read("story.jux");
    const std::string answer = plat::testing::inChildProcess([&] {
        BinaryFile::streamFilter = [](std::shared_ptr<plat::BinaryStream> s) {
            struct Dying : FailingStream {
                using FailingStream::FailingStream;
                void Write(const std::string& bytes) override {
                    FailingStream::Write(bytes);
                    if (writeError) ::_exit(0);
                }
            };
            return std::make_shared<Dying>(std::move(s), 40);
        };
        writeShown(*f);
        return std::string("not cut short");
    });
    EXPECT_EQ(answer, "");
    ASSERT_EQ(folderNames().size(), 2u);  // the story and the temporary file
    EXPECT_EQ(folder.read("story.jux"), saved);
    folder.touch(".story.jux.tmp");    // not a name the saves give
    folder.touch(".other.jux.1-1.tmp");  // another story's

    std::vector<std::string> flushed;
    plat::setSyncObserver([&](const plat::FolderItem& item) {
        flushed.push_back(item.path() == folder.path() ? "folder" : item.Name() == "story.jux" ? "story" : "temporary");
        flushed.back() += folder.read("story.jux") == saved ? " (old story)" : " (new story)";
    });
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    EXPECT_GT(writeShown(*f), 0);
    plat::setSyncObserver(nullptr);
    EXPECT_EQ(flushed, (std::vector<std::string>{"temporary (old story)", "folder (new story)"}));
    std::vector<std::string> names = folderNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".other.jux.1-1.tmp", ".story.jux.tmp", "story.jux"}));
}

TEST_F(StoreFileBinding, ASaveThatCannotStartNamesTheStoryFile) {
    // The folder went away: not even the temporary file beside the story can be made.
    plat::FolderItem gone(folder.file("gone") / "my story.jux");
    auto f = ddFile::make(dd);
    f->linkDirect(gone, "", ".jux");
    EXPECT_EQ(writeShown(*f), 0);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    const std::string& box = plat::testing::shownMessageBoxes()[0].text;
    EXPECT_NE(box.find("my story.jux"), std::string::npos) << box;
    EXPECT_EQ(box.find(".tmp"), std::string::npos) << box;  // not the hidden temporary file
    // The reason and the code are those of the temporary file's creation.
    EXPECT_NE(box.find("\n\nfileWhyMissing, fileWhyCode " + std::to_string(ENOENT) + "\n"), std::string::npos) << box;
}

TEST_F(StoreFileBinding, ASaveOverWhatMayNotBeReplacedIsRefusedAndChangesNothing) {
    auto f = ddFile::make(dd);
    f->linkDirect(plat::FolderItem(folder.file("marked.jux")), "", "");
    ASSERT_GT(writeShown(*f), 0);
    ::chmod(folder.file("marked.jux").c_str(), 0444);
    std::filesystem::create_symlink("marked.jux", folder.file("link.jux"));
    std::filesystem::create_directories(folder.file("shelf.jux") / "inside");
    ASSERT_EQ(::mkfifo(folder.file("pipe.jux").c_str(), 0666), 0);
    const std::string marked = folder.read("marked.jux");
    const auto names = folderNames();
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    const struct {
        const char* name;
        const char* reason;
        int code;
    } cases[] = {
        // Root may write any file; one its owner marked read-only is kept all the same.
        {"marked.jux", "fileWhyReadOnly", EACCES},
        {"link.jux", "fileWhyReadOnly", EACCES},
        {"shelf.jux", "fileWhyNotAFile", EISDIR},
        {"pipe.jux", "fileWhyNotAFile", EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::testing::clearMessageBoxes();
        auto g = ddFile::make(dd);
        g->linkDirect(plat::FolderItem(folder.file(c.name)), "", "");
        EXPECT_EQ(writeShown(*g), 0);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string& box = plat::testing::shownMessageBoxes()[0].text;
        // Only a read-only file is a matter of access.
        const fileMessages::Cause cause = c.code == EACCES ? fileMessages::Cause::Access : fileMessages::Cause::Other;
        EXPECT_EQ(box, fileMessages::writeErrorText(plat::FolderItem(folder.file(c.name)), 0,
                                             std::string(c.reason) + ", fileWhyCode " + std::to_string(c.code), cause));
        EXPECT_EQ(folderNames(), names);
        EXPECT_EQ(folder.read("marked.jux"), marked);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.jux")));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("pipe.jux")));
}

TEST_F(StoreFileBinding, ASaveThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    std::filesystem::create_directories(folder.file("shelf"));
    std::filesystem::create_symlink("shelf/story.jux", target.path());
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);  // a link to nothing: the file it names is made
    ::chmod(folder.file("shelf/story.jux").c_str(), 0640);
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    ASSERT_GT(writeShown(*f), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(target.path()));
    EXPECT_EQ(std::filesystem::read_symlink(target.path()), "shelf/story.jux");
    EXPECT_EQ(folderNames().size(), 2u);  // the link and the shelf, no temporary file
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("shelf")),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(std::filesystem::status(folder.file("shelf/story.jux")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    auto g = ddFile::make();
    g->linkDirect(plat::FolderItem(folder.file("shelf/story.jux")), "", "");
    EXPECT_GT(readShown(*g).count, 0);
    EXPECT_EQ(g->depot->lastIndex(), 31);
}

// Run as root (as CI runs), the same saves made by an ordinary user.
TEST_F(StoreFileBinding, AnOrdinaryUserSavesWhatHeMayWriteAndNothingElse) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test becomes an ordinary user in a child";
    const std::filesystem::path home = folder.file("home");
    std::filesystem::create_directories(home);
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    const struct {
        const char* name;
        mode_t mode;
        bool his;
        const char* answer;
    } cases[] = {
        {"his.jux", 0644, true, "saved"},
        {"his-marked.jux", 0444, true, "(fileWhyReadOnly, fileWhyCode 13)"},
        {"roots.jux", 0644, false, "(fileWhyReadOnly, fileWhyCode 13)"},
    };
    for (const auto& c : cases) {
        std::ofstream(home / c.name) << c.name;
        ::chmod((home / c.name).c_str(), c.mode);
        if (c.his) {
            ASSERT_EQ(::chown((home / c.name).c_str(), plat::testing::kNobodyUser, plat::testing::kNobodyGroup), 0);
        }
    }
    ASSERT_EQ(::chown(home.c_str(), plat::testing::kNobodyUser, plat::testing::kNobodyGroup), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string answer = plat::testing::inChildProcess([&] {
            if (!plat::testing::becomeNobody()) return std::string("not nobody");
            plat::testing::clearMessageBoxes();
            auto f = ddFile::make(dd);
            f->linkDirect(plat::FolderItem(home / c.name), "", "");
            if (writeShown(*f) > 0) return std::string("saved");
            const auto& boxes = plat::testing::shownMessageBoxes();
            if (boxes.size() != 1) return "boxes: " + std::to_string(boxes.size());
            const std::string& box = boxes[0].text;
            const size_t open = box.rfind('(');
            return open == std::string::npos ? box : box.substr(open, box.find(')', open) + 1 - open);
        });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(folder.read("home/" + std::string(c.name)) == c.name, std::string(c.answer) != "saved");
    }
}

// A file its saver may write, in a folder he may not write in (the
// temporary file cannot be made there): the box names the folder, and no
// sentence says the file belongs to another user. Needs root, to be the
// ordinary user.
TEST_F(StoreFileBinding, AFolderThatMayNotBeWrittenInIsNamedInTheBox) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the saver is another, ordinary user";
    const std::filesystem::path locked = folder.file("locked");
    std::filesystem::create_directories(locked);
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(locked, std::filesystem::perms(0755));
    const plat::FolderItem story(locked / "story.jux");
    std::ofstream(story.path()) << "his";
    ASSERT_EQ(::chown(story.path().c_str(), plat::testing::kNobodyUser, plat::testing::kNobodyGroup), 0);
    const std::string answer = plat::testing::inChildProcess([&] {
        if (!plat::testing::becomeNobody()) return std::string("not nobody");
        plat::testing::clearMessageBoxes();
        auto f = ddFile::make(dd);
        f->linkDirect(story, "", "");
        if (writeShown(*f) > 0) return std::string("saved");
        const auto& boxes = plat::testing::shownMessageBoxes();
        return boxes.size() == 1 ? boxes[0].text : "boxes: " + std::to_string(boxes.size());
    });
    EXPECT_EQ(answer, fileMessages::writeErrorText(story, 0,
                                            "fileWhyFolderNotWritable: " + locked.string() + ", fileWhyCode " +
                                                std::to_string(EACCES)));
    EXPECT_EQ(folder.read("locked/story.jux"), "his");
}

// A member of a story's group saves it (owner and group 4242, mode 664, in
// the group's folder): the box says first that the story's owner changes
// (only root may keep it); Cancel replaces nothing, Replace saves it, with
// its group and mode kept. Needs root, to be the member.
TEST_F(StoreFileBinding, ASaveThatChangesTheOwnerAsksFirst) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the saver is another user of the story's group";
    constexpr uid_t kOwner = 4242, kMember = 4243;
    constexpr gid_t kGroup = 4242;
    const std::filesystem::path shared = folder.file("class");
    std::filesystem::create_directories(shared);
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    ASSERT_EQ(::chown(shared.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0775), 0);
    const plat::FolderItem story(shared / "story.jux");
    std::ofstream(story.path()) << "the owner's";
    ASSERT_EQ(::chown(story.path().c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(story.path().c_str(), 0664), 0);
    // The binding asks no one itself: the question goes to the caller's
    // askOwner, and without one nothing is replaced and nothing shown.
    {
        const std::string shown = plat::testing::inChildProcess([&] {
            const gid_t groups[] = {kGroup};
            if (::setgroups(1, groups) != 0 || ::setgid(kMember) != 0 || ::setuid(kMember) != 0)
                return std::string("not the member");
            plat::testing::clearMessageBoxes();
            auto f = ddFile::make(dd);
            f->linkDirect(story, "", "");
            std::string asked;
            const bool savedUnasked = f->write() > 0;
            const bool savedAsked = f->write(nullptr, [&asked](const FileBox& question) {
                asked = question.text + "|" + question.buttons.at(size_t(question.defaultButton));
                return false;
            }) > 0;
            return std::string(savedUnasked || savedAsked ? "saved" : "not saved") + " " +
                   std::to_string(plat::testing::shownMessageBoxes().size()) + " " + asked + " " +
                   (f->writeFailure().empty() ? "no failure" : "a failure");
        });
        EXPECT_EQ(shown, "not saved 0 “story.jux”fileOwnerChanges|bCancel no failure");
        EXPECT_EQ(folder.read("class/story.jux"), "the owner's");
    }
    for (const int answer : {1, 0}) {
        SCOPED_TRACE(answer == 0 ? "replace" : "cancel");
        const std::string shown = plat::testing::inChildProcess([&] {
            const gid_t groups[] = {kGroup};
            if (::setgroups(1, groups) != 0 || ::setgid(kMember) != 0 || ::setuid(kMember) != 0)
                return std::string("not the member");
            plat::testing::clearMessageBoxes();
            plat::testing::answerNextMessageBoxes({answer});
            auto f = ddFile::make(dd);
            f->linkDirect(story, "", "");
            const bool saved = writeShown(*f) > 0;
            const auto& boxes = plat::testing::shownMessageBoxes();
            return std::string(saved ? "saved" : "not saved") + " " + std::to_string(boxes.size()) + " " +
                   (boxes.empty() ? std::string() : boxes[0].text);
        });
        EXPECT_EQ(shown, std::string(answer == 0 ? "saved" : "not saved") + " 1 “story.jux”fileOwnerChanges");
        struct stat st;
        ASSERT_EQ(::stat(story.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, kGroup);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(st.st_uid, answer == 0 ? kMember : kOwner);
        EXPECT_EQ(folder.read("class/story.jux") == "the owner's", answer != 0);
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(shared)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"story.jux"});
    }
}

// The reason of a file that could not be made in a folder one may write in:
// EPERM and EINVAL are a refused name only on a disk of another system (a
// FAT, exFAT or NTFS key); on this disk EPERM stays a matter of access.
TEST_F(StoreFileBinding, AReasonForANewFileNamesTheFolderOrTheRefusedName) {
    const plat::FolderItem here(folder.path());
    EXPECT_EQ(fileMessages::reasonOfNewFileIn(here, EPERM), "fileWhyAccess, fileWhyCode " + std::to_string(EPERM));
    // A full disk and a read-only one are named by the folder the story is in.
    for (const auto& [code, key] : {std::pair{ENOSPC, "fileWhyFull"}, std::pair{EDQUOT, "fileWhyFull"},
                                    std::pair{EROFS, "fileWhyReadOnlyDisk"}})
        EXPECT_EQ(fileMessages::reasonOfNewFileIn(here, code),
                  std::string(key) + ": " + folder.path().string() + ", fileWhyCode " + std::to_string(code));
    EXPECT_FALSE(fileMessages::isAccessReason(fileMessages::reasonOfNewFileIn(here, EROFS)));
}

TEST_F(StoreFileBinding, AFailedCallsReasonAndCodeReachTheBox) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    const std::string before = folder.read("story.jux");
    // The file grows past what the process may write: the write itself fails.
    const std::string tooBig = plat::testing::inChildProcess([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        plat::testing::clearMessageBoxes();
        if (writeShown(*f) != 0) return std::string("saved");
        const auto& boxes = plat::testing::shownMessageBoxes();
        return boxes.size() == 1 ? boxes[0].text : "boxes: " + std::to_string(boxes.size());
    });
    EXPECT_EQ(tooBig, fileMessages::writeErrorText(target, 0, "fileWhyTooBig, fileWhyCode " + std::to_string(EFBIG)));
    EXPECT_EQ(folder.read("story.jux"), before);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});

    // A disk mounted read-only, whoever asks.
    const std::filesystem::path disk = folder.file("disk");
    std::filesystem::create_directories(disk);
    const std::string readOnly = plat::testing::inChildProcess([&] {
        if (!plat::testing::mountReadOnlyDisk(disk, [&] { std::ofstream(disk / "story.jux") << before; }))
            return std::string("no mount");
        plat::testing::clearMessageBoxes();
        auto g = ddFile::make(dd);
        g->linkDirect(plat::FolderItem(disk / "story.jux"), "", "");
        if (writeShown(*g) != 0) return std::string("saved");
        const auto& boxes = plat::testing::shownMessageBoxes();
        return boxes.size() == 1 ? boxes[0].text : "boxes: " + std::to_string(boxes.size());
    });
    if (readOnly != "no mount") {
        // The box names the disk's folder; no sentence sends anyone to the
        // file's owner.
        EXPECT_EQ(readOnly, fileMessages::writeErrorText(plat::FolderItem(disk / "story.jux"), 0,
                                                  "fileWhyReadOnlyDisk: " + disk.string() + ", fileWhyCode " +
                                                      std::to_string(EROFS)));
    }

    // Reading a file that went away: the code of the open.
    plat::testing::clearMessageBoxes();
    auto g = ddFile::make();
    g->linkDirect(plat::FolderItem(folder.file("gone.jux")), "", "");
    EXPECT_EQ(readShown(*g).count, 0);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text,
              fileMessages::readErrorText(plat::FolderItem(folder.file("gone.jux")), 0,
                                   "fileWhyMissing, fileWhyCode " + std::to_string(ENOENT)));
    // The read-only disk's case did not run: said, never passed.
    if (readOnly == "no mount")
        GTEST_SKIP() << (::geteuid() != 0 ? "needs root: the test mounts a read-only disk"
                                          : "this system lets the test mount no disk");
}

TEST_F(StoreFileBinding, NameTooLongForItsLengthByteRefusesTheSave) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    std::string before = folder.read("story.jux");
    dd->directAdd(dd->asID(std::string(256, 'n')), dd->asIDsystem("X"), 1);
    EXPECT_EQ(writeShown(*f), 0);
    EXPECT_EQ(folder.read("story.jux"), before);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("\n\nfileWhyTextTooLong\n"), std::string::npos)
        << plat::testing::shownMessageBoxes()[0].text;
    // A name of 255 bytes still fits.
    ddDepotRef ok = ddDepot::make();
    ok->asID(std::string(255, 'n'));
    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, writeToMemory(ok).bytes).failed);
    EXPECT_TRUE(back->isValidName(std::string(255, 'n')));
}

TEST_F(StoreFileBinding, EditsAndASecondSaveFromAYieldAreRefusedWhileWriting) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    int yields = 0;
    ddUtils::yieldHook = [&] {
        if (++yields != 10) return;
        EXPECT_TRUE(dd->isBusy());
        EXPECT_EQ(dd->directAdd(dd->asID("page"), dd->asID("page"), 1), ddDepot::kRefused);
        EXPECT_FALSE(dd->directDelete(1));
        EXPECT_FALSE(dd->directUpdate(1, nullptr, nullptr, 5));
        dd->setV(2, 5);
        dd->setDead(3, true);
        dd->directEmptyAll();
        auto second = ddFile::make(dd);
        second->linkDirect(target, "", "");
        EXPECT_EQ(writeShown(*second), 0);
        auto other = BinaryFile::make();
        other->openStream(std::make_shared<plat::MemoryBinaryStream>(), BinaryFile::kReading);
        dd->fileReadBin(other);
        EXPECT_TRUE(other->failed());
    };
    int32_t count = writeShown(*f);
    ddUtils::yieldHook = nullptr;
    EXPECT_EQ(count, 2 + 2 * 5 + 5 * 30);
    EXPECT_FALSE(dd->isBusy());
    EXPECT_EQ(dd->lastIndex(), 30);
    EXPECT_FALSE(dd->isDead(3));
    EXPECT_EQ(dd->getV(2).objectAs<TestText>()->text, "value 1");
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_EQ(readShown(*g).count, count);
}

TEST_F(StoreFileBinding, IdentifiersCannotBeMadeFromAYieldWhileReading) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    bool tried = false;
    ddUtils::yieldHook = [&] {
        if (tried) return;
        tried = true;
        EXPECT_THROW(g->depot->asID("intruder"), plat::IOException);
        EXPECT_THROW(g->depot->asIDsystem(plat::Variant()), plat::IOException);
    };
    EXPECT_GT(readShown(*g).count, 0);
    EXPECT_TRUE(tried);
    EXPECT_FALSE(g->depot->isValidName("intruder"));
}

TEST_F(StoreFileBinding, ProgressTotalsAreTheRecordSlotsAndTheFileLength) {
    std::vector<double> totals;
    ddUtils::progressTotalHook = [&](double total) { totals.push_back(total); };
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    ASSERT_GT(readShown(*g).count, 0);
    ddUtils::progressTotalHook = nullptr;
    EXPECT_EQ(totals, (std::vector<double>{30.0, double(target.Length())}));
}

TEST_F(StoreFileBinding, DamagedAndForeignFilesAreToldApart) {
    auto f = ddFile::make();
    f->linkDirect(target, "", "");
    { std::ofstream(target.path(), std::ios::binary) << readDataFile("two_records.dd").substr(0, 50); }
    EXPECT_EQ(readShown(*f).count, 0);
    EXPECT_TRUE(f->readFailed());
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);  // the read-error box
    EXPECT_EQ(f->depot->lastIndex(), 0);

    plat::testing::clearMessageBoxes();
    { std::ofstream(target.path(), std::ios::binary) << "Hello, this is not a story"; }
    EXPECT_EQ(readShown(*f).count, 1);
    EXPECT_EQ(f->readFailure(), "not a store file");
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    std::filesystem::remove(target.path());
    EXPECT_EQ(readShown(*f).count, 0);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
}

}  // namespace

namespace {

// A store of one record, told apart from the others by its text.
ddDepotRef storeOf(const std::string& text) {
    ddDepotRef d = ddDepot::make();
    d->directAdd(d->asID("page"), d->asIDsystem("P0"), plat::Variant(std::make_shared<TestText>(text)));
    return d;
}

}  // namespace

// Two saves of one file never interleave: a save that starts while another
// writes finds its lock and replaces nothing; the writer asks (conflicted)
// or is told the file is in use. Once the first is done, the second may go.
TEST_F(StoreFileBinding, ASaveThatMeetsAnotherSavesLockReplacesNothing) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    const std::string before = folder.read("story.jux");
    auto g = ddFile::make(storeOf("the other window's"));
    g->linkDirect(target, "", "");
    bool met = false, conflicted = false;
    ddUtils::yieldHook = [&] {
        if (met) return;
        met = true;
        EXPECT_EQ(writeShown(*g, &conflicted), 0);
        EXPECT_TRUE(conflicted);
        EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
        EXPECT_EQ(writeShown(*g), 0);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("fileWhySavedElsewhere, fileWhyCode " +
                                                                  std::to_string(EWOULDBLOCK)),
                  std::string::npos);
        EXPECT_EQ(folder.read("story.jux"), before);
    };
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    EXPECT_GT(writeShown(*f), 0);
    ddUtils::yieldHook = nullptr;
    ASSERT_TRUE(met);
    const std::string first = folder.read("story.jux");
    EXPECT_NE(first, before);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});
    // The lock went with the first save.
    EXPECT_GT(writeShown(*g, &conflicted), 0);
    EXPECT_FALSE(conflicted);
    EXPECT_NE(folder.read("story.jux"), first);
}

// The file saved meanwhile by a writer that takes no lock (another computer,
// another program), or since this binding last read or wrote it: a write
// that may ask replaces nothing until the writer accepted the version on disk.
TEST_F(StoreFileBinding, AFileSavedByAnotherIsReplacedOnlyOnceAccepted) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    // Another program's save, which takes no lock.
    auto other = [&](const std::string& text) { replaceWithoutLock(target, text); };
    // Meanwhile.
    bool once = false, conflicted = false;
    ddUtils::yieldHook = [&] {
        if (!once) other("saved meanwhile");
        once = true;
    };
    EXPECT_EQ(writeShown(*f, &conflicted), 0);
    ddUtils::yieldHook = nullptr;
    EXPECT_TRUE(conflicted);
    const std::string meanwhile = folder.read("story.jux");
    EXPECT_EQ(meanwhile, "saved meanwhile");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});  // its temporary file gone
    // Since: the version on disk is not the one this binding knows.
    EXPECT_EQ(writeShown(*f, &conflicted), 0);
    EXPECT_TRUE(conflicted);
    EXPECT_EQ(folder.read("story.jux"), meanwhile);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    f->acceptDiskVersion();
    EXPECT_GT(writeShown(*f, &conflicted), 0);
    EXPECT_FALSE(conflicted);
    EXPECT_TRUE(folder.read("story.jux") != meanwhile);
}

// A writer that takes no lock replaces the file while this save flushes its
// folder after the rename: the save remembers the file it wrote (its stamp
// taken from its own descriptor before the rename), so its next save asks
// rather than replace the other's version unasked.
TEST_F(StoreFileBinding, TheStampKeptIsTheWrittenFilesNotTheOneOnDiskAfterTheFlush) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    bool replaced = false;
    plat::setSyncObserver([&](const plat::FolderItem& flushed) {
        if (replaced || flushed.path() != folder.path()) return;
        replaced = true;
        replaceWithoutLock(target, "saved during the flush");
    });
    bool conflicted = false;
    EXPECT_GT(writeShown(*f, &conflicted), 0);
    plat::setSyncObserver(nullptr);
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(conflicted);
    EXPECT_TRUE(f->changedOnDisk());
    EXPECT_EQ(writeShown(*f, &conflicted), 0);
    EXPECT_TRUE(conflicted);
    EXPECT_EQ(folder.read("story.jux"), "saved during the flush");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});
}

// The story's folder moved away or removed while the store is written (the
// writer tidying up in a file browser): the box says that, nothing asks about
// another save, and the temporary file is removed from the folder wherever
// it went.
TEST_F(StoreFileBinding, AFolderMovedOrRemovedDuringTheSaveIsToldAsThat) {
    const std::filesystem::path classFolder = folder.file("class"), moved = folder.file("moved");
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "moved");
        std::filesystem::create_directories(classFolder);
        const plat::FolderItem story(classFolder / "story.jux");
        auto f = ddFile::make(dd);
        f->linkDirect(story, "", "");
        ASSERT_GT(writeShown(*f), 0);
        plat::testing::clearMessageBoxes();
        bool done = false;
        ddUtils::yieldHook = [&] {
            if (done) return;
            done = true;
            if (removed)
                std::filesystem::remove_all(classFolder);
            else
                std::filesystem::rename(classFolder, moved);
        };
        bool conflicted = false;
        EXPECT_EQ(writeShown(*f, &conflicted), 0);
        ddUtils::yieldHook = nullptr;
        ASSERT_TRUE(done);
        EXPECT_FALSE(conflicted);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(fileUtils::MU("fileWhyFolderMoved")),
                  std::string::npos)
            << plat::testing::shownMessageBoxes()[0].text;
        if (!removed) {
            std::vector<std::string> names;
            for (auto& e : std::filesystem::directory_iterator(moved)) names.push_back(e.path().filename().string());
            EXPECT_EQ(names, std::vector<std::string>{"story.jux"});  // no temporary file left
        }
        EXPECT_FALSE(std::filesystem::exists(classFolder));
        std::filesystem::remove_all(moved);
        plat::testing::clearMessageBoxes();
    }
}

// The save's temporary file is made by its own open: links planted at the
// next names are left as they are and their targets are neither written nor
// made.
TEST_F(StoreFileBinding, ALinkPlantedAtTheNextTemporaryNameSurvivesTheSave) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    folder.touch("precious");
    // The names' own part made foreseeable, as only a test may.
    long next = 0;
    plat::setTemporaryNamePartSource([&] { return std::to_string(++next); });
    struct Restore {
        ~Restore() { plat::setTemporaryNamePartSource(nullptr); }
    } restore;
    const plat::TempFile made = plat::createSiblingFile(target);
    const plat::FolderItem probe = made.file;
    const int fd = made.descriptor;
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::filesystem::remove(probe.path());
    const std::string name = probe.Name();
    const size_t dash = name.rfind('-');
    const long count = std::stol(name.substr(dash + 1));
    std::vector<std::filesystem::path> planted;
    for (long k = 1; k <= 3; ++k) {
        planted.push_back(folder.file(name.substr(0, dash + 1) + std::to_string(count + k) + ".tmp"));
        std::filesystem::create_symlink(folder.file(k == 2 ? "made-by-the-save" : "precious"), planted.back());
    }
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    EXPECT_GT(writeShown(*f), 0);
    EXPECT_EQ(folder.read("precious"), "");
    EXPECT_FALSE(std::filesystem::exists(folder.file("made-by-the-save")));
    for (const auto& p : planted) EXPECT_TRUE(std::filesystem::is_symlink(p)) << p;
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_GT(readShown(*g).count, 0);  // the story saved whole
    EXPECT_FALSE(g->readFailed());
}

namespace {

// A story whose stored pictures have a damaged byte opens with everything
// else, without those pictures; the read counts them and one read box says a
// picture was left out.
TEST_F(StoreFileBinding, ADamagedPictureIsLeftOutAndNamedAndTheRestIsRead) {
    storeValues::registerAll();
    for (const char* name : {"cover", "back"}) {
        auto photo = pBitmap::make();
        photo->pic = plat::Picture::NewPicture(60, 40, 32);
        photo->pic->Graphics()->FillRect(5, 5, 20, 20);
        dd->directAdd(dd->asID(name), dd->asIDsystem("PICTURE"), plat::Variant(photo));
    }
    for (const int damaged : {1, 2}) {
        SCOPED_TRACE(std::to_string(damaged) + " of 2 pictures damaged");
        auto f = ddFile::make(dd);
        f->linkDirect(target, "", "");
        ASSERT_GT(writeShown(*f), 0);
        std::string bytes = folder.read("story.jux");
        size_t idat = 0;
        for (int i = 0; i < damaged; ++i) {
            idat = bytes.find("IDAT", idat + 1);
            ASSERT_NE(idat, std::string::npos);
            bytes[idat + 8] = char(bytes[idat + 8] ^ 0x55);
        }
        { std::ofstream(target.path(), std::ios::binary | std::ios::trunc) << bytes; }

        plat::testing::clearMessageBoxes();
        auto g = ddFile::make();
        g->linkDirect(target, "", "");
        const ddReadReport report = readShown(*g);
        EXPECT_GT(report.count, 0);
        EXPECT_EQ(report.picturesLeftOut, damaged);
        EXPECT_FALSE(g->readFailed());
        EXPECT_EQ(g->depot->getV(30).objectAs<TestText>()->text, "value 29");
        int kept = 0, left = 0;
        for (int32_t i = 1; i <= g->depot->lastIndex(); ++i)
            if (auto back = g->depot->getV(i).objectAs<pBitmap>()) ++(back->pic ? kept : left);
        EXPECT_EQ(left, damaged);
        EXPECT_EQ(kept, 2 - damaged);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        EXPECT_EQ(shown, "“story.jux”" + fileUtils::MU("fileStoryPictureLeftOut")) << shown;
    }
}

// A read that the disk fails (a key pulled during the open) is told as a
// read error with its code, not as a damaged file; a file cut short is.
TEST_F(StoreFileBinding, AReadTheDiskFailsIsToldAsOneNotAsDamage) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    const int64_t length = target.Length();
    struct Case {
        const char* what;
        int code;  // the failing read's, 0 when the file is cut short
        std::string reason;
        bool ownAdvice;
    };
    const Case cases[] = {
        {"the disk fails or is taken away", EIO, fileMessages::reasonOfRead(EIO), true},
        {"the network folder is gone", ENOTCONN, fileMessages::reason("fileWhyConnectionGone", ENOTCONN), false},
        {"the file is cut short", 0, fileUtils::MU("fileWhyDamaged"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::testing::clearMessageBoxes();
        if (c.code != 0)
            BinaryFile::streamFilter = [length, code = c.code](std::shared_ptr<plat::BinaryStream> s) {
                return std::make_shared<VanishingDisk>(std::move(s), length / 2, code);
            };
        else
            std::filesystem::resize_file(target.path(), uintmax_t(length / 2));
        auto g = ddFile::make();
        g->linkDirect(target, "", "");
        EXPECT_EQ(readShown(*g).count, 0);
        BinaryFile::streamFilter = nullptr;
        EXPECT_TRUE(g->readFailed());
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
        EXPECT_EQ(shown.find(fileUtils::MU("fileWhyDamaged")) != std::string::npos, c.code == 0) << shown;
        // A disk failing is told with its own advice (the key put back, the
        // story opened again), not the box's "choose another file".
        const std::string plain = fileMessages::readErrorText(target, fileUtils::applicationLanguage(), "x");
        const std::string chooseAnother = plain.substr(plain.rfind('\n') + 1);
        EXPECT_EQ(shown.find(chooseAnother) == std::string::npos, c.ownAdvice) << shown;
    }
}

// The folder the story was opened from is another now: a USB key pulled
// while its mount folder stayed (here the folder replaced by another of
// that name). The save writes nothing there, neither the story nor a
// temporary file, and says the disk is gone, naming its folder.
TEST_F(StoreFileBinding, ASaveWhoseFolderIsNoLongerTheOneOpenedWritesNothing) {
    const std::filesystem::path key = folder.path() / "key";
    std::filesystem::create_directories(key);
    const plat::FolderItem story(key / "story.jux");
    {
        auto f = ddFile::make(dd);
        f->linkDirect(story, "", "");
        ASSERT_GT(writeShown(*f), 0);
    }
    for (const bool asks : {true, false}) {
        SCOPED_TRACE(asks ? "the document asks" : "the box of the binding");
        plat::testing::clearMessageBoxes();
        auto f = ddFile::make();
        f->linkDirect(story, "", "");
        ASSERT_GT(readShown(*f).count, 0);
        std::filesystem::rename(key, folder.path() / "pulled");
        std::filesystem::create_directories(key);
        bool conflicted = false;
        EXPECT_EQ(writeShown(*f, asks ? &conflicted : nullptr), 0);
        EXPECT_EQ(conflicted, asks);
        EXPECT_EQ(f->lastRefusal(), ddFile::Refusal::DiskGone);
        EXPECT_TRUE(std::filesystem::is_empty(key));
        if (asks) {
            EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
        } else {
            ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
            EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("fileWhyDiskGone: " + key.string()),
                      std::string::npos)
                << plat::testing::shownMessageBoxes()[0].text;
        }
        // The key back in its place: the save goes on.
        std::filesystem::remove(key);
        std::filesystem::rename(folder.path() / "pulled", key);
        EXPECT_GT(writeShown(*f, &conflicted), 0);
        EXPECT_FALSE(conflicted);
    }
}

// What a save cut short left (a process killed, a power cut) goes when the
// story is next opened, and when it is next saved even if that save is
// refused; a running process's file stays.
TEST_F(StoreFileBinding, LeftoversOfACutShortSaveGoAtTheNextOpenOrSave) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(writeShown(*f), 0);
    // A process number no process has (above the system's largest).
    const std::string dead = "." + target.Name() + "." + plat::thisHostTag() + ".999999999-00000000deadbeef.tmp";
    const std::string running = "." + target.Name() + "." + plat::thisHostTag() + "." + std::to_string(::getppid()) +
                                "-00000000cafecafe.tmp";
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"opened and read", [&] {
             auto g = ddFile::make();
             g->linkDirect(target, "", "");
             EXPECT_GT(readShown(*g).count, 0);
         }},
        {"saved, the save refused for another's", [&] {
             auto g = ddFile::make(storeOf("another"));
             g->linkDirect(target, "", "");
             const plat::SaveLock other = plat::lockForSave(target);
             bool conflicted = false;
             EXPECT_EQ(writeShown(*g, &conflicted), 0);
             EXPECT_TRUE(conflicted);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        folder.touch(dead);
        folder.touch(running);
        step.run();
        EXPECT_FALSE(std::filesystem::exists(folder.file(dead)));
        EXPECT_TRUE(std::filesystem::exists(folder.file(running)));
    }
}

}  // namespace
