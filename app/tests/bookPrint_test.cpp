// A real story (three chapters of about 2,500 words typed into the
// manuscript, its covers filled on the project sheet, a picture page) laid
// out by the book layout view and printed through the printer layer's PDF
// path: the printer pages of each pass and the folios read from the left
// and right half of every page, and no word of the text past its text
// area's right edge; through a private print server's queues, the pages of
// the file on a queue of another paper, and each edition's booklet printed
// whole two-sided, read back folded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivDocument.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Picture.h"
#include "testkit/PdfText.h"
#include "testkit/PrintServer.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"

namespace {

bool isNumber(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "[4|1]": the folios of the left and the right half of a page ("-" for none).
std::string halves(const plat::testing::PdfPage& page) {
    std::string left, right;
    for (const auto& w : page.words) {
        if (!isNumber(w.text)) continue;
        std::string& side = w.xMax <= page.width / 2 ? left : right;
        side += (side.empty() ? "" : ",") + w.text;
    }
    return "[" + (left.empty() ? "-" : left) + "|" + (right.empty() ? "-" : right) + "]";
}

class BookPrintEndToEnd : public programStory::Fixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(0));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        settle();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    void settle() {
        auto surface = bGraphics::make();
        static plat::PictureRef screen = plat::Picture::NewPicture(1280, 800, 32);
        surface->use(screen, nullptr);
        for (int tick = 0; tick < 60 && !(layout->phase == 1 && layout->finishedLoading); ++tick) {
            layout->draw(event(), surface, nullptr);
            layout->nextFrame(event());
        }
        ASSERT_EQ(layout->phase, 1);
    }
    // Prints the pass to a PDF file, answering "All"; the halves of each page.
    std::vector<std::string> print(int32_t which, std::string* file = nullptr) {
        layout->infoLayout->whichSheetsToPrint = which;
        const std::string path = (scratch / ("pass" + std::to_string(++jobs) + ".pdf")).string();
        plat::testing::answerNextPrintDialogs({{true, {}, path}});
        layout->print(event());
        if (file) *file = path;
        std::vector<std::string> out;
        if (!std::filesystem::exists(path)) return out;
        const auto pages = plat::testing::pdfPageWords(path);
        EXPECT_EQ(plat::testing::pdfPageCount(path), int(pages.size()));
        for (const auto& p : pages) out.push_back(halves(p));
        return out;
    }
    int jobs = 0;
};

std::string folio(int32_t page, int32_t last) { return page <= last + 1 ? std::to_string(page) : "-"; }

TEST_F(BookPrintEndToEnd, ABookletPrintsFrontsThenBacksInBookletOrder) {
    const int32_t last = layout->pagesCount();
    ASSERT_GE(last, 5);  // the story fills several pages
    ASSERT_TRUE(layout->coverSheet[0]);
    // Fronts: the cover sheet, then [4|1], [8|5] ...; backs: [2|3], [6|7] ...
    std::vector<std::string> fronts{"[-|-]"}, backs;
    for (int32_t k = 0; 4 * k <= last; ++k) {
        fronts.push_back("[" + folio(4 * k + 4, last) + "|" + folio(4 * k + 1, last) + "]");
        backs.push_back("[" + folio(4 * k + 2, last) + "|" + folio(4 * k + 3, last) + "]");
    }
    std::string file;
    const std::vector<std::string> printedFronts = print(1, &file);
    EXPECT_EQ(printedFronts, fronts);
    // The cover sheet: the back cover on the left, the front cover on the right.
    const auto coverSheet = plat::testing::pdfPageWords(file).at(0);
    std::string left, right;
    for (const auto& w : coverSheet.words) (w.xMax <= coverSheet.width / 2 ? left : right) += w.text + " ";
    EXPECT_NE(right.find("DURAND"), std::string::npos) << right;
    EXPECT_NE(right.find("Wolf"), std::string::npos) << right;
    EXPECT_NE(left.find("owls"), std::string::npos) << left;
    EXPECT_EQ(print(2), backs);
    EXPECT_EQ(plat::testing::shownMessageBoxes().size(), 1u);  // the box before the backs
    // All in one pass: the cover sheet and its blank back, then each piece's two faces.
    std::vector<std::string> all{"[-|-]", "[-|-]"};
    for (size_t k = 0; k < backs.size(); ++k) {
        all.push_back(fronts[k + 1]);
        all.push_back(backs[k]);
    }
    EXPECT_EQ(print(0), all);
    // The dialog offered the book's pages, by their own numbers.
    ASSERT_FALSE(plat::testing::shownPrinterDialogs().empty());
    EXPECT_EQ(plat::testing::shownPrinterDialogs().back().offeredLastPage, last + 1);
}

