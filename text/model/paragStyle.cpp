/*
 * Fills a paragraph style with defaults, copies one style into another, stores values handed in
 * and renders them as one line of text. Both constructors leave the work to default_ or becomes,
 * so a new style starts either from the defaults or from another style's values. The tab lists are
 * copied element by element, so changing one style's tabs leaves the other's as they were.
 */
#include "text/model/paragStyle.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace {
const char* tf(bool v) { return v ? "True" : "False"; }
}  // namespace

paragStyle::paragStyle() { default_(*this); }

paragStyle::paragStyle(const paragStyleRef& other) {
    if (other) becomes(other);
    else default_(*this);
}

void paragStyle::default_(paragStyle& style) {
    style.dxLeft = style.dxRight = style.dxFirst = 0;
    style.dyBefore = style.dyAfter = style.dyLine = 0;
    style.align = 1;
    style.name.clear();
    style.pageFeed = false;
    style.ID = 0;
    style.tabsX.clear();
    style.tabsI.clear();
}

void paragStyle::becomes(const paragStyleRef& other) {
    // The self test is needed: assigning a vector from its own range is undefined behaviour.
    if (!other || other.get() == this) return;
    align = other->align;
    dxFirst = other->dxFirst;
    dxLeft = other->dxLeft;
    dxRight = other->dxRight;
    dyBefore = other->dyBefore;
    dyAfter = other->dyAfter;
    dyLine = other->dyLine;
    name = other->name;
    tabsX.assign(other->tabsX.begin(), other->tabsX.end());
    tabsI.assign(other->tabsI.begin(), other->tabsI.end());
    ID = other->ID;
}

std::string paragStyle::toStr() const {
    std::string s = "<" + name + "> DX.1LR:" + plat::Str(dxFirst) + "," + plat::Str(dxLeft) + "," +
                    plat::Str(dxRight) + " DY.BAL:" + plat::Str(dyBefore) + "," + plat::Str(dyAfter) + "," +
                    plat::Str(dyLine) + " ALIGN=" + plat::Str(align) + " PF=" + tf(pageFeed);
    if (ID != 0) s += "[ ID = " + plat::Str(ID) + " ]";
    return s;
}

void paragStyle::set(double first, double left, double right, double before, double after, double line,
                     int32_t alignment, bool feed) {
    dxFirst = first;
    dxLeft = left;
    dxRight = right;
    dyBefore = before;
    dyAfter = after;
    dyLine = line;
    // Values outside the range go to the nearer end: 0 is stored as 1, 7 as 3.
    align = std::max(1, std::min(3, alignment));
    pageFeed = feed;
}
