#pragma once
// An elasticker of the storyline plan: a small box above the plan's columns
// marking one step of the story, its number on a patch of its section's
// colour at the left and one line of the writer's text at the right, a stem
// down to the plan's band row. Its x gives its section. While a manuscript
// elasticker stands for it, a round "t" button jumps to that place in the
// text. The same class makes the five quiet section markers: no text, no
// box, never drawn, moved or selected, but in the plan order, where each
// opens its section.
//
// Stored as "mELP": "ZONE&QUIET" (zone, quiet 1 or 0, 0); a numbered one
// also "POSITION" and "TEXT".
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/btnHandOverToTool.h"
#include "buttons/btnLiCircle.h"
#include "docframe/kivObject.h"
#include "docframe/kivTextObjectPart.h"
#include "manuscript/elasPlanLink.h"
#include "store/ddArray.h"
#include "story/helpContextABLE.h"
#include "text/layout/textLocator.h"

class drelPlan;
class kivView;
class uiTextEditor;

class drelElastiPlan;
using drelElastiPlanRef = std::shared_ptr<drelElastiPlan>;

class drelElastiPlan : public kivObject, public planElastickerABLE, public ddSerialNoticable, public helpEditedABLE {
public:
    // An elasticker of the plan view (which holds its plan); quiet for a section marker.
    drelElastiPlan(const std::shared_ptr<kivView>& view, bool quiet);
    static drelElastiPlanRef make(const std::shared_ptr<kivView>& view, bool quiet);

    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    void mouseEnter(const uiEventRef&) override {}
    void nextFrame(const uiEventRef& ev) override;
    void internalChange(const uiEventRef& ev, const plat::Variant& value) override;
    pClassIDRef myKind() override;
    // Within the plan's limits (y <= yEchelle - 20, |x| <= totWidth / 2), the
    // zone of the column under x; nothing for a quiet marker.
    void moveTo(double x, double y) override;
    void recalcBounds() override;
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) override;
    // "CLASS", "ZONE&QUIET" (fewer than two values count as absent; a zone
    // is clamped to 0..4); a numbered one "POSITION" (a non-finite point
    // reads as (0, 0)) and "TEXT", then a move to its place.
    void linkStuff() override;
    bRectRef getBounds() override { return bounds; }
    std::string myName() override;
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef& ev) override;
    // A copy carrying this one's place in cloneLoc; none for a quiet marker.
    kivObjectRef clone() override;
    bool focusGetting(const uiEventRef& ev) override;
    // "ZONE&QUIET" from the fields, just before it is written.
    void prepareSerialize(ddArray* value) override;

    // ---- planElastickerABLE (what the manuscript reads).
    int32_t planZone() const override { return zone; }
    bool planQuiet() const override { return quiet; }
    double planWidthNum() const override { return widthNum; }
    std::string planText() override;
    ddIDRef planID() const override { return privID; }
    void drawDecor(const bGraphicsRef& g, double x, double y, double w, double h) override;
    // ---- helpEditedABLE (the help tells an elasticker's text from the plan's).
    editedKind helpKind() const override { return editedKind::planElasticker; }

    // ---- Its own.
    void prepareNew(double x, double y);
    // Takes over another's state (a copy is never placed).
    void becomesPlan(const drelElastiPlanRef& other);
    // Placed: the manuscript elasticker at that index of the manuscript's
    // list stands for it; the jump button goes to its place in the text.
    void prepareJumper(int32_t index, const std::shared_ptr<kivView>& view,
                       const std::shared_ptr<uiTextEditor>& editor, const textLocatorRef& position);
    void prepareJumper();
    std::shared_ptr<drelPlan> plan() const { return thePlan.lock(); }
    // The width of the text zone: at least minWidth.
    int32_t textZoneWidth() const;
    // Whether any of the box, its text, halo or jump button falls on the
    // surface (or the printed page).
    bool boxInSight(const bGraphicsRef& g) const;

    bRectRef bounds;
    double lastW = -1;
    kivTextObjectPartRef myEditor;
    std::weak_ptr<drelPlan> thePlan;  // the view owns the plan
    int32_t zone = -1;
    bool quiet = false;
    int32_t placedOnPage = -1;
    btnRemoteRefRef placedSP;
    ddArrayRef dataID;
    std::string number;
    int32_t widthNum = 0;
    std::string measuredNumber;  // the number widthNum was measured for
    btnHandOverToToolRef funkyHeader;
    bPointRef cloneLoc;
};
