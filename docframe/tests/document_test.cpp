// The generic document: New, Open behind the progress window, Save, Save As,
// the question before closing and its three answers, templates.
#include <gtest/gtest.h>

#include "store/textHook.h"
#include "store/fileMessages.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "DocframeTestSupport.h"
#include "platform/io/SafeSave.h"
#include "canvas/ui.h"

namespace docframeTest {
namespace {

class Document : public DocframeFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DocframeFixture::SetUp();
        language() = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, Document, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

TEST_P(Document, FirstNewIsUntitledOneUnchangedAndUnbound) {
    auto d = newDocument(1);
    EXPECT_EQ(d->f->docName, T("Untitled-") + "1");
    ASSERT_TRUE(d->theWindow());
    EXPECT_EQ(d->theWindow()->title(), T("Untitled-") + "1");
    EXPECT_TRUE(d->theWindow()->isVisible());
    EXPECT_FALSE(d->changed());
    EXPECT_FALSE(d->theWindow()->isModified());
    EXPECT_FALSE(d->f->vf);
    EXPECT_EQ(d->links, 1);
    EXPECT_EQ(d->interfaces, 1);
    EXPECT_EQ(d->activations, 1);
    EXPECT_EQ(d->contextWidth, d->theWindow()->width());
    EXPECT_EQ(d->savedMrk, d->depot->lastMrk());
    ASSERT_TRUE(d->undoMem());
    EXPECT_EQ(d->undoMem()->maxSize, 8);
    EXPECT_EQ(d->theCanvas()->theDocument, nullptr);
}

TEST_P(Document, WindowPlaceFollowsTheNumberOfOpenDocuments) {
    openDocuments = 2;
    auto d = newDocument(3);
    EXPECT_EQ(d->winLoc->x, 14);
    EXPECT_EQ(d->winLoc->y, 72);
    EXPECT_EQ(d->winDim->x, 767);
    EXPECT_EQ(d->winDim->y, 615);
    openDocuments = 0;
    auto e = newDocument(4);
    EXPECT_EQ(e->winLoc->x, 6);
    EXPECT_EQ(e->winLoc->y, 48);
}

TEST_P(Document, SaveUnboundAsksForAFileAndCancelledChangesNothing) {
    auto d = newDocument(1, LinkPlan{true});
    d->setChanged(true);
    EXPECT_FALSE(d->save());
    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    const auto& dialog = plat::testing::shownFileDialogs()[0];
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.defaultName, T("Untitled-") + "1.jux");
    ASSERT_EQ(dialog.filters.size(), 1u);
    // The type as a person reads it, never its internal name "document/jux".
    EXPECT_EQ(dialog.filters[0].name, language() == 0 ? "Story" : "Histoire");
    EXPECT_EQ(dialog.filters[0].extensions, std::vector<std::string>{"jux"});
    EXPECT_TRUE(d->changed());
    EXPECT_FALSE(d->f->vf);
    EXPECT_TRUE(namesIn(folder.path()).empty());
    EXPECT_TRUE(renamed.empty());
    EXPECT_TRUE(boxes().empty());
}

TEST_P(Document, SaveAsWritesAStoreFileThatOpenReadsBack) {
    auto d = newDocument(1, LinkPlan{true});
    d->setChanged(true);
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Le dragon.jux"))});
    ASSERT_TRUE(d->saveAs());
    EXPECT_EQ(d->f->docName, "Le dragon");
    EXPECT_EQ(d->theWindow()->title(), "Le dragon");
    EXPECT_FALSE(d->changed());
    EXPECT_FALSE(d->theWindow()->isModified());
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0], d);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Le dragon.jux"});
    std::string bytes = bytesOf(folder.file("Le dragon.jux"));
    EXPECT_EQ(bytes.substr(0, 17), "\x10TOLVEKddFile 0.3");
    // The progress window showed the write and is gone.
    EXPECT_EQ(progress->shows, 1);
    EXPECT_FALSE(progress->shown);
    EXPECT_EQ(progress->littleTitles.front(), T("docSave") + "Le dragon]");
    EXPECT_TRUE(ui::theProgressDisplay.expired());

    auto back = openDocument(folder.file("Le dragon.jux"));
    ASSERT_FALSE(back->errorReadingDoc);
    ASSERT_TRUE(back->theWindow());
    EXPECT_EQ(back->theWindow()->title(), "Le dragon");
    EXPECT_FALSE(back->changed());
    ASSERT_EQ(back->depot->lastIndex(), d->depot->lastIndex());
    for (int32_t i = 1; i <= d->depot->lastIndex(); ++i) {
        EXPECT_EQ(back->depot->getO(i)->nm(), d->depot->getO(i)->nm());
        EXPECT_EQ(back->depot->getP(i)->nm(), d->depot->getP(i)->nm());
        EXPECT_EQ(back->depot->getV(i).objectAs<pPlainString>()->text, d->depot->getV(i).objectAs<pPlainString>()->text);
    }
    EXPECT_EQ(back->savedMrk, back->depot->lastMrk());
    EXPECT_EQ(back->links, 1);
    EXPECT_EQ(progress->littleTitles[2], T("docOpen") + "Le dragon]");
    EXPECT_NE(std::find(progress->lines.begin(), progress->lines.end(), T("docRebuild")), progress->lines.end());
    EXPECT_FALSE(progress->shown);
    EXPECT_TRUE(ui::theProgressDisplay.expired());
}

