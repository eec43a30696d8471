// The tool registry: numbers, setting the current tool, the null tool held
// for a press, tool buttons and their delegate; the inert and rectangle tools.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "docframe/toolsInert.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace docframeTest {
namespace {

using Tools = ToolFixture;

// A tool's number is its index in toolList, so the numbers pinned here depend on the order in
// which initTheTools adds the tools. The null tool holds index 0, while an object that is not in
// the list answers -1. A caller must therefore tell 0 from -1. With 19 entries the last valid
// number is 18, which is the last of the create set.
TEST_F(Tools, RegistryNumbersFollowRegistrationOrder) {
    EXPECT_EQ(theTools::isToolRegistered(theTools::theSelecting), 1);
    EXPECT_EQ(theTools::isToolRegistered(theTools::theEditing), 2);
    EXPECT_EQ(theTools::isToolRegistered(theTools::theCentering), 7);
    EXPECT_EQ(theTools::isToolRegistered(theTools::theZooming), 8);
    EXPECT_EQ(theTools::isToolRegistered(theTools::thePanning), 9);
    EXPECT_EQ(theTools::isToolRegistered(theTools::theElasCreator), 12);
    EXPECT_EQ(theTools::isToolRegistered(theTools::theCreateSet[6]), 18);
    EXPECT_EQ(theTools::isToolRegistered(theTools::theNULL), 0);
    EXPECT_EQ(theTools::isToolRegistered(std::make_shared<toolClick>()), -1);
    EXPECT_EQ(theTools::toolList.size(), 19u);
    // toolAccel is read with the same numbers as toolList: entry 1 belongs to the select tool, and
    // entry 13, the first rectangle tool, has an empty string.
    EXPECT_EQ(theTools::toolAccel[1], "01s");
    EXPECT_EQ(theTools::toolAccel[13], "");
    // Without the manuscript and plan factories, inert tools hold 10 to 12.
    EXPECT_NE(std::dynamic_pointer_cast<toolClick>(theTools::theElasticker), nullptr);
    EXPECT_EQ(theTools::curTool(), theTools::theNULL);
    // A second initialisation changes nothing.
    TraceCatcher traces;
    // Keeping the reference lets the test see that the second call leaves the very same object in
    // place. A rebuilt list would strand whoever still holds a tool from the first one.
    uiSpriteRef select = theTools::theSelecting;
    theTools::initTheTools();
    EXPECT_TRUE(traces.has("tools ARE ALREADY inited"));
    EXPECT_EQ(theTools::theSelecting, select);
    EXPECT_EQ(theTools::toolList.size(), 19u);
}

TEST_F(Tools, FactoriesOfTheUpperLayersGiveTheirTools) {
    // The fixture's tools are already set up, and a second initTheTools would return without
    // asking the factories. The reset makes the next call build the list again.
    theTools::resetForTesting();
    auto elas = std::make_shared<uiSprite>(), note = std::make_shared<uiSprite>(), plan = std::make_shared<uiSprite>();
    // The factories have to be in place before initTheTools runs, as that call fills places 10 to
    // 12 with what they give.
    theTools::elastickerFactory = [&] { return elas; };
    theTools::notetakerFactory = [&] { return note; };
    theTools::elasPlannerFactory = [&] { return plan; };
    theTools::initTheTools();
    // The lambdas capture locals of this test by reference, so they must be gone before the test
    // ends. A later initialisation would otherwise call them with dead references.
    theTools::elastickerFactory = theTools::notetakerFactory = theTools::elasPlannerFactory = nullptr;
    EXPECT_EQ(theTools::isToolRegistered(elas), 10);
    EXPECT_EQ(theTools::isToolRegistered(note), 11);
    EXPECT_EQ(theTools::isToolRegistered(plan), 12);
}

// The two forms of setTool differ on the null tool: passed as an object it is ignored, while the
// number 0 makes it current. Requests that cannot be met leave the current tool as it was.
TEST_F(Tools, SetToolByObjectAndByNumber) {
    theTools::setTool(theTools::theZooming);
    EXPECT_EQ(theTools::curToolIndex(), 8);
    theTools::setTool(theTools::theNULL);  // the null tool object is ignored
    EXPECT_EQ(theTools::curToolIndex(), 8);
    theTools::setTool(std::make_shared<toolClick>());  // unregistered: ignored
    EXPECT_EQ(theTools::curToolIndex(), 8);
    {
        TraceCatcher traces;
        // A nil reference is refused like an unregistered tool, but it also leaves a trace.
        theTools::setTool(uiSpriteRef());
        EXPECT_TRUE(traces.has("HUH? // \\\\ // \\\\ trying to set a NIL tool!!"));
        EXPECT_EQ(theTools::curToolIndex(), 8);
    }
    // The rows build on each other, since a refused number shows the tool of the row before. After
    // 18 is accepted, 19 is one past the end of the 19 entries and -1 is below the start, so both
    // still show 18.
    struct Case {
        int32_t number, expected;
    } cases[] = {{0, 0}, {18, 18}, {19, 18}, {-1, 18}, {1, 1}};
    for (const auto& c : cases) {
        theTools::setTool(c.number);
        EXPECT_EQ(theTools::curToolIndex(), c.expected) << c.number;
    }
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
}

// temporaryNone remembers the current tool and puts the null tool in its place; temporaryBack
// restores the remembered one if the null tool is still current. In "n9b" tool 1 is remembered, 9
// is chosen during the hold, and the back finds 9 current and leaves it.
TEST_F(Tools, TheNullToolForAPressAndTheToolBroughtBack) {
    // Steps: 'n' temporaryNone, 'b' temporaryBack, a digit: setTool(number).
    struct Case {
        const char* steps;
        int32_t expected;
        const char* why;
    } cases[] = {
        {"n", 0, "the null tool while held"},
        {"nb", 1, "the tool comes back"},
        {"nnb", 1, "an unpaired second call keeps the remembered tool"},
        {"n9b", 9, "a tool chosen meanwhile stays"},
        {"nbb", 1, "a second back restores again"},
        {"nb0b", 1, "back after the null tool was set by number"},
        {"0nb", 0, "nothing remembered: the null tool stays"},
    };
    for (const auto& c : cases) {
        // The remembered tool outlives a temporaryBack, as "nbb" and "nb0b" show, so a full reset
        // keeps one row from leaking into the next.
        theTools::resetForTesting();
        theTools::initTheTools();
        theTools::setTool(1);
        // A leading '0' is a starting state and no step: the null tool is current before the first
        // 'n', which then has nothing to remember.
        if (c.steps[0] == '0') theTools::setTool(0);
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'n') theTools::temporaryNone();
            else if (*s == 'b') theTools::temporaryBack();
            else if (s != c.steps) theTools::setTool(int32_t(*s - '0'));
        }
        EXPECT_EQ(theTools::curToolIndex(), c.expected) << c.steps << ": " << c.why;
    }
}

