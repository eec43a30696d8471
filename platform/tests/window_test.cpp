// Top-level windows: the title and its modified mark, the front-to-back
// list, and the window events, which never run inside another handler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <functional>

#include "platform/loop/EventLoop.h"
#include "platform/gui/Window.h"
#include "testkit/TestSupport.h"

namespace {

// Qt treats "[*]" in a window title as the place of the modified mark, so this title checks that
// title() gives the sequence back as plain text, with the mark on or off.
TEST(Window, ModifiedMarkIsApartFromTheTitle) {
    plat::Window w("Le dragon [*] v2", 200, 100);
    EXPECT_EQ(w.title(), "Le dragon [*] v2");
    EXPECT_FALSE(w.isModified());
    w.setModified(true);
    EXPECT_TRUE(w.isModified());
    EXPECT_EQ(w.title(), "Le dragon [*] v2");
    w.setTitle("Conte");
    // A new title must not clear the mark.
    EXPECT_TRUE(w.isModified());
    w.setModified(false);
    EXPECT_FALSE(w.isModified());
}

// Counts the changes of title and of modified mark the window's frame is told of.
class TitleChanges : public QObject {
public:
    int count = 0;
    // Qt calls this before the widget gets the event; answering false lets the event go on, so
    // counting does not disturb the window.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::ModifiedChange) ++count;
        return false;
    }
};

TEST(Window, TheSameTitleOrMarkAgainLeavesTheFrameAlone) {
    plat::Window w("Conte", 200, 100);
    TitleChanges changes;
    // The filter is declared after the window and so destroyed first; Qt drops a destroyed filter
    // object from the widget by itself.
    static_cast<QWidget*>(w.nativeHandle())->installEventFilter(&changes);
    struct Step {
        const char* name;
        std::function<void()> act;
        int changes;
    };
    const Step steps[] = {
        {"marked", [&] { w.setModified(true); }, 1},
        {"marked again", [&] { w.setModified(true); }, 0},
        {"the same title", [&] { w.setTitle("Conte"); }, 0},
        {"another title", [&] { w.setTitle("Le dragon"); }, 1},
        {"unmarked", [&] { w.setModified(false); }, 1},
        {"unmarked again", [&] { w.setModified(false); }, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // The count runs on over all steps, so each step is judged by its difference: "marked
        // again" starts at 1 and must end at 1.
        const int before = changes.count;
        s.act();
        EXPECT_EQ(changes.count - before, s.changes);
    }
    EXPECT_EQ(w.title(), "Le dragon");
    EXPECT_FALSE(w.isModified());
}

TEST(Window, FrontToBackListsTheLastShownOrActivatedFirst) {
    // Index in the list, 0 being the front; a window that is not listed gives the list's size and
    // so compares as behind the others.
    auto position = [](plat::Window* w) {
        auto all = plat::Window::frontToBack();
        return std::find(all.begin(), all.end(), w) - all.begin();
    };
    plat::Window a("a", 100, 100), b("b", 100, 100), c("c", 100, 100);
    EXPECT_LT(position(&a), position(&b));  // never shown: oldest first
    EXPECT_LT(position(&b), position(&c));
    a.show();
    b.show();
    EXPECT_EQ(plat::Window::frontToBack().front(), &b);
    // The window c was never shown, so it stays behind a, although b has since come in front of a.
    EXPECT_LT(position(&a), position(&c));
    a.activate();
    EXPECT_EQ(plat::Window::frontToBack().front(), &a);
    {
        plat::Window d("d", 100, 100);
        d.show();
        EXPECT_EQ(plat::Window::frontToBack().front(), &d);
    }
    EXPECT_EQ(plat::Window::frontToBack().front(), &a);  // a gone window leaves the list
}

TEST(Window, MovesAndResizesAreToldOnceNoHandlerRuns) {
    plat::Window w("w", 300, 200);
    int moved = 0, resized = 0;
    w.onMoved([&] { ++moved; });
    w.onResized([&] { ++resized; });
    w.show();
    // Showing a window can bring moves and resizes of its own; they are let run out and the
    // counters set back to 0 before the part under test.
    plat::testing::runEventLoopFor(20);
    moved = resized = 0;
    plat::runHandler([&] {
        w.resize(320, 240);
        w.move(50, 60);
        EXPECT_EQ(resized, 0);  // not inside the running handler
        EXPECT_EQ(moved, 0);
    });
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(w.width(), 320);
    EXPECT_EQ(w.left(), 50);
    EXPECT_EQ(w.top(), 60);
}

TEST(Window, ActivationIsToldInTurn) {
    plat::Window a("a", 100, 100), b("b", 100, 100);
    std::vector<std::string> told;
    a.onActivate([&] { told.push_back("a on"); });
    a.onDeactivate([&] { told.push_back("a off"); });
    b.onActivate([&] { told.push_back("b on"); });
    a.show();
    b.show();
    a.activate();
    plat::testing::runEventLoopFor(30);
    // Whether a window becomes active is up to the display, so the test is skipped, not failed,
    // where a did not.
    if (!a.isActive()) GTEST_SKIP() << "this display gives no window activation";
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "a on");
    told.clear();
    b.activate();
    plat::testing::runEventLoopFor(30);
    // The list was cleared before the switch, so it holds just these two events; their order is
    // left open.
    EXPECT_THAT(told, ::testing::UnorderedElementsAre("a off", "b on"));
    EXPECT_EQ(plat::Window::frontToBack().front(), &b);
}

TEST(Window, WindowLetGoByItsOwnCloseEventIsDeletedSafely) {
    auto w = std::make_unique<plat::Window>("w", 100, 100);
    int later = 0;
    w->show();
    // Destroys the window while its own close event is being told. The pointer is captured by
    // reference, so the test sees it null after close().
    w->onClosed([&] { w.reset(); });
    w->onClosed([&] { ++later; });  // the window is gone: not called
    w->close();
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(later, 0);
    // Gives the loop a chance to run anything still queued for the deleted window.
    plat::testing::runEventLoopFor(10);
}

}  // namespace
