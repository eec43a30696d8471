/*
 * Turns the card drawn by a bank into sprites and paints them, as a fan, a text card or a record.
 * In each kind buildShowcards() must run after picked and refPoint are set, since it copies the
 * position into new sprites; drawCardPicked() then only paints what was built. The fan also keeps
 * a reveal counter and a drawing order, both read at each pass. The record kind reuses the text
 * card's presenter and painting and replaces only the way the content is composed.
 */
#include "ideas/hazBucketShow.h"

#include <cmath>

#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "text/layout/textPresenter.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

namespace {

// Without a stage the width is 0, so the cards of a fan all fall on the reference point's x,
// keeping only their vertical offsets.
int32_t canvasWidth(const uiEventRef& ev) { return ev && ev->stage ? ev->stage->Width() : 0; }

}  // namespace

// Only the first dash counts: "A - B - C" gives "B - C". A title without a dash that begins with a
// blank is kept whole, since cutting there would leave an empty header.
std::string hazBucketShowTextAndPic::headerOfTrio(const std::string& title) {
    const size_t dash = title.find(" - ");
    if (dash != std::string::npos) return title.substr(dash + 3);
    const size_t blank = title.find(' ');
    if (blank == std::string::npos || blank == 0) return title;
    return title.substr(0, blank);
}

// Offsets are filled for three and five cards only; a single card keeps the zeros and sits on the
// reference point. With five cards defaultHeader stays empty, as the headers come from the labels
// card.
hazBucketShowTextAndPic::hazBucketShowTextAndPic(int32_t view, const std::string& tag, const std::string& title,
                                                 const hazDeckRef& d, const plat::PictureRef& back, int32_t count,
                                                 int32_t style, bool scale)
    : hazBucket(view, tag, title, d), backCard(back) {
    cardWidth = back ? back->Width() : 320;
    qty = count;
    scaleImage = scale;
    styleMode = style;
    rendu = 0;
    if (count == 1) {
        defaultHeader = title;
    } else if (count == 3) {
        xs = {-0.244, 0, 0.244, 0, 0};
        ys = {26, 0, 26, 0, 0};
        defaultHeader = headerOfTrio(title);
    } else if (count == 5) {
        xs = {-0.342, -0.174, 0, 0.174, 0.342};
        ys = {64, 28, 0, 28, 64};
        trace::put("titre = " + title);
    }
}

void hazBucketShowTextAndPic::buildShowcards(const uiEventRef& ev) {
    // The upper bound protects the five-slot arrays.
    if (!picked || qty < 1 || qty > 5) return;
    const hazCardRef labels = fields();
    const bool useLabels = qty == 5 && labels;
    const int32_t cw = canvasWidth(ev);
    for (int32_t i = 1; i <= qty; ++i) {
        // k is the column in the picked card and in the offsets, counted backwards while the slots
        // fill forwards. With three cards, slot 0 takes column 2 on the right and slot 2 takes
        // column 0 on the left, which therefore lies on top.
        const int32_t k = qty - i;
        const std::string head = useLabels ? labels->text(k) : defaultHeader;
        // On a canvas 1000 pixels wide, the first of five cards lands 342 pixels left of the
        // reference point.
        const int32_t x = int32_t(refPoint->x) + int32_t(std::lround(xs[size_t(k)] * cw));
        const int32_t y = int32_t(refPoint->y) + ys[size_t(k)];
        showcard[size_t(i - 1)] = std::make_shared<hazShowcard>(this, x, y, backCard, picked->image(k), head,
                                                                picked->text(k), styleMode, scaleImage);
    }
    // Every draw reveals its cards one by one again.
    rendu = 0;
}

void hazBucketShowTextAndPic::drawCardPicked(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    if (!picked) return;
    // The first pass paints slot 0 alone. For three cards the passes show 1, 2, 3, then 3 again,
    // because the index is capped while rendu goes on growing.
    const int32_t n = std::min(rendu, qty - 1);
    for (int32_t k = 0; k <= n; ++k)
        if (showcard[size_t(k)]) showcard[size_t(k)]->draw(ev, g, hg);
    rendu += 1;
}

