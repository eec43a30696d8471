#pragma once
// Private to platform/: handing a finished print file to a printer queue of
// the printing system (CUPS), and asking a queue what paper it has.
#include <string>

#include "platform/core/PrinterSetup.h"
#include "platform/print/PrintJob.h"

namespace plat::detail {

// A new, empty temporary file for a print job; empty when none can be made.
std::string printJobFile();
// Hands the PDF file to the choices' queue as one copy named jobName, with
// their two-sided printing and pages per sheet, on the setup's paper, and
// removes the file.
PrintSubmission submitPrintJob(const std::string& file, const PrintChoices& choices, const PrinterSetup& setup,
                               const std::string& jobName);

}  // namespace plat::detail