// A tool button as the canvas buttons make it: the null tool while pressed
// (only for a button that stands for a tool), the tool back at the release,
// then its action.
class ButtonDouble : public uiSprite, public toolButtonABLE {
public:
    explicit ButtonDouble(ActionnABLERef r) : responder(std::move(r)) { active(); }
    int32_t representedTool() const override { return tool; }
    void setRepresentedTool(int32_t n) override { tool = n; }
    void setRollOverDisplay(const uiSpriteRef& d) override { display = d; }
    void setRollOverTip(const std::string& t) override { tip = t; }
    uiSpriteRef asToolSprite() override { return shared_from_this(); }
    // Nothing is painted for the eye. In the finder pass the button fills its area with its own
    // CLKID colour, which is how a click at (710, 570), inside 700 to 740 by 560 to 590, finds
    // this sprite.
    void draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef& finder) override {
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(700, 560, 40, 30);
        }
    }
    bool mouseDown(const uiEventRef&) override {
        // The starting value -1 and the null tool's 0 both fail this test, so a button without a
        // real tool leaves the current tool alone.
        if (tool > 0) theTools::temporaryNone();
        heldTool = theTools::curToolIndex();
        return true;
    }
    void mouseUp(const uiEventRef& press, const uiEventRef& current) override {
        // The tool comes back before the action runs. In the other order backTool would read the
        // tool the action has just chosen, and not the one that was current before the press.
        if (tool > 0) theTools::temporaryBack();
        backTool = theTools::curToolIndex();
        // The button passes itself as the sender, which lets the delegate ask it for the tool it
        // represents.
        responder->action(current, shared_from_this(), plat::Variant());
        (void)press;
    }
    ActionnABLERef responder;
    // The value -1 is no tool's number, so a press or release that never arrived cannot be
    // mistaken for the null tool's 0.
    int32_t tool = -1, heldTool = -1, backTool = -1;
    uiSpriteRef display;
    std::string tip;
};

