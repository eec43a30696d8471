#include "platform/print/PaperCheck.h"

#include <QList>
#include <QPageSize>
#include <QPrinterInfo>
#include <QString>

#include "platform/print/PaperSizes_p.h"

namespace plat {

bool printerTakesPaper(const std::string& printer, const PrinterSetup& setup) {
    if (printer.empty()) return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
    // A printer that cannot be asked is not refused here: the job says
    // whether it reaches it.
    if (info.isNull()) return true;
    // A queue that names no paper takes what it is given.
    const QList<QPageSize> sizes = info.supportedPageSizes();
    if (sizes.isEmpty()) return true;
    const QPageSize wanted = detail::pageSizeOf(setup.paper);
    for (const QPageSize& size : sizes)
        if (size.isEquivalentTo(wanted)) return true;
    return false;
}

}  // namespace plat
