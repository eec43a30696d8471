/*
 * Finds who reverses an undo record. A plain record asks the responder it names. A joined one
 * answers itself: undo passes its two parts to their own responders and gathers what they give in
 * a new joined record.
 */
#include "editing/undoContext.h"

#include "editing/undos.h"

undoContext::undoContext(const undoABLERef& responder) : responder_(responder) {}

undoABLERef undoContext::undoResp() const { return responder_.lock(); }

undoMerged::undoMerged(const undoABLERef&) {}

undoABLERef undoMerged::undoResp() const {
    std::shared_ptr<const undoContext> me = weak_from_this().lock();
    if (!me) return nullptr;
    // Shares ownership with the record through the aliasing constructor.
    return undoABLERef(me, const_cast<undoMerged*>(this));
}

namespace {

undoContextRef reverse(const uiEventRef& ev, const undoContextRef& part) {
    if (!part) return nullptr;
    undoABLERef resp = part->undoResp();
    return resp ? resp->undo(ev, part) : nullptr;
}

}  // namespace

undoContextRef undoMerged::undo(const uiEventRef& ev, const undoContextRef&) {
    auto r = undoMerged::make();
    r->undoDescription = undoDescription;
    struct Flag {
        Flag() { undos::undoDUOinProgress = true; }
        // Clears the mark on a null return or an exception too.
        ~Flag() { undos::undoDUOinProgress = false; }
    } flag;
    r->u1 = reverse(ev, u1);
    r->u2 = reverse(ev, u2);
    if (!r->u1 && !r->u2) return nullptr;
    return r;
}
