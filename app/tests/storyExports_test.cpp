// The exports of a real story, in both editions: the page proposes the title
// of the story's project sheet as its file's name, and the program's progress
// window shows each export (its small title, the message, the completion
// label while the folder opens) and puts itself away at the end, whether the
// export was written, cancelled or left by an exception; an export over a
// file another save holds says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "IdeaStoryFixture.h"
#include "ProgressWindowSeen.h"
#include "app/furniture/SplashWindow.h"
#include "canvas/ui.h"
#include "platform/core/Exceptions.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/Menus.h"
#include "platform/io/OpenFile.h"
#include "platform/io/SafeSave.h"
#include "story/DocumentWindow.h"
#include "story/viewExport.h"
#include "testkit/DesktopAnswers.h"

using namespace ideaStoryTest;

namespace {

using progressSeen::Seen;

class StoryExports : public IdeaStory {
protected:
    void SetUp() override {
        IdeaStory::SetUp();
        // The hook as the start-up's wiring sets it.
        docHooks::progressWindow = []() -> docHooks::progressWindowABLERef { return globApp::theProgressWindow(); };
        // The dialog and the file browser answer as the test main's do,
        // each noting first what the progress window shows then.
        plat::setFileDialogHandler([this](const plat::FileDialogRequest& r) -> std::optional<plat::FolderItem> {
            atDialog.push_back(seen());
            if (dialogThrows) throw plat::IOException("the dialog failed");
            return plat::testing::answerFileDialog(r);
        });
        plat::setOpenFolderHandler([this](const plat::FolderItem& folder) {
            atFolder.push_back(seen());
            return plat::testing::answerOpenFolder(folder);
        });
        plat::testing::openedFolders().clear();
    }
    void TearDown() override {
        plat::setFileDialogHandler(&plat::testing::answerFileDialog);
        plat::setOpenFolderHandler(&plat::testing::answerOpenFolder);
        plat::testing::openedFolders().clear();
        docHooks::progressWindow = nullptr;
        ui::theProgressDisplay.reset();
        IdeaStory::TearDown();
    }
    static Seen seen() { return progressSeen::now(); }
    // A new story showing its manuscript, the progress window's records
    // cleared.
    drelDocumentRef storyOnManuscript() {
        auto d = newStory();
        d->zoneGo(5);
        atDialog.clear();
        atFolder.clear();
        plat::testing::clearMessageBoxes();
        return d;
    }
    static DocumentWindow* window(const drelDocumentRef& d) {
        return dynamic_cast<DocumentWindow*>(d->theWindow().get());
    }
    // Runs the window's handler of that item, as the menu does.
    static bool command(const drelDocumentRef& d, const std::string& name) {
        const plat::MenuHandler* h = window(d)->menuHandlers().find(name);
        EXPECT_NE(h, nullptr) << name;
        return h && (*h)(-1);
    }
    static void closeStory(drelDocumentRef& d) {
        d->setChanged(false);
        d->close();
        d = nullptr;
    }
    static void expectPutAway() { progressSeen::expectPutAway(); }

