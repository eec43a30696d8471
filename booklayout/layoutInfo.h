#pragma once
// The geometry and printing choices of one story's book: margins, pages per
// sheet, one- or two-sided printing, the width of a page's text area and its
// five text heights (one per page style), one page's paper, the editing
// resolution, which faces to print and the two covers. Every length is a
// double in editing units (pixels at editingRes units per inch).
#include <array>
#include <cstdint>
#include <memory>

#include "booklayout/paperInfo.h"

class layoutInfo;
using layoutInfoRef = std::shared_ptr<layoutInfo>;

class layoutInfo {
public:
    static constexpr int32_t kStyles = 5;

    bool rectoVerso = false;
    // [0] the binding-side margin of a recto page (the left one), [1] the
    // outer one; a verso page has them mirrored.
    std::array<double, 2> margHoriz{0, 0};
    std::array<double, 2> margVerti{0, 0};  // top, bottom
    int32_t pagesBySheet = 1;
    double fontScale = 1.0;  // kept and stored, read by no layout
    double pageWidth = 0;
    std::array<double, kStyles> pageHeight{0, 0, 0, 0, 0};
    double margBetween = 0;
    double editingRes = 0;
    double paperPageWidth = 0;
    double paperPageHeight = 0;
    int32_t whichSheetsToPrint = 0;  // 0 all, 1 fronts, 2 backs; never stored
    bool withCover = false;
    bool withBack = false;

    // The defaults at the resolution (units per inch).
    explicit layoutInfo(int32_t res);
    virtual ~layoutInfo() = default;
    static layoutInfoRef make(int32_t res) { return std::make_shared<layoutInfo>(res); }

    // pagesBySheet clamped to 1..2, then the page sizes from the paper and
    // the paper's two alert flags (with their trace lines). An absent paper
    // raises plat::NilObjectException once the clamp is done.
    virtual void preparePage(const paperInfoRef& paper);
    // Editing units for inches, and for typographic points (72 an inch),
    // rounded to the nearest, halves away from zero.
    virtual int32_t inch2pix(double inches) const;
    virtual int32_t pt2pix(int32_t points) const;
    // Every field of the other, arrays element by element. An absent other
    // raises plat::NilObjectException.
    virtual void becomes(const layoutInfoRef& other);
    void becomes(const layoutInfo& other);
};
