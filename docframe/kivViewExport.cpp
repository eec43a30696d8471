// The view as a picture (its whole content at zoom 1, 40 units of margin
// around its bounds) and the head of every plain-text export; the HTML and
// text bodies are the product views' own.
#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivView.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"

plat::PictureRef kivView::exportAsPNG(const uiEventRef& ev) {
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
    drawVisible(ev, surface, nullptr);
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
