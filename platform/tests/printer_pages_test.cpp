// Print jobs drawn on their printer pages into PDF files, and the test double
// of the page setup and print dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/print/PrintDialogs.h"
#include "platform/print/PrintJob.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"

namespace {

using plat::PrinterSetup;
using plat::PrintRange;
namespace pt = plat::testing;

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns one.
PrinterSetup setupOf(const std::string& text) {
    PrinterSetup s;
    EXPECT_TRUE(s.setSetupString(text)) << text;
    return s;
}

TEST(PrinterPage, HasTheSetupsPrintableSizeResolutionAndRangeAndWritesItsSheets) {
    struct Case {
        std::string setup;
        PrintRange range;
        std::string paperPoints;
    };
    // The range is first page, last page and copies. It is only carried by the job and does not
    // limit the drawing: {4, 4, 7} names a single page, yet three sheets are drawn and three come
    // out. Landscape swaps the paper's sides, so Letter is expected as "792 x 612".
    const Case cases[] = {
        {"jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=72", {1, 9999, 1}, "595 x 842"},
        {"jux-print 1;paper=Letter;orientation=landscape;margins=18,36,18,36;resolution=300", {2, 3, 2},
         "792 x 612"},
        {"jux-print 1;paper=A5;orientation=portrait;margins=0,0,0,0;resolution=96", {4, 4, 7}, "420 x 595"},
    };
    pt::ScratchAppFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        PrinterSetup setup = setupOf(c.setup);
        // Each case writes to the same path, over the file of the case before.
        std::string path = folder.file("page.pdf").string();
        plat::PrintJobRef job = plat::PrintJob::toFile(path, setup, c.range);
        ASSERT_TRUE(job);
        const plat::GraphicsRef& g = job->page();
        // One unit of leeway for sizes rounded to whole dots.
        EXPECT_NEAR(g->Width(), setup.pageWidth(), 1);
        EXPECT_NEAR(g->Height(), setup.pageHeight(), 1);
        EXPECT_EQ(g->HorizontalResolution(), setup.resolution);
        EXPECT_EQ(g->VerticalResolution(), setup.resolution);
        EXPECT_EQ(job->FirstPage(), c.range.firstPage);
        EXPECT_EQ(job->LastPage(), c.range.lastPage);
        EXPECT_EQ(job->Copies(), c.range.copies);
        // A sixth of an inch at any resolution: 12 dots at 72, 50 at 300, 16 at 96.
        g->setTextSize(setup.resolution / 6);
        for (int sheet = 1; sheet <= 3; ++sheet) {
            // The job opens with its first page ready, so three sheets take two calls; a call
            // before the first would add an empty page.
            if (sheet > 1) g->NextPage();
            g->DrawString("sheet " + std::to_string(sheet), 10, g->Height() / 2);
        }
        EXPECT_EQ(g->pageCount(), 3);
        // The file is read back only after the job has ended.
        job->finish();
        auto pages = pt::pdfPageTexts(path);
        // Must stop the test on a wrong count, as the loop below indexes the pages.
        ASSERT_EQ(pages.size(), 3u);
        for (int sheet = 1; sheet <= 3; ++sheet)
            EXPECT_NE(pages[sheet - 1].find("sheet " + std::to_string(sheet)), std::string::npos) << pages[sheet - 1];
        EXPECT_EQ(pt::pdfPageSize(path), c.paperPoints);
    }
}

