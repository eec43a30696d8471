// Printing a view: how its content falls on pages, the page setup of a run,
// the page and copy loop, and the header and footer read back from the PDF
// that the printer double writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "ToolTestSupport.h"
#include "docframe/printLayout.h"
#include "docframe/printerDialogs.h"
#include "platform/gui/Beep.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"

namespace docframeTest {
namespace {

namespace pt = plat::testing;

// A4 at 96 dots an inch with half-inch margins: a printable page of about
// 697 x 1026 dots, one dot a 96th of an inch. The page setups of a printer
// of 96 and one of 300 dots an inch: a confirmed dialog keeps their
// resolution (its answer's resolution 0).
const std::string kSetup96 = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=96";
const std::string kSetup300 = "jux-print 1;paper=Letter;orientation=portrait;margins=36,36,36,36;resolution=300";

TEST(PrintLayout, PagesOfASliceOf600) {
    // One dot a 96th of an inch and content as wide as the page: both zooms
    // are 1, and a page 726 dots high leaves 726 - 48 - 48 - 30 = 600.
    struct Case {
        double height;
        int32_t pages;
    };
    const Case cases[] = {{1500, 3}, {1220, 2}, {1240, 3}, {500, 1}, {600, 1}, {630, 2}};
    for (const Case& c : cases) {
        bRect a(-40, -40, 700, c.height);
        printLayout p = printLayout::make(96, 700, 726, a);
        EXPECT_DOUBLE_EQ(p.slice, 600) << c.height;
        EXPECT_EQ(p.pages, c.pages) << c.height;
        EXPECT_EQ(p.contentSX, 350 - (-40 + 350));  // centred across the page
        if (c.pages == 1)
            EXPECT_EQ(p.contentSY, 363 - plat::toInt32(-40 + c.height / 2)) << "centred: " << c.height;
        else
            EXPECT_EQ(p.contentSY, 48 + 40) << "the top below the header: " << c.height;
    }
}

TEST(PrintLayout, TheBandsAreMeasuredOnPaperSoTheFillsNeverCoverASlice) {
    // The header and footer are painted 48 96ths of an inch high over the
    // page; the slice lies between them with 30 more below it, whatever the
    // content's scale, and stays positive for a narrow or empty view.
    struct Case {
        const char* what;
        int32_t resolution, width, height;
        bRect bounds;
    };
    const Case cases[] = {
        {"as wide as the page", 96, 697, 1026, bRect(-40, -40, 697, 2000)},
        {"much wider than the page", 96, 697, 1026, bRect(-40, -40, 4000, 3000)},
        {"an empty view", 96, 697, 1026, bRect(-40, -40, 80, 40)},
        {"a narrow view on a fine printer", 600, 4650, 6300, bRect(0, 0, 120, 900)},
        {"a wide view on a fine printer", 600, 4650, 6300, bRect(0, 0, 5000, 9000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printLayout p = printLayout::make(c.resolution, c.width, c.height, c.bounds);
        const double base = c.resolution / 96.0;
        EXPECT_GT(p.slice, 0);
        // In printer dots: the slice starts where the header's fill ends,
        // and its reserve ends where the footer's fill begins.
        EXPECT_NEAR(p.header * p.fit, 48 * base, 1e-6);
        EXPECT_NEAR((p.header + p.slice + p.reserve) * p.fit, c.height - 48 * base, 1e-6);
        EXPECT_NEAR(p.reserve * p.fit, 30 * base, 1e-6);
        EXPECT_EQ(p.pages, printLayout::pageCount(c.bounds.h(), p.slice, p.reserve));
    }
}

class Printing : public ToolFixture {
public:
    void SetUp() override {
        ToolFixture::SetUp();
        pt::clearPrinterDialogs();
        fileUtils::LastPrintSettingsText.clear();
        docHooks::printDate = [] { return plat::Date{2026, 12, 17}; };
        view->setNameOfView("Boxes");
    }
    void TearDown() override {
        docHooks::printDate = nullptr;
        fileUtils::LastPrintSettingsText.clear();
        pt::clearPrinterDialogs();
        ToolFixture::TearDown();
    }
    // Content of three pages on the 96-dot page: 697 wide with the margins
    // of getBounds, 1950 high with them.
    void threePages() {
        view->bounds->becomes(0, 0, 617, 1910);
        top = view->add(Box::make("top", 0, 0, 617, 300));
        bottom = view->add(Box::make("bottom", 0, 1810, 617, 100));
    }
    std::string pdf(const std::string& name) const { return folder.file(name).string(); }
    std::vector<std::string> kinds() const {
        std::vector<std::string> k;
        for (const auto& d : pt::shownPrinterDialogs()) k.push_back(d.kind);
        return k;
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    pt::ScratchAppFolder folder;
    BoxRef top, bottom;
};

TEST_F(Printing, PagesTwoToThreeInTwoCopiesGiveFourSheetsWithTheirHeadersAndFooters) {
    threePages();
    struct Case {
        int lang;
        std::vector<std::string> texts;  // on every sheet
        const char* pageWord;
        const char* ofWord;
    };
    const Case cases[] = {
        {0,
         {"{TITLE}", "Environment: Boxes", "Thursday, 17 December 2026", "\xC2\xA9" "2026 {NAME}",
          "Jux! Writing", doc->f->docName},
         "Page ", " of "},
        {1,
         {"{TITRE}", "Environnement : Boxes", "jeudi 17 décembre 2026", "\xC2\xA9" "2026 {NOM}",
          "Jux! Durizi", doc->f->docName},
         "Page ", " de "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        language() = c.lang;
        view->printerSettingsReviewed = false;
        const std::string path = pdf("range" + std::to_string(c.lang) + ".pdf");
        pt::answerNextPageSetups({{true, kSetup96, 0}});
        pt::answerNextPrintDialogs({{true, {2, 3, 2}, path}});
        view->print(event());
        auto sheets = pt::pdfPageTexts(path);
        ASSERT_EQ(sheets.size(), 4u);
        const int pageOf[] = {2, 3, 2, 3};  // whole copies, as the dialog opens
        for (size_t i = 0; i < sheets.size(); ++i) {
            const std::string page = c.pageWord + std::to_string(pageOf[i]) + c.ofWord + "3";
            EXPECT_TRUE(contains(sheets[i], page)) << i << ":\n" << sheets[i];
            for (const std::string& t : c.texts) EXPECT_TRUE(contains(sheets[i], t)) << t << ":\n" << sheets[i];
        }
    }
}

TEST_F(Printing, TheFirstPrintOfARunAsksForThePageSetupAndAnotherViewStartsFromTheLastOne) {
    threePages();
    pt::answerNextPageSetups({{true, kSetup96, 0}});
    pt::answerNextPrintDialogs({{true, {}, pdf("first.pdf")}, {true, {}, pdf("second.pdf")}});
    view->print(event());
    EXPECT_EQ(kinds(), (std::vector<std::string>{"page setup", "print"}));
    EXPECT_EQ(pt::pdfPageTexts(pdf("first.pdf")).size(), 3u);
    EXPECT_TRUE(view->printerSettingsReviewed);
    EXPECT_EQ(fileUtils::LastPrintSettingsText, kSetup96);

    pt::clearPrinterDialogs();
    pt::answerNextPrintDialogs({{true, {}, pdf("second.pdf")}});
    view->print(event());
    EXPECT_EQ(kinds(), (std::vector<std::string>{"print"}));
    EXPECT_EQ(pt::pdfPageTexts(pdf("second.pdf")).size(), 3u);

    // Another view without settings: its page setup opens on the last one.
    pt::clearPrinterDialogs();
    auto other = kivDocument::makeNew<BoxDocument>(2);
    TraceCatcher traces;
    pt::answerNextPageSetups({{true, "", 0}});
    pt::answerNextPrintDialogs({{false, {}, ""}});
    uiCanvasRef otherCanvas = other->theCanvas();
    otherCanvas->theDocument = other->view;
    other->view->print(uiEvent::make(otherCanvas.get()));
    otherCanvas->theDocument = nullptr;
    EXPECT_TRUE(traces.has("using last printsetup made!!"));
    ASSERT_EQ(pt::shownPrinterDialogs().size(), 2u);
    EXPECT_EQ(pt::shownPrinterDialogs()[0].setupString, kSetup96);
    EXPECT_EQ(other->view->printerSettings->setupString(), kSetup96);
}

TEST_F(Printing, EitherCancelPrintsNothing) {
    threePages();
    {
        TraceCatcher traces;
        pt::answerNextPageSetups({{false, kSetup96}});
        pt::answerNextPrintDialogs({{true, {}, pdf("never.pdf")}});
        view->print(event());
        EXPECT_TRUE(traces.has("printerSettings: CANCELLED"));
        EXPECT_EQ(kinds(), (std::vector<std::string>{"page setup"}));
        EXPECT_FALSE(view->printerSettings);
        EXPECT_FALSE(std::filesystem::exists(pdf("never.pdf")));
        EXPECT_TRUE(fileUtils::LastPrintSettingsText.empty());
    }
    // A cancelled page setup keeps the settings a view already has.
    pt::clearPrinterDialogs();
    pt::answerNextPageSetups({{true, kSetup96, 0}, {false, kSetup300}});
    pt::answerNextPrintDialogs({{false, {}, pdf("never.pdf")}});
    TraceCatcher traces;
    view->print(event());
    EXPECT_TRUE(traces.has("print: CANCELLED"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"page setup", "print"}));
    EXPECT_FALSE(std::filesystem::exists(pdf("never.pdf")));
    view->printSetup(event());
    EXPECT_EQ(view->printerSettings->setupString(), kSetup96);
    EXPECT_EQ(view->printerSettingsSaved->text, kSetup96);
}

TEST_F(Printing, AConfirmedPageSetupIsStoredWithTheViewAndReadBack) {
    doc->setChanged(false);
    pt::answerNextPageSetups({{true, kSetup300, 0}});
    view->printSetup(event());
    EXPECT_EQ(view->printerSettingsSaved->text, kSetup300);
    EXPECT_EQ(view->stuff->at("PRINTSETTINGS_OSX").objectAs<pPlainString>()->text, kSetup300);
    EXPECT_TRUE(doc->changed());

    auto again = kivView::make<BoxView>(view->privID);
    ASSERT_TRUE(again->printerSettings);
    EXPECT_EQ(again->printerSettings->setupString(), kSetup300);
    EXPECT_FALSE(again->printerSettingsReviewed);
}

TEST_F(Printing, ARangeThatGivesNoPageBeepsAndPrintsNothing) {
    threePages();
    // (The dialog gives one copy at least: an answer of none gives one.)
    const plat::PrintRange ranges[] = {{3, 2, 1}, {4, 9999, 1}};
    for (const plat::PrintRange& r : ranges) {
        SCOPED_TRACE(std::to_string(r.firstPage) + " to " + std::to_string(r.lastPage) + " x" +
                     std::to_string(r.copies));
        const std::string path = pdf("refused.pdf");
        view->printerSettingsReviewed = false;
        pt::answerNextPageSetups({{true, kSetup96, 0}});
        pt::answerNextPrintDialogs({{true, r, path}});
        const int beeps = plat::beepCount();
        view->print(event());
        EXPECT_EQ(plat::beepCount(), beeps + 1);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// The print dialog offers the view's own pages, 1 to its page count, and
// "all" of them prints every one, at whatever resolution the dialog hands
// back.
TEST_F(Printing, TheDialogOffersThePagesOfTheView) {
    struct Case {
        const char* what;
        double height;  // of the content; the page's slice is about 900
        int32_t pages;
    };
    const Case cases[] = {{"one page", 500, 1}, {"three pages", 1910, 3}, {"five pages", 3660, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->content->removeAll();
        view->bounds->becomes(0, 0, 617, c.height);
        view->add(Box::make("top", 0, 0, 617, 100));
        pt::clearPrinterDialogs();
        const std::string path = pdf("offered.pdf");
        view->printerSettingsReviewed = false;
        pt::answerNextPageSetups({{true, kSetup96, 0}});
        pt::answerNextPrintDialogs({{true, {}, path}});
        view->print(event());
        ASSERT_EQ(kinds(), (std::vector<std::string>{"page setup", "print"}));
        EXPECT_EQ(pt::shownPrinterDialogs()[1].offeredLastPage, c.pages);
        EXPECT_EQ(pt::pdfPageCount(path), c.pages);
    }
}

TEST_F(Printing, EachPageShowsItsSliceBetweenTheBandsAtAnyScale) {
    // A box filling the whole content crosses every slice, so it is drawn
    // whole on every page: its colour runs from the header's rule down
    // through the reserve, and the header and footer bands cover the rest.
    // On the page, the printable area starts 48 dots in.
    struct Case {
        const char* what;
        double width, height;
    };
    const Case cases[] = {{"as wide as the page", 617, 1910}, {"four times wider", 2700, 7500}};
    const plat::Color ink(20, 90, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->content->removeAll();
        view->bounds->becomes(0, 0, c.width, c.height);
        view->add(Box::make("all", -40, -40, c.width + 80, c.height + 40))->colour = ink;
        const std::string path = pdf("slices.pdf");
        view->printerSettingsReviewed = false;
        pt::answerNextPageSetups({{true, kSetup96, 0}});
        pt::answerNextPrintDialogs({{true, {1, 2, 1}, path}});
        view->print(event());
        for (int page : {1, 2}) {
            plat::PictureRef sheet = pt::pdfPagePicture(path, page, 96);
            ASSERT_TRUE(sheet) << page;
            plat::GraphicsRef g = sheet->Graphics();
            const int32_t top = 48, bottom = sheet->Height() - 48;  // the printable area
            const int32_t x = sheet->Width() / 2;
            auto near = [](plat::Color a, plat::Color b) {
                return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
            };
            EXPECT_TRUE(near(g->Pixel(x, top + 20), plat::Color(255, 255, 255))) << page << " header";
            EXPECT_TRUE(near(g->Pixel(x, top + 50), ink)) << page << " slice top";
            EXPECT_TRUE(near(g->Pixel(x, bottom - 80), ink)) << page << " slice end";
            EXPECT_TRUE(near(g->Pixel(x, bottom - 60), ink)) << page << " reserve";
            EXPECT_TRUE(near(g->Pixel(x, bottom - 46), plat::Color(255, 255, 255))) << page << " footer's top";
            EXPECT_TRUE(near(g->Pixel(x, bottom - 40), plat::Color(255, 255, 255))) << page << " footer";
        }
    }
}

}  // namespace
}  // namespace docframeTest