TEST_F(BookPrintEndToEnd, OneSidedBooksPrintTheirPagesInOrder) {
    layout->setRectoVerso(event(), false);
    settle();
    const int32_t last = layout->pagesCount();
    std::vector<std::string> twoASheet{"[-|-]"};
    for (int32_t p = 1; p <= last + 1; p += 2) twoASheet.push_back("[" + folio(p, last) + "|" + folio(p + 1, last) + "]");
    EXPECT_EQ(print(0), twoASheet);

    layout->setPagesBySheets(event(), 1);
    settle();
    const int32_t pages = layout->pagesCount() + 1;
    std::string file;
    const std::vector<std::string> printed = print(0, &file);
    ASSERT_EQ(int32_t(printed.size()), pages + 2);  // the front cover, the back cover, then the pages
    EXPECT_EQ(printed[0], "[-|-]");
    EXPECT_EQ(printed[1], "[-|-]");
    for (int32_t p = 1; p <= pages; ++p) {
        const std::string& h = printed[size_t(p + 1)];
        EXPECT_TRUE(h == "[" + std::to_string(p) + "|-]" || h == "[-|" + std::to_string(p) + "]") << p << " " << h;
    }
    // No word of the pages past their text area's right edge: the margins of
    // a recto page, in points.
    const double right = (layout->infoLayout->margHoriz[0] + layout->infoLayout->pageWidth) * 72.0 / 96;
    const auto words = plat::testing::pdfPageWords(file);
    int counted = 0;
    for (size_t p = 2; p < words.size(); ++p)
        for (const auto& w : words[p].words) {
            EXPECT_LE(w.xMax, right + 0.5) << "page " << p << ": " << w.text;
            ++counted;
        }
    EXPECT_GT(counted, 2000);
}

// The printed pages keep the printer's resolution: printed from a window
// drawn on a dense screen, every word stands where it does from a plain one.
TEST_F(BookPrintEndToEnd, ADenseScreenPrintsTheSamePages) {
    std::string plainFile, denseFile;
    const std::vector<std::string> plain = print(0, &plainFile);
    canvas->setPixelRatio(2.0);
    canvas->drawRemote();
    ASSERT_EQ(canvas->bufferView->PixelRatio(), 2.0);
    EXPECT_EQ(print(0, &denseFile), plain);
    canvas->setPixelRatio(0);
    const auto a = plat::testing::pdfPageWords(plainFile), b = plat::testing::pdfPageWords(denseFile);
    ASSERT_EQ(a.size(), b.size());
    for (size_t p = 0; p < a.size(); ++p) {
        EXPECT_EQ(a[p].width, b[p].width);
        ASSERT_EQ(a[p].words.size(), b[p].words.size()) << "page " << p;
        for (size_t w = 0; w < a[p].words.size(); ++w) {
            EXPECT_EQ(a[p].words[w].text, b[p].words[w].text);
            EXPECT_DOUBLE_EQ(a[p].words[w].xMin, b[p].words[w].xMin);
            EXPECT_DOUBLE_EQ(a[p].words[w].yMin, b[p].words[w].yMin);
        }
    }
}

