// The story window's menu commands: their names, closing, importing sheets,
// changing zone and the two copy-special commands. The manuscript page's
// commands are tested on a real story in app/tests.
#include "commandFixture.h"
#include "platform/gui/Clipboard.h"
#include "platform/base/MacRoman.h"

using namespace storyTest;

namespace {

// A story whose import answers what the test says and notes its calls.
class ImportingStory : public drelDocument {
public:
    bool readsTheFile = true;
    // One entry for each call: the file's name without its folder, and the kind asked for.
    std::vector<std::pair<std::string, int32_t>> imports;
    // The call is noted before the answer is given, so a case that answers false can still check
    // which kind was asked for.
    bool importRecords(const uiEventRef&, const plat::FolderItem& file, int32_t kind) override {
        imports.push_back({file.Name(), kind});
        return readsTheFile;
    }
};

class StoryCommands : public CommandFixture {};

}  // namespace

TEST_F(StoryCommands, EveryItemOfTheStoryWindowHasItsHandler) {
    auto d = newStory();
    for (const char* name :
         {"EditApplyStyleChapter", "EditApplyStyleCitation", "EditApplyStyleMainText", "EditClear", "EditCopy",
          "EditCut", "EditDeselect", "EditDuplicate", "EditInsertPageBreak", "EditPaste", "EditRedo", "EditSelectAll",
          "EditUndo", "FileClose", "FileImportRecords", "FilePageSetup", "FilePrint", "FileSave", "FileSaveas",
          "FormatModifyStyles", "HelpAskTip", "StyleBold", "StyleItalic", "StylePlaintext", "StyleUnderline",
          "ZoneGo", "helpAskIndex", "helpAskPDFlist", "ExporterSousHTML", "ExporterSousPNG", "CompterLesMots",
          "ExporterSousTXT", "EditCopySpecialText", "EditCopySpecialImage"})
        EXPECT_TRUE(window(d)->menuHandlers().has(name)) << name;
}

TEST_F(StoryCommands, CloseAtOnceWhenUnchangedAndNotWhenTheQuestionIsCancelled) {
    auto d = newStory();
    d->setChanged(true);
    // Answers are queued before the command because the box is shown and answered inside it.
    // Button 2 cancels; button 1, further down, closes without saving.
    plat::testing::answerNextMessageBoxes({2});  // Cancel
    // A refused close shows in three places: the handler returns false, the window stays visible
    // and the story is not unregistered.
    EXPECT_FALSE(command(window(d), "FileClose"));
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_TRUE(d->theWindow()->isVisible());
    EXPECT_TRUE(unregistered.empty());

    // Don't save: the story is no longer changed, so closing asks nothing more.
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextMessageBoxes({1});
    EXPECT_TRUE(command(window(d), "FileClose"));
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_FALSE(d->theWindow()->isVisible());
    ASSERT_EQ(unregistered.size(), 1u);

    // This story is not marked changed, so its close must show no box at all. The count of
    // unregistered stories goes from 1 to 2 because the list still holds the first one.
    auto unchanged = newStory(2);
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(command(window(unchanged), "FileClose"));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_FALSE(unchanged->theWindow()->isVisible());
    EXPECT_EQ(unregistered.size(), 2u);
    // The closed stories are let go once the commands are over.
    unregistered.clear();
    // Weak references tell whether the stories really go. The list is emptied and both local
    // references are dropped, and the bounded wait makes a leak fail the test instead of hanging
    // it.
    std::weak_ptr<drelDocument> first = d, second = unchanged;
    d.reset();
    unchanged.reset();
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return first.expired() && second.expired(); }, 2000));
}

