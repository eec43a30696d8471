// The story's exports: the XHTML page against golden files in both
// languages, its style sheet, its well-formedness whatever the story holds,
// the web section beside it, and the plain text (UTF-8, LF line ends).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ManuscriptTestSupport.h"
#include "foundation/trace.h"
#include "manuscript/storyExport.h"
#include "platform/base/MacRoman.h"

using namespace manuscriptTest;

namespace {

// Each test runs twice, with parameter 0 for English and 1 for French. The fixture mutes the trace
// console by default, and that also keeps the export from writing its web section; tests about the
// section set the flag to false themselves and rely on TearDown to put it back.
class ExportTest : public ManuscriptFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override {
        // Chosen before the base fixture sets up, so that whatever it builds can already read the
        // language under test.
        language = GetParam();
        ManuscriptFixture::SetUp();
        // The flag is global to the process, so its former value is kept here and restored in
        // TearDown even when a test has switched it on the way.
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
        // The temporary stream closes at the end of the statement, before the file is read back.
        // In writing mode the comparison below therefore reads the text just written and passes,
        // so such a run proves nothing about the page.
        if (std::getenv("JUX_WRITE_GOLDEN")) std::ofstream(p, std::ios::binary) << text;
        EXPECT_EQ(text, docframeTest::bytesOf(p)) << name;
    }
    // True when xmllint reads the text as well-formed XML.
    bool wellFormed(const std::string& text) {
        // The file is overwritten on each call and shared with etreeReads. A missing xmllint also
        // gives a non-zero status, so the check then fails instead of being skipped.
        const std::string f = folder.file("check.html").string();
        std::ofstream(f, std::ios::binary) << text;
        return std::system(("xmllint --noout --nonet '" + f + "' 2>/dev/null").c_str()) == 0;
    }
    // True when Python's XML reader takes the text as a whole document.
    bool etreeReads(const std::string& text) {
        const std::string f = folder.file("check.html").string();
        std::ofstream(f, std::ios::binary) << text;
        // The path travels as an argument of the script. A parse error raises an exception, which
        // ends Python with a non-zero status.
        const std::string read = "python3 -c 'import sys, xml.etree.ElementTree as t; t.parse(sys.argv[1])' '" + f +
                                 "' 2>/dev/null";
        return std::system(read.c_str()) == 0;
    }
    // A story of the three styles, a page break and a bold-italic run in a chapter.
    void richStory() {
        typeStory({"Le dragon bleu", "Il était une fois un dragon.", "« Je vole », dit-il.", "La fin."});
        auto e = page->myEditor;
        select(1, 1);
        page->styleApplySpecial(event(), 2);
        // Positions count characters from 1, not bytes. The title line has 14 characters and its
        // paragraph end, 15; the second paragraph has 28 and its end, 29; so 45 is the first
        // character of the third paragraph.
        const int32_t excerpt = 1 + 15 + 29;
        select(excerpt, excerpt);
        page->styleApplySpecial(event(), 1);
        // As the style buttons do: the style there, made bold and italic.
        auto request = page->story()->styleExtract(nullptr, 4, nullptr);
        request->setValue("bold", true);
        request->setValue("italic", true);
        // Position 4, length 6: the word "dragon" in "Le dragon bleu". The rich page test looks
        // for exactly this run.
        page->story()->pasteStyle(4, 6, request);
        // A page break before the last paragraph.
        const int32_t end = page->story()->length() - 7;
        // "La fin." has 7 characters, hence the 7 taken from the length. The end of a selection is
        // exclusive, so this one covers a single character.
        select(end, end + 1);
        page->styleApplyPageBreak(event(true));
        // The page after the break is body text again.
        page->styleApplySpecial(event(), 0);
        (void)e;
    }
    plat::FolderItem destination() { return plat::FolderItem(folder.file("histoire.html")); }
    bool traceWas = true;
};

// The generator turns the parameter into a readable suffix, so a failure names the language
// instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ExportTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

}  // namespace

