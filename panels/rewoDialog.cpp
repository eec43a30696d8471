/*
 * Shows either an index of sections or, once selectedZone is set, the words of one section.
 * Drawing works out the geometry (bounds, the section zones, the word grid) and locate tests the
 * mouse against it, so a hit matches what was last drawn. A move stores the hit in isOverZone, a
 * release turns it into selectedZone or selectedChoice, and selectAndClose passes the chosen word
 * on. Leaving goes through close, which tells the manuscript view.
 */
#include "panels/rewoDialog.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "docframe/globDrelView.h"
#include "docframe/theTools.h"
#include "editing/bClipboard.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "platform/gfx/Graphics.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/linkingWords.h"
#include "text/model/textObj.h"
#include "text/model/textUtils.h"
#include "docframe/kiv.h"

namespace {

// The section zones on the index picture: x from the picture's left edge,
// y on the canvas for a top panel of kZonesPanelHeight pixels.
struct zoneRect {
    int32_t dx, y, w, h;
};
// Entry i opens globDrel::rewoPage[i], so the order here must follow that table.
constexpr std::array<zoneRect, 12> kZones = {{{26, 95, 67, 60},
                                              {120, 105, 71, 24},
                                              {171, 61, 78, 37},
                                              {232, 105, 71, 24},
                                              {171, 138, 78, 39},
                                              {339, 63, 69, 37},
                                              {332, 131, 86, 50},
                                              {445, 75, 66, 43},
                                              {517, 120, 66, 43},
                                              {608, 62, 95, 40},
                                              {608, 109, 137, 25},
                                              {608, 140, 95, 40}}};

int32_t whole(double v) { return int32_t(std::trunc(v)); }

plat::Color ink() { return mathAndGraphics::HSB(210, 90, 50); }

int32_t canvasWidth(const uiEventRef& ev) { return ev && ev->stage ? ev->stage->Width() : 0; }

}  // namespace

rewoDialog::rewoDialog(const std::shared_ptr<drelEditView>& view) {
    active();
    myView = view;
    fond = uiBitmap::make("fond marqrela", nullptr, 0);
    index = uiBitmap::make(globDrel::theApplicationLanguage != 0 ? "ico marqrela" : "ico relaword", nullptr, 0);
    bounds = bRect::make();
    mxy = bPoint::make(0, 0);
    for (bRectRef& r : rewoRect) r = bRect::make();
}

// The buttons are given the palette as a shared pointer, which does not exist yet inside the
// constructor. Drawing uses all three without a test, so a palette has to be made here.
rewoDialogRef rewoDialog::make(const std::shared_ptr<drelEditView>& view) {
    auto d = std::make_shared<rewoDialog>(view);
    const char* keys[3] = {"B copie", "B inser", "B index"};
    for (size_t i = 0; i < 3; ++i) d->btn[i] = btnText::make(d, globDrel::MU(keys[i]), 60);
    d->open(nullptr);
    return d;
}

void rewoDialog::adjustRects(const uiEventRef& ev) {
    const int32_t u = (canvasWidth(ev) - kIndexWidth) / 2;  // C++ division drops the fraction toward zero
    // The zones follow the index picture, which stands 7 pixels under the
    // top panel whatever its height.
    const int32_t dy = globDrel::topPanelHeight - kZonesPanelHeight;
    // On a canvas 1024 wide u is 257 / 2 = 128, so the first zone starts at x 154; with a top
    // panel of 60 its y goes from 95 to 101.
    for (size_t i = 0; i < kZones.size(); ++i)
        rewoRect[i]->becomes(u + kZones[i].dx, kZones[i].y + dy, kZones[i].w, kZones[i].h);
}

