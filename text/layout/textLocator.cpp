/*
 * Copies, shifts and re-aims a text position. setCH and setXY each change one side of it and leave
 * pleaseRefresh at 1 or 2 to tell which side now holds.
 */
#include "text/layout/textLocator.h"

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

textLocator::textLocator(const textLocatorRef& other) { becomes(plat::require(other)); }

void textLocator::becomes(const textLocatorRef& other) {
    plat::require(other);
    ch = other->ch;
    h = other->h;
    inactive = other->inactive;
    pgiNo = other->pgiNo;
    src = other->src;
    wrapLine = other->wrapLine;
    x = other->x;
    y = other->y;
    peekTxStyle = other->peekTxStyle;
    peekPgStyle = other->peekPgStyle;
}

void textLocator::becomes(const textLocatorRef& other, const textPresenterRef& presenter) {
    becomes(other);
    // The shorter copy leaves the request out, so it is taken over here; src follows because that
    // copy has just set it to the other's text.
    pleaseRefresh = other->pleaseRefresh;
    src = presenter;
}

// Shifts the point alone and raises no request.
void textLocator::moveBy(double dx, double dy) {
    x += dx;
    y += dy;
}

void textLocator::setCH(int32_t newCh) {
    ch = newCh;
    pleaseRefresh = 1;
}

void textLocator::setXY(double newX, double newY) {
    x = newX;
    y = newY;
    pleaseRefresh = 2;
}

std::string textLocator::toStr() const {
    return "CHLOC:[    " + plat::Str(ch) + "    ] " + (inactive ? "True" : "False") + " " +
           (peekTxStyle ? peekTxStyle->toStr() : std::string("PEEK=NIL"));
}

void textLocator::dump() const { trace::put(toStr()); }
