/*
 * Lays out and paints the front page of a book from a cover source. prepareRect loads the texts
 * and the picture, sets the margins and runs the arrange steps, which store rectangles and text
 * positions relative to the page corner; drawPage adds the corner and paints. The author step
 * comes first because its inner width, band and letter size drive the title, and the title's
 * bottom edge then places the picture and the genre label. Painting goes from back to front, since
 * several elements overlap on purpose. scaledImage keeps one scaled copy of the picture between
 * screen redraws.
 */
#include "booklayout/layoutCover.h"

#include <algorithm>

#include "booklayout/coverPaint.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "canvas/uiHooks.h"
#include "foundation/bBitmap.h"
#include "text/model/textUtils.h"

using namespace coverPaint;

layoutCover::layoutCover()
    : autR(bRect::make()),
      imaR(bRect::make()),
      titR(bRect::make()),
      genR(bRect::make()),
      autMet(textMetrics::make()),
      titPres(textPresenter::make()),
      autLoc(bPoint::make(0, 0)),
      titLoc(bPoint::make(0, 0)),
      pagR(bRect::make()),
      ediR(bRect::make()),
      ediMet(textMetrics::make()),
      genMet(textMetrics::make()),
      imaSrcR(bRect::make()),
      genLoc(bPoint::make(0, 0)) {
    // Only a starting size: arrange1Author changes it to fit the name, and a later prepareRect
    // goes on from the size last reached.
    autMet->set("", globDrel::theFontWriting, 22, true, false);
    genMet->set("", globDrel::theFontWriting, 18, true, true);
    titPres->wrap = true;
    titPres->defaultParagStyle = paragStyle::make();
    titPres->defaultParagStyle->align = 2;
    titPres->defaultTextStyle = textStyle::make();
    titPres->defaultTextStyle->set(globDrel::theFontWriting, 48, true, false, false, kBlack);
    // The hook may be unset and may return no bitmap; editorLogo then stays null, and both
    // arrange3Logo and drawPage leave the logo out.
    if (uiHooks::getAppBmp)
        if (bBitmapRef logo = uiHooks::getAppBmp("juxSIGNATURE")) editorLogo = logo->pic;
    jumpers[0] = btnJumpAndEditField::make("tplNom", 1);
    jumpers[1] = btnJumpAndEditField::make("tplTypReci", 0);
    jumpers[2] = btnJumpAndEditField::make("tplTit", 0);
    jumpers[3] = btnJumpAndEditField::make("tplIMA1", 0);
}

void layoutCover::prepareRect(const layoutInfoRef& info, const drelDocumentRef& doc) {
    plat::require(info);
    prepareRect(info, coverSourceOf(doc));
}

void layoutCover::prepareRect(const layoutInfoRef& info, const coverSourceABLERef& source) {
    plat::require(info);
    plat::require(source);
    autMet->tData = plat::Uppercase(source->storyInfo("tplNom"));
    image = source->storyImage("tplIMA1");
    genMet->tData = source->storyInfo("tplTypReci");
    titPres->chopInParags(source->storyInfo("tplTit"), nullptr, nullptr);
    marge[1] = info->inch2pix(1);
    marge[2] = info->inch2pix(0.75);
    marge[3] = info->pt2pix(12);
    marge[4] = info->inch2pix(0.875);
    marge[5] = info->inch2pix(1.25);
    marge[6] = info->inch2pix(1);
    marge[7] = info->inch2pix(2.125);
    arrange1Author(info);
    arrange2Title(info);
    arrange3Logo(info);
    arrange4Image(info);
    arrange5Genre(info);
    pagR->becomes(0, 0, info->paperPageWidth, info->paperPageHeight);
}

