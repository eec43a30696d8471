// The program's progress window while a real story is saved and opened, in
// both editions: shown while the file is written, titled with the save and
// the story's name, saying that it writes; shown while the file is read
// again, titled with the opening and the name, saying that it reads, then
// that it rebuilds the story; hidden and no longer the progress display
// after each, a save that fails at its write included.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "ProgressWindowSeen.h"
#include "canvas/ui.h"
#include "docframe/kiv.h"
#include "product/globDrelLook.h"
#include "platform/core/FileFaults.h"
#include "store/ddUtils.h"
#include "store/textHook.h"

namespace {

using progressSeen::Seen;
using progressSeen::expectPutAway;

class StorySaveProgress : public programStory::Fixture<::testing::TestWithParam<int32_t>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), true));
        // The story files' extension, as the start-up sets it.
        savedExtension = kiv::documentFileExtension;
        kiv::documentFileExtension = globDrel::kDocumentFileExtension;
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        // The store yields to the event loop while it reads and writes: what
        // the window shows then is noted.
        savedYield = ddUtils::yieldHook;
        ddUtils::yieldHook = [this] {
            seen.push_back(progressSeen::now());
            if (savedYield) savedYield();
        };
    }
    void TearDown() override {
        ddUtils::yieldHook = savedYield;
        plat::setFileFaultHook(nullptr);
        programStory::Fixture<::testing::TestWithParam<int32_t>>::TearDown();
        kiv::documentFileExtension = savedExtension;
        ui::theProgressDisplay.reset();
    }
    // Whether the window was seen shown, as the display, with that title
    // and a text that begins with that one.
    bool shownWith(const std::string& title, const std::string& text) const {
        for (const Seen& s : seen)
            if (s.visible && s.isTheDisplay && s.littleTitle == title && s.info.rfind(text, 0) == 0) return true;
        return false;
    }
    std::string listSeen() const {
        std::string out, last;
        for (const Seen& s : seen) {
            const std::string line = std::string(s.visible ? "shown" : "hidden") + " [" + s.littleTitle + "] " + s.info;
            if (line != last) out += line + "\n";
            last = line;
        }
        return out;
    }

    std::function<void()> savedYield;
    std::string savedExtension;
    std::vector<Seen> seen;
};

TEST_P(StorySaveProgress, TheWindowShowsTheSaveAndTheOpeningThenGoes) {
    const std::string docSave = fileUtils::MU("docSave"), docOpen = fileUtils::MU("docOpen");
    // The edition's own words, not the keys.
    EXPECT_EQ(docSave, GetParam() == 0 ? "Saving [" : "Enregistrement de [");
    EXPECT_EQ(docOpen, GetParam() == 0 ? "Opening [" : "Ouverture de [");

    const std::filesystem::path file = scratch / "Le dragon.jux";
    plat::testing::answerNextFileDialogs({plat::FolderItem(file)});
    ASSERT_TRUE(story->saveAs());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(shownWith(docSave + "Le dragon]", fileUtils::MU("docWrite"))) << listSeen();
    expectPutAway();

    seen.clear();
    reopened = kivDocument::makeOpen<drelDocument>(plat::FolderItem(file));
    ASSERT_TRUE(reopened);
    ASSERT_FALSE(reopened->errorReadingDoc);
    EXPECT_TRUE(shownWith(docOpen + "Le dragon]", fileUtils::MU("docRead"))) << listSeen();
    EXPECT_TRUE(shownWith(docOpen + "Le dragon]", fileUtils::MU("docRebuild"))) << listSeen();
    expectPutAway();

    // A save whose every write fails: the box says so, the window goes.
    seen.clear();
    story->changedWithoutUndo();
    plat::setFileFaultHook([](plat::FileCall call) { return call == plat::FileCall::Write ? EIO : 0; });
    plat::testing::clearMessageBoxes();
    EXPECT_FALSE(story->save());
    plat::setFileFaultHook(nullptr);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_TRUE(shownWith(docSave + "Le dragon]", fileUtils::MU("docWrite"))) << listSeen();
    expectPutAway();
}

INSTANTIATE_TEST_SUITE_P(Editions, StorySaveProgress, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

}  // namespace
