// The master index and the step index pages: their HTML against golden
// files, their structure, their links, and the characters of every page text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HelpTestSupport.h"
#include "help/helpDirectory.h"
#include "help/helpExport.h"
#include "help/helpPageBuilder.h"
#include "platform/core/Numbers.h"
#include "product/globDrelTexts.h"

namespace {

using helptest::HelpFixture;

const std::vector<std::string> nineCodes = {"I00",  "I0-0", "I0-1", "I0-2", "I0-3",
                                            "I0-4", "I0-5", "I0-6", "I0-7"};

std::string indexFileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the export writes for a page.
std::string exported(const hyperPresenterRef& page) {
    std::string html = page->exportAsHTML(globBulle::helpLinkPrefix);
    if (!page->indexCode.empty()) html += globBulle::indexButtonParagraph(page->indexCode);
    return html;
}

class IndexPages : public HelpFixture {
protected:
    // A fresh catalogue, so that the pages are built for the flag given.
    hyperPresenterRef build(const std::string& code, bool pdf) {
        helpPageBuilder::pdfFolderPresent = pdf;
        globBulle::bullePages = helpCatalog::make();
        globBulle::initHelpStyles();
        return globBulle::bullePages->pageGet(code);
    }
    std::vector<hyperStringRef> links(const hyperPresenterRef& page) {
        std::vector<hyperStringRef> out;
        for (const paragObjRef& p : page->txtPres->chops)
            for (const textStringRef& r : p->tString)
                if (auto l = std::dynamic_pointer_cast<hyperString>(r)) out.push_back(l);
        return out;
    }
};

TEST_F(IndexPages, theNinePagesExportAsTheirGoldenFilesWithAndWithoutThePdfFolder) {
    // HELP_GOLDEN_OUT=<folder> writes what the pages give, to renew the files.
    const char* out = std::getenv("HELP_GOLDEN_OUT");
    const int32_t language = globDrel::theApplicationLanguage;
    // The pages are the same French pages in both editions.
    for (int32_t lang : {0, 1}) {
        globDrel::theApplicationLanguage = lang;
        for (bool pdf : {false, true}) {
            const std::string flavour = pdf ? "pdf" : "nopdf";
            const std::filesystem::path dir = std::filesystem::path(JUX_TEST_DATA_DIR) / "golden" / flavour;
            for (const std::string& code : nineCodes) {
                hyperPresenterRef page = build(code, pdf);
                ASSERT_TRUE(page) << code;
                const std::string html = exported(page);
                if (out) {
                    std::filesystem::create_directories(std::filesystem::path(out) / flavour);
                    std::ofstream(std::filesystem::path(out) / flavour / (code + ".php"), std::ios::binary) << html;
                }
                EXPECT_EQ(html, indexFileText(dir / (code + ".php"))) << code << " " << flavour << " language " << lang;
            }
        }
    }
    globDrel::theApplicationLanguage = language;
}

TEST_F(IndexPages, theMasterIndexOffersThePdfIndexOnlyWithThePdfFolder) {
    hyperPresenterRef without = build("I00", false);
    EXPECT_EQ(without->txtPres->chops.size(), 10u);
    EXPECT_EQ(links(without).back()->tData, "Le coin des experts");
    hyperPresenterRef with = build("I00", true);
    ASSERT_EQ(with->txtPres->chops.size(), 12u);
    EXPECT_EQ(with->txtPres->chops[10]->pStyle, ps(5));
    EXPECT_EQ(links(with).back()->dest, "PI-0");
    EXPECT_EQ(links(with).back()->tData, "Consulter l’index des PDF");
    EXPECT_TRUE(with->indexCode.empty());
    // Step 6 leads straight to its advice page.
    EXPECT_EQ(links(with)[6]->dest, "C6-01");
    EXPECT_EQ(links(with)[6]->tData, "Étape 6 : L’évaluation");
}

TEST_F(IndexPages, elementsTakeTheStylesOfTheirKind) {
    // The master index: no title, defaults 1 and 1, entries in 4 and 11.
    hyperPresenterRef top = build("I00", true);
    EXPECT_EQ(top->txtPres->defaultParagStyle, ps(1));
    EXPECT_EQ(top->txtPres->defaultTextStyle, ts(1));
    EXPECT_EQ(top->txtPres->chops[0]->pStyle, ps(5));
    EXPECT_EQ(top->txtPres->chops[0]->tString[0]->tStyle, ts(8));
    EXPECT_FALSE(top->txtPres->chops[1]->pStyle);
    EXPECT_FALSE(top->txtPres->chops[1]->tString[0]->tStyle);
    for (const hyperStringRef& l : links(top)) {
        EXPECT_EQ(l->tStyle, ts(11)) << l->tData;
        EXPECT_EQ(l->mode, helpLink::page);
    }
    // A step index page: defaults 4 and 9, title 0 and 0, entries in 4 and 9.
    hyperPresenterRef step = build("I0-1", false);
    const auto& chops = step->txtPres->chops;
    EXPECT_EQ(step->txtPres->defaultParagStyle, ps(4));
    EXPECT_EQ(step->txtPres->defaultTextStyle, ts(9));
    ASSERT_EQ(chops.size(), 10u);
    EXPECT_EQ(chops[0]->pStyle, ps(0));
    EXPECT_EQ(chops[0]->tString[0]->tStyle, ts(0));
    EXPECT_EQ(chops[0]->tString[0]->tData, "Étape 1 : La planification");
    // The lead-ins: one run in 1 and 1, the second after a large spacer.
    for (size_t i : {2u, 5u}) {
        EXPECT_EQ(chops[i]->pStyle, ps(1)) << i;
        ASSERT_EQ(chops[i]->tString.size(), 1u) << i;
        EXPECT_EQ(chops[i]->tString[0]->tStyle, ts(1)) << i;
        EXPECT_EQ(chops[i]->tString[0]->tData.back(), ':') << i;
    }
    EXPECT_EQ(chops[1]->pStyle, ps(5));
    EXPECT_EQ(chops[4]->pStyle, ps(6));
    EXPECT_EQ(chops[4]->tString[0]->tStyle, ts(8));
    // The labelled entries: the label in 14, at once followed by the link in 9.
    const char* labels[] = {"a) ", "b) ", "c) "};
    for (size_t k = 0; k < 3; ++k) {
        const paragObjRef& p = chops[6 + k];
        EXPECT_EQ(p->pStyle, ps(4));
        ASSERT_EQ(p->tString.size(), 2u);
        EXPECT_EQ(p->tString[0]->tData, labels[k]);
        EXPECT_EQ(p->tString[0]->tStyle, ts(14));
        EXPECT_TRUE(std::dynamic_pointer_cast<hyperString>(p->tString[1]));
        EXPECT_EQ(p->tString[1]->tStyle, ts(9));
    }
}

TEST_F(IndexPages, theStepPagesEndAsListed) {
    for (const std::string& code : nineCodes) {
        hyperPresenterRef page = build(code, false);
        const paragObjRef& last = page->txtPres->chops.back();
        const bool endsWithEntry = last->pStyle == ps(4);
        EXPECT_EQ(endsWithEntry, code == "I00" || code == "I0-3") << code;
        EXPECT_EQ(page->indexCode, code == "I00" ? "" : "I00");
    }
    hyperPresenterRef six = build("I0-6", false);
    ASSERT_EQ(links(six).size(), 1u);
    EXPECT_EQ(links(six)[0]->dest, "C6-01");
    EXPECT_EQ(six->txtPres->chops.size(), 4u);
}

TEST_F(IndexPages, everyPageLinkNamesACodeOfTheDirectoryAsItIsWritten) {
    for (bool pdf : {false, true})
        for (const std::string& code : nineCodes)
            for (const hyperStringRef& l : links(build(code, pdf))) {
                ASSERT_EQ(l->mode, helpLink::page) << code;
                const auto* entry = globBulle::findPageEntry(l->dest);
                ASSERT_TRUE(entry) << code << " -> " << l->dest;
                EXPECT_EQ(l->dest, entry->code) << code;
            }
}

TEST_F(IndexPages, everyPageListedOnAStepPageNamesItAsParent) {
    for (const std::string& code : nineCodes) {
        // "I0-6" lists "C6-01", whose parent is the master index.
        if (code == "I00" || code == "I0-6") continue;
        for (const hyperStringRef& l : links(build(code, false))) {
            const auto* entry = globBulle::findPageEntry(l->dest);
            ASSERT_TRUE(entry);
            // "I0-1" lists "C1-01", "IG-1", "C1-24" and "IG-3", all under it.
            EXPECT_EQ(std::string(entry->parent), code) << l->dest;
        }
    }
}

// No page text may carry a no-break space, nor a character that HTML would
// have to escape: the exported files then hold the texts exactly.
TEST_F(IndexPages, noPageTextHoldsANoBreakSpaceOrAnHtmlSpecialCharacter) {
    const std::vector<std::string> forbidden = {"\u00a0", "&", "<", ">", "\""};
    int pages = 0;
    for (bool pdf : {false, true})
        for (const auto& entry : globBulle::pageDirectory()) {
            if (!entry.builder) continue;
            hyperPresenterRef page = build(entry.code, pdf);
            ++pages;
            for (const paragObjRef& p : page->txtPres->chops)
                for (const textStringRef& r : p->tString) {
                    std::string texts = r->tData;
                    if (auto l = std::dynamic_pointer_cast<hyperString>(r)) texts += l->dest;
                    for (const std::string& bad : forbidden)
                        EXPECT_EQ(texts.find(bad), std::string::npos) << entry.code << ": [" << texts << "]";
                }
        }
    EXPECT_GE(pages, 18);
}

TEST_F(IndexPages, aPageDrawnWithRealFontsFindsEachEntryWhereItIsDrawn) {
    plat::PictureRef picture = plat::Picture::NewPicture(300, 420, 32);
    bGraphicsRef surface = bGraphics::make();
    surface->use(picture, nullptr);
    textUtils::PRIVbGraphics = surface;  // measure as drawn; the fixture puts the fake back
    hyperPresenterRef page = build("I0-1", true);
    page->txtPres->draw(surface, 16, 10, 0);
    if (const char* out = std::getenv("HELP_RENDER_OUT")) {
        const std::vector<uint8_t> png = picture->encodePNG();
        std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    double lastTop = -1;
    for (const hyperStringRef& l : links(page)) {
        ASSERT_FALSE(l->zone->undefined()) << l->tData;
        EXPECT_GT(l->zone->y(), lastTop) << l->tData;
        EXPECT_GT(l->zone->w(), 0) << l->tData;
        lastTop = l->zone->y();
        const int32_t x = plat::toInt32(l->zone->x() + l->zone->w() / 2);
        const int32_t y = plat::toInt32(l->zone->y() + l->zone->h() / 2);
        EXPECT_EQ(page->Loc2Url(x, y), l) << l->tData;
    }
    // The labels stand left of their links.
    EXPECT_GT(links(page)[1]->zone->x(), 16 + 12);
}

}  // namespace