void layoutCover::arrange1Author(const layoutInfoRef& info) {
    plat::require(info);
    const double PW = info->paperPageWidth;
    const int32_t m1 = marge[1], m3 = marge[3], m4 = marge[4];
    // The band's width less m3 of padding on each side; the title is wrapped to this same width.
    inWidth = (PW - 2 * m1) - 2 * m3;
    autMet->recalc();
    if (!autMet->tData.empty()) {
        if (autMet->width > inWidth) {
            // Shrinks one size at a time and can stop at 8 with the name still too wide, which
            // autBig then records.
            while (autMet->width > inWidth && autMet->tSize >= 9) {
                autMet->tSize -= 1;
                autMet->recalc();
                textUtils::yieldNow();
            }
        } else {
            // Grows until a size is too wide or passes 32, so the loop ends one step too far and
            // the step is taken back below. If 27 is the first size that does not fit, the name
            // gets 26; if 33 still fits, it gets 32.
            do {
                autMet->tSize += 1;
                autMet->recalc();
                textUtils::yieldNow();
            } while (autMet->width <= inWidth && autMet->tSize <= 32);
            autMet->tSize -= 1;
            autMet->recalc();
        }
    }
    autR->becomes(m1, m4, PW - 2 * m1, m3 + autMet->height);
    autBig = inWidth < autMet->width;
    // The max keeps a name that is too wide starting at the left padding instead of moving it out
    // of the band.
    autLoc->x = m1 + m3 + std::max(0.0, (inWidth - autMet->width) / 2);
    // The ascent is included, so this is the baseline of the name, whereas titLoc holds the top of
    // its text.
    autLoc->y = m4 + m3 / 2.0 + autMet->ascent;
}

void layoutCover::arrange2Title(const layoutInfoRef& info) {
    plat::require(info);
    const int32_t m1 = marge[1], m3 = marge[3];
    const double A = autMet->tSize;
    // The title starts at five thirds of the author's size, held between 42 and 60, and loses half
    // a unit for each unit of length beyond 24, but never goes below the author's size. With A =
    // 30 the base is 50, and a length of 40 gives 50 - 8 = 42; with A = 22 the base is 42, and a
    // length of 80 would give 14, so 22 is used.
    double base = std::min(60.0, A * 1.66667);
    base = std::max(42.0, base);
    const double L = titPres->length();
    const double S = std::max(A, base - std::max(0.0, L - 24) / 2);
    titPres->defaultTextStyle->tSize = plat::toInt32(S);
    titPres->defaultParagStyle->dyLine = -S / 16;
    titPres->width = inWidth;
    titPres->wrap = true;
    titPres->recalcWrapOrWidth();
    // The negative dyLine pulls the lines together; one such amount is added back to the measured
    // height before the box is sized and the text centred.
    const double B = titPres->height + S / 16;
    // The box is at least twice as tall as the author band. With a band of 50, B = 60 and m3 = 12,
    // the box is 100 high rather than 84, and the text starts 20 below its top.
    titR->becomes(m1, autR->y() + autR->h(), autR->w(), std::max(2 * autR->h(), B + 2 * m3));
    titLoc->x = m1 + m3;
    titLoc->y = titR->y() + (titR->h() - B) / 2;
}

void layoutCover::arrange3Logo(const layoutInfoRef& info) {
    plat::require(info);
    if (!editorLogo || editorLogo->Height() <= 0) return;
    const double h = info->inch2pix(0.625);
    const double w = editorLogo->Width() * h / editorLogo->Height();
    // The top lies 1.25 inches above the foot of the page and the logo is 0.625 inch high, so
    // about as much stays free below it. The picture ends 1 inch above the foot, so the logo
    // straddles its lower edge.
    ediR->becomes(info->paperPageWidth / 2 - w / 2, info->paperPageHeight - marge[5], w, h);
    // The picture leaves the middle 80 % of its width for the name, on a
    // baseline at 62 % of its height, its letters half as tall as the frame.
    ediMet->set(globDrel::MU("appName"), globDrel::theFontWriting, plat::toInt32(h / 2), true, true);
    ediMet->recalc();
    while (ediMet->width > 0.8 * w && ediMet->tSize > 6) {
        ediMet->tSize -= 1;
        ediMet->recalc();
    }
}