TEST_F(BookPrintEndToEnd, AConfirmedPageSetupMarksTheStoryChanged) {
    auto a4 = plat::PrinterSetup::make();
    a4->paper = plat::PrinterSetup::Paper::A4;
    a4->resolution = 300;
    story->setChanged(false);
    plat::testing::answerNextPageSetups({{false, ""}});
    layout->action(event(), layout->s0_psetup, plat::Variant());
    EXPECT_FALSE(story->changed());  // cancelled: nothing changes
    // A4 on a printer of 300 dots an inch.
    plat::testing::answerNextPageSetups({{true, a4->setupString(), 300}});
    layout->action(event(), layout->s0_psetup, plat::Variant());
    EXPECT_TRUE(story->changed());
    EXPECT_EQ(layout->printerSettingsSaved->text, a4->setupString());
    EXPECT_EQ(layout->phase, 2);  // the book is laid out again on the new paper
    settle();
    EXPECT_NEAR(layout->infoPaper->width, 8.27 * 96, 1);
}

// The same story through a private print server: a queue whose default
// paper is Letter, and a two-sided one.
class BookPrintThroughAQueue : public BookPrintEndToEnd {
protected:
    void SetUp() override {
        BookPrintEndToEnd::SetUp();
        server = std::make_unique<plat::testing::PrintServer>();
        if (!server->ok()) GTEST_SKIP() << "no private print server: " << server->why();
        ASSERT_TRUE(server->addQueue("letter", "Letter"));
        ASSERT_TRUE(server->addQueue("duplex", "A4"));
    }
    void TearDown() override {
        server.reset();
        BookPrintEndToEnd::TearDown();
    }
    // Prints the pass with the answer; the file the queue wrote.
    std::string printTo(int32_t which, const plat::testing::PrintDialogAnswer& a, const std::string& queue) {
        layout->infoLayout->whichSheetsToPrint = which;
        std::filesystem::remove(server->outputOf(queue));
        plat::testing::answerNextPrintDialogs({a});
        layout->print(event());
        return server->waitForOutput(queue);
    }
    // Each page's text in the order it is drawn.
    static std::vector<std::string> drawnTexts(const std::string& path) {
        std::string all;
        FILE* pipe = ::popen(("pdftotext -raw '" + path + "' - 2>/dev/null").c_str(), "r");
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) all += buffer;
        if (pipe) ::pclose(pipe);
        std::vector<std::string> pages;
        size_t from = 0;
        for (size_t at; (at = all.find('\f', from)) != std::string::npos; from = at + 1)
            pages.push_back(all.substr(from, at - from));
        return pages;
    }
    std::unique_ptr<plat::testing::PrintServer> server;
};

TEST_F(BookPrintThroughAQueue, AnA4BookOnALetterQueuePrintsTheViewsA4PagesUnchangedAndNamed) {
    // A4 upright (a page the server feeds as it stands, so that its text
    // reads back in drawing order), confirmed for a printer of 1200 dots an
    // inch.
    plat::PrinterSetup a4;
    ASSERT_TRUE(a4.setSetupString("jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=1200"));
    plat::testing::answerNextPageSetups({{true, a4.setupString(), 1200}});
    layout->action(event(), layout->s0_psetup, plat::Variant());
    settle();
    ASSERT_EQ(layout->printerSettings->setupString(), a4.setupString());
    const std::string setupBefore = layout->printerSettings->setupString();
    const textPresenterRef laidOut = layout->textFormated;
    std::string file;
    print(0, &file);
    const auto onFile = drawnTexts(file);
    ASSERT_FALSE(onFile.empty());
    plat::testing::PrintDialogAnswer a(true, {}, "");
    a.printer = "letter";
    const std::string out = printTo(0, a, "letter");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(plat::testing::pdfPageSize(out), "595 x 842");
    // Line for line the pages of the file print, which are the view's; the
    // cover sheet has a blank back on the two-sided queue as in the file.
    const std::vector<std::string> queued = drawnTexts(out);
    ASSERT_GE(queued.size(), 2u);
    EXPECT_EQ(queued[1], "");
    EXPECT_EQ(queued, onFile);
    // Printed as the view shows it: the same setup, the text not laid out again.
    EXPECT_EQ(layout->printerSettings->setupString(), setupBefore);
    EXPECT_EQ(layout->textFormated, laidOut);
    EXPECT_EQ(layout->phase, 1);
    EXPECT_EQ(plat::testing::pdfTitle(out), story->f->docName + " - " + globDrel::MU("printBookName"));
}

