/*
 * Works out afresh at each drawing whether the button can be pressed, then lets the base class
 * draw from the resulting flags. The print itself looks up the canvas's document when it runs, so
 * no view is kept, and a document that is not a kivView is left alone.
 */
#include "panels/btnPrintNow.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivView.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

btnPrintNow::btnPrintNow(const rollOverDisplayRef& display)
    : btnTool(nullptr, "tool", "ico PRINT2", false, false, nullptr, display, globDrel::MU("ro print")) {}

void btnPrintNow::checkInactive(const uiEventRef& ev) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    bool layout = false;
    if (canvas && canvas->theDocument) {
        auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
        layout = story && story->layoutView && canvas->theDocument == story->layoutView;
    }
    // Without an event or a canvas both tests are false, and the button counts as active.
    inactif = layout || (canvas && canvas->theDialog);
    // State 1 has no skin on a button that does not toggle: greyed icon
    // alone, no press area.
    state = inactif ? 1 : 0;
}

void btnPrintNow::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    checkInactive(ev);
    btnTool::draw(ev, view, finder);
}

void btnPrintNow::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (auto view = std::dynamic_pointer_cast<kivView>(ev && ev->stage ? ev->stage->theDocument : nullptr))
        view->print(ev);
}
