// Printing the book through the printer layer's PDF double: which sheets a
// pass prints and in what order, ranges and copies, the box before the
// backs, and nothing printed while the pipeline works.
#include <gtest/gtest.h>

#include <cctype>
#include <numeric>
#include <utility>
#include <filesystem>
#include <set>
#include <cstdio>
#include <sstream>

#include "platform/gfx/Picture.h"

#include "LayoutViewSupport.h"
#include "platform/gui/Beep.h"
#include "platform/loop/EventLoop.h"
#include "testkit/PdfText.h"
#include "testkit/PrintServer.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"

using namespace booktest;

namespace {

class BookPrinting : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        plat::testing::clearPrinterDialogs();
        plat::testing::clearMessageBoxes();
        scratch = std::filesystem::temp_directory_path() / ("bookprint_" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        plat::testing::clearPrinterDialogs();
        plat::testing::clearMessageBoxes();
        server.reset();
        std::filesystem::remove_all(scratch);
        LayoutFixture::TearDown();
    }
    // A book of n pages of 35 one-word lines (its folios are the only numbers).
    void book(int pages, int32_t sheets, bool twoSided, bool covers) {
        view->infoLayout->pagesBySheet = sheets;
        view->infoLayout->rectoVerso = twoSided;
        view->infoLayout->withCover = view->infoLayout->withBack = covers;
        story = storyOf(lines(35 * pages, "w"));
        runToRest(letterSetup(150));
        ASSERT_EQ(view->pagesCount() + 1, pages);
    }
    // Prints with the dialog answering the range and copies; the folios
    // found on each printed page, as "4,1" (sorted by position left to right is
    // not needed: each half's folio, in the order pdftotext reads them).
    std::vector<std::string> printed(int32_t which, int32_t first = 1, int32_t last = plat::PrintRange::kLastPage,
                                     int32_t copies = 1) {
        view->infoLayout->whichSheetsToPrint = which;
        const std::string path = (scratch / ("print" + std::to_string(++jobs) + ".pdf")).string();
        plat::PrintRange range;
        range.firstPage = first;
        range.lastPage = last;
        range.copies = copies;
        return printedTo({true, range, path}, path);
    }
    // Prints with that answer; the folios of each page the queue (a name)
    // or the file (a path) got.
    std::vector<std::string> printedTo(const plat::testing::PrintDialogAnswer& answer, const std::string& from) {
        const bool toFile = from.find('/') != std::string::npos;
        const std::string path = toFile ? from : server->outputOf(from);
        if (std::filesystem::exists(path)) std::filesystem::remove(path);
        plat::testing::answerNextPrintDialogs({answer});
        view->print(event());
        if (!toFile) server->waitForOutput(from);
        std::vector<std::string> out;
        if (!std::filesystem::exists(path)) return out;
        for (const std::string& text : plat::testing::pdfPageTexts(path)) {
            std::istringstream words(text);
            std::string w, folios;
            while (words >> w)
                if (!w.empty() && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); }))
                    folios += (folios.empty() ? "" : ",") + w;
            out.push_back(folios.empty() ? "-" : folios);
        }
        return out;
    }
    std::filesystem::path scratch;
    int jobs = 0;
    std::unique_ptr<plat::testing::PrintServer> server;
};

using Pages = std::vector<std::string>;

TEST_F(BookPrinting, ABookletPrintsItsFrontsThenItsBacks) {
    book(8, 2, true, true);
    // Sheets: 1 the cover sheet, 2 [3|0], 3 [1|2], 4 [7|4], 5 [5|6].
    EXPECT_EQ(printed(1), (Pages{"-", "4,1", "8,5"}));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    EXPECT_EQ(printed(2), (Pages{"2,3", "6,7"}));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    const auto& box = plat::testing::shownMessageBoxes()[0];
    // Upright paper: its sheets turn on their long edge. A step of the
    // print, not a fault: the information icon.
    EXPECT_EQ(box.text,
              globDrel::MU("printPrepare1") + "\n" + globDrel::MU("printPrepare2") + globDrel::MU("printPrepare3long"));
    EXPECT_EQ(box.icon, plat::MessageBoxIcon::Note);
    EXPECT_TRUE(box.untitled);
    // All in one pass: the cover sheet keeps its back blank.
    EXPECT_EQ(printed(0), (Pages{"-", "-", "4,1", "2,3", "8,5", "6,7"}));
}

