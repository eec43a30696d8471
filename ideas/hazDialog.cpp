/*
 * Runs the random-idea dialog as a sequence of phases driven by frames. screenGrabControl puts it
 * on the canvas in phase 0; once a draw has been counted, nextFrame calls firstFrame, which swaps
 * in the backdrop and opens the list. bucketIsChosen starts phase 2, the next draw turns it into
 * 3, and nextFrame settles it in 4. Whichever way the dialog closes, screenRelease restores the
 * canvas, and it hands over a card just when chosen is still set, so cancelling means clearing
 * chosen first.
 */
#include "ideas/hazDialog.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "buttons/btnText.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/globDrelView.h"
#include "foundation/mathAndGraphics.h"
#include "ideas/globDrelHazard.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

// boss is a plain pointer, so the dialog must outlive the time its backdrop spends on the canvas;
// screenRelease takes the layer off again.
void hazBackground::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (boss) boss->drawBack(ev, view, finder);
}

hazDialog::hazDialog(hazardable* master) : myMaster(master) {}

// The buttons need a shared pointer to the dialog as their receiver, and that does not exist
// inside the constructor, hence this second step.
hazDialogRef hazDialog::make(hazardable* master) {
    auto d = std::make_shared<hazDialog>(master);
    d->active();
    d->backCol = globDrel::theHazardColorDK;
    d->voileNoir = std::make_shared<hazBackground>(d.get());
    d->fond = kiv::getAppBmpPicture("fond marqrela");
    d->chapeau = kiv::getAppBmpPicture("chapeaumagique");
    const std::shared_ptr<ActionnABLE> self = d;
    d->btn[2] = btnText::make(self, globDrel::MU("B inser"), 120);
    d->btn[1] = btnText::make(self, globDrel::MU("B index"), 120);
    d->btn[0] = btnText::make(self, globDrel::MU("B annul"), 120);
    return d;
}

// A null bank is kept, since its place in choices is what makes the blank row.
void hazDialog::addBlindly(const hazBucketRef& bank) {
    if (bank) bank->boss = this;
    choices.push_back(bank);
}

void hazDialog::sizeFromCanvas(const uiEventRef& ev) {
    if (ev && ev->stage) {
        width = ev->stage->Width();
        height = ev->stage->Height();
    }
}

// Nothing on the canvas is swapped yet. With frame back at 0, nextFrame waits for a new draw
// before it calls firstFrame.
void hazDialog::screenGrabControl(const uiEventRef& ev) {
    rendu = phase = frame = 0;
    sizeFromCanvas(ev);
    if (ev && ev->stage) ev->stage->showDialog(shared_from_this());
    chosen = nullptr;
}

void hazDialog::freezeStageSprites(const uiEventRef& ev) {
    uiCanvas* stage = ev ? ev->stage : nullptr;
    if (!stage) return;
    // The layers and the editor are saved before the backdrop and the dialog's own focus replace
    // them; swapped_ then tells screenRelease that the saved values are real.
    backupDocument = stage->theDocument;
    backupInterface = stage->theInterface;
    backupEditor = stage->theEditor;
    stage->theDocument = voileNoir;
    swapped_ = true;
    stage->theRollOver = nullptr;
    stage->activateEditor(ev, std::dynamic_pointer_cast<focusABLE>(shared_from_this()));
    chosen = nullptr;
}

void hazDialog::firstFrame(const uiEventRef& ev) {
    freezeStageSprites(ev);
    mustRedraw(ev, 0);
    phase = 1;
    rendu = 0;
    // Holds the indexes 0 to size - 2: five choices give 0 to 3, shuffled. The test for empty
    // keeps the unsigned subtraction from wrapping round.
    order.resize(choices.empty() ? 0 : choices.size() - 1);
    std::iota(order.begin(), order.end(), 0);
    static std::mt19937 gen{std::random_device{}()};
    std::shuffle(order.begin(), order.end(), gen);
}