class TellingView : public BoxView {
public:
    // The tool is noted before the base class handles the change, so the call is recorded whatever
    // BoxView then does.
    void toolJustChangedByUser(const uiEventRef& ev, const uiSpriteRef& tool) override {
        told.push_back(tool);
        BoxView::toolJustChangedByUser(ev, tool);
    }
    std::vector<uiSpriteRef> told;
};

TEST_F(Tools, AModePanButtonHoldsTheNullToolThenMakesPanCurrentAndTellsTheView) {
    std::shared_ptr<ButtonDouble> made;
    // The maker keeps the concrete button in made, since newBtnForTool answers the interface type
    // and the test needs the recorded fields. The lambda refers to a local, hence the reset right
    // after the call.
    theTools::buttonMaker = [&](const std::string&, const ActionnABLERef& r) -> toolButtonABLERef {
        made = std::make_shared<ButtonDouble>(r);
        return made;
    };
    auto display = std::make_shared<uiSprite>();
    toolButtonABLERef b = theTools::newBtnForTool("mode PAN", theTools::thePanning, display, "Pan");
    theTools::buttonMaker = nullptr;
    ASSERT_EQ(b, made);
    EXPECT_EQ(made->tool, 9);
    EXPECT_EQ(made->display, display);
    EXPECT_EQ(made->tip, "Pan");
    EXPECT_EQ(made->responder, theTools::delegateChanger);

    auto telling = kivView::make<TellingView>(doc->depot->asIDsystem("TELLING"));
    // The delegate reaches the view through the canvas, so the recording view has to be the
    // canvas's document at the moment of the click.
    canvas->theDocument = telling;
    auto iface = uiLayer::make();
    iface->setSpriteVisible(b->asToolSprite());
    canvas->theInterface = iface;
    // Starting from tool 1 keeps the three stages apart: 0 during the press, 1 at the release, 9
    // once the action has run.
    theTools::setTool(1);
    clickAt(710, 570);
    canvas->theInterface = nullptr;
    EXPECT_EQ(made->heldTool, 0);
    EXPECT_EQ(made->backTool, 1);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    ASSERT_EQ(telling->told.size(), 1u);
    EXPECT_EQ(telling->told[0], theTools::thePanning);
    canvas->theDocument = view;
}

TEST_F(Tools, ButtonsOfUnregisteredToolsOrWithoutAMakerTraceTheirIcon) {
    TraceCatcher traces;
    // Registration is checked first: a fresh toolClick answers -1 and the button is refused with a
    // trace of its own, different from the one for a missing maker.
    EXPECT_EQ(theTools::newBtnForTool("ico GHOST", std::make_shared<toolClick>(), nullptr, "x"), nullptr);
    EXPECT_TRUE(traces.has("ERREUR :: tool nonexistent ???,  WHEN toolname=ico GHOST"));
    theTools::buttonMaker = nullptr;
    EXPECT_EQ(theTools::newBtnForTool("mode TEXT", theTools::theEditing, nullptr, "x"), nullptr);
    EXPECT_TRUE(traces.has("ERREUR :: theToolsManager.newBtnForTool() --> nil,  WHEN toolname=mode TEXT"));
}

TEST_F(Tools, TheDelegateIgnoresSendersThatAreNoToolButtons) {
    theTools::setTool(1);
    // A plain uiSprite does not implement toolButtonABLE, so the delegate has no tool number to
    // read and leaves the current tool as it is.
    theTools::delegateChanger->action(event(), std::make_shared<uiSprite>(), plat::Variant());
    EXPECT_EQ(theTools::curToolIndex(), 1);
}

