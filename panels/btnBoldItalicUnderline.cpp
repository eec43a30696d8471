/*
 * Drawing and clicking share state: draw sets the parts' origin x0 and fills checked, locate
 * measures the mouse against x0, and action flips one checked value and sends it to the view. A
 * release thus depends on the last drawing for both the part it hits and the direction of the
 * change. Style reads and changes pass through the single shared kiv::styleQuery, which is created
 * on first use and cleared before each extraction.
 */
#include "panels/btnBoldItalicUnderline.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivHelpers.h"
#include "docframe/kivView.h"
#include "editing/uiTextEditor.h"
#include "product/globDrelTexts.h"

namespace {
const char* const kStyleKeys[3] = {"bold", "italic", "underline"};
}

btnBoldItalicUnderline::btnBoldItalicUnderline(const rollOverDisplayRef& display)
    : btnMarkedParts(globDrel::MU("BOITUN"), globDrel::MU("ro textstyle"), display) {}

void btnBoldItalicUnderline::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    const bool dialog = canvas && canvas->theDialog;
    auto editor = std::dynamic_pointer_cast<uiTextEditor>(canvas ? canvas->theEditor : nullptr);
    inactif = dialog || !editor;

    // Under a dialog the button has no press area.
    int32_t sx = 0, sy = 0;
    drawPicture(ev, view, finder, inactif, !dialog, sx, sy);
    // The parts start 3 pixels inside the picture's left edge, which the
    // picture's own centring puts at x - width / 2 made whole.
    x0 = icon[0]->left() + sx + 3;
    by = int32_t(std::trunc(loc->y)) + sy + 9;
    // The origin is already set here, so a greyed button can still locate a release; checked keeps
    // the values of the last active drawing.
    if (inactif) return;

    // An ephemereStyle on the editor takes precedence over the style extracted through the view.
    if (editor->ephemereStyle) {
        for (int i = 0; i < 3; ++i) checked[size_t(i)] = editor->ephemereStyle->thisAsBoolean(kStyleKeys[i]);
    } else if (auto docView = std::dynamic_pointer_cast<kivView>(canvas->theDocument)) {
        if (!kiv::styleQuery) kiv::styleQuery = std::make_shared<someParams>();
        kiv::styleQuery->Clear();
        kiv::styleQuery = docView->styleExtract(ev, kiv::styleQuery);
        for (int i = 0; i < 3; ++i) checked[size_t(i)] = kiv::styleQuery->thisAsBoolean(kStyleKeys[i]);
    } else {
        return;
    }
    // By now checked is up to date, even when there is no view to draw the marks in.
    if (!view || !mark->pic) return;
    for (int i = 0; i < 3; ++i)
        if (checked[size_t(i)])
            view->drawBitmap(mark, x0 + kPartWidth * i, by, mark->width(), mark->height(), 0, 0, mark->width(),
                             mark->height());
}

void btnBoldItalicUnderline::locate(const uiEventRef& ev) {
    if (!ev) return;
    // With x0 at 100, a mouse x of 115.7 gives d = 15 and part 1; 150 gives 50 / 13 = 3, clamped
    // to 2.
    const int32_t d = int32_t(std::trunc(ev->mousex)) - x0;
    rendu = std::clamp(d / kPartWidth, 0, 2);
}

bool btnBoldItalicUnderline::mouseDown(const uiEventRef& ev) {
    // Taken even while greyed: the located part flips and the view, which
    // has no text editor to give it to, applies nothing.
    if (rollover) rollover->leaveSprite(ev, true);
    return true;
}

void btnBoldItalicUnderline::mouseUp(const uiEventRef&, const uiEventRef& current) {
    auto keep = shared_from_this();
    // The release point chooses the part, not the press: sliding from bold to italic before
    // letting go changes italic.
    locate(current);
    mustRedraw(current, 0);
    action(current, keep, plat::Variant());
}

void btnBoldItalicUnderline::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    auto view = std::dynamic_pointer_cast<kivView>(ev && ev->stage ? ev->stage->theDocument : nullptr);
    if (!view) return;
    if (!kiv::styleQuery) kiv::styleQuery = std::make_shared<someParams>();
    kiv::styleQuery->Clear();
    // Extracting first means styleApply receives the view's current answer with just one key
    // overwritten below.
    kiv::styleQuery = view->styleExtract(ev, kiv::styleQuery);
    // rendu is a public field and action can be called without locate, so the index is bounded
    // again.
    const size_t part = size_t(std::clamp(rendu, 0, 2));
    // The opposite of what the button showed last.
    checked[part] = !checked[part];
    kiv::styleQuery->setValue(kStyleKeys[part], checked[part]);
    view->styleApply(ev, kiv::styleQuery);
    mustRedraw(ev, 2);
}
