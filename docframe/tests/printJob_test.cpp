// The faces a print sends (copies, their order, the odd or even pages,
// whole sheets), and a view printed through a private print server: the
// order of its pages, the job's name, the page setup's paper on a queue of
// another default, the story's last printer, and the box and beep of a
// print that did not reach its printer.
#include <gtest/gtest.h>

#include "store/textHook.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <cstdlib>
#include <sys/mount.h>
#include <unistd.h>

#include "ToolTestSupport.h"
#include "docframe/printJob.h"
#include "docframe/printerDialogs.h"
#include "platform/gui/Beep.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintStatus.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Exceptions.h"
#include "platform/io/TempFiles.h"
#include "platform/gfx/Graphics.h"
#include "platform/testing/InputEvents.h"
#include "testkit/PdfText.h"
#include "testkit/PrintServer.h"
#include "testkit/PrinterDouble.h"
#include "testkit/SilentPrintServer.h"
#include "testkit/TestSupport.h"

namespace docframeTest {
namespace {

namespace pt = plat::testing;
using plat::Duplex;
using plat::PageSet;
constexpr int32_t B = printJob::kBlank;

TEST(PrintFaces, CopiesOrderAndWholeSheets) {
    struct Case {
        const char* what;
        std::vector<int32_t> numbers;
        int32_t copies;
        bool collate, reverse;
        Duplex duplex;
        int32_t perSheet;
        std::vector<int32_t> faces;
    };
    const Case cases[] = {
        {"one copy", {1, 2, 3}, 1, true, false, Duplex::None, 1, {1, 2, 3}},
        {"collated", {1, 2, 3}, 2, true, false, Duplex::None, 1, {1, 2, 3, 1, 2, 3}},
        {"uncollated", {1, 2, 3}, 2, false, false, Duplex::None, 1, {1, 1, 2, 2, 3, 3}},
        {"reversed", {1, 2, 3}, 1, true, true, Duplex::None, 1, {3, 2, 1}},
        {"two-sided copies start on a sheet of their own", {1, 2, 3}, 2, true, false, Duplex::LongSide, 1,
         {1, 2, 3, B, 1, 2, 3, B}},
        {"two-sided uncollated: each sheet twice", {1, 2, 3}, 2, false, false, Duplex::ShortSide, 1,
         {1, 2, 1, 2, 3, B, 3, B}},
        {"two-sided reversed keeps each sheet's sides", {1, 2, 3}, 1, true, true, Duplex::LongSide, 1, {3, B, 1, 2}},
        {"two a side, two-sided", {1, 2, 3, 4, 5}, 2, true, false, Duplex::LongSide, 2,
         {1, 2, 3, 4, 5, B, B, B, 1, 2, 3, 4, 5, B, B, B}},
        {"two a side, one-sided", {1, 2, 3}, 2, true, false, Duplex::None, 2, {1, 2, 3, B, 1, 2, 3, B}},
        {"nothing", {}, 2, true, false, Duplex::None, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::PrintChoices choices;
        choices.copies = c.copies;
        choices.collate = c.collate;
        choices.reverse = c.reverse;
        choices.duplex = c.duplex;
        choices.pagesPerSheet = c.perSheet;
        EXPECT_EQ(printJob::faces(c.numbers, choices), c.faces);
    }
}

TEST(PrintFaces, PageSets) {
    EXPECT_TRUE(printJob::inPageSet(3, PageSet::Odd));
    EXPECT_FALSE(printJob::inPageSet(4, PageSet::Odd));
    EXPECT_TRUE(printJob::inPageSet(4, PageSet::Even));
    EXPECT_FALSE(printJob::inPageSet(1, PageSet::Even));
    EXPECT_TRUE(printJob::inPageSet(1, PageSet::All));
}

// The box of a print that did not reach its printer, for each status of
// the server's answer the program tells apart (by its IPP code) and each
// end without one: the headline and the reason below it, in the program's
// own words; a status it does not know is a reason of its own, never one
// of the others.
class PrintFailureBoxes : public DocframeFixture {};

TEST_F(PrintFailureBoxes, EachStatusGivesItsTexts) {
    struct Case {
        const char* what;
        plat::PrintStatus status;
        const char* headline;
        const char* why;  // "" for no reason below
    };
    using S = plat::PrintStatus;
    const Case cases[] = {
        {"0x0506 not accepting jobs", S::answered(0x0506, "d"), "printRefused", "printWhyNotAccepting"},
        {"0x0406 not found", S::answered(0x0406, "d"), "printRefused", "printWhyNoSuchPrinter"},
        {"0x0401 forbidden", S::answered(0x0401, "d"), "printRefused", "printWhyNotAllowed"},
        {"0x0403 not authorized", S::answered(0x0403, "d"), "printRefused", "printWhyNotAllowed"},
        {"0x0404 not possible", S::answered(0x0404, "d"), "printRefused", "printWhyNotTaken"},
        {"0x0400 bad request", S::answered(0x0400, "d"), "printRefused", "printWhyNotTaken"},
        {"0x040A document format", S::answered(0x040A, "d"), "printRefused", "printWhyNotTaken"},
        {"0x040B attributes or values", S::answered(0x040B, "d"), "printRefused", "printWhyNotTaken"},
        {"0x0502 service unavailable", S::answered(0x0502, "d"), "printUnreachable", "printWhyNoAnswer"},
        {"0x0405 timeout", S::answered(0x0405, "d"), "printUnreachable", "printWhyNoAnswer"},
        {"0x0500 internal error", S::answered(0x0500, "d"), "printUnfinished", "printWhyOther"},
        {"0x0000 ok without a job", S::answered(0x0000, "d"), "printUnfinished", "printWhyOther"},
        {"no connection", S::noAnswer("d"), "printUnreachable", "printWhyNoAnswer"},
        {"file not whole", S::fileNotWhole("d"), "printUnfinished", "printWhyFileNotWhole"},
        {"cancelled", S::cancelled("d"), "printCancelledSending", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.status.printed());
        EXPECT_EQ(c.status.detail, "d");
        const plat::MessageBoxRequest box = printJob::failureBox("Boxes", c.status);
        EXPECT_EQ(box.text, fileUtils::quotedName("Boxes") + fileUtils::MU(c.headline));
        EXPECT_EQ(box.explanation, *c.why ? fileUtils::MU(c.why) : "");
        EXPECT_EQ(box.icon, plat::MessageBoxIcon::Stop);
    }
}

const std::string kSetupA4 = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=96";

class QueuePrinting : public ToolFixture {
public:
    void SetUp() override {
        ToolFixture::SetUp();
        pt::clearPrinterDialogs();
        pt::clearMessageBoxes();
        fileUtils::LastPrintSettingsText.clear();
        docHooks::printDate = [] { return plat::Date{2026, 12, 17}; };
        view->setNameOfView("Boxes");
        server = std::make_unique<pt::PrintServer>();
        if (!server->ok()) GTEST_SKIP() << "no private print server: " << server->why();
        ASSERT_TRUE(server->addQueue("duplex", "A4"));
        ASSERT_TRUE(server->addQueue("letter", "Letter"));
        // Three pages of content on the A4 page of 96 dots an inch.
        view->bounds->becomes(0, 0, 617, 1910);
        view->add(Box::make("top", 0, 0, 617, 300));
        view->add(Box::make("bottom", 0, 1810, 617, 100));
    }
    void TearDown() override {
        server.reset();
        docHooks::printDate = nullptr;
        fileUtils::LastPrintSettingsText.clear();
        pt::clearPrinterDialogs();
        pt::clearMessageBoxes();
        ToolFixture::TearDown();
    }
    // A print job opened through the print dialog, answered for the queue
    // "duplex"; null when it was refused.
    plat::PrintJobRef openJobOnDuplex(plat::PrinterSetup& setup) {
        pt::PrintDialogAnswer a(true, {}, "");
        a.printer = "duplex";
        pt::answerNextPrintDialogs({a});
        return printJob::open(event(), setup, plat::PrintOffer{}, "Boxes");
    }
    // Prints the view with the dialog's answer; the page number of each
    // printed face ("-" for a blank one), read back from the file written.
    // from: the queue's name, or the file, the job went to.
    std::vector<std::string> printed(pt::PrintDialogAnswer answer, const std::string& from) {
        answer.resolution = 0;
        const bool toFile = from.find('/') != std::string::npos;
        const std::string file = toFile ? from : server->outputOf(from);
        if (std::filesystem::exists(file)) std::filesystem::remove(file);
        printOnce(answer);
        std::vector<std::string> out;
        const std::string written = toFile ? file : server->waitForOutput(from);
        if (written.empty()) return out;
        static const std::regex pageOf("Page ([0-9]+) of ([0-9]+)");
        for (const std::string& text : pt::pdfPageTexts(written)) {
            std::smatch m;
            out.push_back(std::regex_search(text, m, pageOf) ? m[1].str() + "/" + m[2].str() : "-");
        }
        return out;
    }
    // Prints the view once with the dialog's answer.
    void printOnce(const pt::PrintDialogAnswer& answer) {
        view->printerSettingsReviewed = false;
        pt::answerNextPageSetups({{true, kSetupA4, 0}});
        pt::answerNextPrintDialogs({answer});
        view->print(event());
    }
    std::unique_ptr<pt::PrintServer> server;
    pt::ScratchAppFolder folder;
};

using Faces = std::vector<std::string>;

TEST_F(QueuePrinting, CopiesOrderSidesAndPageSetThroughTheQueueAndToAFile) {
    struct Case {
        const char* what;
        int32_t copies;
        bool collate, reverse;
        Duplex duplex;
        PageSet pageSet;
        Faces queue, file;
    };
    const Case cases[] = {
        {"two copies collated, long edge", 2, true, false, Duplex::LongSide, PageSet::All,
         {"1/3", "2/3", "3/3", "-", "1/3", "2/3", "3/3", "-"}, {"1/3", "2/3", "3/3", "1/3", "2/3", "3/3"}},
        {"two copies uncollated, short edge", 2, false, false, Duplex::ShortSide, PageSet::All,
         {"1/3", "2/3", "1/3", "2/3", "3/3", "-", "3/3", "-"}, {"1/3", "1/3", "2/3", "2/3", "3/3", "3/3"}},
        {"odd pages, two copies", 2, true, false, Duplex::None, PageSet::Odd, {"1/3", "3/3", "1/3", "3/3"},
         {"1/3", "2/3", "3/3", "1/3", "2/3", "3/3"}},
        {"even pages", 1, true, false, Duplex::None, PageSet::Even, {"2/3"}, {"1/3", "2/3", "3/3"}},
        {"reverse order, one-sided", 1, true, true, Duplex::None, PageSet::All, {"3/3", "2/3", "1/3"},
         {"3/3", "2/3", "1/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool toQueue : {true, false}) {
            SCOPED_TRACE(toQueue ? "queue" : "file");
            pt::PrintDialogAnswer a(true, {1, plat::PrintRange::kLastPage, c.copies}, folder.file("view.pdf").string());
            if (toQueue) a.printer = "duplex";
            a.collate = c.collate;
            a.reverse = c.reverse;
            a.duplex = c.duplex;
            a.pageSet = c.pageSet;
            EXPECT_EQ(printed(a, toQueue ? a.printer : a.pdfPath), toQueue ? c.queue : c.file);
        }
    }
}

TEST_F(QueuePrinting, PagesPerSheetGoToTheQueueWithWholeCopies) {
    pt::PrintDialogAnswer a(true, {1, plat::PrintRange::kLastPage, 2}, "");
    a.printer = "duplex";
    a.pagesPerSheet = 2;
    // Three pages and a blank a copy, two to a side: two sides a copy.
    const Faces faces = printed(a, "duplex");
    EXPECT_EQ(faces.size(), 4u);
}

TEST_F(QueuePrinting, TheJobIsNamedAndPrintsOnThePageSetupsPaperOnAQueueOfAnotherDefault) {
    pt::PrintDialogAnswer a(true, {}, "");
    a.printer = "letter";
    EXPECT_EQ(printed(a, "letter"), (Faces{"1/3", "2/3", "3/3"}));
    const std::string out = server->outputOf("letter");
    EXPECT_EQ(pt::pdfPageSize(out), "595 x 842");
    EXPECT_EQ(pt::pdfTitle(out), doc->f->docName + " - Boxes");
    ASSERT_EQ(pt::shownPrinterDialogs().size(), 2u);
    EXPECT_EQ(pt::shownPrinterDialogs()[1].offeredLastPage, 3);
    EXPECT_EQ(pt::shownPrinterDialogs()[1].jobName, doc->f->docName + " - Boxes");
}

TEST_F(QueuePrinting, TheNextDialogOpensOnTheStorysLastPrinterAndChoices) {
    pt::PrintDialogAnswer first(true, {1, plat::PrintRange::kLastPage, 2}, "");
    first.printer = "letter";
    first.duplex = Duplex::LongSide;
    first.collate = false;
    printed(first, "letter");
    pt::PrintDialogAnswer again(true, {2, 2, 1}, "");
    again.asOpened = true;
    // Two-sided, uncollated: the page twice, each on a sheet of its own.
    EXPECT_EQ(printed(again, "letter"), (Faces{"2/3", "-", "2/3", "-"}));
    const auto& shown = pt::shownPrinterDialogs();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FALSE(shown[1].openedOn);
    ASSERT_TRUE(shown[3].openedOn);
    EXPECT_EQ(shown[3].openedOn->printer, "letter");
    EXPECT_EQ(shown[3].openedOn->copies, 2);
    EXPECT_EQ(shown[3].openedOn->duplex, Duplex::LongSide);
    EXPECT_FALSE(shown[3].openedOn->collate);
}

// After a print to a file, the next print of another view proposes a file
// of its own in that folder, named after the story and that view: the
// other view's file stays as it was.
TEST_F(QueuePrinting, AfterAPrintToAFileTheNextViewProposesAFileOfItsOwn) {
    view->setNameOfView("Manuscript");
    const std::filesystem::path manuscript = folder.file("en-manuscript.pdf");
    printOnce(pt::PrintDialogAnswer(true, {}, manuscript.string()));
    ASSERT_EQ(pt::pdfPageTexts(manuscript.string()).size(), 3u);
    const auto before = std::filesystem::last_write_time(manuscript);
    view->setNameOfView("Book");
    pt::clearPrinterDialogs();
    pt::PrintDialogAnswer again(true, {1, 1, 1}, "");
    again.asOpened = true;
    printOnce(again);
    const auto& shown = pt::shownPrinterDialogs();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[1].openedOn);
    const std::filesystem::path own = manuscript.parent_path() / (doc->f->docName + " - Book.pdf");
    EXPECT_EQ(shown[1].openedOn->outputFile, own.string());
    EXPECT_EQ(pt::pdfPageTexts(own.string()).size(), 1u);
    EXPECT_EQ(pt::pdfPageTexts(manuscript.string()).size(), 3u);
    EXPECT_EQ(std::filesystem::last_write_time(manuscript), before);
}

// A paused printer (it takes jobs and keeps them waiting) is told before the
// job goes: print there anyway, choose another printer (the dialog opens
// again on the same choices), or cancel.
TEST_F(QueuePrinting, APausedPrinterIsToldBeforeTheJobGoes) {
    ASSERT_TRUE(server->pause("duplex"));
    struct Case {
        const char* what;
        int answer;
        size_t waiting, onLetter;  // jobs waiting on the paused queue, printed on the other one
    };
    const Case cases[] = {
        {"cancel", 2, 0, 0},
        {"another printer", 1, 0, 1},
        {"print anyway", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pt::clearMessageBoxes();
        pt::clearPrinterDialogs();
        pt::answerNextMessageBoxes({c.answer});
        pt::PrintDialogAnswer paused(true, {}, "");
        paused.printer = "duplex";
        paused.range.copies = 2;
        pt::PrintDialogAnswer other(true, {}, "");
        other.printer = "letter";
        std::filesystem::remove(server->outputOf("letter"));
        const size_t letterBefore = server->jobs("letter").size();
        view->printerSettingsReviewed = false;
        pt::answerNextPageSetups({{true, kSetupA4, 0}});
        pt::answerNextPrintDialogs({paused, other});
        view->print(event());
        const auto& boxes = pt::shownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printPaused1") + "duplex" +
                                     fileUtils::MU("printPaused2"));
        EXPECT_EQ(boxes[0].buttons, (std::vector<std::string>{fileUtils::MU("printPausedAnyway"),
                                                              fileUtils::MU("printPausedOther"),
                                                              fileUtils::MU("bCancel")}));
        EXPECT_EQ(server->waitingJobs("duplex").size(), c.waiting);
        const auto& dialogs = pt::shownPrinterDialogs();
        ASSERT_EQ(dialogs.size(), c.answer == 1 ? 3u : 2u);  // the page setup, then the print dialog(s)
        if (c.answer == 1) {
            ASSERT_TRUE(dialogs[2].openedOn);
            EXPECT_EQ(dialogs[2].openedOn->printer, "duplex");
            EXPECT_EQ(dialogs[2].openedOn->copies, 2);
            EXPECT_FALSE(server->waitForOutput("letter").empty());
        }
        EXPECT_EQ(server->jobs("letter").size() - letterBefore, c.onLetter);
    }
}

TEST_F(QueuePrinting, APrintThatDoesNotReachItsPrinterGivesTheBoxAndTheBeep) {
    struct Case {
        const char* what;
        void (*make)(pt::PrintServer&);
        const char* reason;
        const char* why;  // the program's own words below, never the server's
    };
    const Case cases[] = {
        {"refused", [](pt::PrintServer& s) { s.rejectJobs("duplex"); }, "printRefused", "printWhyNotAccepting"},
        {"queue gone", [](pt::PrintServer& s) { ASSERT_TRUE(s.run("lpadmin -x duplex")); }, "printRefused",
         "printWhyNoSuchPrinter"},
        {"stopped", [](pt::PrintServer& s) { s.stop(); }, "printUnreachable", "printWhyNoAnswer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.reset();
        server = std::make_unique<pt::PrintServer>();
        ASSERT_TRUE(server->ok());
        ASSERT_TRUE(server->addQueue("duplex"));
        c.make(*server);
        // A print without a last printer: the server fails once the job is
        // sent (a last printer that does not answer is asked about before
        // the dialog).
        doc->lastPrint.reset();
        pt::clearMessageBoxes();
        const int beeps = plat::beepCount();
        pt::PrintDialogAnswer a(true, {}, "");
        a.printer = "duplex";
        printOnce(a);
        EXPECT_EQ(plat::beepCount(), beeps + 1);
        ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
        EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU(c.reason));
        EXPECT_EQ(pt::shownMessageBoxes()[0].explanation, fileUtils::MU(c.why));
        if (server->ok()) {
            EXPECT_TRUE(server->jobs("duplex").empty());
        }
    }
}

// A print to a server that answered the dialog and went silent once the
// job was sent: the progress window says the job is being sent and how to
// stop it, and Escape typed then ends it with the box that says it was
// cancelled, after the beep; the window goes once the job has ended.
class SilentWhenSending : public FakeProgressWindow {
public:
    void setText(const std::string& text) override {
        FakeProgressWindow::setText(text);
        if (text != T("printSendingCancel")) return;
        silent = std::make_unique<pt::SilentPrintServer>(std::chrono::seconds(60));
        pt::postCancelKey();
    }
    std::unique_ptr<pt::SilentPrintServer> silent;
};

TEST_F(QueuePrinting, EscapeWhileTheJobIsSentToASilentServerCancelsItWithItsBox) {
    auto sending = std::make_shared<SilentWhenSending>();
    sending->self = sending;
    progress = sending;
    doc->lastPrint.reset();
    const int beeps = plat::beepCount();
    pt::PrintDialogAnswer a(true, {}, "");
    a.printer = "duplex";
    const auto began = std::chrono::steady_clock::now();
    printOnce(a);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    ASSERT_TRUE(sending->silent && sending->silent->ok()) << "no silent server when the job was sent";
    EXPECT_EQ(sending->silent->connections(), 1);
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printCancelledSending"));
    EXPECT_EQ(pt::shownMessageBoxes()[0].explanation, "");
    EXPECT_EQ(sending->littleTitles.front(), T("printSending"));
    EXPECT_EQ(sending->lines.front(), T("printSendingCancel"));
    EXPECT_FALSE(sending->shown);
    EXPECT_TRUE(ui::theProgressDisplay.expired());
    sending->silent.reset();
    EXPECT_TRUE(server->jobs("duplex").empty());
}

// The story's last printer not answering when the next print begins (its
// server stopped, the queue gone): a box says so before the dialog, which
// would offer only a PDF file; Yes opens the dialog on a file, the last
// print's other choices kept; Cancel prints nothing. A printer that answers
// is asked nothing.
TEST_F(QueuePrinting, ALastPrinterThatDoesNotAnswerIsSaidBeforeTheDialogOffersAFile) {
    struct Case {
        const char* what;
        void (*make)(pt::PrintServer&);
        int answer;  // 0: print to a PDF file, 1: cancel; -1: no box
    };
    const Case cases[] = {
        {"server stopped, to a file", [](pt::PrintServer& s) { s.stop(); }, 0},
        {"server stopped, cancelled", [](pt::PrintServer& s) { s.stop(); }, 1},
        {"queue gone, to a file", [](pt::PrintServer& s) { ASSERT_TRUE(s.run("lpadmin -x duplex")); }, 0},
        {"printer answers", [](pt::PrintServer&) {}, -1},
    };
    const std::string question = fileUtils::MU("printNoPrinter1") + "duplex" + fileUtils::MU("printNoPrinter2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.reset();
        server = std::make_unique<pt::PrintServer>();
        ASSERT_TRUE(server->ok());
        ASSERT_TRUE(server->addQueue("duplex"));
        pt::PrintDialogAnswer first(true, {1, plat::PrintRange::kLastPage, 2}, "");
        first.printer = "duplex";
        ASSERT_EQ(printed(first, "duplex").size(), 6u);
        c.make(*server);
        pt::clearMessageBoxes();
        pt::clearPrinterDialogs();
        if (c.answer >= 0) pt::answerNextMessageBoxes({c.answer});
        const std::string file = folder.file("instead.pdf").string();
        std::filesystem::remove(file);
        pt::PrintDialogAnswer again(true, {}, file);
        if (c.answer < 0) again.printer = "duplex";
        printOnce(again);
        const auto& boxes = pt::shownMessageBoxes();
        const auto& dialogs = pt::shownPrinterDialogs();
        const bool printDialogShown = dialogs.size() == 2;  // the page setup, then the print dialog
        if (c.answer < 0) {
            EXPECT_TRUE(boxes.empty());
            ASSERT_TRUE(printDialogShown);
            ASSERT_TRUE(dialogs[1].openedOn);
            EXPECT_EQ(dialogs[1].openedOn->printer, "duplex");
            EXPECT_FALSE(server->waitForOutput("duplex").empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, question);
        ASSERT_EQ(boxes[0].buttons.size(), 2u);
        EXPECT_EQ(boxes[0].buttons[0], fileUtils::MU("bYes"));
        EXPECT_EQ(boxes[0].cancelButton, 1);
        if (c.answer == 1) {
            EXPECT_FALSE(printDialogShown);
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
        }
        ASSERT_TRUE(printDialogShown);
        ASSERT_TRUE(dialogs[1].openedOn);
        EXPECT_TRUE(dialogs[1].openedOn->printer.empty());
        EXPECT_EQ(dialogs[1].openedOn->copies, 2);
        EXPECT_EQ(pt::pdfPageTexts(file).size(), 3u);
    }
}

// A story's first print (no last printer) opens the dialog on the person's
// default printer: when that one does not answer, the same box says so
// before the dialog would offer only a file. No default, or one that
// answers: nothing is asked.
TEST_F(QueuePrinting, AFirstPrintAsksWhenTheDefaultPrinterDoesNotAnswer) {
    struct Case {
        const char* what;
        const char* usersDefault;  // PRINTER, or null for none
        bool serverStopped;
        bool asked;
    };
    const Case cases[] = {
        {"default printer, server stopped", "duplex", true, true},
        {"default printer answers", "duplex", false, false},
        {"no default printer, server stopped", nullptr, true, false},
    };
    // The person's PRINTER as it was, given back however the test ends.
    struct KeptPrinter {
        const char* before = std::getenv("PRINTER");
        std::string previous = before ? before : "";
        ~KeptPrinter() {
            if (before) ::setenv("PRINTER", previous.c_str(), 1);
            else ::unsetenv("PRINTER");
        }
    } kept;
    const std::string question = fileUtils::MU("printNoPrinter1") + "duplex" + fileUtils::MU("printNoPrinter2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.usersDefault) ::setenv("PRINTER", c.usersDefault, 1);
        else ::unsetenv("PRINTER");
        if (c.serverStopped) server->stop();
        doc->lastPrint.reset();
        pt::clearMessageBoxes();
        pt::clearPrinterDialogs();
        if (c.asked) pt::answerNextMessageBoxes({1});  // cancel: nothing printed
        pt::PrintDialogAnswer a(true, {}, folder.file("first.pdf").string());
        printOnce(a);
        const auto& boxes = pt::shownMessageBoxes();
        if (c.asked) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, question);
            EXPECT_EQ(pt::shownPrinterDialogs().size(), 1u);  // the page setup only
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(pt::shownPrinterDialogs().size(), 2u);
        }
        server.reset();
        server = std::make_unique<pt::PrintServer>();
        ASSERT_TRUE(server->ok());
        ASSERT_TRUE(server->addQueue("duplex"));
    }
}

// A print is all or nothing: a drawing that fails, or Escape, before the
// last page leaves the queue without a job, no job file behind and a box
// that says the print was cancelled; a print to a file leaves no file.
TEST_F(QueuePrinting, APrintCutShortSendsNothing) {
    struct Case {
        const char* what;
        bool toQueue;
        bool escape;  // else the drawing of the second page fails
    };
    const Case cases[] = {
        {"a drawing that fails, through the queue", true, false},
        {"Escape after the first page, through the queue", true, true},
        {"a drawing that fails, to a file", false, false},
    };
    // The job files go to a temporary folder of the test's own.
    const std::filesystem::path temporary = folder.path() / "tmp";
    std::filesystem::create_directories(temporary);
    const char* before = std::getenv("TMPDIR");
    const std::string previous = before ? before : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    struct Restore {
        const char* before;
        const std::string& previous;
        ~Restore() {
            if (before) ::setenv("TMPDIR", previous.c_str(), 1);
            else ::unsetenv("TMPDIR");
        }
    } restore{before, previous};
    auto jobFiles = [&] {
        std::set<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(temporary)) files.insert(e.path().string());
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pt::clearMessageBoxes();
        const auto filesBefore = jobFiles();
        const std::string file = (folder.path() / "cut.pdf").string();
        pt::PrintDialogAnswer a(true, {}, c.toQueue ? "" : file);
        if (c.toQueue) a.printer = "duplex";
        pt::answerNextPrintDialogs({a});
        plat::PrinterSetup setup;
        plat::PrintOffer offer;
        offer.pageCount = 3;
        plat::PrintJobRef job = printJob::open(event(), setup, offer, "Boxes");
        ASSERT_TRUE(job);
        std::vector<int32_t> drawn;
        std::set<std::string> whileDrawing;
        const bool printed = printJob::printFaces(event(), job, {1, 2, 3}, [&](int32_t face) {
            if (face == 1) whileDrawing = jobFiles();
            drawn.push_back(face);
            job->page()->FillRect(10, 10, 100, 100);
            if (face == 1 && c.escape) plat::requestUserCancel();
            if (face == 2 && !c.escape) throw plat::RuntimeException("no more ink");
        });
        EXPECT_FALSE(printed);
        EXPECT_EQ(drawn, (c.escape ? std::vector<int32_t>{1} : std::vector<int32_t>{1, 2}));
        if (c.toQueue) {
            // The job's file is a temporary file of the program's own kind,
            // named so that the next start knows it when a crash left it.
            std::vector<std::string> made;
            for (const std::string& f : whileDrawing)
                if (!filesBefore.count(f)) made.push_back(std::filesystem::path(f).filename().string());
            ASSERT_EQ(made.size(), 1u);
            const std::string start = ".jux-print.pdf." + plat::thisHostTag() + "." + std::to_string(::getpid()) + "-";
            EXPECT_EQ(made[0].rfind(start, 0), 0u) << made[0];
            EXPECT_TRUE(made[0].size() > 4 && made[0].compare(made[0].size() - 4, 4, ".tmp") == 0) << made[0];
        }
        ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
        EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printCancelled"));
        job.reset();
        EXPECT_TRUE(server->jobs("duplex").empty());
        EXPECT_EQ(jobFiles(), filesBefore);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The same print drawn whole reaches the queue.
    plat::PrinterSetup setup;
    plat::PrintJobRef job = openJobOnDuplex(setup);
    ASSERT_TRUE(job);
    EXPECT_TRUE(printJob::printFaces(event(), job, {1, 2, 3}, [&](int32_t) { job->page()->FillRect(10, 10, 100, 100); }));
    EXPECT_FALSE(server->waitForOutput("duplex").empty());
    EXPECT_EQ(server->jobs("duplex").size(), 1u);
}

// A print that cannot be written whole is a failure with its box: to a
// file on a full device, and through the queue from a full temporary folder
// (a small memory file system of the test's own, where it may make one).
TEST_F(QueuePrinting, APrintThatCannotBeWrittenWholeIsAFailure) {
    pt::clearMessageBoxes();
    pt::PrintDialogAnswer a(true, {}, "/dev/full");
    printOnce(a);
    ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printUnfinished"));
    EXPECT_EQ(pt::shownMessageBoxes()[0].explanation, fileUtils::MU("printWhyFileNotWhole"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    const std::filesystem::path full = folder.path() / "fulltmp";
    std::filesystem::create_directories(full);
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the test mounts a small file system for a full temporary folder";
    if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=12k") != 0)
        GTEST_SKIP() << "no small file system can be made here for a full temporary folder";
    const char* before = std::getenv("TMPDIR");
    const std::string previous = before ? before : "";
    ::setenv("TMPDIR", full.c_str(), 1);
    pt::clearMessageBoxes();
    pt::PrintDialogAnswer q(true, {}, "");
    q.printer = "duplex";
    printOnce(q);
    if (before) ::setenv("TMPDIR", previous.c_str(), 1);
    else ::unsetenv("TMPDIR");
    const bool empty = std::filesystem::is_empty(full);
    ::umount(full.c_str());
    ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printUnfinished"));
    EXPECT_EQ(pt::shownMessageBoxes()[0].explanation, fileUtils::MU("printWhyFileNotWhole"));
    EXPECT_TRUE(server->jobs("duplex").empty());
    EXPECT_TRUE(empty) << "a job file stayed behind";
}

// A print to a file is drawn beside it and put over it only once whole:
// over an earlier file on a disk that fills meanwhile, the earlier file
// stays as it was and nothing else stays beside it; with room, the new print
// takes its place.
TEST_F(QueuePrinting, APrintOverAnEarlierFileOnAFullDiskLeavesItWhole) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test mounts a small file system it fills";
    const std::filesystem::path disk = folder.path() / "smalldisk";
    std::filesystem::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no small file system can be made here";
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{disk};
    auto bytesOf = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    auto namesIn = [](const std::filesystem::path& d) {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(d)) names.insert(e.path().filename().string());
        return names;
    };
    const std::filesystem::path earlier = disk / "boxes.pdf";
    {
        std::ofstream out(earlier, std::ios::binary);
        out << "%PDF-1.4 the earlier print, kept whole\n%%EOF\n";
    }
    const std::string before = bytesOf(earlier);

    // With room: the print takes the earlier file's place.
    pt::clearMessageBoxes();
    printOnce(pt::PrintDialogAnswer(true, {}, earlier.string()));
    EXPECT_TRUE(pt::shownMessageBoxes().empty());
    EXPECT_EQ(pt::pdfPageTexts(earlier.string()).size(), 3u);
    EXPECT_EQ(namesIn(disk), (std::set<std::string>{"boxes.pdf"}));
    const std::string printedOnce = bytesOf(earlier);

    // The disk full but for a few bytes: the next print cannot be whole.
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    pt::clearMessageBoxes();
    printOnce(pt::PrintDialogAnswer(true, {}, earlier.string()));
    ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printUnfinished"));
    EXPECT_EQ(pt::shownMessageBoxes()[0].explanation, fileUtils::MU("printWhyFileNotWhole"));
    EXPECT_EQ(bytesOf(earlier), printedOnce) << "the earlier print was not kept whole";
    EXPECT_EQ(namesIn(disk), (std::set<std::string>{"boxes.pdf", "filler"}));
    EXPECT_NE(printedOnce, before);
}

// A print job let go before it was ended (its drawing stopped by an error
// that went past the loop) is dropped, not printed.
TEST_F(QueuePrinting, AJobLetGoUnendedIsDropped) {
    plat::PrinterSetup setup;
    {
        plat::PrintJobRef job = openJobOnDuplex(setup);
        ASSERT_TRUE(job);
        job->page()->FillRect(10, 10, 100, 100);
        job->page()->NextPage();
        job->page()->FillRect(10, 10, 100, 100);
    }
    EXPECT_TRUE(server->jobs("duplex").empty());
}

TEST_F(QueuePrinting, APrinterWithoutThePaperAsksBeforeAnythingPrints) {
    ASSERT_TRUE(server->addQueueWithout("noa4", "Letter", "A4"));
    for (const int answer : {1, 0}) {
        SCOPED_TRACE(answer == 0 ? "print all the same" : "cancel");
        pt::clearMessageBoxes();
        pt::answerNextMessageBoxes({answer});
        pt::PrintDialogAnswer a(true, {}, "");
        a.printer = "noa4";
        printOnce(a);
        ASSERT_EQ(pt::shownMessageBoxes().size(), 1u);
        EXPECT_EQ(pt::shownMessageBoxes()[0].text, fileUtils::quotedName(doc->f->docName) + fileUtils::MU("printNoPaper"));
        EXPECT_EQ(server->jobs("noa4").size(), answer == 0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace docframeTest
