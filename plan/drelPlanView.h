#pragma once
// The storyline view ("zon2"): the plan with its five section columns and
// the plan elastickers over it, five quiet section markers (one at each
// column's left edge) and the writer's own, kept in plan order (left to
// right, ties by content index) and numbered section by section ("2.3").
// On entering it tells each plan elasticker whether a manuscript elasticker
// stands for it; it makes new ones where the writer presses with the plan
// elasticker tool or double-clicks on empty canvas; Tab walks the numbered
// ones in plan order, then the plan. It answers the manuscript's questions
// through planViewABLE and exports the plan as text.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "manuscript/elasPlanLink.h"
#include "plan/drelElastiPlan.h"
#include "plan/drelPlan.h"
#include "story/drelView.h"

class drelEditView;
class drelPlanView;
using drelPlanViewRef = std::shared_ptr<drelPlanView>;

class drelPlanView : public drelView, public planViewABLE {
public:
    drelPlanView();
    // The view bound to its identifier, with its tool button.
    static drelPlanViewRef make(const ddIDRef& id);

    void loadContent() override;
    virtual kivObjectRef newAnyObject(const pClassIDRef& code);
    // The five quiet markers of a new plan, at the columns' left edges.
    virtual void addSilentFive();
    // The stored markers back at their columns' left edges.
    virtual void placeSilentFive();
    void viewEntering(const uiEventRef& ev) override;
    // Which plan elastickers a manuscript elasticker stands for.
    virtual void updateElastiPlaced(const uiEventRef& ev);
    virtual drelElastiPlanRef newElasPlanObject(const uiEventRef& ev, double x, double y);
    // A new plan elasticker at the press, its text open for typing.
    virtual void placeNewElastiPlan(const uiEventRef& ev);
    // A plan elasticker coming in (a new one, a paste from this story or
    // another, an undo or redo) takes this view's plan before it is bound.
    int32_t contentObjectInsert(const kivObjectRef& object, int32_t index) override;
    void contentPostProcessing(const std::vector<kivObjectRef>& objects, bool inserted) override;
    void toolSelectDragDuring(const uiEventRef& ev, const bPointRef& start, const bPointRef& current, double dx,
                              double dy, const kivObjectRef& object) override;
    undoContextRef undoDRG(const uiEventRef& ev, const undoDragRef& record) override;
    bool toolDoubleClicEdit(const uiEventRef& ev) override;
    void recalcBounds() override;
    kivObjectRef getNextObject(const uiEventRef& ev, const kivObjectRef& current) override;
    // The plan as text (sections, their texts, their numbered elastickers), in
    // UTF-8 with line feeds (globDrel::convertEncondingAuto).
    std::string exportAsTXT(const uiEventRef& ev) override;
    // The same before the conversion, "\n" at each line end.
    std::string exportText(const uiEventRef& ev);

    // ---- planViewABLE, and the plan order.
    int32_t findThisElasID(const ddIDRef& id) override;
    void sortElastiPlan() override;
    int32_t elasCount() override { return int32_t(elasINDEX.size()); }
    int32_t elasticK(int32_t rank) override;
    planElastickerABLERef planElasticker(int32_t index) override;
    // The content entry at that index as a plan elasticker; nil for another object.
    drelElastiPlanRef elasAt(int32_t index) const;

    // Finds the manuscript of the event's story (unset: the story document's
    // manuscript view); tests give their own.
    std::function<std::shared_ptr<drelEditView>(const uiEventRef&)> manuscriptOf;

    drelPlanRef thePlan;
    std::vector<double> elasINDEX;
    double decimals2int = 0;
    bRectRef boundsOfElastis;

private:
    drelPlanViewRef self();
};
