// The view's clipboard commands on objects (offsets, anchors, records,
// kinds of view, clones), its keys, and its export as a picture and the
// head of a text export.
#include <gtest/gtest.h>

#include <functional>

#include "ToolTestSupport.h"
#include "docframe/kivTextEditor.h"
#include "docframe/undoKIV.h"
#include "editing/bClipboard.h"
#include "editing/undoStack.h"
#include "platform/gui/Beep.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "text/layout/textPresenter.h"

namespace docframeTest {
namespace {

// Holds what the clipboard, key and export tests share. The clipboard is a global, so a fresh one
// is put in for each test and the former one is put back afterwards. Objects travel as clones: a
// copy stores them with offsets from the centre of the selection, and a paste sets them around an
// anchor. The tests read the content, the selection, the undo stack and the clipboard after a
// command to see what it changed and what it left alone.
class Commands : public ToolFixture {
public:
    void SetUp() override {
        ToolFixture::SetUp();
        // The global is saved before it is replaced, or TearDown would have nothing to put back.
        previousClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
        // A paste compares this code with the one noted on the clipboard, so tests that copy and
        // paste need a known value.
        view->codeOfView = "ZONE";
    }
    void TearDown() override {
        // The former clipboard returns before the base class takes down the document and its
        // canvas.
        kiv::theClipboard = previousClipboard;
        ToolFixture::TearDown();
    }
    // Two boxes whose bounds span (90, 40) to (310, 160), at (100, 50) and (300, 150).
    void twoBoxes() {
        p = view->add(Box::make("p", 100, 50, 20, 20));
        q = view->add(Box::make("q", 300, 150, 20, 20));
        for (const BoxRef& b : {p, q}) {
            // With an offset of -10 and a size of 20, each box is centred on its location, so p
            // covers 90 to 110 by 40 to 60. The centre of the two boxes together is (200, 100).
            b->offX = b->offY = -10;
            view->selectAdd(b);
        }
    }
    std::vector<undoContextRef>& records() { return doc->undoMem()->undoStack_; }
    // Gives x and y in turn for the objects from index from to the end, which picks out what a
    // paste has just added.
    std::vector<double> locs(int32_t from) {
        std::vector<double> v;
        for (int32_t i = from; i <= view->content->uBound(); ++i) {
            v.push_back(view->content->getObj(i)->loc->x);
            v.push_back(view->content->getObj(i)->loc->y);
        }
        return v;
    }
    bClipboardRef previousClipboard;
    BoxRef p, q;
};

TEST_F(Commands, CopyKeepsTruncatedOffsetsFromTheCentreAndChangesNothingElse) {
    twoBoxes();
    auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    canvas->activateEditor(event(), editor->asFocusABLE());
    view->clipCopy(event());
    // A reference to the global itself, so it still shows the current clipboard after the second
    // copy below.
    const bClipboardRef& clip = kiv::theClipboard;
    // Each offset is the location minus the common centre (200, 100): 100 - 200 = -100 and 300 -
    // 200 = 100, then 50 - 100 = -50 and 150 - 100 = 50.
    EXPECT_EQ(clip->cX, (std::vector<int32_t>{-100, 100}));
    EXPECT_EQ(clip->cY, (std::vector<int32_t>{-50, 50}));
    EXPECT_EQ(clip->cViewCode, "ZONE");
    ASSERT_EQ(clip->cObj.size(), 2u);
    EXPECT_NE(clip->cObj[0].objectAs<kivObject>(), p);  // clones, never the objects
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
    EXPECT_TRUE(records().empty());
    // contentCloning pairs originals with clones while a command runs and must be empty when it
    // ends.
    EXPECT_TRUE(view->contentCloning.empty());
    // A fraction is dropped toward zero: -10.7 gives -10, 10.7 gives 10.
    view->selectClear(event());
    auto r = view->add(Box::make("r", 0, 0, 20, 20));
    // These offsets put the box's centre at (10.7, -10.7) while its location stays (0, 0), so the
    // offsets before truncation are -10.7 and 10.7.
    r->offX = 0.7;
    r->offY = -20.7;
    view->selectAdd(r);
    view->clipCopy(event());
    EXPECT_EQ(clip->cX, std::vector<int32_t>{-10});
    EXPECT_EQ(clip->cY, std::vector<int32_t>{10});
}

// The anchor is a fixed point of the canvas, pixel (400, 200). At zoom 2 that is (200, 100) in the
// view, and the offsets -100 and 100 give x 100 and 300. At zoom 1 it is (400, 200), giving x 300
// and 500.
TEST_F(Commands, PasteLandsAroundTheAnchorAtEachZoomOneRecordEach) {
    twoBoxes();
    view->clipCopy(event());
    view->selectClear(event());
    struct Case {
        double z;
        std::vector<double> landed;
    } cases[] = {{2, {100, 50, 300, 150}}, {1, {300, 150, 500, 250}}};
    size_t expectedRecords = 0;
    for (const auto& c : cases) {
        view->ctx->z = c.z;
        // Pasted objects are added at the end, so the first new one takes the index after the
        // present last.
        const int32_t first = view->content->uBound() + 1;
        view->clipPaste(event());
        EXPECT_EQ(locs(first), c.landed) << c.z;
        // The count is raised before the comparison: one paste adds one record, whatever the
        // number of objects.
        EXPECT_EQ(records().size(), ++expectedRecords);
        EXPECT_EQ(records().back()->undoDescription, "Paste 2 Object(s)");
        // The new set alone is selected.
        ASSERT_EQ(view->selection->uBound(), 1);
        EXPECT_EQ(view->selection->getObj(0), view->content->getObj(first));
        EXPECT_TRUE(view->contentCloning.empty());
    }
    EXPECT_EQ(kiv::theClipboard->cObj.size(), 2u);  // pasting only reads
}

// The shift is 32 pixels divided by the zoom, and the result loses its fraction. From (10.6, 20.2)
// at zoom 2 the shift is 16, giving 26.6 and 36.2, so the copy lands at (26, 36). At zoom 0.5 the
// shift is 64 and the copy lands at (74, 84).
TEST_F(Commands, DuplicatesGo32PixelsRightAndDownAtEveryZoom) {
    auto o = view->add(Box::make("o", 10.6, 20.2));
    struct Case {
        double z, x, y;
    } cases[] = {{1, 42, 52}, {2, 26, 36}, {0.5, 74, 84}};
    for (const auto& c : cases) {
        // The last duplicate is still selected from the pass before. Without this reset the next
        // pass would duplicate that copy along with the source.
        view->selectClear(event());
        view->selectAdd(o);
        view->ctx->z = c.z;
        view->clipDuplicate(event());
        kivObjectRef copy = view->content->getObj(view->content->uBound());
        EXPECT_NE(copy, o);
        EXPECT_DOUBLE_EQ(copy->loc->x, c.x) << c.z;
        EXPECT_DOUBLE_EQ(copy->loc->y, c.y) << c.z;
        EXPECT_EQ(selectedNames(), std::vector<std::string>{"o"});  // the copy, named as its source
        // The selection holds a single "o", and the source is no longer flagged, so the name can
        // only be that of the copy.
        EXPECT_FALSE(o->selected());
        EXPECT_EQ(records().back()->undoDescription, "Duplicate 1 Object(s)");
    }
    EXPECT_TRUE(kiv::theClipboard->cObj.empty());  // the shared clipboard is untouched
}

// A box that cannot come into a view: its move there throws, as an object
// whose parts are missing does.
class RefusedBox : public Box {
public:
    using Box::Box;
    void moveTo(double x, double y) override {
        // Outside a view the move works as usual. The failure comes only once the box has a view,
        // which is late in the command, when other objects may already be prepared.
        if (view()) throw plat::NilObjectException("a refused box");
        Box::moveTo(x, y);
    }
    // The clone must be a RefusedBox too, or the copy on the clipboard would move without
    // complaint and the failure would not happen.
    kivObjectRef clone() override {
        auto c = std::make_shared<RefusedBox>(name, 0, 0, size->x, size->y);
        c->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
        // becomes takes over the source's state, and the clone must not count as being in the
        // source's view. With a view still set, its next moveTo would throw too early.
        c->myView.reset();
        return c;
    }
};

// A paste or a duplicate one of whose objects cannot come in inserts
// nothing: the view's content, its selection and the undo stack stay.
TEST_F(Commands, APasteOrDuplicateThatFailsInsertsNothing) {
    struct Case {
        const char* what;
        std::function<void(kivView&, const uiEventRef&)> command;
    };
    const std::vector<Case> cases = {
        {"paste", [](kivView& v, const uiEventRef& ev) { v.clipPaste(ev); }},
        {"duplicate", [](kivView& v, const uiEventRef& ev) { v.clipDuplicate(ev); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes of the pass before would otherwise still be there, and the content check below
        // counts on exactly three.
        view->content->removeAll();
        view->selectClear(event());
        twoBoxes();
        auto refused = std::make_shared<RefusedBox>("r", 200, 100, 20, 20);
        view->add(refused);
        view->selectAdd(refused);
        // The paste needs a filled clipboard. The duplicate does not use the shared one, so this
        // copy makes no difference to it.
        view->clipCopy(event());
        const size_t recordsBefore = records().size();
        // The exception reaches the caller and is not swallowed by the command, which has to leave
        // the view in order before it passes on.
        EXPECT_THROW(c.command(*view, event()), plat::NilObjectException);
        // The same three objects stand in the same order. Neither p nor q may gain a copy,
        // although they could have been inserted without trouble.
        ASSERT_EQ(view->content->uBound(), 2);
        EXPECT_EQ(view->content->getObj(0), p);
        EXPECT_EQ(view->content->getObj(1), q);
        EXPECT_EQ(view->content->getObj(2), refused);
        EXPECT_EQ(records().size(), recordsBefore);
        // The clone pairs are dropped on the failing path as well. If they stayed, a later
        // contentCloneReplace would answer clones of an abandoned command.
        EXPECT_TRUE(view->contentCloning.empty());
        // Every selected object must still be in the content, so no clone that failed to come in
        // is left selected.
        for (int32_t i = 0; i <= view->selection->uBound(); ++i)
            EXPECT_NE(view->content->has(view->selection->getObj(i)), -1);
    }
}

TEST_F(Commands, CutIsOneRecordUndoneWithTheSameObjectsAndDropsTheFocus) {
    for (int lang : {0, 1}) {
        language() = lang;
        // Emptying the stack lets the checks below use index 0 for the record of this pass.
        records().clear();
        view->content->removeAll();
        view->selectClear(event());
        BoxRef a = view->add(Box::make("a", 0, 0)), b = view->add(Box::make("b", 100, 0)),
               c = view->add(Box::make("c", 200, 0)), d = view->add(Box::make("d", 300, 0));
        // Selected in the order d, b, c, unlike their order in the content. The undo has to go by
        // the old places in the content, not by the order of selection.
        for (const BoxRef& x : {d, b, c}) view->selectAdd(x);
        auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
        // The editor belongs to b, which is about to be cut, so the focus would otherwise stay on
        // an object that is no longer in the view.
        editor->resp = b;
        canvas->activateEditor(event(), editor->asFocusABLE());
        view->clipCut(event());
        EXPECT_EQ(canvas->theEditor, nullptr);
        ASSERT_EQ(records().size(), 1u);
        EXPECT_EQ(records()[0]->undoDescription, lang == 0 ? "Cut 3 Object(s)" : "Couper 3 objet(s)");
        // A uBound of 0 means that one object is left, which is a.
        EXPECT_EQ(view->content->uBound(), 0);
        EXPECT_TRUE(view->selection->uBound() < 0);
        ASSERT_EQ(kiv::theClipboard->cObj.size(), 3u);
        doc->undoMem()->undo(event());
        ASSERT_EQ(view->content->uBound(), 3);
        // The comparisons are by reference: the undo brings back the very objects that were cut,
        // each at its old index, and not copies of them.
        EXPECT_EQ(view->content->getObj(0), a);
        EXPECT_EQ(view->content->getObj(1), b);
        EXPECT_EQ(view->content->getObj(2), c);
        EXPECT_EQ(view->content->getObj(3), d);
        // Undoing the cut gives the view its objects back but does not empty the clipboard, so
        // they can still be pasted.
        EXPECT_EQ(kiv::theClipboard->cObj.size(), 3u);
        for (const auto& v : kiv::theClipboard->cObj)
            for (const BoxRef& x : {b, c, d}) EXPECT_NE(v.objectAs<kivObject>(), x);
    }
    // The language is shared state, so it is set back to 0 for the tests that follow.
    language() = 0;
}

TEST_F(Commands, ClearIsADeleteRecordAndLeavesTheClipboard) {
    auto a = view->add(Box::make("a", 0, 0));
    view->selectAdd(a);
    view->clipClear(event());
    ASSERT_EQ(records().size(), 1u);
    // Clear goes through the same kind of undo record as a cut but is named a delete, and no
    // clones are made for the clipboard.
    EXPECT_EQ(records()[0]->undoDescription, "Delete 1 Object(s)");
    EXPECT_EQ(view->content->uBound(), -1);
    EXPECT_TRUE(kiv::theClipboard->cObj.empty());
    // Nothing selected: nothing at all.
    view->clipClear(event());
    view->clipCut(event());
    view->clipCopy(event());
    view->clipDuplicate(event());
    // The four commands above found nothing selected, and none of them added an empty record.
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(Commands, PasteGoesOnlyIntoAViewOfTheSameKind) {
    twoBoxes();
    view->clipCopy(event());
    // Another kind of view: the beep, nothing changes.
    auto places = kivView::make<BoxView>(doc->depot->asIDsystem("PLACES"));
    // The code differs from the "ZONE" noted at the copy, and this difference is what makes the
    // paste refuse.
    places->codeOfView = "PLACES";
    canvas->theDocument = places;
    // The beep count runs on across tests, so it is compared with its value just before the
    // command.
    const int beeps = plat::beepCount();
    places->clipPaste(event());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_EQ(places->content->uBound(), -1);
    // The same kind of view in another story: the objects go in.
    auto other = kivDocument::makeNew<BoxDocument>(2);
    other->view->codeOfView = "ZONE";
    uiCanvasRef otherCanvas = other->theCanvas();
    otherCanvas->setSize(800, 600);
    otherCanvas->theDocument = other->view;
    // The event has to come from the other document's canvas, as the commands find their
    // surroundings through the event.
    auto ev = uiEvent::make(otherCanvas.get());
    other->view->clipPaste(ev);
    EXPECT_EQ(other->view->content->uBound(), 1);
    // The record goes to the stack of the document that received the objects. The first document,
    // where they were copied, gets none.
    EXPECT_EQ(other->undoMem()->undoStack_.size(), 1u);
    EXPECT_TRUE(records().empty());
    // Both canvases let go of the test's views, and the fixture's canvas shows its own view again
    // for what follows.
    otherCanvas->theDocument = nullptr;
    canvas->theDocument = view;
    // An empty clipboard of the same kind: nothing, and no beep.
    kiv::theClipboard->open();
    // The code is set by hand so that the kinds match and only the lack of objects is tested.
    kiv::theClipboard->cViewCode = "ZONE";
    view->clipPaste(event());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
}

TEST_F(Commands, ATextCopiedInAnEditorOfTheViewIsNoObjectPasteAndNoBeepThere) {
    auto t = textPresenter::make();
    t->addQuickStr(t->addPrep(nullptr), "Le loup", nullptr);
    t->setWrapAndWidth(300, true);
    t->recalcAfter(true);
    auto editor = kivTextEditor::make(t, bPoint::make(10, 30), 1);
    auto ev = event();
    canvas->activateEditor(ev, editor->asFocusABLE());
    editor->selectAll(ev);
    editor->clipCopy(ev);
    canvas->activateEditor(ev, nullptr);
    // The clipboard notes the view the copy was made in.
    EXPECT_EQ(kiv::theClipboard->cViewCode, "ZONE");
    // Besides the kind of view the clipboard notes which one it was, by its pID.
    EXPECT_EQ(kiv::theClipboard->cViewID, view->pID());
    const int beeps = plat::beepCount();
    view->clipPaste(ev);
    // The kinds match, so there is no refusal to signal. The clipboard merely holds no objects,
    // and the view stays as it was.
    EXPECT_EQ(plat::beepCount(), beeps);
    EXPECT_EQ(view->content->uBound(), -1);
    EXPECT_TRUE(records().empty());
}

TEST_F(Commands, CloneReplaceAnswersTheObjectOutsideACommand) {
    auto a = view->add(Box::make("a", 0, 0));
    EXPECT_EQ(view->contentCloneReplace(a), a);
    auto c = Box::make("c", 0, 0);
    // Between contentClonePrepare and contentCloneUpdate a registered original is answered by its
    // clone. After the update the pairs are gone and the object stands for itself again.
    view->contentClonePrepare();
    view->contentCloneRegister(a, c);
    EXPECT_EQ(view->contentCloneReplace(a), c);
    view->contentCloneUpdate();
    EXPECT_EQ(view->contentCloneReplace(a), a);
}

// A view whose Tab order gives a chosen object.
class TabView : public BoxView {
public:
    // Ignores the event and the current object, so the test decides where Tab goes. With next
    // unset it answers null, which stands for the end of the order.
    kivObjectRef getNextObject(const uiEventRef&, const kivObjectRef&) override { return next; }
    kivObjectRef next;
};

TEST_F(Commands, KeysOfTheView) {
    auto tabView = kivView::make<TabView>(doc->depot->asIDsystem("TAB"));
    canvas->theDocument = tabView;
    // Fills tabView directly, setting the content and the box's view by hand, because the
    // fixture's view is a different one.
    auto add = [&](const std::string& n, double x) {
        auto b = Box::make(n, x, 0);
        tabView->content->add(b);
        b->myView = tabView;
        return b;
    };
    BoxRef a = add("a", 0), b = add("b", 100);
    auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    // The link goes both ways: the view finds the editor through a->editor, and the editor finds
    // its object through resp.
    editor->resp = a;
    a->editor = editor;
    auto key = [&](const std::string& k) { return tabView->keyDown(event(), k); };
    auto focus = [&] { return canvas->theEditor; };
    // Selects o alone, or nothing at all when o is null.
    auto only = [&](const kivObjectRef& o) {
        tabView->selectClear(event());
        if (o) tabView->selectAdd(o);
    };

    // Tab: none next drops the focus and the selection.
    only(b);
    canvas->activateEditor(event(), editor->asFocusABLE());
    // The answer is false, yet the key has had its effect: focus and selection are both dropped.
    EXPECT_FALSE(key("\t"));
    EXPECT_EQ(focus(), nullptr);
    EXPECT_TRUE(tabView->selection->uBound() < 0);
    // Tab with a next object opens its editor, caret where it opens.
    tabView->next = a;
    EXPECT_TRUE(key("\t"));
    EXPECT_EQ(focus(), editor->asFocusABLE());
    EXPECT_EQ(editor->caretMoves, 1);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    // Return: in and out of the single selected object's editor.
    canvas->activateEditor(event(), nullptr);
    only(a);
    EXPECT_TRUE(key("\r"));
    EXPECT_EQ(focus(), editor->asFocusABLE());
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    EXPECT_TRUE(key("\r"));
    EXPECT_EQ(focus(), nullptr);
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
    // Leaving the editor with Return kept a selected, so adding b makes two, and Return no longer
    // has a single object to open.
    tabView->selectAdd(b);
    EXPECT_FALSE(key("\r"));  // two selected
    only(nullptr);
    EXPECT_FALSE(key("\r"));
    // Escape: with an editor the selection stays; without it goes.
    only(a);
    canvas->activateEditor(event(), editor->asFocusABLE());
    // The editing tool is set so that the return to the select tool on Escape can be seen.
    theTools::setTool(theTools::theEditing);
    EXPECT_TRUE(key(std::string(1, char(27))));
    EXPECT_EQ(focus(), nullptr);
    // One Escape does one thing: the first leaves the editor and keeps a selected, and it takes a
    // second one to clear the selection.
    EXPECT_EQ(tabView->selection->uBound(), 0);
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
    EXPECT_TRUE(key(std::string(1, char(27))));
    EXPECT_TRUE(tabView->selection->uBound() < 0);
    // Backspace and Delete clear the selection as one record.
    for (char k : {char(8), char(127)}) {
        auto x = add("x", 300);
        only(x);
        EXPECT_TRUE(key(std::string(1, k)));
        EXPECT_EQ(tabView->content->has(x), -1);
    }
    EXPECT_FALSE(key(std::string(1, char(127))));  // nothing selected
    // Two records for three key presses, as the last Delete found nothing selected.
    EXPECT_EQ(records().size(), 2u);
    // Digits: 8 left, 7 right, 9 up, 3 down; the others nothing.
    tabView->bounds->becomes(-2000, -2000, 4000, 4000);
    redraw();  // the view learns the canvas's size
    struct Digit {
        char k;
        bool taken;
        int dx, dy;  // the sign of the change of the offsets
    } digits[] = {{'8', true, 1, 0}, {'7', true, -1, 0}, {'9', true, 0, 1},
                  {'3', true, 0, -1}, {'0', false, 0, 0}, {'5', false, 0, 0}};
    for (const auto& d : digits) {
        // The offsets are read before the key, since each digit scrolls on from where the one
        // before it stopped.
        const int32_t sx = tabView->ctx->sx, sy = tabView->ctx->sy;
        EXPECT_EQ(key(std::string(1, d.k)), d.taken) << d.k;
        // Gives 1, 0 or -1, so the test fixes the direction of the scroll and not the length of a
        // step.
        auto sign = [](int32_t v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(tabView->ctx->sx - sx), d.dx) << d.k;
        EXPECT_EQ(sign(tabView->ctx->sy - sy), d.dy) << d.k;
    }
    // Page keys, Home and End, space: taken.
    for (int k : {11, 12, 1, 4, 32}) EXPECT_TRUE(key(std::string(1, char(k)))) << k;
    // The dump keys are always taken; ";" writes only with a selection.
    {
        TraceCatcher traces;
        EXPECT_TRUE(key("."));
        EXPECT_FALSE(traces.lines.empty());
        traces.lines.clear();
        EXPECT_TRUE(key(":"));
        EXPECT_FALSE(traces.lines.empty());
        traces.lines.clear();
        only(nullptr);
        // The key is taken even when there is nothing to write, so a true answer does not mean
        // that a line was traced.
        EXPECT_TRUE(key(";"));
        EXPECT_TRUE(traces.lines.empty());
        only(a);
        EXPECT_TRUE(key(";"));
        EXPECT_EQ(traces.lines.size(), 1u);
    }
    // Arrows and letters go to the content list, which takes none.
    EXPECT_FALSE(key(std::string(1, char(28))));
    EXPECT_FALSE(key("q"));
    // The fixture's view goes back on the canvas in place of the local tabView.
    canvas->theDocument = view;
}

TEST_F(Commands, TheViewExportsAsAPictureAtZoomOneWhateverItsZoom) {
    view->bounds->becomes(0, 0, 200, 100);
    auto a = view->add(Box::make("a", 0, 0, 200, 100));
    a->colour = plat::Color(10, 120, 30);
    for (double z : {1.0, 2.0}) {
        // Zoom and scroll are set to odd values to show two things: the picture does not depend on
        // them, and the export puts them back.
        view->ctx->z = z;
        view->ctx->sx = 17;
        view->ctx->sy = -3;
        plat::PictureRef picture = view->exportAsPNG(event());
        ASSERT_NE(picture, nullptr);
        // A margin of 40 pixels on each side makes 200 + 80 = 280 wide and 100 + 80 = 180 high.
        EXPECT_EQ(picture->Width(), 280);
        EXPECT_EQ(picture->Height(), 180);
        // The box starts right after the margin at (40, 40) and ends at (239, 139). The pixel (39,
        // 39) still belongs to the margin.
        EXPECT_EQ(picture->Graphics()->Pixel(40, 40), a->colour) << z;
        EXPECT_EQ(picture->Graphics()->Pixel(239, 139), a->colour) << z;
        EXPECT_NE(picture->Graphics()->Pixel(39, 39), a->colour) << z;
        EXPECT_DOUBLE_EQ(view->ctx->z, z);
        EXPECT_EQ(view->ctx->sx, 17);
    }
}

TEST_F(Commands, AViewPastThePictureLimitsIsCutIntoPartsWithinThem) {
    // 5080 x 20080 with its margin: a part of that width holds at most
    // 40,000,000 / 5080 = 7874 rows, under the 16,384 a side may have.
    view->bounds->becomes(0, 0, 5000, 20000);
    auto top = view->add(Box::make("top", 0, 0, 5000, 10));
    auto across = view->add(Box::make("across", 100, 7800, 200, 100));  // over the first cut
    auto bottom = view->add(Box::make("bottom", 0, 19990, 5000, 10));
    top->colour = plat::Color(200, 0, 0);
    across->colour = plat::Color(0, 150, 0);
    bottom->colour = plat::Color(0, 0, 200);
    const std::vector<kivView::exportPart> parts = view->exportPartsOfPNG(event());
    // The full height 20080 needs two parts of 7874 rows and a last one with the remaining 4332.
    ASSERT_EQ(parts.size(), 3u);
    const int32_t heights[] = {7874, 7874, 20080 - 2 * 7874};
    for (size_t i = 0; i < parts.size(); ++i) {
        // The parts join without a gap or an overlap, with tops at 0, 7874 and 15748.
        EXPECT_EQ(parts[i].top, i == 0 ? 0 : parts[i - 1].top + parts[i - 1].height);
        EXPECT_EQ(parts[i].height, heights[i]);
    }
    std::vector<plat::Color> first, last;
    ASSERT_TRUE(view->exportAsPNGParts(event(), parts, [&](const plat::PictureRef& p, size_t i) {
        EXPECT_EQ(p->Width(), 5080);
        EXPECT_EQ(p->Height(), heights[i]);
        // Column 150 is x 110 in the view once the margin of 40 is taken off. It crosses all three
        // boxes, so one column is enough to tell them apart.
        first.push_back(p->Graphics()->Pixel(150, 0));
        last.push_back(p->Graphics()->Pixel(150, p->Height() - 1));
        if (i == 0) {
            // Row 45 is y 5 in the view, inside the top box, which covers y 0 to 9.
            EXPECT_EQ(p->Graphics()->Pixel(150, 45), top->colour);
        }
        if (i == 2) {
            // Row 4332 - 45 = 4287 of the last part is row 20035 of the whole, or y 19995 in the
            // view, inside the bottom box.
            EXPECT_EQ(p->Graphics()->Pixel(150, p->Height() - 45), bottom->colour);
        }
        return true;
    }));
    // The box over the first cut: its top rows end the first part, the rest
    // begins the second.
    ASSERT_EQ(first.size(), 3u);
    // The box covers rows 7840 to 7939 of the whole picture, and the cut falls after row 7873, so
    // it shows on both sides of the cut.
    EXPECT_EQ(last[0], across->colour);
    EXPECT_EQ(first[1], across->colour);
    EXPECT_NE(last[1], across->colour);
    // Wider than a picture can be: no part at all.
    view->bounds->becomes(0, 0, 16384, 100);
    // With the margin the width is 16384 + 80 = 16464, past the limit for a side. Parts are cut by
    // height alone, so none could hold it.
    EXPECT_TRUE(view->exportPartsOfPNG(event()).empty());
    // Within the limits: one part, the whole picture.
    view->bounds->becomes(0, 0, 200, 100);
    const auto one = view->exportPartsOfPNG(event());
    ASSERT_EQ(one.size(), 1u);
    // 100 units of height and two margins of 40 make 180, the same height as the picture that
    // exportAsPNG gives for these bounds.
    EXPECT_EQ(one[0].height, 180);
}

TEST_F(Commands, TheHeadOfATextExport) {
    view->setNameOfView("Characters");
    for (int lang : {0, 1}) {
        language() = lang;
        // The words in braces follow the language, while the name of the view is written as it was
        // set.
        EXPECT_EQ(view->makeExportTXTHeader(event()),
                  lang == 0 ? "{TITLE}\n{NAME}\t\nCharacters\n\n" : "{TITRE}\n{NOM}\t\nCharacters\n\n");
    }
    // Sets the shared language back so that later tests find the default texts.
    language() = 0;
}

}  // namespace
}  // namespace docframeTest
