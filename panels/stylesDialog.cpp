/*
 * Edits three paragraph styles beside a sample text, on a canvas it takes over for the time. After
 * open it waits in phase 0 until one drawing has passed; nextFrame then runs firstFrame, which
 * swaps the canvas's document for the backdrop, loads the page's styles and builds the sample.
 * From there the backdrop draws the sample through drawBack while draw paints the controls. close
 * puts document and editor back and, if thereIsChanges is set, hands the three styles to the page.
 */
#include "panels/stylesDialog.h"

#include <algorithm>

#include "buttons/btnJumbo.h"
#include "buttons/btnText.h"
#include "canvas/menus/menuAnchor.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/appLibrary.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bGraphics.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelPage.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "text/layout/paragPresenter.h"
#include "text/model/textUtils.h"

// While the panel is up this is the canvas's document; it only passes the drawing on to the
// dialog.
void stylesBackground::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (boss) boss->drawBack(ev, view, finder);
}

namespace {
// "   8 pt": the number right-aligned in four characters, then " pt".
std::string sizeCaption(int32_t n) {
    std::string s = plat::Str(int64_t(n));
    while (plat::Len(s) < 4) s = " " + s;
    return s + " pt";
}
menuAnchorRef numberMenu(std::initializer_list<int32_t> values) {
    auto m = menuAnchor::make();
    m->addStart(nullptr, true);
    for (int32_t v : values) m->addSimple(sizeCaption(v), plat::Str(int64_t(v)));
    return m;
}
}  // namespace

stylesDialogRef stylesDialog::make(const std::shared_ptr<drelPage>& page) {
    auto d = std::make_shared<stylesDialog>();
    d->makeParts(page);
    return d;
}

void stylesDialog::makeParts(const std::shared_ptr<drelPage>& page) {
    active();
    myMaster = page;
    voileNoir = std::make_shared<stylesBackground>(this);
    fond = kiv::getAppBmpPicture("fond marqrela");
    for (size_t i = 0; i < 3; ++i) {
        // Made now and filled in firstFrame, so that close finds all three even when a key ends
        // the panel in phase 0.
        pgStyle[i] = paragStyle::make();
        txStyle[i] = textStyle::make();
        zoneParag[i] = bRect::make();
    }
    mxy = bPoint::make(0, 0);
    BVG = bGraphics::make();
    BFG = bGraphics::make();
    panCTX = bGContext::make();
    panCTX->z = 1.0;
    selectedParag = 2;
    menuFont = menuAnchor::make();
    menuStyle = menuAnchor::make();
    menuStyle->addStart(nullptr, true);
    menuStyle->addSimple(globDrel::MU("StyDia0"), "Chapitre");
    menuStyle->addSimple(globDrel::MU("StyDia1"), "Extrait");
    menuStyle->addSimple(globDrel::MU("StyDia2"), "Texte");
    menuSize = numberMenu({8, 10, 12, 14, 16, 18, 21, 24, 32, 48});
    menuSpace = numberMenu({0, 1, 3, 6, 12, 24});
    menuSpaceHoriz = numberMenu({0, 24, 48, 72});
    ConstructPanel();
}

// ---- Life

void stylesDialog::open(const uiEventRef& ev) {
    phase = 0;
    frame = 0;
    thereIsChanges = false;
    if (ev && ev->stage) {
        width = ev->stage->Width();
        height = ev->stage->Height();
    }
}

void stylesDialog::nextFrame(const uiEventRef& ev) {
    if (phase == 0) {
        if (frame > 0) firstFrame(ev);
    } else if (!atLeastOnce) {
        initMenuFont();
    }
}

void stylesDialog::freezeStageSprites(const uiEventRef& ev) {
    uiCanvas* stage = ev ? ev->stage : nullptr;
    if (!stage) return;
    // Taken before the swap and the change of editor; later they would hold the backdrop and the
    // dialog itself.
    backupDocument = stage->theDocument;
    backupEditor = stage->theEditor;
    stage->theDocument = voileNoir;
    swapped_ = true;
    stage->theRollOver = nullptr;
    stage->activateEditor(ev, std::dynamic_pointer_cast<focusABLE>(shared_from_this()));
}

void stylesDialog::firstFrame(const uiEventRef& ev) {
    freezeStageSprites(ev);
    mustRedraw(ev, 0);
    phase = 1;
    if (auto page = myMaster.lock())
        for (size_t i = 0; i < 3; ++i) {
            if (!page->styles[i]) continue;
            textUtils::someParams2paragStyle(page->styles[i], nullptr, nullptr, pgStyle[i]);
            textUtils::someParams2textStyle(page->styles[i], nullptr, nullptr, txStyle[i]);
        }
    // The chapter sample must not ask for a new page inside the preview; close sets the flag back
    // to true.
    pgStyle[2]->pageFeed = false;
    display = textPresenter::make();
    display->wrap = true;
    display->width = widthTexte;
    display->singleLineOnly = false;
    // The sample runs against the style numbers: its paragraph 0 uses style 2 (chapter) and its
    // paragraph 2 uses style 0 (text). selectedParag and isOverZone count sample paragraphs.
    display->addQuick(globDrel::MU("Chapter:"), pgStyle[2], txStyle[2]);
    display->addQuick(globDrel::MU("Excerpt:"), pgStyle[1], txStyle[1]);
    display->addQuick(globDrel::MU("Text:"), pgStyle[0], txStyle[0]);
    display->recalcWrapOrWidth();
    updatePanel(ev, true);
}

