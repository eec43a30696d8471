/*
 * Ties a picture part to a value among its owner's properties, so that both use one object. The
 * owner must be reachable through resp and already linked, or plat::require stops the call.
 */
#include "docframe/kivBitmapObjectPart.h"

#include "docframe/kivObject.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "store/pBitmap.h"

uiBitmapEditorRef kivBitmapObjectPart::clone() {
    auto c = kivBitmapObjectPart::make();
    c->becomes(selfBitmap());
    return c;
}

void kivBitmapObjectPart::linkStuff(const std::string& key, const bPointRef& location) {
    plat::require(location, "kivBitmapObjectPart.linkStuff: no location");
    loc = bPoint::make(location->x, location->y);
    active();
    auto owner = std::dynamic_pointer_cast<kivObject>(resp.lock());
    plat::require(owner, "kivBitmapObjectPart.linkStuff: the owner is no document object");
    ddStuffRef stuff = plat::require(owner->stuff, "kivBitmapObjectPart.linkStuff: the owner is not linked");
    plat::Variant stored = stuff->at(key);
    auto value = stored.objectAs<pBitmap>();
    if (!value) {
        if (!stored.isNil()) trace::put("kivBitmapObjectPart: the value under " + key + " is no picture; the part's replaces it");
        value = pBitmap::make();
        if (bitmap) {
            // The new value starts with the part's picture and mask flag; a part without a bitmap
            // stores a fresh pBitmap.
            value->pic = bitmap->pic;
            value->hasMask = bitmap->hasMask;
        }
        stuff->setAt(key, plat::Variant(value));
    }
    // The part's former bitmap is dropped here, even when a stored picture won.
    bitmap = value;
    recalcIntern();
}
