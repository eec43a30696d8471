/*
 * Shows one help page at a time in a stretched speech bubble and acts on presses on its links and
 * two buttons. Links, buttons and keys that change the page go through goToPage or goBack, which
 * swap the current page, update the back stack and ask for a redraw. draw works out the box from
 * the character's place and the text's height, paints it, fills the hit-test colours and copies
 * the rectangles of the links. The mouse methods find links through those copies, so a hit always
 * refers to the last drawing, even if the page has been changed since.
 */
#include "help/bulleBoy.h"

#include <algorithm>
#include <cmath>

#include "canvas/menus/globDrelFont.h"
#include "canvas/theCursorUTILS.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "docframe/kivDocuments.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "help/btnHelperBoy.h"
#include "help/globBulle.h"
#include "help/helpExport.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/net/ShowURL.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "store/textHook.h"
#include "fileboxes/helpPdfs.h"
#include "story/drelDocument.h"

namespace {

// Rows of "fond bulle": the top slice, the one stretched row, then the
// bottom slice; the character owns the last rows of the box.
constexpr int32_t kTopRows = 50;
constexpr int32_t kCharacterRows = 18;
constexpr int32_t kTextLeft = 18, kTextTop = 31, kLabelBaseline = 21;

int32_t truncated(double v) { return plat::toInt32(v); }

// Visits the links in page order, paragraph by paragraph. A null page or one without text gives
// none, and a run that is not a link fails the cast and is skipped.
template <class F>
void forEachLink(const hyperPresenterRef& page, F f) {
    if (!page || !page->txtPres) return;
    for (const auto& parag : page->txtPres->chops) {
        if (!parag) continue;
        for (const auto& run : parag->tString)
            if (auto link = std::dynamic_pointer_cast<hyperString>(run)) f(link);
    }
}

// A copy of a recorded rectangle, normalised.
bulleBoy::drawnRect copyOf(const bRectRef& r) {
    // Left undefined, the copy contains no point, so a link without a recorded place cannot be
    // hit. A rectangle recorded with x 50 and width -20 becomes x 30 and width 20, because
    // contains() needs sizes of zero or more.
    bulleBoy::drawnRect d;
    if (!r || r->undefined()) return d;
    d.defined = true;
    d.x = std::min(r->x(), r->x() + r->w());
    d.y = std::min(r->y(), r->y() + r->h());
    d.w = std::abs(r->w());
    d.h = std::abs(r->h());
    return d;
}

}  // namespace

bulleBoy::bulleBoy(const std::shared_ptr<btnHelperBoy>& who) : speaker(who) {}

bulleBoyRef bulleBoy::make(const std::shared_ptr<btnHelperBoy>& who) {
    auto b = std::make_shared<bulleBoy>(who);
    b->active();
    b->fondBulle = globBulle::bulleBackgroundImage;
    b->btnBulle = globBulle::bulleBtnIndexImage;
    for (auto& button : b->btnIndex) {
        button = std::make_shared<uiButton>();
        button->normalyHidden = false;
        button->canBeToggled = false;
        // The button reports back to the bubble and needs a shared pointer to it. The constructor
        // has none yet, which is why the wiring is done here.
        button->resp = b;
        button->active();
    }
    return b;
}

// ---- Pages and history

void bulleBoy::show(const std::string& code) {
    if (code.empty()) return;
    if (!globBulle::bullePages) return;
    hyperPresenterRef page = globBulle::bullePages->pageGet(code);
    if (!page) return;
    // From here on the page exists, so label, page and stack change together. Going from A to B
    // leaves A on the stack; asking for B again while it is shown pushes B as well.
    helpPage = code;
    if (helpPresenter) backStack.push_back(helpPresenter);
    helpPresenter = page;
}

void bulleBoy::showWaitCursor(const uiEventRef& ev) {
    // The flag is set even without a stage. The next draw sees it and calls mouseMove, which puts
    // the normal cursor back and clears it.
    wasWaitCursor = true;
    if (ev && ev->stage)
        if (plat::MouseCursorRef wait = theCursorUTILS::cursChrono()) ev->stage->cursor(wait);
}

