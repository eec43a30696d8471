// The exports of the current view: the proposed names, the progress texts
// around them, the order of the steps, the writes and their failures, and
// the folder opened at the end. The story's title from a real project sheet
// and the program's progress window are tested in app/tests.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "commandFixture.h"
#include "platform/gui/Beep.h"
#include "store/pngCodec.h"
#include "story/viewExport.h"

using namespace storyTest;

namespace {

class StoryExports : public CommandFixture {
protected:
    void TearDown() override {
        ui::theProgressDisplay.reset();
        CommandFixture::TearDown();
    }
    // The command of the export.
    static const char* item(viewExport::Kind kind) {
        // The cases cover the three kinds, so the empty name after the switch is reached only by a
        // value outside the enumeration.
        switch (kind) {
            case viewExport::Kind::Html: return "ExporterSousHTML";
            case viewExport::Kind::Text: return "ExporterSousTXT";
            case viewExport::Kind::Picture: return "ExporterSousPNG";
        }
        return "";
    }
    // The progress has closed down: its display emptied, then let go.
    void expectClosedDown() {
        // The fixture still owns the display here, so a null lock means the export reset the
        // global pointer, not that the object died. That is also why its texts can still be read.
        EXPECT_EQ(ui::theProgressDisplay.lock(), nullptr);
        // Stops the helper before back() is called on an empty list.
        ASSERT_FALSE(progress->texts.empty());
        EXPECT_EQ(progress->texts.back(), "");
    }
    // Looks for the mark that follows any label, so a test of failure need not know which label
    // would have been shown.
    bool completed() const {
        for (const auto& t : progress->texts)
            if (t.find(" ---> OK") != std::string::npos) return true;
        return false;
    }
};

// Repeats whole strings, so a character of several bytes stays intact; a count of zero or less
// gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST_F(StoryExports, ProposedNamesAndCompletionLabelsInBothEditions) {
    using K = viewExport::Kind;
    struct Case {
        int32_t language;
        K kind;
        const char* viewName;  // nullptr: the name the story gave the view
        // The name the dialog must offer: at most 25 characters of the view's name, then the
        // extension. "Plan de l'histoire à écrire cette année" is cut after "écri".
        std::string proposed;
        // What the completion text must start with: the name uncut and with its slashes, so
        // "a/b\c" stays so here while its proposal is "a_b_c.png". Only the page's label carries
        // an extension.
        std::string label;
    };
    const std::vector<Case> cases = {
        // No project sheet: the page's name is the title's placeholder.
        {0, K::Html, nullptr, "{TITLE}.html", "{TITLE}.html"},
        {1, K::Html, nullptr, "{TITRE}.html", "{TITRE}.html"},
        {0, K::Text, nullptr, "Manuscript.txt", "Manuscript"},
        {1, K::Text, nullptr, "Manuscrit.txt", "Manuscrit"},
        {0, K::Picture, nullptr, "Manuscript.png", "Manuscript"},
        {0, K::Text, "Character 3", "Character 3.txt", "Character 3"},
        {1, K::Text, "Personnage 3", "Personnage 3.txt", "Personnage 3"},
        {0, K::Text, "Place 3", "Place 3.txt", "Place 3"},
        {1, K::Text, "Lieu 3", "Lieu 3.txt", "Lieu 3"},
        {1, K::Text, "Plan de l'histoire à écrire cette année", "Plan de l'histoire à écri.txt",
         "Plan de l'histoire à écrire cette année"},
        {0, K::Text, "", ".txt", ""},
        {0, K::Picture, "", ".png", ""},
        {1, K::Picture, "a/b\\c", "a_b_c.png", "a/b\\c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        // Set before the story is made, because the view's default name, "Manuscript" or
        // "Manuscrit", follows the language.
        setLanguage(c.language);
        auto d = storyOnManuscript();
        // A null name keeps the story's own, while an empty string is a real name and leads to the
        // proposal ".txt" with nothing before it.
        if (c.viewName) exportView(d)->setNameOfView(c.viewName);
        plat::testing::clearMessageBoxes();
        progress->restart();
        // The writer types another name; the label stays the proposal's.
        const std::string typedName = std::string("typed.") + (c.kind == K::Html ? "html" : c.kind == K::Text ? "txt" : "png");
        // A new file each time (a file that exists is asked about first).
        std::filesystem::remove(scratch->file(typedName));
        // The typed name already has the extension of its kind, so the dialog has none to add.
        plat::testing::answerNextFileDialogs({plat::FolderItem(scratch->file(typedName))});
        EXPECT_TRUE(command(window(d), item(c.kind)));
        ASSERT_EQ(plat::testing::shownFileDialogs().size(), 1u);
        const auto& request = plat::testing::shownFileDialogs()[0];
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.defaultName, c.proposed);
        ASSERT_EQ(request.filters.size(), 1u);
        // One form for the three types, in the edition's language.
        const std::string type = c.kind == K::Html ? "HTML" : c.kind == K::Text ? globDrel::MU("exTypeTxt") : "PNG";
        const char* ext = c.kind == K::Html ? "html" : c.kind == K::Text ? "txt" : "png";
        EXPECT_EQ(request.filters[0].name, type);
        EXPECT_EQ(request.filters[0].extensions, std::vector<std::string>{ext});
        // Had the label been taken from the chosen file, this would find "typed" instead.
        EXPECT_TRUE(progress->hasText(c.label + " ---> OK"));
        EXPECT_EQ(progress->texts.at(0), globDrel::MU("exportProgress01"));
        expectClosedDown();
        d->theWindow()->hide();
    }
}

