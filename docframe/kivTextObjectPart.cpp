#include "docframe/kivTextObjectPart.h"

#include "docframe/kivObject.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "store/pPoint.h"
#include "storedtext/pTextPresenter.h"

namespace {
pTextPresenterRef emptyText(const someParamsRef& request) {
    auto t = pTextPresenter::make();
    t->setWrapAndWidth(0, false);
    t->becomesWith("", request);
    return t;
}
// Whether the text's last pass was made with its present width, wrap flag
// and zoom context: then only its dirty paragraphs, or those without a
// layout, need a pass.
bool layoutCurrent(const textPresenter& t) {
    return t.width == t.laidWidth && t.wrap == t.laidWrap && t.ctx.get() == t.laidCtx && (!t.ctx || t.ctx->z == t.laidZ);
}
// An empty text laid out as it is now: its placeholder line made and its
// sums taken from it (most card fields of a story are empty).
bool emptyAndLaidOut(const textPresenter& t) {
    return t.chops.empty() && t.emptyStyler && t.height == t.emptyStyler->height;
}
int32_t alignOf(const someParamsRef& request) {
    plat::require(request, "kivTextObjectPart: no style request");
    if (!request->itHas("align")) request->setValue("align", 1);
    return plat::toInt32(request->Value("align").doubleValue());
}
}  // namespace

kivTextObjectPart::kivTextObjectPart(const someParamsRef& request, const bPointRef& location)
    : kivTextEditor(emptyText(request), location, alignOf(request)) {}

uiTextEditorRef kivTextObjectPart::clone() {
    auto c = kivTextObjectPart::make();
    c->becomes(selfText());
    return c;
}

void kivTextObjectPart::linkStuff(const std::string& key, const bPointRef& location) {
    plat::require(location, "kivTextObjectPart.linkStuff: no location");
    loc = bPoint::make(location->x, location->y);
    active();
    auto owner = std::dynamic_pointer_cast<kivObject>(resp.lock());
    plat::require(owner, "kivTextObjectPart.linkStuff: the owner is no document object");
    ddStuffRef stuff = plat::require(owner->stuff, "kivTextObjectPart.linkStuff: the owner is not linked");

    auto current = std::dynamic_pointer_cast<pTextPresenter>(src);
    plat::Variant stored = stuff->at(key, current ? plat::Variant(current) : plat::Variant());

    const std::string sizeKey = key + "_MINDIM";
    plat::Variant size = stuff->at(sizeKey, plat::Variant(pPoint::make(minDim->x, minDim->y)));
    auto storedSize = size.objectAs<pPoint>();
    if (!storedSize) {
        trace::put("kivTextObjectPart: the value under " + sizeKey + " is no point; the part's own size replaces it");
        storedSize = pPoint::make(minDim->x, minDim->y);
        stuff->setAt(sizeKey, plat::Variant(storedSize));
    }
    minDim = storedSize;

    auto text = stored.objectAs<pTextPresenter>();
    if (!text) {
        if (!stored.isNil()) trace::put("kivTextObjectPart: the value under " + key + " is no text; an empty text replaces it");
        auto fresh = pTextPresenter::make();
        stuff->setAt(key, plat::Variant(fresh));
        // The caret belongs to the new text, so typing goes where it shows.
        changeSrc(fresh);
        return;
    }
    if (text == src) return;
    // A text read from the store was laid out as it was read: only what is
    // not current (dirty paragraphs, or all of it for another width, wrap
    // or zoom) is laid out again.
    if (!layoutCurrent(*text)) text->recalcWrapOrWidth();
    else if (!emptyAndLaidOut(*text)) text->recalcAfter(false);
    changeSrc(text);
}