TEST_F(StoryCommands, ImportMarksTheStoryChangedOnlyWhenTheOtherStoryWasRead) {
    struct Case {
        const char* what;
        int index;
        bool chosen, read, changedBefore;
        bool handled;
        int32_t kind;  // 0: importRecords not called
        bool changedAfter;
    };
    // The menu index picks the kind: 0 gives 3 and 1 gives 4. A cancel leaves the changed mark as
    // it was, and a file that fails to read counts as handled but does not set the mark.
    const Case cases[] = {
        {"cancelled, unchanged", 0, false, true, false, false, 0, false},
        {"cancelled, changed", 1, false, true, true, false, 0, true},
        {"characters, places, objects", 0, true, true, false, true, 3, true},
        {"vocabulary and strategies", 1, true, true, false, true, 4, true},
        {"an unreadable file", 0, true, false, false, true, 3, false},
    };
    // The open dialog hands back only a file that exists.
    scratch->touch("autre.jux");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = kivDocument::makeNew<ImportingStory>(1);
        d->readsTheFile = c.read;
        if (c.changedBefore) d->setChanged(true);
        // Each round expects exactly one file dialog, so those of earlier rounds must not be
        // counted.
        plat::testing::clearMessageBoxes();
        // With no answer queued the dialog ends as cancelled, which the first two cases rely on.
        if (c.chosen) plat::testing::answerNextFileDialogs({plat::FolderItem(scratch->file("autre.jux"))});
        EXPECT_EQ(command(window(d), "FileImportRecords", c.index), c.handled);
        ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
        ASSERT_EQ(plat::testing::shownFileDialogs()[0].filters.size(), 1u);
        EXPECT_EQ(plat::testing::shownFileDialogs()[0].filters[0].extensions, std::vector<std::string>{"jux"});
        EXPECT_FALSE(plat::testing::shownFileDialogs()[0].save);
        if (c.kind) {
            ASSERT_EQ(d->imports.size(), 1u);
            EXPECT_EQ(d->imports[0].first, "autre.jux");
            EXPECT_EQ(d->imports[0].second, c.kind);
        } else {
            EXPECT_TRUE(d->imports.empty());
        }
        EXPECT_EQ(d->changed(), c.changedAfter);
        // An import is a change without undo: no undo leads back to the saved state.
        if (c.changedAfter && !c.changedBefore) {
            // Only rounds where the import itself set the mark come here. changed() has to stay
            // true even after the undo memory was told that the present state is saved and then
            // made to forget it.
            d->undoMem()->markSaved();
            d->undoMem()->forgetSavedState();
            EXPECT_TRUE(d->changed());
        }
        d->theWindow()->hide();
    }
}

TEST_F(StoryCommands, ZoneGoShowsTheZoneClearsTipAndDialogAndTakesTheFocus) {
    auto d = newStory();
    auto canvas = d->theCanvas();
    d->theWindow()->show();
    struct Case {
        int index;
        int32_t zoneView;  // the view index expected current
    };
    // views: 1 schedule, 2 project, 3 plan, 4..6 characters, objects, places,
    // 7, 8 vocabulary, strategies, 9 manuscript, 10 layout.
    const Case cases[] = {{5, 9}, {0, 1}, {4, 3}, {2, 4}, {3, 7}, {6, 10}, {1, 2}, {7, 2}, {-1, 2}};
    // The rows run in order on one story, and the order matters: {1, 2} leaves view 2 showing, so
    // the indexes 7 and -1 after it, which name no zone, must still find view 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // A new tip and dialog in each round, so that their clearing is checked for the indexes
        // that change no zone as well.
        canvas->theRollOver = std::make_shared<uiSprite>();
        canvas->theDialog = std::make_shared<uiSprite>();
        journal().clear();
        EXPECT_TRUE(command(window(d), "ZoneGo", c.index));
        EXPECT_EQ(d->currentView, c.zoneView);
        EXPECT_EQ(canvas->theDocument, d->views[size_t(c.zoneView)]);
        EXPECT_EQ(canvas->theRollOver, nullptr);
        EXPECT_EQ(canvas->theDialog, nullptr);
        // An index outside 0 to 6 is still handled and still clears the tip and the dialog, but
        // the journal stays empty.
        if (c.index < 0 || c.index > 6) {
            EXPECT_TRUE(journal().empty());
        }
    }
}

TEST_F(StoryCommands, CopySpecialTextPutsTheViewsTextOnTheSystemClipboard) {
    auto d = storyOnManuscript();
    auto view = exportView(d);
    // The view hands over its text with \r line ends. The internal clipboard must hold it with \n
    // and the system one with the platform's line end.
    view->txt = globDrel::convertEncondingAuto("Été à l'école\rœuvre « ici » 日");
    // An object and a string are put there first, so the copy has to empty the one and replace the
    // other.
    kiv::theClipboard->open();
    kiv::theClipboard->cObj.push_back(plat::Variant(int64_t(7)));
    kiv::theClipboard->cString = "avant";
    kiv::theClipboard->close();

    EXPECT_TRUE(command(window(d), "EditCopySpecialText"));
    EXPECT_TRUE(kiv::theClipboard->cObj.empty());
    EXPECT_EQ(kiv::theClipboard->cString, "Été à l'école\nœuvre « ici » 日");
    EXPECT_EQ(kiv::theClipboard->cViewCode, "zon5");
    {
        plat::Clipboard system;
        EXPECT_EQ(system.Text(), "Été à l'école" + std::string(plat::EndOfLine) + "œuvre « ici » 日");
        EXPECT_TRUE(system.RawDataAvailable("bClp"));
    }

    // An empty export leaves both clipboards as they were.
    view->txt.clear();
    EXPECT_TRUE(command(window(d), "EditCopySpecialText"));
    EXPECT_EQ(kiv::theClipboard->cString, "Été à l'école\nœuvre « ici » 日");
    {
        plat::Clipboard system;
        EXPECT_EQ(system.Text(), "Été à l'école" + std::string(plat::EndOfLine) + "œuvre « ici » 日");
    }

    // No view: nothing, handled.
    d->theCanvas()->theDocument = nullptr;
    // A text that would show on the clipboard if the view were still asked for it.
    view->txt = "autre";
    EXPECT_TRUE(command(window(d), "EditCopySpecialText"));
    EXPECT_EQ(kiv::theClipboard->cString, "Été à l'école\nœuvre « ici » 日");
}