void bulleBoy::goToPage(const uiEventRef& ev, const std::string& code) {
    showWaitCursor(ev);
    show(code);
    mustRedraw(ev, 0);
}

void bulleBoy::goBack(const uiEventRef& ev) {
    if (backStack.empty()) {
        ui::beepError();
        return;
    }
    showWaitCursor(ev);
    // The page being left is dropped, not pushed, so there is no way forward again. The stack
    // holds pages rather than codes, so the label is read from the page; show pushes no null page,
    // which is what makes that read possible.
    helpPresenter = backStack.back();
    backStack.pop_back();
    helpPage = helpPresenter->pageCode;
    dumpBack();
    mustRedraw(ev, 0);
}

void bulleBoy::goToIndex(const uiEventRef& ev) {
    goToPage(ev, helpPresenter ? helpPresenter->indexCode : std::string("I00"));
}

void bulleBoy::goToTop(const uiEventRef& ev) { goToPage(ev, "I00"); }

void bulleBoy::keepTrack(const bGContextRef& context) {
    if (context) locLast->becomes(context->sx, context->sy);
    else locLast->becomes(0, 0);
}

void bulleBoy::exportAllAsHTML() { globBulle::exportAllAsHTML(); }

// ---- Links

hyperStringRef bulleBoy::loc2link(const uiEventRef& ev) const {
    if (!helpPresenter || !ev) return nullptr;
    const int32_t x = truncated(ev->mousex), y = truncated(ev->mousey);
    // Either rectangle of a link counts, and where two links overlap the first in page order wins.
    for (const drawnLink& link : drawnLinks)
        if (link.zone.contains(x, y) || link.zone2.contains(x, y)) return link.run;
    return nullptr;
}

void bulleBoy::forgetLinkPlaces() {
    // A run keeps the rectangles of whichever bubble drew it last: emptied
    // here, what the page's drawing records is this bubble's alone.
    forEachLink(helpPresenter, [](const hyperStringRef& link) {
        if (link->zone) link->zone->empty();
        if (link->zone2) link->zone2->empty();
    });
}

// Must run after the page's text is drawn. Links whose two rectangles stayed undefined are left
// out; when draw has no view it draws no text, so the list ends empty.
void bulleBoy::keepLinkPlaces() {
    drawnLinks.clear();
    forEachLink(helpPresenter, [this](const hyperStringRef& link) {
        drawnLink kept{link, copyOf(link->zone), copyOf(link->zone2)};
        if (kept.zone.defined || kept.zone2.defined) drawnLinks.push_back(std::move(kept));
    });
}

void bulleBoy::follow(const uiEventRef& ev, const hyperStringRef& link) {
    switch (link->mode) {
        case helpLink::page:
            goToPage(ev, link->dest);
            break;
        case helpLink::view: {
            auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
            if (story) {
                // Holds the document until the activation has returned.
                kivDocumentRef keep = story;
                const int32_t index = story->viewID2index(story->viewByName(link->dest));
                story->viewOnlyActivate(ev, index, -999);
            } else {
                trace::put("bulleBoy: a view link outside a story window [" + link->dest + "]");
            }
            // The bubble closes whether or not a story was found, while a page, PDF or web link
            // leaves it open.
            if (auto who = speaker.lock()) who->stopTalking(ev);
            break;
        }
        case helpLink::pdf:
            fileUtils::openAcrobatPDF(link->dest);
            break;
        case helpLink::web:
            // Only a web address reaches the browser.
            if (plat::InStr(link->dest, "http://") == 1 || plat::InStr(link->dest, "https://") == 1)
                plat::ShowURL(link->dest);
            else
                trace::put("bulleBoy: refused the address [" + link->dest + "]");
            break;
        default:
            break;
    }
}

// ---- Drawing