void hazDialog::screenRelease(const uiEventRef& ev) {
    uiCanvas* stage = ev ? ev->stage : nullptr;
    if (stage) {
        // Only what the first frame swapped is put back: before it, the
        // canvas's layers and focus are still the document's own.
        if (swapped_ && stage->theDocument == voileNoir) {
            // The backdrop must still be in place: a document layer put there by something else in
            // the meantime is left alone.
            stage->theDocument = backupDocument;
            stage->theInterface = backupInterface;
            stage->activateEditor(ev, backupEditor);
        }
        stage->theRollOver = nullptr;
        stage->showDialog(nullptr);
    }
    swapped_ = false;
    // The views are not kept alive by a closed dialog.
    backupDocument = nullptr;
    backupInterface = nullptr;
    backupEditor = nullptr;
    // A card is handed over at most once.
    const hazBucketRef bank = chosen;
    // Cleared before the story is called, so that a second screenRelease made during that call
    // finds no card to hand over.
    chosen = nullptr;
    if (bank && myMaster) myMaster->hazardHasHappened(bank->viewNo, bank->fieldTag, bank->picked, bank->fields());
    mustRedraw(ev, 0);
}

// The stack is built upwards from Cancel. With height 800, both panels 40 and buttons 30 high,
// base is 700 and the centres are 679, 643 and 577: 6 pixels between Cancel and Index, 36 between
// Index and Insert. The widest button ends 36 pixels from the right edge.
hazDialog::ButtonPlaces hazDialog::buttonPlaces() const {
    const int32_t T = globDrel::topPanelHeight, B = globDrel::botPanelHeight;
    const int32_t base = (height - T) - int32_t(std::lround(1.5 * B));
    int32_t widest = 0;
    for (const auto& b : btn)
        if (b) widest = std::max(widest, b->width);
    const int32_t half = widest / 2;
    const int32_t Z = btn[0] ? btn[0]->height : 0;
    ButtonPlaces p;
    p.x = width - half - 36;
    p.y[0] = base - Z / 2 - 6;
    p.y[1] = p.y[0] - Z - 6;
    p.y[2] = p.y[0] - 3 * Z - 12;
    return p;
}

// choices must not be empty, as the row count is a divisor; drawList checks this first. With
// height 800 and both panels 40, avail is 600: 15 rows get the full step of 28 and start at 210,
// while 30 rows are squeezed to 20 and start at 120.
hazDialog::ListPlaces hazDialog::listPlaces() const {
    const int32_t T = globDrel::topPanelHeight, B = globDrel::botPanelHeight;
    const int32_t n = int32_t(choices.size()) - 1;
    const int32_t avail = height - T - B - 120;
    ListPlaces l;
    l.step = std::min(28, avail / (n + 1));
    l.bankX = 2 * width / 5;
    l.top = T + std::max(-50, (avail - (n + 1) * l.step) / 2) + 80;
    return l;
}

void hazDialog::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    sizeFromCanvas(ev);
    // This count is what lets nextFrame leave phase 0, so it must come before the early return.
    frame += 1;
    if (phase == 0) return;
    const int32_t drawn = phase;  // the buttons show the phase this pass began in
    // In phase 2 no card is painted: the pass just moves on to phase 3. Its buttons follow the old
    // phase, with Insert live and Index still off.
    if (phase == 1) drawList(ev, g, hg);
    else if (phase == 2) bucketHasFinished(ev);
    else if (chosen) chosen->drawCardPicked(ev, g, hg);
    // The buttons come last, over the cards: a fan's outer card reaches
    // under them on a narrow canvas, and a card painted over Insert would
    // take its clicks.
    const ButtonPlaces p = buttonPlaces();
    for (int k = 0; k < 3; ++k)
        if (btn[size_t(k)]) btn[size_t(k)]->moveTo(p.x, p.y[size_t(k)]);
    if (btn[0]) btn[0]->inactif = false;
    if (btn[1]) btn[1]->inactif = drawn < 3;
    if (btn[2]) btn[2]->inactif = drawn < 2;
    for (int k = 0; k < 3; ++k)
        if (btn[size_t(k)]) btn[size_t(k)]->draw(ev, g, hg);
}

