/*
 * Lays out and paints the back page of a book: a photo, a biography beside it and a summary below.
 * prepareRect fetches the contents from a cover source, sets the margins and runs the three
 * arrange steps, whose positions drawPage then offsets by the page corner. The steps hand results
 * on through imaR and resY: the photo fixes where the biography starts and a first top for the
 * summary box, a long biography pushes that top down, and the summary takes the height that is
 * left. They must therefore run in that order, and prepareRect must run again when the contents or
 * the paper change.
 */
#include "booklayout/layoutBack.h"

#include "booklayout/coverPaint.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "product/globDrelLook.h"
#include "text/model/textUtils.h"

using namespace coverPaint;

namespace {

// A wrapping text in the story font with its own default styles.
textPresenterRef storyText(int32_t size, bool italic, double dxFirst, double dyLine) {
    textPresenterRef t = textPresenter::make();
    t->wrap = true;
    t->defaultParagStyle = paragStyle::make();
    t->defaultParagStyle->align = 1;
    t->defaultParagStyle->dxFirst = dxFirst;
    t->defaultParagStyle->dyLine = dyLine;
    t->defaultTextStyle = textStyle::make();
    t->defaultTextStyle->set(globDrel::theFontWriting, size, false, italic, false, kBlack);
    return t;
}

}  // namespace

layoutBack::layoutBack()
    : pagR(bRect::make()),
      imaR(bRect::make()),
      bioPres(storyText(17, true, 0, 12)),
      bioR(bRect::make()),
      bioLoc(bPoint::make(0, 0)),
      resR(bRect::make()),
      resPres(storyText(20, false, 32, 6)),
      resLoc(bPoint::make(0, 0)),
      drawPtr(textLocator::make()) {
    drawPtr->src = resPres;
    // These tags are the ones prepareRect reads, so a click on a zone leads to the field that
    // filled it; keep both lists in step.
    jumpers[0] = btnJumpAndEditField::make("tplIMA3", 1);
    jumpers[1] = btnJumpAndEditField::make("tplBio", 1);
    jumpers[2] = btnJumpAndEditField::make("tplAbs", 0);
}

void layoutBack::prepareRect(const layoutInfoRef& info, const drelDocumentRef& doc) {
    plat::require(info);
    prepareRect(info, coverSourceOf(doc));
}

void layoutBack::prepareRect(const layoutInfoRef& info, const coverSourceABLERef& source) {
    plat::require(info);
    plat::require(source);
    image = source->storyImage("tplIMA3");
    const std::string bio = source->storyInfo("tplBio");
    withBio = !bio.empty();
    // Chopped even when empty, so that an earlier biography does not stay in the presenter. An
    // empty summary is not chopped: withResume alone keeps the old paragraphs from being drawn.
    bioPres->chopInParags(bio, nullptr, nullptr);
    const std::string summary = source->storyInfo("tplAbs");
    withResume = !summary.empty();
    if (withResume) resPres->chopInParags(summary, nullptr, nullptr);
    marge[1] = info->inch2pix(0.75);
    marge[2] = info->inch2pix(0.75);
    marge[3] = info->pt2pix(18);
    marge[4] = info->inch2pix(0.75);
    marge[5] = info->inch2pix(1.25);
    arrange1Image(info);
    arrange2Bio(info);
    arrange3Resume(info);
    pagR->becomes(0, 0, info->paperPageWidth, info->paperPageHeight);
}

void layoutBack::arrange1Image(const layoutInfoRef& info) {
    plat::require(info);
    const double m1 = marge[1], m2 = marge[2], m3 = marge[3], m5 = marge[5];
    // Without a usable picture the frame takes the proportions 2 to 3, which also keeps the
    // division by pw below away from zero.
    double pw = m5, ph = 1.5 * m5;
    if (image && image->Width() > 0 && image->Height() > 0) {
        pw = image->Width();
        ph = image->Height();
    }
    double width = m5;
    double height = width / pw * ph;
    const double limit = info->paperPageHeight / 2 - m3;
    // The photo is m5 wide unless that makes it pass the middle of the page less one gap; then the
    // height is cut and the width follows in proportion. With m5 = 90 and a limit of 282, a 100 x
    // 400 picture would be 360 high, so it becomes 70.5 x 282.
    if (limit < height) {
        height = limit;
        width = pw * (limit / ph);
    }
    imaR->becomes(m1, m2, width, height);
    resY = m2 + height + m3;
}

