#pragma once
// The layout of one paragraph: its lines and their segments (pieces of one
// run on one line), its height and its unwrapped width, written by the line
// breaker. One walker places the lines from the paragraph style (spacing,
// indents, alignment) to draw them, to map a point to a character and back,
// and to fill pages. Positions are relative to the paragraph's top-left
// corner given by the caller; coordinates are converted to whole numbers
// (fraction dropped) before the walk.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/bGraphics.h"
#include "platform/core/Object.h"
#include "text/model/paragObj.h"

class textPresenter;
class textLocator;
using textLocatorRef = std::shared_ptr<textLocator>;
class paragPresenter;
using paragPresenterRef = std::shared_ptr<paragPresenter>;

class paragPresenter : public plat::Object {
public:
    // One wrapped line as laid out: the offset of its first character in
    // the paragraph (from 0), its characters, its top from the paragraph's
    // top (its space before included) and its height.
    struct lineShape {
        int32_t start = 0, chars = 0;
        double top = 0, height = 0;
        bool operator==(const lineShape&) const = default;
    };
    std::vector<double> lnW;       // per line: width of its text
    std::vector<int32_t> segTS;    // per segment: run index
    std::vector<double> lnASC;     // per line: ascent
    std::vector<double> lnH;       // per line: height
    double height = 0;             // whole paragraph, spacing before and after included
    std::vector<int32_t> segAT;    // per segment: 1-based start in its run
    double widthUnwrap = 0;        // sum of the line widths
    std::vector<int32_t> lnWRAP;   // per line: index of its last segment
    std::vector<int32_t> segLON;   // per segment: number of characters

    paragPresenter() = default;
    virtual ~paragPresenter() = default;
    static paragPresenterRef make() { return std::make_shared<paragPresenter>(); }

    int32_t lineCount() const { return int32_t(lnWRAP.size()); }
    // Characters of the paragraph's lines: its length without the CR, read
    // from the segments instead of counting the runs' characters.
    int32_t segmentChars() const {
        int32_t n = 0;
        for (int32_t k : segLON) n += k;
        return n;
    }

    // Draws the paragraph with its top-left corner at (x, y); crop 0 draws
    // lines whole, another value cuts each line at that width. Skipped when
    // the text has a width and the paragraph lies out of view.
    virtual void draw(const bGraphicsRef& g, textPresenter& src, const paragObj& paragraph, double x, double y,
                      double crop);
    // The locator at the character under (px, py); ch counts from the paragraph's start.
    virtual void loc2char(textPresenter& src, const paragObj& paragraph, double x, double y, double px, double py,
                          textLocator& locator);
    // The locator at character ch of the paragraph (1-based).
    virtual void char2loc(textPresenter& src, const paragObj& paragraph, double x, double y, int32_t ch,
                          textLocator& locator);
    // The lines from the locator's wrapLine that fit into room, drawn when g
    // is given; the locator records where the next page resumes. With
    // firstOnPage, the first line placed is placed even when it is taller
    // than the room, so that every page progresses.
    virtual void drawInto(const bGraphicsRef& g, textPresenter& src, const paragObj& paragraph, double x, double y,
                          double room, textLocator& locator, bool firstOnPage = false);
    // Lays the paragraph out into this object through the text's line breaker.
    virtual void recalc(textPresenter& src, const paragObj& paragraph);
    virtual void dumpSEG(int32_t n) const;
    // The lines as the walker places them (in the paragraph's own style).
    std::vector<lineShape> lineShapes(const textPresenter& src, const paragObj& paragraph) const;

    // The walker: mode 0 draw (a = crop), 1 point to character (a, b the
    // point), 2 character to point (ch), 3 page (b = room).
    virtual void BigLoopManyPurposes(const bGraphicsRef& g, textPresenter& src, const paragObj& paragraph, int32_t x,
                                     int32_t y, int32_t a, int32_t b, int32_t ch, textLocator* locator, int32_t mode,
                                     bool firstOnPage = false);
    // Lines drawn so far on any surface, every presenter together (for
    // tests of what a redraw lays out).
    static uint64_t linesDrawn();
    virtual void drawOneLine(const bGraphicsRef& g, const paragObj& paragraph, const textStyleRef& ts, int32_t from,
                             int32_t to, double x, double baseline, double crop);
    virtual void loc2charOneLine(const bGraphicsRef& g, const paragObj& paragraph, const textStyleRef& ts,
                                 int32_t from, int32_t to, double x, double px, textLocator& locator);
    virtual void char2locOneLine(const bGraphicsRef& g, const paragObj& paragraph, const textStyleRef& ts,
                                 int32_t from, int32_t to, double x, int32_t ch, bool isLast, textLocator& locator);
    virtual int32_t nbCharOneLine(int32_t from, int32_t to) const;
};