TEST_F(StoryCommands, CopySpecialImageReplacesTheClipboardWithThePictureAlone) {
    auto d = storyOnManuscript();
    auto view = exportView(d);
    kiv::theClipboard->open();
    kiv::theClipboard->cString = "avant";
    kiv::theClipboard->close();
    {
        docframeTest::TraceCatcher traces;
        EXPECT_TRUE(command(window(d), "EditCopySpecialImage"));
        EXPECT_TRUE(traces.has("EditCopySpecial -- Image!!"));
        EXPECT_TRUE(traces.has("bClipboard.close()"));
    }
    ASSERT_NE(kiv::theClipboard->cPic, nullptr);
    EXPECT_EQ(kiv::theClipboard->cPic->Width(), 30);
    EXPECT_TRUE(kiv::theClipboard->cString.empty());
    {
        plat::Clipboard system;
        EXPECT_TRUE(system.PictureAvailable());
        EXPECT_FALSE(system.TextAvailable());
    }

    // No picture: nothing changes, nothing traced.
    view->picture = false;
    // A second catcher, so the traces of the first copy are not found here.
    docframeTest::TraceCatcher traces;
    // The pointers are compared: the very same picture must still be there, not an equal one made
    // again.
    auto before = kiv::theClipboard->cPic;
    EXPECT_TRUE(command(window(d), "EditCopySpecialImage"));
    EXPECT_EQ(kiv::theClipboard->cPic, before);
    EXPECT_FALSE(traces.has("EditCopySpecial -- Image!!"));
}

TEST_F(StoryCommands, TheDocumentsCommandsWithoutADocumentDoNothing) {
    auto w = std::make_shared<DocumentWindow>();
    int wordCounts = 0;
    storyHooks::wordCount = [&](uiCanvas* c) {
        EXPECT_EQ(c, w->theCanvas.get());
        ++wordCounts;
    };
    // Each of these returns true although there is no document to act on, and the two checks after
    // the loop show that none of them opened a dialog or a box.
    for (const char* name : {"FileSave", "FileSaveas", "FilePageSetup", "FilePrint", "HelpAskTip", "helpAskIndex",
                             "helpAskPDFlist", "ZoneGo", "EditUndo", "EditRedo", "StyleBold", "StylePlaintext",
                             "FormatModifyStyles", "EditCopy", "EditPaste", "EditSelectAll", "ExporterSousTXT",
                             "ExporterSousPNG", "ExporterSousHTML", "EditCopySpecialText", "EditCopySpecialImage"})
        EXPECT_TRUE(command(w.get(), name, 0)) << name;
    EXPECT_TRUE(plat::testing::shownFileDialogs().empty());
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_TRUE(command(w.get(), "CompterLesMots"));
    EXPECT_EQ(wordCounts, 1);
    // Without the hook the command must still be handled. Clearing it also matters because the
    // lambda refers to locals of this test.
    storyHooks::wordCount = nullptr;
    EXPECT_TRUE(command(w.get(), "CompterLesMots"));
    // Import: the dialog, then nothing imported.
    scratch->touch("autre.jux");
    plat::testing::answerNextFileDialogs({plat::FolderItem(scratch->file("autre.jux"))});
    EXPECT_TRUE(command(w.get(), "FileImportRecords", 0));
    EXPECT_TRUE(command(w.get(), "FileClose"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(StoryCommands, HelpCommandsHandTheirCodesToTheHelpCharacter) {
    // Both bases are needed: the hook hands over a btnTool, and the codes arrive through
    // helperABLE.
    class Helper : public btnTool, public helperABLE {
    public:
        std::vector<std::string> codes;
        void startTalking(const uiEventRef&, const std::string& code) override { codes.push_back(code); }
        bool isHelpBubble(const uiSpriteRef&) const override { return false; }
    };
    std::shared_ptr<Helper> helper;
    // Set before the story is made, since making it is what calls the hook; the check after
    // newStory proves that it did.
    storyHooks::helperBoy = [&]() -> btnToolRef {
        helper = std::make_shared<Helper>();
        return helper;
    };
    auto d = newStory();
    ASSERT_NE(helper, nullptr);
    for (const char* name : {"HelpAskTip", "helpAskIndex", "helpAskPDFlist"}) EXPECT_TRUE(command(window(d), name));
    EXPECT_EQ(helper->codes, (std::vector<std::string>{"", "I00", "PI-0"}));
}