TEST_F(StoryExports, TheProposalNeverBecomesAPath) {
    // Separators and control characters each become "_", but \x7f passes. A name made only of dots
    // becomes a single "_", while "x.." keeps its dots because another character is there. An
    // empty base stays empty.
    const struct {
        std::string base, proposed;
    } cases[] = {
        {"a/b", "a_b.txt"},
        {"a\\b", "a_b.txt"},
        {"tab\there", "tab_here.txt"},
        {"line\nbreak\r", "line_break_.txt"},
        {std::string("nul\0x", 5), "nul_x.txt"},
        {"\x1f\x7f", "_\x7f.txt"},
        {".", "_.txt"},
        {"..", "_.txt"},
        {"...", "_.txt"},
        {repeat(".", 25) + "x", "_.txt"},  // dots only once cut
        {"x..", "x...txt"},
        {". .", ". ..txt"},
        {"", ".txt"},
        {"Éléphants à l'école du village voisin", "Éléphants à l'école du vi.txt"},
        {repeat("é", 30), repeat("é", 25) + ".txt"},
        {repeat("🙂", 26), repeat("🙂", 25) + ".txt"},
        {"Zoé: «l'été»?", "Zoé: «l'été»?.txt"},
    };
    // The cut counts characters, not bytes: 26 emoji of four bytes each keep 25 whole ones. The
    // test for dots comes after the cut, so 25 dots and an "x" lose the "x" and end as "_".
    for (const auto& c : cases) EXPECT_EQ(viewExport::proposedName(c.base, ".txt"), c.proposed) << c.base;
}

