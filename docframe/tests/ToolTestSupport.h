#pragma once
// The mouse tools' tests: boxes that paint their hit colour (with an inner
// part, an editor of their own or a drop target's flag), a view of boxes
// in a document window whose canvas is driven by synthetic mouse events,
// the tool registry made fresh for each test, and the cursor names asked.
#include <memory>
#include <string>
#include <vector>

#include "DocframeTestSupport.h"
#include "canvas/tests/canvas_driver.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/theTools.h"
#include "editing/uiEditor.h"
#include "foundation/bGraphics.h"
#include "platform/core/Clock.h"
#include "store/ddUtils.h"

namespace docframeTest {

// An editor over a rectangle of its owner, in world units.
class FakeEditor : public uiEditor {
public:
    FakeEditor(double x, double y, double w, double h) : r(bRect::make(x, y, w, h)) {
        toolSheep = true;
        active();
    }
    void draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef& finder) override {
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(r);
        }
    }
    // As a text editor: a press it takes, or a caret placed, focuses it.
    bool mouseDown(const uiEventRef& ev) override {
        ++presses;
        if (takes && ev->stage) ev->stage->activateEditor(ev, asFocusABLE());
        return takes;
    }
    void mouseUp(const uiEventRef&, const uiEventRef&) override { ++releases; }
    bool focusGetting(const uiEventRef&) override { return true; }
    void moveCaret(const uiEventRef& ev, const textLocatorRef&) override {
        ++caretMoves;
        if (ev->stage) ev->stage->activateEditor(ev, asFocusABLE());
    }
    bRectRef r;
    bool takes = true;
    int presses = 0, releases = 0, caretMoves = 0;
};
using FakeEditorRef = std::shared_ptr<FakeEditor>;

// A box of w by h world units at its location (top-left corner).
class Box : public kivObject {
public:
    Box(std::string n, double x, double y, double w = 40, double h = 30) : name(std::move(n)), size(bPoint::make(w, h)) {
        loc = bPoint::make(x, y);
        toolSheep = true;  // as a linked object: presses go to the tool
        active();
    }
    static std::shared_ptr<Box> make(std::string n, double x, double y, double w = 40, double h = 30) {
        return std::make_shared<Box>(std::move(n), x, y, w, h);
    }
    // The bounds lie at the location plus (offX, offY).
    bRectRef getBounds() override {
        if (!loc) return nullptr;
        return bRect::make(loc->x + offX, loc->y + offY, size->x, size->y);
    }
    kivObjectRef clone() override {
        auto c = Box::make(name, 0, 0, size->x, size->y);
        c->offX = offX;
        c->offY = offY;
        c->colour = colour;
        c->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
        return c;
    }
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        if (view && loc) {
            view->setForeColor(colour);
            view->fillRect(getBounds());
        }
        if (finder && !flyAround && loc) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(getBounds());
        }
        for (const uiSpriteRef& inner : inside) inner->draw(ev, view, finder);
    }
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return editor; }
    bool mouseDown(const uiEventRef&) override { return takesPress; }
    bool dropAcceptable(const uiListRef&) override { return acceptsDrops; }
    void toFront() {}
    std::string name;
    bPointRef size;
    std::vector<uiSpriteRef> inside;  // drawn over the box (parts, editors)
    std::shared_ptr<uiEditor> editor;
    bool takesPress = false;
    bool acceptsDrops = false;
    double offX = 0, offY = 0;
    plat::Color colour = plat::Color(200, 200, 230);
};
using BoxRef = std::shared_ptr<Box>;

// A view of boxes that records its hooks.
class BoxView : public kivView {
public:
    void toolSelectDrop(const uiEventRef&, bool flag) override { drops.push_back(flag); }
    void toolSelectPick(const uiEventRef&, bool flag) override { picks.push_back(flag); }
    void scrollTo(const uiEventRef& ev, int32_t sx, int32_t sy, bool flag) override {
        scrolls.push_back(flag);
        kivView::scrollTo(ev, sx, sy, flag);
    }
    BoxRef add(const BoxRef& b) {
        content->add(b);
        b->myView = std::static_pointer_cast<kivView>(shared_from_this());
        return b;
    }
    std::vector<bool> drops, picks, scrolls;
};
using BoxViewRef = std::shared_ptr<BoxView>;

class BoxDocument : public kivDocument {
public:
    void linkStuff() override { view = kivView::make<BoxView>(depot->asIDsystem("BOXES")); }
    BoxViewRef view;
};

class ToolFixture : public DocframeFixture, public CanvasDriver {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        uiEvent::clock = [this] { return now; };
        plat::setInputStateForTesting(&input);
        ddUtils::yieldHook = nullptr;
        theTools::resetForTesting();
        theTools::initTheTools();
        docHooks::cursorNamed = [this](const std::string& name) {
            cursors.push_back(name);
            return plat::MouseCursorRef();
        };
        doc = kivDocument::makeNew<BoxDocument>(1);
        canvas = doc->theCanvas();
        canvas->setSize(800, 600);
        view = doc->view;
        canvas->theDocument = view;
    }
    void TearDown() override {
        canvas->activateEditor(canvas->eventDraw, nullptr);
        canvas->theDocument = nullptr;
        docHooks::cursorNamed = nullptr;
        theTools::resetForTesting();
        plat::setInputStateForTesting(nullptr);
        uiEvent::clock = [] { return plat::Microseconds(); };
        DocframeFixture::TearDown();
    }
    // The double-click delay runs out, and the next gesture starts afresh:
    // the canvas compares each drag with the last position it snapped.
    void pause() {
        CanvasDriver::pause();
        canvas->eventOver->privMx = canvas->eventOver->privMy = -7;
    }
    // Draws the canvas, so that hit tests find what is shown now.
    void redraw() { canvas->drawRemote(); }
    // A press and a release at the same pixel, after the canvas drew.
    void clickAt(int x, int y) {
        redraw();
        click(x, y);
        pause();
    }
    // Press, drag through the points, release at the last.
    void dragAlong(std::initializer_list<std::pair<int, int>> points) {
        redraw();
        auto it = points.begin();
        press(it->first, it->second);
        std::pair<int, int> last = *it;
        for (++it; it != points.end(); ++it) {
            drag(it->first, it->second);
            last = *it;
        }
        release(last.first, last.second);
        pause();
    }
    void hover(int x, int y) {
        now += 1000;
        canvas->MouseMove(x, y);
    }
    std::vector<std::string> selectedNames() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i <= view->selection->uBound(); ++i)
            if (auto b = std::dynamic_pointer_cast<Box>(view->selection->getObj(i))) names.push_back(b->name);
        std::sort(names.begin(), names.end());
        return names;
    }
    uiEventRef event(double x = 0, double y = 0) {
        auto ev = uiEvent::make(canvas.get());
        ev->mousex = x;
        ev->mousey = y;
        return ev;
    }

    std::shared_ptr<BoxDocument> doc;
    BoxViewRef view;
    std::vector<std::string> cursors;
};

}  // namespace docframeTest