void rewoDialog::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    const int32_t T = globDrel::topPanelHeight;
    const int32_t W = canvasWidth(ev);
    const int32_t H = fond->height();
    // B is the top of the 50 pixel strip that holds the example text and the buttons.
    const int32_t B = T + H - 50;
    bounds->becomes(0, T, W, H);
    if (view && fond->pic) view->drawPicture(fond->pic, 0, T, W, H, 0, 0, fond->width(), H);
    // The whole surface is claimed, not just the band, so that a release outside reaches mouseUp
    // and closes the palette. It is filled before the buttons draw, as a later fill would cover
    // their areas.
    if (finder && CLKID && finder->graphics()) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(0, 0, finder->graphics()->Width(), finder->graphics()->Height());
    }
    adjustRects(ev);

    const int32_t w0 = btn[0]->width, w1 = btn[1]->width, w2 = btn[2]->width;
    const int32_t cy = B + 25;
    // Laid out from the right by centres: with W 1000 and three buttons 60 wide, Copy stands at
    // 952, Insert at 886 and Index at 820. TW is then 768, so text starting at 18 ends 4 pixels
    // before Index.
    const int32_t copyX = whole((W - 18) - w0 / 2.0);
    const int32_t insertX = whole(copyX - w0 / 2.0 - w1 / 2.0 - 6);
    const int32_t indexX = whole(insertX - w1 / 2.0 - w2 / 2.0 - 6);
    btn[0]->moveTo(copyX, cy);
    btn[1]->moveTo(insertX, cy);
    btn[2]->moveTo(indexX, cy);
    const int32_t TW = whole(indexX - w2 / 2.0 - 4 - 18);
    const std::string& font = globDrel::theFontWriting;

    if (!selectedZone) {
        if (view && isOverZone >= 0 && isOverZone < int32_t(globDrel::rewoPage.size()) &&
            globDrel::rewoPage[size_t(isOverZone)]) {
            view->textSettings(font, 17, false, true, false);
            view->setForeColor(ink());
            // Centres the line in the strip: a text height of 20 and an ascent of 15 put the
            // baseline at B - 1 + 15 + 15, plus CORR[0].
            const double base = (B - 1) + (50 - view->textHeight()) / 2 + view->textAscent() + CORR[0];
            view->drawString(globDrel::rewoPage[size_t(isOverZone)]->nameExamp, 18, whole(base), TW);
        }
        if (view && index->pic) view->drawPicture(index->pic, whole((W - index->width()) / 2.0), T + 7);
        for (auto& b : btn) b->inactif = true;
    } else {
        // About a quarter of the band stays free on the left for the section's picture. With W
        // 1000 a column is 246 wide and the first starts at 254; with H 272 a row is 50 high, and
        // four rows end 12 pixels above the strip. locate uses these same members.
        zonW = std::max(whole((W - 16) / 4.0), 100);
        zonH = whole((H - 72) / 4.0);
        zonX = zonW + 8;
        zonY = T + 10;
        if (view && selectedZone->image && selectedZone->image->pic)
            view->drawPicture(selectedZone->image->pic, 0, B - selectedZone->image->pic->Height());
        // E is the word whose example is shown: the first one met that is chosen or hovered. With
        // word 5 chosen, hovering word 2 shows the example of word 2, but hovering word 7 leaves
        // that of word 5.
        int32_t E = -1;
        if (view) {
            view->textSettings(font, 15, true, false, false);
            const int32_t L = int32_t(selectedZone->choices.size()) - 1;
            int32_t i = 0;
            // Words run down the columns: word 5 stands in column 1, row 1. A thirteenth word
            // would not be drawn, nor found by locate.
            for (int32_t j = 0; j <= 2; ++j) {
                for (int32_t k = 0; k <= 3 && i <= L; ++k) {
                    const int32_t x = zonX + zonW * j, y = zonY + zonH * k;
                    if (i == selectedChoice) {
                        view->setForeColor(plat::RGB(255, 255, 255));
                        view->fillRect(x, y, zonW - 10, zonH - 3);
                        view->setForeColor(ink());
                        view->setPen(1);
                        view->drawRect(x, y, zonW - 10, zonH - 3);
                        if (E == -1) E = i;
                    } else if (i == isOverZone) {
                        view->setForeColor(ink());
                        view->setPen(1);
                        view->drawRect(x, y, zonW - 10, zonH - 3);
                        if (E == -1) E = i;
                    }
                    view->setForeColor(ink());
                    view->drawString(selectedZone->choices[size_t(i)], x + 7, y + 19);
                    ++i;
                }
            }
            view->textSettings(font, 16, false, false, false);
            view->setForeColor(ink());
            // With no chosen or hovered word, or a word that has no example, a general text takes
            // its place.
            if (E == -1 || size_t(E) >= selectedZone->choicesExamp.size()) {
                view->textSettings(font, 13, false, false, false);
                const double base = (B - 1) + (50 - view->textHeight()) / 2 + view->textAscent() + CORR[0];
                view->drawString(globDrel::MU("petitEx"), 18, whole(base));
            } else {
                const std::string& example = selectedZone->choicesExamp[size_t(E)];
                const double h = view->stringHeight(example, TW);
                const double base = (B - 1) + (50 - h) / 2 + view->textAscent() + CORR[0];
                view->drawString(example, 18, whole(base), TW);
            }
        }
        btn[0]->inactif = btn[1]->inactif = selectedChoice < 0;
        btn[2]->inactif = false;
    }
    for (auto& b : btn) b->draw(ev, view, finder);
}

