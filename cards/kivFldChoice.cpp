/*
 * Shows a one-character text as a tick box and turns a click into typing. A release selects the
 * whole value and sends a key to the value part, so the new character replaces the old one.
 * Reports from the value part come back through internalChange, which selects the value again for
 * the next key. The text is the state; checked merely records what the last drawing showed.
 */
#include "cards/kivFldChoice.h"

#include "canvas/uiEvent.h"
#include "foundation/bGraphics.h"
#include "store/pClassID.h"

void kivFldChoice::Constructor() {
    ISHOULDACTIVATE = true;
    kivFldText::Constructor();
    // Set after the base Constructor, which makes the value part and sets singleLineOnly to false.
    myValue->singleLineOnly = true;
    myValue->fieldMaximumLength = 1;
}

bool kivFldChoice::isTicked(const std::string& value) {
    return !(value.empty() || value == "0" || value == " " || value == "-");
}

pClassIDRef kivFldChoice::myKind() {
    if (!kind) kind = pClassID::make(classCodes::kFieldChoice);
    return kind;
}

void kivFldChoice::drawValue(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& finder) {
    const double x = myValue->topX, y = myValue->topY, w = myValue->topW, h = myValue->topH;
    LiDBcolorPaletteRef p = palette();
    g->setForeColor(p->blockColor);
    g->fillRect(x + 2, y + 1, h - 2, h - 2);
    g->setForeColor(p->cardColor);
    // With h = 20 the blockColor square is 18 wide and this one 14, which leaves a border 2 wide.
    g->fillRect(x + 4, y + 3, h - 6, h - 6);
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(x, y, w, h);
    }
    checked = false;
    if (myValue->src && isTicked(myValue->text())) {
        g->setForeColor(p->textColors[0]);
        checked = true;
        g->setPen(4);
        g->drawPolygon({0, x + 6, y + 6, x + h / 2 + 2, y + h - 6, x + h + 1, y - 1}, 0);
    }
}

void kivFldChoice::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    const uiEventRef& ev = current ? current : pressEvent;
    // The state comes from the value now, not from the last drawing: after an
    // undo or a value set from elsewhere the click still goes the right way.
    const bool ticked = myValue->src && isTicked(myValue->text());
    myValue->selectAll(ev);
    // So "1" becomes " ", while "0" or an empty value becomes "x".
    myValue->keyDown(ev, ticked ? " " : "x");
}

void kivFldChoice::internalChange(const uiEventRef& ev, const plat::Variant& changed) {
    kivFldText::internalChange(ev, changed);
    // selectAll reports its caret move back here: once is enough.
    if (selecting_ || !ev || !ev->stage || !myValue->src) return;
    selecting_ = true;
    try {
        myValue->selectAll(ev);
    } catch (...) {
        // Left set, the flag would stop later changes from selecting the value.
        selecting_ = false;
        throw;
    }
    selecting_ = false;
}

kivFieldRef kivFldChoice::cloneTemplate() {
    auto c = std::static_pointer_cast<kivFldChoice>(kivFldText::cloneTemplate());
    c->checked = false;
    return c;
}
