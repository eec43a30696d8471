#pragma once
// The page setup and print dialogs. Both are modal and belong to the front
// story window, which has the keyboard again once they close. Tests install handlers that answer without a person (the test
// main's double prints to PDF files), so no test ever blocks on a dialog.
#include <functional>

#include "platform/GraphicsFwd.h"
#include "platform/PrinterSetup.h"

namespace plat {

// Shows the page setup dialog on the setup: true when the user confirms it,
// the setup then holding the choices (paper, orientation, margins) and the
// resolution of the printer the dialog set up; false leaves the setup as it
// was.
bool ShowPageSetupDialog(PrinterSetup& setup);

// The resolution the dialogs hand back for the printer they start on (the
// default printer, else the PDF printer): what a print uses unless the user
// chooses another printer. 72 to PrinterSetup::kMaxResolution.
int32_t printerResolution();

// Shows the print dialog for the setup: the printer page to draw on, or null
// when the user cancels. The page's size is the printable page in the
// printer's dots, its resolution the printer's (also written into the
// setup's resolution), its first page, last page and copies what the user
// asked for; the user may choose a printer or a PDF file. Ending the page's
// document (Graphics::endDocument, or letting it go) ends the print job.
// IOException when the chosen printer or file cannot be opened.
GraphicsRef ShowPrintDialog(PrinterSetup& setup);
// The same dialog offering pages 1 to pageCount: its range is set to them
// before it shows, and "All" gives that range.
GraphicsRef ShowPrintDialog(PrinterSetup& setup, int32_t pageCount);
// The last page the print dialog now showing offers (PrintRange::kLastPage
// when none is showing or none was given); a handler reads it.
int32_t offeredLastPage();

using PageSetupHandler = std::function<bool(PrinterSetup&)>;
using PrintDialogHandler = std::function<GraphicsRef(PrinterSetup&)>;
using PrinterResolutionHandler = std::function<int32_t()>;
// Replace the real dialogs; an empty handler restores them.
void setPageSetupHandler(PageSetupHandler handler);
void setPrintDialogHandler(PrintDialogHandler handler);
void setPrinterResolutionHandler(PrinterResolutionHandler handler);

}  // namespace plat
