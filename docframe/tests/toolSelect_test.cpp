// The select tool driven through the canvas: clicks, Shift, rubber bands,
// containers, refusing objects, other sprites and their focus, moves as one
// undo record with drop recipients, double clicks.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "docframe/toolSelect.h"
#include "docframe/undoKIV.h"
#include "editing/undoStack.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace docframeTest {
namespace {

// Sets up three boxes, a and b side by side and c apart below them, with the select tool current.
// The tests send presses, drags and releases through the canvas, then read the selection, the
// focus, the positions and the undo stack. Selection and undo records belong to the view and its
// document, so a test that makes several gestures has to restore or count what the earlier ones
// left.
class Select : public ToolFixture {
public:
    void SetUp() override {
        ToolFixture::SetUp();
        a = view->add(Box::make("a", 100, 100));
        b = view->add(Box::make("b", 200, 100));
        c = view->add(Box::make("c", 300, 300));
        theTools::setTool(theTools::theSelecting);
    }
    // The registry owns the tool. It is looked up on each call and cast to reach members such as
    // selRect.
    std::shared_ptr<toolSelect> tool() { return std::dynamic_pointer_cast<toolSelect>(theTools::theSelecting); }
    // Goes through selectAdd, so the boxes enter the selection in the order given.
    void selectOnly(std::initializer_list<BoxRef> boxes) {
        view->selectClear(event());
        for (const BoxRef& x : boxes) view->selectAdd(x);
    }
    int records() { return int(doc->undoMem()->undoStack_.size()); }
    BoxRef a, b, c;
};

TEST_F(Select, ClicksAndBandsSelect) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<BoxRef> before;
        bool shift;
        // A path of one point gives a press and a release with no drag between them, which is a
        // plain click.
        std::vector<std::pair<int, int>> path;  // press, drags, release at the last
        Names after;
    };
    std::vector<Case> cases = {
        {"a click on empty space empties", {a, b}, false, {{50, 50}}, {}},
        {"a Shift click on empty space keeps", {a, b}, true, {{50, 50}}, {"a", "b"}},
        {"a click selects one", {b}, false, {{110, 110}}, {"a"}},
        {"Shift adds", {b}, true, {{110, 110}}, {"a", "b"}},
        {"Shift on a selected one removes it", {a, b}, true, {{110, 110}, {150, 150}}, {"b"}},
        {"a band down and right", {}, false, {{90, 90}, {150, 120}, {250, 120}}, {"a", "b"}},
        {"the same band up and left", {}, false, {{250, 120}, {150, 90}, {90, 90}}, {"a", "b"}},
        {"a band that leaves an object drops it", {}, false, {{90, 90}, {250, 120}, {150, 120}}, {"a"}},
        {"with Shift a swept object stays", {c}, true, {{90, 90}, {250, 120}, {150, 120}}, {"a", "b", "c"}},
    };
    // The boxes are shared by all rows, so no row may move one: the bands start on empty ground,
    // and the one drag that starts on a box is the Shift press that deselects it.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        view->selectClear(event());
        for (const BoxRef& x : k.before) view->selectAdd(x);
        // Shift is set after the starting selection is built and before the press, and released
        // once the gesture is over, so it bears on the gesture alone.
        setShift(k.shift);
        redraw();
        press(k.path[0].first, k.path[0].second);
        for (size_t i = 1; i < k.path.size(); ++i) drag(k.path[i].first, k.path[i].second);
        release(k.path.back().first, k.path.back().second);
        pause();
        setShift(false);
        // In the row that leaves an object, the band first spans x 90 to 250 and takes a and b,
        // then shrinks to 150 and lets b, at 200, go. With Shift the same path keeps b.
        EXPECT_EQ(selectedNames(), k.after);
        EXPECT_EQ(view->spriteFlotting, nullptr);
    }
    EXPECT_DOUBLE_EQ(a->loc->x, 100);  // a Shift click that deselects drags nothing
}

