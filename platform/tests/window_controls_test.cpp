// The small windows' native controls: a field telling each change and each
// focus, its key handler taking Return, Enter and line feed, the focus
// selection kept through a click, bevel buttons that leave the focus where
// it is, and the default button that Return presses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Window.h"
#include "platform/gui/WindowControls.h"
#include "platform/gui/WindowFrames.h"
#include "testkit/TestSupport.h"

namespace {

// Gives each test a fresh window with two text fields. The first field writes its changes and
// focus gains to log, which the tests compare whole, so a missing, extra or misplaced notice fails
// them; the second serves as a place to move the focus to.
class WindowControls : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<plat::Window>("controls", 314, 110);
        field = std::make_unique<plat::TextField>(*window, 8, 24, 219, 22);
        other = std::make_unique<plat::TextField>(*window, 8, 72, 219, 22);
        field->onTextChange = [this] { log.push_back("change " + field->text()); };
        field->onGotFocus = [this] {
            log.push_back("focus");
            // Selecting everything inside the focus handler is what the focus test relies on: the
            // selection must still be there after the click that brought the focus.
            field->selectAll();
        };
    }
    void TearDown() override {
        // The order matters: the fields go before the window they were built on. Doing this here
        // also lets them go while log still exists, since log is declared last and would be
        // destroyed first.
        window->hide();
        other.reset();
        field.reset();
        window.reset();
    }
    // The window on screen and active, so that focus changes arrive.
    bool shownActive() {
        window->show();
        window->activate();
        // Gives up after three seconds and returns false, as happens where nothing activates
        // windows; the tests that need real focus then skip instead of failing.
        return plat::testing::runEventLoopUntil([this] { return window->isActive(); }, 3000);
    }
    std::unique_ptr<plat::Window> window;
    std::unique_ptr<plat::TextField> field, other;
    std::vector<std::string> log;
};

TEST_F(WindowControls, EveryKeyThatChangesTheTextIsToldAtOnce) {
    // "\x08" is backspace, so the text runs t, to, toi and back to to, with one notice for each
    // key. Setting the text from the program is told in the same way.
    for (const char* k : {"t", "o", "i", "\x08"}) field->typeKey(k);
    EXPECT_EQ(log, (std::vector<std::string>{"change t", "change to", "change toi", "change to"}));
    log.clear();
    field->setText("loup");
    EXPECT_EQ(log, (std::vector<std::string>{"change loup"}));
}

TEST_F(WindowControls, TheKeyHandlerSeesReturnEnterAndLineFeedAndMayConsumeThem) {
    struct Case {
        std::string key;
        bool consume;
        std::string seen, text;  // the key the handler saw; the text after
    };
    // Return, Enter ("\x03") and line feed reach the handler but leave this text at "ab" whether
    // consumed or not. The letter shows the difference: let through it gives "abc", consumed it
    // leaves "ab".
    const std::vector<Case> cases = {
        {"\r", true, "\r", "ab"},  {"\x03", true, "\x03", "ab"}, {"\n", true, "\n", "ab"},
        {"\r", false, "\r", "ab"}, {"\n", false, "\n", "ab"},    {"c", false, "c", "abc"},
        {"c", true, "c", "ab"},
    };
    for (const Case& c : cases) {
        // Traced as a number because most of these keys are control characters that would not show
        // in a message.
        SCOPED_TRACE(int(c.key[0]));
        field->setText("ab");
        // The handler of the pass before refers to that pass's seen, which no longer exists, so it
        // has to go before End is typed.
        field->onKeyDown = nullptr;
        field->typeKey("\x04");  // End: the caret after the text
        std::string seen;
        field->onKeyDown = [&](const std::string& key) {
            seen = key;
            return c.consume;
        };
        // setText has just logged a change of its own. Cleared here, log stays empty exactly when
        // the key leaves the text alone.
        log.clear();
        field->typeKey(c.key);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(log.empty(), c.text == "ab");
    }
}