bulleBoy::boxGeometry bulleBoy::placeBox(int32_t x0, int32_t y0, int32_t h) const {
    // The box's right edge lands 32 pixels past x0 and, when h is at least H, its bottom 16 pixels
    // below y0, so it overlaps the character's corner. With W 300, an x0 of 400 gives left 132; an
    // x0 of 200 would give -68 and is held at 0.
    boxGeometry box;
    const plat::PictureRef pic = fondBulle ? fondBulle->pic : nullptr;
    const int32_t W = pic ? pic->Width() : 0, H = pic ? pic->Height() : 0;
    // A page taller than the room above the character still starts inside
    // the canvas, its label and first links within reach.
    box.left = std::max(0, x0 - W + 32);
    box.top = std::max(0, y0 - h + 16);
    // At least one row of the middle, so that a short page still joins the
    // top and bottom slices.
    box.middleRows = std::max(1, h - H + 1);
    box.bottomTop = box.top + kTopRows + box.middleRows;
    // The three parts add up to h when h is at least H: with H 200 and h 300 they are 50 + 101 +
    // 149 = 300. With h 150 the middle is held at one row and the box is 200 high, the picture's
    // own height.
    box.height = kTopRows + box.middleRows + std::max(0, H - kTopRows - 1);
    if (btnBulle && btnBulle->pic) {
        const double bw = btnBulle->pic->Width(), bh = btnBulle->pic->Height();
        box.buttonsX = truncated(box.left + W / 2.0 - bw / 2);
        // H - 51 is the height of the bottom slice, so the button picture is centred in it and
        // then lifted by 2. With H 200 and bh 40 that is 74.5 - 20 - 2 = 52.5 below bottomTop,
        // before truncation.
        box.buttonsY = truncated(box.bottomTop + (H - 51) / 2.0 - bh / 2 - 2);
    }
    return box;
}

void bulleBoy::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    const textPresenterRef text = helpPresenter ? helpPresenter->txtPres : nullptr;
    if (!text) trace::put("<OUPS!> no page is currently selected! <!error>");
    auto who = speaker.lock();
    const uiBitmapRef rest = who ? who->icon[0] : nullptr;
    // The rest picture's corner is shifted by the offset from keepTrack to get canvas pixels.
    // Without a character or picture the offset alone is used.
    const int32_t x0 = (rest ? rest->left() : 0) + locLast->xi();
    const int32_t y0 = (rest ? rest->top() : 0) + locLast->yi();
    const plat::PictureRef pic = fondBulle ? fondBulle->pic : nullptr;
    const int32_t W = pic ? pic->Width() : 0, H = pic ? pic->Height() : 0;

    // Without a page the box keeps the height of the last one drawn. With a page, a text 140 high
    // and a picture 200 high give 140 + 160 = 300.
    int32_t h = lastHeight;
    if (text) {
        h = truncated(text->height + plat::Round(0.8 * H));
        lastHeight = h;
    }
    const boxGeometry box = placeBox(x0, y0, h);
    lastBox = box;

    if (view && pic) {
        view->drawPicture(pic, box.left, box.top, W, kTopRows, 0, 0, W, kTopRows);
        view->drawPicture(pic, box.left, box.top + kTopRows, W, box.middleRows, 0, kTopRows, W, 1);
        view->drawPicture(pic, box.left, box.bottomTop, W, H - kTopRows - 1, 0, kTopRows + 1, W, H - kTopRows - 1);
    }
    if (finder && finder->graphics()) {
        const plat::GraphicsRef& g = finder->graphics();
        // The order of the fills decides what a press hits: the character's colour over the whole
        // buffer, then the bubble's over its box, then the buttons' over the bubble's. Made last,
        // this fill would cover the other two.
        if (who && who->CLKID) {
            g->setForeColor(who->CLKID->c);
            g->FillRect(0, 0, view ? view->width() : finder->width(), view ? view->height() : finder->height());
        }
        if (CLKID) {
            g->setForeColor(CLKID->c);
            g->FillRect(box.left, box.top, W, std::max(0, box.height - kCharacterRows));
        }
    }
    // A missing button picture draws no buttons (and leaves no button to hit).
    if (btnBulle && btnBulle->pic) {
        const int32_t bw = btnBulle->pic->Width(), bh = btnBulle->pic->Height(), half = bw / 2;
        if (view) view->drawPicture(btnBulle->pic, box.buttonsX, box.buttonsY);
        if (finder && finder->graphics()) {
            const plat::GraphicsRef& g = finder->graphics();
            // Each button gets half the picture, less 4 pixels at either side. With a picture 100
            // wide, back covers 4 to 46 and index 54 to 96; the 8 pixels between them still belong
            // to the bubble.
            for (int i = 0; i < 2; ++i) {
                if (!btnIndex[size_t(i)] || !btnIndex[size_t(i)]->CLKID) continue;
                g->setForeColor(btnIndex[size_t(i)]->CLKID->c);
                g->FillRect(box.buttonsX + i * half + 4, box.buttonsY + 4, half - 8, bh - 4);
            }
        }
    }
    if (view) {
        view->textSettings(globDrel::theFontWriting, 9, true, false, false);
        view->setForeColor(mathAndGraphics::HSB(212, 50, 78));
        const int32_t sw = truncated(view->stringWidth(helpPage));
        view->drawString(helpPage, box.left + W / 2 - sw / 2, box.top + kLabelBaseline, -999);
    }
    // These three steps must stay in this order: empty the old rectangles, let the text record new
    // ones, copy them. Emptying later would lose the new places.
    forgetLinkPlaces();
    if (text && view) text->draw(view, box.left + kTextLeft, box.top + kTextTop, 0);
    keepLinkPlaces();
    // The pages are French in both editions: the English one says so, and
    // where its own guide is, in one line between the page and the buttons.
    if (view && fileUtils::applicationLanguage() == 0 && btnBulle && btnBulle->pic) {
        const std::string note = fileUtils::MU("bulleInFrench");
        // The size drops a point at a time until the note fits between the margins, and stops at 6
        // even if it is still too wide.
        int32_t size = 9;
        view->textSettings(globDrel::theFontWriting, size, false, true, false);
        while (size > 6 && view->stringWidth(note) > W - 2 * kTextLeft) view->textSettings(globDrel::theFontWriting, --size, false, true, false);
        view->setForeColor(mathAndGraphics::HSB(212, 50, 60));
        const int32_t nw = truncated(view->stringWidth(note));
        view->drawString(note, box.left + W / 2 - nw / 2, box.buttonsY - 3, -999);
        view->setItalic(false);
    }
    // The canvas's surface goes to the views first at the next redraw: its
    // text leaves here plain, not in the last link's underline.
    if (view) {
        view->setBold(false);
        view->setItalic(false);
        view->setUnderline(false);
    }

    // Comes last because mouseMove looks for a link under the mouse, and needs the places that
    // keepLinkPlaces has just stored.
    if (wasWaitCursor) mouseMove(ev);
}