TEST_F(StoryExports, ThePictureComesBeforeTheDialogAndACancelLeavesOneDotUntilTheCloseDown) {
    auto d = storyOnManuscript();
    auto view = exportView(d);
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(command(window(d), "ExporterSousPNG"));  // cancelled
    EXPECT_EQ(view->pictureRequests, 1);
    // The view itself noted, at the moment it was asked, whether a dialog had been shown. The list
    // was cleared just before the command, so an older dialog cannot mislead it.
    EXPECT_FALSE(view->dialogBeforePicture);
    EXPECT_EQ(plat::testing::shownFileDialogs().size(), 1u);
    const std::string writing = globDrel::MU("exportProgress01");
    // The whole sequence for a cancelled picture: the writing text, the same text with one dot,
    // then the empty text of the close-down.
    EXPECT_EQ(progress->texts, (std::vector<std::string>{writing, writing + ".", ""}));
    EXPECT_TRUE(plat::testing::openedFolders().empty());
    expectClosedDown();

    // The text and the page are asked for only after the dialog: a cancel asks nothing.
    progress->restart();
    view->txt = "texte";
    view->html = "<p/>";
    EXPECT_TRUE(command(window(d), "ExporterSousTXT"));
    EXPECT_TRUE(command(window(d), "ExporterSousHTML"));
    EXPECT_TRUE(view->htmlFiles.empty());
    // Still the one request of the picture export above; neither of these two commands added
    // another.
    EXPECT_EQ(view->pictureRequests, 1);
    // Unlike the cancelled picture, no dot was added to the writing text here.
    EXPECT_FALSE(progress->hasText(writing + "."));
}

TEST_F(StoryExports, APictureOverALongerFileLeavesExactlyTheNewPicture) {
    auto d = storyOnManuscript();
    const auto target = scratch->file("vue.png");
    // Far longer than the picture's bytes: a write that did not shorten the file would leave a
    // tail of "x" behind.
    docframeTest::writeBytes(target, std::string(100000, 'x'));
    plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
    plat::testing::answerNextMessageBoxes({0});  // the program's question: Replace
    EXPECT_TRUE(command(window(d), "ExporterSousPNG"));
    // The view draws the same 30 by 20 picture at each request, so encoding it again gives the
    // bytes the file must hold.
    const std::string expected = fileUtils::picture2strpng(exportView(d)->exportAsPNG(nullptr), -999);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(std::filesystem::file_size(target), expected.size());
    EXPECT_EQ(docframeTest::bytesOf(target), expected);
}

TEST_F(StoryExports, AFailedWriteClaimsNothingAndOpensNoFolder) {
    using K = viewExport::Kind;
    struct Case {
        const char* what;
        K kind;
        // Every failure shows one box, but only the text and the page also beep.
        int boxes, beeps;
    };
    const Case cases[] = {
        {"picture", K::Picture, 1, 0},
        {"text", K::Text, 1, 1},
        {"page", K::Html, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = storyOnManuscript();
        exportView(d)->txt = "texte";
        exportView(d)->html = "<p/>";
        plat::testing::clearMessageBoxes();
        progress->restart();
        // The folder "gone" does not exist, so the write must fail, and the export must not create
        // the folder to make it work.
        plat::testing::answerNextFileDialogs({plat::FolderItem(scratch->file("gone/export.out"))});
        // The count runs on across rounds, so only the difference belongs to this export.
        const int beepsBefore = plat::beepCount();
        EXPECT_TRUE(command(window(d), item(c.kind)));
        // An assertion rather than an expectation, since the next step reads the first box.
        ASSERT_EQ(int(plat::testing::shownMessageBoxes().size()), c.boxes);
        // The write-error box names the file, with the extension the dialog added.
        const std::string shown = plat::testing::shownMessageBoxes()[0].text + plat::testing::shownMessageBoxes()[0].explanation;
        const char* named = c.kind == K::Html ? "export.out.html" : c.kind == K::Text ? "export.out.txt" : "export.out.png";
        EXPECT_NE(shown.find(named), std::string::npos) << shown;
        EXPECT_EQ(plat::beepCount() - beepsBefore, c.beeps);
        EXPECT_FALSE(completed());
        EXPECT_TRUE(plat::testing::openedFolders().empty());
        EXPECT_FALSE(std::filesystem::exists(scratch->file("gone")));
        expectClosedDown();
        d->theWindow()->hide();
    }
    // A device chosen keeps its name (no stray "null.txt" beside it) and is
    // refused for what it is.
    for (const K kind : {K::Text, K::Picture}) {
        // A new story in each round, as the one before had its window hidden.
        auto d = storyOnManuscript();
        exportView(d)->txt = "texte";
        plat::testing::clearMessageBoxes();
        plat::testing::answerNextFileDialogs({plat::FolderItem("/dev/null")});
        EXPECT_TRUE(command(window(d), item(kind)));
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("[null]"), std::string::npos);
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(globDrel::MU("fileWhyNotAFile")), std::string::npos)
            << plat::testing::shownMessageBoxes()[0].text;
        // These two lie outside the scratch folder, so they are looked for by their full paths.
        EXPECT_FALSE(std::filesystem::exists("/dev/null.txt"));
        EXPECT_FALSE(std::filesystem::exists("/dev/null.png"));
        d->theWindow()->hide();
    }
}