int32_t rewoDialog::locate() {
    if (!selectedZone) {
        for (size_t i = 0; i < rewoRect.size(); ++i)
            if (rewoRect[i]->contains(mxy)) return int32_t(i);
        return -1;
    }
    const int32_t L = int32_t(selectedZone->choices.size()) - 1;
    auto cell = bRect::make();
    int32_t i = 0;
    for (int32_t j = 0; j <= 2; ++j) {
        for (int32_t k = 0; k <= 3; ++k) {
            if (i > L) return -1;
            // The cell takes in the 10 and 3 pixels left blank beside and below the drawn frame,
            // so there is no dead gap between words.
            cell->becomes(zonX + zonW * j, zonY + zonH * k, zonW, zonH);
            if (cell->contains(mxy)) return i;
            ++i;
        }
    }
    return -1;
}

void rewoDialog::mouseMove(const uiEventRef& ev) {
    if (!ev) return;
    mxy->becomes(ev->mousex, ev->mousey);
    const int32_t n = locate();
    if (n == isOverZone) return;
    isOverZone = n;
    mustRedraw(ev, 0);
    if (ev->stage) ev->stage->cursor(n >= 0 ? uiHooks::callFingerCursor() : uiHooks::callArrowCursor());
}

void rewoDialog::mouseUp(const uiEventRef&, const uiEventRef& current) {
    if (!current) return;
    auto keep = shared_from_this();
    mxy->becomes(current->mousex, current->mousey);
    if (!bounds->contains(mxy)) {
        close(current);
        return;
    }
    // What lies under the release, not under the last move: a press and
    // release without a move between them (or moves the system merged)
    // would otherwise open the section or pick the word last hovered.
    isOverZone = locate();
    if (selectedZone) {
        selectedChoice = isOverZone;
        mustRedraw(current, 0);
        return;
    }
    if (isOverZone >= 0 && isOverZone < int32_t(globDrel::rewoPage.size()) &&
        globDrel::rewoPage[size_t(isOverZone)]) {
        selectedZone = globDrel::rewoPage[size_t(isOverZone)];
        mustRedraw(current, 0);
        // Until now the number meant a section; kept, it would frame the word with the same number
        // in the opened section.
        isOverZone = -1;
    }
    selectedChoice = -1;
}

// The word is the one an earlier release chose; this event's position is not looked at.
void rewoDialog::mouseUpDouble(const uiEventRef&, const uiEventRef& current) { selectAndClose(current, false); }

bool rewoDialog::keyDown(const uiEventRef& ev, const std::string& key) {
    const int code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    switch (code) {
        case 13:
        case 10:
            selectAndClose(ev, false);
            break;
        case 27:
            close(ev);
            break;
        // Codes 30 and 31 move the strip's text up or down one pixel; as no redraw is asked for
        // here, it shows at the next drawing.
        case 30:
            CORR[0] -= 1;
            break;
        case 31:
            CORR[0] += 1;
            break;
        default:
            break;
    }
    // No key reaches the text while the palette is up.
    return true;
}

void rewoDialog::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    if (!sender) return;
    if (sender == btn[0]) selectAndClose(ev, false);
    else if (sender == btn[1]) selectAndClose(ev, true);
    else if (sender == btn[2]) goIndex(ev);
}

void rewoDialog::open(const uiEventRef&) {
    isOverZone = -1;
    selectedZone = nullptr;
    selectedChoice = -1;
}

void rewoDialog::close(const uiEventRef& ev) {
    // The view may let go of the palette in marqRelaSelect; keep holds it until this call ends.
    auto keep = shared_from_this();
    if (auto view = myView.lock()) view->marqRelaSelect(ev);
    theTools::temporaryBack();
}

void rewoDialog::goIndex(const uiEventRef& ev) {
    selectedZone = nullptr;
    selectedChoice = -1;
    mustRedraw(ev, 0);
}

void rewoDialog::selectAndClose(const uiEventRef& ev, bool insert) {
    // Return and a double click can arrive here without a choice, on the index for one, and must
    // then leave the palette open.
    if (!selectedZone || selectedChoice < 0 || size_t(selectedChoice) >= selectedZone->choices.size()) return;
    auto keep = shared_from_this();
    const std::string word = plat::Lowercase(selectedZone->choices[size_t(selectedChoice)]);
    auto text = textObj::make();
    text->becomesWith(textUtils::asUTF8(word), nullptr);
    if (insert) {
        // The focused editor comes first; if there is none or it is not a text editor, the page's
        // own editor takes the word. With neither, nothing is inserted and the palette still
        // closes.
        auto editor = std::dynamic_pointer_cast<uiTextEditor>(ev && ev->stage ? ev->stage->theEditor : nullptr);
        if (!editor) {
            auto view = myView.lock();
            if (view && view->thePage) editor = view->thePage->myEditor;
        }
        if (editor) editor->directInsertReplace(ev, text);
    } else if (kiv::theClipboard) {
        kiv::theClipboard->open();
        kiv::theClipboard->cText = text;
        kiv::theClipboard->close();
    }
    close(ev);
}
