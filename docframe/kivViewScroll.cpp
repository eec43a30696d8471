// The view's zoom steps and scrolling: the scroll bars' data and moves, the
// wheel, centring on resize, keeping an edited rectangle or caret in sight,
// and scrolling while a drag leaves the view. Every scroll goes through
// scrollTo; only zoomDirectSet and mouseWheel ask for a redraw.
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "docframe/globDrelView.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivView.h"
#include "editing/uiTextEditor.h"
#include "text/layout/textLocator.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Numbers.h"

namespace {
constexpr double kLine = 16;       // world units of one line step
constexpr double kWorldMargin = 50;
constexpr double kEditorMargin = 24;
constexpr double kExtraMargin = 12;
constexpr double kMaxDragStep = 20;
bool vertical(int32_t orientation) { return orientation != 0; }
}  // namespace

// ---- Zoom

void kivView::zoomDirectSet(const uiEventRef& ev, int32_t step) {
    step = std::clamp<int32_t>(step, 0, kZoomSteps - 1);
    curZoom = step;
    if (ctx) ctx->z = zoomScale[size_t(step)];
    mustRedraw(ev, 0);
}

int32_t kivView::zoomDirectGet(bool) {
    double z = ctx ? ctx->z : 1.0;
    int32_t step = 4;
    for (int32_t i = 1; i < kZoomSteps; ++i)
        if (z < zoomScale[size_t(i)]) {
            step = i - 1;
            break;
        }
    curZoom = step;
    return step;
}

// ---- Scroll bars

void kivView::getScrollData(const scrollMetricsRef& metrics, int32_t orientation) {
    if (!metrics || !ctx) return;
    bRectRef b = getBounds();
    const double z = ctx->z;
    const bool v = vertical(orientation);
    const double start = v ? (globDrel::topPanelHeight - ctx->sy) / z : -ctx->sx / z;
    const double length = v ? (height - globDrel::topPanelHeight - globDrel::botPanelHeight) / z : width / z;
    // A band the scroll bars did not move the view to is the place they
    // must be able to come back to.
    scrollReach& reach = scrollReaches[v ? 1 : 0];
    const int32_t offset = v ? ctx->sy : ctx->sx;
    if (!reach.known || reach.offset != offset || reach.z != z || reach.length != length) {
        reach.known = true;
        reach.offset = offset;
        reach.z = z;
        reach.length = length;
        reach.start = start;
        reach.end = start + length;
    }
    const double lo = std::min((v ? b->y() : b->x()) - kWorldMargin, reach.start);
    const double hi = std::max((v ? b->y() + b->h() : b->x() + b->w()) + kWorldMargin, reach.end);
    metrics->worldChanged(lo, hi - lo, start, length);
}

void kivView::scrollDirectThumb(const uiEventRef& ev, double start, int32_t orientation) {
    if (!ctx) return;
    // Rounded to the nearest pixel, so that a step back undoes a step on.
    if (vertical(orientation))
        scrollTo(ev, ctx->sx, plat::RoundInt(globDrel::topPanelHeight - start * ctx->z), false);
    else
        scrollTo(ev, plat::RoundInt(-start * ctx->z), ctx->sy, false);
    // A move of the scroll bars keeps the place they reach back to.
    scrollReach& reach = scrollReaches[vertical(orientation) ? 1 : 0];
    if (reach.known) reach.offset = vertical(orientation) ? ctx->sy : ctx->sx;
}

scrollMetricsRef kivView::ownMetrics(int32_t orientation) {
    const size_t i = vertical(orientation) ? 1 : 0;
    if (!viewScrollHelper[i]) viewScrollHelper[i] = scrollMetrics::make();
    scrollMetricsRef m = viewScrollHelper[i];
    // The track is the visible band, in pixels.
    int32_t track = vertical(orientation) ? height - globDrel::topPanelHeight - globDrel::botPanelHeight : width;
    m->sDim = std::max<int32_t>(track, 0);
    getScrollData(m, orientation);
    return m;
}

