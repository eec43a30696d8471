#pragma once
// An elasticker: a coloured marker stuck to one character position of the
// manuscript text, free or standing for an elasticker of the storyline plan
// (whose identifier it keeps under "PLANID"). On the page it shows as a
// small translucent box across the page's left edge on its character's line
// and as a label in the left margin (drelElastiSider); while the page's
// caret is on its line a connector joins the two. The same object is also
// an item of the manuscript's elasticker menu, drawn as its label.
//
// Stored as "mELS": "COLOR", "PLANID" and "CARET" are the live value
// objects of its record, so a later colour change or a shift of the
// position by an edit is what the next save writes.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/menus/menuInterfaces.h"
#include "docframe/kivObject.h"
#include "foundation/bRect.h"
#include "foundation/bVeil.h"
#include "store/pColor.h"
#include "storedtext/pTextLocator.h"
#include "text/layout/textPresenter.h"

class drelPage;
class drelElastiSider;
class drelElastiSP;
class kivView;

class drelElasticker;
using drelElastickerRef = std::shared_ptr<drelElasticker>;

class drelElasticker : public kivObject, public menuPopupable {
public:
    // A free elasticker of the view, colour HSB(210, 70, 70).
    explicit drelElasticker(const std::shared_ptr<kivView>& view);
    // An elasticker standing for the plan elasticker of that identifier;
    // its colour is left at 0 for the caller to set.
    drelElasticker(const std::shared_ptr<kivView>& view, const ddIDRef& planID);
    static drelElastickerRef make(const std::shared_ptr<kivView>& view);
    static drelElastickerRef make(const std::shared_ptr<kivView>& view, const ddIDRef& planID);

    // ---- Sprite and document object.
    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    pClassIDRef myKind() override;
    // "CLASS", "COLOR", "PLANID", "CARET" (a stored position is clamped to
    // the text and placed again from its character), then the label.
    void linkStuff() override;
    // The label's rectangle into bounds; answers the menu rectangle.
    bRectRef getBounds() override;
    bool isTouchedBy(const bRectRef&) override { return false; }
    bool isTouchedBy(const bPointRef&) override { return false; }

    // ---- Menu item.
    void deltaDraw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, const bRectRef& area,
                   const bPointRef& margins, plat::Color highlight, bool highlighted) override;
    void answersTo(const menuPopupRef& popup) override;
    bool isDeactivated() override { return false; }
    bool byKeydown(const std::string&) override { return false; }

    // ---- The elasticker's own.
    // Registers its hit colour, takes the page and its text; with a locator, sticks there.
    void prepareNew(const std::shared_ptr<drelPage>& page, const textLocatorRef& locator);
    // The page and its text, the stored position bound to that text.
    void linkPage(const std::shared_ptr<drelPage>& page);
    // Takes a copy of the locator as its position.
    void stickOnPage(const textLocatorRef& locator);
    // loc from the position's line (nothing without page or position).
    void recalcLoc();
    // The label's place and size; keeps its right edge and middle.
    void reset(double x, double y, double w, double h);
    // The page's caret to the elasticker.
    void movePage(const uiEventRef& ev);
    plat::Color myColor() const;
    // A free elasticker traces that it should not be recoloured; the colour
    // and the veil change in every case.
    void setMyColor(plat::Color colour);
    // True for a free elasticker (plan identifier number 0).
    bool isFree() const { return !elastiPlanID || elastiPlanID->no() == 0; }
    std::shared_ptr<drelPage> thePage() const { return page.lock(); }
    // The character position (1 before the first character).
    int32_t position() const { return attach ? attach->ch : 0; }

    pTextLocatorRef attach;
    bVeilRef veil;
    std::shared_ptr<drelElastiSider> sideKick;
    textPresenterRef src;
    // The page that shows it; the view owns the page.
    std::weak_ptr<drelPage> page;
    bRectRef bounds;
    pColorRef PRIVmyColor;
    std::shared_ptr<drelElastiSP> alterEgo;
    ddIDRef elastiPlanID;
    bRectRef menubounds;
    // The menu that shows it (the menu's anchor owns the menu).
    std::weak_ptr<menuPopup> resp;
    bool inactif = false;
    int32_t tempNo = 0;
    double sideRight = 0;
    double sideMiddle = 0;
    std::array<double, 9> titligne{};

private:
    void ConstructorInit();
    void colourDirect(plat::Color colour);
};
