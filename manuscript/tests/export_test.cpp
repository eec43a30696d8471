// The story's exports: the XHTML page against golden files in both
// languages, its style sheet, its well-formedness whatever the story holds,
// the web section beside it, and the Mac Roman plain text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ManuscriptTestSupport.h"
#include "foundation/trace.h"
#include "manuscript/storyExport.h"
#include "platform/MacRoman.h"

using namespace manuscriptTest;

namespace {

class ExportTest : public ManuscriptFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override {
        language = GetParam();
        ManuscriptFixture::SetUp();
        traceWas = trace::PUTTRACEOFF;
        trace::PUTTRACEOFF = true;
    }
    void TearDown() override {
        trace::PUTTRACEOFF = traceWas;
        ManuscriptFixture::TearDown();
    }
    const char* lang() const { return GetParam() == 0 ? "en" : "fr"; }
    // The page of the golden file; JUX_WRITE_GOLDEN=1 writes it instead.
    void expectGolden(const std::string& name, const std::string& text) {
        const std::filesystem::path p = std::filesystem::path(JUX_TEST_DATA_DIR) / name;
        if (std::getenv("JUX_WRITE_GOLDEN")) std::ofstream(p, std::ios::binary) << text;
        EXPECT_EQ(text, docframeTest::bytesOf(p)) << name;
    }
    // True when xmllint reads the text as well-formed XML.
    bool wellFormed(const std::string& text) {
        const std::string f = folder.file("check.html").string();
        std::ofstream(f, std::ios::binary) << text;
        return std::system(("xmllint --noout --nonet '" + f + "' 2>/dev/null").c_str()) == 0;
    }
    // A story of the three styles, a page break and a bold-italic run in a chapter.
    void richStory() {
        typeStory({"Le dragon bleu", "Il était une fois un dragon.", "« Je vole », dit-il.", "La fin."});
        auto e = page->myEditor;
        select(1, 1);
        page->styleApplySpecial(event(), 2);
        const int32_t excerpt = 1 + 15 + 29;
        select(excerpt, excerpt);
        page->styleApplySpecial(event(), 1);
        // As the style buttons do: the style there, made bold and italic.
        auto request = page->story()->styleExtract(nullptr, 4, nullptr);
        request->setValue("bold", true);
        request->setValue("italic", true);
        page->story()->pasteStyle(4, 6, request);
        // A page break before the last paragraph.
        const int32_t end = page->story()->length() - 7;
        select(end, end + 1);
        page->styleApplyPageBreak(event(true));
        // The page after the break is body text again.
        page->styleApplySpecial(event(), 0);
        (void)e;
    }
    plat::FolderItem destination() { return plat::FolderItem(folder.file("histoire.html")); }
    bool traceWas = true;
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, ExportTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

}  // namespace

TEST_P(ExportTest, EmptyStoryPageIsTheGoldenPageWithPlaceholders) {
    const std::string html = view->exportAsHTML(event(), destination());
    expectGolden(std::string("empty_") + lang() + ".html", html);
    EXPECT_NE(html.find(" <p class='StoryText'></p>\n"), std::string::npos);
    EXPECT_NE(html.find("xml:lang='" + std::string(lang()) + "'"), std::string::npos);
    EXPECT_TRUE(wellFormed(html));
}

TEST_P(ExportTest, RichStoryPageIsTheGoldenPage) {
    richStory();
    const std::string html = view->exportAsHTML(event(), destination());
    expectGolden(std::string("story_") + lang() + ".html", html);
    EXPECT_NE(html.find("<p class='StoryChap'>Le <i><b>dragon</b></i> bleu</p>"), std::string::npos);
    EXPECT_NE(html.find("<p class='StoryExtra'>"), std::string::npos);
    EXPECT_EQ(html.find('\f'), std::string::npos);
    EXPECT_TRUE(wellFormed(html));
}

TEST_P(ExportTest, StyleSheetHasItsFortySevenLines) {
    const std::string css = view->exportDefaultCSS();
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = css.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(css.substr(from, at - from));
    EXPECT_EQ(from, css.size());
    ASSERT_EQ(lines.size(), 47u);
    EXPECT_EQ(lines[0].rfind(" #container { width: 612px;", 0), 0u);
    EXPECT_EQ(lines[1], " #StoryHeader {");
    for (size_t i : {3, 12, 24, 30, 38}) EXPECT_EQ(lines[i], "   }") << i;
    EXPECT_EQ(lines[4], ".StoryTitle {");
    EXPECT_EQ(lines[41], "   padding: 0 7.2em;");
    EXPECT_EQ(lines[46], "}");
}