TEST_P(ExportTest, EmptyStoryPageIsTheGoldenPageWithPlaceholders) {
    const std::string html = view->exportAsHTML(event(), destination());
    expectGolden(std::string("empty_") + lang() + ".html", html);
    // An empty story still yields one empty body paragraph. These searches also hold the page to
    // account when the golden file is being rewritten.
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
    // The story marks its page break with a form feed, a character XML 1.0 does not allow, so it
    // must not reach the page.
    EXPECT_EQ(html.find('\f'), std::string::npos);
    EXPECT_TRUE(wellFormed(html));
}

TEST_P(ExportTest, StyleSheetHasItsFortySevenLines) {
    const std::string css = view->exportDefaultCSS();
    std::vector<std::string> lines;
    size_t from = 0;
    // Only text closed by a line feed counts as a line. The check after the loop thus also proves
    // that the sheet ends with one: a last line without it would leave "from" short of the size.
    for (size_t at; (at = css.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(css.substr(from, at - from));
    EXPECT_EQ(from, css.size());
    // Fatal on purpose: the indexes below go up to 46 and would run past the vector if lines were
    // missing.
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
    // Title and author go straight into the page builder, while the body has already been through
    // bodyOf; so escaping is checked on both routes. Quotes in text stay as they are: only the
    // angle brackets and the ampersand change.
    const std::string html = storyExport::xhtmlPage("Le <titre> & moi", "<?php system('ls'); ?>", lang(), body);
    EXPECT_TRUE(wellFormed(html));
    EXPECT_EQ(html.find("<?php"), std::string::npos);
    EXPECT_NE(html.find("<title>Le &lt;titre&gt; &amp; moi</title>"), std::string::npos);
    EXPECT_NE(html.find("    <p class='StoryAuthor'>&lt;?php system('ls'); ?&gt;</p>"), std::string::npos);
    EXPECT_NE(html.find("Un &lt;b&gt;faux&lt;/b&gt; &amp; &lt;?php"), std::string::npos);
}

TEST_P(ExportTest, CharactersXmlCannotHoldAreDroppedFromTitleAuthorAndRuns) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // NUL is built by count because a "\0" literal would convert to an empty string, which find()
    // reports at position 0 of any text, making the absence checks below fail.
    const Case dropped[] = {
        {"U+FFFE", "\xEF\xBF\xBE"},
        {"U+FFFF", "\xEF\xBF\xBF"},
        {"U+FDD0", "\xEF\xB7\x90"},
        {"U+1FFFE", "\xF0\x9F\xBF\xBE"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF"},
        {"a high surrogate alone", "\xED\xA0\x80"},
        {"a low surrogate alone", "\xED\xB0\x80"},
        {"NUL", std::string(1, '\0')},
        {"DEL", "\x7F"},
        {"U+0085", "\xC2\x85"},
    };
    // All of them in one story: its title, its author and a run.
    std::string odd, clean;
    // Each bad character sits between two letters, so "ab " in the result shows that it alone was
    // dropped, with no replacement and no loss beside it.
    for (const Case& c : dropped) {
        odd += "a" + c.bytes + "b ";
        clean += "ab ";
    }
    typeStory({"Il " + odd + "fois."});
    const std::string whole = view->exportAsHTML(event(), destination());
    EXPECT_TRUE(wellFormed(whole));
    EXPECT_TRUE(etreeReads(whole));
    // The view's export above covers the story's run; this direct call adds the odd title and
    // author.
    const std::string html =
        storyExport::xhtmlPage("Titre " + odd, "Auteur " + odd, lang(), storyExport::bodyOf(page->story()));
    EXPECT_TRUE(wellFormed(html));
    EXPECT_TRUE(etreeReads(html));
    EXPECT_NE(html.find("<title>Titre " + clean + "</title>"), std::string::npos);
    EXPECT_NE(html.find("'StoryAuthor'>Auteur " + clean + "</p>"), std::string::npos);
    for (const Case& c : dropped) {
        EXPECT_EQ(whole.find(c.bytes), std::string::npos) << c.what;
        EXPECT_EQ(html.find(c.bytes), std::string::npos) << c.what;
    }
    // A surrogate pair encoded half by half is the character it stands for;
    // bytes that are not UTF-8 are the replacement character, which XML holds.
    const std::string kept = storyExport::xhtmlPage("\xED\xA0\xBD\xED\xB8\x80 \xFF", "", lang(), "");
    EXPECT_TRUE(wellFormed(kept));
    EXPECT_NE(kept.find("<title>\xF0\x9F\x98\x80 \xEF\xBF\xBD</title>"), std::string::npos);
}

TEST_P(ExportTest, WebSectionOnlyWithTheConsoleAndReplacedOnlyWhenAsked) {
    typeStory({"Il était une fois."});
    // The section takes the destination's name with another extension: histoire.html gives
    // histoire.php.
    const plat::FolderItem php = storyExport::webSectionFile(destination());
    EXPECT_EQ(php.Name(), "histoire.php");
    view->exportAsHTML(event(), destination());
    EXPECT_FALSE(php.Exists());

    trace::PUTTRACEOFF = false;
    view->exportAsHTML(event(), destination());
    ASSERT_TRUE(php.Exists());
    const std::string section = docframeTest::bytesOf(php.path());
    // The section is the header block followed by the body, without the page's outer markup.
    EXPECT_EQ(section, storyExport::headerBlock(view->storyTitle(event()), view->storyAuthor(event())) +
                           storyExport::bodyOf(page->story()));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());

    // An existing file: kept when the writer cancels, replaced when asked to.
    docframeTest::writeBytes(php.path(), "mine");
    // Answers are queued before the export that asks: 1 cancels, 0 replaces. Cancelling spares the
    // file but the page text is still returned.
    plat::testing::answerNextMessageBoxes({1});
    const std::string html = view->exportAsHTML(event(), destination());
    EXPECT_FALSE(html.empty());
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find("histoire.php"), std::string::npos);
    EXPECT_EQ(docframeTest::bytesOf(php.path()), "mine");
    plat::testing::answerNextMessageBoxes({0});
    view->exportAsHTML(event(), destination());
    EXPECT_EQ(docframeTest::bytesOf(php.path()), section);
    // The one name is histoire.php: exportAsHTML returns the page as text and does not itself
    // write histoire.html.
    EXPECT_EQ(docframeTest::namesIn(folder.path()).size(), 1u);  // no temporary file left
}

