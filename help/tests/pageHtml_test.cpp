// The HTML fragment of a help page and of its runs.
#include <gtest/gtest.h>

#include <functional>

#include "HelpTestSupport.h"
#include "help/helpExport.h"
#include "help/hyperPresenter.h"

namespace {

// Checks the HTML text that a help page exports, by building small pages in memory and comparing
// whole strings. The main test runs a table of cases, each with a function that fills an empty
// page, a link prefix and the exact text expected; style and named supply the text and paragraph
// styles. Two shorter tests cover the trace line of the export and the paragraph of buttons that
// is added after a page with a parent.
textStyleRef style(bool bold, bool italic, bool underline) {
    textStyleRef s = textStyle::make();
    s->tBold = bold;
    s->tItalic = italic;
    s->tUnderline = underline;
    return s;
}

// Only the name matters to these cases, as the class attribute is made from it.
paragStyleRef named(const std::string& name) {
    paragStyleRef s = paragStyle::make();
    s->name = name;
    return s;
}

// The expected texts spell this prefix out instead of using the constant, so a change to
// helpLinkPrefix shows up as failed cases.
const std::string kLinkPrefix = globBulle::helpLinkPrefix;

// An empty prefix is a case of its own, not just a shorter address: underlined links then get
// their <u>, and an empty styled run stays empty instead of becoming &nbsp;.
struct HtmlCase {
    const char* what;
    std::function<void(hyperPresenter&)> build;
    std::string prefix;
    std::string expected;
};

TEST(PageHtml, formsOfPagesParagraphsAndRuns) {
    // These must outlive the table, because its functions capture them by reference and run only
    // in the loop at the end.
    const textStyleRef plain = style(false, false, false);
    const textStyleRef bold = style(true, false, false);
    const textStyleRef underlined = style(false, false, true);
    // Shows the nesting: bold is put on first and stands innermost, giving <u><i><b>x</b></i></u>.
    const textStyleRef all = style(true, true, true);
    const std::vector<HtmlCase> cases = {
        {"empty page", [](hyperPresenter&) {}, kLinkPrefix, " <p class='bulle0000'></p>\n"},
        {"unstyled run as stored", [](hyperPresenter& p) { p.addQuick("Tu écris l’histoire :", nullptr, nullptr); },
         kLinkPrefix, "<p class='bulle0000'>Tu écris l’histoire :</p>\n"},
        {"styled run loses its form feed",
         [&](hyperPresenter& p) { p.addQuick("\fTitre", named("bulle TITRE"), bold); }, kLinkPrefix,
         "<p class='bulleTITRE'><b>Titre</b></p>\n"},
        {"empty styled run with a prefix",
         [&](hyperPresenter& p) { p.addQuick("", named("bulle TITLIGNVID"), plain); }, kLinkPrefix,
         "<p class='bulleTITLIGNVID'>&nbsp;</p>\n"},
        {"empty styled run without a prefix",
         [&](hyperPresenter& p) { p.addQuick("", named("bulle TITLIGNVID"), plain); }, "",
         "<p class='bulleTITLIGNVID'></p>\n"},
        {"empty unstyled run", [](hyperPresenter& p) { p.addQuick("", nullptr, nullptr); }, kLinkPrefix,
         "<p class='bulle0000'></p>\n"},
        {"paragraph without runs", [&](hyperPresenter& p) { p.addPrep(named("bulle VOIRAUSSI")); }, kLinkPrefix,
         "<p class='bulleVOIRAUSSI'></p>\n"},
        {"page link: the anchor, no <u> with a prefix",
         [&](hyperPresenter& p) {
             // addPrep returns the index of the paragraph it appends, which is where the run then
             // goes.
             p.addQuickTxt(p.addPrep(named("bulle VOIRAUSSI")),
                           hyperString::make(helpLink::page, "C1-26", "Le plan", underlined));
         },
         kLinkPrefix, "<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-26' class='bulleURL'>Le plan</a></p>\n"},
        {"page link without a prefix: <u>",
         [&](hyperPresenter& p) {
             p.addQuickTxt(p.addPrep(nullptr), hyperString::make(helpLink::page, "C1-26", "Le plan", underlined));
         },
         "", "<p class='bulle0000'><a href='C1-26' class='bulleURL'><u>Le plan</u></a></p>\n"},
        {"view, PDF and web links are spans",
         [&](hyperPresenter& p) {
             // The index is kept so that the three links share one paragraph. The digit in the
             // class tells the kinds apart, 1 for view, 2 for PDF and 3 for web, and the
             // destination is not written out.
             const int32_t i = p.addPrep(nullptr);
             p.addQuickTxt(i, hyperString::make(helpLink::view, "Zon6", "Agenda", underlined));
             p.addQuickTxt(i, hyperString::make(helpLink::pdf, "A0 Processus.pdf", "Processus.PDF", underlined));
             p.addQuickTxt(i, hyperString::make(helpLink::web, "https://example.org/", "Site", underlined));
         },
         kLinkPrefix,
         "<p class='bulle0000'><span class='bulleURL1'>Agenda</span><span class='bulleURL2'>Processus.PDF</span>"
         "<span class='bulleURL3'>Site</span></p>\n"},
        {"bold, italic, underline nest in that order",
         [&](hyperPresenter& p) { p.addQuickStr(p.addPrep(nullptr), "x", all); }, "",
         "<p class='bulle0000'><u><i><b>x</b></i></u></p>\n"},
        {"class is the style name without blanks; runs join with nothing between",
         [&](hyperPresenter& p) {
             // Only the blank goes: "bulle TITRE-INDEX" becomes "bulleTITRE-INDEX", hyphen kept.
             const int32_t i = p.addPrep(named("bulle TITRE-INDEX"));
             p.addQuickStr(i, "a) ", plain);
             p.addQuickTxt(i, hyperString::make(helpLink::page, "IG-1", "Définir", bold));
         },
         kLinkPrefix,
         "<p class='bulleTITRE-INDEX'>a) <a href='apprentis.php?D=conseils&H=IG-1' class='bulleURL'><b>Définir</b>"
         "</a></p>\n"},
        {"one line per paragraph, the last one ended too",
         [&](hyperPresenter& p) {
             // A paragraph without a style gets the class bulle0000, next to one named by its
             // style.
             p.addQuick("un", nullptr, nullptr);
             p.addQuick("deux", named("bulle TEXTE"), nullptr);
         },
         kLinkPrefix, "<p class='bulle0000'>un</p>\n<p class='bulleTEXTE'>deux</p>\n"},
        {"text that looks like markup is escaped",
         [&](hyperPresenter& p) {
             // Covers both an unstyled run and a styled link caption. The escaping applies to the
             // text; the & inside the prefix goes out as it is.
             const int32_t i = p.addPrep(nullptr);
             p.addQuickStr(i, "a < b & \"c\" > d", nullptr);
             p.addQuickTxt(i, hyperString::make(helpLink::page, "I00", "<?php", plain));
         },
         kLinkPrefix,
         "<p class='bulle0000'>a &lt; b &amp; &quot;c&quot; &gt; d<a href='apprentis.php?D=conseils&H=I00' "
         "class='bulleURL'>&lt;?php</a></p>\n"},
    };
    // Each case gets a new page, so nothing carries over, and EXPECT lets the remaining cases run
    // after a failure.
    for (const HtmlCase& c : cases) {
        hyperPresenterRef page = hyperPresenter::make();
        c.build(*page);
        EXPECT_EQ(page->exportAsHTML(c.prefix), c.expected) << c.what;
    }
}

TEST(PageHtml, theExportWritesOneTraceLineWithTheParagraphCount) {
    // Must exist before the first export, or that row would be lost.
    texttest::TraceCapture capture;
    hyperPresenterRef page = hyperPresenter::make();
    page->pageCode = "I0-4";
    page->exportAsHTML(kLinkPrefix);
    // The same page grows between the exports, so the second row shows that paragraphs are counted
    // at each call: 0, then 3.
    for (int i = 0; i < 3; ++i) page->addQuick("x", nullptr, nullptr);
    page->exportAsHTML(kLinkPrefix);
    // Comparing the whole list also proves that adding paragraphs traces nothing.
    EXPECT_EQ(capture.rows, (std::vector<std::string>{"----[I0-4].exportAsHTML()  qty parags=0",
                                                      "----[I0-4].exportAsHTML()  qty parags=3"}));
}

// The first link uses the browser's history, the second is the prefix followed by the parent's
// code. Unlike the paragraphs of exportAsHTML, this one has no line end.
TEST(PageHtml, theIndexButtonParagraphLeadsBackAndUp) {
    EXPECT_EQ(globBulle::indexButtonParagraph("IG-3"),
              "<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a>"
              "<a href='apprentis.php?D=conseils&H=IG-3'>INDEX</a></p>");
}

}  // namespace
