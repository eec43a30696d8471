#pragma once
// The page setup and print dialogs. Both are modal and belong to the front
// story window, which has the keyboard again once they close. Tests install handlers that answer without a person (the test
// main's double prints to PDF files), so no test ever blocks on a dialog.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/PrinterSetup.h"
#include "platform/print/DialogPlacement.h"
#include "platform/print/PaperCheck.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintOffer.h"

namespace plat {

// Shows the page setup dialog on the setup: true when the user confirms it,
// the setup then holding the choices (paper, orientation, margins) and the
// resolution of the printer the dialog set up; false leaves the setup as it
// was.
bool ShowPageSetupDialog(PrinterSetup& setup);
// The same, placed so that it covers nothing of an area of the front story
// window's content (in its canvas's pixels: what the dialog is about, which
// must stay readable): at its usual place when that covers none of it, else
// below, right of, above or left of the area, on the screen's free part.
bool ShowPageSetupDialog(PrinterSetup& setup, const ContentArea& keepClear);

// The resolution the dialogs hand back for the printer they start on (the
// default printer, else the PDF printer): what a print uses unless the user
// chooses another printer. 72 to PrinterSetup::kMaxResolution.
int32_t printerResolution();

// Shows the print dialog for the setup: the print job, or null when the
// user cancels. The chosen printer is given the setup's paper, orientation
// and margins; the job's page (PrintJob::page) is the printable page in the
// printer's dots at the printer's resolution (also written into the setup's
// resolution), its first page, last page and choices what the user asked
// for within the offer (PrintJob::choices; paperTaken false when the
// printer has no paper of the setup's size). The user may choose a printer
// or a PDF file. Only PrintJob::finish prints; a job abandoned or let go
// prints nothing. IOException when the chosen file cannot be opened.
PrintJobRef ShowPrintDialog(PrinterSetup& setup, const PrintOffer& offer);
// The same, offering pages 1 to pageCount (all pages without one).
PrintJobRef ShowPrintDialog(PrinterSetup& setup);
PrintJobRef ShowPrintDialog(PrinterSetup& setup, int32_t pageCount);

using PageSetupHandler = std::function<bool(PrinterSetup&)>;
using PrintDialogHandler = std::function<PrintJobRef(PrinterSetup&)>;
using PrinterResolutionHandler = std::function<int32_t()>;
// Replace the real dialogs; an empty handler restores them.
void setPageSetupHandler(PageSetupHandler handler);
void setPrintDialogHandler(PrintDialogHandler handler);
void setPrinterResolutionHandler(PrinterResolutionHandler handler);

}  // namespace plat
