#pragma once
// The tabs above a card sheet's paper. A page tab shows a page of its own
// sheet (the index, -1, or the card at position n); a sheet tab shows a
// sibling sheet of its group on its index. The tab standing for what is on
// screen is drawn raised into the paper, paints no hit area, shows the
// default cursor and takes no click; the others show the pointing hand.
// The tabs of a group are shared by the tab rows of all its sheets; each
// tab keeps its sheet weakly (the sheets own their tab rows).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "docframe/bVContext.h"
#include "docframe/kivView.h"
#include "docframe/kivObject.h"

class drelLiDBView;

class drelLiDBnavigator;
using drelLiDBnavigatorRef = std::shared_ptr<drelLiDBnavigator>;

class drelLiDBnavigator : public kivObject {
public:
    int32_t navigator = -1;             // the page named; -1 the index
    std::weak_ptr<drelLiDBView> resp;   // the sheet the tab works for
    bRectRef bounds;                    // at (0, 0) until the layout places it
    std::string name;
    bool inactif = false;               // the current tab; recomputed at every draw

    // The name measured in the story font, 16 points bold: its width + 22 wide, 23 high.
    drelLiDBnavigator(const std::shared_ptr<drelLiDBView>& sheet, const std::string& name, int32_t page);
    static drelLiDBnavigatorRef make(const std::shared_ptr<drelLiDBView>& sheet, const std::string& name,
                                     int32_t page) {
        return std::make_shared<drelLiDBnavigator>(sheet, name, page);
    }

    // The tab's own rectangle, not a copy.
    bRectRef getBounds() override { return bounds; }
    // Current while its sheet shows its page.
    virtual void checkInactive(const uiEventRef& ev);
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef&) override { return true; }
    void mouseEnter(const uiEventRef& ev) override;
    // Not current: the sheet shows the tab's page.
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void moveTo(double, double) override {}
};

class drelLiDBnavigView;
using drelLiDBnavigViewRef = std::shared_ptr<drelLiDBnavigView>;

class drelLiDBnavigView : public drelLiDBnavigator {
public:
    bVContextRef swapView;  // the sheet's view, page -1

    drelLiDBnavigView(const std::shared_ptr<drelLiDBView>& sheet, const std::string& name);
    static drelLiDBnavigViewRef make(const std::shared_ptr<drelLiDBView>& sheet, const std::string& name) {
        return std::make_shared<drelLiDBnavigView>(sheet, name);
    }
    // Current while the canvas shows its sheet on the index.
    void checkInactive(const uiEventRef& ev) override;
    // Not current: the story shows the sheet on its index.
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
};

namespace LiDB {

// One sheet tab per card sheet of a group (each named as given, in order),
// appended in that order to the tab row of every sheet of the group. Views
// that are not card sheets are passed over.
void joinSheetGroup(const std::vector<std::pair<kivViewRef, std::string>>& group);

}  // namespace LiDB