void kivView::scrollStep(const uiEventRef& ev, const scrollMetricsRef& m, int32_t pixels, int32_t orientation) {
    double start = m->moveThumbBy(pixels);
    scrollDirectThumb(ev, start, orientation);
}

void kivView::scrollDeltaLine(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t steps,
                              int32_t orientation) {
    scrollMetricsRef m = metrics ? metrics : ownMetrics(orientation);
    if (!m) return;
    int32_t pixels = plat::toInt32(steps * kLine * m->factor);
    pixels = steps < 0 ? std::min(-1, pixels) : std::max(1, pixels);
    scrollStep(ev, m, pixels, orientation);
}

void kivView::scrollDeltaPage(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t steps,
                              int32_t orientation) {
    scrollMetricsRef m = metrics ? metrics : ownMetrics(orientation);
    if (!m) return;
    int32_t canvasSide = 0;
    if (ev && ev->stage)
        canvasSide = vertical(orientation) ? ev->stage->Height() : ev->stage->Width();
    else
        canvasSide = vertical(orientation) ? height : width;
    const int32_t page = canvasSide / 4;
    scrollStep(ev, m, plat::toInt32(steps * double(page) * m->factor), orientation);
}

bool kivView::mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) {
    if (deltaX != 0) scrollDeltaLine(ev, nullptr, deltaX, 0);
    if (deltaY != 0) scrollDeltaLine(ev, nullptr, deltaY, 1);
    mustRedraw(ev, 0);
    return true;
}

// ---- Centring

void kivView::adjustResized(const uiEventRef& ev) {
    if (autoCentered) adjustCentered(ev);
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    if (kivDocumentRef d = kiv::documentOfCanvas(canvas)) d->adjustViewScrollers();
}

void kivView::adjustCentered(const uiEventRef& ev) {
    if (!ctx) return;
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    const int32_t cw = canvas ? canvas->Width() : width, ch = canvas ? canvas->Height() : height;
    if (!ctx->wh) ctx->wh = bPoint::make(cw, ch);
    if (canvas) {
        int32_t dx = plat::toInt32((cw - ctx->wh->x) / 2), dy = plat::toInt32((ch - ctx->wh->y) / 2);
        ctx->wh->becomes(cw, ch);
        if (dx != 0 || dy != 0) scrollTo(ev, ctx->sx + dx, ctx->sy + dy, false);
    } else {
        int32_t nx = plat::toInt32(ctx->wh->x / 2), ny = plat::toInt32(ctx->wh->y / 2);
        if (nx != 0 || ny != 0) scrollTo(nullptr, nx, ny, false);
    }
}

void kivView::scrollCentered(const uiEventRef&) { adjustCentered(nullptr); }

// ---- Keeping things in sight

