// The page commands of the book layout view: the style and text position
// of the selected pages, one page's picture (from a picture file, from the
// clipboard, or none), removing the selected pages, and the page number
// field following the selection. Each change records its undo step first.
#include "booklayout/drelLayoutView.h"
#include "booklayout/undoLayout.h"
#include "canvas/uiCanvas.h"
#include "editing/bClipboard.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "store/ddUtils.h"
#include "fileboxes/pictureDialog.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"

namespace {

// The selected pages, in selection order.
std::vector<layoutPageRef> selectedPages(const kivListRef& selection) {
    std::vector<layoutPageRef> out;
    for (int32_t i = 0; selection && i <= selection->uBound(); ++i)
        if (auto page = std::dynamic_pointer_cast<layoutPage>(selection->getObj(i))) out.push_back(page);
    return out;
}

}  // namespace

void drelLayoutView::setPageStyle(const uiEventRef& ev, int32_t style) {
    if (!selection || selection->uBound() < 0) return;
    auto keep = shared_from_this();  // the view stays while the loop yields
    undoPrepare(ev, selection, 0);
    const int32_t s = std::clamp(style, 0, 4);
    for (const layoutPageRef& page : selectedPages(selection)) {
        page->layStyle = s;
        page->prepareRect(infoLayout);
        ddUtils::yieldNow();
    }
    changePhase(ev, 2, 2);
    if (ev && ev->stage) mustRedraw(ev, 0);
}

void drelLayoutView::setPageTextTop(const uiEventRef& ev, bool onTop) {
    if (!selection || selection->uBound() < 0) return;
    auto keep = shared_from_this();
    undoPrepare(ev, selection, 0);
    for (const layoutPageRef& page : selectedPages(selection)) {
        page->textOnTop = onTop;
        page->prepareRect(infoLayout);
        ddUtils::yieldNow();
    }
    if (ev && ev->stage) mustRedraw(ev, 0);
}

void drelLayoutView::setPageImage(const uiEventRef& ev, bool ask) {
    if (!selection || selection->uBound() != 0) return;
    layoutPageRef page = selectedPage();
    if (!page) return;
    plat::PictureRef picture;
    if (ask) {
        picture = fileUtils::GetPictureDiaBox();
        if (!picture) return;  // cancelled, or not a picture: nothing changes
    }
    setPageImageDirect(ev, page, picture);
}

void drelLayoutView::setPageImageDirect(const uiEventRef& ev, const layoutPageRef& page,
                                        const plat::PictureRef& picture) {
    plat::require(page, "drelLayoutView.setPageImageDirect: no page");
    if (!page->myImage) return;  // a page is always bound to its picture value
    undoPrepare(ev, page);
    page->myImage->pic = picture;
    // Shown at the next frame: nothing else redraws a page already selected.
    if (ev && ev->stage) mustRedraw(ev, 0);
}

bool drelLayoutView::clipPasteSpecial(const uiEventRef& ev) {
    bClipboardRef clip = kiv::theClipboard;
    const bool refused = clip && !clip->hasPicture() && clip->cPicRefused != plat::PictureRefusal::None;
    if (!clip || (!clip->hasPicture() && !refused)) return false;
    if (!selection || selection->uBound() != 0) return false;
    layoutPageRef page = selectedPage();
    if (!page || page->layStyle == 0) return false;
    // A picture that could not be read or held is named where a readable
    // one would have gone; the page keeps its picture.
    if (refused) {
        fileMessages::pastedPictureRefused(clip->cPicRefused);
        return true;
    }
    plat::PictureRef copy = mathAndGraphics::duplicatePicture(clip->cPic);
    if (!copy) return false;
    setPageImageDirect(ev, page, copy);
    if (clip->cPicMadeSmaller) {
        // The picture shows behind the box that says it was made smaller.
        if (ev && ev->stage) ev->stage->drawRemote();
        fileMessages::pastedPictureMadeSmaller();
    }
    return true;
}

bool drelLayoutView::toolDoubleClicEdit(const uiEventRef& ev) {
    if (selection && selection->uBound() == 0)
        if (layoutPageRef page = selectedPage(); page && page->layStyle > 0) setPageImage(ev, true);
    return true;
}

void drelLayoutView::deletePage(const uiEventRef& ev) { clipClear(ev); }

void drelLayoutView::selectAdd(const kivObjectRef& object) {
    trace::put("drelLayoutView.selectADD()");
    kivView::selectAdd(object);
    updateNoPage(object);
    justSelectedByTool = object;
}

void drelLayoutView::selectAddAlone(const kivObjectRef& object) {
    trace::put("drelLayoutView.selectAddALONE()");
    kivView::selectAddAlone(object);
    updateNoPage(object);
    justSelectedByTool = object;
}

void drelLayoutView::updateNoPage(const kivObjectRef& object) {
    const int32_t i = content ? content->has(object) : -1;
    if (i >= 0 && s1_noPage) s1_noPage->changeSrcData(std::to_string(i + 1));
}
