// The printer dialogs with the asking canvas asleep.
#include "docframe/printerDialogs.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/trace.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintDialogs.h"
#include "platform/print/PrinterReach.h"
#include "platform/base/Strings.h"

namespace fileUtils {

std::string LastPrintSettingsText;

void dumpPrinterSetup(const plat::PrinterSetup& setup) {
    auto n = [](int32_t v) { return plat::Str(int64_t(v)); };
    trace::put("  PageLeft =" + n(setup.pageLeft()));
    trace::put("  PageTop  =" + n(setup.pageTop()));
    trace::put("  PageHeight =" + n(setup.pageHeight()));
    trace::put("  PageWidth  =" + n(setup.pageWidth()));
    trace::put("  Height =" + n(setup.paperHeight()));
    trace::put("  Width  =" + n(setup.paperWidth()));
    trace::put("  Computed height =" + n(setup.paperHeight() - 2 * setup.pageTop()));
    trace::put("  Computed width  =" + n(setup.paperWidth() - 2 * setup.pageLeft()));
    trace::put("  RESOLUTION: " + n(setup.horizontalResolution()) + ", " + n(setup.verticalResolution()));
}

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

plat::PrintJobRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup) {
    CanvasAsleep asleep(event);
    return plat::ShowPrintDialog(setup);
}

plat::PrintJobRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup, int32_t pageCount) {
    CanvasAsleep asleep(event);
    return plat::ShowPrintDialog(setup, pageCount);
}

plat::PrintJobRef printerOpenDiabox(const uiEventRef& event, plat::PrinterSetup& setup, const plat::PrintOffer& offer) {
    CanvasAsleep asleep(event);
    return plat::ShowPrintDialog(setup, offer);
}

bool printerAnswersOrFileChosen(std::optional<plat::PrintChoices>& last) {
    // The printer the dialog would open on: the story's last one, or, for
    // its first print, the person's default printer. A last print to a file
    // names none: the person chose the file.
    const std::string printer = last ? last->printer : plat::usersDefaultPrinter();
    if (printer.empty() || plat::printerAnswers(printer)) return true;
    trace::put("print: the printer " + printer + " does not answer");
    plat::MessageBoxRequest ask;
    ask.icon = plat::MessageBoxIcon::Caution;
    ask.text = MU("printNoPrinter1") + printer + MU("printNoPrinter2");
    ask.buttons = {MU("bYes"), MU("bCancel")};
    ask.defaultButton = 0;
    ask.cancelButton = 1;
    if (plat::ShowMessageBox(ask) != 0) {
        trace::put("print: not printed, the person did not want a PDF file");
        return false;
    }
    // The dialog opens on a PDF file, the last print's other choices kept.
    if (last) {
        last->printer.clear();
        last->queueOptions.clear();
    }
    return true;
}

}  // namespace fileUtils
