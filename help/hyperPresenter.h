#pragma once
// One help page: a laid-out styled text with the page's code, the code of its
// parent index page and a group number. Page builders fill it through the
// small builder interface below; nothing is laid out until
// recalcWrapOrWidth, which a builder calls last.
#include <cstdint>
#include <memory>
#include <string>

#include "help/hyperString.h"
#include "platform/core/Object.h"
#include "text/layout/textPresenter.h"

class hyperPresenter;
using hyperPresenterRef = std::shared_ptr<hyperPresenter>;

class hyperPresenter : public plat::Object {
public:
    textPresenterRef txtPres;  // the page's text, owned
    int32_t subGroup = 0;      // given at creation; nothing reads it
    std::string indexCode;     // the parent index page; empty for a top page
    std::string pageCode;      // the page's own code

    // An empty page text: no paragraph, wrap off, width 0, no default style.
    hyperPresenter();
    ~hyperPresenter() override = default;
    static hyperPresenterRef make() { return std::make_shared<hyperPresenter>(); }

    // The link run under the point (in the coordinates of the surface the
    // page was last drawn on): the first in paragraph, then run order; nil
    // when none.
    virtual hyperStringRef Loc2Url(int32_t x, int32_t y) const;
    // Appends an empty paragraph (in the style when one is given) and gives
    // its index; -1 without a page text.
    virtual int32_t addPrep(const paragStyleRef& style);
    // Appends a paragraph of one plain run; absent styles leave the page's
    // defaults to apply. An empty text gives a paragraph of one empty run.
    virtual void addQuick(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle);
    // Appends a plain run / the run object itself to the paragraph at index,
    // which must exist (OutOfBoundsException otherwise).
    virtual void addQuickStr(int32_t index, const std::string& text, const textStyleRef& charStyle);
    virtual void addQuickTxt(int32_t index, const textStringRef& run);
    // Stores the width; no layout.
    virtual void setWidth(int32_t pixels);
    // Lays the whole page text out again for its wrap flag and width.
    virtual void recalcWrapOrWidth();
    // The page text's default styles (either may be absent); no restrictions.
    virtual void defaultStyle(const paragStyleRef& style, const textStyleRef& charStyle);
    // Stores the wrap flag; no layout.
    virtual void setWrap(bool flag);
    // The page as an HTML fragment: one paragraph element per paragraph,
    // each followed by the platform's line end.
    virtual std::string exportAsHTML(const std::string& linkPrefix) const;

private:
    paragObj& paragraphAt(int32_t index) const;
};
