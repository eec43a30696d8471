#pragma once
// The zone bar's button as the story layer makes it while no zone button
// maker is set: the zone's picture ("zone " + key) over its shadow
// ("shadow " + key, 2 pixels lower), placed 54 pixels below the icon's top
// edge so that the pictures rise above the bar, greyed ("zone " + key + " ina") and
// refusing presses while one of its views is current or a dialog is shown.
// A click activates its first view, with the view's page kept.
#include <memory>
#include <vector>

#include "buttons/btnTool.h"
#include "story/storyHooks.h"

class zoneButton;
using zoneButtonRef = std::shared_ptr<zoneButton>;

class zoneButton : public btnTool, public zoneButtonABLE {
public:
    zoneButton(const drelDocumentRef& document, const zoneButtonEntry& entry);
    static zoneButtonRef make(const drelDocumentRef& document, const zoneButtonEntry& entry) {
        return std::make_shared<zoneButton>(document, entry);
    }

    bVContextRef viewInfo() override;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void moveTo(int32_t x, int32_t y) override;
    void nextFrame(const uiEventRef&) override {}
    // Greyed while a dialog is shown or one of its views is current.
    void checkInactive(const uiEventRef& ev);

    std::weak_ptr<drelDocument> drelDoc;  // the document owns its buttons
    std::vector<int32_t> viewIDs;
    uiBitmapRef shadow;
};
