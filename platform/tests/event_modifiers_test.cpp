// The keyboard state read while an input event is handled answers from that
// event, whatever the keyboard does meanwhile; outside an event it is the
// state of the moment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/Keyboard.h"
#include "testkit/TestSupport.h"

namespace {

std::string modifiersNow() {
    std::string s;
    if (plat::Keyboard::AsyncCommandKey()) s += "cmd ";
    if (plat::Keyboard::AsyncShiftKey()) s += "shift ";
    if (plat::Keyboard::AsyncOptionKey()) s += "option ";
    if (plat::Keyboard::AsyncControlKey()) s += "control ";
    if (plat::MouseButtonDown()) s += "button ";
    if (plat::IsContextualClick()) s += "contextual ";
    return s;
}

class ModifierCanvas : public plat::Canvas {
public:
    std::vector<std::string> log;
    bool KeyDown(const std::string& key) override {
        log.push_back("key " + key + ": " + modifiersNow());
        return true;
    }
    bool MouseDown(int32_t, int32_t) override {
        log.push_back("down: " + modifiersNow());
        return true;
    }
    void MouseUp(int32_t, int32_t) override { log.push_back("up: " + modifiersNow()); }
};

class EventModifiers : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.setSize(100, 100);
        widget()->show();
    }
    void TearDown() override { plat::setInputStateForTesting(nullptr); }
    QWidget* widget() { return static_cast<QWidget*>(canvas.nativeHandle()); }
    void live(const plat::InputState& s) {
        liveState = s;
        plat::setInputStateForTesting(&liveState);
    }
    void key(int qtKey, Qt::KeyboardModifiers m, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, qtKey, m, text);
        QCoreApplication::sendEvent(widget(), &press);
    }
    ModifierCanvas canvas;
    plat::InputState liveState;
};

TEST_F(EventModifiers, AKeyReadsTheModifiersItWasTypedWithNotTheLiveOnes) {
    struct Case {
        Qt::KeyboardModifiers event;
        plat::InputState live;
        std::string expected;
    };
    plat::InputState allHeld;
    allHeld.command = allHeld.shift = allHeld.option = allHeld.control = true;
    const Case cases[] = {
        // Ctrl+S typed and released before its event is handled.
        {Qt::ControlModifier, {}, "key s: cmd "},
        // Every modifier held now, none when the key was typed.
        {Qt::NoModifier, allHeld, "key s: "},
        {Qt::ShiftModifier | Qt::AltModifier, {}, "key s: shift option "},
        {Qt::MetaModifier, {}, "key s: control "},
    };
    for (const Case& c : cases) {
        canvas.log.clear();
        live(c.live);
        key(Qt::Key_S, c.event, c.event & Qt::ControlModifier ? QString("\x13") : QString("s"));
        ASSERT_EQ(canvas.log.size(), 1u);
        EXPECT_EQ(canvas.log[0], c.expected);
    }
    // Outside every event the state of the moment answers.
    live(allHeld);
    EXPECT_EQ(modifiersNow(), "cmd shift option control ");
}

TEST_F(EventModifiers, APressAndItsReleaseReadTheirOwnButtonsAndModifiers) {
    plat::InputState nothing;
    live(nothing);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
    QCoreApplication::sendEvent(widget(), &press);
    plat::InputState held;
    held.mouseDown = held.contextual = held.command = true;
    live(held);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &release);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down: shift button contextual ", "up: "}));
}

TEST_F(EventModifiers, AKeyHeldDuringAYieldKeepsItsModifiersWhenGivenBack) {
    live({});
    plat::runHandler([&] {
        // Typed while the program is busy: Ctrl+S, then a plain "a".
        QCoreApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "\x13"));
        QCoreApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        plat::waitForEvents(20);
        EXPECT_TRUE(canvas.log.empty());
        // By the time the keys are given back Ctrl is up and Shift is down.
        plat::InputState later;
        later.shift = true;
        live(later);
    });
    plat::testing::runEventLoopUntil([&] { return canvas.log.size() >= 2; }, 2000);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"key s: cmd ", "key a: "}));
}

// The harness's keys, typed with modifiers held as the platform delivers
// them, read those modifiers; after them the modifier keys are up again, as
// they were before, so that a later test does not find Command held.
TEST_F(EventModifiers, TheHarnessKeysLeaveTheModifierKeysAsTheyFoundThem) {
    ASSERT_EQ(modifiersNow(), "");
    plat::testing::typeKeyOnCanvas(canvas, 's', {true, true, true});
    ASSERT_EQ(canvas.log.size(), 1u);
    EXPECT_EQ(canvas.log[0].substr(canvas.log[0].find(':')), ": cmd shift option ");
    EXPECT_EQ(modifiersNow(), "");
    plat::testing::pressKeyOnCanvas(canvas, "Home", {true, false, false});
    EXPECT_EQ(modifiersNow(), "");
    plat::testing::typeKeyOnCanvas(canvas, 'a', {false, true, false});
    EXPECT_EQ(modifiersNow(), "");
}

}  // namespace
