// The view as a picture (its whole content at zoom 1, 40 units of margin
// around its bounds, without the caret, selection or halo of the moment),
// or as pictures of its parts when it is taller than one picture can be, cut
// between its lines, and the head of every plain-text export; the HTML and
// text bodies are the product views' own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivView.h"
#include "foundation/bGraphics.h"
#include "foundation/pictureSurface.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace {

// Draws the view's content once on a surface where nothing shows, taking a
// picture: its texts are laid out at the view's zoom of the moment.
void layOutForPicture(kivView& view, const uiEventRef& ev) {
    plat::PictureRef scratch = plat::Picture::NewPicture(1, 1, 24);
    if (!scratch) return;
    auto surface = bGraphics::make();
    surface->use(scratch, bGContext::make());
    pictureSurface::scope picture(surface.get());
    view.drawVisible(ev, surface, nullptr);
    surface->useNil();
}

// The view at zoom 1 while it lives, its texts laid out for it (a first pass
// on a scratch surface, before the bounds are taken), and at the view's
// zoom again afterwards.
struct exportAtZoomOne {
    kivView& v;
    const uiEventRef& ev;
    double z;
    exportAtZoomOne(kivView& view, const uiEventRef& event) : v(view), ev(event), z(view.ctx ? view.ctx->z : 1) {
        if (v.ctx && v.ctx->z != 1) {
            v.ctx->z = 1;
            layOutForPicture(v, ev);
        }
    }
    ~exportAtZoomOne() {
        if (!v.ctx || v.ctx->z == z) return;
        v.ctx->z = z;
        // A destructor throws nothing: the next drawing lays the texts out.
        try {
            layOutForPicture(v, ev);
        } catch (...) {
            trace::put("<error> exportAsPNG: the texts were not laid out again at the view's zoom");
        }
    }
    exportAtZoomOne(const exportAtZoomOne&) = delete;
    exportAtZoomOne& operator=(const exportAtZoomOne&) = delete;
};

// The content's bounds, as they are now (objects may have moved since the
// last pass), grown by 40 units on every side.
bRectRef exportArea(kivView& view) {
    view.recalcBounds();
    bRectRef area = bRect::make();
    if (view.bounds) area->becomes(view.bounds->x() - 40, view.bounds->y() - 40, view.bounds->w() + 80, view.bounds->h() + 80);
    else area->becomes(-40, -40, 80, 80);
    trace::put("ExportAsPNG...  bounds=" + area->toStr());
    return area;
}

// The picture of the area's rows from `top`, `height` high; none when it
// cannot be made (too large, or memory short).
plat::PictureRef exportRows(kivView& view, const uiEventRef& ev, const bRect& area, int32_t top, int32_t height) {
    plat::PictureRef picture = plat::Picture::NewPicture(plat::toInt32(area.w()), height, 24);
    if (!picture) return nullptr;
    auto transform = bGContext::make();
    transform->z = 1;
    transform->sx = plat::toInt32(-area.x());
    transform->sy = plat::toInt32(-area.y()) - top;
    auto surface = bGraphics::make();
    surface->use(picture, transform);
    {
        // The content alone: nothing of the editing of the moment.
        pictureSurface::scope content(surface.get());
        view.drawVisible(ev, surface, nullptr);
    }
    surface->useNil();
    return picture;
}

}  // namespace

plat::PictureRef kivView::exportAsPNG(const uiEventRef& ev) {
    // The picture is made at zoom 1 whatever the view's zoom.
    exportAtZoomOne one(*this, ev);
    const bRectRef area = exportArea(*this);
    // Too large, or empty: the window reports it.
    return exportRows(*this, ev, *area, 0, plat::toInt32(area->h()));
}

std::vector<kivView::exportPart> kivView::exportPartsOfPNG(const uiEventRef& ev) {
    exportAtZoomOne one(*this, ev);
    const bRectRef area = exportArea(*this);
    const int64_t width = std::max<int64_t>(1, plat::toInt32(area->w()));
    const int32_t total = std::max(1, plat::toInt32(area->h()));
    std::vector<exportPart> parts;
    if (width > plat::Picture::kMaxSide) return parts;
    // The tallest part a picture of that width can be.
    const int32_t most = int32_t(std::min<int64_t>(plat::Picture::kMaxSide, plat::Picture::kMaxPixels / width));
    for (int32_t top = 0; top < total;) {
        int32_t height = std::min(most, total - top);
        if (top + height < total) {
            // Cut where the view allows, but never leave a part under half
            // the tallest (a view that answers nothing better is cut at the limit).
            const double cut = exportCutAbove(area->y() + top + height) - area->y();
            const int32_t at = int32_t(std::floor(cut));
            if (at > top + most / 2 && at < top + height) height = at - top;
        }
        parts.push_back({top, height});
        top += height;
    }
    return parts;
}

bool kivView::exportAsPNGParts(const uiEventRef& ev, const std::vector<exportPart>& parts,
                               const std::function<bool(const plat::PictureRef&, size_t)>& take) {
    exportAtZoomOne one(*this, ev);
    const bRectRef area = exportArea(*this);
    for (size_t i = 0; i < parts.size(); ++i) {
        plat::PictureRef picture = exportRows(*this, ev, *area, parts[i].top, parts[i].height);
        if (!picture) return false;
        if (!take(picture, i)) return true;
    }
    return true;
}

double kivView::exportCutAbove(double y) { return y; }

std::string kivView::exportAsHTML(const uiEventRef&, const plat::FolderItem&) { return {}; }
std::string kivView::exportAsTXT(const uiEventRef&) { return {}; }

std::string kivView::makeExportTXTHeader(const uiEventRef& ev) {
    kivDocumentRef doc = kiv::documentOfEvent(ev);
    const std::string title = doc ? doc->storyTitle(true) : std::string();
    const std::string author = doc ? doc->storyAuthor(true) : std::string();
    const char* eol = "\n";
    return title + eol + author + "\t" + eol + nameOfView() + eol + eol;
}