    std::vector<Seen> atDialog, atFolder;
    bool dialogThrows = false;
};

TEST_P(StoryExports, ThePageIsNamedForTheProjectSheetsTitle) {
    struct Case {
        std::string title;  // typed in the project sheet's title field
        std::string proposed, label;
    };
    const std::string placeholder = "{" + MU("tplTit") + "}.html";
    const std::vector<Case> cases = {
        {"", placeholder, placeholder},
        {"Le dragon", "Le dragon.html", "Le dragon.html"},
        // 40 characters: cut to 25 in both.
        {"Les aventures de Zoé et du dragon bleu!!", "Les aventures de Zoé et d.html", "Les aventures de Zoé et d.html"},
        // The file's name never becomes a path; the label keeps what was typed.
        {"../../etc/passwd", ".._.._etc_passwd.html", "../../etc/passwd.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto d = storyOnManuscript();
        auto field = project(d)->findField("tplTit");
        ASSERT_TRUE(field);
        field->setValue(c.title);
        const auto target = scratch->file("page.html");
        std::filesystem::remove(target);
        plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
        EXPECT_TRUE(command(d, "ExporterSousHTML"));
        ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
        EXPECT_EQ(plat::testing::shownFileDialogs()[0].defaultName, c.proposed);
        EXPECT_TRUE(std::filesystem::exists(target));
        ASSERT_EQ(atFolder.size(), 1u);
        EXPECT_EQ(atFolder[0].info, c.label + " ---> OK");
        expectPutAway();
        closeStory(d);
    }
}

TEST_P(StoryExports, TheProgressWindowShowsEachExportAndPutsItselfAway) {
    using K = viewExport::Kind;
    struct KindCase {
        K kind;
        const char* item;
        const char* titleKey;
        const char* file;
    };
    const KindCase kinds[] = {
        {K::Html, "ExporterSousHTML", "exHtml", "page.html"},
        {K::Text, "ExporterSousTXT", "exTxt", "texte.txt"},
        {K::Picture, "ExporterSousPNG", "exPng", "image.png"},
    };
    enum Ending { Written, Cancelled, Thrown };
    for (const auto& k : kinds) {
        for (Ending ending : {Written, Cancelled, Thrown}) {
            SCOPED_TRACE(std::string(k.item) + " " + std::to_string(int(ending)));
            auto d = storyOnManuscript();
            const auto target = scratch->file(k.file);
            std::filesystem::remove(target);
            if (ending == Written) plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
            dialogThrows = ending == Thrown;
            if (ending == Thrown) {
                EXPECT_THROW(viewExport::run(*window(d), k.kind), plat::IOException);
            } else {
                EXPECT_TRUE(command(d, k.item));
            }
            dialogThrows = false;
            // Shown, titled and saying what it does before the dialog.
            ASSERT_EQ(atDialog.size(), 1u);
            EXPECT_TRUE(atDialog[0].visible);
            EXPECT_TRUE(atDialog[0].isTheDisplay);
            EXPECT_EQ(atDialog[0].littleTitle, MU(k.titleKey));
            EXPECT_EQ(atDialog[0].info, MU("exportProgress01"));
            // Still shown, with the completion, while the folder opens.
            ASSERT_EQ(atFolder.size(), ending == Written ? 1u : 0u);
            if (ending == Written) {
                EXPECT_TRUE(std::filesystem::exists(target));
                EXPECT_TRUE(atFolder[0].visible);
                EXPECT_EQ(atFolder[0].littleTitle, MU(k.titleKey));
                // The page is named for the title; the text and the picture
                // for the manuscript, in the edition's word.
                const std::string named = k.kind == K::Html ? "{" + MU("tplTit") + "}.html"
                                                            : (lang() == 0 ? "Manuscript" : "Manuscrit");
                EXPECT_EQ(atFolder[0].info, named + " ---> OK");
            }
            expectPutAway();
            closeStory(d);
        }
    }
}

// An export over a file whose lock another save holds (another window, or a
// classmate's copy of the program on the class's folder) replaces nothing,
// leaves no temporary file, and its box says the file is being saved
// elsewhere, in the edition's words.
TEST_P(StoryExports, AnExportOverAFileAnotherSaveHoldsSaysSoAndReplacesNothing) {
    auto d = storyOnManuscript();
    const auto target = scratch->file("texte.txt");
    { std::ofstream(target) << "kept"; }
    const plat::SaveLock other = plat::lockForSave(plat::FolderItem(target));
    ASSERT_TRUE(other.held());
    plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
    plat::testing::answerNextMessageBoxes({0, 0});  // Replace, if asked; then the box
    EXPECT_TRUE(command(d, "ExporterSousTXT"));
    ASSERT_FALSE(plat::testing::shownMessageBoxes().empty());
    const std::string shown = plat::testing::shownMessageBoxes().back().text;
    EXPECT_NE(shown.find(MU("fileWhySavedElsewhere")), std::string::npos) << shown;
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch->path()), {}), 1);
    EXPECT_TRUE(atFolder.empty());
    expectPutAway();
    closeStory(d);
}

INSTANTIATE_TEST_SUITE_P(Editions, StoryExports, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

}  // namespace