void stylesDialog::close(const uiEventRef& ev) {
    // showDialog(nullptr) may drop the canvas's hold on the dialog, whose members are still needed
    // below.
    auto keep = shared_from_this();
    if (uiCanvas* stage = ev ? ev->stage : nullptr) {
        // Only what the first frame step swapped is put back: before it the
        // canvas still shows the view with its own focused editor.
        if (swapped_ && stage->theDocument == voileNoir) {
            stage->theDocument = backupDocument.lock();
            stage->activateEditor(ev, backupEditor.lock());
        }
        stage->theRollOver = nullptr;
        stage->showDialog(nullptr);
    }
    swapped_ = false;
    backupDocument.reset();
    backupEditor.reset();
    // Done before the requests are built, so the chapter style goes out with a page feed whatever
    // firstFrame loaded.
    pgStyle[2]->pageFeed = true;
    std::vector<someParamsRef> requests;
    for (size_t i = 0; i < 3; ++i) {
        auto request = someParams::make();
        pgStyle[i]->intoSomeParams(request);
        txStyle[i]->intoSomeParams(request);
        request->setValue("pageFeed", pgStyle[i]->pageFeed);
        requests.push_back(request);
    }
    // Escape clears thereIsChanges before calling close, so the requests are then dropped.
    // Otherwise the page gets them only after the canvas has its former document and editor back.
    if (thereIsChanges)
        if (auto page = myMaster.lock()) page->allStylesChanged(ev, requests);
    mustRedraw(ev, 0);
}

// ---- Keys

bool stylesDialog::keyDown(const uiEventRef& ev, const std::string& key) {
    uiCanvas* stage = ev ? ev->stage : nullptr;
    const int32_t c = key.empty() ? 0 : plat::Asc(key);
    // Before the first frame step the canvas's editor is still the story's:
    // no key may reach it. Escape or Return close with the view as it is.
    if (phase == 0) {
        if (c == 27) thereIsChanges = false;
        if (c == 27 || c == 13 || c == 10 || c == 3) close(ev);
        return true;
    }
    // Escape cancels the panel, from one of its fields too: the field would
    // take it for itself.
    if (c == 27) {
        thereIsChanges = false;
        close(ev);
        return true;
    }
    focusABLERef ed = stage ? stage->theEditor : nullptr;
    auto field = std::dynamic_pointer_cast<uiField>(ed);
    if (ed) {
        auto text = std::dynamic_pointer_cast<uiTextEditor>(ed);
        const bool before = text ? text->dontPropagate : false;
        // Raised for this one call and then put back to its former value; a key the editor does
        // not use goes on to the tests below.
        if (text) text->dontPropagate = true;
        const bool used = ed->keyDown(ev, key);
        if (text) text->dontPropagate = before;
        if (used) return true;
    }
    // Return in a field acts on that field and leaves the panel open; elsewhere it closes the
    // panel and keeps the changes.
    if (c == 13 || c == 10 || c == 3) {
        // Keypad Enter (3) counts as Return.
        if (field) {
            action(ev, field, plat::Variant());
            return true;
        }
        close(ev);
        return true;
    }
    if (c == 9 && !tabNavig.empty()) {
        size_t n = 0;
        if (field) {
            auto at = std::find(tabNavig.begin(), tabNavig.end(), field);
            const size_t here = at == tabNavig.end() ? 0 : size_t(at - tabNavig.begin());
            // Shift-Tab goes to the field before.
            if (ev && ev->shiftDown) n = here == 0 ? tabNavig.size() - 1 : here - 1;
            else n = at == tabNavig.end() ? 0 : here + 1;
            // With seven fields, Tab on number 6 gives 7 and wraps to 0, while Shift-Tab on 0 has
            // already given 6.
            if (n >= tabNavig.size()) n = 0;
            // The field being left is handled as by Return, before the focus moves on.
            action(ev, field, plat::Variant());
        }
        if (stage) stage->activateEditor(ev, tabNavig[n]->asFocusABLE());
    }
    mustRedraw(ev, 0);
    return true;
}

// ---- Geometry and drawing