// The reminder before the backs names the edge the sheets turn on over:
// the short one for two pages side by side on landscape paper.
TEST_F(BookPrinting, TheReminderBeforeTheBacksNamesTheEdgeToTurnOn) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "upright");
        view->infoLayout->pagesBySheet = 2;
        view->infoLayout->rectoVerso = true;
        view->infoLayout->withCover = view->infoLayout->withBack = false;
        story = storyOf(lines(35 * 4, "w"));
        auto setup = letterSetup(150);
        setup->paper = {"A3", 842, 1191};
        setup->landscape = landscape;
        runToRest(setup);
        plat::testing::clearMessageBoxes();
        printed(2);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string& text = plat::testing::shownMessageBoxes()[0].text;
        const bool english = globDrel::theApplicationLanguage == 0;
        const std::string edge = english ? (landscape ? "short edge" : "long edge")
                                         : (landscape ? "bord court" : "bord long");
        EXPECT_NE(text.find(edge), std::string::npos) << text;
    }
}

TEST_F(BookPrinting, OnePageASheetTwoSided) {
    book(3, 1, true, true);
    // Sheets: 1 the front cover, 2 the back cover, then pages 0, 1, 2.
    EXPECT_EQ(printed(1), (Pages{"-", "-", "1", "3"}));
    EXPECT_EQ(printed(2), (Pages{"2"}));
}

