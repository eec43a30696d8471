#pragma once
// Reading printed PDF files back in tests, through poppler's pdftotext and
// pdfinfo, and qpdf for the file's structure and its catalog.
#include <string>
#include <vector>

#include "platform/gfx/GraphicsFwd.h"

namespace plat::testing {

// The text of each page, in order; empty when the file cannot be read.
std::vector<std::string> pdfPageTexts(const std::string& path);
// One page (from 1) rendered at that many pixels an inch, null when it
// cannot be rendered.
PictureRef pdfPagePicture(const std::string& path, int page, int dotsPerInch);
// One word of a page as pdftotext -bbox reads it, in points from the
// page's top-left corner.
struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};
// Every page's words, in order; empty when the file cannot be read.
std::vector<PdfPage> pdfPageWords(const std::string& path);
// The page count pdfinfo gives; -1 when it cannot read the file.
int pdfPageCount(const std::string& path);
// The page size in points of the first page ("595 x 842"), empty when unknown.
std::string pdfPageSize(const std::string& path);
// The document's title as pdfinfo reads it, empty when it has none.
std::string pdfTitle(const std::string& path);
// The catalog's viewer preferences as qpdf reads them, their entries
// sorted and one space apart ("/Duplex /DuplexFlipShortEdge /PrintScaling
// /None"); empty when the file has none, or qpdf finds a fault in the file
// (what it found is then in *fault).
std::string pdfViewerPreferences(const std::string& path, std::string* fault = nullptr);

}  // namespace plat::testing