bool kivView::scrollForEditor(const uiEventRef& ev, const bRectRef& rect, const std::shared_ptr<uiEditor>& editor) {
    if (!ctx || width == 0 || height == 0) return false;
    bool wide = false, tall = false;
    if (rect) {
        if (!tempB) tempB = bRect::make();
        tempB->becomes(rect);
        mathAndGraphics::world2pixRect(tempB, ctx);
        wide = width < tempB->w();
        tall = height < tempB->h();
    } else if (!editor) {
        return false;
    } else {
        wide = tall = true;
    }
    double tx = 0, ty = 0;
    bool keepCentred = false;
    textLocatorRef caret = editor ? editor->caret() : nullptr;
    // A caret just moved by a key, a paste or an undo is placed first.
    if (auto text = std::dynamic_pointer_cast<uiTextEditor>(editor); text && caret && caret->pleaseRefresh == 1 && text->src)
        text->src->char2Loc(caret->ch, caret);
    if (caret) {
        tx = mathAndGraphics::world2pixValue(editor->topX + caret->x, ctx->sx, ctx->z);
        ty = mathAndGraphics::world2pixValue(editor->topY + caret->y + caret->h / 2, ctx->sy, ctx->z);
        if (auto text = std::dynamic_pointer_cast<uiTextEditor>(editor)) keepCentred = text->specialKeepCaretCenteredY;
    } else if (rect) {
        tx = tempB->centerX();
        ty = tempB->centerY();
    } else {
        return false;
    }
    const double left = kEditorMargin, right = width - kEditorMargin - kExtraMargin;
    const double top = globDrel::topPanelHeight + kEditorMargin;
    const double bottom = height - globDrel::botPanelHeight - kEditorMargin - kExtraMargin;
    const double centreX = width / 2.0, centreY = (globDrel::topPanelHeight + height - globDrel::botPanelHeight) / 2.0;
    double dx = 0, dy = 0;
    if (wide || !rect) {
        if (!(tx > left && tx < right)) dx = centreX - tx;
    } else if (tempB->x() + tempB->w() > right) {
        dx = right - (tempB->x() + tempB->w());
    } else if (tempB->x() < kEditorMargin) {
        dx = kEditorMargin - tempB->x();
    }
    if (tall || !rect) {
        if (keepCentred || !(ty > top && ty < bottom)) dy = centreY - ty;
    } else if (tempB->y() + tempB->h() > bottom) {
        dy = bottom - (tempB->y() + tempB->h());
    } else if (tempB->y() < top) {
        dy = top - tempB->y();
    }
    if (dx == 0 && dy == 0) return false;
    // Less than a pixel away (a caret kept centred), or held at the view's
    // edge: the view did not move, nothing needs drawing again.
    const int32_t wasX = ctx->sx, wasY = ctx->sy;
    const double wasZ = ctx->z;
    scrollTo(ev, plat::toInt32(ctx->sx + dx), plat::toInt32(ctx->sy + dy), false);
    return ctx->sx != wasX || ctx->sy != wasY || ctx->z != wasZ;
}

bool kivView::scrollForDragging(const uiEventRef& ev) {
    if (!ctx || width == 0 || height == 0 || !ev) return false;
    const double g = globDrel::margeDragOut;
    const double left = g, top = globDrel::topPanelHeight + g;
    const double right = width - g - kExtraMargin, bottom = height - globDrel::botPanelHeight - g - kExtraMargin;
    if (!dragOutRect) dragOutRect = bRect::make();
    dragOutRect->becomes(left, top, right - left, bottom - top);
    double dx = 0, dy = 0;
    if (ev->mousex < left)
        dx = 2 * std::min(kMaxDragStep, left - ev->mousex);
    else if (ev->mousex > right)
        dx = 2 * std::max(-kMaxDragStep, right - ev->mousex);
    if (ev->mousey < top)
        dy = 2 * std::min(kMaxDragStep, top - ev->mousey);
    else if (ev->mousey > bottom)
        dy = 2 * std::max(-kMaxDragStep, bottom - ev->mousey);
    if (dx == 0 && dy == 0) return false;
    scrollTo(ev, plat::toInt32(dx + ctx->sx), plat::toInt32(dy + ctx->sy), false);
    return true;
}

plat::Graphics::ClipRect kivView::openArea(int32_t canvasWidth, int32_t canvasHeight) const {
    // Below the top panel, whose buttons follow the editor (the style of the
    // caret, what Undo and Cut would do). The bottom panel and the scroll
    // bars show nothing that an edit keeping the text's height and the
    // view's place changes.
    constexpr int32_t kUnderTopPanel = 4;
    const int32_t top = globDrel::topPanelHeight + kUnderTopPanel;
    if (globDrel::topPanelHeight <= 0 || canvasHeight <= top || canvasWidth <= 0) return {};
    return {0, top, canvasWidth, canvasHeight - top};
}
