#pragma once
// The elastickers' tests: a manuscript document with a stand-in plan (five
// section markers, then whatever plan elastickers a test adds), the tool
// registry with the elasticker tool, a recorder of the cursors asked for,
// and helpers that stick elastickers and press in the text.
#include <memory>
#include <string>
#include <vector>

#include "ManuscriptTestSupport.h"
#include "docframe/docHooks.h"
#include "docframe/theTools.h"
#include "editing/undoStack.h"
#include "foundation/bGContext.h"
#include "manuscript/drelElastiSider.h"
#include "manuscript/drelElasticker.h"
#include "manuscript/elasPlanLink.h"
#include "manuscript/toolElasticker.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/base/Strings.h"
#include "product/globPlan.h"

namespace elastickerTest {

using namespace manuscriptTest;

// A plan elasticker as the manuscript sees it. Its tab is a fill in its
// section's colour, so a drawing shows where it went.
class PlanItem : public planElastickerABLE {
public:
    PlanItem(ddIDRef id, int32_t zone, bool quiet, std::string text)
        : id_(std::move(id)), zone_(zone), quiet_(quiet), text_(std::move(text)) {}
    int32_t planZone() const override { return zone_; }
    bool planQuiet() const override { return quiet_; }
    double planWidthNum() const override { return 30; }
    std::string planText() override { return text_; }
    ddIDRef planID() const override { return id_; }
    void drawDecor(const bGraphicsRef& g, double x, double y, double w, double h) override {
        g->setForeColor(globPlan::sectionColor[size_t(zone_)]);
        g->fillRect(x, y, w, h);
    }
    ddIDRef id_;
    int32_t zone_;
    bool quiet_;
    std::string text_;
};
using PlanItemRef = std::shared_ptr<PlanItem>;

// The plan view: content index 0 is the plan itself, then the items in
// their order; the order is the list's.
class PlanDouble : public planViewABLE {
public:
    int32_t findThisElasID(const ddIDRef& id) override {
        ++lookups;
        for (size_t i = 0; i < items.size(); ++i)
            if (id && items[i]->id_->no() == id->no()) return int32_t(i) + 1;
        return -1;
    }
    void sortElastiPlan() override { ++sorts; }
    int32_t elasCount() override { return int32_t(items.size()); }
    int32_t elasticK(int32_t rank) override { return rank + 1; }
    planElastickerABLERef planElasticker(int32_t index) override {
        return index >= 1 && size_t(index) <= items.size() ? items[size_t(index) - 1] : nullptr;
    }
    std::vector<PlanItemRef> items;
    int32_t lookups = 0;
    int32_t sorts = 0;
};
using PlanDoubleRef = std::shared_ptr<PlanDouble>;

// A recording surface that also keeps the texts asked of drawStringCropped
// and each segment of a polygon as a line.
class ElasGraphics : public RecordingGraphics {
public:
    void drawStringCropped(const std::string& t, double x, double y, double w, double h) override {
        ops.push_back({"text", x, y, w, h, foreColor(), t});
    }
    void drawPolygon(const bPolygon& p, double) override {
        for (size_t i = 3; i + 1 < p.size(); i += 2) ops.push_back({"line", p[i - 2], p[i - 1], p[i], p[i + 1], foreColor(), ""});
    }
};

class PlannedDocument : public ManuscriptDocument, public planHostABLE {
public:
    planViewABLERef planOfStory() override { return plan; }
    PlanDoubleRef plan = std::make_shared<PlanDouble>();
};
using PlannedDocumentRef = std::shared_ptr<PlannedDocument>;

class ElastickerFixture : public ManuscriptFixture {
public:
    void SetUp() override {
        ManuscriptFixture::SetUp();
        theTools::resetForTesting();
        theTools::elastickerFactory = [] { return uiSpriteRef(std::make_shared<toolElasticker>()); };
        theTools::initTheTools();
        docHooks::cursorNamed = [this](const std::string& name) {
            cursors.push_back(name);
            return plat::MouseCursorRef();
        };
        openPlanned(kivDocument::makeNew<PlannedDocument>(1));
    }
    void TearDown() override {
        docHooks::cursorNamed = nullptr;
        theTools::resetForTesting();
        theTools::elastickerFactory = nullptr;
        ManuscriptFixture::TearDown();
    }
    void openPlanned(const PlannedDocumentRef& d) {
        planned = d;
        open(d);
        view->height = 600;
        view->width = 1000;
        view->ctx = bGContext::make();
        view->ctx->sx = 0;
        view->ctx->sy = 0;
        view->ctx->z = 1;
    }
    // The five section markers of a new story, then the given plan elastickers.
    void addMarkers() {
        for (int32_t z = 0; z < 5; ++z) addPlanItem(z, true, "");
    }
    PlanItemRef addPlanItem(int32_t zone, bool quiet, const std::string& text) {
        auto item = std::make_shared<PlanItem>(doc->depot->asIDsystem(plat::Variant()), zone, quiet, text);
        planned->plan->items.push_back(item);
        return item;
    }
    // An elasticker stuck at the position as the tool sticks one.
    drelElastickerRef stickAt(int32_t position) {
        auto at = textLocator::make();
        page->myEditor->char2Loc(position, at);
        drelElastickerRef e = view->newElastickerObject(event(), at);
        view->actionInsert(event(), e, globDrel::MU("undoApplEla"));
        return e;
    }
    std::vector<int32_t> positions() const {
        std::vector<int32_t> r;
        for (int32_t i = 0; i <= view->elasLIST->uBound(); ++i) r.push_back(view->elasAt(i)->position());
        return r;
    }
    // A press on the sprite at that character of the story, in world units
    // (the view's transform is the identity).
    uiEventRef pressAt(int32_t position, const uiSpriteRef& sprite) {
        auto at = textLocator::make();
        page->myEditor->char2Loc(position, at);
        auto ev = event(false, true);
        ev->sp = sprite;
        // Canvas pixels through the view's transform.
        const double wx = page->myEditor->loc->x + at->x + 1;
        const double wy = page->myEditor->topY + at->y + at->h / 2;
        ev->mousex = wx * view->ctx->z + view->ctx->sx;
        ev->mousey = wy * view->ctx->z + view->ctx->sy;
        return ev;
    }
    uiEventRef pressOn(const uiSpriteRef& sprite) {
        auto ev = event(false, true);
        ev->sp = sprite;
        return ev;
    }
    std::string undoText() { return doc->undoMem()->undoGetText(event()); }
    std::string redoText() { return doc->undoMem()->redoGetText(event()); }
    void undo() { doc->undoMem()->undo(event()); }
    void redo() { doc->undoMem()->redo(event()); }
    // The text editing of a writer: the page's editor takes the keys.
    void type(const std::string& keys) {
        for (int32_t i = 1; i <= plat::Len(keys); ++i) page->myEditor->keyDown(event(), plat::Mid(keys, i, 1));
    }

    PlannedDocumentRef planned;
    std::vector<std::string> cursors;
};

}  // namespace elastickerTest