// ---- Mouse and keys

bool bulleBoy::mouseDown(const uiEventRef& ev) {
    lastLink = loc2link(ev);
    return true;
}

// A link is followed only when press and release fall on the same run. A press beside the links
// stores nil, so releasing it on a link does nothing, and so does releasing it beside them. The
// bubble holds itself alive because following a link may close it.
void bulleBoy::mouseUp(const uiEventRef&, const uiEventRef& current) {
    auto keep = shared_from_this();
    const hyperStringRef link = loc2link(current);
    if (link != lastLink) {
        trace::put("oups!");
        return;
    }
    if (!link) return;
    follow(current, link);
}

void bulleBoy::mouseMove(const uiEventRef& ev) {
    if (ev && ev->stage) {
        if (loc2link(ev)) ev->stage->cursor(uiHooks::callFingerCursor());
        else ev->stage->cursor(nullptr);
    }
    wasWaitCursor = false;
}

// Returns true for every key, handled or not, so none is reported as unhandled. Code 27 closes the
// bubble, 28 goes back and 30 goes to the index; an empty key counts as 0 and does nothing.
bool bulleBoy::keyDown(const uiEventRef& ev, const std::string& key) {
    auto keep = shared_from_this();
    const int32_t c = key.empty() ? 0 : int32_t((unsigned char)key[0]);
    switch (c) {
        case 27:
            if (auto who = speaker.lock()) who->stopTalking(ev);
            break;
        case 28:
            goBack(ev);
            break;
        case 30:
            goToIndex(ev);
            break;
        default:
            break;
    }
    return true;
}

void bulleBoy::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    if (!sender) return;
    if (sender == btnIndex[0]) goBack(ev);
    else if (sender == btnIndex[1]) goToIndex(ev);
}
