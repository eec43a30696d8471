#pragma once
// The hints a PDF file gives the program that prints it later (a PDF
// viewer's print dialog, a copier): which edge two-sided printing turns on,
// and that its pages print at their true size. They are the document
// catalog's viewer preferences, added to a finished file as an incremental
// update (the file's own bytes stay as they are; a new catalog, its
// cross-reference section and trailer follow them).
#include <string>

#include "platform/core/PrinterSetup.h"

namespace plat {

struct PdfViewerHints {
    // None: no two-sided hint; LongSide or ShortSide: the edge the sheets
    // turn on.
    Duplex duplex = Duplex::None;
    bool trueSize = false;  // print at 100 %, never fitted to the printer's page
    bool any() const { return duplex != Duplex::None || trueSize; }
};

// Adds the hints to the finished PDF file at path: the empty string when
// done (or there is nothing to add), else why not (a file not made as this
// program's PDF writer makes them, or a write that failed; the file may then
// be cut short, and is no print).
std::string addPdfViewerHints(const std::string& path, const PdfViewerHints& hints);

}  // namespace plat
