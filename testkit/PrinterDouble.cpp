/*
 * Plays the user's part in the page setup and print dialogs from two queues of prepared answers. A
 * test queues answers, the dialog functions take one from the front each time they are called, and
 * a record of each showing goes into a shared list. The queues and the list live for the whole
 * process, so tests must clear them to stay independent.
 */
#include "testkit/PrinterDouble.h"

#include <algorithm>
#include <deque>

#include "platform/print/PrintJob.h"

namespace plat::testing {

namespace {
std::deque<PageSetupAnswer>& setupAnswers() {
    static std::deque<PageSetupAnswer> a;
    return a;
}
std::deque<PrintDialogAnswer>& printAnswers() {
    static std::deque<PrintDialogAnswer> a;
    return a;
}
}  // namespace

void answerNextPageSetups(std::vector<PageSetupAnswer> answers) {
    // Replaces the queue, so answers left over from an earlier call are dropped.
    setupAnswers().assign(answers.begin(), answers.end());
}

void answerNextPrintDialogs(std::vector<PrintDialogAnswer> answers) {
    printAnswers().assign(answers.begin(), answers.end());
}

std::vector<ShownPrinterDialog>& shownPrinterDialogs() {
    static std::vector<ShownPrinterDialog> v;
    return v;
}

void clearPrinterDialogs() {
    setupAnswers().clear();
    printAnswers().clear();
    shownPrinterDialogs().clear();
}

bool answerPageSetup(PrinterSetup& setup) {
    ShownPrinterDialog shown;
    shown.kind = "page setup";
    shown.setupString = setup.setupString();
    // Recorded before the queue is looked at, so a cancelled dialog is listed too.
    shownPrinterDialogs().push_back(shown);
    if (setupAnswers().empty()) return false;
    PageSetupAnswer a = setupAnswers().front();
    setupAnswers().pop_front();
    if (!a.confirm) return false;
    if (!a.setupString.empty()) setup.setSetupString(a.setupString);
    // Set after the setup string, so the answer's resolution wins over whatever the string
    // brought, up to the maximum.
    if (a.resolution > 0) setup.resolution = std::min(a.resolution, PrinterSetup::kMaxResolution);
    return true;
}

int32_t answerPrinterResolution() { return kMeasuredPrinterResolution; }

PrintJobRef answerPrintDialog(PrinterSetup& setup) {
    const int32_t offered = offeredLastPage();
    const PrintOffer& offer = offeredPrint();
    // Filled by position, so the values must keep the field order of ShownPrinterDialog.
    shownPrinterDialogs().push_back(
        {"print", setup.setupString(), offered, offer.jobName, offer.last, offer.duplex, offer.pagesPerSheet,
         offer.rangeLabel});
    if (printAnswers().empty()) return nullptr;
    PrintDialogAnswer a = printAnswers().front();
    printAnswers().pop_front();
    // With 12 pages offered, "All" becomes 1 to 12; a range such as 2 to kLastPage is left as
    // given.
    if (a.range.firstPage == 1 && a.range.lastPage == PrintRange::kLastPage) a.range.lastPage = offered;
    if (!a.confirm) return nullptr;
    PrintChoices choices;
    // When the offer holds no last print, asOpened has no effect and the answer's own choices are
    // used.
    if (a.asOpened && offer.last) {
        choices = *offer.last;
    } else {
        choices.printer = a.printer;
        choices.outputFile = a.pdfPath;
        choices.copies = a.range.copies;
        choices.collate = a.collate;
        choices.reverse = a.reverse;
        choices.duplex = a.duplex;
        choices.pageSet = a.pageSet;
        choices.pagesPerSheet = a.pagesPerSheet;
    }
    // With neither a queue nor a file there is nowhere to print, so this counts as cancelled.
    if (choices.printer.empty() && choices.outputFile.empty()) return nullptr;
    limitChoices(choices, offer, setup);
    // Copied back after the limits, so the range and the choices name the same number of copies.
    a.range.copies = choices.copies;
    if (a.resolution > 0) setup.resolution = std::min(a.resolution, PrinterSetup::kMaxResolution);
    return PrintJob::open(setup, a.range, choices, offer.jobName);
}

}  // namespace plat::testing