void hazDialog::drawList(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    if (choices.empty()) return;
    const ListPlaces l = listPlaces();
    g->textSettings(globDrel::theFontWriting, 76, false, true, false);
    const std::string title = globDrel::MU("HazSECT0");
    const int32_t tw = int32_t(g->stringWidth(title));
    const int32_t ta = int32_t(g->textAscent()), th = int32_t(g->textHeight());
    g->setForeColor(mathAndGraphics::HSB(230, 40, 80));
    g->drawString(title, width / 2 - tw / 2, l.top + ta - th - 10, -999);
    int32_t hidden = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        const auto& bank = choices[i];
        if (!bank) continue;
        // Banks without a usable deck close up, blank rows do not. With top 210 and step 28, the
        // choices A, unusable, null, C put A at 210, leave 238 blank and put C at 266.
        bank->refPoint->becomes(l.bankX, l.top + l.step * int32_t(i) - l.step * hidden);
        if (!bank->deck || bank->deck->badlyDamaged) {
            ++hidden;
            continue;
        }
        bank->draw(ev, g, hg);
    }
    for (const auto& heading : decor)
        if (heading) heading->draw(ev, g, nullptr);
}

void hazDialog::drawBack(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef&) {
    if (phase == 0) return;
    sizeFromCanvas(ev);
    if (fond && fond->Height() >= 136) {
        // The strips are stretched to the canvas width. Counting up to and including height / 136
        // covers the remainder: a height of 800 takes six strips, reaching 816.
        for (int32_t k = 0; k <= height / 136; ++k) g->drawPicture(fond, 0, 136 * k, width, 136, 0, 0, fond->Width(), 136);
    } else {
        g->setForeColor(globDrel::theHazardColorDK);
        g->fillRect(0, 0, width, height);
    }
    if (chapeau) g->drawPicture(chapeau, width / 2 - chapeau->Width() / 2, height - chapeau->Height());
}

void hazDialog::bucketIsChosen(const uiEventRef& ev, const hazBucketRef& bank) {
    phase = 2;
    rendu = 0;
    chosen = bank;
    sizeFromCanvas(ev);
    // Moves the bank from its list row to the spot for showing cards; drawList sets the row again
    // when Index leads back to the list.
    if (bank) bank->refPoint->becomes(width / 2, height * 2 / 5);
}

void hazDialog::bucketHasFinished(const uiEventRef&) {
    phase = 3;
    rendu = 0;
}

void hazDialog::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    if (!sender) return;
    if (sender == btn[0]) {
        // Clearing chosen is what makes this a cancel; Insert calls the same screenRelease with
        // chosen kept.
        chosen = nullptr;
        screenRelease(ev);
    } else if (sender == btn[2]) {
        screenRelease(ev);
    } else if (sender == btn[1]) {
        chosen = nullptr;
        phase = 1;
        mustRedraw(ev, 0);
    }
}

// Return in the list phase closes without a card, as nothing is chosen there. Other keys do
// nothing but are still reported as handled.
bool hazDialog::keyDown(const uiEventRef& ev, const std::string& key) {
    const int code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    if (code == 10 || code == 13) {
        screenRelease(ev);
    } else if (code == 27) {
        chosen = nullptr;
        screenRelease(ev);
    }
    return true;
}

// A click released on the dialog itself counts as Return, so it inserts the chosen card, or just
// closes when there is none.
void hazDialog::mouseUp(const uiEventRef&, const uiEventRef& current) { keyDown(current, "\r"); }

void hazDialog::nextFrame(const uiEventRef& ev) {
    switch (phase) {
        case 0:
            if (frame > 0) firstFrame(ev);
            break;
        case 1:
        case 2:
            rendu += 1;
            // In phase 2 this redraw is needed to go further, since the change to phase 3 happens
            // inside draw.
            mustRedraw(ev, 0);
            break;
        case 3:
            rendu += 1;
            mustRedraw(ev, 0);
            // rendu starts from 0 at phase 3, so the seventh frame ends it. Phase 4 goes on
            // counting but asks for no more redraws.
            if (rendu > 6) phase = 4;
            break;
        default:
            rendu += 1;
            break;
    }
}
