#pragma once
// A canvas with a popup menu opened through an anchor, an owner that
// records the choices, a settable clock, and mouse events snapped on the
// canvas as its input would snap them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/menus/menuAnchor.h"
#include "canvas/menus/menuPopup.h"
#include "canvas/menus/menuPopupSection.h"
#include "canvas/menus/menuPopupText.h"
#include "canvas/uiHooks.h"
#include "canvas_fixture.h"
#include "platform/core/Exceptions.h"
#include "platform/gui/Keyboard.h"

// An owner of a menu: records each choice (the key of a text item, "nil"
// for none, "?" for another item).
class RecordingOwner : public menuPopupTriggable {
public:
    void popupSelect(const uiEventRef&, const menuPopupRef&, const menuPopupableRef& item) override {
        if (!item) choices.push_back("nil");
        else if (auto t = std::dynamic_pointer_cast<menuPopupText>(item)) choices.push_back(t->myKey);
        else choices.push_back("?");
    }
    bool popupShow(const uiEventRef&, double, double) override { return false; }
    std::vector<std::string> choices;
};

// An item of a given size that paints its hit area like a text item; it
// may say it is deactivated.
class FixedItem : public uiSprite, public menuPopupable {
public:
    FixedItem(double y, double w, double h, bool deactivated = false)
        : bounds(bRect::make(0, y, w, h)), deactivated(deactivated) {
        active();
    }
    bRectRef getBounds() override { return bounds; }
    void deltaDraw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder, const bRectRef& area,
                   const bPointRef& margins, plat::Color highlight, bool highlighted) override {
        const double x = area->x() - margins->x, y = area->y() + bounds->y(), w = area->w() + 2 * margins->x;
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(x, y, w, bounds->h());
        }
        if (highlighted) {
            view->setForeColor(highlight);
            view->fillRect(x, y, w, bounds->h());
        }
    }
    void answersTo(const menuPopupRef& popup) override { menu = popup; }
    bool isDeactivated() override { return deactivated; }
    bool byKeydown(const std::string&) override { return false; }

    bRectRef bounds;
    bool deactivated;
    std::weak_ptr<menuPopup> menu;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = openCanvas(400, 300);
        canvas->drawRemote();
        owner = std::make_shared<RecordingOwner>();
        anchor = menuAnchor::make(owner);
        savedClock = uiEvent::clock;
        uiEvent::clock = [this] { return clockNow; };
        press = uiEvent::make(canvas.get(), "CLIC");
        move = uiEvent::make(canvas.get(), "OVER");
    }
    void TearDown() override {
        if (canvas->thePopup) popSystem::hidePop(move);
        uiEvent::clock = savedClock;
        plat::setInputStateForTesting(nullptr);
        uiHooks::takeSnapShot = nullptr;
        uiHooks::getAppBmp = nullptr;
    }

    // Three text items, keys "1" to "3".
    void fillThree() {
        anchor->addStart(nullptr, true);
        anchor->addSimple("First", 1);
        anchor->addSimple("Second", 2);
        anchor->addSimple("Third", 3);
    }
    // Snaps the event at (x, y) after a redraw, so that the sprite under the
    // mouse is what the hit-test picture shows.
    uiEventRef at(const uiEventRef& ev, int x, int y) {
        canvas->drawRemote();
        canvas->snapThisEvent(ev, x, y);
        return ev;
    }
    // The opening press at (x, y), as an owner's press handler makes it.
    bool open(int x, int y) {
        at(press, x, y);
        return anchor->popupShow(press, x, y);
    }
    void drag(int x, int y) { anchor->menu->mouseDrag(press, at(move, x, y)); }
    void release(int x, int y) { anchor->menu->mouseUp(press, at(move, x, y)); }
    // A later press and release at (x, y) through the sprite under the mouse.
    bool clickAt(int x, int y) {
        at(press, x, y);
        if (!press->sp || !press->sp->mouseDown(press)) return false;
        press->sp->mouseUp(press, at(move, x, y));
        return true;
    }
    // The middle of the text item with that key, in canvas pixels.
    std::pair<int, int> middleOf(int index) {
        auto item = std::dynamic_pointer_cast<menuPopupText>(anchor->items->get(index));
        const auto& b = anchor->menu->bounds;
        return {int(b->x() + 20), int(b->y() + item->bounds->y() + item->bounds->h() / 2)};
    }
    bool isOpen() const { return canvas->thePopup == anchor->menu; }

    uiCanvasRef canvas;
    std::shared_ptr<RecordingOwner> owner;
    menuAnchorRef anchor;
    uiEventRef press, move;
    double clockNow = 1'000'000'000;
    std::function<double()> savedClock;
};
