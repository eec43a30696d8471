#pragma once
// A print job's pages: the printer page it is drawn on, whose ended
// document is the job's end (Graphics::endDocument, abortDocument).
#include <string>

#include "platform/core/PrinterSetup.h"
#include "platform/gfx/GraphicsFwd.h"

namespace plat {

// A print job laid out as the setup says: it draws a PDF file named
// jobName, the choices' output file or, for a printer queue, a temporary
// file that ending the document hands to the queue (named jobName, with
// the choices' two-sided printing and pages per sheet, one copy).
// IOException when the file cannot be opened for writing.
GraphicsRef openPrintJob(const PrinterSetup& setup, const PrintRange& range, const PrintChoices& choices,
                         const std::string& jobName);

// Removes the print jobs' files that a program stopped during a print left
// in the temporary folder (those of a process that no longer runs, made on
// this computer); the count removed. The start-up calls it.
int removeLeftoverPrintJobFiles();

}  // namespace plat
