#pragma once
// The test main's page setup and print dialogs: each answers with the next
// queued answer and records that it was shown. With nothing queued, both
// dialogs are cancelled. Like the real dialogs, a confirmed one hands the
// setup back at its printer's resolution. A confirmed print dialog gives a
// print job laid out by the setup, writing a PDF file or going to a printer
// queue (of a private print server, PrintServer.h), with only the choices
// the real dialog gives for the offer (measured on the real dialog through a
// private print server): a PDF file is one-sided, all pages, one page a
// sheet; the offer's own two-sided printing stands; the setup's paper,
// orientation and margins stay on any printer.
#include <optional>
#include <string>
#include <vector>

#include "platform/print/PrintDialogs.h"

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
    PrintDialogAnswer() = default;
    PrintDialogAnswer(bool confirm, PrintRange range = {}, std::string pdfPath = {},
                      int32_t resolution = kMeasuredPrinterResolution)
        : confirm(confirm), range(range), pdfPath(std::move(pdfPath)), resolution(resolution) {}
    bool confirm = true;
    PrintRange range;  // "All" (1 to kLastPage) gives the range the dialog offers
    std::string pdfPath;  // where the "printer" writes
    // The printer's resolution the confirmed dialog puts into the setup, as
    // the real one does (1200 for its PDF printer); 0 keeps the setup's.
    int32_t resolution = kMeasuredPrinterResolution;
    // The printer queue chosen; empty: the PDF file pdfPath.
    std::string printer;
    bool collate = true;  // ticked when the real dialog opens
    bool reverse = false;
    Duplex duplex = Duplex::None;
    PageSet pageSet = PageSet::All;
    int32_t pagesPerSheet = 1;  // the printer properties' pages per sheet
    // True: the person presses Print on what the dialog opened on (the
    // printer, file and choices of the story's last print); only the range
    // is this answer's.
    bool asOpened = false;
};

// "page setup" or "print", in the order shown, with the setup string each
// dialog was shown on.
struct ShownPrinterDialog {
    std::string kind;
    std::string setupString;
    int32_t offeredLastPage = PrintRange::kLastPage;  // the print dialog's range, 1 to this
    std::string jobName;  // the print dialog's job
    // The print dialog opened on a story's last print (printer, file, choices).
    std::optional<PrintChoices> openedOn;
    std::optional<Duplex> duplexShown;  // set: two-sided printing shown and not offered
    bool pagesPerSheetOffered = true;
    std::string rangeLabel;  // set: what the range's numbers count, as the dialog says it
};

void answerNextPageSetups(std::vector<PageSetupAnswer> answers);
void answerNextPrintDialogs(std::vector<PrintDialogAnswer> answers);
std::vector<ShownPrinterDialog>& shownPrinterDialogs();
// Forgets the queued answers and the dialogs shown.
void clearPrinterDialogs();

bool answerPageSetup(PrinterSetup& setup);
// What plat::printerResolution answers in tests: the measured resolution.
int32_t answerPrinterResolution();
PrintJobRef answerPrintDialog(PrinterSetup& setup);

}  // namespace plat::testing
