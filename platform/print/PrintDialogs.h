#pragma once
// The page setup and print dialogs. Both are modal and belong to the front
// story window, which has the keyboard again once they close. Tests install handlers that answer without a person (the test
// main's double prints to PDF files), so no test ever blocks on a dialog.
#include <functional>
#include <optional>
#include <string>

#include "platform/gfx/GraphicsFwd.h"
#include "platform/core/PrinterSetup.h"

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
struct ContentArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
bool ShowPageSetupDialog(PrinterSetup& setup, const ContentArea& keepClear);
// Where a dialog of that size goes (its top left, screen pixels) so that it
// covers nothing of `clear`: its usual place, centred on its parent, when it
// covers none of it there, else the first of below, right of, above and left
// of the area that stays inside `screen`; else its usual place. `frameTop`
// is the height of the title bar a window manager puts over it.
struct ScreenRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
ScreenRect dialogPlaceClearOf(int32_t width, int32_t height, const ScreenRect& parent, const ScreenRect& clear,
                              const ScreenRect& screen, int32_t frameTop);

// The resolution the dialogs hand back for the printer they start on (the
// default printer, else the PDF printer): what a print uses unless the user
// chooses another printer. 72 to PrinterSetup::kMaxResolution.
int32_t printerResolution();

// Removes the print jobs' files that a program stopped during a print left
// in the temporary folder (those of a process that no longer runs, made on
// this computer); the count removed. The start-up calls it.
int removeLeftoverPrintJobFiles();

// What one print offers in its dialog: its pages, the job's name, and the
// choices its pages allow.
struct PrintOffer {
    int32_t pageCount = PrintRange::kLastPage;  // "All" is 1 to this
    std::string jobName;
    // False: one page a sheet whatever the dialog chose (sheets already
    // imposed print at their true size).
    bool pagesPerSheet = true;
    // Set: the print's own two-sided printing, shown and not offered.
    std::optional<Duplex> duplex;
    // Set: the dialog opens on this printer and these choices.
    std::optional<PrintChoices> last;
};

// Shows the print dialog for the setup: the printer page to draw on, or null
// when the user cancels. The chosen printer is given the setup's paper,
// orientation and margins; the page's size is the printable page in the
// printer's dots, its resolution the printer's (also written into the
// setup's resolution), its first page, last page and choices what the user
// asked for within the offer (Graphics::choices; paperTaken false when the
// printer has no paper of the setup's size). The user may choose a printer
// or a PDF file. Ending the page's document (Graphics::endDocument, or
// letting it go) ends the print job. IOException when the chosen file cannot
// be opened.
GraphicsRef ShowPrintDialog(PrinterSetup& setup, const PrintOffer& offer);
// The same, offering pages 1 to pageCount (all pages without one).
GraphicsRef ShowPrintDialog(PrinterSetup& setup);
GraphicsRef ShowPrintDialog(PrinterSetup& setup, int32_t pageCount);
// The last page the print dialog now showing offers (PrintRange::kLastPage
// when none is showing or none was given), and its whole offer; a handler
// reads them.
int32_t offeredLastPage();
const PrintOffer& offeredPrint();
// The choices the dialog can give for the offer: 1 to 999 copies; a PDF file is one-sided,
// all pages, one page a sheet (the dialog disables those choices for a
// file); the offer's own two-sided printing and one page a sheet where it
// says so; paperTaken from the printer.
void limitChoices(PrintChoices& choices, const PrintOffer& offer, const PrinterSetup& setup);
// False when the printer queue has no paper of the setup's size (a PDF
// file takes any; a queue that cannot be asked is not refused here).
bool printerTakesPaper(const std::string& printer, const PrinterSetup& setup);

using PageSetupHandler = std::function<bool(PrinterSetup&)>;
using PrintDialogHandler = std::function<GraphicsRef(PrinterSetup&)>;
using PrinterResolutionHandler = std::function<int32_t()>;
// Replace the real dialogs; an empty handler restores them.
void setPageSetupHandler(PageSetupHandler handler);
void setPrintDialogHandler(PrintDialogHandler handler);
void setPrinterResolutionHandler(PrinterResolutionHandler handler);

}  // namespace plat
