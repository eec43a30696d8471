#pragma once
// A canvas driven with synthetic events: sprites, roots, a tool and an
// editor that record what reaches them in one log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/tests/canvas_driver.h"
#include "canvas/uiHooks.h"
#include "canvas/uiTool.h"
#include "canvas_fixture.h"
#include "platform/core/Clock.h"
#include "platform/gui/Keyboard.h"

using Log = std::vector<std::string>;

// A box that records every mouse operation; it takes presses unless told not to.
class MouseBox : public BoxSprite {
public:
    MouseBox(std::string n, double x, double y, double w, double h, Log* log)
        : BoxSprite(std::move(n), x, y, w, h, plat::Color(0, 0, 200), log) {}
    static std::shared_ptr<MouseBox> make(std::string n, double x, double y, double w, double h, Log* log) {
        return std::make_shared<MouseBox>(std::move(n), x, y, w, h, log);
    }
    bool takesPress = true, takesWheel = false;
    bool mouseDown(const uiEventRef& ev) override {
        put("down", ev);
        return takesPress;
    }
    void mouseDrag(const uiEventRef& p, const uiEventRef& c) override { put2("drag", p, c); }
    void mouseUp(const uiEventRef& p, const uiEventRef& c) override { put2("up", p, c); }
    void mouseUpDouble(const uiEventRef& p, const uiEventRef& c) override { put2("double", p, c); }
    void mouseUpTriple(const uiEventRef& p, const uiEventRef& c) override { put2("triple", p, c); }
    void mouseEnter(const uiEventRef& ev) override { put("enter", ev); }
    void mouseLeave(const uiEventRef& ev) override { put("leave", ev); }
    void mouseMove(const uiEventRef& ev) override { put(ev->still ? "still" : "move", ev); }
    bool mouseWheel(const uiEventRef&, int32_t dx, int32_t dy) override {
        log->push_back("wheel " + name + " " + std::to_string(dx) + "," + std::to_string(dy));
        return takesWheel;
    }
    // The event of the last call, and the second event of the last two-event
    // call. Weak: an event holds the sprite under the mouse, so a box that held
    // its events would keep itself alive.
    std::weak_ptr<uiEvent> lastEvent, lastCurrent;

private:
    void put(const char* what, const uiEventRef& ev) {
        lastEvent = ev;
        log->push_back(std::string(what) + " " + name + " " + ev->kind);
    }
    void put2(const char* what, const uiEventRef& p, const uiEventRef& c) {
        lastEvent = p;
        lastCurrent = c;
        log->push_back(std::string(what) + " " + name + " " + p->kind + "/" + c->kind);
    }
};
using MouseBoxRef = std::shared_ptr<MouseBox>;

// A layer that draws its content and records presses, drags, keys, the
// wheel and the focus, taking them when told.
class RecordingLayer : public uiLayer {
public:
    RecordingLayer(std::string n, Log* log) : name(std::move(n)), log(log) {}
    static std::shared_ptr<RecordingLayer> make(std::string n, Log* log) {
        return std::make_shared<RecordingLayer>(std::move(n), log);
    }
    bool takesPress = false, takesKeys = false, takesWheel = false;
    uiSpriteRef theTool;
    bool mouseDown(const uiEventRef&) override {
        log->push_back("down " + name);
        return takesPress;
    }
    void mouseDrag(const uiEventRef&, const uiEventRef&) override { log->push_back("drag " + name); }
    void mouseUp(const uiEventRef&, const uiEventRef&) override { log->push_back("up " + name); }
    bool keyDown(const uiEventRef&, const std::string& key) override {
        log->push_back("key " + name + " " + key);
        return takesKeys;
    }
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override {
        log->push_back("wheel " + name);
        return takesWheel;
    }
    void gettingFocus(const uiEventRef&) override { log->push_back("gets focus " + name); }
    void loosingFocus(const uiEventRef&) override { log->push_back("loses focus " + name); }
    uiSpriteRef tool(const uiEventRef&) override { return theTool; }
    std::string name;
    Log* log;
};
using RecordingLayerRef = std::shared_ptr<RecordingLayer>;

class RecordingEditor : public focusABLE {
public:
    RecordingEditor(std::string n, Log* log) : name(std::move(n)), log(log) {}
    bool accepts = true, takesKeys = false, takesWheel = false;
    bool focusGetting(const uiEventRef&) override {
        log->push_back("focus on " + name);
        return accepts;
    }
    void focusLoosing(const uiEventRef&) override { log->push_back("focus off " + name); }
    bool keyDown(const uiEventRef&, const std::string& key) override {
        log->push_back("key " + name + " " + key);
        return takesKeys;
    }
    void nextBlinking(const uiEventRef&, bool focused) override {
        log->push_back(std::string("blink ") + name + (focused ? " on" : " off"));
    }
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override {
        log->push_back("wheel " + name);
        return takesWheel;
    }
    std::string name;
    Log* log;
};

// A canvas 200 by 120 with the document layer and the interface layer set,
// a clock the test moves, and the mouse button state the test gives.
class InputCanvas : public ::testing::Test, public CanvasDriver {
protected:
    void SetUp() override {
        uiEvent::clock = [this] { return now; };
        canvas = openCanvas(200, 120);
        doc = RecordingLayer::make("document", &log);
        ui = RecordingLayer::make("interface", &log);
        canvas->theDocument = doc;
        canvas->theInterface = ui;
        setButton(false);
    }
    void TearDown() override {
        uiEvent::clock = [] { return plat::Microseconds(); };
        plat::setInputStateForTesting(nullptr);
        uiHooks::arrowCursor = nullptr;
        uiHooks::fingerCursor = nullptr;
        uiHooks::handCursor = nullptr;
        uiHooks::draggingCursor = nullptr;
        uiHooks::getSystemClipboard = nullptr;
        uiHooks::obscureCursor = nullptr;
    }
    // Puts the sprites in the interface layer and redraws the hit picture.
    void show(std::initializer_list<uiSpriteRef> sprites) {
        auto list = uiList::make();
        for (const auto& s : sprites) list->add(s);
        ui->setSpriteVisible(0, list);
        canvas->drawRemote();
    }

    Log log;
    RecordingLayerRef doc, ui;
};
