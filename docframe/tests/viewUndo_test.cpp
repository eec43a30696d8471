// View contexts and the view's undo records: snapshots, drags, text runs,
// undoable insertion and removal, and the place brought back.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "docframe/kivDocuments.h"
#include "docframe/undoKIV.h"
#include "docframe/viewActivation.h"
#include "editing/uiTextEditor.h"

namespace docframeTest {
namespace {

// A document whose viewActivate does what the story's does: the view named
// by the context becomes current, and the kept state comes back.
class ActivatingDocument : public ViewDocument {
public:
    // Every call is counted before the checks, so a test can tell a call that was turned away from
    // one that never came. The transform and the selection are each optional, and the editor
    // context is ignored here.
    void viewActivate(const bVContextRef& context, const bGContextRef& transform, const kivListRef& selection,
                      const bEContextRef&) override {
        ++calls;
        if (!context || !view || context->viewID != view->pID()) return;
        ++activations;
        pages.push_back(context->pageID);
        if (transform) view->ctx->becomes(transform);
        if (selection) view->selectReplace(selection);
    }
    int calls = 0, activations = 0;
    std::vector<int32_t> pages;
};

// The parameter is the language number, 0 or 1, so every test below runs once in each language,
// and expected labels have to be chosen by language().
class ViewUndo : public DocframeFixture, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        language() = GetParam();
        doc = kivDocument::makeNew<ActivatingDocument>(1);
        canvas = doc->theCanvas();
        view = doc->view;
        canvas->theDocument = view;
    }
    // Undoes SetUp from the inside out: the editor is released while the canvas still has its
    // document, then the canvas lets go of the view, and the base fixture goes last.
    void TearDown() override {
        canvas->activateEditor(event(), nullptr);
        canvas->theDocument = nullptr;
        DocframeFixture::TearDown();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // Gives the content as one string in list order, for example "ab". uBound() is the last index,
    // not a count, so the loop includes it. The cast result is used unchecked: the content may
    // hold only TestObjects.
    std::string names() {
        std::string s;
        for (int32_t i = 0; i <= view->content->uBound(); ++i)
            s += std::dynamic_pointer_cast<TestObject>(view->content->getObj(i))->name;
        return s;
    }
    std::shared_ptr<ActivatingDocument> doc;
    uiCanvasRef canvas;
    TestViewRef view;
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, ViewUndo, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

TEST_P(ViewUndo, ContextsAndActivation) {
    auto a = bVContext::make(5, 2), b = bVContext::make();
    // Copies the values and does not share them: setting b's page to 9 afterwards leaves a's at 2.
    b->becomes(a);
    b->pageID = 9;
    EXPECT_EQ(b->viewID, 5);
    EXPECT_EQ(a->pageID, 2);

    kiv::doViewActivate(event(), bVContext::make(0, bVContext::kKeepPage));
    EXPECT_EQ(doc->calls, 1);
    EXPECT_EQ(doc->activations, 0);  // no view is number 0
    kiv::doViewActivate(event(), bVContext::make(view->pID(), 3));
    EXPECT_EQ(doc->activations, 1);

    plat::Window plain("find", 100, 100);
    auto elsewhere = uiCanvas::make(&plain);
    kiv::doViewActivate(uiEvent::make(elsewhere.get()), bVContext::make(view->pID(), 3));
    EXPECT_EQ(doc->calls, 2);  // nothing for a window that is no document window

    // The plain window is now in front of all others, yet frontDocWindow() passes over it to the
    // document's window, and gives null rather than the plain one once that is hidden.
    plain.show();
    EXPECT_EQ(plat::Window::frontToBack().front(), &plain);
    EXPECT_EQ(kiv::frontDocWindow(), doc->theWindow().get());
    doc->theWindow()->hide();
    EXPECT_EQ(kiv::frontDocWindow(), nullptr);
}

TEST_P(ViewUndo, SnapshotsKeepTheirOwnCopies) {
    auto a = TestObject::make("a");
    view->contentObjectInsert(a, -1);
    view->selectAdd(a);
    view->ctx->sx = 30;
    view->ctx->z = 1.5;
    auto r = std::make_shared<undoKIV>(view);
    r->snapView(event(), view);
    EXPECT_EQ(r->viewInfo->viewID, view->pID());
    EXPECT_EQ(r->viewInfo->pageID, -1);
    EXPECT_EQ(r->ctx->sx, 30);
    EXPECT_EQ(r->sel->getObj(0), a);
    EXPECT_EQ(r->editCtx, nullptr);
    // Changing the view after the snapshot must not reach the record: it still has sx 30 and one
    // selected object (uBound 0).
    view->ctx->sx = 0;
    view->selectClear(event());
    EXPECT_EQ(r->ctx->sx, 30);
    EXPECT_EQ(r->sel->uBound(), 0);

    auto editor = std::make_shared<uiTextEditor>();
    canvas->activateEditor(event(), editor->asFocusABLE());
    ASSERT_EQ(canvas->theEditor, editor->asFocusABLE());
    // A second snapView replaces the first: the record now has the editor and also the current sx
    // of 0, which is why the copy made from it below expects 0 and not 30.
    r->snapView(event(), view);
    ASSERT_TRUE(r->editCtx);
    EXPECT_EQ(r->editCtx->ed.lock(), editor);

    auto inverse = std::make_shared<undoKIV>(view);
    // Copies the place held by another record. The values agree, but the ctx is a separate object,
    // so a later change to one record cannot alter the other.
    inverse->snapREDO(r);
    EXPECT_EQ(inverse->viewInfo->viewID, r->viewInfo->viewID);
    EXPECT_NE(inverse->ctx, r->ctx);
    EXPECT_EQ(inverse->ctx->sx, 0);
    EXPECT_EQ(inverse->editCtx->ed.lock(), editor);
    auto partial = std::make_shared<undoKIV>(view);
    inverse->snapREDO(partial);  // nothing to copy: left alone
    EXPECT_TRUE(inverse->ctx);
    // Only has to return without failing when there is no view; nothing is checked afterwards.
    r->snapView(event(), nullptr);
}

TEST_P(ViewUndo, DragUndoneThenRedone) {
    auto a = TestObject::make("a", 0, 10, 10), b = TestObject::make("b", 0, 50, 50);
    view->contentObjectInsert(a, -1);
    view->contentObjectInsert(b, -1);
    auto drag = undoDrag::make(view);
    drag->snapView(event(), view);
    // The argument is the last index, not a count: 2 gives three slots, 0 gives one and -1 empties
    // all four arrays.
    drag->snapPrepare(2);
    EXPECT_EQ(drag->obj.size(), 3u);
    drag->snapPrepare(-1);
    EXPECT_TRUE(drag->obj.empty() && drag->x.empty() && drag->y.empty() && drag->pos.empty());
    drag->snapPrepare(0);
    // Records where a stood before the drag. The new place is never given to the record, so undo
    // has to pick up (100, 200) and the order "ba" from the view itself for redo to bring them
    // back.
    drag->snapThis(0, 0, a, 10, 10);
    drag->undoDescription = "Drag";
    // The drag moved a to (100, 200) and in front.
    a->moveTo(100, 200);
    view->contentObjectReorder(a, 1);
    undos::doAdd(event(), drag);
    undos::doUndo(event());
    EXPECT_EQ(a->loc->x, 10);
    EXPECT_EQ(names(), "ab");
    ASSERT_TRUE(doc->undoMem()->redoPossible());
    EXPECT_EQ(doc->undoMem()->redoGetText(event()), "Drag");
    undos::doRedo(event());
    EXPECT_EQ(a->loc->x, 100);
    EXPECT_EQ(a->loc->y, 200);
    EXPECT_EQ(names(), "ba");
    EXPECT_GE(doc->activations, 2);
}

TEST_P(ViewUndo, TextRunsGatherInTextOrder) {
    auto abc = textObj::make();
    abc->addQuick("abc", nullptr, nullptr);
    auto back = undoTextEdit::make(nullptr);
    // Positions count from 1. Each deletion lies before the last one, so its character goes in
    // front: "c", "bc", "abc", and ch follows down to 1. The text can stay uncut, since a
    // Backspace at the end does not move the characters before it.
    for (int32_t p : {3, 2, 1}) back->keyDel(p, abc);  // three Backspaces from the end
    EXPECT_EQ(back->deled->xtractData(""), "abc");
    EXPECT_EQ(back->ch, 1);

    auto forward = undoTextEdit::make(nullptr);
    forward->ch = 1;
    auto t = textObj::make();
    t->addQuick("abc", nullptr, nullptr);
    for (int i = 0; i < 3; ++i) {
        // keyDel reads the character from the text, so it must run before the cut. The position
        // stays at 1, so characters are appended: "a", "ab", "abc".
        forward->keyDel(1, t);  // forward Delete at the caret, the text before each deletion
        t->cut(1, 1);
    }
    EXPECT_EQ(forward->deled->xtractData(""), "abc");
    EXPECT_EQ(forward->ch, 1);

    auto typed = undoTextEdit::make(nullptr);
    typed->ch = 5;
    auto xy = textObj::make();
    xy->addQuick("abcdxy", nullptr, nullptr);
    // Unlike keyDel, keyAdd is given the text with the typed characters already in it: 5 is x and
    // 6 is y. ch stays at the start of the run.
    typed->keyAdd(5, xy);
    typed->keyAdd(6, xy);
    EXPECT_EQ(typed->added->xtractData(""), "xy");
    EXPECT_EQ(typed->ch, 5);

    TraceCatcher traces;
    undoTextEdit::make(nullptr)->dump();
    EXPECT_EQ(traces.lines, (std::vector<std::string>{"*** undo text edit ***", "CH == 0", "reg? False", "*** *** ***"}));
}

TEST_P(ViewUndo, InsertionsAndRemovalsAreOneStepEach) {
    auto a = TestObject::make("A"), b = TestObject::make("B"), c = TestObject::make("C");
    b->dontSelect = true;
    view->actionInsertMany(event(), {a, b, c}, "");
    EXPECT_EQ(names(), "ABC");
    // Just one object is selected after the insertion, the last of the list.
    ASSERT_EQ(view->selection->uBound(), 0);
    EXPECT_EQ(view->selection->getObj(0), c);
    // An empty description makes the view build the label from the number of objects and the
    // language; a text such as "Mine" below is used as it is.
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), language() == 0 ? "New 3 Objects" : "Créer 3 objets");
    EXPECT_TRUE(doc->changed());

