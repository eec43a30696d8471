#pragma once
// Reading printed PDF files back in tests, through poppler's pdftotext and
// pdfinfo.
#include <string>
#include <vector>

#include "platform/GraphicsFwd.h"

namespace plat::testing {

// The text of each page, in order; empty when the file cannot be read.
std::vector<std::string> pdfPageTexts(const std::string& path);
// One page (from 1) rendered at that many pixels an inch, null when it
// cannot be rendered.
PictureRef pdfPagePicture(const std::string& path, int page, int dotsPerInch);
// The page size in points of the first page ("595 x 842"), empty when unknown.
std::string pdfPageSize(const std::string& path);

}  // namespace plat::testing