TEST_P(Document, SaveWritesOnlyAChangedDocument) {
    auto d = savedDocument("Conte.jux");
    writeBytes(folder.file("Conte.jux"), "not rewritten");
    EXPECT_TRUE(d->save());
    EXPECT_EQ(bytesOf(folder.file("Conte.jux")), "not rewritten");
    EXPECT_TRUE(plat::testing::shownFileDialogs().empty());

    d->edit("more");
    d->setChanged(true);
    // The file changed under the document: its version is replaced on demand.
    plat::testing::answerNextMessageBoxes({1});
    EXPECT_TRUE(d->save());
    EXPECT_TRUE(plat::testing::shownFileDialogs().empty());
    EXPECT_EQ(bytesOf(folder.file("Conte.jux")).substr(0, 17), "\x10TOLVEKddFile 0.3");
    EXPECT_FALSE(d->changed());

    // Save As writes even an unchanged document.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Copie.jux"))});
    EXPECT_TRUE(d->saveAs());
    EXPECT_EQ(bytesOf(folder.file("Copie.jux")), bytesOf(folder.file("Conte.jux")));
}

TEST_P(Document, CloseQuestionAndItsThreeAnswers) {
    enum Answer { kSave = 0, kClose = 1, kCancel = 2 };
    struct Case {
        const char* name;
        bool bound;
        std::vector<int> answers;  // the question, then the Save As dialog when unbound
        bool staysOpen;
        bool changedAfter;
        bool quitGoesOn;
        bool written;
    };
    const Case cases[] = {
        {"save writes and closes", true, {kSave}, false, false, true, true},
        {"save unbound, Save As cancelled, stays", false, {kSave}, true, true, false, false},
        {"close without saving clears the mark", true, {kClose}, false, false, true, false},
        {"cancel stays open and stops the quit", true, {kCancel}, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::testing::clearMessageBoxes();
        TestDocumentRef d = c.bound ? savedDocument("Conte.jux") : newDocument(7, LinkPlan{true});
        std::string before = c.bound ? bytesOf(folder.file("Conte.jux")) : "";
        d->edit("changed");
        d->setChanged(true);
        kiv::duringApplicationQuitting = true;
        plat::testing::answerNextMessageBoxes(c.answers);
        unregistered.clear();
        d->theWindow()->close();

        ASSERT_EQ(boxes().size(), 1u);
        const auto& q = boxes()[0];
        EXPECT_EQ(q.text, fileUtils::quotedName(d->f->docName) + T("MESSshouldSave"));
        EXPECT_EQ(q.explanation, T("closeDocNoSave"));
        EXPECT_EQ(q.buttons, (std::vector<std::string>{T("bSave"), T("bClose"), T("bCancel")}));
        EXPECT_EQ(q.icon, plat::MessageBoxIcon::Caution);

        EXPECT_EQ(d->theWindow()->isVisible(), c.staysOpen);
        EXPECT_EQ(d->changed(), c.changedAfter);
        EXPECT_EQ(d->theWindow()->isModified(), c.changedAfter);
        EXPECT_EQ(kiv::duringApplicationQuitting, c.quitGoesOn);
        EXPECT_EQ(unregistered.size(), c.staysOpen ? 0u : 1u);
        if (c.bound) {
            EXPECT_EQ(bytesOf(folder.file("Conte.jux")) != before, c.written);
        }
        kiv::duringApplicationQuitting = false;
    }
}

TEST_P(Document, UnchangedDocumentClosesWithoutAQuestion) {
    auto d = newDocument(1);
    EXPECT_FALSE(d->cancelClose());
    d->theWindow()->close();
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(d->theWindow()->isVisible());
    ASSERT_EQ(unregistered.size(), 1u);
    EXPECT_EQ(undos::documentOf(d->theWindow()->evDraw()), nullptr);  // the undo commands let it go
}

TEST_P(Document, TemplateIsTitledWithAQuestionMarkAndAsksForAFile) {
    savedDocument("Ancien.jux");
    std::string before = bytesOf(folder.file("Ancien.jux"));
    auto d = openDocument(folder.file("Ancien.jux"), LinkPlan{false, true});
    ASSERT_FALSE(d->errorReadingDoc);
    EXPECT_EQ(d->theWindow()->title(), "(?)Ancien");
    EXPECT_EQ(d->f->docName, "(?)Ancien");
    EXPECT_FALSE(d->f->vf);
    d->edit("x");
    d->setChanged(true);
    EXPECT_FALSE(d->save());  // the dialog was cancelled
    EXPECT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    EXPECT_EQ(plat::testing::shownFileDialogs()[0].defaultName, "(?)Ancien.jux");
    EXPECT_EQ(bytesOf(folder.file("Ancien.jux")), before);
}

// Two windows on one story file: the second to save finds the file changed
// since it opened it and asks first; its answer decides what the file holds.
TEST_P(Document, SavingOverAVersionAnotherWindowSavedAsksFirst) {
    enum Answer { kSaveAs = 0, kReplace = 1, kCancel = 2 };
    struct Case {
        const char* name;
        int answer;
        bool saved;
        const char* fileHolds;  // whose version Conte.jux holds afterwards
        bool changedAfter;
    };
    for (const Case& c : {Case{"cancel", kCancel, false, "first", true}, Case{"replace", kReplace, true, "second", false},
                          Case{"save as", kSaveAs, true, "first", false}}) {
        SCOPED_TRACE(c.name);
        savedDocument("Conte.jux");
        const std::filesystem::path file = folder.file("Conte.jux");
        auto first = openDocument(file), second = openDocument(file);
        first->edit("first");
        first->setChanged(true);
        ASSERT_TRUE(first->save());
        EXPECT_TRUE(boxes().empty());  // nothing had changed under it
        const std::string firstVersion = bytesOf(file);

        second->edit("second");
        second->edit("second again");
        second->setChanged(true);
        plat::testing::answerNextMessageBoxes({c.answer});
        plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Autre.jux"))});
        EXPECT_EQ(second->save(), c.saved);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("fileChangedOnDisk"));
        EXPECT_EQ(boxes()[0].buttons, (std::vector<std::string>{T("bSaveAs"), T("bReplace"), T("bCancel")}));
        EXPECT_EQ(boxes()[0].defaultButton, kSaveAs);
        EXPECT_EQ(bytesOf(file) == firstVersion, std::string(c.fileHolds) == "first");
        EXPECT_EQ(second->changed(), c.changedAfter);
        EXPECT_EQ(std::filesystem::exists(folder.file("Autre.jux")), c.answer == kSaveAs);
        plat::testing::clearMessageBoxes();

        if (c.answer == kCancel) {
            // Closing still asks as for any unsaved story.
            plat::testing::answerNextMessageBoxes({2});
            EXPECT_TRUE(second->cancelClose());
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("MESSshouldSave"));
        }
        if (c.answer == kReplace) {
            // Now the first window's version is the older one.
            first->edit("first again");
            first->setChanged(true);
            EXPECT_FALSE(first->save());  // the default, Save As, whose dialog is cancelled
            EXPECT_EQ(boxes().size(), 1u);
        }
        plat::testing::clearMessageBoxes();
        std::filesystem::remove(folder.file("Autre.jux"));
    }
}

