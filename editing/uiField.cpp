/*
 * Runs a one-line entry box on top of uiTextEditor, adding a frame, validation keys and undo. A
 * key goes to the text editor first, the text before and after is compared to record an undo step,
 * and only an untaken key reaches the field's own commands, the responder or Escape. Undo steps
 * are whole copies of the text on two stacks, and restore moves one step between them. The frame
 * is derived from the text box, so it is recomputed each time the box is.
 */
#include "editing/uiField.h"

#include "canvas/uiCanvas.h"
#include "editing/bClipboard.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

uiField::uiField(const ActionnABLERef& responder, const someParamsRef& request, int32_t width, int32_t height,
                 int32_t maxLength, const textMetricsRef& lbl, int32_t hue) {
    plat::require(request, "a field needs a style request");
    singleLineOnly = true;
    selectOnOpeningStyle = 1;
    boss = responder;
    bounds = bRect::make();
    minDim = bPoint::make(width, 0);
    fieldMaximumWidth = width;
    fieldMaximumLength = maxLength;
    fldHeight = height;
    align = 1;
    request->setValue("align", 1);

    textPresenterRef t = textPresenter::make();
    t->wrap = false;
    t->width = width;
    t->singleLineOnly = true;
    t->becomesWith("", request);
    src = t;
    // Positions count from 1, so length + 1 puts the caret after the last character; an inactive
    // chEnd means that no range is selected.
    chBegin->setCH(t->length() + 1);
    chEnd->inactive = true;
    blink = 0;
    blinkCycle = 3;
    blinkVisible = true;

    marge = 5;
    label = lbl;
    setHue(hue);
    recalcIntern();
}

void uiField::recalcIntern() {
    uiTextEditor::recalcIntern();
    if (!bounds) bounds = bRect::make();
    // Centres the frame on the text box: with fldHeight 24 and topH 14, the frame starts 4 above
    // topY and is 22 high, which leaves 4 on either side.
    bounds->becomes(plat::toInt32(topX - marge), plat::toInt32(topY - plat::toInt32((fldHeight - topH) / 2) + 1),
                    plat::toInt32(topW + 2 * marge), fldHeight - 2);
}

int32_t uiField::fldWidth() { return plat::toInt32(bounds->w()); }

void uiField::setHue(int32_t hue) {
    colors[0] = mathAndGraphics::HSB(hue, 20, 30);
    colors[1] = mathAndGraphics::HSB(hue, 20, 70);
    colors[2] = mathAndGraphics::HSB(hue, 4, 97);
}

void uiField::caretHasMoved_PERIMEE(const uiEventRef&) {}

void uiField::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    const int32_t x = plat::toInt32(bounds->x()), y = plat::toInt32(bounds->y());
    const int32_t w = plat::toInt32(bounds->w()), h = plat::toInt32(bounds->h());
    drawBorder(ev, view, finder, x, y, w, h);
    drawInside(ev, view, finder, x, y, w, h);
}

void uiField::drawBorder(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&, int32_t x, int32_t y,
                         int32_t w, int32_t h) {
    plat::require(view);
    view->setForeColor(colors[0]);
    view->fillRect(x, y, w, h, false);
    view->setForeColor(colors[1]);
    view->fillRect(x + 1, y + 1, w - 2, h - 2, false);
    view->setForeColor(inEdition ? plat::Color(0xFF, 0xFF, 0xFF) : colors[2]);
    view->fillRect(x + 3, y + 3, w - 4, h - 4, false);
    view->setForeColor(colors[0]);
    view->setPen(1);
    view->drawRect(x, y, w, h, false);
}

void uiField::drawInside(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, int32_t x,
                         int32_t y, int32_t w, int32_t h) {
    plat::require(view);
    lastCx = plat::toInt32(view->sx());
    lastCy = plat::toInt32(view->sy());
    if (label) label->draw(view, x, y - 3);
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(x + 3, y + 3, w - 4, h - 4, false);
    }
    // The whole interior has already been painted as the hit area, so the text editor gets no
    // finder surface.
    uiTextEditor::draw(ev, view, nullptr);
}

void uiField::tellBoss(const uiEventRef& ev) {
    if (ActionnABLERef b = boss.lock()) b->action(ev, shared_from_this(), plat::Variant());
}

