// Print jobs handed to a printer queue of a private print server: named,
// on the setup's paper whatever the queue's default, one copy with the
// choices' two-sided printing; a queue that refuses the job or a server that
// cannot be reached is told apart from success; and the choices a print
// dialog can give for an offer.
#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <memory>

#include "platform/gfx/Graphics.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintDialogs.h"
#include "testkit/PdfText.h"
#include "testkit/PrintServer.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"

namespace {

using plat::Duplex;
using plat::PageSet;
using plat::PrintChoices;
using plat::PrinterSetup;
using plat::PrintFailure;
namespace pt = plat::testing;

PrinterSetup a4Landscape() {
    PrinterSetup s;
    EXPECT_TRUE(s.setSetupString("jux-print 1;paper=A4;orientation=landscape;margins=20,20,20,20;resolution=1200"));
    return s;
}

// A job of three pages, "face 1" .. "face 3", to the queue.
plat::PrintJobRef threeFaces(const std::string& queue, const std::string& name) {
    PrintChoices to;
    to.printer = queue;
    plat::PrintJobRef job = plat::PrintJob::open(a4Landscape(), plat::PrintRange{}, to, name);
    const plat::GraphicsRef& g = job->page();
    g->setTextSize(100);
    for (int face = 1; face <= 3; ++face) {
        if (face > 1) g->NextPage();
        g->DrawString("face " + std::to_string(face), 100, 400);
    }
    return job;
}

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<pt::PrintServer>();
        if (!server->ok()) GTEST_SKIP() << "no private print server: " << server->why();
        ASSERT_TRUE(server->addQueue("letter", "Letter"));
    }
    void TearDown() override { server.reset(); }
    std::unique_ptr<pt::PrintServer> server;
};

TEST_F(PrintQueue, AJobComesOutNamedOnTheSetupsPaperOnAQueueOfAnotherDefault) {
    plat::PrintJobRef job = threeFaces("letter", "Le dragon - the book");
    ASSERT_TRUE(job->finish()) << job->status().detail;
    EXPECT_EQ(job->status().failure, PrintFailure::None);
    const std::string out = server->waitForOutput("letter");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(pt::pdfPageCount(out), 3);
    // A4 (the server may turn a landscape page onto the paper as it is fed).
    EXPECT_TRUE(pt::pdfPageSize(out) == "595 x 842" || pt::pdfPageSize(out) == "842 x 595") << pt::pdfPageSize(out);
    EXPECT_EQ(pt::pdfTitle(out), "Le dragon - the book");
    const auto texts = pt::pdfPageTexts(out);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("face 1"), std::string::npos);
    EXPECT_NE(texts[2].find("face 3"), std::string::npos);
}

