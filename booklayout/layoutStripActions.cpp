// What the control strip's reports lead to: the screen switches, a press on
// a page, each control's command, and the five setters of the book's
// settings (each records its undo step and restarts what it invalidates;
// an unchanged value does nothing).
#include <algorithm>

#include "booklayout/drelLayoutView.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

namespace {

// An event without a stage has no canvas to refresh, so the change is made without a drawing.
void redraw(drelLayoutView& view, const uiEventRef& ev) {
    if (ev && ev->stage) view.mustRedraw(ev, 0);
}

// The navigator's page selected and, the book at rest and drawn (every page
// placed), brought into sight at once: the drawing that shows the release
// shows the page, with no second drawing at the next tick.
void turnTo(drelLayoutView& view, const uiEventRef& ev, int32_t index) {
    // Selection comes first, because the tests below read the state it leaves, justSelectedByTool
    // included.
    view.selectPage(ev, index);
    if (view.phase != 1 || !view.finishedLoading || !view.justSelectedByTool || !ev || !ev->stage) return;
    view.scrollForEditor(ev, view.justSelectedByTool->getBounds(), nullptr);
    // Cleared once the page has been scrolled to, so the same request isn't served a second time.
    view.justSelectedByTool = nullptr;
    view.mustRedraw(ev, 0);
}

}  // namespace

// Pages and screen tabs are dealt with here, and every other sender goes on to action_specific.
// Without printer settings both kinds only beep.
void drelLayoutView::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) {
    if (auto page = std::dynamic_pointer_cast<layoutPage>(sender)) {
        if (printerSettings)
            selectPage(ev, page->curNo);
        else
            ui::beepError();
        return;
    }
    // The null test matters: a null sender would compare equal to a tab button that hasn't been
    // made.
    if (sender && (sender == btnScreenNext || sender == btnScreenPrev)) {
        if (!printerSettings) {
            ui::beepError();
            return;
        }
        // The number isn't clamped here. The ends come from drawPanels, which draws no next tab on
        // screen 2 and no previous tab on screen 0.
        showScreen(ev, workScreen + (sender == btnScreenNext ? 1 : -1));
        return;
    }
    action_specific(ev, sender, value);
}

// If a page is selected, a flag is left set asking for it to be brought into sight on the new
// screen.
void drelLayoutView::showScreen(const uiEventRef& ev, int32_t n) {
    workScreen = n;
    selectedPageSightPending = selectedPage() != nullptr;
    redraw(*this, ev);
}

void drelLayoutView::action_specific(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    if (!sender) return;
    // The setup button is the one control that still answers without printer settings.
    if (!printerSettings && sender != s0_psetup) {
        ui::beepError();
        return;
    }
    if (sender == s0_psetup) {
        printSetup(ev);
    } else if (sender == s0_pgSheet[0] || sender == s0_pgSheet[1]) {
        setPagesBySheets(ev, sender == s0_pgSheet[0] ? 1 : 2);
    } else if (sender == s0_rectoverso[0] || sender == s0_rectoverso[1]) {
        setRectoVerso(ev, sender == s0_rectoverso[1]);
    } else if (sender == s1_goPrev) {
        turnTo(*this, ev, workPage() - 1);
    } else if (sender == s1_goNext) {
        turnTo(*this, ev, workPage() + 1);
    } else if (sender == s1_noPage) {
        // The field counts pages from 1 and the view from 0: 12 typed gives index 11.
        const int32_t i = plat::toInt32(plat::Val(s1_noPage->text())) - 1;
        trace::put("action : noPage = " + plat::Str(int64_t(i)));
        turnTo(*this, ev, i);
    } else if (sender == s1_pageStyle) {
        setPageStyle(ev, s1_pageStyle->style);
    } else if (sender == s1_txtTop) {
        // The panel is changed before the setter runs, so the drawing already offers the opposite
        // tool.
        s1_pageStyle->topOrBot = 1;
        setPageTextTop(ev, true);
    } else if (sender == s1_txtBot) {
        s1_pageStyle->topOrBot = 0;
        setPageTextTop(ev, false);
    } else if (sender == s1_addImage) {
        // The box's state is taken as the value wanted, not as something to be toggled here.
        setPageImage(ev, s1_addImage->state != 0);
    } else if (sender == s2_print) {
        print(ev);
    } else if (sender == s2_withCover) {
        setWithCover(ev, s2_withCover->state != 0);
    } else if (sender == s2_withBack) {
        setWithBack(ev, s2_withBack->state != 0);
    } else {
        for (int32_t i = 0; i < 3; ++i)
            if (sender == s2_whichSheets[size_t(i)]) setWhichSheetsToPrint(ev, i);
    }
}

// The undo step is taken before the value changes, so that it can hold the old one. preparePage
// then refits the geometry to the paper, and only after that does changePhase restart the work
// that depends on it.
void drelLayoutView::setPagesBySheets(const uiEventRef& ev, int32_t n) {
    n = std::clamp(n, 1, 2);
    if (n == infoLayout->pagesBySheet) return;
    undoPrepare(ev, nullptr, 3);
    infoLayout->pagesBySheet = n;
    infoLayout->preparePage(infoPaper);
    changePhase(ev, 2, 3);
    redraw(*this, ev);
}

void drelLayoutView::setRectoVerso(const uiEventRef& ev, bool twoSided) {
    if (twoSided == infoLayout->rectoVerso) return;
    undoPrepare(ev, nullptr, 2);
    infoLayout->rectoVerso = twoSided;
    changePhase(ev, 2, 2);
    redraw(*this, ev);
}

// Covers need only P04_coversArrange, so neither cover setter calls changePhase; the undo step
// still comes before the change.
void drelLayoutView::setWithCover(const uiEventRef& ev, bool on) {
    if (on == infoLayout->withCover) return;
    undoPrepare(ev, nullptr, 3);
    infoLayout->withCover = on;
    P04_coversArrange(ev);
    redraw(*this, ev);
}

void drelLayoutView::setWithBack(const uiEventRef& ev, bool on) {
    if (on == infoLayout->withBack) return;
    undoPrepare(ev, nullptr, 3);
    infoLayout->withBack = on;
    P04_coversArrange(ev);
    redraw(*this, ev);
}

// Unlike the setters above, this records no undo step and restarts nothing: it only stores the
// choice and redraws.
void drelLayoutView::setWhichSheetsToPrint(const uiEventRef& ev, int32_t n) {
    n = std::clamp(n, 0, 2);
    if (n == infoLayout->whichSheetsToPrint) return;
    infoLayout->whichSheetsToPrint = n;
    redraw(*this, ev);
}
