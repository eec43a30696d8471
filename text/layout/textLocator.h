#pragma once
// One position in a laid-out text: the character, the paragraph and line
// that hold it, the caret point and line height, and the styles found there.
// It serves as caret, selection anchor, hit answer and resume point of page
// drawing. It does not follow edits: whoever changes the character or the
// point leaves a refresh request that the owner resolves before drawing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

class textPresenter;
using textPresenterRef = std::shared_ptr<textPresenter>;
class textLocator;
using textLocatorRef = std::shared_ptr<textLocator>;

class textLocator : public plat::Object {
public:
    textPresenterRef src;     // the text the position was last computed in
    int32_t wrapLine = 0;     // line in the paragraph; paging: first line not drawn
    double y = 0;             // top of the line from the text's top; paging: top of the next line
    double x = 0;             // caret before ch, from the text's left edge
    double h = 0;             // line height; paging: height used by the current paragraph
    int32_t ch = 0;           // 1-based character in the whole text (CR counted)
    bool inactive = false;    // paging: page full; anchor: no selection
    int32_t pgiNo = 0;        // paragraph; paging: where the next page resumes
    // 0 up to date, 1 ch valid (point to compute), 2 point valid (ch to compute).
    int32_t pleaseRefresh = 0;
    textStyleRef peekTxStyle;
    paragStyleRef peekPgStyle;

    textLocator() = default;
    // A copy; a pending request of the other is not copied.
    explicit textLocator(const textLocatorRef& other);
    virtual ~textLocator() = default;
    static textLocatorRef make() { return std::make_shared<textLocator>(); }
    static textLocatorRef make(const textLocatorRef& other) { return std::make_shared<textLocator>(other); }

    // Everything but pleaseRefresh.
    virtual void becomes(const textLocatorRef& other);
    // Everything, pleaseRefresh included, bound to the given text instead.
    virtual void becomes(const textLocatorRef& other, const textPresenterRef& presenter);
    virtual void moveBy(double dx, double dy);
    virtual void setCH(int32_t newCh);
    virtual void setXY(double newX, double newY);
    virtual void needChar2Loc() { pleaseRefresh = 1; }
    // "CHLOC:[    ch    ] inactive style"
    virtual std::string toStr() const;
    virtual void dump() const;
};
