// What a document must never do: count a failed write as a save, write over
// the old file in place, forget a change without asking, or take a file
// that is not a story for one (and overwrite it later).
#include <gtest/gtest.h>

#include "store/textHook.h"

#include <sys/stat.h>
#include <unistd.h>

#include "DocframeTestSupport.h"
#include "platform/io/BinaryStream.h"
#include "store/BinaryFile.h"

namespace docframeTest {
namespace {

// A stream whose every write fails, as a full or read-only disk would.
class RefusingStream : public plat::BinaryStream {
public:
    explicit RefusingStream(std::shared_ptr<plat::BinaryStream> inner) : inner_(std::move(inner)) {}
    int64_t Position() const override { return inner_->Position(); }
    void setPosition(int64_t pos) override { inner_->setPosition(pos); }
    int64_t Length() const override { return inner_->Length(); }
    void setLength(int64_t n) override { inner_->setLength(n); }
    std::string Read(int64_t n) override { return inner_->Read(n); }
    void Write(const std::string&) override { writeError = true; }
    void Close() override { inner_->Close(); }

private:
    std::shared_ptr<plat::BinaryStream> inner_;
};

// A responder whose records undo and redo each other.
class Flip : public undoABLE, public std::enable_shared_from_this<Flip> {
public:
    undoContextRef undo(const uiEventRef&, const undoContextRef&) override { return undoContext::make(shared_from_this()); }
};

class DocumentMends : public DocframeFixture {
protected:
    void TearDown() override {
        BinaryFile::streamFilter = nullptr;
        if (!readOnly.empty()) std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
        DocframeFixture::TearDown();
    }
    // Makes the folder read-only. The superuser writes anyway: the disk's
    // refusal is then played by the store file's stream.
    void makeReadOnly(const std::filesystem::path& dir) {
        readOnly = dir;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (access(dir.c_str(), W_OK) == 0)
            BinaryFile::streamFilter = [](std::shared_ptr<plat::BinaryStream> s) {
                return std::make_shared<RefusingStream>(std::move(s));
            };
    }
    void edit(const TestDocumentRef& d, int times) {
        for (int i = 0; i < times; ++i) undos::doAdd(d->theWindow()->evDraw(), undoContext::make(flip));
    }
    void undo(const TestDocumentRef& d, int times) {
        for (int i = 0; i < times; ++i) undos::doUndo(d->theWindow()->evDraw());
    }
    std::filesystem::path readOnly;
    std::shared_ptr<Flip> flip = std::make_shared<Flip>();
};

TEST_F(DocumentMends, FailedWriteIsNoSave) {
    std::filesystem::create_directory(folder.file("classe"));
    auto d = newDocument(1, LinkPlan{true});
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("classe") / "Conte.jux")});
    ASSERT_TRUE(d->saveAs());
    std::string before = bytesOf(folder.file("classe") / "Conte.jux");
    d->edit("a new chapter");
    edit(d, 1);
    ASSERT_TRUE(d->changed());
    int32_t mark = d->savedMrk;

    makeReadOnly(folder.file("classe"));
    plat::testing::clearMessageBoxes();
    EXPECT_FALSE(d->save());
    ASSERT_EQ(boxes().size(), 1u);  // the write-error box
    EXPECT_NE(boxes()[0].text.find("Conte.jux"), std::string::npos);
    EXPECT_TRUE(d->changed());
    EXPECT_TRUE(d->theWindow()->isModified());
    EXPECT_EQ(d->savedMrk, mark);
    EXPECT_FALSE(d->undoMem()->isAtSavedState());
    EXPECT_EQ(bytesOf(folder.file("classe") / "Conte.jux"), before);
    EXPECT_EQ(namesIn(folder.file("classe")), std::vector<std::string>{"Conte.jux"});  // no temporary file left
    EXPECT_FALSE(progress->shown);

    // Closing asks, the Save fails again: the window stays and a quit stops.
    plat::testing::clearMessageBoxes();
    kiv::duringApplicationQuitting = true;
    plat::testing::answerNextMessageBoxes({0});
    d->theWindow()->close();
    EXPECT_TRUE(d->theWindow()->isVisible());
    EXPECT_FALSE(kiv::duringApplicationQuitting);
    EXPECT_EQ(boxes().size(), 2u);  // the question, then the write-error box

    // Save As into the read-only folder keeps the old binding.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("classe") / "Autre.jux")});
    EXPECT_FALSE(d->saveAs());
    EXPECT_EQ(d->f->docName, "Conte");
    EXPECT_EQ(d->theWindow()->title(), "Conte");
    EXPECT_EQ(renamed.size(), 1u);
    EXPECT_TRUE(d->changed());
}

