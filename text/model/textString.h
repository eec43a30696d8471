#pragma once
// A styled run: a text whose characters share one character style (held by
// reference), with a cache of its last measures. A run whose text begins
// with the form feed (character 12) is a page-break run: that character
// counts in positions but is never measured.
#include <memory>
#include <string>

#include "foundation/bGraphics.h"
#include "platform/gfx/GraphicsFwd.h"
#include "text/model/textStyle.h"

class textString;
using textStringRef = std::shared_ptr<textString>;

class textString : public plat::Object, public std::enable_shared_from_this<textString> {
public:
    std::string tData;    // the text, UTF-8
    textStyleRef tStyle;  // shared; may be absent
    // Measures of the last call that filled them (world units).
    double lastW = 0;     // whole run, without a leading page break
    double lastH = 0;
    double lastA = 0;
    double lastSUBW = 0;  // width of lastTSUB
    std::string lastTSUB; // the part last measured or drawn

    textString() = default;
    textString(std::string text, textStyleRef style) : tData(std::move(text)), tStyle(std::move(style)) {}
    virtual ~textString() = default;

    static textStringRef make(std::string text = {}, textStyleRef style = nullptr) {
        return std::make_shared<textString>(std::move(text), std::move(style));
    }

    // Positions and counts are 1-based characters; a start below 1 counts as 1.
    // Removes the characters in place and gives the run itself, or gives nil
    // (the run unchanged) when the range covers the whole run.
    virtual textStringRef clear(int start, int count);
    // A new run with those characters and the same style; nil when the range
    // lies outside the run.
    virtual textStringRef copy(int start, int count) const;
    // Takes the other's style object, text, lastW and lastSUBW; nothing when absent.
    virtual void becomes(const textStringRef& other);
    // The other run's style object; nothing when the other is absent.
    virtual void pasteStyle(const textStringRef& other);
    virtual void dump(const std::string& prefix) const;
    // Appends the other's text when the styles allow: with strict, both must
    // have a style and be the same; without, an unstyled other always joins.
    // An absent other raises NilObjectException.
    virtual bool merge(const textStringRef& other, bool strict);
    int length() const;
    // The style object itself (may be absent).
    virtual void pasteStyle(const textStyleRef& style);
    // A new run with the characters, which leave this run; nil as copy.
    virtual textStringRef cut(int start, int count);
    // The 1-based offset, within start..start+count-1, at the distance x from
    // its left edge (nearest: the nearer character edge). Fills lastSUBW and
    // lastTSUB with what lies left of it. 0 without a surface.
    virtual int vLoc2Char(const bGraphicsRef& g, double x, int start, int count, bool nearest, bool apply);
    // Width in pixels of the first n characters on that Graphics (the
    // measuring surface when absent), at the plain size.
    virtual int vChar2Loc(const plat::GraphicsRef& graphics, int n);
    // Draws characters start..start+count-1 with the baseline at (x, y).
    virtual void vDraw(const bGraphicsRef& g, double x, double y, int start, int count, bool apply);
    // Draws the whole run, a leading page break left out.
    virtual void vDraw(const bGraphicsRef& g, double x, double y, bool apply);
    int vChar2Loc(int n) { return vChar2Loc(plat::GraphicsRef(), n); }
    int vLoc2Char(const bGraphicsRef& g, double x, bool nearest) { return vLoc2Char(g, x, 1, length(), nearest, true); }
    // Style applied, then lastW, lastH, lastA measured.
    virtual void vCalcStyle(const bGraphicsRef& g);
    // Style applied, then lastH, lastA measured.
    virtual void vApplyStyle(const bGraphicsRef& g);
    // "[text] .. style"
    virtual std::string toStr() const;
    // The text goes after the first `after` characters (0: first).
    virtual void insert(int after, const std::string& text);
    // As copy, without the range tests: may hold an empty text.
    virtual textStringRef copyBlindly(int start, int count) const;
    // The run as HTML (htmlFragments.cpp): its text escaped, between the tags
    // of its bold, italic and underline (the underline only when linkPrefix
    // is empty, that is outside a link); a leading page break left out. A
    // run without style is its escaped text alone.
    virtual std::string toHtml(const std::string& linkPrefix) const;

    bool isPageBreak() const { return !tData.empty() && tData[0] == '\f'; }
};
