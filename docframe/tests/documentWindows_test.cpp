// Finding a document from its window, canvas or event; the frontmost
// document window; the window's events reaching the document.
#include <gtest/gtest.h>

#include "DocframeTestSupport.h"
#include "docframe/kivDocuments.h"

namespace docframeTest {
namespace {

// Counts the window's notifications and does nothing else with them: the overrides don't call the
// base versions.
class CountingDocument : public TestDocument {
public:
    void winActivate() override { ++activated; }
    void winDeactivate() override { ++deactivated; }
    void winMovedOrResized() override { ++movedOrResized; }
    int activated = 0, deactivated = 0, movedOrResized = 0;
};

using DocumentWindows = DocframeFixture;

TEST_F(DocumentWindows, DocumentIsFoundFromItsWindowCanvasAndEvents) {
    auto a = newDocument(1);
    auto b = newDocument(2);
    // A window that belongs to no document, shown last so that it stands in front of both document
    // windows.
    plat::Window plain("find", 200, 100);
    plain.show();
    EXPECT_EQ(kiv::documentOfWindow(a->theWindow().get()), a);
    EXPECT_EQ(kiv::documentOfCanvas(b->theCanvas().get()), b);
    EXPECT_EQ(kiv::documentOfEvent(a->theWindow()->evDraw()), a);
    EXPECT_EQ(undos::documentOf(b->theWindow()->evDraw()), b);
    EXPECT_EQ(kiv::documentOfWindow(&plain), nullptr);
    EXPECT_EQ(kiv::documentOfEvent(nullptr), nullptr);

    // The frontmost document window, passing over other windows.
    EXPECT_EQ(plat::Window::frontToBack().front(), &plain);
    // The plain window is skipped, and b, opened after a, comes next.
    EXPECT_EQ(kiv::frontDocument(), b);
    a->theWindow()->activate();
    EXPECT_EQ(kiv::frontDocument(), a);
    a->theWindow()->hide();
    EXPECT_EQ(kiv::frontDocument(), b);
    b.reset();  // its window goes with it
    // a is still alive but hidden, and the plain window is visible but has no document, so neither
    // counts.
    EXPECT_EQ(kiv::frontDocument(), nullptr);
}

TEST_F(DocumentWindows, WindowEventsReachTheDocument) {
    auto d = kivDocument::makeNew<CountingDocument>(1);
    plat::testing::runEventLoopFor(20);
    // Taken after the loop has run, so that notifications from opening the window aren't mistaken
    // for those of the resize and move below.
    int before = d->movedOrResized;
    d->theWindow()->resize(500, 400);
    d->theWindow()->move(30, 40);
    plat::testing::runEventLoopFor(20);
    EXPECT_GT(d->movedOrResized, before);
    d->prepareSerialize(nullptr);
    // Compared with what the window reports, not with 500, 30 and 40, so a size or place adjusted
    // by the window system still passes.
    EXPECT_EQ(d->winDim->x, d->theWindow()->width());
    EXPECT_EQ(d->winLoc->x, d->theWindow()->left());
    EXPECT_EQ(d->winLoc->y, d->theWindow()->top());
}

}  // namespace
}  // namespace docframeTest