TEST_F(BookPrintThroughAQueue, TheBacksPassOpensOnTheFrontsPrinterAndChoices) {
    plat::testing::PrintDialogAnswer fronts(true, {1, plat::PrintRange::kLastPage, 2}, "");
    fronts.printer = "letter";
    ASSERT_FALSE(printTo(1, fronts, "letter").empty());
    plat::testing::answerNextMessageBoxes({0});  // the box before the backs
    plat::testing::PrintDialogAnswer backs(true, {}, "");
    backs.asOpened = true;
    ASSERT_FALSE(printTo(2, backs, "letter").empty());
    const auto& shown = plat::testing::shownPrinterDialogs();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[1].openedOn);
    EXPECT_EQ(shown[1].openedOn->printer, "letter");
    EXPECT_EQ(shown[1].openedOn->copies, 2);
}

// What a one-pass booklet forces on the dialog (its binding edge, whole
// sheets) is that print's own: the story's next print opens on the person's
// own choices.
TEST_F(BookPrintThroughAQueue, TheBooksForcedChoicesAreNotKeptAsTheStorys) {
    plat::PrintChoices mine;
    mine.printer = "duplex";
    mine.duplex = plat::Duplex::LongSide;
    mine.pageSet = plat::PageSet::Odd;
    story->lastPrint = mine;
    layout->printerSettings->landscape = true;
    layout->recalcZoomPaperLayout(event());
    settle();
    layout->infoLayout->rectoVerso = true;
    layout->infoLayout->pagesBySheet = 2;
    layout->changePhase(event(), 2, 3);
    settle();
    plat::testing::PrintDialogAnswer all(true, {}, "");
    all.asOpened = true;
    ASSERT_FALSE(printTo(0, all, "duplex").empty());
    const auto& shown = plat::testing::shownPrinterDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].duplexShown, plat::Duplex::ShortSide);  // landscape pages turn on the short edge
    ASSERT_TRUE(story->lastPrint);
    EXPECT_EQ(story->lastPrint->duplex, plat::Duplex::LongSide);
    EXPECT_EQ(story->lastPrint->pageSet, plat::PageSet::Odd);
    EXPECT_EQ(story->lastPrint->printer, "duplex");
}

TEST_F(BookPrintThroughAQueue, APrintTheQueueRefusesGivesTheBoxInTheEditionsLanguage) {
    ASSERT_TRUE(server->rejectJobs("duplex"));
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        globDrel::theApplicationLanguage = language;
        plat::testing::clearMessageBoxes();
        plat::testing::PrintDialogAnswer a(true, {}, "");
        a.printer = "duplex";
        plat::testing::answerNextPrintDialogs({a});
        layout->infoLayout->whichSheetsToPrint = 0;
        layout->print(event());
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string reason = language == 0 ? " was not printed: the printer is not accepting print jobs at the moment."
                                                 : " n'a pas été imprimé : l'imprimante n'accepte pas de travaux "
                                                   "pour le moment.";
        // The story's name in the edition's quotation marks.
        const std::string quoted = language == 0 ? "\xE2\x80\x9C" + story->f->docName + "\xE2\x80\x9D"
                                                 : "\xC2\xAB\xC2\xA0" + story->f->docName + "\xC2\xA0\xC2\xBB";
        EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, quoted + reason);
    }
    globDrel::theApplicationLanguage = 0;
    EXPECT_TRUE(server->jobs("duplex").empty());
}

