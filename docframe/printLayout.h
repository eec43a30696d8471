#pragma once
// How a view's content falls on printed pages: its width fills the
// printable width, and it is cut into horizontal slices, one a page, between
// a header band and a footer band, with a reserve below each slice where an
// object crossing the slice's end may reach.
//
// The bands are measured on paper, in the page frame (96ths of an inch):
// kBandHeight for the header and the footer, kReserveHeight for the reserve.
// They are converted to content units, so that the header and footer, which
// are painted over the page in the page frame, never cover any part of a
// slice, whatever the content's scale; and the slice stays positive for a
// narrow or empty view.
#include <cstdint>

#include "foundation/bRect.h"

struct printLayout {
    static constexpr double kBandHeight = 48;
    static constexpr double kReserveHeight = 30;

    double base = 1;      // page frame zoom: printer dots per 96th of an inch
    double fit = 1;       // content zoom: the content's width fills the page
    double header = 0;    // the bands in content units
    double footer = 0;
    double reserve = 0;
    double worldWidth = 0, worldHeight = 0;  // the page in content units
    double slice = 0;     // one page's content height (S), in content units
    int32_t pages = 1;
    // The page frame's origin (the page's centre) and the content
    // transform's offsets for the first page, in printer dots.
    int32_t frameSX = 0, frameSY = 0;
    int32_t contentSX = 0, contentSY = 0;

    // For a printable page of width x height dots at that resolution
    // (dots an inch) and the content's bounds.
    static printLayout make(int32_t resolution, int32_t width, int32_t height, const bRect& bounds);
    // The number of pages for content that high, cut in slices of that
    // height; a remainder shorter than the reserve gets no page of its own.
    static int32_t pageCount(double contentHeight, double slice, double reserve);
};