TEST_F(WindowControls, TheFocusHandlersSelectionStaysWhateverBroughtTheFocus) {
    if (!shownActive()) GTEST_SKIP() << "no window activation on this platform";
    QLineEdit* line = nullptr;
    // The system's click needs the Qt widget behind the field. Both line edits are children of the
    // window, and only the first was placed at 24 from the top.
    for (QLineEdit* l : static_cast<QWidget*>(window->nativeHandle())->findChildren<QLineEdit*>())
        if (l->geometry().top() == 24) line = l;  // the first field's
    ASSERT_NE(line, nullptr);
    struct Case {
        const char* how;
        std::function<void()> move;
    };
    const std::vector<Case> cases = {
        {"tab", [&] { field->tabInto(); }},
        {"click", [&] { field->click(); }},
        {"the system's click", [&] { QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(30, 10)); }},
        {"program", [&] { field->setFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Starting from the other field makes each way in a real change of focus; without this the
        // later cases would find the field focused already and no handler would run.
        other->setFocus();
        ASSERT_TRUE(other->hasFocus());
        field->setText("le loup");
        // Comes after setText, which logs a change, so that the single "focus" entry can be
        // compared exactly.
        log.clear();
        c.move();
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(log, (std::vector<std::string>{"focus"}));
        EXPECT_EQ(field->selectedText(), "le loup");
        EXPECT_EQ(field->selectionStart(), 0);
    }
    // A click in a field that has the focus already places the caret.
    field->click();
    // No focus handler runs this time, so nothing selects the text again after the click.
    EXPECT_EQ(field->selectionLength(), 0);
}

TEST_F(WindowControls, ABevelButtonLeavesTheFocusInTheField) {
    if (!shownActive()) GTEST_SKIP() << "no window activation on this platform";
    plat::CommandButton bevel(*window, "Chercher", plat::CommandButton::Kind::Bevel, 233, 24, 72, 22);
    plat::CommandButton plain(*window, "OK", plat::CommandButton::Kind::Push, 233, 72, 72, 22);
    EXPECT_FALSE(bevel.takesFocus());
    EXPECT_TRUE(plain.takesFocus());
    struct Case {
        plat::CommandButton* button;
        bool focusStays;
    };
    // Both buttons are clicked the same way and both act once; only the field's focus afterwards
    // differs, following takesFocus.
    for (const Case& c : {Case{&bevel, true}, Case{&plain, false}}) {
        SCOPED_TRACE(c.button->caption());
        int pressed = 0;
        c.button->onAction = [&] { ++pressed; };
        field->setFocus();
        // The system's click: its press gives the button the focus when its
        // kind lets it.
        for (QAbstractButton* button : static_cast<QWidget*>(window->nativeHandle())->findChildren<QAbstractButton*>())
            if (button->text().toStdString() == c.button->caption())
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(field->hasFocus(), c.focusStays);
    }
}

TEST_F(WindowControls, ReturnOrEnterInTheWindowPressesItsDefaultButton) {
    auto* top = static_cast<QWidget*>(window->nativeHandle());
    struct Case {
        int key;
        bool isDefault;
        int pressed;
    };
    // Escape leaves the default button alone, and Return does nothing when no button is the
    // default.
    for (const Case& c : {Case{Qt::Key_Return, true, 1}, Case{Qt::Key_Enter, true, 1}, Case{Qt::Key_Escape, true, 0},
                          Case{Qt::Key_Return, false, 0}}) {
        SCOPED_TRACE(c.key);
        // Made anew in each pass and gone at its end, so a default button from one case cannot
        // answer the key of the next.
        plat::CommandButton ok(*window, "OK", plat::CommandButton::Kind::Push, 207, 124, 80, 20);
        ok.setDefault(c.isDefault);
        EXPECT_EQ(ok.isDefault(), c.isDefault);
        int pressed = 0;
        ok.onAction = [&] { ++pressed; };
        window->show();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        // The key goes to the window itself, not to a control. sendEvent delivers it before
        // returning, so the count can be checked at once.
        QApplication::sendEvent(top, &press);
        EXPECT_EQ(pressed, c.pressed);
        window->hide();
    }
}

TEST_F(WindowControls, AnActionThatLetsItsButtonGoEndsCleanly) {
    auto button = std::make_unique<plat::CommandButton>(*window, "OK", plat::CommandButton::Kind::Push, 0, 0, 80, 20);
    bool ran = false;
    button->onAction = [&] {
        // This destroys the button, and with it the onAction this lambda was stored in, while push
        // is still running. The lambda then writes to ran, so its captures must stay alive until
        // it ends.
        button.reset();
        ran = true;
    };
    button->push();
    EXPECT_TRUE(ran);
    EXPECT_EQ(button, nullptr);
}

TEST(WindowFrames, AClosableFixedFrameAndAModalOneShownWithoutWaiting) {
    struct Case {
        const char* what;
        void (*frame)(plat::Window&);
        bool modal;
    };
    for (const Case& c : {Case{"closable", plat::setClosableFixedFrame, false},
                          Case{"movable modal", plat::setMovableModalFrame, true}}) {
        SCOPED_TRACE(c.what);
        plat::Window w("f", 299, 157);
        // Left without a frame call, to show that a fixed size applies to the window given and not
        // to others.
        plat::Window other("o", 200, 100);
        c.frame(w);
        auto* widget = static_cast<QWidget*>(w.nativeHandle());
        const Qt::WindowFlags flags = widget->windowFlags();
        EXPECT_TRUE(plat::hasFixedSize(w));
        EXPECT_TRUE(plat::hasCloseBox(w));
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(plat::isApplicationModal(w), c.modal);
        EXPECT_FALSE(plat::hasFixedSize(other));
        // A fixed size holds against the program too, not only against the mouse: the width stays
        // at 299.
        w.resize(500, 500);
        EXPECT_EQ(w.width(), 299);
        // Shown, a modal frame keeps the input from the other windows at
        // once; showing returns without waiting for it to close.
        other.show();
        w.show();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget() == widget, c.modal);
        // A modal window left on screen would go on blocking input in the next pass, so both are
        // hidden and the modal state is checked to be gone.
        w.hide();
        other.hide();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
