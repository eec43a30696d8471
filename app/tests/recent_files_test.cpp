// The recent files: listed oldest first, kept in "recents.txt" (the last ten
// stories that still exist, joined by "|"), read back at the next start, and
// opened from their items, with the boxes for a file gone or not a story.
#include <gtest/gtest.h>

#include "store/textHook.h"

#include "ShellMenusFixture.h"
#include "docframe/kiv.h"
#include "product/globDrelTexts.h"

namespace {

using RecentFiles = ShellMenusTest;

TEST_F(RecentFiles, TwelveStoriesListedOldestFirstTheLastTenKeptForTheNextRun) {
    std::vector<plat::FolderItem> stories;
    for (int i = 1; i <= 12; ++i) stories.push_back(storyFile("conte" + std::to_string(i) + ".jux"));
    EXPECT_FALSE(globApp::recentMenuEnabled());
    for (const auto& f : stories) globApp::docRecentRegister(f);
    EXPECT_TRUE(globApp::recentMenuEnabled());
    ASSERT_EQ(recentTexts().size(), 12u);
    EXPECT_EQ(recentTexts().front(), "conte1.jux");
    EXPECT_EQ(recentTexts().back(), "conte12.jux");
    // Listed again: nothing moves.
    globApp::docRecentRegister(stories[0]);
    EXPECT_EQ(recentTexts().size(), 12u);
    EXPECT_EQ(recentTexts().front(), "conte1.jux");

    globApp::docRecentSave();
    std::string expected;
    for (int i = 2; i < 12; ++i) expected += (i > 2 ? "|" : "") + globApp::canonicalPath(stories[size_t(i)]);
    EXPECT_EQ(recentsFileBytes(), expected + "\n");  // no BOM, one LF at the end

    // The next run.
    globApp::recentList.clear();
    menuManagement::resetShellMenus();
    globApp::docRecentInit();
    ASSERT_EQ(globApp::recentList.size(), 10u);
    EXPECT_EQ(recentTexts().size(), 10u);
    EXPECT_EQ(recentTexts().front(), "conte3.jux");
    EXPECT_EQ(recentTexts().back(), "conte12.jux");
    EXPECT_EQ(*menuManagement::recentMenu->front()->tag->path().c_str(), *stories[2].path().c_str());
}

TEST_F(RecentFiles, AFileGoneOrNotAStoryIsNamedWithABoxAndStaysListed) {
    plat::FolderItem kept = storyFile("garde.jux"), gone = storyFile("parti.jux"), notes = storyFile("notes.u8");
    writeRecentsFile(globApp::canonicalPath(kept) + "|" + globApp::canonicalPath(gone) + "|" + globApp::canonicalPath(notes));
    std::filesystem::remove(gone.path());
    globApp::docRecentInit();
    EXPECT_EQ(recentTexts(), (std::vector<std::string>{"garde.jux", "parti.jux (?)", "notes.u8"}));

    struct Case {
        size_t item;
        std::string box;  // empty: the story opens
    };
    for (const Case& c : {Case{0, ""}, Case{1, fileUtils::quotedName("parti.jux") + globDrel::MU("dlogNotFound")},
                          Case{2, fileUtils::quotedName("notes.u8") + globDrel::MU("dlogNotJUXDoc") + "."}}) {
        plat::testing::clearMessageBoxes();
        opened.clear();
        EXPECT_TRUE((*menuManagement::recentMenu)[c.item]->action());
        if (c.box.empty()) {
            EXPECT_EQ(opened, std::vector<std::string>{kept.NativePath()});
            EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
            EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, c.box);
            EXPECT_EQ(plat::testing::shownMessageBoxes()[0].explanation,
                      (*menuManagement::recentMenu)[c.item]->tag->NativePath());
        }
    }
    EXPECT_EQ(globApp::recentList.size(), 3u);
    // At the end only the story that exists is written.
    globApp::docRecentSave();
    EXPECT_EQ(recentsFileBytes(), globApp::canonicalPath(kept) + "\n");
}

TEST_F(RecentFiles, EmptyPiecesAndRelativePathsAreSkipped) {
    plat::FolderItem a = storyFile("a.jux"), b = storyFile("b.jux");
    writeRecentsFile("|" + globApp::canonicalPath(a) + "||relative.jux|" + globApp::canonicalPath(b) + "|");
    globApp::docRecentInit();
    EXPECT_EQ(recentTexts(), (std::vector<std::string>{"a.jux", "b.jux"}));
}

TEST_F(RecentFiles, TheLastEntryIsKeptWhateverTheFileEndsWith) {
    plat::FolderItem a = storyFile("a.jux"), b = storyFile("b.jux");
    const std::string both = globApp::canonicalPath(a) + "|" + globApp::canonicalPath(b);
    for (const std::string end : {"", "\n", "\r\n", "\r", "\n\n"}) {
        globApp::recentList.clear();
        menuManagement::resetShellMenus();
        writeRecentsFile(both + end);
        globApp::docRecentInit();
        EXPECT_EQ(recentTexts(), (std::vector<std::string>{"a.jux", "b.jux"})) << end.size();
    }
}