    auto d = TestObject::make("D"), e = TestObject::make("E");
    view->actionInsert(event(), d, "");
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), language() == 0 ? "New Object" : "Créer un objet");
    view->actionInsert(event(), e, "Mine");
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), "Mine");
    EXPECT_EQ(names(), "ABCDE");

    // Indexes 3 and 1, selected in that order: undo restores the former order.
    view->selectReplace(kivList::make());
    view->selectAdd(d);
    view->selectAdd(b);
    view->selectAdd(a);
    // The removal order is D, B, but undo cannot simply insert in that order: D at 3 in "ACE"
    // gives "ACED", then B at 1 gives "ABCED". Lower indexes have to go back first: "ABCE", then
    // "ABCDE".
    view->actionRemoveMany(event(), {d, b}, "");
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), language() == 0 ? "Delete 2 Objects" : "Effacer 2 objets");
    EXPECT_EQ(names(), "ACE");
    EXPECT_EQ(view->selection->has(d), -1);  // removed objects leave the selection
    EXPECT_FALSE(d->selected());
    EXPECT_EQ(view->selection->has(a), 0);
    undos::doUndo(event());
    EXPECT_EQ(names(), "ABCDE");
    undos::doRedo(event());
    EXPECT_EQ(names(), "ACE");
    undos::doUndo(event());
    EXPECT_EQ(names(), "ABCDE");

    view->actionRemoveMany(event(), {a, c, e}, "");
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), language() == 0 ? "Delete 3 Objects" : "Effacer 3 objets");
    view->actionRemove(event(), b, "");
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), language() == 0 ? "Delete Object" : "Effacer un objet");
    // Empty lists add no undo step, so the label of the last real removal is still on top.
    view->actionInsertMany(event(), {}, "");
    view->actionRemoveMany(event(), {}, "");
    EXPECT_EQ(doc->undoMem()->undoGetText(event()), language() == 0 ? "Delete Object" : "Effacer un objet");
}

