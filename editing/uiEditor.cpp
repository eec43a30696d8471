/*
 * Supplies the fallback answers of an editor whose class overrides nothing: requests return false
 * or nil and commands do nothing. Two functions go further: mouseWheel hands the event on to
 * uiSprite, and blinkStep counts ticks for subclasses that show a blinking caret.
 */
#include "editing/uiEditor.h"

#include "text/layout/textLocator.h"

bool uiEditor::focusGetting(const uiEventRef&) { return false; }
void uiEditor::focusLoosing(const uiEventRef&) {}
bool uiEditor::keyDown(const uiEventRef&, const std::string&) { return false; }
void uiEditor::nextBlinking(const uiEventRef&, bool) {}
bool uiEditor::mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) {
    return uiSprite::mouseWheel(ev, deltaX, deltaY);
}

void uiEditor::clipCopy(const uiEventRef&) {}
void uiEditor::clipCut(const uiEventRef&) {}
void uiEditor::clipPaste(const uiEventRef&) {}
bool uiEditor::isSomethingSelected() { return false; }
bool uiEditor::isSomethingThere() { return false; }
void uiEditor::clipClear(const uiEventRef&) {}
void uiEditor::clipDuplicate(const uiEventRef&) {}
void uiEditor::selectAll(const uiEventRef&) {}
void uiEditor::selectClear(const uiEventRef&) {}

void uiEditor::styleApply(const uiEventRef&, const someParamsRef&) {}
someParamsRef uiEditor::styleExtract(const uiEventRef&, const someParamsRef&) { return nullptr; }
bool uiEditor::isMine(const plat::Variant&) { return false; }
textLocatorRef uiEditor::caret() { return nullptr; }
void uiEditor::moveCaret(const uiEventRef&, const textLocatorRef&) {}

bool uiEditor::blinkStep() {
    // The count is raised before the test, so a phase lasts blinkCycle + 1 calls: with 3, three
    // calls return false and the fourth flips the phase.
    if (++blink <= blinkCycle) return false;
    blink = 0;
    blinkVisible = !blinkVisible;
    return true;
}