int32_t stylesDialog::previewX() const { return (width / 2) - widthPanel / 2; }
// Centres the sample by its laid-out height, so it shifts as that height changes: a canvas of 800
// and a sample of 300 give 250.
int32_t stylesDialog::previewY() const {
    const double h = display ? display->height : 0;
    return plat::toInt32((height / 2) - h / 2);
}
// Sample and controls are centred as one block of widthPanel; the controls start 32 pixels right
// of the sample's text width.
int32_t stylesDialog::panelX() const { return plat::toInt32(width / 2.0 - widthPanel / 2.0 + widthTexte + 32); }
int32_t stylesDialog::panelY() const { return plat::toInt32(height / 2.0 - 130); }

void stylesDialog::drawBack(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef&) {
    if (phase == 0 || !g) return;
    if (ev && ev->stage) {
        width = ev->stage->Width();
        height = ev->stage->Height();
    }
    // Strips of 136 pixels run down the canvas: for a height of 800, 800 / 136 is 5 and strips 0
    // to 5 reach 816, which is why the loop includes its last value.
    if (fond && fond->Height() >= 136) {
        for (int32_t i = 0; i <= height / 136; ++i)
            g->drawPicture(fond, 0, 136 * i, width, 136, 0, 0, fond->Width(), 136);
    } else {
        // No backdrop picture in the library: a plain backdrop of its blue.
        g->setForeColor(mathAndGraphics::HSB(210, 30, 75));
        g->fillRect(0, 0, width, height);
    }
    if (!display) return;
    const int32_t x0 = previewX(), y0 = previewY();
    g->setPen(1);
    g->setForeColor(mathAndGraphics::HSB(210, 20, 88));
    g->drawRect(x0 - 8, y0 - 8, display->width + 16, display->height + 16);
    const plat::Color frameColour = mathAndGraphics::HSB(210, 90, 50);
    double y = y0;
    for (size_t i = 0; i < 3 && i < display->chops.size(); ++i) {
        const auto layout = display->chops[i]->presenterData.objectAs<paragPresenter>();
        const int32_t h = layout ? plat::toInt32(layout->height) : 0;
        // Rewritten at each drawing, so the areas follow the layout; h - 1 leaves a pixel between
        // neighbours.
        zoneParag[i]->becomes(x0 - 1, y, plat::toInt32(display->width) + 2, h - 1);
        const bRect& z = *zoneParag[i];
        if (int32_t(i) == selectedParag) {
            g->setForeColor(plat::Color(255, 255, 255));
            g->fillRect(z.x(), z.y(), z.w(), z.h());
            g->setForeColor(frameColour);
            g->drawRect(z.x(), z.y(), z.w(), z.h());
        } else if (int32_t(i) == isOverZone) {
            g->setForeColor(frameColour);
            g->drawRect(z.x(), z.y(), z.w(), z.h());
        }
        y += h;
    }
    // Drawn after the fills, or the selected paragraph's white would cover its text.
    display->draw(g, x0, y0, 0);
}

void stylesDialog::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hit) {
    if (ev && ev->stage) {
        width = ev->stage->Width();
        height = ev->stage->Height();
    }
    // Counted before the phase test, because nextFrame needs a count above 0 to leave phase 0.
    frame += 1;
    if (phase == 0) return;
    // The dialog claims the whole canvas first; the controls then draw their own areas over it.
    if (hit && CLKID) {
        hit->setForeColor(CLKID->c);
        hit->fillRect(0, 0, width, height);
    }
    if (g) BVG->use(g, panCTX); else BVG->useNil();
    if (hit) BFG->use(hit, panCTX); else BFG->useNil();
    // The controls share this corner through panCTX; it is set anew at each drawing, so the panel
    // stays centred on a resized canvas.
    panCTX->sx = panelX();
    panCTX->sy = panelY();
    btn[0]->inactif = false;
    btn[1]->inactif = !thereIsChanges;
    checks[3]->inactif = selectedParag == 2;
    checks[4]->inactif = selectedParag == 2;
    updateChecks();
    labelStyle->drawUnderlined(BVG, widthButtons);
    labelLook->drawUnderlined(BVG, widthButtons);
    labelAlign->drawUnderlined(BVG, widthButtons);
    labelSpace->draw(BVG);
    const bGraphicsRef& vg = BVG;
    // BVG is passed even without a surface, after useNil; the hit side is passed as null instead.
    const bGraphicsRef fg = hit ? BFG : nullptr;
    fieldStyle->draw(ev, vg, fg);
    fieldFont->draw(ev, vg, fg);
    fieldSize->draw(ev, vg, fg);
    for (size_t i = 0; i < 3; ++i) checks[i]->draw(ev, vg, fg);
    for (const auto& f : fieldDX) f->draw(ev, vg, fg);
    for (const auto& f : fieldDY) f->draw(ev, vg, fg);
    btn[0]->draw(ev, vg, fg);
    btn[1]->draw(ev, vg, fg);
    checks[3]->draw(ev, vg, fg);
    checks[4]->draw(ev, vg, fg);
}
