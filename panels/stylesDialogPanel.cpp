// The panel of the paragraph styles dialog: its controls and their layout,
// the font menu, showing the selected style, the response to each control
// and the mouse over the three preview samples.
#include <algorithm>
#include <cmath>

#include "buttons/btnJumbo.h"
#include "buttons/btnText.h"
#include "canvas/menus/menuAnchor.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "panels/stylesDialog.h"
#include "platform/gfx/Fonts.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

namespace {

// Every call builds a fresh style object, so the 10 point label style and the 13 point heading
// style can differ without touching each other.
textStyleRef styleOf(int32_t size, bool bold, plat::Color colour) {
    auto s = textStyle::make();
    s->tFont = globDrel::theFontSystem;
    s->tSize = size;
    s->tBold = bold;
    s->tItalic = false;
    s->tUnderline = false;
    s->tColor = colour;
    return s;
}

// The number as a field shows it: its shortest plain decimal form.
std::string numberText(double v) { return plat::Str(v); }

}  // namespace

// The limits are applied before the conversion to a whole number, so a huge typed value is cut
// down first. "200" gives min(120, 200) = 120, and "2" gives max(4, 2) = 4.
int32_t stylesDialog::clampSize(const std::string& text) {
    return plat::toInt32(std::max(4.0, std::min(120.0, plat::Val(text))));
}

// One range serves all six spacing fields, so "100" is stored as 72 and "-80" as -60 whichever
// field it was typed in.
int32_t stylesDialog::clampSpacing(const std::string& text) {
    // 72 is the largest value the indent menu offers and the excerpt's own
    // default indent; the page applies whole numbers, so the dialog stores one.
    return plat::toInt32(std::max(-60.0, std::min(72.0, plat::Val(text))));
}

// Builds the controls in dependency order: the shared parameters, the fields that take them, the
// buttons and checks, then the widths and the layout, which read the sizes of what was made. The
// menus are passed as they stand at this call and nothing here creates them, so they have to be
// set beforehand.
void stylesDialog::ConstructPanel() {
    // shared_from_this needs a dialog already held by a shared_ptr, so this method cannot run from
    // the constructor.
    const ActionnABLERef me = std::dynamic_pointer_cast<ActionnABLE>(shared_from_this());
    textStyleRef labels = styleOf(10, true, mathAndGraphics::HSB(210, 46, 20));
    auto label = [&](const char* key) { return textMetrics::make(globDrel::MU(key), labels); };
    sty = someParams::make();
    sty->setValue("font", globDrel::theFontSystem);
    sty->setValue("size", 12);
    // The field gets the menu object now; initMenuFont adds the font names to menuFont later.
    fieldFont = uiFieldWithMenu::make(me, sty, 160, 26, 0, menuFont, label("Font:"));
    fieldFont->dontEdit = true;
    fieldSize = uiFieldWithMenu::make(me, sty, 32, 26, 3, menuSize, label("Size:"));
    const char* dxKeys[3] = {"Left:", "Right:", "First Line:"};
    const char* dyKeys[3] = {"Before:", "After:", "Leading:"};
    for (size_t i = 0; i < 3; ++i) fieldDX[i] = uiFieldWithMenu::make(me, sty, 48, 26, 3, menuSpaceHoriz, label(dxKeys[i]));
    for (size_t i = 0; i < 3; ++i) fieldDY[i] = uiFieldWithMenu::make(me, sty, 48, 26, 3, menuSpace, label(dyKeys[i]));
    btn[1] = btnText::make(me, "OK", 120);
    btn[0] = btnText::make(me, globDrel::MU("B annul"), 120);
    const char* alignKeys[3] = {"left", "centered", "right"};
    for (size_t i = 0; i < 3; ++i) checks[i] = btnRadioCheck::make(me, globDrel::MU(alignKeys[i]), "litRound", "ico radio", true);
    textStyleRef headings = styleOf(13, false, mathAndGraphics::HSB(210, 90, 50));
    labelAlign = textMetrics::make(globDrel::MU("ALIGNMENT"), headings);
    labelSpace = textMetrics::make(globDrel::MU("SPACING"), headings);
    labelLook = textMetrics::make(globDrel::MU("LOOK"), headings);
    labelStyle = textMetrics::make(globDrel::MU("Modify Style:"), headings);
    // Set on this one label, so the other three headings keep the normal weight of the shared
    // style. The recalc has to follow the change to take it into account.
    labelStyle->tBold = true;
    labelStyle->recalc();
    checks[3] = btnRadioCheck::make(me, globDrel::MU("Bold"), "little", "ico checked", false);
    checks[4] = btnRadioCheck::make(me, globDrel::MU("Italic"), "little", "ico checked", false);
    // Added after the eight fields above are made, so only the style field is constructed with it
    // in place.
    sty->setValue("bold", true);
    fieldStyle = uiFieldWithMenu::make(me, sty, 80, 26, 0, menuStyle, nullptr);
    fieldStyle->dontEdit = true;
    fieldStyle->colors = {mathAndGraphics::HSB(210, 90, 50), plat::Color(255, 255, 255), plat::Color(255, 255, 255)};
    // The order follows the layout, row by row. The two fields marked dontEdit, font and style,
    // are left out.
    tabNavig = {fieldSize, fieldDX[0], fieldDX[1], fieldDX[2], fieldDY[0], fieldDY[1], fieldDY[2]};
    widthTexte = 328;
    // The 48 is the two gaps of 24 that layoutPanel leaves between the three alignment buttons;
    // change both together. Widths of 60, 80 and 60 give 248, and a panel of 328 + 248 + 32 = 608.
    widthButtons = checks[0]->width + checks[1]->width + checks[2]->width + 48;
    widthPanel = widthTexte + widthButtons + 32;
    layoutPanel();
}

