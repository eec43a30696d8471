// The view as a picture (its whole content at zoom 1, 40 units of margin
// around its bounds, without the caret, selection or halo of the moment) and
// the head of every plain-text export; the HTML and text bodies are the
// product views' own.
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

}  // namespace

plat::PictureRef kivView::exportAsPNG(const uiEventRef& ev) {
    // The picture is made at zoom 1 whatever the view's zoom: its texts are
    // laid out at zoom 1 for it (a first pass on a scratch surface, before
    // the bounds are taken), and at the view's zoom again afterwards.
    struct zoomBack {
        kivView& v;
        const uiEventRef& ev;
        double z;
        ~zoomBack() {
            if (!v.ctx || v.ctx->z == z) return;
            v.ctx->z = z;
            // A destructor throws nothing: the next drawing lays the texts out.
            try {
                layOutForPicture(v, ev);
            } catch (...) {
                trace::put("<error> exportAsPNG: the texts were not laid out again at the view's zoom");
            }
        }
    };
    zoomBack back{*this, ev, ctx ? ctx->z : 1};
    if (ctx && ctx->z != 1) {
        ctx->z = 1;
        layOutForPicture(*this, ev);
    }
    // The content as it is now (objects may have moved since the last pass).
    recalcBounds();
    bRectRef area = bRect::make();
    if (bounds) area->becomes(bounds->x() - 40, bounds->y() - 40, bounds->w() + 80, bounds->h() + 80);
    else area->becomes(-40, -40, 80, 80);
    trace::put("ExportAsPNG...  bounds=" + area->toStr());
    plat::PictureRef picture = plat::Picture::NewPicture(plat::toInt32(area->w()), plat::toInt32(area->h()), 24);
    if (!picture) return nullptr;  // too large, or empty: the window reports it
    auto transform = bGContext::make();
    transform->z = 1;
    transform->sx = plat::toInt32(-area->x());
    transform->sy = plat::toInt32(-area->y());
    auto surface = bGraphics::make();
    surface->use(picture, transform);
    {
        // The content alone: nothing of the editing of the moment.
        pictureSurface::scope content(surface.get());
        drawVisible(ev, surface, nullptr);
    }
    surface->useNil();
    return picture;
}

std::string kivView::exportAsHTML(const uiEventRef&, const plat::FolderItem&) { return {}; }
std::string kivView::exportAsTXT(const uiEventRef&) { return {}; }

std::string kivView::makeExportTXTHeader(const uiEventRef& ev) {
    kivDocumentRef doc = kiv::documentOfEvent(ev);
    const std::string title = doc ? doc->storyTitle(true) : std::string();
    const std::string author = doc ? doc->storyAuthor(true) : std::string();
    const char* eol = "\n";
    return title + eol + author + "\t" + eol + nameOfView() + eol + eol;
}
