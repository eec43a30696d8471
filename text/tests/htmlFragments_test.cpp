// HTML fragments of styled text: the tags of a run, the class of each
// paragraph, the empty text, progress steps and trace lines, and escaping
// that keeps the fragment well-formed XML whatever the story holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "LayoutTestSupport.h"
#include "TextTestSupport.h"
#include "canvas/ui.h"
#include "testkit/TestSupport.h"
#include "text/layout/textPresenter.h"

using namespace texttest;

namespace {

// Makes a new style on each call, with the default font, size and colour, so that the three flags
// are the only difference between the cases.
textStyleRef biu(bool b, bool i, bool u) {
    textStyleRef s = textStyle::make();
    s->tBold = b;
    s->tItalic = i;
    s->tUnderline = u;
    return s;
}

TEST(HtmlRun, TagsEscapingAndPageBreaks) {
    struct Case {
        const char* what;
        std::string text;
        textStyleRef style;
        // An empty string means the run is outside a link; the rows inside one pass "help:".
        std::string link;
        std::string html;
    };
    // Rows come in contrasting pairs: the same three flags with and without a link show that only
    // the underline goes, and the same empty run shows that the non-breaking space appears only
    // inside a link.
    const Case cases[] = {
        {"plain style", "Hi", biu(false, false, false), "", "Hi"},
        {"bold", "Hi", biu(true, false, false), "", "<b>Hi</b>"},
        {"bold italic underlined nest underline outermost", "x", biu(true, true, true), "", "<u><i><b>x</b></i></u>"},
        {"no underline inside a link", "x", biu(true, true, true), "help:", "<i><b>x</b></i>"},
        {"empty run", "", biu(true, false, false), "", ""},
        {"empty run inside a link", "", biu(true, false, false), "help:", "&nbsp;"},
        {"page break alone", "\f", biu(true, false, false), "", ""},
        {"page break then text", "\fOne", biu(false, true, false), "", "<i>One</i>"},
        {"markup characters escaped", "a<b>&\"c\"", biu(true, false, false), "",
         "<b>a&lt;b&gt;&amp;&quot;c&quot;</b>"},
        {"entity-looking text escaped", "&nbsp;", biu(false, false, false), "", "&amp;nbsp;"},
        {"accents pass as UTF-8", "é à", biu(false, false, false), "", "é à"},
        {"no style: no tags, text escaped", "<i>", nullptr, "", "&lt;i&gt;"},
        {"no style keeps no control character", "\fab\fc", nullptr, "", "abc"},
        {"a later form feed is left out", "a\fb", biu(false, false, false), "", "ab"},
        {"bytes that are not UTF-8 replaced", std::string("a\xE9"), biu(false, false, false), "", "a\xEF\xBF\xBD"},
        {"tab and line ends kept", "a\tb\nc", biu(false, false, false), "", "a\tb\nc"},
    };
    for (const Case& c : cases) {
        textStringRef run = textString::make(c.text, c.style);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label
        // names the row that failed.
        EXPECT_EQ(run->toHtml(c.link), c.html) << c.what;
    }
}

TEST(HtmlParagraph, RunsInOrderAndNothingWithoutRuns) {
    paragObjRef p = paragObj::make();
    // Checked while the paragraph still has no runs; the next statement fills it.
    EXPECT_EQ(p->xtractHtml(""), "");
    // The runs are assigned directly, so the paragraph holds exactly these four, including the
    // lone page break that should add nothing outside a link.
    p->tString = {textString::make("\f", biu(false, false, false)), textString::make("Big", biu(true, false, false)),
                  textString::make(" & ", nullptr), textString::make("small", biu(false, true, true))};
    EXPECT_EQ(p->xtractHtml(""), "<b>Big</b> &amp; <u><i>small</i></u>");
    // Inside a link the emptied page break stands as a space.
    EXPECT_EQ(p->xtractHtml("x"), "&nbsp;<b>Big</b> &amp; <i>small</i>");
}

// A progress display that counts its steps.
class CountingProgress : public progressABLE {
public:
    int steps = 0;
    // The message is ignored: one call counts as one step.
    void setText(const std::string&) override { ++steps; }
};

// Runs each export with a counting progress display and a fake measuring surface. The members are
// built before SetUp, so the display exists when it is installed, and TearDown clears the global
// before they are destroyed.
class HtmlExport : public ::testing::Test {
protected:
    void SetUp() override {
        ui::theProgressDisplay = progress;
        ui::theProgressToReach = -1;
    }
    void TearDown() override { ui::theProgressDisplay.reset(); }
    std::shared_ptr<CountingProgress> progress = std::make_shared<CountingProgress>();
    // Gives 10 units per character to whatever measures through the shared surface, and puts the
    // earlier surface back when the fixture is destroyed.
    FakeMeasuring measuring;
};

TEST_F(HtmlExport, EachParagraphClassedByItsStyleName) {
    textPresenterRef t = layText({{{{"\fOne", biu(true, false, false)}}, parStyle("chapitre")},
                                  {{{"quote", biu(false, true, false)}}, parStyle("extrait")},
                                  {{{"Title", nullptr}}, parStyle("titre")},
                                  {{{"Case", nullptr}}, parStyle("Chapitre")},
                                  {{{"plain", nullptr}}, nullptr},
                                  {{{"\f", biu(false, false, false)}}, parStyle("texte")},
                                  {{{"", nullptr}}, parStyle("extrait")}},
                                 200);
    // The match is exact: "chapitre" and "extrait" have classes of their own, while "Chapitre",
    // "titre", "texte" and an absent style all give StoryText. A paragraph whose content vanishes
    // still gets its element and class.
    EXPECT_EQ(t->exportAsHTML(),
              "<p class='StoryChap'><b>One</b></p>\n"
              "<p class='StoryExtra'><i>quote</i></p>\n"
              "<p class='StoryText'>Title</p>\n"
              "<p class='StoryText'>Case</p>\n"
              "<p class='StoryText'>plain</p>\n"
              "<p class='StoryText'></p>\n"
              "<p class='StoryExtra'></p>\n");
}

TEST_F(HtmlExport, EmptyTextIsOneEmptyParagraphAndOneStep) {
    TraceCapture traces;
    textPresenterRef t = textPresenter::make();
    EXPECT_EQ(t->exportAsHTML(), " <p class='StoryText'></p>\n");
    EXPECT_EQ(progress->steps, 1);
    // The traced quantity is the paragraph count less one, hence -1 for no paragraphs. The whole
    // list is compared, so any further trace line fails the test.
    EXPECT_EQ(traces.rows, (std::vector<std::string>{"----TEXTPRESENTER.exportAsHTML()  qty parags=-1",
                                                     "    Put A Progress Bullet Each 1"}));
}

TEST_F(HtmlExport, ProgressStepsGrowTenfoldWithTheParagraphCount) {
    struct Case {
        int paragraphs;
        int step;
        int steps;
    };
    // The expected steps are the paragraphs divided by the step, rounded down: 25 / 10 gives 2 and
    // 201 / 100 gives 2.
    for (const Case& c : {Case{10, 1, 10}, Case{25, 10, 2}, Case{201, 100, 2}}) {
        std::vector<std::string> paras(size_t(c.paragraphs), "p");
        textPresenterRef t = layPlain(paras, 100);
        // The display is shared by all rows; without the reset the second row would count 10 + 2 =
        // 12.
        progress->steps = 0;
        // Capture starts after the layout is built, so only lines traced from here on are counted.
        TraceCapture traces;
        std::string html = t->exportAsHTML();
        EXPECT_EQ(progress->steps, c.steps) << c.paragraphs;
        // Stops the test here if a row is missing, because the next two checks index the list.
        ASSERT_EQ(traces.rows.size(), 2u);
        EXPECT_EQ(traces.rows[0], "----TEXTPRESENTER.exportAsHTML()  qty parags=" + std::to_string(c.paragraphs - 1));
        EXPECT_EQ(traces.rows[1], "    Put A Progress Bullet Each " + std::to_string(c.step));
    }
}

TEST_F(HtmlExport, StoryWithMarkupCharactersIsWellFormedXml) {
    // The shell's lookup returns a non-zero status when the tool is absent, and the test is then
    // skipped rather than failed.
    if (std::system("command -v xmllint > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    const std::string nasty = "<b>&\"é\"";
    // The markup is tried in a styled run, in an unstyled run, after a page break and ahead of
    // text that tries to close the paragraph and open a script.
    textPresenterRef t = layText({{{{nasty, biu(true, true, true)}, {nasty, nullptr}}, parStyle("chapitre")},
                                  {{{"\f" + nasty, biu(false, false, false)}}, parStyle("extrait")},
                                  {{{nasty + "\f</p><script>x</script>", biu(false, true, false)}}, nullptr}},
                                 200);
    const std::string html = t->exportAsHTML();
    EXPECT_EQ(html.find(nasty), std::string::npos);
    // Pins the two neighbouring runs of the first paragraph: the tags close before the unstyled
    // run begins, and both are escaped alike.
    EXPECT_NE(html.find("<u><i><b>&lt;b&gt;&amp;&quot;é&quot;</b></i></u>&lt;b&gt;&amp;&quot;é&quot;</p>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("<script>"), std::string::npos);

    plat::testing::ScratchAppFolder scratch;
    const auto file = scratch.file("story.xhtml");
    {
        // The stream lives only in this block, so its end flushes and closes the file before
        // xmllint reads it.
        std::ofstream out(file, std::ios::binary);
        // XML allows a single root element, while the export is a row of paragraphs, so they are
        // wrapped in a document.
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>\n"
            << html << "</body></html>\n";
    }
    // With --noout the document is not echoed, and 2>&1 sends the error messages into the pipe, so
    // whatever is read back is a complaint.
    const std::string cmd = "xmllint --noout '" + file.string() + "' 2>&1";
    std::FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string complaints;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe)) complaints += buf;
    // The output has been read to its end by now; pclose waits for the command and returns its
    // status, 0 when the document parsed.
    EXPECT_EQ(pclose(pipe), 0) << complaints << "\n" << html;
    EXPECT_EQ(complaints, "");
}

}  // namespace
