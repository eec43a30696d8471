// Lifetimes: a canvas dropped by its own event, the cycles that would keep a
// dropped window's sprites alive, and a leaked sprite seen by the leak checker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "canvas/menus/menuAnchor.h"
#include "canvas/menus/menuPopup.h"
#include "canvas/tests/canvas_driver.h"
#include "canvas/uiButton.h"
#include "canvas_fixture.h"
#include "testkit/TestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#define JUX_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JUX_LEAK_CHECKER 1
#endif
#endif

namespace {

// A box whose press runs a handler (a close button).
class PressBox : public BoxSprite {
public:
    using BoxSprite::BoxSprite;
    std::function<void()> onPress;
    bool mouseDown(const uiEventRef&) override {
        if (onPress) onPress();
        return true;
    }
};

// The interface layer of a canvas holding the sprites in one list.
void showOn(const uiCanvasRef& c, std::initializer_list<uiSpriteRef> sprites) {
    auto list = uiList::make();
    for (const auto& s : sprites) list->add(s);
    auto layer = uiLayer::make();
    layer->setSpriteVisible(0, list);
    c->theInterface = layer;
    c->drawRemote();
}

TEST(CanvasLifetime, APressThatDropsTheLastReferenceFreesTheCanvasOnceThePressIsDone) {
    const int64_t before = uiSprite::liveCount();
    CanvasDriver window;  // holds its canvas, as a document window does
    window.canvas = openCanvas(200, 120);
    std::weak_ptr<uiCanvas> watch = window.canvas;
    auto closer = std::make_shared<PressBox>("close", 10, 10, 40, 30, plat::Color(0, 0, 200));
    bool stillThere = false;
    closer->onPress = [&] {
        window.canvas.reset();
        stillThere = !watch.expired();
    };
    showOn(window.canvas, {closer});
    closer.reset();
    // The canvas goes on writing its press state after the handler returned.
    EXPECT_TRUE(window.press(20, 20));
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(uiSprite::liveCount(), before);
    plat::setInputStateForTesting(nullptr);
}

TEST(CanvasLifetime, ATickThatDropsTheLastReferenceFreesTheCanvasAndItsTimer) {
    const int64_t before = uiSprite::liveCount();
    uiCanvasRef holder = openCanvas(200, 120);
    std::weak_ptr<uiCanvas> watch = holder;
    std::weak_ptr<uiTimer> timer = holder->beacon;
    int ticks = 0;
    auto box = BoxSprite::make("closes on its tick", 0, 0, 10, 10);
    box->onTick = [&](const uiEventRef&) {
        ++ticks;
        holder.reset();
    };
    showOn(holder, {box});
    box.reset();
    for (int i = 0; i < 50 && !watch.expired(); ++i) plat::testing::runEventLoopFor(10);
    ASSERT_TRUE(watch.expired());
    EXPECT_TRUE(timer.expired());  // not re-armed after its canvas went
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(uiSprite::liveCount(), before);
}

TEST(CanvasLifetime, ATimerWhoseCanvasWentDuringItsTickStaysOff) {
    uiCanvasRef holder = openCanvas(200, 120);
    uiTimerRef timer = holder->beacon;  // held from elsewhere
    auto box = BoxSprite::make("closes on its tick", 0, 0, 10, 10);
    box->onTick = [&](const uiEventRef&) { holder.reset(); };
    showOn(holder, {box});
    box.reset();
    timer->Action();
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(timer->caller, nullptr);
    EXPECT_FALSE(timer->isArmed());
    // A timer that never had a receiver keeps ticking.
    auto idle = uiTimer::make(50, nullptr);
    idle->Action();
    EXPECT_TRUE(idle->isArmed());
}

// A panel that owns its buttons and answers their clicks, as a tool panel does.
class Panel : public uiList {
public:
    int clicks = 0;
    void action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) override { ++clicks; }
};

class PanelButton : public uiButton {
public:
    PanelButton(int32_t x, int32_t y) {
        loc = bPoint::make(x, y);
        width = 30;
        height = 20;
        active();
    }
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(plat::Color(0, 150, 0));
        view->fillRect(loc->x, loc->y, width, height);
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(loc->x, loc->y, width, height);
        }
    }
};

class MenuOwner : public menuPopupTriggable {
public:
    void popupSelect(const uiEventRef&, const menuPopupRef&, const menuPopupableRef&) override {}
    bool popupShow(const uiEventRef&, double, double) override { return false; }
};

TEST(CanvasLifetime, ACanvasWithLayersButtonsAndAPopupLeavesNoSpriteBehind) {
    const int64_t before = uiSprite::liveCount();
    auto owner = std::make_shared<MenuOwner>();
    {
        CanvasDriver window;
        window.canvas = openCanvas(400, 300);
        auto panel = std::make_shared<Panel>();
        for (int i = 0; i < 3; ++i) {
            auto b = std::make_shared<PanelButton>(10 + 40 * i, 10);
            b->resp = panel;
            panel->add(b);
        }
        auto ui = uiLayer::make();
        ui->setSpriteVisible(0, panel);
        auto doc = uiLayer::make();
        doc->setSpriteVisible(1, BoxSprite::make("page", 0, 50, 400, 250));
        window.canvas->theDocument = doc;
        window.canvas->theInterface = ui;
        window.canvas->drawRemote();
        window.click(20, 20);  // the events now hold the button
        EXPECT_EQ(panel->clicks, 1);

        auto anchor = menuAnchor::make(owner);
        anchor->addStart(nullptr, true);
        anchor->addSimple("First", 1);
        anchor->addSimple("Second", 2);
        window.canvas->snapThisEvent(window.canvas->eventClic, 100, 100);
        anchor->popupShow(window.canvas->eventClic, 100, 100);
        ASSERT_EQ(window.canvas->thePopup, anchor->menu);
        window.canvas->drawRemote();
        window.canvas->snapThisEvent(window.canvas->eventOver, 110, 110);
        EXPECT_GT(uiSprite::liveCount(), before + 8);
        plat::setInputStateForTesting(nullptr);
    }
    EXPECT_EQ(uiSprite::liveCount(), before);
}

// Run in a child process only: a sprite that holds itself, made active and
// dropped, which nothing else references.
TEST(SpriteLeaks, ChildLeaksASpriteOnPurpose) {
    if (!std::getenv("JUX_LEAK_A_SPRITE")) GTEST_SKIP() << "only in the child of LeakCheckerSeesALeakedSprite";
    struct SelfHeld : uiSprite {
        uiSpriteRef self;
    };
    auto s = std::make_shared<SelfHeld>();
    s->active();
    s->self = s;
    s.reset();
}

TEST(SpriteLeaks, LeakCheckerSeesALeakedSprite) {
#ifndef JUX_LEAK_CHECKER
    GTEST_SKIP() << "built without the leak checker";
#else
    // The hit-colour registry still names the sprite; the leak checker must
    // not take that for a reference.
    plat::testing::ScratchAppFolder folder;
    const std::string report = folder.file("leaks.txt").string();
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string command = "JUX_LEAK_A_SPRITE=1 ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS='" +
                                std::string(lsan ? lsan : "") + "' /proc/" + std::to_string(::getpid()) +
                                "/exe --gtest_filter=SpriteLeaks.ChildLeaksASpriteOnPurpose > '" + report +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(report).rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0) << text.str();
    EXPECT_NE(text.str().find("LeakSanitizer: detected memory leaks"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("ChildLeaksASpriteOnPurpose"), std::string::npos) << text.str();
#endif
}

}  // namespace