TEST_F(Tools, InertToolsTakeNoPressAndShowTheFinger) {
    auto a = view->add(Box::make("a", 10, 10));
    // The box's own flag and the view's selection list are two separate states, and both are set
    // here by hand.
    a->setSelected(true);
    view->selection->add(a);
    for (int32_t n : {0, 3, 4, 5, 6}) {
        theTools::setTool(n);
        // Clearing the list first lets the later comparison require exactly one cursor change over
        // the press, the release and the mouse move.
        cursors.clear();
        redraw();
        EXPECT_FALSE(press(300, 300)) << n;
        release(300, 300);
        pause();
        theTools::curTool()->mouseMove(event(300, 300));
        EXPECT_EQ(cursors, std::vector<std::string>{"cursDoigt"}) << n;
        EXPECT_EQ(selectedNames(), std::vector<std::string>{"a"}) << n;
    }
}

TEST_F(Tools, RectangleToolsDrawABandClearTheSelectionAndMakeNothing) {
    // Kind k sits at index k of theCreateSet and has the tool number 12 + k, so kinds 1 to 6 are
    // tools 13 to 18.
    for (int32_t kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        auto a = view->add(Box::make("a" + std::to_string(kind), 10, 10));
        view->selectAdd(a);
        const int32_t before = view->content->uBound();
        auto tool = std::dynamic_pointer_cast<toolCreate>(theTools::theCreateSet[size_t(kind)]);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->which, kind);
        theTools::setTool(12 + kind);
        view->lastTool = theTools::curTool();
        // With Shift the press clears the selection all the same.
        setShift(true);
        redraw();
        ASSERT_TRUE(press(200, 150));
        EXPECT_TRUE(view->selection->uBound() < 0);
        EXPECT_EQ(view->spriteFlotting, tool);
        // The press has just emptied the selection, so the box is selected again in the middle of
        // the gesture to show that the drags leave it alone.
        view->selectAdd(a);
        cursors.clear();
        drag(150, 110);  // up and to the left; Shift: the drags keep the selection
        EXPECT_EQ(view->selection->uBound(), 0);
        EXPECT_EQ(cursors.front(), "cursGrid");
        // Pressed at (200, 150) and dragged to (150, 110), the rectangle takes the smaller
        // coordinates as its corner: x 150, y 110, width 200 - 150 = 50, height 150 - 110 = 40.
        // The size never goes negative.
        EXPECT_DOUBLE_EQ(tool->selRect->x(), 150);
        EXPECT_DOUBLE_EQ(tool->selRect->y(), 110);
        EXPECT_DOUBLE_EQ(tool->selRect->w(), 50);
        EXPECT_DOUBLE_EQ(tool->selRect->h(), 40);
        release(150, 110);
        pause();
        setShift(false);
        EXPECT_EQ(view->spriteFlotting, nullptr);
        EXPECT_EQ(view->content->uBound(), before);
        view->selectClear(event());
    }
}

TEST_F(Tools, TheRectangleBandIsDrawnNormalisedInPixels) {
    auto tool = std::dynamic_pointer_cast<toolCreate>(theTools::theCreateSet[1]);
    view->ctx->z = 2;
    view->ctx->sx = 10;
    // The corners are given in reverse: (60, 50) and (20, 30) must become a band with its corner
    // at (20, 30), 40 wide and 20 high. Its last pixel is then (59, 49), one short of the far
    // corner.
    tool->xy->becomes(60, 50);
    tool->xy2->becomes(20, 30);
    auto picture = plat::Picture::NewPicture(100, 100, 32);
    auto g = bGraphics::make();
    g->use(picture, view->ctx);  // the band ignores the transform
    tool->draw(event(), g, nullptr);
    const plat::Color band(0xCC, 0xCC, 0xEE);
    EXPECT_EQ(picture->Graphics()->Pixel(20, 30), band);
    EXPECT_EQ(picture->Graphics()->Pixel(59, 49), band);
    // A point inside the band stays white, so the band is an outline and no filled area.
    EXPECT_EQ(picture->Graphics()->Pixel(40, 40), plat::Color(255, 255, 255));
}

}  // namespace
}  // namespace docframeTest
