#pragma once
// The separator of a popup menu: it only reserves a band 9 pixels high at
// its y within the items' area. The popup draws its line; it has no hit
// colour and can never be highlighted or chosen.
#include <memory>

#include "canvas/menus/menuInterfaces.h"
#include "canvas/uiSprite.h"

class menuPopupSection;
using menuPopupSectionRef = std::shared_ptr<menuPopupSection>;

class menuPopupSection : public uiSprite, public menuPopupable {
public:
    static constexpr double kHeight = 9;

    double y = 0;      // the top within the items' area, set by the owner
    bRectRef bounds;   // (0, y, 0, 9) once asked for

    menuPopupSection();
    static menuPopupSectionRef make() { return std::make_shared<menuPopupSection>(); }

    bRectRef getBounds() override;
    // Nothing: the popup draws the line itself.
    void deltaDraw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, const bRectRef& area,
                   const bPointRef& margins, plat::Color highlight, bool highlighted) override;
    void answersTo(const menuPopupRef& popup) override;
    bool isDeactivated() override { return true; }
    bool byKeydown(const std::string&) override { return false; }
};