TEST_F(BookPrinting, AOneSidedBookPrintsEverySheetWhateverThePass) {
    book(4, 2, false, false);
    EXPECT_EQ(printed(2), (Pages{"1,2", "3,4"}));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

struct RangeCase {
    const char* name;
    int32_t first, last, copies;
    Pages pages;
    int beeps;
};

TEST_F(BookPrinting, RangesAndCopies) {
    book(3, 1, false, false);
    const RangeCase cases[] = {
        {"2 to 2", 2, 2, 1, {"2"}, 0},
        {"1 to 1", 1, 1, 1, {"1"}, 0},
        {"two copies, collated as the dialog opens", 1, 2, 2, {"1", "2", "1", "2"}, 0},
        {"last below first", 3, 2, 1, {}, 1},
        {"no copy asked: the dialog's least is one", 1, 3, 0, {"1", "2", "3"}, 0},
        {"beyond the last sheet", 5, 9, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = plat::beepCount();
        EXPECT_EQ(printed(0, c.first, c.last, c.copies), c.pages);
        EXPECT_EQ(plat::beepCount() - before, c.beeps);
    }
}

// The range is in the book's own page numbers: it prints the sheets that
// hold those pages, whole (on two-sided paper the pieces of paper, in a
// pass that pass's faces of them); "All" adds the cover sheets. The dialog
// offers the book's pages and says so.
TEST_F(BookPrinting, ARangeInTheBooksPageNumbersPrintsTheSheetsHoldingThem) {
    struct Case {
        const char* what;
        int pages;
        int32_t perSheet;
        bool twoSided, covers;
        int32_t which;  // 0 all, 1 fronts, 2 backs
        int32_t first, last;
        Pages faces;
    };
    const Case cases[] = {
        {"page 4, one pass: the piece of pages 1 to 4", 18, 2, true, true, 0, 4, 4, {"4,1", "2,3"}},
        {"page 2, one pass: the same piece", 18, 2, true, true, 0, 2, 2, {"4,1", "2,3"}},
        {"pages 5 to 8, one pass", 18, 2, true, true, 0, 5, 8, {"8,5", "6,7"}},
        {"page 18, one pass: the last piece", 18, 2, true, true, 0, 18, 18, {"17", "18"}},
        {"all, one pass: the cover sheet and its blank back first", 18, 2, true, true, 0, 1, 18,
         {"-", "-", "4,1", "2,3", "8,5", "6,7", "12,9", "10,11", "16,13", "14,15", "17", "18"}},
        {"page 4, fronts: the front of its piece", 18, 2, true, true, 1, 4, 4, {"4,1"}},
        {"page 4, backs: the back of the same piece", 18, 2, true, true, 2, 4, 4, {"2,3"}},
        {"pages 3 to 6, backs", 18, 2, true, true, 2, 3, 6, {"2,3", "6,7"}},
        {"page 4, two a sheet one-sided", 6, 2, false, false, 0, 4, 4, {"3,4"}},
        {"page 2, one a sheet two-sided, backs", 3, 1, true, true, 2, 2, 2, {"2"}},
        {"page 2, one a sheet two-sided, fronts: its piece's front", 3, 1, true, true, 1, 2, 2, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        book(c.pages, c.perSheet, c.twoSided, c.covers);
        plat::testing::clearPrinterDialogs();
        EXPECT_EQ(printed(c.which, c.first, c.last), c.faces);
        ASSERT_EQ(plat::testing::shownPrinterDialogs().size(), 1u);
        const auto& shown = plat::testing::shownPrinterDialogs()[0];
        EXPECT_EQ(shown.offeredLastPage, c.pages);
        EXPECT_EQ(shown.rangeLabel, globDrel::MU(c.covers ? "printBookRangeCovers" : "printBookRange"));
        // The job, and a PDF file of it, are named after the story and the book.
        const std::string book = globDrel::MU("printBookName");
        EXPECT_TRUE(shown.jobName.size() >= book.size() &&
                    shown.jobName.compare(shown.jobName.size() - book.size(), book.size(), book) == 0)
            << shown.jobName;
        // The strip counts the same pages, and the covers besides.
        const int coverPages = c.covers ? 2 : 0;
        EXPECT_EQ(view->information.rfind(globDrel::MU("LAYtot") + std::to_string(c.pages + coverPages) +
                                              globDrel::MU("pg"),
                                          0),
                  0u)
            << view->information;
    }
}

// The folios of a printed face's left and right halves (0 for none).
std::pair<int, int> halvesOf(const plat::testing::PdfPage& page) {
    std::pair<int, int> out{0, 0};
    for (const auto& w : page.words) {
        if (w.text.empty() || !std::all_of(w.text.begin(), w.text.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        (w.xMax <= page.width / 2 ? out.first : out.second) = std::stoi(w.text);
    }
    return out;
}

// The pages of a PDF of faces printed two-sided page after page (each two
// faces one piece of paper), every piece folded in two on its own with its
// first face outside and laid after the one before: the folios as they
// read. blankBacks counts the pieces whose back is empty.
std::vector<int> readFolded(const std::string& path, int* blankBacks = nullptr) {
    std::vector<int> read;
    const auto faces = plat::testing::pdfPageWords(path);
    EXPECT_EQ(faces.size() % 2, 0u) << "a face without its back";
    for (size_t i = 0; i + 1 < faces.size(); i += 2) {
        const auto front = halvesOf(faces[i]), back = halvesOf(faces[i + 1]);
        if (blankBacks && faces[i + 1].words.empty()) ++*blankBacks;
        for (int folio : {front.second, back.first, back.second, front.first})
            if (folio) read.push_back(folio);
    }
    return read;
}

TEST_F(BookPrinting, AllInOnePassToAFileFoldsIntoTheBookWithTheCoversBackBlank) {
    for (const int pages : {7, 20}) {
        SCOPED_TRACE(pages);
        book(pages, 2, true, true);
        view->infoLayout->whichSheetsToPrint = 0;
        const std::string path = (scratch / ("all" + std::to_string(pages) + ".pdf")).string();
        plat::testing::answerNextPrintDialogs({{true, {}, path}});
        view->print(event());
        const auto faces = plat::testing::pdfPageWords(path);
        ASSERT_GE(faces.size(), 2u);
        // The cover sheet, then its blank back.
        EXPECT_TRUE(halvesOf(faces[0]) == std::make_pair(0, 0));
        EXPECT_TRUE(faces[1].words.empty());
        int blankBacks = 0;
        std::vector<int> expected(static_cast<size_t>(pages));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(readFolded(path, &blankBacks), expected);
        EXPECT_GE(blankBacks, 1);
    }
}

// A book printed to a PDF file says, for the program that prints the file
// later, the edge its pieces of paper turn on (the short one for two pages
// side by side on landscape paper) and that it prints at its true size; the
// file stays whole for a PDF reader.
TEST_F(BookPrinting, APrintedBookSaysTheEdgeItsSheetsTurnOnAndItsTrueSize) {
    struct Case {
        const char* what;
        bool landscape, twoSided;
        int32_t which;
        const char* preferences;
    };
    const Case cases[] = {
        {"A3 landscape, two-sided, all in one pass", true, true, 0, "/Duplex /DuplexFlipShortEdge /PrintScaling /None"},
        {"A3 upright, two-sided, all in one pass", false, true, 0, "/Duplex /DuplexFlipLongEdge /PrintScaling /None"},
        {"the fronts alone: one-sided", true, true, 1, "/PrintScaling /None"},
        {"a one-sided book", true, false, 0, "/PrintScaling /None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->infoLayout->pagesBySheet = 2;
        view->infoLayout->rectoVerso = c.twoSided;
        view->infoLayout->withCover = view->infoLayout->withBack = true;
        view->infoLayout->whichSheetsToPrint = c.which;
        story = storyOf(lines(35 * 6, "w"));
        auto setup = letterSetup(150);
        setup->paper = {"A3", 842, 1191};
        setup->landscape = c.landscape;
        runToRest(setup);
        const std::string path = (scratch / "hints.pdf").string();
        plat::testing::answerNextPrintDialogs({{true, {}, path}});
        view->print(event());
        std::string fault;
        EXPECT_EQ(plat::testing::pdfViewerPreferences(path, &fault), c.preferences) << fault;
        EXPECT_EQ(plat::testing::pdfPageCount(path), view->sheetsPrinted);
        EXPECT_GT(view->sheetsPrinted, 0);
    }
}

// Any paper of the page setup: the book is laid out on it and printed on it.
TEST_F(BookPrinting, TheBookIsLaidOutAndPrintedOnAnyPaper) {
    struct Case {
        plat::PrinterSetup::Paper paper;
        bool landscape;
        const char* pdfSize;
    };
    const Case cases[] = {
        {{"A3", 842, 1191}, false, "842 x 1191"},
        {{"ISOB5", 499, 709}, false, "499 x 709"},
        {{"Custom", 567, 567}, false, "567 x 567"},
        {{"A3", 842, 1191}, true, "1191 x 842"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdfSize);
        view->infoLayout->pagesBySheet = 2;
        view->infoLayout->rectoVerso = false;
        view->infoLayout->withCover = view->infoLayout->withBack = false;
        story = storyOf(lines(60, "w"));
        auto setup = letterSetup(1200);
        setup->paper = c.paper;
        setup->landscape = c.landscape;
        runToRest(setup);
        const double width = (c.landscape ? c.paper.height : c.paper.width) * 96.0 / 72;
        const double height = (c.landscape ? c.paper.width : c.paper.height) * 96.0 / 72;
        EXPECT_NEAR(view->infoPaper->width, width, 0.1);
        EXPECT_NEAR(view->infoPaper->height, height, 0.1);
        // Two pages side by side, each half the paper.
        EXPECT_LT(view->infoLayout->pageWidth, width / 2);
        const std::string path = (scratch / "paper.pdf").string();
        const int32_t layouts = view->layoutsAtPrint;
        plat::testing::answerNextPrintDialogs({{true, {}, path}});
        view->print(event());
        EXPECT_EQ(plat::testing::pdfPageSize(path), c.pdfSize);
        EXPECT_EQ(view->layoutsAtPrint, layouts) << "laid out again for the printer";
    }
}

// A print asked while the book is being laid out waits for the layout, and
// prints the book as it then stands; Escape during that layout prints
// nothing.
TEST_F(BookPrinting, APrintAskedDuringTheLayoutWaitsForIt) {
    book(2, 1, false, false);
    view->changePhase(event(), 2, 2);
    const int before = plat::beepCount();
    EXPECT_EQ(printed(0), (Pages{"1", "2"}));
    EXPECT_EQ(plat::beepCount(), before);
    EXPECT_EQ(view->phase, 1);
    // Turned two-sided, two pages a sheet, and printed at once: the dialog
    // opens on the book laid out that way, drawn behind it (nothing left to
    // draw), its range and the strip counting the same pages.
    book(12, 1, false, false);
    view->infoLayout->pagesBySheet = 2;
    view->setRectoVerso(event(), true);
    ASSERT_EQ(view->phase, 2);
    ASSERT_EQ(view->sheets.size(), 12u);
    std::string stripAtDialog;
    bool drawnAtDialog = false;
    size_t sheetsAtDialog = 0;
    plat::setPrintDialogHandler([&](plat::PrinterSetup& setup) {
        stripAtDialog = view->information;
        drawnAtDialog = !canvas->redrawNeeded;
        sheetsAtDialog = view->sheets.size();
        return plat::testing::answerPrintDialog(setup);
    });
    plat::testing::clearPrinterDialogs();
    const Pages faces = printed(0);
    plat::setPrintDialogHandler(&plat::testing::answerPrintDialog);
    EXPECT_EQ(faces, (Pages{"4,1", "2,3", "8,5", "6,7", "12,9", "10,11"}));
    EXPECT_EQ(sheetsAtDialog, 6u);
    EXPECT_TRUE(drawnAtDialog);
    EXPECT_EQ(stripAtDialog.rfind(globDrel::MU("LAYtot") + "12" + globDrel::MU("pg"), 0), 0u) << stripAtDialog;
    ASSERT_EQ(plat::testing::shownPrinterDialogs().size(), 1u);
    EXPECT_EQ(plat::testing::shownPrinterDialogs()[0].offeredLastPage, 12);
    // Escape typed while it lays the book out.
    book(3, 1, false, false);
    view->changePhase(event(), 2, 3);
    plat::testing::clearPrinterDialogs();
    ddUtils::yieldHook = [] {
        plat::testing::postCancelKey();
        plat::waitForEvents(0);
    };
    EXPECT_TRUE(printed(0).empty());
    ddUtils::yieldHook = [this] { ++yields; };
    for (const auto& shown : plat::testing::shownPrinterDialogs()) EXPECT_NE(shown.kind, "print") << "after Escape";
}

TEST_F(BookPrinting, ThePrintTransformPutsThePapersCornerAtTheOrigin) {
    book(1, 1, false, false);
    view->printerSettings = letterSetup(600);
    view->recalcZoomPaperLayout(event());
    settle();
    plat::testing::answerNextPrintDialogs({{true, {}, (scratch / "t.pdf").string(), 600}});
    const preparedPrint prepared = view->printPrepare(event());
    ASSERT_TRUE(prepared);
    const bGraphicsRef& g = prepared.g;
    // Half-inch strips: 48 units, 300 dots.
    EXPECT_EQ(view->prctx[0]->sx, -300);
    EXPECT_EQ(view->prctx[0]->sy, -300);
    EXPECT_DOUBLE_EQ(view->prctx[0]->z, 6.25);
    EXPECT_TRUE(g->forPrinting);
    EXPECT_EQ(g->printTotpages, 1);
    EXPECT_EQ(g->printCurpage, 1);
    prepared.job->abandon();
}

TEST_F(BookPrinting, WithoutPageSetupThePageSetupComesInstead) {
    view->viewEntering(event());
    settle();  // the page setup was asked for and not given: at rest, no pages
    ASSERT_EQ(view->phase, 1);
    ASSERT_FALSE(view->printerSettings);
    const int before = plat::beepCount();
    EXPECT_TRUE(printed(0).empty());
    for (const auto& shown : plat::testing::shownPrinterDialogs()) EXPECT_NE(shown.kind, "print");
    EXPECT_EQ(plat::beepCount(), before);
}

// With the real fonts, the lines broken at the print scale stay inside the
// text area on paper: no printed word ends right of it. The print dialog
// answers with the printer's resolution, which need not be the page
// setup's; the book is then measured again before the first sheet, and what
// was printed is what the view goes on showing.
struct ResolutionCase {
    const char* name;
    int32_t setupDots, printerDots;
    bool laidOutAgain;
};

TEST_F(BookPrinting, NoPrintedWordPassesItsTextAreasRightEdge) {
    static plat::PictureRef measuringPicture = plat::Picture::NewPicture(8, 8, 32);
    bGraphicsRef previous = textUtils::PRIVbGraphics;
    auto real = bGraphics::make();
    real->use(measuringPicture, nullptr);
    textUtils::PRIVbGraphics = real;
    const ResolutionCase cases[] = {
        {"the printer at the setup's resolution", 600, 600, false},
        {"a setup at 72 printed at 1200", 72, 1200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Paragraphs in several sizes, each a run of long and short words.
        story = textPresenter::make();
        auto body = paragStyle::make();
        body->name = "texte";
        const double sizes[] = {10, 13, 14, 17, 21, 11.5};
        for (int p = 0; p < 12; ++p) {
            std::string s;
            for (int w = 0; w < 70; ++w)
                s += std::string(w ? " " : "") + (w % 3 ? "wolf" : "underneath") + std::to_string(p);
            auto style = textStyle::make();
            style->tFont = "Times New Roman";
            style->tSize = sizes[p % 6];
            story->addQuickStr(story->addPrep(body), s, style);
        }
        dd = ddDepot::make();
        makeView();
        runToRest(letterSetup(c.setupDots));
        const std::vector<int32_t> laidOut = starts();
        std::vector<std::vector<std::string>> jobWords;
        for (int job = 0; job < 2; ++job) {
            const std::string path = (scratch / ("bbox" + std::to_string(++jobs) + ".pdf")).string();
            plat::testing::PrintDialogAnswer answer{true, {}, path};
            answer.resolution = c.printerDots;
            plat::testing::answerNextPrintDialogs({answer});
            view->print(event());
            ASSERT_TRUE(std::filesystem::exists(path));
            // The text area's right edge, in points: 120 + 624 units of 1/96 inch.
            const double right = (120 + 624) * 72.0 / 96;
            std::vector<std::string> words;
            for (const auto& page : plat::testing::pdfPageWords(path))
                for (const auto& w : page.words) {
                    EXPECT_LE(w.xMax, right + 0.5) << w.text << " job " << job;
                    words.push_back(w.text);
                }
            EXPECT_GT(words.size(), 100u);
            jobWords.push_back(words);
            // The view shows the book as printed, at rest.
            EXPECT_EQ(view->phase, 1);
            EXPECT_DOUBLE_EQ(view->measureCtx->z, c.printerDots / 96.0);
        }
        // The second job finds the book measured for the printer: the same
        // pages, the same words.
        EXPECT_EQ(jobWords[0], jobWords[1]);
        if (!c.laidOutAgain) {
            EXPECT_EQ(starts(), laidOut);
        }
    }
    textUtils::PRIVbGraphics = previous;
}

// Escape typed while the book is measured again for the printer stops the
// job: nothing is printed, and the view lays the book out again on its own.
TEST_F(BookPrinting, TheNewLayoutForThePrinterCanBeCancelled) {
    book(8, 2, false, false);
    view->printerSettings->resolution = 72;
    view->recalcZoomPaperLayout(event());
    settle();
    const std::string path = (scratch / "cancelled.pdf").string();
    plat::testing::answerNextPrintDialogs({{true, {}, path}});
    // The writer types Escape while the book is laid out again.
    ddUtils::yieldHook = [] {
        plat::testing::postCancelKey();
        plat::waitForEvents(0);
    };
    view->print(event());
    ddUtils::yieldHook = [this] { ++yields; };
    EXPECT_LE(plat::testing::pdfPageCount(path), 0);
    EXPECT_EQ(view->phase, 2);
    settle();
    EXPECT_EQ(view->phase, 1);
    EXPECT_EQ(view->pagesCount() + 1, 8);
    EXPECT_DOUBLE_EQ(view->measureCtx->z, 1200 / 96.0);
}

// A page setup of another resolution measures the book again, also when its
// page width stays the same.
TEST_F(BookPrinting, APageSetupOfAnotherResolutionMeasuresTheTextAgain) {
    book(2, 1, false, false);
    ASSERT_DOUBLE_EQ(view->measureCtx->z, 150 / 96.0);
    view->printerSettings->resolution = 300;
    view->recalcZoomPaperLayout(event());
    settle();
    EXPECT_DOUBLE_EQ(view->measureCtx->z, 300 / 96.0);
}

}  // namespace

namespace {

// The paper's corner at the origin for the paper of the 600-dpi example
// (quarter-inch and fifth-of-an-inch strips): the print transform is
// (-150, -120) at 6.25 dots a unit.
TEST_F(BookPrinting, ThePrintTransformOfThe600DotExample) {
    book(1, 1, false, false);
    view->printerSettings = letterSetup(600);
    view->recalcZoomPaperLayout(event());
    settle();
    paperSetupNumbers n;
    n.horizontalResolution = n.verticalResolution = 600;
    n.width = 4800;
    n.height = 6360;
    n.pageWidth = 5100;
    n.pageHeight = 6600;
    n.pageLeft = -150;
    n.pageTop = -120;
    view->infoPaper->prepare(n, 96);
    plat::testing::answerNextPrintDialogs({{true, {}, (scratch / "t600.pdf").string(), 600}});
    const preparedPrint prepared = view->printPrepare(event());
    ASSERT_TRUE(prepared);
    EXPECT_EQ(view->prctx[0]->sx, -150);
    EXPECT_EQ(view->prctx[0]->sy, -120);
    EXPECT_DOUBLE_EQ(view->prctx[0]->z, 6.25);
    // The dialog was offered the book's printer pages.
    ASSERT_FALSE(plat::testing::shownPrinterDialogs().empty());
    EXPECT_EQ(plat::testing::shownPrinterDialogs().back().offeredLastPage, 1);
    EXPECT_EQ(prepared.job->LastPage(), 1);  // "All" is that range
    prepared.job->abandon();
}

}  // namespace

namespace {

using plat::Duplex;
using plat::PageSet;

// The book printed through a private print server's two-sided queue and to
// a PDF file through the same dialog.
class BookQueuePrinting : public BookPrinting {
protected:
    void SetUp() override {
        BookPrinting::SetUp();
        server = std::make_unique<plat::testing::PrintServer>();
        if (!server->ok()) GTEST_SKIP() << "no private print server: " << server->why();
        ASSERT_TRUE(server->addQueue("duplex", "A4"));
    }
    plat::testing::PrintDialogAnswer answer(int32_t copies, bool toQueue) {
        plat::testing::PrintDialogAnswer a(true, {1, plat::PrintRange::kLastPage, copies},
                                           (scratch / ("book" + std::to_string(++jobs) + ".pdf")).string());
        if (toQueue) a.printer = "duplex";
        return a;
    }
    std::vector<std::string> print(const plat::testing::PrintDialogAnswer& a) {
        return printedTo(a, a.printer.empty() ? a.pdfPath : a.printer);
    }
};

TEST_F(BookQueuePrinting, ABookletOnTwoSidedPaperComesOutInWholeCopiesThatFold) {
    // 7 pages: [4|1] [2|3] on one piece, [-|5] [6|7] on the next.
    book(7, 2, true, false);
    struct Case {
        const char* what;
        bool toQueue, collate;
        Pages faces;
    };
    const Case cases[] = {
        {"two copies, collated, through the queue", true, true,
         {"4,1", "2,3", "5", "6,7", "4,1", "2,3", "5", "6,7"}},
        {"two copies, uncollated, through the queue: each piece twice", true, false,
         {"4,1", "2,3", "4,1", "2,3", "5", "6,7", "5", "6,7"}},
        {"two copies, collated, to a file", false, true, {"4,1", "2,3", "5", "6,7", "4,1", "2,3", "5", "6,7"}},
        {"two copies, uncollated, to a file: each piece twice", false, false,
         {"4,1", "2,3", "4,1", "2,3", "5", "6,7", "5", "6,7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::testing::clearPrinterDialogs();
        auto a = answer(2, c.toQueue);
        a.collate = c.collate;
        a.duplex = Duplex::LongSide;  // what the person would pick: the book's own binding stands
        EXPECT_EQ(print(a), c.faces);
        ASSERT_EQ(plat::testing::shownPrinterDialogs().size(), 1u);
        // Portrait paper: the pieces turn on the long edge, shown and not offered.
        EXPECT_EQ(plat::testing::shownPrinterDialogs()[0].duplexShown, Duplex::LongSide);
        EXPECT_FALSE(plat::testing::shownPrinterDialogs()[0].pagesPerSheetOffered);
    }
}

TEST_F(BookQueuePrinting, ACoverSheetKeepsItsBackBlankOnTwoSidedPaper) {
    book(8, 2, true, true);
    EXPECT_EQ(print(answer(1, true)), (Pages{"-", "-", "4,1", "2,3", "8,5", "6,7"}));
}

TEST_F(BookQueuePrinting, AOnePassBookletPrintsWholePiecesWhateverTheRangeOrPageSet) {
    // 12 pages, no covers: pieces ([4|1] [2|3]) ([8|5] [6|7]) ([12|9] [10|11]).
    book(12, 2, true, false);
    view->infoLayout->whichSheetsToPrint = 0;
    struct Case {
        const char* what;
        int32_t first, last;
        PageSet pageSet;
        std::vector<int> folded;
    };
    const Case cases[] = {
        {"odd pages: whole pieces, all of them", 1, plat::PrintRange::kLastPage, PageSet::Odd,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"even pages: the same", 1, plat::PrintRange::kLastPage, PageSet::Even, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"pages 2 to 5: the two pieces holding them", 2, 5, PageSet::All, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"page 4 alone: its piece", 4, 4, PageSet::All, {1, 2, 3, 4}},
        {"page 10 alone: its piece", 10, 10, PageSet::All, {9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = answer(1, true);
        a.range.firstPage = c.first;
        a.range.lastPage = c.last;
        a.pageSet = c.pageSet;
        std::filesystem::remove(server->outputOf("duplex"));
        plat::testing::answerNextPrintDialogs({a});
        view->print(event());
        const std::string out = server->waitForOutput("duplex");
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(readFolded(out), c.folded);
    }
}

TEST_F(BookQueuePrinting, EachPassIsReversedOnItsOwnAndPagesPerSheetNeverShrinkTheSheets) {
    book(8, 2, true, true);
    struct Case {
        const char* what;
        int32_t which;
        bool reverse;
        int32_t perSheet;
        PageSet pageSet;
        int32_t copies;
        Pages faces;
    };
    const Case cases[] = {
        {"fronts reversed", 1, true, 1, PageSet::All, 1, {"8,5", "4,1", "-"}},
        {"backs reversed", 2, true, 1, PageSet::All, 1, {"6,7", "2,3"}},
        {"two pages a sheet asked", 0, false, 2, PageSet::All, 1, {"-", "-", "4,1", "2,3", "8,5", "6,7"}},
        {"odd sheet numbers, two copies, one pass", 1, false, 1, PageSet::Odd, 2, {"-", "-"}},
        {"even sheet numbers, two copies, fronts", 1, false, 1, PageSet::Even, 2, {"4,1", "8,5", "4,1", "8,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->infoLayout->whichSheetsToPrint = c.which;
        auto a = answer(c.copies, true);
        a.duplex = Duplex::LongSide;  // asked, and not the book's way: its passes are one-sided
        a.reverse = c.reverse;
        a.pagesPerSheet = c.perSheet;
        a.pageSet = c.pageSet;
        const Pages faces = print(a);
        EXPECT_EQ(faces, c.faces);
        const std::string out = server->outputOf("duplex");
        if (!faces.empty()) {
            // Letter paper, whole: one printer page for each face.
            const std::string size = plat::testing::pdfPageSize(out);
            EXPECT_TRUE(size == "612 x 792" || size == "792 x 612") << size;
        }
    }
}

}  // namespace