// A running y marks the top of each row, and the controls are moved to y plus half a height. With
// a style field 26 high, the rows start at -64, 8, 34, 92, 162, 204 and 254.
void stylesDialog::layoutPanel() {
    // The margin is a parameter so that a row can borrow another field's. Both spacing rows use
    // that of the first dy field, which keeps their columns aligned although their labels differ
    // in length.
    auto place = [](const std::shared_ptr<uiFieldWithMenu>& f, int32_t x, int32_t marge, int32_t y, int32_t h) {
        f->moveTo(x + marge, y + h / 2.0);
    };
    int32_t y = -64;
    const int32_t sh = fieldStyle->fldHeight;
    labelStyle->xy(0, y + sh - 7);
    // Counts back from the right end of the alignment buttons, so the field follows their total
    // width when a translation changes it.
    fieldStyle->moveTo(widthButtons - fieldStyle->fldWidth() - fieldStyle->marge, y + sh / 2.0);

    y += sh + 46;
    labelLook->xy(0, y - 19);
    place(fieldFont, 0, fieldFont->marge, y, fieldSize->fldHeight);
    place(fieldSize, fieldFont->fldWidth() + 24, fieldFont->marge, y, fieldSize->fldHeight);

    y += 26;
    const int32_t cy = plat::toInt32(y + checks[3]->height / 2.0);
    checks[3]->moveTo(checks[3]->topX, cy);
    checks[4]->moveTo(checks[3]->width + 24 + checks[3]->topX, cy);

    y += 58;
    labelAlign->xy(0, y - 4);
    int32_t x = 0;
    for (size_t i = 0; i < 3; ++i) {
        checks[i]->moveTo(x + checks[0]->topX, plat::toInt32(y + checks[0]->height / 2.0));
        x += checks[i]->width + 24;
    }

    y += 70;
    labelSpace->xy(0, y - 19);
    x = 0;
    for (const auto& f : fieldDX) {
        place(f, x, fieldDY[0]->marge, y, fieldDY[0]->fldHeight);
        x += f->fldWidth() + 24;
    }
    y += 42;
    x = 0;
    for (const auto& f : fieldDY) {
        place(f, x, fieldDY[0]->marge, y, fieldDY[0]->fldHeight);
        x += f->fldWidth() + 24;
    }

    y += 50;
    // Half the wider button serves as x for both, so they share one centre line: widths of 120 and
    // 140 give 70.
    const int32_t bx = std::max(btn[0]->width, btn[1]->width) / 2;
    const int32_t y1 = plat::toInt32(y + btn[0]->height / 2.0);
    btn[0]->moveTo(bx, y1);
    // With equal heights this leaves 6 between the buttons. At a height of 30 and y = 254, Cancel
    // is centred on 269 and OK on 305.
    btn[1]->moveTo(bx, y1 + btn[0]->height + 6);
}