TEST_P(ExportTest, MarkupInTitleAuthorAndRunsIsEscapedAndThePageWellFormed) {
    typeStory({"Un <b>faux</b> & <?php echo 'x'; ?> vrai."});
    const std::string body = storyExport::bodyOf(page->story());
    const std::string html = storyExport::xhtmlPage("Le <titre> & moi", "<?php system('ls'); ?>", lang(), body);
    EXPECT_TRUE(wellFormed(html));
    EXPECT_EQ(html.find("<?php"), std::string::npos);
    EXPECT_NE(html.find("<title>Le &lt;titre&gt; &amp; moi</title>"), std::string::npos);
    EXPECT_NE(html.find("    <p class='StoryAuthor'>&lt;?php system('ls'); ?&gt;</p>"), std::string::npos);
    EXPECT_NE(html.find("Un &lt;b&gt;faux&lt;/b&gt; &amp; &lt;?php"), std::string::npos);
}

TEST_P(ExportTest, WebSectionOnlyWithTheConsoleAndReplacedOnlyWhenAsked) {
    typeStory({"Il était une fois."});
    const plat::FolderItem php = storyExport::webSectionFile(destination());
    EXPECT_EQ(php.Name(), "histoire.php");
    view->exportAsHTML(event(), destination());
    EXPECT_FALSE(php.Exists());

    trace::PUTTRACEOFF = false;
    view->exportAsHTML(event(), destination());
    ASSERT_TRUE(php.Exists());
    const std::string section = docframeTest::bytesOf(php.path());
    EXPECT_EQ(section, storyExport::headerBlock(view->storyTitle(event()), view->storyAuthor(event())) +
                           storyExport::bodyOf(page->story()));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    // An existing file: kept when the writer cancels, replaced when asked to.
    docframeTest::writeBytes(php.path(), "mine");
    plat::testing::answerNextMessageBoxes({1});
    const std::string html = view->exportAsHTML(event(), destination());
    EXPECT_FALSE(html.empty());
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("histoire.php"), std::string::npos);
    EXPECT_EQ(docframeTest::bytesOf(php.path()), "mine");
    plat::testing::answerNextMessageBoxes({0});
    view->exportAsHTML(event(), destination());
    EXPECT_EQ(docframeTest::bytesOf(php.path()), section);
    EXPECT_EQ(docframeTest::namesIn(folder.path()).size(), 1u);  // no temporary file left
}

TEST_P(ExportTest, SectionWriteFailureIsTracedAndTheExportGoesOn) {
    trace::PUTTRACEOFF = false;
    docframeTest::TraceCatcher traces;
    const plat::FolderItem nowhere(folder.file("missing").string() + "/deep/histoire.html");
    const std::string html = view->exportAsHTML(event(), nowhere);
    EXPECT_NE(html.find("</html>"), std::string::npos);
    bool traced = false;
    for (const auto& l : traces.lines) traced = traced || l.find("could not be written") != std::string::npos;
    EXPECT_TRUE(traced);
}

TEST_P(ExportTest, PlainTextIsMacRomanWithCRBetweenParagraphs) {
    const std::string empty = view->exportAsTXT(event());
    const std::string expectedHead = GetParam() == 0 ? "{TITLE}\n{NAME}\t\nManuscript\n\n" : "{TITRE}\n{NOM}\t\nManuscrit\n\n";
    EXPECT_EQ(empty, expectedHead + "\n\n");

    richStory();
    const std::string text = view->exportAsTXT(event());
    const std::string story = text.substr(expectedHead.size());
    EXPECT_EQ(story.substr(0, 15), "Le dragon bleu\r");
    EXPECT_NE(story.find("\r\fLa fin.\n\n"), std::string::npos);
    EXPECT_NE(story.find("\x8E"), std::string::npos);  // "é" of "était"
    EXPECT_EQ(story.find("\xC3"), std::string::npos);  // no UTF-8 left
    EXPECT_EQ(plat::MacRomanToUtf8(story).find("Il était une fois"), 15u);
    // A character Mac Roman lacks becomes "?".
    typeStory({"Ω ≈ 日"});
    const std::string lacking = view->exportAsTXT(event()).substr(expectedHead.size());
    EXPECT_EQ(lacking, std::string("\xBD \xC5 ?\n\n"));
}
