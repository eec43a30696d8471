// The store file binding: binding, reads that fail, and saves that must never
// destroy the old file (interrupted at every byte, names too long, a second
// save or an edit from a yield while the store is written).
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreFileTestSupport.h"
#include "StoreTestSupport.h"
#include "platform/testing/TestSupport.h"
#include "store/ddFile.h"
#include "store/ddUtils.h"

namespace {

// Passes writes on until `budget` bytes were written, then fails them all.
class FailingStream : public plat::BinaryStream {
public:
    // The budget covers the whole life of the stream, not a single write.
    FailingStream(std::shared_ptr<plat::BinaryStream> inner, int64_t budget) : inner_(std::move(inner)), budget_(budget) {}
    int64_t Position() const override { return inner_->Position(); }
    void setPosition(int64_t pos) override { inner_->setPosition(pos); }
    int64_t Length() const override { return inner_->Length(); }
    void setLength(int64_t n) override { inner_->setLength(n); }
    std::string Read(int64_t n) override { return inner_->Read(n); }
    // Writes the part that still fits and drops the rest. With a budget of 7, a write of 4 bytes
    // leaves 3; a following one of 5 passes 3 on and sets the error. A write that fits exactly is
    // no error.
    void Write(const std::string& bytes) override {
        int64_t take = std::min<int64_t>(int64_t(bytes.size()), budget_);
        budget_ -= take;
        inner_->Write(bytes.substr(0, size_t(take)));
        if (take < int64_t(bytes.size())) writeError = true;
    }
    // The inner stream is closed first, so an error it meets while closing is picked up as well,
    // and an error already noted here is kept.
    void Close() override {
        inner_->Close();
        writeError = writeError || inner_->writeError;
    }

private:
    std::shared_ptr<plat::BinaryStream> inner_;
    int64_t budget_;
};

class StoreFileBinding : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestValues();
        // The tests count the boxes shown, so those of an earlier test must not remain.
        plat::testing::clearMessageBoxes();
        ddIDRef page = dd->asID("page");
        // Thirty records on one object and four properties, P0 to P3, which makes five
        // identifiers. The expected counts in the tests are built from these figures.
        for (int i = 0; i < 30; ++i)
            dd->directAdd(page, dd->asIDsystem("P" + std::to_string(i % 4)),
                          plat::Variant(std::make_shared<TestText>("value " + std::to_string(i))));
        target = plat::FolderItem(folder.file("story.jux"));
    }
    // The hooks are shared by the whole program, and some capture local variables of a test. They
    // are cleared here as well, because a failed ASSERT leaves a test before its own clean-up.
    void TearDown() override {
        BinaryFile::streamFilter = nullptr;
        ddUtils::yieldHook = nullptr;
        ddUtils::progressTotalHook = nullptr;
    }
    // Lists whatever is in the folder, so a temporary file left behind shows up in a comparison.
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
    // An empty path is refused, and the default extension stays.
    EXPECT_FALSE(f->linkDirect(std::string(), "", ""));
    EXPECT_EQ(f->fileExt, ".dd");
    EXPECT_TRUE(f->linkDirect(target, "application/kiv", ".jux"));
    // Empty type and extension keep the values from the call before, as the next checks show.
    EXPECT_TRUE(f->linkDirect(target, "", ""));
    EXPECT_EQ(f->fileType, "application/kiv");
    EXPECT_EQ(f->fileExt, ".jux");
    EXPECT_EQ(f->tempFileName.substr(0, 2), "T_");
    EXPECT_EQ(f->tempFileName.substr(f->tempFileName.size() - 4), ".jux");
    EXPECT_EQ(f->read(), 0);  // nothing there yet
    EXPECT_EQ(ddFile::make()->write(), 0);  // not bound
}

TEST_F(StoreFileBinding, WriteThenReadGivesTheStoreBack) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    // An older, longer file is replaced whole.
    { std::ofstream(target.path(), std::ios::binary) << std::string(10000, 'x'); }
    int32_t count = f->write();
    // With 5 identifiers and 30 records this makes 2 + 10 + 150 = 162; reading the file back
    // returns the same count.
    EXPECT_EQ(count, 2 + 2 * 5 + 5 * 30);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});
    // The same length as a store written to memory, so nothing of the longer old file is left at
    // the end.
    EXPECT_EQ(target.Length(), int64_t(writeToMemory(dd).bytes.size()));

    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_EQ(g->read(), count);
    EXPECT_FALSE(g->readFailed());
    EXPECT_EQ(g->depot->lastIndex(), 30);
    // The loop that filled the store began at 0, so record 30 holds text 29.
    EXPECT_EQ(g->depot->getV(30).objectAs<TestText>()->text, "value 29");
    TraceCapture traces;
    g->cleanUp();
    ASSERT_EQ(traces.lines.size(), 1u);
    EXPECT_EQ(traces.lines[0], "<cleanUp> mmm.... oldfile = NIL!!!");
}