// Two windows on one story file save at the same time: the first save is
// held in its write (its temporary file on its way to the disk) while the
// second saves. The second meets the first's lock and is told the story is
// being saved by another window or computer; nothing is replaced, and the
// file ends with the first's version.
TEST_P(Document, ASaveThatMeetsAnotherSaveUnderWayIsToldSo) {
    savedDocument("Conte.jux");
    const std::filesystem::path file = folder.file("Conte.jux");
    auto first = openDocument(file), second = openDocument(file);
    first->edit("first's words");
    first->setChanged(true);
    second->edit("second's words");
    second->setChanged(true);
    bool saved = true;
    size_t questions = 0;
    std::string heldFile;
    plat::setSyncObserver([&](const plat::FolderItem& flushed) {
        if (!heldFile.empty() || flushed.path() == folder.path()) return;
        heldFile = bytesOf(file);
        plat::testing::answerNextMessageBoxes({1});  // Cancel
        saved = second->save();
        questions = boxes().size();
        // Nothing was replaced under the first save.
        EXPECT_EQ(bytesOf(file), heldFile);
    });
    EXPECT_TRUE(first->save());
    plat::setSyncObserver(nullptr);
    ASSERT_FALSE(heldFile.empty());
    EXPECT_FALSE(saved);
    ASSERT_EQ(questions, 1u);
    EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("fileSavedElsewhere"));
    EXPECT_EQ(boxes()[0].buttons, (std::vector<std::string>{T("bTryAgain"), T("bCancel")}));
    EXPECT_NE(bytesOf(file).find("first's words"), std::string::npos);
    EXPECT_EQ(bytesOf(file).find("second's words"), std::string::npos);
    EXPECT_TRUE(second->changed());
    EXPECT_EQ(namesIn(folder.path()).size(), 1u);  // no temporary file left
}

