#pragma once
// What the canvas buttons need of the layers above them (the tool registry,
// the document views, the document of a window), set by those layers at
// start-up. An unset hook does nothing or answers the neutral value given.
#include <cstdint>
#include <functional>
#include <memory>

#include "canvas/uiInterfaces.h"

class uiLayer;
class uiList;
class bGContext;
class bEContext;
using uiLayerRef = std::shared_ptr<uiLayer>;
using uiListRef = std::shared_ptr<uiList>;
using bGContextRef = std::shared_ptr<bGContext>;
using bEContextRef = std::shared_ptr<bEContext>;

namespace btnHooks {

// The microsecond clock of the roll-over tips; unset, the platform's clock.
extern std::function<double()> clock;
double now();

// The tool registry: the index of the current tool (0 the null tool; unset
// 0), and the null tool for the length of a press, the remembered tool
// brought back after it.
extern std::function<int32_t()> curToolIndex;
extern std::function<void()> temporaryNone;
extern std::function<void()> temporaryBack;

// Whether a layer is a document view (unset: none is).
extern std::function<bool(const uiLayerRef&)> isDocumentView;
// Brings a document view back to its centre; unset or not a view: nothing.
extern std::function<void(const uiEventRef&, const uiLayerRef&)> scrollCentered;

// A document view's persistent identifier number and current page; false
// (unset, or not a view): the layer names no view.
extern std::function<bool(const uiLayerRef&, int32_t& viewID, int32_t& pageID)> viewInfoOf;
// A document view's selected objects (unset or none: nil).
extern std::function<uiListRef(const uiLayerRef&)> selectionOf;
// Activates the view and page in the document of the event's window and
// brings back each of the transform, selection and editor selection given
// (each may be nil); any other window, or unset: nothing.
extern std::function<void(const uiEventRef&, int32_t viewID, int32_t pageID, const bGContextRef&, const uiListRef&,
                          const bEContextRef&)>
    viewActivate;

int32_t callCurToolIndex();
void callTemporaryNone();
void callTemporaryBack();
bool callIsDocumentView(const uiLayerRef& layer);
void callScrollCentered(const uiEventRef& ev, const uiLayerRef& layer);

}  // namespace btnHooks