TEST_F(StoryExports, ATextThatCannotBeWrittenWholeLeavesTheOlderFile) {
    auto d = storyOnManuscript();
    // 64 KiB against a limit of 4096 bytes, so the write starts and then fails part way.
    exportView(d)->txt = std::string(64 * 1024, 'a');
    const auto target = scratch->file("ancien.txt");
    docframeTest::writeBytes(target, "older text");
    plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
    plat::testing::answerNextMessageBoxes({0});  // the program's question: Replace
    // Files may grow to 4 KiB only while the export runs: the write fails
    // part way (the signal of an oversized write is ignored, the write
    // reports the error).
    rlimit saved{};
    // The old limit must be known before anything is changed, because it is put back after the
    // export.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignored before the limit is lowered: by default this signal ends the process, and the whole
    // test program with it.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. The hard one stays as it was, so the process may raise the
    // soft limit again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int beepsBefore = plat::beepCount();
    // The result is kept and checked later, so that the limit and the signal are restored before
    // any check can write its own output.
    const bool handled = command(window(d), "ExporterSousTXT");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(handled);
    EXPECT_EQ(plat::beepCount() - beepsBefore, 1);
    EXPECT_EQ(docframeTest::bytesOf(target), "older text");
    // The older file must be the only one in the folder: no partly written file may stay beside
    // it.
    EXPECT_EQ(docframeTest::namesIn(scratch->path()), std::vector<std::string>{"ancien.txt"});
    EXPECT_FALSE(completed());
    EXPECT_TRUE(plat::testing::openedFolders().empty());
    expectClosedDown();
}

TEST_F(StoryExports, NoPictureShowsItsBoxAndNoDialog) {
    auto d = storyOnManuscript();
    // The view now answers a picture request with null, which the export reports as a lack of
    // memory.
    exportView(d)->picture = false;
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(command(window(d), "ExporterSousPNG"));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    // The box names the reason.
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, globDrel::MU("exNoPictureMemory"));
    // The wording is fixed in both editions, 0 for English and 1 for French, because the check
    // above would pass with any text behind the key.
    EXPECT_EQ(globDrel::MU("exNoPictureMemory", 0),
              "The picture of this page could not be made: there is not enough memory for it.");
    EXPECT_EQ(globDrel::MU("exNoPictureMemory", 1),
              "L'image de cette page n'a pas pu être créée : il n'y a pas assez de mémoire pour elle.");
    // The picture is made before the dialog, so a failure to make it ends the export with nothing
    // asked of the writer.
    EXPECT_TRUE(plat::testing::shownFileDialogs().empty());
    expectClosedDown();
}

