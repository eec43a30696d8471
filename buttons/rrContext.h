#pragma once
// A kept view state that a jump-back button brings back with one click: the
// view and page, the view transform, the selected objects and the text
// editor with its selection. Every part may be absent; a jump brings back
// the view and page and each part that is there.
#include <cstdint>
#include <memory>

#include "canvas/uiList.h"
#include "editing/bEContext.h"
#include "foundation/bGContext.h"
#include "platform/core/Object.h"

class uiLayer;
class rrContext;
using uiLayerRef = std::shared_ptr<uiLayer>;
using rrContextRef = std::shared_ptr<rrContext>;

// Which view (its persistent identifier number) and page (-999: the
// view's current one).
struct rrViewInfo {
    int32_t viewID = 0;
    int32_t pageID = -999;
};
using rrViewInfoRef = std::shared_ptr<rrViewInfo>;

class rrContext : public plat::Object {
public:
    bGContextRef ctx;        // the snapshot's own copy
    bEContextRef editCtx;    // the live editor and copies of its caret and anchor
    uiListRef sel;           // the snapshot's own list of the same objects
    rrViewInfoRef viewInfo;

    static rrContextRef make() { return std::make_shared<rrContext>(); }

    // Everything from a view (nil: nothing changes) and the focused text
    // editor of the event's canvas (none: no editor context).
    virtual void snapAllViewState(const uiEventRef& ev, const uiLayerRef& view);
    // The other's parts that it holds are copied into this one's own; the
    // parts it lacks are kept. Nil: nothing changes.
    virtual void becomes(const rrContextRef& other);
    // Writes the editor context to the trace (when there is one), then
    // activates the kept state in the document of the event's window. A
    // snapshot that names no view does nothing.
    virtual void jumpNow(const uiEventRef& ev);
    // Every part from the values given; an absent value makes that part none.
    virtual void snapThese(const uiLayerRef& view, const bGContextRef& gctx, const uiListRef& list,
                           const bEContextRef& ectx);
    // The editor context from an editor and a caret, with the anchor at
    // endLoc or, without one, inactive (a caret without a selection).
    virtual void snapThisTextLocations(const uiTextEditorRef& editor, const textLocatorRef& beginLoc,
                                       const textLocatorRef& endLoc);

private:
    void takeViewInfo(const uiLayerRef& view);
};
