#pragma once
// The test main's page setup and print dialogs: each answers with the next
// queued answer and records that it was shown. With nothing queued, both
// dialogs are cancelled. A confirmed print dialog gives a printer page that
// writes a PDF file, laid out by the setup; like the real dialog, it hands
// the setup back at the printer's own resolution.
#include <optional>
#include <string>
#include <vector>

#include "platform/PrintDialogs.h"

namespace plat::testing {

struct PageSetupAnswer {
    bool confirm = true;
    std::string setupString;  // when not empty, the choices the user made
};

struct PrintDialogAnswer {
    bool confirm = true;
    PrintRange range;  // "All" (1 to kLastPage) gives the range the dialog offers
    std::string pdfPath;  // where the "printer" writes
    // The printer's resolution the confirmed dialog puts into the setup, as
    // the real one does (1200 for its PDF printer); 0 keeps the setup's.
    int32_t resolution = 1200;
};

// "page setup" or "print", in the order shown, with the setup string each
// dialog was shown on.
struct ShownPrinterDialog {
    std::string kind;
    std::string setupString;
    int32_t offeredLastPage = PrintRange::kLastPage;  // the print dialog's range, 1 to this
};

void answerNextPageSetups(std::vector<PageSetupAnswer> answers);
void answerNextPrintDialogs(std::vector<PrintDialogAnswer> answers);
std::vector<ShownPrinterDialog>& shownPrinterDialogs();
// Forgets the queued answers and the dialogs shown.
void clearPrinterDialogs();

bool answerPageSetup(PrinterSetup& setup);
GraphicsRef answerPrintDialog(PrinterSetup& setup);

}  // namespace plat::testing
