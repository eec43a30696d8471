#pragma once
// The test main's page setup and print dialogs: each answers with the next
// queued answer and records that it was shown. With nothing queued, both
// dialogs are cancelled. Like the real dialogs, a confirmed one hands the
// setup back at its printer's resolution. A confirmed print dialog gives a
// printer page that writes a PDF file, laid out by the setup.
#include <optional>
#include <string>
#include <vector>

#include "platform/PrintDialogs.h"

namespace plat::testing {

// The resolution the real page setup and print dialogs hand back on a
// machine whose printer is Qt's PDF printer (measured by the platform's
// tests on an X server of their own), and the double's printer resolution.
inline constexpr int32_t kMeasuredPrinterResolution = 1200;

struct PageSetupAnswer {
    bool confirm = true;
    std::string setupString;  // when not empty, the choices the user made
    // The resolution of the printer the confirmed dialog set up, put into
    // the setup as the real dialog does; 0 keeps the setup's.
    int32_t resolution = kMeasuredPrinterResolution;
};

struct PrintDialogAnswer {
    bool confirm = true;
    PrintRange range;  // "All" (1 to kLastPage) gives the range the dialog offers
    std::string pdfPath;  // where the "printer" writes
    // The printer's resolution the confirmed dialog puts into the setup, as
    // the real one does (1200 for its PDF printer); 0 keeps the setup's.
    int32_t resolution = kMeasuredPrinterResolution;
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
// What plat::printerResolution answers in tests: the measured resolution.
int32_t answerPrinterResolution();
GraphicsRef answerPrintDialog(PrinterSetup& setup);

}  // namespace plat::testing
