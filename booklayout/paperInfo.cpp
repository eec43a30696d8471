/*
 * Converts a printer setup from dots into editing units. numbersOf copies the setup into plain
 * numbers, and prepare does the arithmetic on those alone, so it can also run without a printer.
 */
#include "booklayout/paperInfo.h"

#include "foundation/trace.h"
#include "platform/core/PrinterSetup.h"
#include "platform/base/Strings.h"

paperSetupNumbers paperInfo::numbersOf(const plat::PrinterSetup& setup) {
    paperSetupNumbers n;
    n.horizontalResolution = setup.horizontalResolution();
    n.verticalResolution = setup.verticalResolution();
    n.width = setup.pageWidth();
    n.height = setup.pageHeight();
    n.pageWidth = setup.paperWidth();
    n.pageHeight = setup.paperHeight();
    // The setup measures the printable page from the paper's edge; here the
    // paper's corner is measured from the printable page.
    n.pageLeft = -double(setup.pageLeft());
    n.pageTop = -double(setup.pageTop());
    return n;
}

void paperInfo::prepare(const plat::PrinterSetup& setup, int32_t editingRes) { prepare(numbersOf(setup), editingRes); }

void paperInfo::prepare(const paperSetupNumbers& s, int32_t editingRes) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(s.horizontalResolution > 0) || !(s.verticalResolution > 0) || editingRes <= 0) {
        width = height = inWidth = inHeight = 0;
        limX = {0, 0};
        limY = {0, 0};
        trace::put("paperInfo.prepare: no usable resolution (" + plat::Str(s.horizontalResolution) + " x " +
                   plat::Str(s.verticalResolution) + " at " + plat::Str(double(editingRes)) + ")");
        return;
    }
    // Dots per editing unit, for each axis: 300 dots per inch at 96 gives 3.125.
    const double sx = s.horizontalResolution / editingRes;
    const double sy = s.verticalResolution / editingRes;
    inWidth = s.width / sx;
    inHeight = s.height / sy;
    width = s.pageWidth / sx;
    height = s.pageHeight / sy;
    // At 3.125, a pageLeft of -75 gives a left strip of 24. Paper of 2550 dots is 816 wide and a
    // printable 2400 is 768, leaving 24 on the right.
    limX[0] = -s.pageLeft / sx;
    limX[1] = width - (inWidth + limX[0]);
    limY[0] = -s.pageTop / sy;
    limY[1] = height - (inHeight + limY[0]);
}