TEST_F(PrintQueue, ARefusedOrUnreachableJobIsAFailureAndAPausedQueueKeepsIt) {
    struct Case {
        const char* what;
        void (*make)(pt::PrintServer&);
        PrintFailure failure;
        plat::PrintReason reason;
        size_t jobsAfter;
    };
    using plat::PrintReason;
    const Case cases[] = {
        {"refusing", [](pt::PrintServer& s) { s.rejectJobs("letter"); }, PrintFailure::Refused,
         PrintReason::NotAccepting, 0},
        {"paused", [](pt::PrintServer& s) { s.pause("letter"); }, PrintFailure::None, PrintReason::None, 1},
        {"stopped", [](pt::PrintServer& s) { s.stop(); }, PrintFailure::Unreachable, PrintReason::NoAnswer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.reset();
        server = std::make_unique<pt::PrintServer>();
        ASSERT_TRUE(server->ok()) << server->why();
        ASSERT_TRUE(server->addQueue("letter", "Letter"));
        plat::PrintJobRef job = threeFaces("letter", "story");
        c.make(*server);
        EXPECT_EQ(job->finish(), c.failure == PrintFailure::None);
        EXPECT_EQ(job->status().failure, c.failure);
        EXPECT_EQ(job->status().reason, c.reason);
        if (c.failure != PrintFailure::None) {
            EXPECT_FALSE(job->status().detail.empty());
        }
        // A second end answers as the first and sends nothing more.
        EXPECT_EQ(job->finish(), c.failure == PrintFailure::None);
        if (c.failure != PrintFailure::Unreachable) {
            EXPECT_EQ(server->jobs("letter").size(), c.jobsAfter);
        }
    }
}

TEST(PrintChoicesOffered, ADialogGivesOnlyWhatThePrintCarriesOut) {
    struct Case {
        const char* what;
        std::string printer;
        plat::PrintOffer offer;
        Duplex asked;
        int32_t perSheet;
        Duplex duplex;
        PageSet pageSet;
        int32_t pagesPerSheet;
    };
    plat::PrintOffer book;
    book.pagesPerSheet = false;
    book.duplex = Duplex::ShortSide;
    plat::PrintOffer pass = book;
    pass.duplex = Duplex::None;
    plat::PrintOffer view;
    const Case cases[] = {
        {"a file is one-sided, one page a sheet", "", view, Duplex::LongSide, 2, Duplex::None, PageSet::All, 1},
        {"a queue takes the view's choices", "q", view, Duplex::LongSide, 2, Duplex::LongSide, PageSet::Odd, 2},
        {"the book's sheets keep their size and sides, and go whole", "q", book, Duplex::LongSide, 2,
         Duplex::ShortSide, PageSet::All, 1},
        {"a pass of the book keeps its page set", "q", pass, Duplex::LongSide, 2, Duplex::None, PageSet::Odd, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintChoices choices;
        choices.printer = c.printer;
        choices.duplex = c.asked;
        choices.pageSet = PageSet::Odd;
        choices.pagesPerSheet = c.perSheet;
        plat::limitChoices(choices, c.offer, a4Landscape());
        EXPECT_EQ(choices.duplex, c.duplex);
        EXPECT_EQ(choices.pageSet, c.pageSet);
        EXPECT_EQ(choices.pagesPerSheet, c.pagesPerSheet);
    }
}

TEST_F(PrintQueue, AQueueWithoutThePaperIsToldApart) {
    PrinterSetup a4;
    ASSERT_TRUE(a4.setSetupString("jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=1200"));
    EXPECT_TRUE(plat::printerTakesPaper("letter", a4));
    EXPECT_TRUE(plat::printerTakesPaper("", a4));
    ASSERT_TRUE(server->addQueueWithout("noa4", "Letter", "A4"));
    EXPECT_FALSE(plat::printerTakesPaper("noa4", a4));
    // A queue that names no paper at all (no driver) takes what it is given.
    ASSERT_TRUE(server->run("lpadmin -p raw -E -v file://" + server->outputOf("raw")));
    EXPECT_TRUE(plat::printerTakesPaper("raw", a4));
}

// A job is handed to the queue only when it is finished: one let go before
// (its drawing stopped by an error) is dropped, and its file with it.
TEST_F(PrintQueue, AJobLetGoUnendedNeverReachesTheQueue) {
    { plat::PrintJobRef job = threeFaces("letter", "cut short"); }
    plat::PrintJobRef job = threeFaces("letter", "whole");
    ASSERT_TRUE(job->finish()) << job->status().detail;
    ASSERT_FALSE(server->waitForOutput("letter").empty());
    const auto jobs = server->jobs("letter");
    ASSERT_EQ(jobs.size(), 1u);
}

// Any paper goes to the queue as the job's paper: ISO B5 comes out ISO B5;
// A3, which this queue has not, is told apart before anything prints.
TEST_F(PrintQueue, AJobComesOutOnAnyPaperTheQueueHas) {
    PrinterSetup b5 = a4Landscape();
    b5.paper = {"ISOB5", 499, 709};
    b5.landscape = false;
    EXPECT_TRUE(plat::printerTakesPaper("letter", b5));
    PrintChoices to;
    to.printer = "letter";
    plat::PrintJobRef job = plat::PrintJob::open(b5, plat::PrintRange{}, to, "b5");
    job->page()->DrawString("small", 100, 400);
    ASSERT_TRUE(job->finish()) << job->status().detail;
    const std::string out = server->waitForOutput("letter");
    ASSERT_FALSE(out.empty());
    // ISO B5 as the queue's driver rounds it to whole points.
    double w = 0, h = 0;
    ASSERT_EQ(std::sscanf(pt::pdfPageSize(out).c_str(), "%lf x %lf", &w, &h), 2) << pt::pdfPageSize(out);
    EXPECT_NEAR(w, 499, 1.01);
    EXPECT_NEAR(h, 709, 1.01);
    PrinterSetup a3 = b5;
    a3.paper = {"A3", 842, 1191};
    EXPECT_FALSE(plat::printerTakesPaper("letter", a3));
}

}  // namespace