TEST_P(ViewUndo, EachUndoFlipsTheRecordAndKeepsItsLabelAndPlace) {
    auto a = TestObject::make("a");
    view->ctx->sx = 70;
    auto record = undoInsert::make(view, true);
    // Taken before the insertion and while sx is 70, because the record must hold the place to
    // return to. sx is set to 0 further down so that its return can be seen.
    record->snapView(event(), view);
    record->undoDescription = "Add";
    view->contentObjectInsert(a, -1);
    record->obj.push_back(a);
    // pos runs parallel to obj: the object at the same index went in at this place in the content.
    record->pos.push_back(0);
    view->ctx->sx = 0;

    auto first = std::dynamic_pointer_cast<undoInsert>(view->undo(event(), record));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->wasInsertAction);
    EXPECT_EQ(names(), "");
    EXPECT_EQ(view->ctx->sx, 70);  // the place came back
    auto second = std::dynamic_pointer_cast<undoInsert>(view->undo(event(), first));
    EXPECT_TRUE(second->wasInsertAction);
    EXPECT_EQ(names(), "a");
    auto third = std::dynamic_pointer_cast<undoInsert>(view->undo(event(), second));
    EXPECT_FALSE(third->wasInsertAction);
    EXPECT_EQ(third->undoDescription, "Add");
    // The place is handed on from record to record. A fresh snapshot at each undo would swap 0 and
    // 70 back and forth and leave 0 here.
    EXPECT_EQ(third->ctx->sx, 70);

    // A record of another kind: none, and the focus goes.
    auto editor = std::make_shared<uiTextEditor>();
    // An editor is made active first, so that the check at the end shows the focus being dropped
    // even though undo returns no record.
    canvas->activateEditor(event(), editor->asFocusABLE());
    EXPECT_EQ(view->undo(event(), undoContext::make(view)), nullptr);
    EXPECT_EQ(view->undo(event(), undoTextEdit::make(view)), nullptr);
    EXPECT_EQ(canvas->theEditor, nullptr);
}

}  // namespace
}  // namespace docframeTest
