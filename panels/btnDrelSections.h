#pragma once
// The big picture buttons of the zone bar, one per zone of the story: a
// click makes the zone's view the story's current view. The button of the
// current view shows only its greyed picture and refuses the press (which
// then goes on to the canvas's other layers); every zone button does so
// while a dialog is open. The icon stands on its shadow, 2 pixels lower; a
// press sinks it 3 pixels while the mouse stays over the button, and the
// release activates the view wherever it happens.
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/btnTool.h"
#include "docframe/bVContext.h"
#include "story/storyHooks.h"

class drelDocument;
class btnDrelSections;
using btnDrelSectionsRef = std::shared_ptr<btnDrelSections>;

class btnDrelSections : public btnTool, public zoneButtonABLE {
public:
    // The zone's icon "zone " + iconKey (greyed twin + " ina") and shadow
    // "shadow " + shadowKey; view 0 leaves viewRepresented empty (groups).
    btnDrelSections(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                    const std::string& shadowKey, int32_t viewID, const std::string& tip);
    static btnDrelSectionsRef make(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                                   int32_t viewID, const std::string& tip) {
        return std::make_shared<btnDrelSections>(document, iconKey, iconKey, viewID, tip);
    }

    // The view context a click activates.
    bVContextRef viewInfo() override;
    // inactif and state from the event's canvas.
    virtual void checkInactive(const uiEventRef& ev);
    // The button's size from the zone icon.
    virtual void calcWH();

    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void nextFrame(const uiEventRef&) override {}
    // (x, y) is the point 54 pixels below the icon's top, at its centre.
    void moveTo(int32_t x, int32_t y) override;

    bVContextRef viewRepresented;
    uiBitmapRef shadow;
    bPointRef regPoint;
    // Weak: the story owns its zone buttons.
    std::weak_ptr<drelDocument> drelDoc;

    // How far the registration point lies below the icon's top edge.
    static constexpr int32_t kRegistrationY = 54;
};
