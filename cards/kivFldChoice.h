#pragma once
// The check-box field of a card ("mFDC"): a text field whose one-character
// value is drawn as a box with a tick. The box is ticked unless the value is
// "", " ", "0" or "-"; a click writes "x" or " " through the value part, as
// a typed key, so Undo brings the previous value back.
#include <memory>
#include <string>

#include "cards/kivFldText.h"

class kivFldChoice;
using kivFldChoiceRef = std::shared_ptr<kivFldChoice>;

class kivFldChoice : public kivFldText {
public:
    bool checked = false;  // the state the box was last drawn in

    static kivFldChoiceRef make() { return kivField::make<kivFldChoice>(); }
    // A text field with its own hit colour, its value one line of at most one character.
    void Constructor() override;

    // Whether a value ticks the box.
    static bool isTicked(const std::string& value);

    pClassIDRef myKind() override;
    // The border in blockColor, the inside in cardColor, the hit area over
    // the whole value frame, the tick in textColors[0] with pen 4.
    void drawValue(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Every press is taken, so its release comes back here.
    bool mouseDown(const uiEventRef&) override { return true; }
    // Toggles from the value as it is now: " " over a ticked value, else "x".
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // The base's report, then the whole value is selected again.
    void internalChange(const uiEventRef& ev, const plat::Variant& changed) override;
    kivFieldRef cloneTemplate() override;

protected:
    kivFieldRef newOfKind() override { return make(); }

private:
    bool selecting_ = false;  // the value part's selectAll is under way
};