TEST_F(Select, TheBandTracesItsRectangleAndIsDrawnInPixels) {
    TraceCatcher traces;
    // Zoom and scroll differ from the plain case so that a band drawn through the view's transform
    // would miss the pixels checked below.
    view->ctx->z = 2;
    view->ctx->sx = 20;
    redraw();
    press(60, 40);
    EXPECT_EQ(view->spriteFlotting, tool());
    drag(20, 20);
    auto picture = plat::Picture::NewPicture(100, 100, 32);
    auto g = bGraphics::make();
    g->use(picture, view->ctx);
    // The band is drawn by hand between the drag and the release, while the gesture is still open
    // and the tool holds both corners.
    tool()->draw(event(), g, nullptr);
    release(20, 20);
    // The whole gesture writes one line, however many events it has.
    EXPECT_EQ(traces.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(tool()->selRect->w(), 20);  // 40 pixels at zoom 2
    const plat::Color band(0xEE, 0x22, 0x00);
    EXPECT_EQ(picture->Graphics()->Pixel(20, 20), band);
    // The band runs from (20, 20) to the press point (60, 40), and its last pixel lies one before
    // that corner on both axes.
    EXPECT_EQ(picture->Graphics()->Pixel(59, 39), band);
}

TEST_F(Select, AClickOnASelectedObjectKeepsTheSelectionAndTheFocusAndDragsAll) {
    selectOnly({a, b});
    // This editor belongs to no object, so the focus it holds is not tied to a or b.
    auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    canvas->activateEditor(event(), editor->asFocusABLE());
    dragAlong({{110, 110}, {111, 111}, {130, 140}});
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
    // From (110, 110) to (130, 140) the mouse moves 20 right and 30 down, and both selected boxes
    // move by that: a to (120, 130), b to (220, 130).
    EXPECT_DOUBLE_EQ(a->loc->x, 120);
    EXPECT_DOUBLE_EQ(a->loc->y, 130);
    EXPECT_DOUBLE_EQ(b->loc->x, 220);
    EXPECT_DOUBLE_EQ(b->loc->y, 130);
    // Any other click drops the focus.
    clickAt(310, 310);
    EXPECT_EQ(canvas->theEditor, nullptr);
}

TEST_F(Select, AClickOnAnUnselectedObjectSelectsItAloneAndBringsItToTheFront) {
    selectOnly({b, c});
    clickAt(110, 110);
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"a"});
    // The end of the content list is the front, so bringing a box forward moves it to the last
    // index.
    EXPECT_EQ(view->content->getObj(view->content->uBound()), a);
}

TEST_F(Select, PartsSelectTheirContainerAndRefusingObjectsClear) {
    auto part = std::make_shared<Box>("part", 310, 310, 10, 10);
    // The press lands on the part, but the part is not in the view's content. Its container c is
    // what can be selected.
    part->setContainer(c);
    c->inside.push_back(part);
    clickAt(312, 312);
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"c"});

    // The press on a refusing object counts as a press on nothing selectable: it empties the
    // selection, and the drag that follows has nothing to move or to record.
    b->dontSelect = true;
    selectOnly({a});
    dragAlong({{210, 110}, {240, 140}});
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(b->loc->x, 200);  // nothing moves
    EXPECT_EQ(records(), 0);
}

TEST_F(Select, AnObjectsEditorSelectsTheObjectAndDropsTheFocus) {
    auto editor = std::make_shared<FakeEditor>(205, 105, 10, 10);
    // resp ties the editor to b. The click lands on the editor, which lies inside the box, and the
    // selection follows that tie to the object.
    editor->resp = b;
    b->inside.push_back(editor);
    canvas->activateEditor(event(), editor->asFocusABLE());
    clickAt(207, 107);
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"b"});
    EXPECT_EQ(canvas->theEditor, nullptr);
}

// A sprite of the document that is no object: it takes the press or not,
// and may give the focus to an editor of its own when pressed.
class Gadget : public uiSprite {
public:
    Gadget() {
        toolSheep = true;
        active();
    }
    // Takes clicks from (500, 100) to (540, 140) through the finder pass alone; nothing is drawn
    // to look at.
    void draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef& finder) override {
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(500, 100, 40, 40);
        }
    }
    // The press is counted even when it is refused, and the focus moves before the answer is
    // given. The tool must therefore compare the focus after the press with the one before it.
    bool mouseDown(const uiEventRef& ev) override {
        ++presses;
        if (focusOnPress) ev->stage->activateEditor(ev, focusOnPress->asFocusABLE());
        return takes;
    }
    void mouseDrag(const uiEventRef&, const uiEventRef&) override { ++drags; }
    void mouseUp(const uiEventRef&, const uiEventRef&) override { ++releases; }
    bool takes = true;
    FakeEditorRef focusOnPress;
    int presses = 0, drags = 0, releases = 0;
};

TEST_F(Select, OtherSpritesGetThePressAndKeepTheFocusTheyGave) {
    auto gadget = std::make_shared<Gadget>();
    auto list = std::dynamic_pointer_cast<uiList>(view->spriteVisible());
    view->setSpriteVisible(2, gadget);
    auto old = std::make_shared<FakeEditor>(0, 0, 1, 1);
    // Refused: the tool does not take the press; nothing follows, focus kept.
    gadget->takes = false;
    canvas->activateEditor(event(), old->asFocusABLE());
    redraw();
    EXPECT_FALSE(press(510, 110));
    // The drag and the release are still sent after the refused press, to show that neither
    // reaches the sprite.
    drag(520, 120);
    release(520, 120);
    pause();
    EXPECT_EQ(gadget->drags, 0);
    EXPECT_EQ(canvas->theEditor, old->asFocusABLE());
    // Taken: the drags and the release go to the sprite; the old focus goes.
    gadget->takes = true;
    dragAlong({{510, 110}, {520, 120}});
    EXPECT_EQ(gadget->drags, 1);
    EXPECT_EQ(gadget->releases, 1);
    EXPECT_EQ(canvas->theEditor, nullptr);
    // Taken, and the press focused an editor of its own: that focus stays.
    gadget->focusOnPress = std::make_shared<FakeEditor>(0, 0, 1, 1);
    clickAt(510, 110);
    // The tool drops the old focus for a press that is taken, but must not drop one that the press
    // itself has just set.
    EXPECT_EQ(canvas->theEditor, gadget->focusOnPress->asFocusABLE());
    (void)list;
}