// Another copy of the program (another process, here or on another
// computer) holds the story's save a moment: Try Again waits for it to end,
// then saves, with no other question.
TEST_P(Document, TryAgainWaitsForAnotherProgramsSaveToEnd) {
    auto d = savedDocument("Conte.jux");
    const std::filesystem::path file = folder.file("Conte.jux");
    d->edit("the words");
    d->setChanged(true);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const plat::SaveLock held = plat::lockForSave(plat::FolderItem(file));
        const char c = held.held() ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::usleep(400 * 1000);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    plat::testing::answerNextMessageBoxes({0});  // Try Again
    EXPECT_TRUE(d->save());
    int status = 0;
    ::waitpid(other, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("fileSavedElsewhere"));
    EXPECT_NE(bytesOf(file).find("the words"), std::string::npos);
    EXPECT_FALSE(d->changed());
}

// The story's disk taken away while it is open, its folder left in place (a
// USB key's mount folder; here the folder replaced by another of its name):
// Save writes nothing there, says the disk is gone and offers Save As.
TEST_P(Document, ASaveWhoseDiskIsGoneWritesNothingAndOffersSaveAs) {
    const std::filesystem::path key = folder.path() / "key";
    for (const int answer : {1, 0}) {
        SCOPED_TRACE(answer == 0 ? "save as" : "cancel");
        std::filesystem::create_directories(key);
        savedDocument("key/Conte.jux");
        auto d = openDocument(key / "Conte.jux");
        d->edit("the words");
        d->setChanged(true);
        std::filesystem::rename(key, folder.path() / "pulled");
        std::filesystem::create_directories(key);
        plat::testing::clearMessageBoxes();
        plat::testing::answerNextMessageBoxes({answer});
        plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Ailleurs.jux"))});
        EXPECT_EQ(d->save(), answer == 0);
        ASSERT_GE(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("fileDiskGone"));
        EXPECT_EQ(boxes()[0].explanation, T("fileDiskGoneWhy") + " " + key.string());
        EXPECT_EQ(boxes()[0].buttons, (std::vector<std::string>{T("bSaveAs"), T("bCancel")}));
        EXPECT_TRUE(std::filesystem::is_empty(key));
        EXPECT_EQ(std::filesystem::exists(folder.file("Ailleurs.jux")), answer == 0);
        std::filesystem::remove_all(key);
        std::filesystem::remove_all(folder.path() / "pulled");
        std::filesystem::remove(folder.file("Ailleurs.jux"));
    }
}

