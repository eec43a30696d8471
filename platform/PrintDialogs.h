#pragma once
// The page setup and print dialogs. Both are modal and belong to the front
// story window, which has the keyboard again once they close. Tests install handlers that answer without a person (the test
// main's double prints to PDF files), so no test ever blocks on a dialog.
#include <functional>

#include "platform/GraphicsFwd.h"
#include "platform/PrinterSetup.h"

namespace plat {

// Shows the page setup dialog on the setup: true when the user confirms it,
// the setup then holding the choices (paper, orientation, margins); false
// leaves the setup as it was.
bool ShowPageSetupDialog(PrinterSetup& setup);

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
// Replace the real dialogs; an empty handler restores them.
void setPageSetupHandler(PageSetupHandler handler);
void setPrintDialogHandler(PrintDialogHandler handler);

}  // namespace plat
