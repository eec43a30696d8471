#pragma once
// A framed one-line entry box: the text editor held to one line and a fixed
// width, with a bevelled frame, an optional label above it, three colours
// made from one hue, and a responder told when the user validates the entry
// with Tab, Return or Enter. Escape leaves the field.
//
// The owner makes the field, places it with moveTo (the left end of the
// text's baseline), draws it with its own drawing, sets the text with
// changeSrcData and reads it with text when the responder is told.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/uiTextEditor.h"
#include "foundation/bRect.h"
#include "platform/core/Color.h"
#include "text/label/textMetrics.h"

class uiField;
using uiFieldRef = std::shared_ptr<uiField>;

class uiField : public uiTextEditor {
public:
    // Told (event, this field, nil) on Tab, Return, line feed and Enter.
    // Weak: the responder is usually the owner, which holds the field.
    std::weak_ptr<ActionnABLE> boss;
    int32_t marge = 5;            // pixels between the frame and the text box
    int32_t fldHeight = 0;        // the field's height; the frame is 2 pixels less
    bRectRef bounds;              // the frame; undefined until the first placement
    textMetricsRef label;         // drawn above the frame; nil for none
    std::array<plat::Color, 3> colors;  // outline, inner band, interior out of edition

    // A field of width pixels of text (0: as wide as its text), of the given
    // height, holding at most maxLength characters (0: no limit). The
    // responder and the label may be nil; the style request is required
    // (NilObjectException) and its "align" entry is set to 1 (left): the
    // field's text is always left-aligned.
    uiField(const ActionnABLERef& responder, const someParamsRef& request, int32_t width, int32_t height,
            int32_t maxLength, const textMetricsRef& label, int32_t hue);
    static uiFieldRef make(const ActionnABLERef& responder, const someParamsRef& request, int32_t width,
                           int32_t height, int32_t maxLength, const textMetricsRef& label, int32_t hue) {
        return std::make_shared<uiField>(responder, request, width, height, maxLength, label, hue);
    }
    ~uiField() override = default;

    uiFieldRef selfField() { return std::static_pointer_cast<uiField>(shared_from_this()); }

    // The text editor's keys first; then, unless dontPropagate is set, the
    // field takes every key: Tab, Return, line feed and Enter tell the
    // responder, Escape leaves the field, Command with C, X, V, Z (Shift-Z
    // or Y: redo) copy, cut, paste, undo and redo.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    // The clipboard's changes of the text are undo steps of the field.
    void clipCut(const uiEventRef& ev) override;
    void clipClear(const uiEventRef& ev) override;
    void clipPaste(const uiEventRef& ev) override;
    // The field's own undo: each change of its text (a run of typed
    // characters counts as one) can be undone and redone; the text comes
    // back whole with its styles, the caret after it. Setting the text by
    // program (changeSrcData) forgets the steps.
    bool canUndo() const { return !undoSteps.empty(); }
    bool canRedo() const { return !redoSteps.empty(); }
    void undo(const uiEventRef& ev);
    void redo(const uiEventRef& ev);
    void changeSrcData(const std::string& text) override;
    // Accepted as the text editor accepts it; the whole text is then selected.
    bool focusGetting(const uiEventRef& ev) override;
    // The frame, then the label, the text's hit area and the text.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The text box, then the frame around it.
    void recalcIntern() override;

    // The width the field occupies: the frame's.
    virtual int32_t fldWidth();
    // The three colours from the hue, in degrees.
    virtual void setHue(int32_t hue);
    virtual void caretHasMoved_PERIMEE(const uiEventRef& ev);
    // The label, the hit area (the frame's interior) and the text, over the
    // frame (x, y, w, h); records the surface's offsets for the mouse.
    virtual void drawInside(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, int32_t x,
                            int32_t y, int32_t w, int32_t h);
    // The bevelled frame (x, y, w, h), white inside while edited.
    virtual void drawBorder(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, int32_t x,
                            int32_t y, int32_t w, int32_t h);

protected:
    // Tells the responder, when there is one.
    void tellBoss(const uiEventRef& ev);
    // Command with C, X, V, Z, Shift-Z or Y; false for another key.
    bool editingKey(const uiEventRef& ev, const std::string& key);
    // The whole text, styles kept, for an undo step.
    textObjRef snapshot();
    // After an edit that began from that text: a step when the text
    // changed, unless it is typing that goes on the run of typing before it.
    void noteEdit(const textObjRef& before, bool typing, bool goesOn);
    void restore(const uiEventRef& ev, std::vector<textObjRef>& from, std::vector<textObjRef>& to);

private:
    std::vector<textObjRef> undoSteps, redoSteps;
    bool typingRun = false;
    int32_t runCaret = 0;  // where the run of typing left the caret
};