// Two windows on one story file, one of them held in the flush of the folder
// after its rename (a slow USB key or network folder): its lock still covers
// the file it renamed into place, so the other window's save meets it and asks
// again after a Replace; once the held save has ended, it says saved, and it
// remembers the file it wrote, not whatever is on disk by then. Whichever of
// the two is held, the file ends with the version answered last.
TEST_P(Document, ASaveHeldInItsFolderFlushStillHoldsTheFileItRenamed) {
    enum Answer { kReplace = 1, kCancelAnotherSave = 1 };
    for (const bool heldIsFirstOpened : {true, false}) {
        SCOPED_TRACE(heldIsFirstOpened ? "the first opened is held" : "the second opened is held");
        savedDocument("Conte.jux");
        const std::filesystem::path file = folder.file("Conte.jux");
        auto one = openDocument(file), two = openDocument(file);
        auto held = heldIsFirstOpened ? one : two, other = heldIsFirstOpened ? two : one;
        held->edit("held words");
        held->setChanged(true);
        other->edit("other words");
        other->setChanged(true);
        bool inFlush = false, otherSaved = true;
        size_t questions = 0;
        plat::setSyncObserver([&](const plat::FolderItem& flushed) {
            if (inFlush || flushed.path() != folder.path()) return;
            inFlush = true;
            // The held save's file is in place; the other is asked (the
            // file changed), answers Replace, is told the file is still
            // being saved and cancels.
            ASSERT_NE(bytesOf(file).find("held words"), std::string::npos);
            plat::testing::answerNextMessageBoxes({kReplace, kCancelAnotherSave});
            otherSaved = other->save();
            questions = boxes().size();
            EXPECT_NE(bytesOf(file).find("held words"), std::string::npos);
        });
        EXPECT_TRUE(held->save());
        plat::setSyncObserver(nullptr);
        ASSERT_TRUE(inFlush);
        EXPECT_FALSE(otherSaved);
        ASSERT_EQ(questions, 2u);
        EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("fileChangedOnDisk"));
        EXPECT_EQ(boxes()[1].text, fileUtils::quotedName("Conte") + T("fileSavedElsewhere"));
        EXPECT_FALSE(held->changed());
        EXPECT_TRUE(other->changed());
        plat::testing::clearMessageBoxes();

        // The other saves once the held save is done: it had answered
        // Replace to the held one's version.
        EXPECT_TRUE(other->save());
        EXPECT_NE(bytesOf(file).find("other words"), std::string::npos);
        plat::testing::clearMessageBoxes();
        // The held one's next save asks: the file is not the one it wrote.
        held->edit("held again");
        held->setChanged(true);
        plat::testing::answerNextMessageBoxes({kReplace});
        EXPECT_TRUE(held->save());
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("Conte") + T("fileChangedOnDisk"));
        EXPECT_NE(bytesOf(file).find("held again"), std::string::npos);
        EXPECT_EQ(bytesOf(file).find("other words"), std::string::npos);
        EXPECT_EQ(namesIn(folder.path()).size(), 1u);  // no temporary file left
        plat::testing::clearMessageBoxes();
    }
}

// A change made in place by another program (same file, other size or time)
// is seen too; a file gone since is simply written again.
TEST_P(Document, AFileEditedInPlaceOrGoneSinceTheOpen) {
    auto d = savedDocument("Conte.jux");
    const std::filesystem::path file = folder.file("Conte.jux");
    {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << "x";
    }
    d->edit("more");
    d->setChanged(true);
    EXPECT_FALSE(d->save());  // the default, Save As, whose dialog is cancelled
    EXPECT_EQ(boxes().size(), 1u);
    plat::testing::clearMessageBoxes();

    std::filesystem::remove(file);
    EXPECT_TRUE(d->save());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(std::filesystem::exists(file));
}

// A name chosen without the story's extension gets it, and a story the name
// then meets is replaced only when the writer says so; Cancel shows the
// dialog again with the name.
TEST_P(Document, SaveAsAddsTheExtensionAndAsksBeforeReplacingWhatTheNameMeets) {
    auto d = newDocument(1, LinkPlan{true});
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("conte"))});
    ASSERT_TRUE(d->saveAs());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"conte.jux"});
    EXPECT_EQ(d->f->docName, "conte");
    EXPECT_TRUE(boxes().empty());

    // Other letter cases of the extension are the extension.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Grand.JUX"))});
    ASSERT_TRUE(d->saveAs());
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"Grand.JUX", "conte.jux"}));

    // "conte" again meets conte.jux: Cancel (the default) goes back to the dialog.
    const std::string before = bytesOf(folder.file("conte.jux"));
    auto other = newDocument(2, LinkPlan{true});
    other->edit("another story");
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("conte"))});
    EXPECT_FALSE(other->saveAs());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, fileUtils::quotedName("conte.jux") + T("fileExistsReplace"));
    EXPECT_EQ(boxes()[0].defaultButton, 1);
    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 2u);
    EXPECT_EQ(plat::testing::shownFileDialogs()[1].defaultName, "conte.jux");
    EXPECT_EQ(bytesOf(folder.file("conte.jux")), before);
    // Replace.
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextMessageBoxes({0});
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("conte"))});
    EXPECT_TRUE(other->saveAs());
    EXPECT_NE(bytesOf(folder.file("conte.jux")), before);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"Grand.JUX", "conte.jux"}));
}