void layoutCover::arrange4Image(const layoutInfoRef& info) {
    plat::require(info);
    const double PW = info->paperPageWidth, PH = info->paperPageHeight;
    // The picture begins half an author band above the bottom of the title box, which is painted
    // later and covers that part.
    const double top = titR->y() + titR->h() - autR->h() / 2;
    const double left = marge[2];
    const double width = PW - 2 * marge[2];
    const double height = PH - marge[6] - top;
    imaR->becomes(left, top, width, height);
    scaled_.reset();  // the shown part may change
    if (image && image->Width() > 0 && image->Height() > 0) {
        const double pw = image->Width(), ph = image->Height();
        // The larger ratio makes the picture fill the frame without distortion, and the overflow
        // is cropped evenly on both sides. For a 1000 x 1000 picture in a 400 x 600 frame, s is
        // 0.6: the full height is shown, with 666.7 of the width starting at 166.7.
        const double s = std::max(width / pw, height / ph);
        imaSrcR->becomes(std::max(0.0, pw - width / s) / 2, std::max(0.0, ph - height / s) / 2,
                         std::min(pw, width / s), std::min(ph, height / s));
    } else {
        imaSrcR->empty();
    }
}

void layoutCover::arrange5Genre(const layoutInfoRef& info) {
    plat::require(info);
    const int32_t m3 = marge[3];
    genMet->recalc();
    const double x = info->paperPageWidth / 2 - genMet->width / 2.0;
    // With a picture the label hangs from the title box, 3 units under its edge so that no gap
    // shows; without one it stands 2.125 inches above the foot.
    const double top = image ? titR->y() + titR->h() - 3 : info->paperPageHeight - marge[7];
    genLoc->x = x;
    genLoc->y = top + m3 / 4.0 + genMet->ascent;
    // The padding of m3 on each side leaves an empty genre a box that can still be clicked on
    // screen.
    genR->becomes(x - m3, top, genMet->width + 2 * m3, m3 / 2.0 + genMet->height);
}

plat::PictureRef layoutCover::scaledImage(int32_t w, int32_t h) {
    if (!image || imaSrcR->undefined() || w <= 0 || h <= 0) return nullptr;
    // The key holds the picture and the target size but not imaSrcR, so code that changes the
    // shown part must also reset scaled_, as arrange4Image does.
    if (scaled_ && scaledFrom_ == image.get() && scaledW_ == w && scaledH_ == h) return scaled_;
    plat::PictureRef copy = plat::Picture::NewPicture(w, h, 32);
    // A null result, here or above, is not an error: drawPage then draws from the original
    // picture.
    if (!copy) return nullptr;
    copy->Graphics()->DrawPicture(image, 0, 0, w, h, plat::toInt32(imaSrcR->x()), plat::toInt32(imaSrcR->y()),
                                  plat::toInt32(imaSrcR->w()), plat::toInt32(imaSrcR->h()));
    scaled_ = copy;
    scaledFrom_ = image.get();
    scaledW_ = w;
    scaledH_ = h;
    return scaled_;
}

