#pragma once
// The help PDFs beside the program.
#include <string>

namespace fileUtils {

// Whether the application's folder holds a "pdf" folder with something in
// it; start-up asks once and gives the answer to the Help menu and the help
// pages.
bool checkFolderPDF();
// Opens the help PDF of that name, found beside the application or in its
// "pdf" folder, with the desktop's program for PDF files; otherwise the
// not-found box. Only a plain file name ending in ".pdf" is accepted (no
// folder parts), so a name can never reach outside those two folders.
void openAcrobatPDF(const std::string& fileName);

}  // namespace fileUtils
