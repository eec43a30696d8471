#pragma once
// Private to platform/print: the page setup's paper as the printing system's
// page size, and back.
#include <QPageSize>

#include "platform/core/PrinterSetup.h"

namespace plat::detail {

// The setup's paper as the printing system's page size: a standard size by
// its own name where the size is one, else a size of its own.
QPageSize pageSizeOf(const PrinterSetup::Paper& given);
// A page size as the setup keeps it: its name and whole points.
PrinterSetup::Paper paperOf(const QPageSize& given);

}  // namespace plat::detail