void layoutCover::drawPage(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hg, int32_t x, int32_t y,
                           bool paper) {
    plat::require(g);
    const bool screen = !g->forPrinting;
    // 1. The paper.
    if (screen && paper && !pagR->undefined()) {
        drawPaper(g, x, y, pagR->w(), pagR->h());
    }
    // 2. The picture.
    if (!imaR->undefined()) {
        const double fx = x + imaR->x(), fy = y + imaR->y(), fw = imaR->w(), fh = imaR->h();
        if (image && !imaSrcR->undefined()) {
            if (fw > 0 && fh > 0) {
                const double zz = g->z();
                // The scaled copy is drawn on the raw surface, so zoom and scroll are applied by
                // hand: fx = 100 at zoom 0.5 with sx = 20 lands on pixel 70. Rounding to whole
                // pixels lets the copy go out at its own size, without a second scaling.
                const int32_t dx = plat::RoundInt(fx * zz + g->sx()), dy = plat::RoundInt(fy * zz + g->sy());
                const int32_t dw = plat::RoundInt(fw * zz), dh = plat::RoundInt(fh * zz);
                // Printing skips the copy, whose pixels match the screen zoom, and draws from the
                // original picture.
                plat::PictureRef shown = screen ? scaledImage(dw, dh) : nullptr;
                if (shown && g->graphics())
                    g->graphics()->DrawPicture(shown, dx, dy, dw, dh, 0, 0, dw, dh);
                else
                    g->drawPicture(image, fx, fy, fw, fh, plat::toInt32(imaSrcR->x()), plat::toInt32(imaSrcR->y()),
                                   plat::toInt32(imaSrcR->w()), plat::toInt32(imaSrcR->h()));
            }
            if (withImaBorder > 0) outline(g, kBlack, contourCadre, fx, fy, fw, fh);
        } else if (screen) {
            outline(g, kPlaceholder, 1, fx, fy, fw, fh);
        }
        hit(hg, jumpers[3], fx, fy, fw, fh);
    }
    // 3. The genre label.
    if (!genR->undefined()) {
        const bool hasGenre = !genMet->tData.empty();
        const double gx = x + genR->x(), gy = y + genR->y(), gw = genR->w(), gh = genR->h();
        // An empty genre keeps its box and click zone on screen so that it can be filled in, and
        // leaves nothing on paper.
        if (hasGenre || screen) {
            if (image) {
                fill(g, kWhite, gx, gy, gw, gh);
                outline(g, kBlack, contourCadre, gx, gy, gw, gh);
            } else {
                outline(g, kPlaceholder, 1, gx, gy, gw, gh);
            }
            hit(hg, jumpers[1], gx, gy, gw, gh);
        }
        if (hasGenre) {
            genMet->setForecolor(kBlack);
            genMet->draw(g, plat::toInt32(x + genLoc->x), plat::toInt32(y + genLoc->y));
        }
    }
    // 4. The title box, over the top of the picture.
    if (!titR->undefined()) {
        // The box is extended 10 units upwards under the author band, which is painted after it
        // and so hides the join; the bottom edge does not move.
        const double tx = x + titR->x(), ty = y + titR->y() - 10, tw = titR->w(), th = titR->h() + 10;
        framedBox(g, hg, jumpers[2], kWhite, contourCadre, tx, ty, tw, th);
        titPres->draw(g, plat::toInt32(x + titLoc->x), plat::toInt32(y + titLoc->y), 0);
    }
    // 5. The author band.
    if (!autR->undefined()) {
        const double ax = x + autR->x(), ay = y + autR->y(), aw = autR->w(), ah = autR->h();
        framedBox(g, hg, jumpers[0], mathAndGraphics::HSB(48, 100, 70), contourCadre, ax, ay, aw, ah);
        if (!autMet->tData.empty()) {
            autMet->setForecolor(kWhite);
            autMet->draw(g, plat::toInt32(x + autLoc->x), plat::toInt32(y + autLoc->y));
            // The colour stays in the metrics object, so black is put back once the name is drawn.
            autMet->setForecolor(kBlack);
        }
    }
    // 6. The logo, framed one unit outside.
    if (!ediR->undefined() && editorLogo) {
        const double ex = x + ediR->x(), ey = y + ediR->y();
        g->drawPicture(editorLogo, ex, ey, ediR->w(), ediR->h());
        ediMet->draw(g, plat::toInt32(ex + (ediR->w() - ediMet->width) / 2), plat::toInt32(ey + 0.62 * ediR->h()));
        outline(g, kBlack, contourCadre, ex - 1, ey - 1, ediR->w() + 2, ediR->h() + 2);
    }
}