// A folder, a device or a pipe is refused at once, with its reason, before
// any question about replacing it; the dialog comes back and the story keeps
// its file. The dialog hands back a pipe or a device chosen, and a name
// whose extension added meets a folder; a folder chosen it opens.
TEST_P(Document, SaveAsOntoWhatIsNoFileIsRefusedAtOnceWithItsReason) {
    auto d = savedDocument("Conte.jux");
    d->setChanged(true);
    std::filesystem::create_directory(folder.file("dossier.jux"));
    ASSERT_EQ(::mkfifo(folder.file("tube.jux").c_str(), 0666), 0);
    const struct {
        const char* chosen;
        const char* refused;  // what the name given names
        int code;
    } cases[] = {
        {"dossier", "dossier.jux", EISDIR},
        {"tube", "tube.jux", EINVAL},
        {"tube.jux", "tube.jux", EINVAL},
        {"/dev/null", "/dev/null", EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        plat::testing::clearMessageBoxes();
        plat::testing::shownFileDialogs().clear();
        auto at = [&](const char* name) {
            return name[0] == '/' ? std::filesystem::path(name) : folder.file(name);
        };
        const std::filesystem::path chosen = at(c.chosen), refused = at(c.refused);
        plat::testing::answerNextFileDialogs({plat::FolderItem(chosen)});
        EXPECT_FALSE(d->saveAs());  // the dialog again, cancelled
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, fileMessages::writeErrorText(plat::FolderItem(refused), language(),
                                                         fileMessages::reason("fileWhyNotAFile", c.code)));
        ASSERT_EQ(plat::testing::shownFileDialogs().size(), 2u);
        EXPECT_EQ(plat::testing::shownFileDialogs()[1].defaultName, chosen.filename().string());
        EXPECT_EQ(d->f->docName, "Conte");
        EXPECT_EQ(d->f->vf->path(), folder.file("Conte.jux"));
        EXPECT_TRUE(d->changed());
        EXPECT_TRUE(std::filesystem::is_directory(folder.file("dossier.jux")));
    }
    EXPECT_TRUE(renamed.size() == 1u);  // only the first Save As
}

// Save As offers the story's own file name, its extension as it is on disk:
// Return alone saves over that file, never beside it.
TEST_P(Document, SaveAsOffersTheFileNameAsItIsOnDisk) {
    auto d = savedDocument("Conte.JUX");
    d->setChanged(true);
    plat::testing::shownFileDialogs().clear();
    EXPECT_FALSE(d->saveAs());
    ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    EXPECT_EQ(plat::testing::shownFileDialogs()[0].defaultName, "Conte.JUX");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Conte.JUX"});
}

TEST_P(Document, OpenOfAMissingFileMakesNoWindow) {
    size_t windows = plat::Window::frontToBack().size();
    auto d = openDocument(folder.file("Absent.jux"));
    EXPECT_TRUE(d->errorReadingDoc);
    EXPECT_FALSE(d->theWindow());
    EXPECT_EQ(d->links, 0);
    EXPECT_EQ(plat::Window::frontToBack().size(), windows);
    EXPECT_THROW(d->theCanvas(), plat::NilObjectException);
    EXPECT_THROW(d->setChanged(true), plat::NilObjectException);
}

TEST_P(Document, LinkStuffThatRefusesOrFailsMakesNoWindow) {
    savedDocument("Conte.jux");
    size_t windows = plat::Window::frontToBack().size();
    {
        TraceCatcher traces;
        auto d = openDocument(folder.file("Conte.jux"), LinkPlan{false, false, true});
        EXPECT_TRUE(d->errorReadingDoc);
        EXPECT_FALSE(d->theWindow());
        EXPECT_TRUE(traces.has("<error> L'usager refuse de continuer à charger ce document..."));
        EXPECT_FALSE(progress->shown);
    }
    EXPECT_THROW(openDocument(folder.file("Conte.jux"), LinkPlan{false, false, false, true}), std::runtime_error);
    EXPECT_FALSE(progress->shown);
    EXPECT_TRUE(ui::theProgressDisplay.expired());
    EXPECT_EQ(plat::Window::frontToBack().size(), windows);
}

}  // namespace
}  // namespace docframeTest
