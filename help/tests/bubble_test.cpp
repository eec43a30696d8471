// The help bubble on a story window: its history, its links, what closes
// it, and where it draws.
#include <filesystem>

#include "BubbleTestSupport.h"
#include "platform/io/OpenFile.h"
#include "testkit/TestSupport.h"

using namespace helptest;

// These tests drive the bubble through a story's canvas as a user would. The helper or the
// document opens a page, a redraw places the box and its links, and clicks, keys or direct calls
// then act on what was last drawn. The outcome is read from helpPage, backStack, talking and the
// canvas's theDialog. A redraw has to come before a click, since the click positions are taken
// from the last drawing.
class HelpBubble : public BubbleFixture {};

TEST_F(HelpBubble, HistoryGoesBackWithoutBoundAndWithoutForward) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // "open X", "close", "show X", "back", "index", "top"
        std::string page;                // the label afterwards
        size_t stack;
        int beeps;
    };
    // The reopening case traced: opening C1-25 pushes nothing, as no page was shown before;
    // closing keeps both page and stack; opening C1-26 and then I00 pushes one page each, so the
    // stack holds 2. Two backs empty it again and end on C1-25.
    const std::vector<Case> cases = {
        {"back on an empty stack beeps", {"back"}, "", 0, 1},
        {"left arrow likewise", {"open I00", "left", "left"}, "I00", 0, 2},
        {"a link to the shown page pushes it", {"open C1-25", "show C1-25"}, "C1-25", 1, 0},
        {"and back shows it again", {"open C1-25", "show C1-25", "back"}, "C1-25", 0, 0},
        {"index on the master index pushes nothing", {"open I00", "index"}, "I00", 0, 0},
        {"up arrow likewise", {"open I00", "up"}, "I00", 0, 0},
        {"index with no page shows the master index", {"index"}, "I00", 0, 0},
        {"index climbs to the parent", {"open C1-25", "index"}, "IG-3", 1, 0},
        {"top", {"open C1-25", "top"}, "I00", 1, 0},
        {"an unknown code changes nothing", {"open C1-25", "show Z9-99", "show "}, "C1-25", 0, 0},
        {"a reopened bubble goes back through earlier openings",
         {"open C1-25", "close", "open C1-26", "close", "open I00", "back", "back"}, "C1-25", 0, 0},
        {"the Help menu over an open bubble pushes the page shown", {"open C1-25", "open I00"}, "I00", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new story for each case, so that no history passes from one to the next.
        auto d = story();
        auto h = helperOf(d);
        auto b = h->bulle;
        auto ev = drawEvent(d);
        // The beep count runs on across cases, so only the difference from here is compared.
        const int beeps = plat::beepCount();
        for (const std::string& step : c.steps) {
            // The argument is what follows the first space. "show " therefore asks for an empty
            // code, which must change nothing, just as the unknown Z9-99 does.
            const std::string arg = step.find(' ') == std::string::npos ? "" : step.substr(step.find(' ') + 1);
            if (step.rfind("open", 0) == 0) h->startTalking(ev, arg);
            else if (step == "close") h->stopTalking(ev);
            else if (step.rfind("show", 0) == 0) b->goToPage(ev, arg);
            else if (step == "back") b->goBack(ev);
            else if (step == "index") b->goToIndex(ev);
            else if (step == "top") b->goToTop(ev);
            else if (step == "left") d->theCanvas()->KeyDown(std::string(1, char(28)));
            else if (step == "up") d->theCanvas()->KeyDown(std::string(1, char(30)));
        }
        EXPECT_EQ(b->helpPage, c.page);
        EXPECT_EQ(b->backStack.size(), c.stack);
        EXPECT_EQ(plat::beepCount() - beeps, c.beeps);
    }
}

