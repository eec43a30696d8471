#pragma once
// The storyline plan: five side-by-side columns, one per section of the
// story, each under a coloured band with the section's name and each with
// the writer's free text in a text part of its own. It always sits at
// (0, 0) of the plan view, under the plan elastickers, takes no hit colour
// of its own (only its column texts are hit-tested) and stores only its
// five texts ("mPLA": "PLANSECTION1" .. "PLANSECTION5").
#include <array>
#include <cstdint>
#include <memory>

#include "docframe/kivObject.h"
#include "docframe/kivTextObjectPart.h"
#include "story/helpContextABLE.h"

class kivView;

class drelPlan;
using drelPlanRef = std::shared_ptr<drelPlan>;

class drelPlan : public kivObject, public helpEditedABLE {
public:
    static constexpr int32_t kColumns = 5;

    explicit drelPlan(const std::shared_ptr<kivView>& view);
    // The plan with its five text parts answering to it.
    static drelPlanRef make(const std::shared_ptr<kivView>& view);

    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    void active() override {}
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void internalChange(const uiEventRef& ev, const plat::Variant& value) override;
    pClassIDRef myKind() override;
    void moveTo(double, double) override {}
    void recalcBounds() override {}
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef&, const someParamsRef& into) override { return into; }
    void linkStuff() override;
    bRectRef getBounds() override { return bounds; }
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef& ev) override;
    bool dropAcceptable(const uiListRef&) override { return true; }
    bool focusGetting(const uiEventRef& ev) override;
    // The help tells the plan's column texts apart from the other edited texts.
    editedKind helpKind() const override { return editedKind::plan; }

    // The top of the band row: loc.y - siderH - 3 margins (-33).
    double yEchelle() const;
    // The column under x, 0 to 4; a column owns its right edge.
    int32_t whichZone(double x) const;
    double textColWidth(int32_t column) const;
    // The height all five columns take: the tallest text, at least minSectionH.
    double columnHeight() const;
    // The plain text of a column, paragraphs joined by CR.
    std::string columnText(int32_t column) const;

    std::array<kivTextObjectPartRef, kColumns> myEditor;
    bRectRef bounds;
    int32_t margeX = 5;
    int32_t margeY = 5;
    int32_t drelFontsize = 14;
    int32_t drelInterligne = 2;
    double totWidth = 750;
    std::array<double, kColumns> colWidth{};
    int32_t lastEdited = 0;
};
