#pragma once
// The printer's paper in the book's editing units (pixels at the editing
// resolution, 96 per inch): the paper, its printable area, the unprintable
// strip on each side, and the two warnings that a margin of the book lies in
// such a strip (written by layoutInfo::preparePage).
#include <array>
#include <cstdint>
#include <memory>

namespace plat {
class PrinterSetup;
}

class paperInfo;
using paperInfoRef = std::shared_ptr<paperInfo>;

// What prepare reads of a printer setup, in printer dots: the resolutions,
// the printable area, the paper, and the paper's top-left corner relative to
// the printable area (zero or negative).
struct paperSetupNumbers {
    double horizontalResolution = 0;
    double verticalResolution = 0;
    double width = 0;       // printable area
    double height = 0;
    double pageWidth = 0;   // paper
    double pageHeight = 0;
    double pageLeft = 0;
    double pageTop = 0;
};

class paperInfo {
public:
    double width = 0;
    double height = 0;
    std::array<double, 2> limX{0, 0};  // unprintable strip: left, right
    std::array<double, 2> limY{0, 0};  // top, bottom
    double inWidth = 0;
    double inHeight = 0;
    bool alertOutsideH = false;
    bool alertOutsideV = false;

    paperInfo() = default;
    virtual ~paperInfo() = default;
    static paperInfoRef make() { return std::make_shared<paperInfo>(); }

    // Every length from the setup's numbers; the flags are left alone. A
    // resolution or editing resolution that is not positive leaves every
    // length 0 and writes a trace line.
    virtual void prepare(const paperSetupNumbers& setup, int32_t editingRes);
    virtual void prepare(const plat::PrinterSetup& setup, int32_t editingRes);

    // The numbers prepare reads of a printer setup.
    static paperSetupNumbers numbersOf(const plat::PrinterSetup& setup);
};