TEST_F(StoryExports, AViewWiderThanAPictureCanBeNamesWhyAndShowsNoDialog) {
    auto d = storyOnManuscript();
    // Above the 16,384 pixels named in the message; the view's bounds take this width when they
    // are next recalculated.
    exportView(d)->contentWidth = 20000;
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(command(window(d), "ExporterSousPNG"));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, globDrel::MU("exNoPictureTooWide"));
    EXPECT_EQ(globDrel::MU("exNoPictureTooWide", 0),
              "The picture of this page could not be made: it would be wider than a picture can be (16,384 pixels).");
    EXPECT_EQ(globDrel::MU("exNoPictureTooWide", 1),
              "L'image de cette page n'a pas pu être créée : elle serait plus large qu'une image ne peut l'être (16 384 "
              "pixels).");
    // The width is refused before the view is asked to draw anything.
    EXPECT_EQ(exportView(d)->pictureRequests, 0);
    EXPECT_TRUE(plat::testing::shownFileDialogs().empty());
    expectClosedDown();
}

TEST_F(StoryExports, NoViewNoPictureExportAndTheOthersOnlyCloseDown) {
    auto d = storyOnManuscript();
    d->theCanvas()->theDocument = nullptr;
    EXPECT_TRUE(command(window(d), "ExporterSousPNG"));
    // With no view the picture export does not even show the writing text, whereas the two others
    // show it and then close down.
    EXPECT_TRUE(progress->texts.empty());
    for (const char* name : {"ExporterSousTXT", "ExporterSousHTML"}) {
        SCOPED_TRACE(name);
        progress->restart();
        EXPECT_TRUE(command(window(d), name));
        EXPECT_TRUE(plat::testing::shownFileDialogs().empty());
        EXPECT_EQ(progress->texts, (std::vector<std::string>{globDrel::MU("exportProgress01"), ""}));
        expectClosedDown();
    }
}

TEST_F(StoryExports, NoProgressDisplayAfterAnyExportEvenOneThatThrows) {
    using K = viewExport::Kind;
    for (K kind : {K::Html, K::Text, K::Picture}) {
        for (int ending = 0; ending < 3; ++ending) {  // written, cancelled, thrown
            SCOPED_TRACE(std::string(item(kind)) + " " + std::to_string(ending));
            auto d = storyOnManuscript();
            auto view = exportView(d);
            view->txt = "texte";
            view->html = "<p/>";
            view->throwing = ending == 2 && kind != K::Html;
            progress->restart();  // a display set before the export
            // Endings 0 and 2 get a file to write to; ending 1 gets no answer and is cancelled.
            // The number in the name keeps the files of the endings apart.
            if (ending != 1)
                plat::testing::answerNextFileDialogs({plat::FolderItem(scratch->file("x" + std::to_string(ending)))});
            if (view->throwing) {
                // The export is called directly instead of through the menu, so the exception is
                // checked as it leaves run itself.
                EXPECT_THROW(viewExport::run(*window(d), kind), plat::IOException);
            } else {
                EXPECT_TRUE(viewExport::run(*window(d), kind));
            }
            // Checked after the exception too: the display must be emptied and let go however run
            // is left.
            expectClosedDown();
            d->theWindow()->hide();
        }
    }
}

TEST_F(StoryExports, TheParentFolderOpensAtLeastAPauseAfterTheCompletion) {
    auto d = storyOnManuscript();
    exportView(d)->html = "<p>page</p>";
    // A folder of its own, so the one opened at the end can be told from the scratch folder above
    // it.
    std::filesystem::create_directories(scratch->file("sortie"));
    const auto target = scratch->file("sortie") / "histoire.html";
    plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
    EXPECT_TRUE(command(window(d), "ExporterSousHTML"));
    EXPECT_EQ(docframeTest::bytesOf(target), "<p>page</p>");
    // The view is given the full path of the chosen file along with the request for its page.
    EXPECT_EQ(exportView(d)->htmlFiles, std::vector<std::string>{target.string()});
    ASSERT_EQ(plat::testing::openedFolders().size(), 1u);
    EXPECT_EQ(plat::testing::openedFolders()[0].folder.path(), scratch->file("sortie"));
    const auto texts = progress->texts;
    const auto ok = std::find(texts.begin(), texts.end(), "{TITLE}.html ---> OK");
    ASSERT_NE(ok, texts.end());
    // Each text and its time are added together, so the position of a text is also that of its
    // time.
    const double completedAt = progress->textTimes[size_t(ok - texts.begin())];
    // Both times are in microseconds and the pause is in milliseconds, hence the factor of 1000.
    EXPECT_GE(plat::testing::openedFolders()[0].at - completedAt, viewExport::kPauseBeforeFolderMs * 1000);
}