// A story opened at launch (named on the command line, by the desktop's
// opener) is registered before the file is read: it stays listed, the
// newest, after the entries of the file, or in its place when the file
// lists it already.
TEST_F(RecentFiles, AStoryOpenedAtLaunchStaysListedWithTheEntriesRead) {
    plat::FolderItem launched = storyFile("lancé.jux"), a = storyFile("a.jux"), b = storyFile("b.jux");
    struct Case {
        bool fileExists;
        std::string bytes;
        std::vector<std::string> listed;
    };
    const std::string pa = globApp::canonicalPath(a), pb = globApp::canonicalPath(b),
                      pl = globApp::canonicalPath(launched);
    for (const Case& c : {Case{false, "", {"lancé.jux"}}, Case{true, pa, {"a.jux", "lancé.jux"}},
                          Case{true, pa + "|" + pb, {"a.jux", "b.jux", "lancé.jux"}},
                          Case{true, pl + "|" + pa, {"lancé.jux", "a.jux"}}, Case{true, "||", {"lancé.jux"}}}) {
        globApp::recentList.clear();
        menuManagement::resetShellMenus();
        std::filesystem::remove(recentsPath());
        if (c.fileExists) writeRecentsFile(c.bytes);
        globApp::docRecentRegister(launched);
        globApp::docRecentInit();
        std::vector<std::string> listed;
        for (const auto& f : globApp::recentList) listed.push_back(f.Name());
        EXPECT_EQ(listed, c.listed) << c.bytes;
        EXPECT_TRUE(globApp::recentMenuEnabled());
        EXPECT_EQ(recentTexts(), c.listed) << c.bytes;
        // Written at the end, it is read back in the next run.
        globApp::docRecentSave();
        EXPECT_NE(recentsFileBytes().find(pl), std::string::npos) << c.bytes;
    }
}

TEST_F(RecentFiles, AnEmptyListDisablesOpenRecentAndThePlaceholderDoesNothing) {
    EXPECT_FALSE(globApp::recentMenuEnabled());
    ASSERT_EQ(menuManagement::recentMenu->size(), 1u);
    EXPECT_EQ(recentTexts().front(), globDrel::theApplicationLanguage == 0 ? "(none)" : "(aucun)");
    EXPECT_FALSE(menuManagement::recentMenu->front()->action());
    // Nothing listed: the file is left as it was.
    writeRecentsFile("old");
    globApp::docRecentSave();
    EXPECT_EQ(recentsFileBytes(), "old");
}

TEST_F(RecentFiles, APathHoldingTheSeparatorIsNotWritten) {
    plat::FolderItem plain = storyFile("simple.jux"), barred = storyFile("a|b.jux");
    globApp::docRecentRegister(plain);
    globApp::docRecentRegister(barred);
    globApp::docRecentSave();
    EXPECT_EQ(recentsFileBytes(), globApp::canonicalPath(plain) + "\n");
    // Nothing else than the file itself is left in the folder (the save is whole).
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(recentsPath().parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(RecentFiles, AnEntryHoldingAControlCharacterIsDroppedAndNeverWritten) {
    plat::FolderItem a = storyFile("a.jux"), b = storyFile("b.jux");
    const std::string folder = globApp::canonicalPath(plat::FolderItem(users.desktop())) + "/";
    const std::string odd[] = {std::string("nul\0.jux", 8), "line\nend.jux", "tab\there.jux", "del\x7F.jux",
                               "c1\xC2\x85.jux"};
    std::string bytes = globApp::canonicalPath(a);
    for (const std::string& name : odd) {
        // Each names a story that exists, when a name can hold the character at all.
        if (name.find('\0') == std::string::npos) storyFile(name);
        bytes += "|" + folder + name;
    }
    writeRecentsFile(bytes + "|" + globApp::canonicalPath(b));
    globApp::docRecentInit();
    EXPECT_EQ(recentTexts(), (std::vector<std::string>{"a.jux", "b.jux"}));

    // Registered during the run, such a story still never reaches the file.
    for (const std::string& name : odd)
        if (name.find('\0') == std::string::npos) globApp::docRecentRegister(plat::FolderItem(users.desktop() / name));
    globApp::docRecentSave();
    EXPECT_EQ(recentsFileBytes(), globApp::canonicalPath(a) + "|" + globApp::canonicalPath(b) + "\n");
}

TEST_F(RecentFiles, SaveAsAppendsTheNewFileAndRenamesTheWindowItemInPlace) {
    // The story type's extension, as start-up sets it.
    kiv::documentFileExtension = ".jux";
    kivDocumentRef a = openStory("A"), b = openStory("B");
    const plat::FolderItem newFile(users.desktop() / "Dragon.jux");
    plat::testing::answerNextFileDialogs({newFile});
    ASSERT_TRUE(a->saveAs());
    EXPECT_EQ(windowTexts(), (std::vector<std::string>{"Dragon", "B"}));
    ASSERT_EQ(globApp::recentList.size(), 1u);
    EXPECT_TRUE(globApp::sameFile(globApp::recentList[0], newFile));
    EXPECT_EQ(recentTexts(), std::vector<std::string>{"Dragon.jux"});
    kiv::documentFileExtension.clear();
}

}  // namespace