TEST_F(Select, AMoveIsOneRecordOfTheDraggedObjectsInWorldUnits) {
    auto middle = view->add(Box::make("m", 100, 300));
    // The middle box is selected but may not be dragged, so it separates the selected objects from
    // those that move and are recorded.
    middle->dontDrag = true;
    selectOnly({a, middle, b});
    view->ctx->z = 2;  // a at pixels (200, 200)
    redraw();
    // At zoom 2 box a starts at pixels (200, 200), so this press is 10 pixels inside it.
    press(210, 210);
    drag(210, 210);  // no move yet: nothing begins
    EXPECT_EQ(records(), 0);
    drag(211, 210);  // one pixel at zoom 2: half a unit
    EXPECT_DOUBLE_EQ(a->loc->x, 100.5);
    // flyAround marks an object in the middle of a move. It must be off again after the release.
    EXPECT_TRUE(a->flyAround);
    drag(230, 250);
    release(230, 250);
    pause();
    // The distance counts from the press, not from the last event: 20 pixels right and 40 down,
    // divided by zoom 2, give 10 and 20 units.
    EXPECT_DOUBLE_EQ(a->loc->x, 110);
    EXPECT_DOUBLE_EQ(a->loc->y, 120);
    EXPECT_DOUBLE_EQ(b->loc->x, 210);
    EXPECT_DOUBLE_EQ(middle->loc->x, 100);  // never dragged
    EXPECT_FALSE(a->flyAround);
    // Two drags moved the boxes, yet the gesture leaves one record, so a single undo takes back
    // the whole move.
    ASSERT_EQ(records(), 1);
    auto record = std::dynamic_pointer_cast<undoDrag>(doc->undoMem()->undoStack_.back());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->undoDescription, "Move 2 Object(s)");
    EXPECT_EQ(record->obj.size(), 2u);
    EXPECT_EQ(view->picks, std::vector<bool>{true});
    // A click without a move makes no record and runs no hook.
    clickAt(220, 230);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(view->picks.size(), 1u);
}

TEST_F(Select, RecipientsAreNarrowedToThoseUnderTheDropAndTheViewIsTold) {
    c->acceptsDrops = true;
    auto d = view->add(Box::make("d", 500, 500));
    // Both c and d accept drops, but d at (500, 500) is not under the mouse at the end. That
    // leaves c alone in dropRecipients.
    d->acceptsDrops = true;
    selectOnly({a});
    // Over c (300, 300) at the end: c stays, d goes.
    dragAlong({{105, 105}, {400, 400}, {305, 305}});
    EXPECT_EQ(view->dropRecipients->uBound(), 0);
    EXPECT_EQ(view->dropRecipients->getObj(0), c);
    EXPECT_FALSE(c->flewedOver);
    EXPECT_EQ(view->drops, std::vector<bool>{true});
    // Moved off every recipient: no drop.
    dragAlong({{305, 305}, {700, 100}});
    // The recipients of the first drop are gone as well: the list is worked out anew for the
    // second move, and the drop hook is not run again.
    EXPECT_EQ(view->dropRecipients->uBound(), -1);
    EXPECT_EQ(view->drops.size(), 1u);
}

TEST_F(Select, ADoubleClickOpensTheObjectsEditor) {
    auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    a->editor = editor;
    redraw();
    click(110, 110);
    // The two clicks follow each other without a pause, which makes them a double click. The pause
    // after them keeps a later click from joining in.
    click(110, 110);
    pause();
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"a"});
    EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
    EXPECT_EQ(editor->presses, 1);  // the click replayed on the editor
    EXPECT_EQ(editor->releases, 1);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    // The view's lastTool follows the change to the editing tool, so the two stay in step.
    EXPECT_EQ(view->lastTool, theTools::theEditing);
}

// Calls the view directly with the sprite set in ev->sp. The answer is true when that sprite leads
// to an object, either as the object itself or as an editor whose resp names one, and false
// otherwise.
TEST_F(Select, DoubleClickAnswers) {
    auto ev = event(0, 0);
    EXPECT_FALSE(view->toolDoubleClicEdit(ev));
    ev->sp = std::make_shared<uiSprite>();
    EXPECT_FALSE(view->toolDoubleClicEdit(ev));
    ev->sp = b;  // no editor: selected alone all the same
    EXPECT_TRUE(view->toolDoubleClicEdit(ev));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"b"});
    auto owned = std::make_shared<FakeEditor>(0, 0, 1, 1);
    owned->resp = c;
    ev->sp = owned;
    EXPECT_TRUE(view->toolDoubleClicEdit(ev));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"c"});
    ev->sp = std::make_shared<FakeEditor>(0, 0, 1, 1);  // an editor of no object
    EXPECT_FALSE(view->toolDoubleClicEdit(ev));
}

}  // namespace
}  // namespace docframeTest