// The story of each edition, laid out as a booklet (two pages a sheet,
// two-sided, both covers) and printed whole in one pass through the private
// server's two-sided queue, read back from the file the queue wrote: each
// piece of paper's two faces, folded on its own with its first face outside,
// read as the book, every word of the manuscript in its order and none
// missing; the job went two-sided, turned on the edge between the pages, and
// named in the edition's language.
class BookletThroughTheServer : public programStory::Fixture<::testing::TestWithParam<int32_t>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(GetParam()));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        auto surface = bGraphics::make();
        plat::PictureRef screen = plat::Picture::NewPicture(1280, 800, 32);
        surface->use(screen, nullptr);
        for (int tick = 0; tick < 60 && !(layout->phase == 1 && layout->finishedLoading); ++tick) {
            layout->draw(uiEvent::make(canvas.get()), surface, nullptr);
            layout->nextFrame(uiEvent::make(canvas.get()));
        }
        ASSERT_EQ(layout->phase, 1);
        server = std::make_unique<plat::testing::PrintServer>();
        if (!server->ok()) GTEST_SKIP() << "no private print server: " << server->why();
        ASSERT_TRUE(server->addQueue("duplex", "Letter"));
    }
    void TearDown() override {
        server.reset();
        programStory::Fixture<::testing::TestWithParam<int32_t>>::TearDown();
    }
    // The words of a text split at spaces (the no-break ones too), the
    // page numbers left out.
    static std::vector<std::string> wordsOf(std::string text) {
        for (const std::string space : {"\xC2\xA0", "\xE2\x80\xAF"})
            for (size_t at; (at = text.find(space)) != std::string::npos;) text.replace(at, space.size(), " ");
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string w; in >> w;)
            if (!isNumber(w)) out.push_back(w);
        return out;
    }
    // A sheet lying on its side (two pages side by side on A4) comes from
    // the queue's driver on upright paper, its content turned a quarter turn
    // counterclockwise (looked at: the text reads upwards): the sheet's left
    // half is then the paper's lower half.
    static bool turned(const plat::testing::PdfPage& face) {
        int upright = 0, upwards = 0;
        for (const auto& w : face.words)
            if (w.text.size() > 2) ++(w.yMax - w.yMin > w.xMax - w.xMin ? upwards : upright);
        return upwards > upright;
    }
    static bool onTheLeft(const plat::testing::PdfPage& face, const plat::testing::PdfWord& w) {
        return turned(face) ? w.yMin >= face.height / 2 : w.xMax <= face.width / 2;
    }
    // "[4|1]": the folios of the sheet's left and right halves as it reads.
    static std::string folios(const plat::testing::PdfPage& face) {
        std::string left, right;
        for (const auto& w : face.words) {
            if (!isNumber(w.text)) continue;
            std::string& side = onTheLeft(face, w) ? left : right;
            side += (side.empty() ? "" : ",") + w.text;
        }
        return "[" + (left.empty() ? "-" : left) + "|" + (right.empty() ? "-" : right) + "]";
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    std::unique_ptr<plat::testing::PrintServer> server;
};