void layoutBack::arrange2Bio(const layoutInfoRef& info) {
    plat::require(info);
    const double m1 = marge[1], m2 = marge[2], m3 = marge[3];
    // Measured from the photo's real right edge, so a photo narrowed by the height limit leaves
    // the biography more room.
    const double x = imaR->x() + imaR->w() + m3;
    const double width = info->paperPageWidth - x - m1;
    bioPres->width = width;
    bioPres->wrap = true;
    // The height read below depends on this wrap at the new width.
    bioPres->recalcWrapOrWidth();
    if (withBio) {
        const double bottom = m2 + bioPres->height + m3;
        if (resY < bottom) resY = bottom;
    }
    bioLoc->x = x;
    bioLoc->y = m2;
    // Taking the gap off resY again makes the zone as tall as the photo or the biography,
    // whichever is taller.
    bioR->becomes(x, m2, width, resY - m2 - m3);
}

void layoutBack::arrange3Resume(const layoutInfoRef& info) {
    plat::require(info);
    const double m1 = marge[1], m3 = marge[3], m4 = marge[4];
    const double boxH = info->paperPageHeight - resY - m4;
    // The text starts half of m3 below the top of the box, so this limit leaves the other half
    // free at the bottom.
    resLimH = boxH - m3;
    const double boxW = info->paperPageWidth - 2 * m1;
    resPres->width = boxW - 2 * m3;
    resPres->wrap = true;
    resPres->recalcWrapOrWidth();
    resR->becomes(m1, resY, boxW, boxH);
    resLoc->x = m1 + m3;
    resLoc->y = resY + m3 / 2;
}

void layoutBack::drawPage(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hg, int32_t x, int32_t y,
                          bool paper) {
    plat::require(g);
    const bool screen = !g->forPrinting;
    if (screen && paper && !pagR->undefined()) {
        drawPaper(g, x, y, pagR->w(), pagR->h());
    }
    // The summary box, drawn from the summary's start as far as it fits.
    if (!resR->undefined()) {
        // The box reaches 10 units above resR and is 10 taller, so its bottom edge stays where it
        // was arranged.
        const double rx = x + resR->x(), ry = y + resR->y() - 10, rw = resR->w(), rh = resR->h() + 10;
        framedBox(g, hg, jumpers[2], kWhite, contourCadre, rx, ry, rw, rh);
        // The locator outlives the call, so it is set back to the start of the summary before each
        // drawing; otherwise a redraw could depend on what the last one left in it.
        drawPtr->src = resPres;
        drawPtr->ch = 1;
        drawPtr->pgiNo = 0;
        drawPtr->wrapLine = 0;
        drawPtr->inactive = false;
        drawPtr->h = 0;
        drawPtr->y = 0;
        if (withResume) {
            // This flag is shared state outside the object; clearing it keeps text drawn earlier
            // from affecting where the summary is cut.
            textUtils::presenterWasChapter = false;
            resPres->drawInto(g, plat::toInt32(x + resLoc->x), plat::toInt32(y + resLoc->y), resPres->width,
                              resLimH, drawPtr);
        }
    }
    // The biography, which has no box of its own.
    if (!bioR->undefined()) {
        hit(hg, jumpers[1], x + bioR->x(), y + bioR->y(), bioR->w(), bioR->h());
        if (withBio)
            bioPres->draw(g, plat::toInt32(x + bioLoc->x), plat::toInt32(y + bioLoc->y), 0);
        else if (screen)
            outline(g, kPlaceholder, 1, x + bioR->x(), y + bioR->y(), bioR->w(), bioR->h());
    }
    // The photo, framed on screen and on paper.
    if (!imaR->undefined()) {
        const double fx = x + imaR->x(), fy = y + imaR->y();
        if (image) g->drawPicture(image, fx, fy, imaR->w(), imaR->h());
        outline(g, kBlack, contourCadre, fx, fy, imaR->w(), imaR->h());
        hit(hg, jumpers[0], fx, fy, imaR->w(), imaR->h());
    }
}
