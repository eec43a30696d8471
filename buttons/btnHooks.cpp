/*
 * Holds the function slots through which canvas buttons reach the layers above them, with guarded
 * calls for several of them. The slots are globals that start empty, and calling an empty
 * std::function throws, so each wrapper tests its slot first and falls back to a neutral result.
 */
#include "buttons/btnHooks.h"

#include "platform/core/Clock.h"

namespace btnHooks {

std::function<double()> clock;
std::function<int32_t()> curToolIndex;
std::function<void()> temporaryNone;
std::function<void()> temporaryBack;
std::function<bool(const uiLayerRef&)> isDocumentView;
std::function<void(const uiEventRef&, const uiLayerRef&)> scrollCentered;
std::function<bool(const uiLayerRef&, int32_t&, int32_t&)> viewInfoOf;
std::function<uiListRef(const uiLayerRef&)> selectionOf;
std::function<void(const uiEventRef&, int32_t, int32_t, const bGContextRef&, const uiListRef&, const bEContextRef&)>
    viewActivate;

double now() { return clock ? clock() : plat::Microseconds(); }
int32_t callCurToolIndex() { return curToolIndex ? curToolIndex() : 0; }
void callTemporaryNone() {
    if (temporaryNone) temporaryNone();
}
void callTemporaryBack() {
    if (temporaryBack) temporaryBack();
}
// The chain stops at a nil layer or an empty hook and answers false without calling anything.
bool callIsDocumentView(const uiLayerRef& layer) { return layer && isDocumentView && isDocumentView(layer); }
void callScrollCentered(const uiEventRef& ev, const uiLayerRef& layer) {
    if (layer && scrollCentered) scrollCentered(ev, layer);
}

}  // namespace btnHooks