bool uiField::keyDown(const uiEventRef& ev, const std::string& key) {
    // Must be taken before the text editor handles the key, since noteEdit needs the old text to
    // compare and to store.
    const textObjRef before = snapshot();
    // Code 97 counts as typing; 8, 127 and Command combinations do not, so a deletion that changes
    // the text gets a step of its own.
    const bool typed = !(ev && ev->commandDown) && !key.empty() && plat::Asc(key) >= 32 && plat::Asc(key) != 127;
    // Typing goes on the run before it only from where that run left the caret.
    const bool goesOn = typingRun && chEnd->inactive && chBegin->ch == runCaret;
    const bool taken = uiTextEditor::keyDown(ev, key);
    // Runs before the early return, because a key that the text editor took is the very one that
    // may have changed the text.
    noteEdit(before, typed, goesOn);
    if (taken) return true;
    // The editing keys are the field's own, whoever hands it the key: where
    // no menu takes them for the field, it acts on them itself.
    if (ev && ev->commandDown && editingKey(ev, key)) return true;
    // Tested after the Command keys, so those still work in a field that leaves its other untaken
    // keys to the caller.
    if (dontPropagate) return false;
    switch (key.empty() ? 0u : plat::Asc(key)) {
    case 9:
    case 13:
    case 10:
    case 3:
        tellBoss(ev);
        break;
    case 27:
        plat::require(ev);
        if (ev->stage) ev->stage->activateEditor(ev, nullptr);
        break;
    default:
        break;
    }
    return true;
}

bool uiField::editingKey(const uiEventRef& ev, const std::string& key) {
    if (key == "c") {
        clipCopy(ev);
    } else if (key == "x") {
        clipCut(ev);
    } else if (key == "v") {
        // What the desktop's clipboard holds now, whoever put it there.
        if (kiv::theClipboard) kiv::theClipboard->getSystemClipboard();
        clipPaste(ev);
    } else if (key == "z") {
        undo(ev);
    } else if (key == "Z" || key == "y") {
        redo(ev);
    } else {
        return false;
    }
    mustRedraw(ev, 0);
    return true;
}

textObjRef uiField::snapshot() { return text_().copy(1, text_().length()); }

void uiField::noteEdit(const textObjRef& before, bool typing, bool goesOn) {
    // Equal text records nothing and keeps the redo steps, so moving the caret between an undo and
    // a redo loses neither.
    if (!before || before->xtractData("") == text()) return;
    // Typing "abc" into an empty field stores the empty text at "a" and nothing at "b" or "c", so
    // one undo removes all three.
    if (!(typing && goesOn)) undoSteps.push_back(before);
    // The redo steps led on from a text that this edit has replaced.
    redoSteps.clear();
    typingRun = typing;
    runCaret = chBegin->ch;
}

void uiField::restore(const uiEventRef& ev, std::vector<textObjRef>& from, std::vector<textObjRef>& to) {
    if (from.empty()) return;
    textObjRef text = from.back();
    from.pop_back();
    // The current text goes to the opposite stack before it is cut below; that is what lets the
    // same function serve both undo and redo.
    to.push_back(snapshot());
    // Ends the run, so the next typed character stores the restored text as a new step.
    typingRun = false;
    textPresenter& t = text_();
    if (t.length() > 0) t.cut(1, t.length());
    if (text->length() > 0) t.paste(1, 0, text);
    ephemereStyle = nullptr;
    chBegin->setCH(t.length() + 1);
    chEnd->inactive = true;
    blinkRestart();
    recalc(ev);
    mustRedraw(ev, 0);
}

void uiField::undo(const uiEventRef& ev) { restore(ev, undoSteps, redoSteps); }
void uiField::redo(const uiEventRef& ev) { restore(ev, redoSteps, undoSteps); }

void uiField::changeSrcData(const std::string& text) {
    uiTextEditor::changeSrcData(text);
    // Without this, an undo would bring back text from before the program set the new value.
    undoSteps.clear();
    redoSteps.clear();
    typingRun = false;
}

void uiField::clipCut(const uiEventRef& ev) {
    const textObjRef before = snapshot();
    uiTextEditor::clipCut(ev);
    // Passing false for typing stores a step for any change and ends the current run, so
    // characters typed afterwards are undone separately.
    noteEdit(before, false, false);
}

void uiField::clipClear(const uiEventRef& ev) {
    const textObjRef before = snapshot();
    uiTextEditor::clipClear(ev);
    noteEdit(before, false, false);
}

void uiField::clipPaste(const uiEventRef& ev) {
    const textObjRef before = snapshot();
    uiTextEditor::clipPaste(ev);
    noteEdit(before, false, false);
}

bool uiField::focusGetting(const uiEventRef& ev) {
    const bool accepted = uiTextEditor::focusGetting(ev);
    if (accepted) {
        // Selects from 1 to length + 1, the position after the last character; in an empty field
        // both ends are at 1.
        chBegin->setCH(1);
        chEnd->setCH(text_().length() + 1);
        chEnd->inactive = false;
    }
    return accepted;
}