TEST_F(DocumentMends, ChangedFlagFollowsTheSavedStateNotTheEmptyUndoStack) {
    // Ten edits, nine undos: the undo stack is empty (it keeps nine), the
    // document still differs from what it was.
    auto d = newDocument(1);
    edit(d, 10);
    EXPECT_TRUE(d->changed());
    undo(d, 9);
    EXPECT_FALSE(d->undoMem()->undoPossible());
    EXPECT_TRUE(d->changed());
    EXPECT_TRUE(d->theWindow()->isModified());
    plat::testing::answerNextMessageBoxes({2});
    EXPECT_TRUE(d->cancelClose());
    EXPECT_EQ(boxes().size(), 1u);  // it asked

    // Saved, then edits undone back to the saved state: nothing to ask.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Conte.jux"))});
    ASSERT_TRUE(d->saveAs());
    edit(d, 2);
    EXPECT_TRUE(d->changed());
    undo(d, 2);
    EXPECT_FALSE(d->changed());
    EXPECT_FALSE(d->theWindow()->isModified());
    plat::testing::clearMessageBoxes();
    EXPECT_FALSE(d->cancelClose());
    EXPECT_TRUE(boxes().empty());
    undos::doRedo(d->theWindow()->evDraw());
    EXPECT_TRUE(d->changed());
}

TEST_F(DocumentMends, ChangeWithoutUndoRecordStaysUntilTheNextSave) {
    auto d = savedDocument("Conte.jux");
    edit(d, 1);
    d->changedWithoutUndo();  // an import
    undo(d, 1);
    EXPECT_TRUE(d->changed());
    EXPECT_TRUE(d->save());
    EXPECT_FALSE(d->changed());
    edit(d, 1);
    undo(d, 1);
    EXPECT_FALSE(d->changed());
}

TEST_F(DocumentMends, FileThatIsNoStoryIsRefusedAndLeftAlone) {
    savedDocument("Bon.jux");
    std::string good = bytesOf(folder.file("Bon.jux"));
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        bool notAStory;  // the not-a-story box; else the read-error box
    };
    const Case cases[] = {
        {"dessin.png", png, true},
        {"vide.jux", "", true},
        {"coupé.jux", good.substr(0, good.size() - 9), false},
    };
    for (const Case& c : cases) {
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (lang ? " fr" : " en"));
            language() = lang;
            writeBytes(folder.file(c.name), c.bytes);
            plat::testing::clearMessageBoxes();
            size_t windows = plat::Window::frontToBack().size();
            auto d = openDocument(folder.file(c.name));
            EXPECT_TRUE(d->errorReadingDoc);
            EXPECT_FALSE(d->theWindow());
            EXPECT_EQ(d->links, 0);
            EXPECT_EQ(plat::Window::frontToBack().size(), windows);
            ASSERT_EQ(boxes().size(), 1u);
            if (c.notAStory) {
                EXPECT_EQ(boxes()[0].text,
                          fileUtils::quotedName(std::string(c.name)) + T("dlogNotJUXDoc") + ".");
            } else {
                EXPECT_NE(boxes()[0].text.find(lang ? "Impossible de lire le fichier [" : "Cannot read the file ["),
                          std::string::npos);
            }
            EXPECT_FALSE(progress->shown);
            EXPECT_EQ(bytesOf(folder.file(c.name)), c.bytes);
        }
    }
}

}  // namespace
}  // namespace docframeTest