TEST(PrinterPage, AnAbortedJobLeavesNoFile) {
    pt::ScratchAppFolder folder;
    std::string path = folder.file("dropped.pdf").string();
    plat::PrintJobRef job = plat::PrintJob::toFile(path, PrinterSetup(), PrintRange());
    // Held by value, so that the page can still be drawn on after the job is abandoned.
    const plat::GraphicsRef g = job->page();
    g->DrawString("never", 10, 50);
    job->abandon();
    // Drawing after the end must be harmless and must not bring the file back.
    g->DrawString("after", 10, 80);
    // The job is let go before the check, so its destruction is covered as well as abandon().
    job.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Abandoning ends a job only while it is under way: a finished job's file
// stays, and a device printed to is never removed.
TEST(PrinterPage, AbandoningRemovesNeitherAFinishedJobsFileNorADevice) {
    pt::ScratchAppFolder folder;
    const std::string path = folder.file("kept.pdf").string();
    plat::PrintJobRef job = plat::PrintJob::toFile(path, PrinterSetup(), PrintRange());
    job->page()->DrawString("kept", 10, 50);
    ASSERT_TRUE(job->finish()) << job->status().detail;
    // Both ways of dropping a job are tried on the finished one, abandon() and then letting it go;
    // the file must outlive both.
    job->abandon();
    job.reset();
    EXPECT_EQ(pt::pdfPageCount(path), 1);

    // The checks on the finished file have already run here; only the device part is left out.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test makes a device node of its own to print to";
    const std::string device = folder.file("null-device").string();
    // Major 1, minor 3 is Linux's null device, which discards what is written. The node lies in
    // the scratch folder, so a job that removed its target would not touch the system's own.
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << "mknod " << device;
    job = plat::PrintJob::toFile(device, PrinterSetup(), PrintRange());
    job->page()->DrawString("nowhere", 10, 50);
    job->abandon();
    // True only if the node is still there and still a device; a plain file put in its place would
    // fail as well.
    EXPECT_TRUE(std::filesystem::is_character_file(device));
    // The second way out: the job is let go with neither finish() nor abandon() called.
    job = plat::PrintJob::toFile(device, PrinterSetup(), PrintRange());
    job.reset();
    EXPECT_TRUE(std::filesystem::is_character_file(device));
}

TEST(PrinterPage, AFileThatCannotBeWrittenThrowsAndAPictureIsNoPrinterPage) {
    // The folder does not exist, so the file cannot be created; the job and the Graphics beneath
    // it must each report this by throwing.
    EXPECT_THROW(plat::PrintJob::toFile("/nonexistent-folder/x.pdf", PrinterSetup(), PrintRange()), plat::IOException);
    EXPECT_THROW(plat::Graphics::openPrinterPDF("/nonexistent-folder/x.pdf", PrinterSetup()), plat::IOException);
    // A picture's Graphics has no print job: only its resolution.
    auto pic = plat::Picture::NewPicture(10, 10, 32);
    plat::GraphicsRef g = pic->Graphics();
    EXPECT_EQ(g->HorizontalResolution(), 72);
    EXPECT_EQ(g->VerticalResolution(), 72);
}

// Each dialog takes the next answer in the queue, and each one shown is recorded, cancelled or
// not; the list at the end checks all eight in order.
TEST(PrinterDialogDouble, AnswersFromItsQueueCancelsWhenEmptyAndRecordsWhatWasShown) {
    pt::ScratchAppFolder folder;
    // The answers and the record are shared by the whole process, so they are cleared here and
    // again at the end.
    pt::clearPrinterDialogs();
    PrinterSetup setup;
    const std::string before = setup.setupString();
    const std::string letter = "jux-print 1;paper=Letter;orientation=portrait;margins=10,10,10,10;resolution=150";

    // No answer is queued yet, so both dialogs are cancelled; they still make the first two rows
    // of the record.
    EXPECT_FALSE(plat::ShowPageSetupDialog(setup));
    EXPECT_EQ(plat::ShowPrintDialog(setup), nullptr);

    // The page setup of a printer of 150 dots an inch (resolution 0 keeps
    // the setup's), then left to itself: a confirmed dialog hands the setup
    // back at the measured printer's resolution, as the real one does.
    pt::answerNextPageSetups({{false, letter}, {true, letter, 0}, {true, letter}});
    // This answer carries the Letter setup but is not confirmed, so the setup must stay as it was.
    EXPECT_FALSE(plat::ShowPageSetupDialog(setup));
    EXPECT_EQ(setup.setupString(), before);
    EXPECT_TRUE(plat::ShowPageSetupDialog(setup));
    EXPECT_EQ(setup.setupString(), letter);
    // A setup of its own, so that the measured resolution does not reach the one used below, which
    // must stay at 150. As a new setup it is shown with the same text as before.
    PrinterSetup measured;
    EXPECT_TRUE(plat::ShowPageSetupDialog(measured));
    EXPECT_EQ(measured.resolution, pt::kMeasuredPrinterResolution);
    EXPECT_EQ(measured.paper, PrinterSetup::Paper::Letter);

    std::string path = folder.file("out.pdf").string();
    // The second answer asks for pages 3 to 5 in two copies; its closing 0 keeps the setup's 150
    // dots an inch.
    pt::answerNextPrintDialogs({{false, {}, path}, {true, {3, 5, 2}, path, 0}});
    EXPECT_EQ(plat::ShowPrintDialog(setup), nullptr);
    plat::PrintJobRef job = plat::ShowPrintDialog(setup);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->page()->HorizontalResolution(), 150);
    EXPECT_EQ(job->FirstPage(), 3);
    EXPECT_EQ(job->LastPage(), 5);
    EXPECT_EQ(job->Copies(), 2);
    job->finish();
    // Left to itself, a confirmed dialog hands the setup back at the
    // printer's own resolution, as the real one does.
    pt::answerNextPrintDialogs({{true, {}, path}});
    job = plat::ShowPrintDialog(setup);
    ASSERT_TRUE(job);
    // The resolution moves from 150 to 1200 in both the job's page and the caller's setup.
    EXPECT_EQ(job->page()->HorizontalResolution(), 1200);
    EXPECT_EQ(setup.horizontalResolution(), 1200);
    job->finish();

    // What is recorded is the setup as the dialog was given it, not as it was handed back: the
    // last row is still the Letter setup at 150, though that dialog left it at 1200.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"page setup", before}, {"print", before},  {"page setup", before}, {"page setup", before},
        {"page setup", before}, {"print", letter}, {"print", letter},       {"print", letter}};
    ASSERT_EQ(pt::shownPrinterDialogs().size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(pt::shownPrinterDialogs()[i].kind, shown[i].first) << i;
        EXPECT_EQ(pt::shownPrinterDialogs()[i].setupString, shown[i].second) << i;
    }
    pt::clearPrinterDialogs();
}

}  // namespace
