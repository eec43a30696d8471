// The printer dialogs with the asking canvas asleep.
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/print/PrintDialogs.h"
#include "store/fileUtils.h"

namespace fileUtils {

namespace {

// Puts the event's canvas to sleep for its lifetime; wakes it also when the
// dialog throws. The canvas is read from the event again at the end: a
// canvas that went while the dialog was up has cleared it.
class CanvasAsleep {
public:
    explicit CanvasAsleep(const uiEventRef& event) : event_(event) {
        if (event_ && event_->stage) event_->stage->sleep();
    }
    ~CanvasAsleep() {
        if (event_ && event_->stage) event_->stage->wake();
    }
    CanvasAsleep(const CanvasAsleep&) = delete;
    CanvasAsleep& operator=(const CanvasAsleep&) = delete;

private:
    uiEventRef event_;
};

}  // namespace

bool printerPageSetupDiabox(const uiEventRef& event, plat::PrinterSetup& setup) {
    CanvasAsleep asleep(event);
    return plat::ShowPageSetupDialog(setup);
}

bool printerPageSetupDiabox(const uiEventRef& event, plat::PrinterSetup& setup, const plat::ContentArea& keepClear) {
    CanvasAsleep asleep(event);
    return plat::ShowPageSetupDialog(setup, keepClear);
}

plat::GraphicsRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup) {
    CanvasAsleep asleep(event);
    return plat::ShowPrintDialog(setup);
}

plat::GraphicsRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup, int32_t pageCount) {
    CanvasAsleep asleep(event);
    return plat::ShowPrintDialog(setup, pageCount);
}

plat::GraphicsRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup, const plat::PrintOffer& offer) {
    CanvasAsleep asleep(event);
    return plat::ShowPrintDialog(setup, offer);
}

}  // namespace fileUtils