// The family name is passed as both arguments because action stores the font field's text directly
// as the style's font.
void stylesDialog::initMenuFont() {
    menuFont->addStart(nullptr, true);
    for (const std::string& name : plat::installedFontFamilies()) menuFont->addSimple(name, name);
    atLeastOnce = true;
}

// Copies the selected style into the controls without marking a change. A null event is allowed
// for here: there is then no stage, and the focus step is skipped. withStyleField is false when
// the style field itself made the choice and already shows it.
void stylesDialog::updatePanel(const uiEventRef& ev, bool withStyleField) {
    // Each field selects its new text as on opening, which focuses it: the
    // focus goes back to where it was once the panel is filled.
    uiCanvas* stage = ev ? ev->stage : nullptr;
    const focusABLERef before = stage ? stage->theEditor : nullptr;
    // The clamp keeps the index valid even for a selection of -1, which counts as 0 and gives k =
    // 2.
    const size_t k = size_t(2 - std::clamp(selectedParag, 0, 2));
    const textStyle& ts = *txStyle[k];
    const paragStyle& ps = *pgStyle[k];
    fieldFont->forceData(ev, ts.tFont);
    fieldSize->forceData(ev, plat::Str(int64_t(ts.tSize)));
    fieldDX[0]->forceData(ev, numberText(ps.dxLeft));
    fieldDX[1]->forceData(ev, numberText(ps.dxRight));
    fieldDX[2]->forceData(ev, numberText(ps.dxFirst));
    fieldDY[0]->forceData(ev, numberText(ps.dyBefore));
    fieldDY[1]->forceData(ev, numberText(ps.dyAfter));
    fieldDY[2]->forceData(ev, numberText(ps.dyLine));
    checks[3]->state = ts.tBold ? 1 : 0;
    checks[4]->state = ts.tItalic ? 1 : 0;
    if (withStyleField)
        fieldStyle->forceData(ev, globDrel::MU(selectedParag == 0 ? "StyDia0" : selectedParag == 1 ? "StyDia1" : "StyDia2"));
    if (stage && stage->theEditor != before) stage->activateEditor(ev, before);
    updateChecks();
}

// Only the display falls back to left for an alignment outside 1 to 3; the stored value is
// untouched. An align of 2 gives the states 0, 1, 0, and an align of 0 gives 1, 0, 0.
void stylesDialog::updateChecks() {
    int32_t a = pgStyle[size_t(2 - std::clamp(selectedParag, 0, 2))]->align;
    if (a > 3 || a < 1) a = 1;
    for (int32_t i = 0; i < 3; ++i) checks[size_t(i)]->state = a == i + 1 ? 1 : 0;
}

// Call it after the new value is in the style object, since the preview is laid out again from
// there. The flag set here is what makes close hand over the styles.
void stylesDialog::styleChanged(const uiEventRef& ev) {
    if (display) display->recalcWrapOrWidth();
    thereIsChanges = true;
    mustRedraw(ev, 0);
}

