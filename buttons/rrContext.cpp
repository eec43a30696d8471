/*
 * Fills, copies and replays a kept view state. The snap methods take its parts from a view or from
 * given values and keep copies of the transform, the object list and the text locations, so a
 * later change in the view leaves the snapshot as it was. The view's identity and the jump itself
 * go through btnHooks; a hook that isn't set gives no part or no action. A jump activates
 * something only when a view was identified.
 */
#include "buttons/rrContext.h"

#include "buttons/btnHooks.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"

void rrContext::takeViewInfo(const uiLayerRef& view) {
    int32_t id = 0, page = -999;
    if (view && btnHooks::viewInfoOf && btnHooks::viewInfoOf(view, id, page)) {
        viewInfo = std::make_shared<rrViewInfo>(rrViewInfo{id, page});
    } else {
        viewInfo = nullptr;
    }
}

void rrContext::snapAllViewState(const uiEventRef& ev, const uiLayerRef& view) {
    if (!view) return;
    takeViewInfo(view);
    if (!ctx) ctx = bGContext::make();
    if (view->ctx) ctx->becomes(view->ctx);
    if (!sel) sel = uiList::make();
    uiListRef selected = btnHooks::selectionOf ? btnHooks::selectionOf(view) : nullptr;
    // Without a selection from the hook the list is emptied, not dropped as in snapThese, so a
    // later jump passes on an empty list instead of none.
    if (selected) sel->becomes(selected);
    else sel->removeAll();
    auto editor = (ev && ev->stage) ? std::dynamic_pointer_cast<uiTextEditor>(ev->stage->theEditor) : nullptr;
    editCtx = editor ? bEContext::make(editor) : nullptr;
}

void rrContext::becomes(const rrContextRef& other) {
    if (!other) return;
    if (other->viewInfo) {
        // The pair is copied by value into an object of this snapshot's own, so the two snapshots
        // don't share it.
        if (!viewInfo) viewInfo = std::make_shared<rrViewInfo>(rrViewInfo{0, -999});
        *viewInfo = *other->viewInfo;
    }
    if (other->ctx) {
        if (!ctx) ctx = bGContext::make();
        ctx->becomes(other->ctx);
    }
    if (other->sel) {
        if (!sel) sel = uiList::make();
        sel->becomes(other->sel);
    }
    if (other->editCtx) {
        if (!editCtx) editCtx = bEContext::make();
        editCtx->becomes(other->editCtx);
    }
}

void rrContext::jumpNow(const uiEventRef& ev) {
    // The dump needs both locators: a snapshot without an editor context
    // skips it and jumps with its other parts.
    if (editCtx) editCtx->dump();
    if (!viewInfo) return;
    if (btnHooks::viewActivate) btnHooks::viewActivate(ev, viewInfo->viewID, viewInfo->pageID, ctx, sel, editCtx);
}

void rrContext::snapThese(const uiLayerRef& view, const bGContextRef& gctx, const uiListRef& list,
                          const bEContextRef& ectx) {
    takeViewInfo(view);
    if (gctx) {
        if (!ctx) ctx = bGContext::make();
        ctx->becomes(gctx);
    } else {
        ctx = nullptr;
    }
    if (list) {
        if (!sel) sel = uiList::make();
        sel->becomes(list);
    } else {
        sel = nullptr;
    }
    if (ectx) {
        editCtx = bEContext::make();
        editCtx->becomes(ectx);
    } else {
        editCtx = nullptr;
    }
}

void rrContext::snapThisTextLocations(const uiTextEditorRef& editor, const textLocatorRef& beginLoc,
                                      const textLocatorRef& endLoc) {
    // Checked first, so that a missing caret stops the call before editCtx is created or changed.
    plat::require(beginLoc);
    if (!editCtx) editCtx = bEContext::make();
    editCtx->ed = editor;
    editCtx->chBegin->becomes(beginLoc);
    if (endLoc) editCtx->chEnd->becomes(endLoc);
    else editCtx->chEnd->inactive = true;
}
