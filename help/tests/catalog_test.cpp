// The help catalogue, its style sheet, the start-up of the help engine and
// the page directory.
#include <gtest/gtest.h>

#include <set>

#include "help/helpPageBuilder.h"
#include "HelpTestSupport.h"
#include "foundation/mathAndGraphics.h"
#include "help/globBulle.h"
#include "help/helpDirectory.h"
#include "platform/core/Exceptions.h"

namespace {

using helptest::HelpFixture;
using helptest::HelpState;

// Start-up turns the picture library into the global help state: background and button pictures, a
// text width taken from the background, and an empty catalogue with its style sheet. A page
// request goes through pageGet, which looks in pageDict without regard to case and calls the
// dispatcher only when nothing is stored. The real dispatcher, initHelpPage, finds the code's
// builder in the page directory. The state is global, so tests that change the pictures or the
// start-up order build their own HelpState instead of using the fixture.
TEST_F(HelpFixture, startUpTakesBothPicturesAndMakesAnEmptyCatalogue) {
    EXPECT_EQ(globBulle::bulleBackgroundImage, state.library["fond bulle"]);
    EXPECT_EQ(globBulle::bulleBtnIndexImage, state.library["btn indexbulle"]);
    EXPECT_EQ(globBulle::bulleWidthAvailable, 268);  // a 300 px background
    ASSERT_TRUE(globBulle::bullePages);
    EXPECT_EQ(globBulle::bullePages->pageDict.Count(), 0);
}

TEST(HelpStartUp, theWidthFollowsTheBackgroundAndAMissingBackgroundStopsTheStartUp) {
    // The plain TEST form lets the case alter the picture library before initBulleLibrary reads
    // it.
    texttest::FakeMeasuring measuring;
    HelpState state;
    state.library["fond bulle"] = helptest::pictureOfWidth(452);
    globBulle::initBulleLibrary();
    // The width is the background's less 32 pixels: 452 gives 420 here, as 300 gives 268 in the
    // fixture.
    EXPECT_EQ(globBulle::bulleWidthAvailable, 420);

    HelpState::clear();
    state.library["fond bulle"] = bBitmap::make();  // no platform picture
    EXPECT_THROW(globBulle::initBulleLibrary(), plat::NilObjectException);
    // The start-up above succeeded, so the pointer must be nil again by now: a failed start-up
    // leaves no half-made catalogue behind.
    EXPECT_FALSE(globBulle::bullePages);

    HelpState::clear();
    // An absent entry must end the same way as an entry whose bitmap holds no platform picture.
    state.library.erase("fond bulle");
    EXPECT_THROW(globBulle::initBulleLibrary(), plat::NilObjectException);
    EXPECT_FALSE(globBulle::bullePages);

    // A missing button picture is not a reason to stop.
    HelpState::clear();
    state.library["fond bulle"] = helptest::pictureOfWidth(300);
    state.library.erase("btn indexbulle");
    EXPECT_NO_THROW(globBulle::initBulleLibrary());
    EXPECT_FALSE(globBulle::bulleBtnIndexImage);
    EXPECT_TRUE(globBulle::bullePages);
}

TEST_F(HelpFixture, pageGetOfTheEmptyCodeNeverRunsTheDispatcher) {
    int runs = 0;
    globBulle::bullePages->dispatcher = [&](const std::string&) {
        ++runs;
        return hyperPresenterRef();
    };
    EXPECT_EQ(globBulle::bullePages->pageGet(""), nullptr);
    EXPECT_EQ(runs, 0);
    // The second request shows that the counter works: a code that is not empty and not stored
    // does reach the dispatcher.
    EXPECT_EQ(globBulle::bullePages->pageGet("I00"), nullptr);
    EXPECT_EQ(runs, 1);
}

TEST_F(HelpFixture, aPageIsBuiltOnceWhateverTheCaseOfItsCode) {
    helpCatalog& catalog = *globBulle::bullePages;
    int runs = 0;
    // Wrapping the real initHelpPage keeps real pages while counting how often one is built.
    catalog.dispatcher = [&](const std::string& code) {
        ++runs;
        return globBulle::initHelpPage(code);
    };
    hyperPresenterRef small = catalog.pageGet("i0-3");
    ASSERT_TRUE(small);
    // The page carries the directory's spelling, not the one asked for: "i0-3" comes back as
    // "I0-3".
    EXPECT_EQ(small->pageCode, "I0-3");
    // Comparing the references proves that the stored object is returned and not an equal copy;
    // runs stays at 1 after three requests.
    EXPECT_EQ(catalog.pageGet("I0-3"), small);
    EXPECT_EQ(catalog.pageGet("i0-3"), small);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(catalog.pageDict.Count(), 1);
    EXPECT_EQ(catalog.pageGetNo(0), "I0-3");
}

TEST_F(HelpFixture, codesWithoutAPageGiveNilAndStoreNothing) {
    helpCatalog& catalog = *globBulle::bullePages;
    // One real page is stored first, so the final count of 1 shows that the failed requests
    // neither added an entry nor removed this one.
    ASSERT_TRUE(catalog.pageGet("I00"));
    // The codes are matched whole: the trailing space in "I00 " and the underscore in "I0_1" are
    // enough to miss.
    for (const char* code : {"I0-8", "C1-29", "C7-01", "I00 ", "PI-4", "x", "I0_1"}) {
        EXPECT_EQ(catalog.pageGet(code), nullptr) << code;
        EXPECT_EQ(globBulle::initHelpPage(code), nullptr) << code;
    }
    EXPECT_EQ(catalog.pageDict.Count(), 1);
}

TEST_F(HelpFixture, pageNewReplacesAPageRecordedUnderTheSameCode) {
    helpCatalog& catalog = *globBulle::bullePages;
    // pageNew takes the code, the subgroup and the parent's code, and records the page at once,
    // without the dispatcher.
    hyperPresenterRef first = catalog.pageNew("C1-25", 0, "IG-3");
    EXPECT_EQ(first->pageCode, "C1-25");
    EXPECT_EQ(first->indexCode, "IG-3");
    EXPECT_EQ(first->subGroup, 0);
    EXPECT_EQ(catalog.pageGet("c1-25"), first);
    // The lower-case spelling falls on the same key, so the second page takes the first one's
    // place and the count stays at 1.
    hyperPresenterRef second = catalog.pageNew("c1-25", 4, "");
    EXPECT_EQ(catalog.pageGet("C1-25"), second);
    EXPECT_EQ(catalog.pageDict.Count(), 1);
}

TEST_F(HelpFixture, pageGetNoNumbersThePagesInTheOrderTheyWereBuilt) {
    helpCatalog& catalog = *globBulle::bullePages;
    // A number outside the stored range gives an empty string and does not throw; in an empty
    // catalogue that already holds for 0.
    EXPECT_EQ(catalog.pageGetNo(0), "");
    catalog.pageGet("I0-5");
    catalog.pageGet("I00");
    EXPECT_EQ(catalog.pageGetNo(0), "I0-5");
    EXPECT_EQ(catalog.pageGetNo(1), "I00");
    EXPECT_EQ(catalog.pageGetNo(2), "");
    EXPECT_EQ(catalog.pageGetNo(-1), "");
}

struct ParagRow {
    const char* name;
    int32_t align;
    double dxFirst, dxLeft, dxRight, dyBefore, dyAfter, dyLine;
};

struct CharRow {
    int32_t size;
    bool bold, italic, underline;
    int hue, saturation, brightness;
};

TEST_F(HelpFixture, theStyleSheetHoldsElevenParagraphAndSixteenCharacterStyles) {
    const ParagRow paragRows[11] = {
        {"bulle TITRE", 2, 0, 0, 0, 0, 12, 0},        {"bulle TEXTE", 1, 0, 0, 0, 0, 8, 4},
        {"bulle LISTE", 1, -8, 8, 0, 0, 4, 4},        {"bulle VOIRAUSSI", 1, 0, 0, 0, 0, 4, 4},
        {"bulle TITRE-INDEX", 1, 0, 12, 12, 4, 4, 0}, {"bulle TITLIGNVID", 1, 0, 0, 0, 0, 0, 0},
        {"bulle GRDLIGNVID", 1, 0, 0, 0, 0, 20, 0},   {"bulle RETRAIT", 1, 0, 20, 0, 0, 8, 4},
        {"bulle LISTE2", 1, -8, 8, 0, 0, 2, 0},       {"bulle RETRAIT2", 1, 0, 20, 0, 0, 1, 4},
        {"bulle LISTEc", 1, -8, 8, 0, 0, 4, 4},
    };
    // These four rows serve only as colours: row() takes their hue, saturation and brightness and
    // ignores the zero size and the flags. B and D differ in brightness alone, 65 against 35.
    const CharRow B{0, false, false, false, 213, 90, 65}, D{0, false, false, false, 213, 90, 35};
    const CharRow G{0, false, false, false, 132, 80, 40}, V{0, false, false, false, 296, 80, 40};
    // Joins a size and three flags to a colour, so row(14, 1, 0, 0, B) is 14, bold, with HSB 213,
    // 90, 65.
    auto row = [](int size, bool b, bool i, bool u, const CharRow& c) {
        return CharRow{size, b, i, u, c.hue, c.saturation, c.brightness};
    };
    const CharRow charRows[16] = {
        row(14, 1, 0, 0, B), row(13, 0, 0, 0, D), row(13, 0, 0, 1, B), row(11, 0, 0, 1, B),
        row(11, 0, 0, 0, D), row(13, 0, 1, 0, D), row(13, 1, 0, 0, D), row(13, 0, 0, 1, G),
        row(10, 0, 0, 0, D), row(14, 1, 0, 1, B), row(11, 0, 0, 1, V), row(13, 1, 0, 1, B),
        row(11, 0, 0, 1, G), row(13, 0, 0, 1, V), row(14, 0, 0, 0, D), row(11, 1, 0, 0, D),
    };
    // Collects the address of each style object. 11 paragraph and 16 character styles must give 27
    // addresses, so no two places may share one object, where changing one style would change
    // another.
    std::set<const void*> distinct;
    for (size_t i = 0; i < 11; ++i) {
        const paragStyleRef& s = ps(i);
        // The assertion ends the test before a nil style is dereferenced below.
        ASSERT_TRUE(s) << i;
        distinct.insert(s.get());
        const ParagRow& r = paragRows[i];
        EXPECT_EQ(s->name, r.name) << i;
        EXPECT_EQ(s->align, r.align) << i;
        EXPECT_EQ(s->dxFirst, r.dxFirst) << i;
        EXPECT_EQ(s->dxLeft, r.dxLeft) << i;
        EXPECT_EQ(s->dxRight, r.dxRight) << i;
        EXPECT_EQ(s->dyBefore, r.dyBefore) << i;
        EXPECT_EQ(s->dyAfter, r.dyAfter) << i;
        EXPECT_EQ(s->dyLine, r.dyLine) << i;
        EXPECT_FALSE(s->pageFeed) << i;
        EXPECT_EQ(s->ID, 0) << i;
    }
    for (size_t i = 0; i < 16; ++i) {
        const textStyleRef& s = ts(i);
        ASSERT_TRUE(s) << i;
        distinct.insert(s.get());
        const CharRow& r = charRows[i];
        EXPECT_EQ(s->tFont, "Verdana") << i;
        EXPECT_EQ(s->tSize, r.size) << i;
        EXPECT_EQ(s->tBold, r.bold) << i;
        EXPECT_EQ(s->tItalic, r.italic) << i;
        EXPECT_EQ(s->tUnderline, r.underline) << i;
        EXPECT_EQ(s->tColor, mathAndGraphics::HSB(r.hue, r.saturation, r.brightness)) << i;
        EXPECT_EQ(s->ID, 0) << i;
    }
    EXPECT_EQ(distinct.size(), 27u);
}

TEST(HelpStartUp, theCharacterStylesTakeTheInterfaceFontAsItIsAtStartUp) {
    texttest::FakeMeasuring measuring;
    HelpState state;
    globDrel::theFontSystem = "System";
    globBulle::initBulleLibrary();
    // The font changes only after start-up. Styles that read the global when used would now give
    // "Verdana"; they must have kept "System".
    globDrel::theFontSystem = "Verdana";
    for (const textStyleRef& s : globBulle::bullePages->ts) EXPECT_EQ(s->tFont, "System");
}

TEST(PageDirectory, holdsTheSeventyEightCodesOnceEachWithTheirParents) {
    const auto& directory = globBulle::pageDirectory();
    ASSERT_EQ(directory.size(), 78u);
    std::set<std::string> folded;
    int advice = 0, index = 0;
    for (const auto& entry : directory) {
        // Look-up ignores case, so two codes differing only in case would hide one another; insert
        // reports false for the second of such a pair.
        EXPECT_TRUE(folded.insert(plat::CaseFold(entry.code)).second) << entry.code;
        (entry.code[0] == 'C' ? advice : index)++;
        // Every parent is a page of the directory, but for the two top pages.
        const std::string code = entry.code, parent = entry.parent;
        if (parent.empty()) EXPECT_TRUE(code == "I00" || code == "PI-0") << code;
        else EXPECT_TRUE(globBulle::findPageEntry(parent)) << code;
    }
    // Codes starting with C count as advice and the rest as index pages: 59 + 19 = 78.
    EXPECT_EQ(advice, 59);
    EXPECT_EQ(index, 19);
    // The export writes every code once.
    const auto& order = globBulle::exportOrder();
    ASSERT_EQ(order.size(), 78u);
    // The set compares exact spellings, and a code listed twice would make it smaller than the 78
    // entries of the list.
    std::set<std::string> exported(order.begin(), order.end());
    EXPECT_EQ(exported.size(), 78u);
    for (const std::string& code : order) EXPECT_TRUE(globBulle::findPageEntry(code)) << code;
    EXPECT_EQ(order.front(), "I00");
    EXPECT_EQ(order.back(), "C6-02");
}

TEST(PageDirectory, matchesCodesWithoutRegardToCase) {
    const auto* entry = globBulle::findPageEntry("c1-25");
    ASSERT_TRUE(entry);
    EXPECT_STREQ(entry->code, "C1-25");
    EXPECT_STREQ(entry->parent, "IG-3");
    // Both spellings must lead to the same directory entry, not to two entries with equal text.
    EXPECT_EQ(globBulle::findPageEntry("pi-0"), globBulle::findPageEntry("PI-0"));
    EXPECT_FALSE(globBulle::findPageEntry(""));
    EXPECT_FALSE(globBulle::findPageEntry("C1-25x"));
}

TEST_F(HelpFixture, everyBuilderMakesThePageOfItsCodeUnderItsParent) {
    for (bool pdf : {false, true}) {
        helpPageBuilder::pdfFolderPresent = pdf;
        // Pages stay in the catalogue once built, so each setting of pdfFolderPresent needs a new
        // one; otherwise the second pass would get the pages of the first.
        globBulle::bullePages = helpCatalog::make();
        // The styles live in the catalogue, so a new one must be given its styles before any page
        // is built.
        globBulle::initHelpStyles();
        for (const auto& entry : globBulle::pageDirectory()) {
            if (!entry.builder) {
                EXPECT_EQ(globBulle::bullePages->pageGet(entry.code), nullptr) << entry.code;
                continue;
            }
            // Asking with the folded code makes the next checks show that the page takes its code
            // from the directory and not from the request.
            hyperPresenterRef page = globBulle::bullePages->pageGet(plat::CaseFold(entry.code));
            ASSERT_TRUE(page) << entry.code;
            EXPECT_EQ(page->pageCode, entry.code);
            EXPECT_EQ(page->indexCode, entry.parent) << entry.code;
            EXPECT_EQ(page->subGroup, 0) << entry.code;
            EXPECT_TRUE(page->txtPres->wrap) << entry.code;
            EXPECT_DOUBLE_EQ(page->txtPres->width, 268) << entry.code;
            EXPECT_EQ(globBulle::bullePages->pageGet(entry.code), page) << entry.code;
        }
    }
}

}  // namespace
