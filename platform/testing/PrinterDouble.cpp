/*
 * Stands in for the printer dialogs with two queues of answers and one log, all shared by the
 * whole process. Showing a dialog first logs the setup it was given, then takes one answer off its
 * queue, so answers must be queued beforehand. What is left over stays for later tests until it is
 * cleared.
 */
#include "platform/testing/PrinterDouble.h"

#include <algorithm>
#include <deque>

#include "platform/Graphics.h"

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
    shownPrinterDialogs().push_back({"page setup", setup.setupString()});
    // Logged already, so a cancelled dialog counts as shown too.
    if (setupAnswers().empty()) return false;
    PageSetupAnswer a = setupAnswers().front();
    setupAnswers().pop_front();
    if (!a.confirm) return false;
    if (!a.setupString.empty()) setup.setSetupString(a.setupString);
    // Set after the setup string, so a positive resolution decides in the end, capped at the
    // setup's maximum.
    if (a.resolution > 0) setup.resolution = std::min(a.resolution, PrinterSetup::kMaxResolution);
    return true;
}

int32_t answerPrinterResolution() { return kMeasuredPrinterResolution; }

GraphicsRef answerPrintDialog(PrinterSetup& setup) {
    const int32_t offered = offeredLastPage();
    shownPrinterDialogs().push_back({"print", setup.setupString(), offered});
    if (printAnswers().empty()) return nullptr;
    PrintDialogAnswer a = printAnswers().front();
    printAnswers().pop_front();
    // Only the full range is narrowed: with 7 pages offered, 1 to kLastPage becomes 1 to 7, while
    // 2 to kLastPage stays as queued.
    if (a.range.firstPage == 1 && a.range.lastPage == PrintRange::kLastPage) a.range.lastPage = offered;
    // A confirmed answer without a path counts as cancelled; the answer is used up and the setup
    // left as it was.
    if (!a.confirm || a.pdfPath.empty()) return nullptr;
    if (a.resolution > 0) setup.resolution = std::min(a.resolution, PrinterSetup::kMaxResolution);
    return Graphics::openPrinterPDF(a.pdfPath, setup, a.range);
}

}  // namespace plat::testing
