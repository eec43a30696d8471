/*
 * Ties a document object to its stored record and supplies the default behaviour of objects.
 * Linking starts either from an identifier (setPID) or from a record already at hand (pSTUFF), and
 * both ways end in linkStuff, which settles the class code in kind. Most event and style methods
 * do nothing by default. Bounds are null by default, and both touch tests then answer false.
 */
#include "docframe/kivObject.h"

#include "docframe/kivList.h"
#include "docframe/kivView.h"
#include "editing/uiEditor.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

void kivObject::setPID(const ddIDRef& id) {
    toolSheep = true;
    // A record is kept only when the new identifier is the same as the present one; otherwise it
    // is marked dead and dropped first. A null identifier thus just unlinks the object.
    if (stuff && (!id || !privID || !privID->sameAs(id.get()))) linkNone();
    if (!id) return;
    if (!stuff) stuff = ddStuff::make();
    privID = id;
    stuff->setGather(privID);
    linkStuff();
}

// Null changes nothing here, while in setPID it unlinks. The record held before is replaced
// without being marked dead.
void kivObject::pSTUFF(const ddStuffRef& view) {
    if (!view) return;
    privID = view->owner();
    stuff = view;
    toolSheep = true;
    linkStuff();
}

void kivObject::linkNone() {
    if (!stuff) return;
    // The record must be marked before the pointer is cleared, as it cannot be reached from here
    // afterwards.
    stuff->markDead(true);
    stuff = nullptr;
    privID = nullptr;
}

void kivObject::linkStuff() {
    plat::require(stuff, "kivObject.linkStuff: the object is not linked");
    // The object's own code serves as the default of the lookup and as the replacement below. A
    // class code found in the record wins over it.
    pClassIDRef mine = myKind();
    plat::Variant stored = stuff->at("CLASS", plat::Variant(mine));
    if (auto code = stored.objectAs<pClassID>()) {
        kind = code;
        return;
    }
    // Only a damaged or foreign file holds something else: the class's own code replaces it.
    trace::put("kivObject.linkStuff: the value under CLASS is no class code; " + myName() + " takes its own");
    stuff->setAt("CLASS", plat::Variant(mine));
    kind = mine;
}

void kivObject::linkMarkDead(bool dead) {
    if (stuff) stuff->markDead(dead);
}

pClassIDRef kivObject::myKind() {
    // A kind already set, such as one read from an earlier record, is returned unchanged.
    if (!kind) kind = pClassID::make("vOBJ");
    return kind;
}

void kivObject::setSelected(bool flag) {
    // dontSelect freezes the flag both ways: a request to deselect is ignored too.
    if (!dontSelect) isSelected = flag;
}

void kivObject::moveTo(double x, double y) {
    // The point is changed in place, so whoever shares it sees the move. Bounds are recalculated
    // even without a point.
    if (loc) loc->becomes(x, y);
    recalcBounds();
}

bRectRef kivObject::getBounds() { return nullptr; }

bool kivObject::isTouchedBy(const bRectRef& r) {
    bRectRef b = getBounds();
    return b && r && r->intersects(b);
}

bool kivObject::isTouchedBy(const bPointRef& p) {
    bRectRef b = getBounds();
    return b && p && b->contains(p);
}

void kivObject::styleApply(const uiEventRef&, const someParamsRef&) {}
someParamsRef kivObject::styleExtract(const uiEventRef&, const someParamsRef&) { return nullptr; }

bool kivObject::focusGetting(const uiEventRef& ev) {
    std::shared_ptr<kivView> v = view();
    if (!v) return false;
    v->scrollForEditor(ev, getBounds(), hasEditor(ev));
    return true;
}

void kivObject::focusLoosing(const uiEventRef&) {}
bool kivObject::keyDown(const uiEventRef&, const std::string&) { return false; }
void kivObject::nextBlinking(const uiEventRef&, bool) {}
bool kivObject::mouseWheel(const uiEventRef&, int32_t, int32_t) { return false; }

std::string kivObject::myName() {
    if (!privID) return "<none>";
    return "<" + plat::Str(int64_t(privID->no())) + ">";
}

void kivObject::dump(const std::string& prefix) { trace::put(prefix + myName()); }

// kivList::orderToFront arrives here for each object, and the list then does the moving. The
// object must be owned by a shared_ptr, or shared_from_this fails.
void kivObject::orderToFront(const kivListRef& list) {
    if (list) list->orderToFrontInList(std::static_pointer_cast<kivObject>(shared_from_this()));
}

std::shared_ptr<uiEditor> kivObject::hasEditor(const uiEventRef&) { return nullptr; }

kivObjectRef kivObject::clone() {
    // The copy gets neither privID nor stuff, so it starts without a link to the original's
    // record.
    auto c = kivObject::make();
    c->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
    return c;
}

void kivObject::becomes(const kivObjectRef& other) { beKivObject(other); }

void kivObject::beKivObject(const kivObjectRef& other) {
    plat::require(other);
    category = other->category;
    // Coordinates are copied, not the point itself, so the two objects move independently. If
    // either lacks a point, this object's position stays as it is.
    if (loc && other->loc) loc->becomes(other->loc->x, other->loc->y);
    myView = other->myView;
    dontSelect = other->dontSelect;
    dontDrag = other->dontDrag;
    // Selection and the two flight flags are states of the moment and start afresh instead of
    // being copied.
    isSelected = false;
    flewedOver = false;
    flyAround = false;
    toolSheep = true;
}

bool kivObject::dropAcceptable(const uiListRef&) { return false; }
void kivObject::dropReceive(const uiListRef&) {}