TEST_P(BookletThroughTheServer, PrintedWholeTwoSidedItFoldsIntoTheStory) {
    ASSERT_TRUE(layout->infoLayout->rectoVerso);
    ASSERT_EQ(layout->infoLayout->pagesBySheet, 2);
    ASSERT_TRUE(layout->coverSheet[0]);
    const int32_t last = layout->pagesCount();
    ASSERT_GE(last, 5);
    layout->infoLayout->whichSheetsToPrint = 0;
    plat::testing::PrintDialogAnswer a(true, {}, "");
    a.printer = "duplex";
    plat::testing::answerNextPrintDialogs({a});
    layout->print(event());
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    const std::string out = server->waitForOutput("duplex");
    ASSERT_FALSE(out.empty());
    const auto faces = plat::testing::pdfPageWords(out);
    ASSERT_EQ(faces.size() % 2, 0u) << "a face without its back";
    // The cover sheet and its blank back, then two faces a piece: [4|1] on
    // the front, [2|3] on the back, [8|5] and [6|7] on the next ...
    std::vector<std::string> expected{"[-|-]", "[-|-]"};
    for (int32_t k = 0; 4 * k <= last; ++k) {
        expected.push_back("[" + folio(4 * k + 4, last) + "|" + folio(4 * k + 1, last) + "]");
        expected.push_back("[" + folio(4 * k + 2, last) + "|" + folio(4 * k + 3, last) + "]");
    }
    std::vector<std::string> printed;
    for (const auto& f : faces) printed.push_back(folios(f));
    EXPECT_EQ(printed, expected);
    EXPECT_TRUE(faces[1].words.empty());
    // Folded, each piece reads its front's right half, its back's left and
    // right halves, then its front's left half.
    std::vector<std::string> read;
    // A half's words line by line as they read (pdftotext gives a turned
    // page's words in an order of its own): on a turned page the lines run
    // upwards, the first at the left.
    auto half = [&](const plat::testing::PdfPage& face, bool right) {
        const bool up = turned(face);
        std::vector<plat::testing::PdfWord> words;
        for (const auto& w : face.words)
            if (onTheLeft(face, w) != right) words.push_back(w);
        auto line = [&](const plat::testing::PdfWord& w) { return up ? w.xMax : w.yMax; };
        auto along = [&](const plat::testing::PdfWord& w) { return up ? -w.yMax : w.xMin; };
        std::sort(words.begin(), words.end(), [&](const auto& a, const auto& b) { return line(a) < line(b); });
        for (size_t from = 0, to; from < words.size(); from = to) {
            for (to = from + 1; to < words.size() && line(words[to]) - line(words[to - 1]) < 2; ++to) {}
            std::sort(words.begin() + long(from), words.begin() + long(to),
                      [&](const auto& a, const auto& b) { return along(a) < along(b); });
        }
        std::string text;
        for (const auto& w : words) text += w.text + " ";
        for (const std::string& w : wordsOf(text)) read.push_back(w);
    };
    for (size_t i = 2; i + 1 < faces.size(); i += 2) {
        half(faces[i], true);
        half(faces[i + 1], false);
        half(faces[i + 1], true);
        half(faces[i], false);
    }
    auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
    ASSERT_TRUE(manuscript && manuscript->thePage);
    const std::vector<std::string> written = wordsOf(manuscript->thePage->story()->xtractData(" "));
    ASSERT_GT(written.size(), 2000u);
    EXPECT_EQ(read.size(), written.size());
    size_t differs = 0;
    while (differs < std::min(read.size(), written.size()) && read[differs] == written[differs]) ++differs;
    EXPECT_EQ(differs, written.size()) << "the book reads \"" << (differs < read.size() ? read[differs] : "")
                                        << "\" where the story has \""
                                        << (differs < written.size() ? written[differs] : "") << "\"";
    // Two-sided, turned on the edge between the pages: the short one of a
    // sheet lying on its side, else the long one.
    const bool lying = turned(faces[2]) ? faces[2].height > faces[2].width : faces[2].width > faces[2].height;
    EXPECT_EQ(server->lastJobAttribute("duplex", "sides"), lying ? "two-sided-short-edge" : "two-sided-long-edge");
    EXPECT_EQ(plat::testing::pdfTitle(out), story->f->docName + " - " + globDrel::MU("printBookName"));
}

INSTANTIATE_TEST_SUITE_P(Editions, BookletThroughTheServer, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param == 0 ? "English" : "French"; });

}  // namespace
