#pragma once
// What the manuscript reads of the storyline plan. The plan sits above the
// manuscript, so it implements these two interfaces: an elasticker of the
// plan (its column, whether it is a section marker, its number box, its
// text, its identifier and its tab) and the plan view (its order of
// elastickers and the lookup of one by identifier). A manuscript elasticker
// keeps the plan elasticker's identifier under "PLANID"; the plan keeps no
// link back.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "foundation/bGraphics.h"
#include "store/ddID.h"

class planElastickerABLE {
public:
    virtual ~planElastickerABLE() = default;
    // The plan column under it, 0 to 4.
    virtual int32_t planZone() const = 0;
    // True for one of the five section markers.
    virtual bool planQuiet() const = 0;
    // The width of its number box, world units.
    virtual double planWidthNum() const = 0;
    // Its text, paragraphs joined by CR.
    virtual std::string planText() = 0;
    virtual ddIDRef planID() const = 0;
    // Draws its tab into the rectangle.
    virtual void drawDecor(const bGraphicsRef& g, double x, double y, double w, double h) = 0;
};
using planElastickerABLERef = std::shared_ptr<planElastickerABLE>;

class planViewABLE {
public:
    virtual ~planViewABLE() = default;
    // The index in the plan's content of the object with that identifier
    // number, -1 when none is a plan elasticker. Asked at every label
    // redraw: it must not rewrite what the plan stores.
    virtual int32_t findThisElasID(const ddIDRef& id) = 0;
    // Orders the plan elastickers (markers included) and numbers them.
    virtual void sortElastiPlan() = 0;
    // How many ranks the last sort gave.
    virtual int32_t elasCount() = 0;
    // The content index of the plan elasticker of that rank.
    virtual int32_t elasticK(int32_t rank) = 0;
    // The content entry at that index as a plan elasticker; nil for another object.
    virtual planElastickerABLERef planElasticker(int32_t index) = 0;
};
using planViewABLERef = std::shared_ptr<planViewABLE>;

// A document that is not a story but still has a plan (the manuscript's
// tests) answers it through this interface.
class planHostABLE {
public:
    virtual ~planHostABLE() = default;
    virtual planViewABLERef planOfStory() = 0;
};

namespace elasPlanLink {

// The plan view of the story of the event's window: the story document's
// plan view when it implements planViewABLE; nil otherwise.
planViewABLERef planViewOf(const uiEventRef& ev);

}  // namespace elasPlanLink