// Moves the card to the last slot and keeps the others in their order: A, B, C with A chosen
// becomes B, C, A.
void hazBucketShowTextAndPic::bringToFront(const uiEventRef&, const hazShowcardRef& card) {
    if (qty <= 1) return;
    std::array<hazShowcardRef, 5> order{};
    size_t j = 0;
    bool found = false;
    for (int32_t k = 0; k < qty; ++k) {
        if (showcard[size_t(k)] == card) {
            found = true;
            continue;
        }
        // If the card is not in the fan, every slot gets here; the test keeps the last place free,
        // and the array is then left as it was.
        if (j < size_t(qty - 1)) order[j++] = showcard[size_t(k)];
    }
    if (!found) return;
    order[size_t(qty - 1)] = card;
    for (int32_t k = 0; k < qty; ++k) showcard[size_t(k)] = order[size_t(k)];
}

hazBucketShowTextOnly::hazBucketShowTextOnly(int32_t view, const std::string& tag, const std::string& title,
                                             const hazDeckRef& d, const plat::PictureRef& back, bool longText)
    : hazBucket(view, tag, title, d), backCard(back) {
    cardWidth = back ? back->Width() : 320;
    header = title;
    tPres = textPresenter::make();
    // A 320 pixel back with margins of 40 leaves 240 for the text.
    tPres->setWrapAndWidth(cardWidth - 2 * marge, true);
    sty = someParams::make("font", globDrel::theFontWriting, "size", 38, "color", mathAndGraphics::HSB(35, 62, 22));
    sty->setValue("size", plat::Variant(longText ? 21 : 38));
    sty->setValue("bold", plat::Variant(false));
    sty->setValue("italic", plat::Variant(true));
    sty->setValue("dyLine", plat::Variant(3));
    sty->setValue("align", plat::Variant(longText ? 1 : 2));
    if (longText) sty->setValue("dxFirst", plat::Variant(44));
}

void hazBucketShowTextOnly::buildShowcards(const uiEventRef&) {
    if (!picked) return;
    // One presenter serves every draw, so its text is replaced before the new sprite receives it.
    tPres->becomesWith(picked->text(0), sty);
    showCard = std::make_shared<hazShowcard>(this, int32_t(refPoint->x), int32_t(refPoint->y), backCard, tPres,
                                             header, 1);
}

void hazBucketShowTextOnly::drawCardPicked(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    if (picked && showCard) showCard->draw(ev, g, hg);
}

void hazBucketShowRecord::buildShowcards(const uiEventRef&) {
    if (!picked) return;
    // Starts from an empty text, because the paragraphs below are added one after another to a
    // presenter kept from the former draw.
    tPres->becomesWith(std::string(), nullptr);
    tPres->setWrap(true);
    auto labelParag = paragStyle::make();
    labelParag->set(0, 0, 0, 0, 0, 0, 1, false);
    auto valueParag = paragStyle::make();
    valueParag->set(0, 16, 0, 0, 5, 1, 1, false);
    const plat::Color labelInk = mathAndGraphics::HSB(35, 62, 62);
    const plat::Color black(0, 0, 0);
    auto headStyle = textStyle::make();
    headStyle->set(globDrel::theFontSystem, 15, true, false, false, labelInk);
    tPres->addQuick(header, labelParag, headStyle);
    auto nameStyle = textStyle::make();
    nameStyle->set(globDrel::theFontSystem, 24, false, false, false, black);
    tPres->addQuick(picked->text(0), valueParag, nameStyle);
    auto labelStyle = textStyle::make();
    labelStyle->set(globDrel::theFontSystem, 10, false, false, false, labelInk);
    auto valueStyle = textStyle::make();
    valueStyle->set(globDrel::theFontSystem, 12, false, false, false, black);
    const hazCardRef labels = fields();
    // The labels card sets how many fields are shown. Without one the loop does not run, and the
    // record has just its title and name.
    const int32_t last = labels ? labels->uBoundText() : 0;
    // Text 0 is the name, already added above, so fields start at 1.
    for (int32_t i = 1; i <= last; ++i) {
        // An empty value drops its label too, leaving no label without content.
        if (picked->text(i).empty()) continue;
        tPres->addQuick(labels->text(i), labelParag, labelStyle);
        tPres->addQuick(picked->text(i), valueParag, valueStyle);
    }
    // A 320 pixel back gives 320 - 40 - 20 = 260, wider than the text card's 240.
    tPres->setWidth((cardWidth - marge) - marge / 2);
    tPres->recalcWrapOrWidth();
    // The header passed is empty because the title is already the presenter's first paragraph.
    showCard = std::make_shared<hazShowcard>(this, int32_t(refPoint->x), int32_t(refPoint->y), backCard, tPres,
                                             std::string(), 1);
    showCard->styleCard = 5;
}
