// The export of the help pages as HTML fragment files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HelpTestSupport.h"
#include "help/helpDirectory.h"
#include "help/helpExport.h"

namespace {

namespace fs = std::filesystem;
using helptest::HelpFixture;

// Exports the help pages into a scratch folder and compares the files with what the catalogue's
// own pages give as HTML. exportAllAsHTML asks for the folder through the chooser, while
// exportHelpInto is handed one, so the failure cases use the latter. The export fills the same
// global catalogue that the tests read afterwards, which lets them work out the expected text from
// the very pages exported. Progress is checked through captured trace rows and failures through
// the recorded message boxes.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sorted because directory_iterator promises no order. Folders are listed along with files, and a
// missing directory throws.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test the help state plus an empty "web" folder inside a scratch folder.
class HelpExport : public HelpFixture {
protected:
    plat::testing::ScratchAppFolder scratch;
    fs::path folder() const { return scratch.path() / "web"; }
    void SetUp() override {
        // The base set-up comes first, since the tests need its catalogue and styles before they
        // export.
        HelpFixture::SetUp();
        fs::create_directories(folder());
    }
    // The codes that have a page, in the export's order, with their files.
    std::vector<std::string> pagedCodes() const {
        // The entry is dereferenced unchecked, which relies on each code of the export order being
        // in the directory.
        std::vector<std::string> codes;
        for (const std::string& code : globBulle::exportOrder())
            if (globBulle::findPageEntry(code)->builder) codes.push_back(code);
        return codes;
    }
    std::vector<std::string> filesOf(const std::vector<std::string>& codes) const {
        std::vector<std::string> names;
        for (const std::string& c : codes) names.push_back(c + ".php");
        // Sorted to match namesIn, which differs from the export order: "I00.php" is exported
        // first but sorts after "I0-3.php", because '-' comes before '0'.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(HelpExport, aCancelledChooserWritesNothing) {
    texttest::TraceCapture capture;
    EXPECT_FALSE(globBulle::exportAllAsHTML());
    // One recorded dialog proves that the chooser was shown; the checks after it show that
    // cancelling stops the export before the first trace row and before any page is built.
    ASSERT_EQ(plat::testing::shownFolderDialogs().size(), 1u);
    EXPECT_TRUE(capture.rows.empty());
    EXPECT_EQ(globBulle::bullePages->pageDict.Count(), 0);
    EXPECT_TRUE(namesIn(folder()).empty());
}

TEST_F(HelpExport, writesEveryPageInTheListsOrderEachWithItsIndexButtons) {
    texttest::TraceCapture capture;
    // The answer must be queued before the export runs, as the chooser takes it during the call.
    plat::testing::answerNextFolderDialogs({plat::FolderItem(folder())});
    ASSERT_TRUE(globBulle::exportAllAsHTML());
    const std::vector<std::string> codes = pagedCodes();
    EXPECT_EQ(namesIn(folder()), filesOf(codes));

    // A page's row starts with "----[" and its code. The prefix is 5 characters long, so in
    // "----[I00]" the bracket at 8 gives a length of 8 - 5 = 3, hence "I00".
    std::vector<std::string> pageLines;
    for (const std::string& row : capture.rows)
        if (row.rfind("----[", 0) == 0) pageLines.push_back(row.substr(5, row.find(']') - 5));
    EXPECT_EQ(pageLines, codes);
    // QTY counts the whole export list, whereas the rows gathered above name just the codes that
    // have a builder.
    EXPECT_EQ(capture.rows.front(), "ABOUT TO OUTPUT all help bulles; QTY=78");
    EXPECT_EQ(capture.rows.back(), "done.");

    for (const std::string& code : codes) {
        const std::string text = readFile(folder() / (code + ".php"));
        hyperPresenterRef page = globBulle::bullePages->pageGet(code);
        const std::string html = page->exportAsHTML(globBulle::helpLinkPrefix);
        // The two top pages have no parent to go back to, so their files hold the page's HTML
        // alone.
        if (code == "I00" || code == "PI-0") {
            EXPECT_EQ(text, html) << code;
            EXPECT_EQ(text.find("bulleIndexBtn"), std::string::npos) << code;
        } else {
            // For other pages the button paragraph follows the HTML directly, built from the
            // parent's code, and nothing comes after it.
            EXPECT_EQ(text, html + globBulle::indexButtonParagraph(page->indexCode)) << code;
            EXPECT_NE(text.back(), '\n') << code;
        }
    }
    EXPECT_NE(readFile(folder() / "I0-3.php").find("<a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>"),
              std::string::npos);
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

TEST_F(HelpExport, anExistingFileIsReplacedWhole) {
    // The old content is long so that a tail left behind by a shorter new text would show up as a
    // run of x.
    std::ofstream(folder() / "I0-1.php") << std::string(20000, 'x');
    ASSERT_TRUE(globBulle::exportHelpInto(plat::FolderItem(folder())));
    const std::string text = readFile(folder() / "I0-1.php");
    EXPECT_EQ(text.find('x' + std::string(10, 'x')), std::string::npos);
    // rfind with position 0 tests for a prefix: the new text must begin the file.
    EXPECT_EQ(text.rfind("<p class='bulleTITRE'>", 0), 0u);
    EXPECT_EQ(namesIn(folder()), filesOf(pagedCodes()));  // no temporary file left
}

TEST_F(HelpExport, aFileThatCannotBeWrittenIsReportedAndEndsTheExport) {
    // A folder stands where "I0-3.php" should go: it cannot be replaced.
    fs::create_directories(folder() / "I0-3.php" / "keep");
    EXPECT_FALSE(globBulle::exportHelpInto(plat::FolderItem(folder())));
    // A single box shows that the export stops at the first failure instead of reporting each
    // later file too.
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("I0-3.php"), std::string::npos);
    // The pages before it are written whole; none after it; no temporary file.
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"I0-0.php", "I0-1.php", "I0-2.php", "I0-3.php", "I00.php"}));
    EXPECT_TRUE(fs::is_directory(folder() / "I0-3.php"));
    hyperPresenterRef first = globBulle::bullePages->pageGet("I0-2");
    EXPECT_EQ(readFile(folder() / "I0-2.php"),
              first->exportAsHTML(globBulle::helpLinkPrefix) + globBulle::indexButtonParagraph("I00"));
}

TEST_F(HelpExport, aFolderThatIsGoneIsReportedAtTheFirstFile) {
    fs::remove_all(folder());
    EXPECT_FALSE(globBulle::exportHelpInto(plat::FolderItem(folder())));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    // I00 heads the export order, so it is the file named; the export does not create the missing
    // folder again.
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("I00.php"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(HelpExport, pagesBuiltByTheExportStayInTheCatalogue) {
    // Built before the export, this page must be reused: the same object comes back, and the final
    // count holds no second entry for it.
    hyperPresenterRef shown = globBulle::bullePages->pageGet("I0-4");
    ASSERT_TRUE(globBulle::exportHelpInto(plat::FolderItem(folder())));
    EXPECT_EQ(globBulle::bullePages->pageGet("I0-4"), shown);
    EXPECT_EQ(globBulle::bullePages->pageDict.Count(), int(pagedCodes().size()));
}

}  // namespace