TEST_F(StoreFileBinding, SaveInterruptedAtAnyByteLeavesTheOldFileUnchanged) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(f->write(), 0);
    std::string before = folder.read("story.jux");
    // The store now differs from the saved file, so unchanged bytes below prove that no part of
    // the new state reached it.
    dd->directAdd(dd->asID("page"), dd->asIDsystem("NEW"), plat::Variant(std::make_shared<TestText>("more")));
    size_t full = writeToMemory(dd).bytes.size();

    // Steps of 7 bytes sample break points over the whole file. The budget stays below the full
    // length, so every one of these saves must fail.
    for (int64_t budget = 0; budget < int64_t(full); budget += 7) {
        SCOPED_TRACE(budget);
        plat::testing::clearMessageBoxes();
        // The filter wraps the stream in the failing one and copies the budget of this round.
        BinaryFile::streamFilter = [budget](std::shared_ptr<plat::BinaryStream> s) {
            return std::make_shared<FailingStream>(std::move(s), budget);
        };
        EXPECT_EQ(f->write(), 0);
        EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);  // the write-error box
        EXPECT_EQ(folder.read("story.jux"), before);
        // The interrupted temporary file must be gone too, after every failure.
        EXPECT_EQ(folderNames(), std::vector<std::string>{"story.jux"});
    }
    BinaryFile::streamFilter = nullptr;
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_GT(g->read(), 0);
    // The file still holds the 30 records of the first save, not the 31 in the store.
    EXPECT_EQ(g->depot->lastIndex(), 30);
    // Without the failure the save goes through.
    EXPECT_GT(f->write(), 0);
    EXPECT_EQ(folder.read("story.jux").size(), full);
}

TEST_F(StoreFileBinding, ASaveThatCannotStartNamesTheStoryFile) {
    // The folder went away: not even the temporary file beside the story can be made.
    plat::FolderItem gone(folder.file("gone") / "my story.jux");
    auto f = ddFile::make(dd);
    f->linkDirect(gone, "", ".jux");
    EXPECT_EQ(f->write(), 0);
    // Stops the test when no box was shown, since the next line takes the first one.
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    const std::string& box = plat::testing::shownMessageBoxes()[0].text;
    EXPECT_NE(box.find("my story.jux"), std::string::npos) << box;
    EXPECT_EQ(box.find(".tmp"), std::string::npos) << box;  // not the hidden temporary file
}

TEST_F(StoreFileBinding, NameTooLongForItsLengthByteRefusesTheSave) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(f->write(), 0);
    std::string before = folder.read("story.jux");
    // 256 bytes is one more than a single length byte can express.
    dd->directAdd(dd->asID(std::string(256, 'n')), dd->asIDsystem("X"), 1);
    EXPECT_EQ(f->write(), 0);
    EXPECT_EQ(folder.read("story.jux"), before);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("255"), std::string::npos);
    // A name of 255 bytes still fits.
    ddDepotRef ok = ddDepot::make();
    // An identifier without any record is enough, because names are written even when no record
    // uses them.
    ok->asID(std::string(255, 'n'));
    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, writeToMemory(ok).bytes).failed);
    EXPECT_TRUE(back->isValidName(std::string(255, 'n')));
}

TEST_F(StoreFileBinding, EditsAndASecondSaveFromAYieldAreRefusedWhileWriting) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    int yields = 0;
    // Runs in the middle of the save and tries each way of changing or writing the store while it
    // is busy.
    ddUtils::yieldHook = [&] {
        // Acts on the tenth yield only. The count goes up before the test, so yields caused by the
        // calls inside do not run the attempts again.
        if (++yields != 10) return;
        EXPECT_TRUE(dd->isBusy());
        EXPECT_EQ(dd->directAdd(dd->asID("page"), dd->asID("page"), 1), ddDepot::kRefused);
        EXPECT_FALSE(dd->directDelete(1));
        EXPECT_FALSE(dd->directUpdate(1, nullptr, nullptr, 5));
        // This call and the next two report nothing, so their refusal is checked after the save
        // through the value, the flag and the number of records.
        dd->setV(2, 5);
        dd->setDead(3, true);
        dd->directEmptyAll();
        // A separate binding to the same store and target, so the refusal has to come from the
        // store and not from the first file object.
        auto second = ddFile::make(dd);
        second->linkDirect(target, "", "");
        EXPECT_EQ(second->write(), 0);
        auto other = BinaryFile::make();
        other->openStream(std::make_shared<plat::MemoryBinaryStream>(), BinaryFile::kReading);
        dd->fileReadBin(other);
        EXPECT_TRUE(other->failed());
    };
    int32_t count = f->write();
    ddUtils::yieldHook = nullptr;
    // The full count shows that the attempts did not disturb the save already under way.
    EXPECT_EQ(count, 2 + 2 * 5 + 5 * 30);
    EXPECT_FALSE(dd->isBusy());
    EXPECT_EQ(dd->lastIndex(), 30);
    EXPECT_FALSE(dd->isDead(3));
    EXPECT_EQ(dd->getV(2).objectAs<TestText>()->text, "value 1");
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    EXPECT_EQ(g->read(), count);
}