TEST_F(HelpBubble, APressAndAReleaseOnOneLinkFollowItAndOnTwoWriteOups) {
    struct Case {
        const char* name;
        std::string down, up;  // link destinations; "" off the links
        std::string page;
        bool oups;
    };
    // What counts is whether the press and the release find the same thing. The same link twice
    // follows it, nothing twice is silent, and a mixed pair leaves the page alone and writes one
    // "oups!".
    const std::vector<Case> cases = {
        {"one link", "C1-26", "C1-26", "C1-26", false},
        {"two links", "C1-26", "Zon1", "C1-25", true},
        {"from a link to none", "C1-26", "", "C1-25", true},
        {"from none to a link", "", "C1-26", "C1-25", true},
        {"off the links", "", "", "C1-25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = story();
        testPage();
        auto b = bubbleOf(d);
        d->help(drawEvent(d), "C1-25");
        // Fills lastBox and the link rectangles, which the positions below are computed from.
        redraw(d);
        // Off the links: inside the box, right of the title.
        const std::pair<int32_t, int32_t> none{b->lastBox.left + 280, b->lastBox.top + 40};
        auto at = [&](const std::string& dest) { return dest.empty() ? none : linkCentre(b, dest); };
        // Begins after the opening and the redraw, so that the rows counted come from the press
        // and release.
        texttest::TraceCapture trace;
        press(d, at(c.down), at(c.up));
        EXPECT_EQ(b->helpPage, c.page);
        EXPECT_EQ(std::count(trace.rows.begin(), trace.rows.end(), "oups!"), c.oups ? 1 : 0);
        EXPECT_TRUE(helperOf(d)->talking);
    }
}

TEST_F(HelpBubble, APressOutsideTheBoxOrOnItsLastRowsClosesIt) {
    auto d = story();
    testPage();
    auto h = helperOf(d);
    // With 18 rows, the cases press 9 and 19 rows above the box's bottom edge, one on each side of
    // the limit. In the hit buffer the lowest rows carry the character's colour, as the canvas
    // outside the box does, which is why a press there closes the bubble.
    const int32_t lastRows = 18;
    struct Case {
        const char* name;
        int32_t dx, dy;  // from the box's left and top; -1 dy counts from its bottom
        bool closes;
    };
    const std::vector<Case> cases = {
        {"outside, top left of the canvas", -100000, -100000, true},
        {"on the last rows of the box", 150, -(lastRows / 2), true},
        {"on the row above them", 150, -(lastRows + 1), false},
        {"inside the text", 280, 40, false},
        {"on the character", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d->help(drawEvent(d), "C1-25");
        redraw(d);
        auto b = h->bulle;
        std::pair<int32_t, int32_t> at;
        // Two offsets are markers, not distances: 0, 0 means the character's centre, and a dx
        // below -1000 means canvas pixel (1, 1).
        if (c.dx == 0 && c.dy == 0) at = characterCentre(d);
        else if (c.dx < -1000) at = {1, 1};
        else at = {b->lastBox.left + c.dx, c.dy < 0 ? b->lastBox.top + b->lastBox.height + c.dy : b->lastBox.top + c.dy};
        click(d, at);
        EXPECT_EQ(h->talking, !c.closes);
        EXPECT_EQ(d->theCanvas()->theDialog == b, !c.closes);
        // The cases share one story, so a bubble left open is closed here and the next case starts
        // from a closed one.
        if (h->talking) h->stopTalking(drawEvent(d));
        redraw(d);
    }
}

TEST_F(HelpBubble, TheWheelReachesTheViewAndKeysStayInTheBubble) {
    auto d = story();
    auto view = std::dynamic_pointer_cast<WheelView>(d->view());
    ASSERT_TRUE(view);
    d->help(drawEvent(d), "I00");
    redraw(d);
    d->theCanvas()->MouseWheel(200, 200, 0, 3);
    // One call with a delta of 3 counts as one wheel event, although the bubble is open over the
    // view.
    EXPECT_EQ(view->wheels, 1);
    // Letters are swallowed; Esc closes.
    EXPECT_TRUE(d->theCanvas()->KeyDown("a"));
    EXPECT_TRUE(helperOf(d)->talking);
    d->theCanvas()->KeyDown(std::string(1, char(27)));
    EXPECT_FALSE(helperOf(d)->talking);
    EXPECT_EQ(d->theCanvas()->theDialog, nullptr);
}

TEST_F(HelpBubble, AViewLinkActivatesTheViewKeepingItsPageAndCloses) {
    auto d = story();
    testPage();
    d->help(drawEvent(d), "C1-25");
    redraw(d);
    // Drops what the opening logged, so that the journal holds just the change of view made by the
    // click.
    storyTest::journal().clear();
    // The link is written "Zon1" and the view logs itself as "zon1": the capital must not prevent
    // the match.
    click(d, linkCentre(bubbleOf(d), "Zon1"));
    EXPECT_EQ(d->view(), d->titleView);
    EXPECT_EQ(storyTest::journal(), (std::vector<std::string>{"leave zon6", "enter zon1"}));  // no page set
    EXPECT_FALSE(helperOf(d)->talking);
    EXPECT_EQ(bubbleOf(d)->helpPage, "C1-25");
}

TEST_F(HelpBubble, PdfLinksFindTheSheetWhateverItsLetterCaseAndKeepTheBubble) {
    const std::filesystem::path app = plat::FolderItem::applicationFolder().path();
    std::filesystem::create_directories(app / "pdf");
    { std::ofstream(app / "pdf" / "g3-2 Lecteurs.pdf") << "%PDF-1.4\n"; }
    std::vector<std::string> opened;
    // Stands in for the system's opening of a file and notes the name as it is on disk, which may
    // differ in case from the link's.
    plat::setOpenFileHandler([&](const plat::FolderItem& f) {
        opened.push_back(f.path().filename().string());
        return true;
    });
    auto d = story();
    testPage();
    d->help(drawEvent(d), "C1-25");
    redraw(d);
    plat::testing::clearMessageBoxes();
    // Both clicks rely on one drawing, which works because a PDF link leaves the bubble open on
    // its page.
    for (const char* dest : {"G3-2 Lecteurs.PDF", "g3-2 Lecteurs.pdf"}) click(d, linkCentre(bubbleOf(d), dest));
    EXPECT_EQ(opened, (std::vector<std::string>{"g3-2 Lecteurs.pdf", "g3-2 Lecteurs.pdf"}));
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
    click(d, linkCentre(bubbleOf(d), "F9 Absente.pdf"));
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, globDrel::MU("docNotFound") + "\n[F9 Absente.pdf]");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(helperOf(d)->talking);
    EXPECT_EQ(bubbleOf(d)->helpPage, "C1-25");
    // A web link reaches the browser only as an http or https address.
    plat::testing::shownURLs().clear();
    click(d, linkCentre(bubbleOf(d), "https://example.org/aide"));
    EXPECT_EQ(plat::testing::shownURLs(), (std::vector<std::string>{"https://example.org/aide"}));
    plat::setOpenFileHandler(nullptr);
}

TEST_F(HelpBubble, TwoWindowsOnOnePageEachFollowTheirOwnDrawing) {
    auto a = story();
    auto b = story();
    // Another window size moves the bubble, so that the same link lies at different places in the
    // two windows.
    b->theWindow()->resize(900, 700);
    testPage();
    a->help(drawEvent(a), "C1-25");
    b->help(drawEvent(b), "C1-25");
    redraw(a);
    redraw(b);  // the page's runs now hold b's rectangles
    // Both positions are read after both redraws, so a's must come from its own bubble and not
    // from the runs that b has just overwritten.
    const auto inA = linkCentre(bubbleOf(a), "C1-26"), inB = linkCentre(bubbleOf(b), "C1-26");
    // Without this difference the next click would hit a's own link and prove nothing.
    ASSERT_NE(inA, inB);
    click(a, inB);  // where the link lies in the other window only
    EXPECT_EQ(bubbleOf(a)->helpPage, "C1-25");
    click(a, inA);
    EXPECT_EQ(bubbleOf(a)->helpPage, "C1-26");
    EXPECT_EQ(bubbleOf(b)->helpPage, "C1-25");
}

TEST_F(HelpBubble, AnUndrawnLinkCatchesNothing) {
    auto d = story();
    testPage();
    auto b = bubbleOf(d);
    d->help(drawEvent(d), "C1-25");
    redraw(d);
    const auto at = linkCentre(b, "C1-26");
    // Another page drawn since: its links alone are there.
    b->goToPage(drawEvent(d), "I00");
    redraw(d);
    // The event is built by hand to ask loc2link directly, without a click that could follow a
    // link and change the page.
    auto ev = uiEvent::make(d->theCanvas().get());
    ev->mousex = at.first;
    ev->mousey = at.second;
    // The new page may have a link of its own at this spot, so both no link and a different one
    // are accepted.
    if (auto link = b->loc2link(ev)) {
        EXPECT_NE(link->dest, "C1-26");
    }
    for (const auto& l : b->drawnLinks) EXPECT_NE(l.run->dest, "C1-26");
}