TEST_F(StoryExports, TheTextFileReadsBackAsUtf8WithLineFeeds) {
    auto d = storyOnManuscript();
    // The two \r at the end must come back as two line feeds, which shows that closing empty lines
    // are not trimmed.
    const std::string text = "Zoé et Noël\rà l'école, « voilà » ; œuvre ñ ü ß 日\r\r";
    exportView(d)->txt = globDrel::convertEncondingAuto(text);
    const auto target = scratch->file("texte.txt");
    plat::testing::answerNextFileDialogs({plat::FolderItem(target)});
    EXPECT_TRUE(command(window(d), "ExporterSousTXT"));
    // Collects all that a shell command prints and returns its exit status, 0 for success, or -1
    // when it could not be started. The tests below need iconv and file on the machine.
    auto run = [](const std::string& cmd, std::string& out) {
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) return -1;
        char buffer[256];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        return pclose(pipe);
    };
    std::string back, kind;
    // Converting from UTF-8 to UTF-8 changes nothing but fails on a malformed sequence, so status
    // 0 shows that the file is valid.
    EXPECT_EQ(run("iconv -f UTF-8 -t UTF-8 '" + target.string() + "'", back), 0);
    EXPECT_EQ(back, "Zoé et Noël\nà l'école, « voilà » ; œuvre ñ ü ß 日\n\n");
    // What a Linux user's tools say of it: UTF-8 text, no other line ends.
    EXPECT_EQ(run("file -b '" + target.string() + "'", kind), 0);
    EXPECT_NE(kind.find("UTF-8"), std::string::npos) << kind;
    // The file tool speaks of line terminators when it finds ones such as CR or CRLF, and leaves
    // the words out for plain line feeds.
    EXPECT_EQ(kind.find("line terminators"), std::string::npos) << kind;
}

TEST_F(StoryExports, TheStoryClosedAsTheExportCompletesIsHeldUntilItEnds) {
    auto d = storyOnManuscript();
    exportView(d)->txt = "texte";
    // Does not keep the story alive, so it can tell at the end whether anything still does.
    std::weak_ptr<drelDocument> seen = d;
    plat::testing::answerNextFileDialogs({plat::FolderItem(scratch->file("t.txt"))});
    // The completion is shown: the writer's story goes (window closed, last
    // reference dropped) before the pause lets other work run.
    progress->onText = [&](const std::string& text) {
        // This runs inside the export, at each text. The test on d makes the closing happen once:
        // the empty text of the close-down comes later and must not touch a story already dropped.
        if (text.find(" ---> OK") == std::string::npos || !d) return;
        d->theWindow()->close();
        d.reset();
    };
    // Taken before the run, since d is null by the time it returns.
    DocumentWindow* w = window(d);
    EXPECT_TRUE(viewExport::run(*w, viewExport::Kind::Text));
    // The lambda refers to locals of this test, so it must not outlive them in the fixture's
    // display.
    progress->onText = nullptr;
    EXPECT_EQ(d, nullptr);
    // The export went on to its last step although its story was closed in the middle.
    EXPECT_EQ(plat::testing::openedFolders().size(), 1u);
    expectClosedDown();
    ASSERT_EQ(unregistered.size(), 1u);  // the shell's list let it go too
    // The list holds a reference of its own, so the story cannot expire until it is emptied.
    unregistered.clear();
    plat::testing::runEventLoopUntil([&] { return seen.expired(); }, 2000);
    EXPECT_TRUE(seen.expired());
}