TEST_F(StoreFileBinding, IdentifiersCannotBeMadeFromAYieldWhileReading) {
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(f->write(), 0);
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    bool tried = false;
    ddUtils::yieldHook = [&] {
        if (tried) return;
        tried = true;
        // The exceptions are caught inside the hook, so the read itself goes on and must still
        // succeed.
        EXPECT_THROW(g->depot->asID("intruder"), plat::IOException);
        EXPECT_THROW(g->depot->asIDsystem(plat::Variant()), plat::IOException);
    };
    EXPECT_GT(g->read(), 0);
    // Without this check the test would also pass if reading never yielded.
    EXPECT_TRUE(tried);
    EXPECT_FALSE(g->depot->isValidName("intruder"));
}

TEST_F(StoreFileBinding, ProgressTotalsAreTheRecordSlotsAndTheFileLength) {
    std::vector<double> totals;
    ddUtils::progressTotalHook = [&](double total) { totals.push_back(total); };
    auto f = ddFile::make(dd);
    f->linkDirect(target, "", "");
    ASSERT_GT(f->write(), 0);
    auto g = ddFile::make();
    g->linkDirect(target, "", "");
    ASSERT_GT(g->read(), 0);
    ddUtils::progressTotalHook = nullptr;
    // The save comes first and reports 30 slots, leaving out the dummy one; the read then reports
    // the length of the file in bytes.
    EXPECT_EQ(totals, (std::vector<double>{30.0, double(target.Length())}));
}

TEST_F(StoreFileBinding, DamagedAndForeignFilesAreToldApart) {
    auto f = ddFile::make();
    f->linkDirect(target, "", "");
    { std::ofstream(target.path(), std::ios::binary) << readDataFile("two_records.dd").substr(0, 50); }
    EXPECT_EQ(f->read(), 0);
    EXPECT_TRUE(f->readFailed());
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);  // the read-error box
    // The records read before the break are not kept: the store is empty after a failed read.
    EXPECT_EQ(f->depot->lastIndex(), 0);

    plat::testing::clearMessageBoxes();
    { std::ofstream(target.path(), std::ios::binary) << "Hello, this is not a story"; }
    // A foreign file returns 1 and shows no box, so the return value alone does not tell success;
    // callers have to look at the failure text.
    EXPECT_EQ(f->read(), 1);
    EXPECT_EQ(f->readFailure(), "not a store file");
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    std::filesystem::remove(target.path());
    // A file that has vanished since it was bound returns 0 like a damaged one, and also shows a
    // box.
    EXPECT_EQ(f->read(), 0);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
}

TEST_F(StoreFileBinding, OpenAndSaveDialogs) {
    auto f = ddFile::make();
    // The answers are used up in order: the first dialog is cancelled, the second picks the story,
    // the third gives the name for saving.
    plat::testing::answerNextFileDialogs({std::nullopt, target, plat::FolderItem(folder.file("b.jux"))});
    EXPECT_FALSE(f->openAs());
    // The default type is set even though the dialog was cancelled.
    EXPECT_EQ(f->fileType, "application/ddFile");
    EXPECT_TRUE(f->openAs());
    EXPECT_EQ(f->folderFile->Name(), "story.jux");
    EXPECT_TRUE(f->saveAs("Untitled"));
    EXPECT_EQ(f->folderFile->Name(), "b.jux");
    auto& shown = plat::testing::shownFileDialogs();
    // The cancelled dialog is recorded too, so index 2 is the save dialog.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].save);
    EXPECT_TRUE(shown[2].save);
    EXPECT_EQ(shown[2].defaultName, "Untitled");
}

}  // namespace