// The value argument is ignored: each branch reads the sender's own text or state. Branches that
// edit the style fall through to styleChanged at the end, while the others return early.
void stylesDialog::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    // Holds the dialog until this method returns, because close may release the owner's reference
    // to it.
    auto keep = shared_from_this();
    const size_t k = size_t(2 - std::clamp(selectedParag, 0, 2));
    textStyle& ts = *txStyle[k];
    paragStyle& ps = *pgStyle[k];
    // A field whose value the clamp changed shows the value stored.
    auto writeBack = [&](const std::shared_ptr<uiFieldWithMenu>& f, double stored) {
        // Typing "200" as a size stores 120, and the field is rewritten because the texts differ.
        // Typing "12" leaves the field alone, which avoids a needless forceData and its effect on
        // the focus.
        if (f->text() != numberText(stored)) f->forceData(ev, numberText(stored));
    };
    if (!sender) {
        trace::put("stylesDialog:: bouton inconnu??");
        return;
    }
    if (sender == btn[0]) {
        // Cleared before close, which would otherwise hand over the edits made so far.
        thereIsChanges = false;
        close(ev);
        return;
    }
    if (sender == fieldStyle) {
        const std::string first = plat::Left(fieldStyle->text(), 1);
        // The choice is recognised by the first letter of the displayed name, so every translation
        // must begin with C for the chapter and E for the excerpt; any other letter means body
        // text.
        selectedParag = first == "C" ? 0 : first == "E" ? 1 : 2;
        updatePanel(ev, false);
        mustRedraw(ev, 0);
        // Forgets the hovered sample, so a following mouseUp cannot replace the style just chosen.
        isOverZone = -1;
        return;
    }
    if (sender == btn[1]) {
        close(ev);
        return;
    }
    if (sender == fieldFont) {
        ts.tFont = fieldFont->text();
    } else if (sender == fieldSize) {
        ts.tSize = clampSize(fieldSize->text());
        writeBack(fieldSize, ts.tSize);
    } else if (sender == checks[3] || sender == checks[4]) {
        const bool bold = sender == checks[3];
        // The state is read and not flipped here, so the check has to have changed it before
        // calling.
        const int32_t state = checks[bold ? 3 : 4]->state;
        trace::put(std::string(bold ? "Changing BOLD of parag :" : "Changing ITALIC of parag :") +
                   plat::Str(int64_t(k)) + "   state==" + plat::Str(int64_t(state)));
        (bold ? ts.tBold : ts.tItalic) = state != 0;
    } else if (sender == checks[0] || sender == checks[1] || sender == checks[2]) {
        ps.align = sender == checks[0] ? 1 : sender == checks[1] ? 2 : 3;
    } else {
        // The six spacing fields and the values they set, in field order.
        const std::array<std::pair<std::shared_ptr<uiFieldWithMenu>, double*>, 6> spacings{{
            {fieldDX[0], &ps.dxLeft}, {fieldDX[1], &ps.dxRight}, {fieldDX[2], &ps.dxFirst},
            {fieldDY[0], &ps.dyBefore}, {fieldDY[1], &ps.dyAfter}, {fieldDY[2], &ps.dyLine}}};
        // An unknown sender leaves this false and returns before styleChanged, so it does not
        // count as an edit.
        bool found = false;
        for (const auto& [field, value] : spacings)
            if (sender == field) {
                *value = clampSpacing(field->text());
                writeBack(field, *value);
                found = true;
                break;
            }
        if (!found) {
            trace::put("stylesDialog:: bouton inconnu??");
            return;
        }
    }
    styleChanged(ev);
}

// ---- The mouse over the preview

int32_t stylesDialog::locate() const {
    // Expects the mouse point and the three zones to be set. If zones overlap, the lowest index
    // wins.
    for (int32_t i = 0; i < 3; ++i)
        if (zoneParag[size_t(i)]->contains(mxy)) return i;
    return -1;
}

void stylesDialog::mouseMove(const uiEventRef& ev) {
    if (!ev) return;
    mxy->becomes(ev->mousex, ev->mousey);
    const int32_t z = locate();
    // Redraws and cursor changes happen only when the mouse crosses into another zone.
    if (z == isOverZone) return;
    isOverZone = z;
    mustRedraw(ev, 0);
    if (ev->stage) ev->stage->cursor(z < 0 ? uiHooks::callArrowCursor() : uiHooks::callFingerCursor());
}

bool stylesDialog::mouseDown(const uiEventRef& ev) {
    if (!ev) return false;
    if (auto f = std::dynamic_pointer_cast<uiField>(ev->sp)) {
        // The field becomes the event's target before it handles the press itself.
        ev->target = f;
        return f->mouseDown(ev);
    }
    // The press may begin on a sample without a move before it.
    mxy->becomes(ev->mousex, ev->mousey);
    isOverZone = locate();
    return true;
}

// Selects the zone last recorded by mouseDown or mouseMove; the release point is stored but not
// located again.
void stylesDialog::mouseUp(const uiEventRef&, const uiEventRef& current) {
    if (current) mxy->becomes(current->mousex, current->mousey);
    if (isOverZone == -1) return;
    selectedParag = isOverZone;
    updatePanel(current, true);
    mustRedraw(current, 0);
    // Back to -1, so the next move over the same sample counts as entering it and redraws the
    // highlight.
    isOverZone = -1;
}
