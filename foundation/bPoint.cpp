/*
 * Copies, adds, subtracts and compares points by value: the numbers of the other point are read
 * and no pointer to it is kept. An absent operand raises, except in the comparison, which answers
 * -1.
 */
#include "foundation/bPoint.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

bPoint::bPoint(const bPointRef& other) {
    plat::require(other);
    becomes(other);
}

int32_t bPoint::xi() const { return plat::toInt32(x); }
int32_t bPoint::yi() const { return plat::toInt32(y); }

void bPoint::becomes(const bPointRef& other) {
    plat::require(other);
    x = other->x;
    y = other->y;
}

void bPoint::becomes(double px, double py) {
    x = px;
    y = py;
}

void bPoint::isAdditionOf(const bPointRef& a, const bPointRef& b) {
    plat::require(a);
    plat::require(b);
    // Each axis is finished in one statement, so this point may also be an operand: (1, 2) plus
    // (3, 4) gives (4, 6).
    x = a->x + b->x;
    y = a->y + b->y;
}

void bPoint::isSubstractionOf(const bPointRef& a, const bPointRef& b) {
    plat::require(a);
    plat::require(b);
    x = a->x - b->x;
    y = a->y - b->y;
}

int32_t bPoint::operator_compare(const bPointRef& other) const {
    if (!other) return -1;
    return (other->x == x && other->y == y) ? 0 : -1;
}

std::string bPoint::toStr() const { return "[" + plat::Str(x) + "," + plat::Str(y) + "] "; }
