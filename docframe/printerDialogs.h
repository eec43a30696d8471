#pragma once
// The print and page setup dialogs of the file utilities (fileUtils), with
// the asking canvas asleep while they are up, and the page setup the run
// remembers. They live beside the printing that uses them (kivViewPrint.cpp,
// printJob.cpp) since they need the canvas; the rest of fileUtils is the
// store's (store/fileUtils.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/print/PrintDialogs.h"
#include "platform/core/PrinterSetup.h"

class uiEvent;
using uiEventRef = std::shared_ptr<uiEvent>;

namespace fileUtils {

// The setup string of the last page setup the user confirmed in this run;
// empty at the start of every run.
extern std::string LastPrintSettingsText;
// The page setup and print dialogs for the setup, with the canvas of the
// event (when it has one) asleep while the dialog is up and awake again
// before the answer is acted on. The page setup: true when confirmed, the
// setup then holding the choices. The print dialog: the print job, null
// when cancelled.
bool printerPageSetupDiabox(const uiEventRef& event, plat::PrinterSetup& setup);
// The same, the dialog leaving that area of the event's canvas readable.
bool printerPageSetupDiabox(const uiEventRef& event, plat::PrinterSetup& setup, const plat::ContentArea& keepClear);
plat::PrintJobRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup);
// The same dialog offering pages 1 to pageCount ("All" gives that range).
plat::PrintJobRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup, int32_t pageCount);
plat::PrintJobRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup, const plat::PrintOffer& offer);
// Before a print dialog that would open on the printer of the story's last
// print: when that printer does not answer (its server stopped or out of
// reach, the queue gone), the dialog would offer only a PDF file, so a box
// says so first and asks whether to print to a PDF file instead. True: go
// on, the last print's choices then naming no printer when the person chose
// the file; false: the person cancelled the print.
bool printerAnswersOrFileChosen(std::optional<plat::PrintChoices>& last);
// Nine trace lines of a printer setup's page geometry and resolution.
void dumpPrinterSetup(const plat::PrinterSetup& setup);

}  // namespace fileUtils
