/*
 * Carries a PrinterSetup over to a QPrinter, lets the user change it in a modal dialog and, only
 * once the dialog is accepted, carries the choices back. For a print it then builds a Graphics
 * that owns both the printer and a painter begun on it. An installed handler is asked first and
 * takes the place of the QPrinter altogether. The last page on offer is kept outside the dialogs,
 * because a handler receives only the setup and has to read it from there.
 */
#include "platform/PrintDialogs.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/PaintSurface_p.h"
#include "platform/Window_p.h"

namespace plat {

namespace {

// A static inside a function is built on first use, so a handler can be installed even while other
// globals are still being initialised. An empty function means the real dialog.
PageSetupHandler& pageSetupHandler() {
    static PageSetupHandler h;
    return h;
}

PrintDialogHandler& printDialogHandler() {
    static PrintDialogHandler h;
    return h;
}

PrinterResolutionHandler& resolutionHandler() {
    static PrinterResolutionHandler h;
    return h;
}

int32_t& offered() {
    static int32_t last = PrintRange::kLastPage;
    return last;
}

// The offered range for the length of one dialog.
struct OfferedRange {
    // The value to put back: a dialog opened inside another gives the outer one its range again,
    // also when an exception ends it.
    int32_t before;
    explicit OfferedRange(int32_t last) : before(offered()) { offered() = last; }
    ~OfferedRange() { offered() = before; }
};

struct PaperId {
    PrinterSetup::Paper paper;
    QPageSize::PageSizeId id;
};
constexpr PaperId kPaperIds[] = {{PrinterSetup::Paper::A4, QPageSize::A4},
                                 {PrinterSetup::Paper::Letter, QPageSize::Letter},
                                 {PrinterSetup::Paper::Legal, QPageSize::Legal},
                                 {PrinterSetup::Paper::A5, QPageSize::A5}};

// The setup's paper, orientation and margins on a printer.
void applySetup(const PrinterSetup& setup, QPrinter& printer) {
    // Stays A4 for a paper that the table does not list.
    QPageSize::PageSizeId id = QPageSize::A4;
    for (const auto& p : kPaperIds)
        if (p.paper == setup.paper) id = p.id;
    QPageLayout layout(QPageSize(id), setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(setup.marginLeft, setup.marginTop, setup.marginRight, setup.marginBottom),
                       QPageLayout::Point);
    printer.setPageLayout(layout);
}

// Rounds to the nearest point and holds the result to 0 to 300, the range setSetupString accepts,
// so a setup from a dialog can be stored and read back. 28.35 becomes 28, 310.2 becomes 300.
int32_t clampMargin(double points) { return int32_t(std::clamp(std::lround(points), 0L, 300L)); }

// The printer's paper, orientation and margins back into the setup. A paper
// the setup cannot name keeps the setup's own.
void readSetup(const QPrinter& printer, PrinterSetup& setup) {
    QPageLayout layout = printer.pageLayout();
    for (const auto& p : kPaperIds)
        if (p.id == layout.pageSize().id()) setup.paper = p.paper;
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    QMarginsF m = layout.margins(QPageLayout::Point);
    setup.marginLeft = clampMargin(m.left());
    setup.marginTop = clampMargin(m.top());
    setup.marginRight = clampMargin(m.right());
    setup.marginBottom = clampMargin(m.bottom());
}

}  // namespace

void setPageSetupHandler(PageSetupHandler handler) { pageSetupHandler() = std::move(handler); }
void setPrintDialogHandler(PrintDialogHandler handler) { printDialogHandler() = std::move(handler); }
void setPrinterResolutionHandler(PrinterResolutionHandler handler) { resolutionHandler() = std::move(handler); }

int32_t printerResolution() {
    // A handler's answer is held to the same range as a real printer's: 50 comes back as 72.
    if (resolutionHandler()) return std::clamp(resolutionHandler()(), 72, PrinterSetup::kMaxResolution);
    QPrinter printer(QPrinter::HighResolution);
    return std::clamp(printer.resolution(), 72, PrinterSetup::kMaxResolution);
}

bool ShowPageSetupDialog(PrinterSetup& setup) {
    if (pageSetupHandler()) return pageSetupHandler()(setup);
    QPrinter printer(QPrinter::HighResolution);
    applySetup(setup, printer);
    int answer = QDialog::Rejected;
    {
        // The block destroys the dialog first and the modal scope after it, both before the answer
        // is looked at.
        detail::ModalDialogScope modal;
        QPageSetupDialog dialog(&printer, modal.parent());
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted) return false;
    readSetup(printer, setup);
    // The printer the dialog set up prints at its own resolution.
    setup.resolution = std::clamp(printer.resolution(), 72, PrinterSetup::kMaxResolution);
    return true;
}

int32_t offeredLastPage() { return offered(); }

GraphicsRef ShowPrintDialog(PrinterSetup& setup) { return ShowPrintDialog(setup, PrintRange::kLastPage); }

GraphicsRef ShowPrintDialog(PrinterSetup& setup, int32_t pageCount) {
    // A count of 0 or less still offers page 1.
    const int32_t total = std::clamp(pageCount, 1, PrintRange::kLastPage);
    // Must come before the handler call, which may ask offeredLastPage(); the old value returns
    // only after the handler is done.
    OfferedRange range(total);
    if (printDialogHandler()) return printDialogHandler()(setup);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    applySetup(setup, *printer);
    int answer = QDialog::Rejected;
    {
        detail::ModalDialogScope modal;
        QPrintDialog dialog(printer.get(), modal.parent());
        dialog.setMinMax(1, total);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        printer->setFromTo(1, total);
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted) return nullptr;
    readSetup(*printer, setup);
    // The setup gets the clamped value, while the page below keeps the printer's own resolution,
    // since drawing has to match its real dots.
    setup.resolution = std::clamp(printer->resolution(), 72, PrinterSetup::kMaxResolution);

    auto gi = std::make_unique<Graphics::Impl>();
    // "All pages" leaves both ends 0.
    bool all = printer->printRange() == QPrinter::AllPages || (printer->fromPage() == 0 && printer->toPage() == 0);
    // With 12 pages offered, "All" gives 1 to 12, and a chosen range of 3 to 5 gives 3 to 5.
    gi->firstPage = all ? 1 : std::max(1, printer->fromPage());
    gi->lastPage = all ? total : std::max(1, printer->toPage());
    gi->copies = std::max(1, printer->copyCount());
    printer->setCopyCount(1);  // the caller prints each copy itself
    gi->resolution = printer->resolution();
    // Taken before the move below empties the unique_ptr. The printer itself stays at the same
    // address, owned by the Impl.
    QPrinter* chosen = printer.get();
    gi->abortPrinter = [chosen] { chosen->abort(); };
    gi->pdf = std::move(printer);
    gi->pdfPainter = std::make_unique<QPainter>();
    // When this throws, the setup already holds the choices the user accepted.
    if (!gi->pdfPainter->begin(gi->pdf.get())) throw IOException("cannot open the printer or its file");
    return std::make_shared<Graphics>(std::move(gi));
}

}  // namespace plat
