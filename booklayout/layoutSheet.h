#pragma once
// One printed face of a sheet of paper: the book pages on its left and right
// halves (indices into the layout view's pages, -1 for none; with one page
// per sheet only the left is used). In a cover sheet the halves are markers:
// 1 or more puts the back cover on the left, the front cover on the right.
#include <array>
#include <cstdint>
#include <memory>

#include "booklayout/paperInfo.h"
#include "canvas/uiEvent.h"
#include "foundation/bGraphics.h"

class layoutSheet;
using layoutSheetRef = std::shared_ptr<layoutSheet>;

class layoutSheet {
public:
    std::array<int32_t, 2> page{-1, -1};

    layoutSheet() = default;
    virtual ~layoutSheet() = default;
    static layoutSheetRef make() { return std::make_shared<layoutSheet>(); }
    static layoutSheetRef make(int32_t left, int32_t right) {
        auto s = make();
        s->page = {left, right};
        return s;
    }

    // On screen only: the paper (in the warning colour when a margin lies in
    // the unprintable border), its outline, the printable area (ringed in red
    // on a warning). The pages are drawn by the caller. An absent paper
    // raises plat::NilObjectException.
    virtual void drawSheet(const uiEventRef& ev, const bGraphicsRef& g, int32_t x, int32_t y,
                           const paperInfoRef& paper);
};
