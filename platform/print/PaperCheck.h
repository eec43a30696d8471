#pragma once
// Whether a printer queue has the paper of a page setup.
#include <string>

#include "platform/core/PrinterSetup.h"

namespace plat {

// False when the printer queue has no paper of the setup's size (a PDF
// file takes any; a queue that cannot be asked is not refused here).
bool printerTakesPaper(const std::string& printer, const PrinterSetup& setup);

}  // namespace plat
