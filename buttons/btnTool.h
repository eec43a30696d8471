#pragma once
// The button of the tool panels: a skinned button (normally hidden: its
// skin shows only while hovered, pressed or on) with an icon over the skin
// and a greyed icon (name + " ina") for the inactive look. It may stand for
// a tool of the tool registry: the null tool is current for the length of
// a press, and at every tick the button of the current tool shows down. A
// press it takes fires its action wherever it is released; the icon sits
// one pixel lower while the mouse is over the pressed button. The tip of
// its roll-over display shows while the mouse rests on it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/btnSprite.h"
#include "buttons/rollOverDisplay.h"
#include "docframe/toolButtonABLE.h"

class btnTool;
using btnToolRef = std::shared_ptr<btnTool>;

class btnTool : public btnSprite, public toolButtonABLE {
public:
    std::array<uiBitmapRef, 2> icon{};  // 0 the icon, 1 the greyed icon (nil when none was asked)
    bPointRef tempLoc;                  // the icon's resting centre, kept at a press
    int32_t toolRepresented = -1;       // registry index of its tool; below 1: none
    bool fastResponse = false;          // a taken press fires wherever it is released
    bool fastPossible = false;
    rollOverDisplayRef rollover;        // nil: no tip
    int32_t rollOverTimes = 0;          // how many times it asked for its tip
    std::string rollOverText;           // already translated
    int32_t rollOverX = -999;           // icon centre x in canvas pixels at the last draw

    // A bare tool button, for subclasses that build themselves.
    btnTool() = default;
    // Skins of the kind (inset 2), then kind := the icon name, normally
    // hidden, the icon and (unless noGreyed) the greyed icon at the location
    // (may be nil), fast response, no tool.
    btnTool(const ActionnABLERef& responder, const std::string& kind, const std::string& iconName, bool toggling,
            bool noGreyed, const bPointRef& location);
    // The same with a roll-over display (may be nil) and its tip text.
    btnTool(const ActionnABLERef& responder, const std::string& kind, const std::string& iconName, bool toggling,
            bool noGreyed, const bPointRef& location, const rollOverDisplayRef& display, const std::string& tip);
    static btnToolRef make(const ActionnABLERef& responder, const std::string& kind, const std::string& iconName,
                           bool toggling, bool noGreyed, const bPointRef& location = nullptr) {
        return std::make_shared<btnTool>(responder, kind, iconName, toggling, noGreyed, location);
    }
    // The button of a registered tool: the responder (the tool registry's
    // delegate), skin kind "tool", toggling, with a greyed icon, no
    // location; then its registry index, display and tip.
    static btnToolRef makeForTool(const std::string& iconName, const ActionnABLERef& responder, int32_t toolIndex,
                                  const rollOverDisplayRef& display, const std::string& tip);

    // What the tool registry sets and reads.
    int32_t representedTool() const override { return toolRepresented; }
    void setRepresentedTool(int32_t number) override { toolRepresented = number; }
    // A display that is not a roll-over display gives no tip.
    void setRollOverDisplay(const uiSpriteRef& display) override {
        rollover = std::dynamic_pointer_cast<rollOverDisplay>(display);
    }
    void setRollOverTip(const std::string& text) override { rollOverText = text; }
    uiSpriteRef asToolSprite() override { return shared_from_this(); }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // Follows the current tool (only a button that stands for one).
    void nextFrame(const uiEventRef& ev) override;
    // Shows down when its tool is the current one, up when it is not;
    // true when that changed its state. Every drawing asks it too: a
    // drawing made between two ticks (behind a modal window coming up, when
    // no tick runs until it goes) shows the tool of that moment.
    bool followCurrentTool();
    // Both icons and the skins.
    void moveTo(int32_t x, int32_t y) override;
    // The icon alone (not the greyed one).
    virtual void moveIcon(int32_t x, int32_t y);

protected:
    void buildTool(const ActionnABLERef& responder, const std::string& kind, const std::string& iconName,
                   bool toggling, bool noGreyed, const bPointRef& location);
    // The icon that draws now: greyed while a dialog is shown or inactive.
    uiBitmapRef iconToDraw(const uiEventRef& ev) const;
    bool dialogShown(const uiEventRef& ev) const;
};