TEST_P(ExportTest, SectionWriteFailureIsTracedAndTheExportGoesOn) {
    trace::PUTTRACEOFF = false;
    docframeTest::TraceCatcher traces;
    // Neither "missing" nor "deep" exists, so the section beside this destination cannot be
    // created. The trace flag has to be false, or no write would be attempted.
    const plat::FolderItem nowhere(folder.file("missing").string() + "/deep/histoire.html");
    const std::string html = view->exportAsHTML(event(), nowhere);
    EXPECT_NE(html.find("</html>"), std::string::npos);
    bool traced = false;
    for (const auto& l : traces.lines) traced = traced || l.find("could not be written") != std::string::npos;
    EXPECT_TRUE(traced);
}

TEST_P(ExportTest, PlainTextIsUtf8WithALineFeedEndingEveryParagraph) {
    const std::string empty = view->exportAsTXT(event());
    const std::string expectedHead = GetParam() == 0 ? "{TITLE}\n{NAME}\t\nManuscript\n\n" : "{TITRE}\n{NOM}\t\nManuscrit\n\n";
    EXPECT_EQ(empty, expectedHead + "\n\n");

    richStory();
    const std::string text = view->exportAsTXT(event());
    // The head still holds the placeholders after typing, as the story's text does not change
    // title or name; cutting it off leaves the paragraphs alone.
    const std::string story = text.substr(expectedHead.size());
    EXPECT_EQ(story.substr(0, 15), "Le dragon bleu\n");
    EXPECT_EQ(story.find('\r'), std::string::npos);
    // The page break's form feed stays at the start of its paragraph.
    EXPECT_NE(story.find("\n\fLa fin.\n\n"), std::string::npos);
    // find() counts bytes; the first paragraph is plain ASCII, so 14 letters and a line feed put
    // the second at offset 15.
    EXPECT_EQ(story.find("Il était une fois"), 15u);
    // Every character is kept, whatever an older encoding lacked.
    typeStory({"Ω ≈ 日", "œuvre « à »"});
    const std::string lacking = view->exportAsTXT(event()).substr(expectedHead.size());
    EXPECT_EQ(lacking, std::string("Ω ≈ 日\nœuvre « à »\n\n"));
}
