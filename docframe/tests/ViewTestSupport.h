#pragma once
// Shared pieces of the document view's tests: a test object with a place
// and a size, a test view that loads such objects, and a document whose
// link step makes the view, in a window whose canvas gives the events.
#include <memory>
#include <string>
#include <vector>

#include "DocframeTestSupport.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivHelpers.h"
#include "docframe/kivView.h"
#include "store/pClassID.h"

namespace docframeTest {

// The order in which test objects drew (cleared by the fixture).
inline std::vector<std::string>& drawOrder() {
    static std::vector<std::string> order;
    return order;
}

class TestObject : public kivObject {
public:
    explicit TestObject(std::string n = "", int32_t cat = 0, double x = 0, double y = 0, double w = 10, double h = 10)
        : name(std::move(n)), size(bPoint::make(w, h)) {
        category = cat;
        loc = bPoint::make(x, y);
    }
    static std::shared_ptr<TestObject> make(std::string n = "", int32_t cat = 0, double x = 0, double y = 0,
                                            double w = 10, double h = 10) {
        return std::make_shared<TestObject>(std::move(n), cat, x, y, w, h);
    }
    void draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&) override { drawOrder().push_back(name); }
    bRectRef getBounds() override { return bRect::make(loc->x, loc->y, size->x, size->y); }
    void linkStuff() override {
        kivObject::linkStuff();
        // The name is stored like every product field: get-or-create.
        auto stored = stuff->at("NAME", plat::Variant(pPlainString::make(name))).objectAs<pPlainString>();
        if (stored) name = stored->text;
    }
    std::string name;
    bPointRef size;
};
using TestObjectRef = std::shared_ptr<TestObject>;

class TestView : public kivView {
public:
    explicit TestView(bool layered = false) { isMultilayered = layered; }
    // One test object per stored identifier, bound to its records.
    void loadContent() override {
        ddDepotRef store = privID->dd();
        for (int32_t k = 0; k <= contentID->uBound(); ++k) {
            ddIDRef id = contentID->get(store.get(), k);
            if (!id) continue;
            auto view = ddStuff::make();
            view->setGather(id);
            auto o = TestObject::make();
            o->active();
            o->pSTUFF(view);
            content->add(o);
        }
    }
    TestObjectRef object(int32_t i) const { return std::dynamic_pointer_cast<TestObject>(content->getObj(i)); }
};
using TestViewRef = std::shared_ptr<TestView>;

// A document whose link step makes one test view over "VIEW".
class ViewDocument : public kivDocument {
public:
    void linkStuff() override { view = kivView::make<TestView>(depot->asIDsystem("VIEW")); }
    TestViewRef view;
};

class ViewFixture : public DocframeFixture {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        drawOrder().clear();
        doc = kivDocument::makeNew<ViewDocument>(1);
        canvas = doc->theCanvas();
        view = doc->view;
        canvas->theDocument = view;
    }
    void TearDown() override {
        canvas->theDocument = nullptr;
        DocframeFixture::TearDown();
    }
    uiEventRef event(double x = 0, double y = 0, bool down = false) {
        auto ev = uiEvent::make(canvas.get());
        ev->mousex = x;
        ev->mousey = y;
        ev->mousedown = down;
        return ev;
    }
    std::shared_ptr<ViewDocument> doc;
    uiCanvasRef canvas;
    TestViewRef view;
};

}  // namespace docframeTest
