// The document's text editor: typing, deleting and undoing as records of the
// document's undo stack, with the place of the edit brought back.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "docframe/kivTextEditor.h"
#include "editing/bClipboard.h"
#include "platform/gfx/Picture.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace docframeTest {
namespace {

// Drives a text editor holding "Le loup" with key events and commands, then compares its text,
// caret and undo records with what is expected. The fixture builds the editor over a laid out text
// and makes it the canvas's active editor, so the keys land in it and its edits become records of
// the document's undo stack. The tests run twice, with the language set to 0 and to 1, and labels
// are compared through T(). Undo and redo are called through the event, not through the editor, so
// they must find the record and the view by themselves.
class TextEditing : public ViewFixture, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        ViewFixture::SetUp();
        language() = GetParam();
        // The graphics is global to the program: the old one is kept here so that TearDown can put
        // it back, and the new one is in place before the text below is laid out.
        previous = textUtils::PRIVbGraphics;
        auto m = bGraphics::make();
        m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
        textUtils::PRIVbGraphics = m;
        auto t = textPresenter::make();
        t->addQuickStr(t->addPrep(nullptr), "Le loup", nullptr);
        t->setWrapAndWidth(300, true);
        t->recalcAfter(true);
        editor = kivTextEditor::make(t, bPoint::make(10, 30), 1);
        ev = event();
        canvas->activateEditor(ev, editor->asFocusABLE());
    }
    void TearDown() override {
        // The editor is left first, while the canvas and the test's own graphics are still there.
        canvas->activateEditor(ev, nullptr);
        textUtils::PRIVbGraphics = previous;
        ViewFixture::TearDown();
    }
    std::string text() { return editor->text(); }
    // Sends one key event per byte, so it only suits plain ASCII. A key of several characters,
    // such as the page break below, has to go to keyDown directly.
    void type(const std::string& keys) {
        for (char k : keys) editor->keyDown(ev, std::string(1, k));
    }
    void backspace(int n) {
        for (int i = 0; i < n; ++i) editor->keyDown(ev, std::string(1, char(8)));
    }
    undoStackRef stack() { return doc->undoMem(); }
    bGraphicsRef previous;
    kivTextEditorRef editor;
    uiEventRef ev;
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextEditing, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

TEST_P(TextEditing, TypingIsOneRecordFromItsFirstKey) {
    ASSERT_TRUE(editor->toolSheep);
    type("a");
    // The record is on the stack after the first key, without waiting for the editor to be left;
    // the later keys extend it, so the count stays at 1.
    EXPECT_EQ(stack()->undoStack_.size(), 1u);
    EXPECT_EQ(stack()->undoGetText(ev), T("undoTyp"));
    type("bc");
    EXPECT_EQ(stack()->undoStack_.size(), 1u);
    EXPECT_EQ(text(), "Le loupabc");
    EXPECT_TRUE(doc->changed());
    undos::doUndo(ev);
    EXPECT_EQ(text(), "Le loup");
    // Caret positions count from 1: "Le loup" has seven characters, so 8 stands after the last
    // one, and 11 after the three typed letters.
    EXPECT_EQ(editor->chBegin->ch, 8);
    // Undoing the only edit also takes back the document's changed state.
    EXPECT_FALSE(doc->changed());
    undos::doRedo(ev);
    EXPECT_EQ(text(), "Le loupabc");
    EXPECT_EQ(editor->chBegin->ch, 11);
}

TEST_P(TextEditing, DeletionsAreTheirOwnRecordAndSaySo) {
    type("ab");
    // These remove just what was typed, yet they don't shrink the typing record: a second record
    // is pushed, and two undos are needed to get back to "Le loup".
    backspace(2);
    EXPECT_EQ(stack()->undoStack_.size(), 2u);
    EXPECT_EQ(stack()->undoGetText(ev), T("undoDel"));
    undos::doUndo(ev);
    EXPECT_EQ(text(), "Le loupab");
    undos::doUndo(ev);
    EXPECT_EQ(text(), "Le loup");

    // Backspaces then typing: the deletion keeps its label, the typing is new.
    canvas->activateEditor(ev, nullptr);
    canvas->activateEditor(ev, editor->asFocusABLE());
    backspace(3);
    type("x");
    // Guards the next line: with fewer than two records the unsigned size() - 2 would wrap round
    // and index outside the stack.
    ASSERT_GE(stack()->undoStack_.size(), 2u);
    EXPECT_EQ(stack()->undoStack_[stack()->undoStack_.size() - 2]->undoDescription, T("undoDel"));
    EXPECT_EQ(stack()->undoGetText(ev), T("undoTyp"));
    EXPECT_EQ(text(), "Le lx");
}

TEST_P(TextEditing, SelectionsAreReplacedOrDeletedAsOneRecord) {
    editor->selectAll(ev);
    type("x");
    canvas->activateEditor(ev, nullptr);
    // The same key that gives a typing record at a bare caret gives a replacement when it lands on
    // a selection.
    EXPECT_EQ(stack()->undoGetText(ev), T("undoRep"));
    EXPECT_EQ(text(), "x");
    undos::doUndo(ev);
    EXPECT_EQ(text(), "Le loup");

    canvas->activateEditor(ev, editor->asFocusABLE());
    editor->selectAll(ev);
    // One backspace on the selection takes away the seven characters at once, as one deletion
    // record.
    backspace(1);
    EXPECT_EQ(stack()->undoGetText(ev), T("undoDel"));
    EXPECT_EQ(text(), "");
    undos::doUndo(ev);
    EXPECT_EQ(text(), "Le loup");
}

// Edits from a caret or a selection of "Le loup", each undone then redone:
// the text and the caret after each step, and the record's label.
TEST_P(TextEditing, EditsAreUndoneToTheLetterAndRedone) {
    struct Case {
        const char* name;
        int32_t caret, other;  // other: the selection's other end (the caret's position: none)
        std::vector<std::string> keys;  // "cut": the Cut command
        const char* edited;
        const char* label;
        int32_t undoneCaret;
        int32_t redoneCaret;
    };
    const std::string del(1, char(127)), left(1, char(28));
    // In the arrow case two steps left take the caret from 8 to 6, between "o" and "u", so "xy"
    // gives "Le loxyup"; undo returns to 6 and redo to 8. Three Deletes at 1 remove "Le "; undo
    // leaves the caret after the restored characters, at 4, and redo at 1.
    const Case cases[] = {
        {"a word selected from its end to its start, then cut", 8, 4, {"cut"}, "Le ", "undoCut", 8, 4},
        {"a page break", 4, 4, {"\r\f"}, "Le \r\floup", "undoTyp", 4, 6},
        {"three forward Deletes at one caret", 1, 1, {del, del, del}, "loup", "undoDel", 4, 1},
        {"an arrow, then typing", 8, 8, {left, left, "x", "y"}, "Le loxyup", "undoTyp", 6, 8},
    };
    auto clipboard = kiv::theClipboard;
    // Cut writes to a global clipboard, so the table works on one of its own and the former one is
    // put back after the loop.
    kiv::theClipboard = bClipboard::make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the text is reset between cases; the undo stack keeps growing, which is why the
        // checks look at its top record and not at its size.
        editor->src->becomesWith("Le loup", nullptr);
        editor->chBegin->setCH(c.caret);
        editor->chEnd->setCH(c.other);
        editor->selectText(ev, editor->chBegin, editor->chEnd);
        for (const std::string& k : c.keys) {
            if (k == "cut") editor->clipCut(ev);
            else editor->keyDown(ev, k);
        }
        EXPECT_EQ(text(), c.edited);
        EXPECT_EQ(stack()->undoGetText(ev), T(c.label));
        undos::doUndo(ev);
        EXPECT_EQ(text(), "Le loup");  // a page break leaves no CR or form feed
        EXPECT_EQ(editor->chBegin->ch, c.undoneCaret);
        undos::doRedo(ev);
        EXPECT_EQ(text(), c.edited);
        EXPECT_EQ(editor->chBegin->ch, c.redoneCaret);
        // The next case sends its keys to an active editor, whatever undo and redo left in focus.
        canvas->activateEditor(ev, editor->asFocusABLE());
    }
    kiv::theClipboard = clipboard;
}

// Two views; activating a context makes its view the canvas's document layer.
class TwoViews : public ViewDocument {
public:
    void linkStuff() override {
        ViewDocument::linkStuff();
        other = kivView::make<TestView>(depot->asIDsystem("OTHER"));
    }
    // Compares the context's view identifier with those of the two views. A null context, or one
    // of another view, leaves the canvas as it is.
    void viewActivate(const bVContextRef& context, const bGContextRef&, const kivListRef&, const bEContextRef&) override {
        if (!context) return;
        for (const TestViewRef& v : {view, other})
            if (v->pID() == context->viewID) theCanvas()->theDocument = v;
    }
    TestViewRef other;
};

TEST_P(TextEditing, UndoFromAnotherViewBringsTheEditsViewBack) {
    auto twin = kivDocument::makeNew<TwoViews>(2);
    auto c = twin->theCanvas();
    c->theDocument = twin->view;
    auto e = uiEvent::make(c.get());
    c->activateEditor(e, editor->asFocusABLE());
    editor->keyDown(e, "!");
    c->activateEditor(e, nullptr);
    // The canvas is moved to the second view before the undo, so the first view can only come back
    // through the record.
    c->theDocument = twin->other;
    undos::doUndo(e);
    EXPECT_EQ(text(), "Le loup");
    EXPECT_EQ(c->theDocument, twin->view);  // the view of the edit
    undos::doRedo(e);
    EXPECT_EQ(text(), "Le loup!");
    EXPECT_EQ(c->theDocument, twin->other);  // the view current at the undo
    c->theDocument = nullptr;
}

TEST_P(TextEditing, TwoClicksPushNothingAndAForeignRecordIsRefused) {
    canvas->activateEditor(ev, nullptr);
    canvas->activateEditor(ev, editor->asFocusABLE());
    EXPECT_TRUE(stack()->undoStack_.empty());
    // A record of another class is answered with null. Without a document layer on the canvas the
    // editor's own kind of record gets null too, and a mouse press is not taken.
    EXPECT_EQ(editor->undo(ev, undoInsert::make(view, true)), nullptr);
    canvas->theDocument = nullptr;
    EXPECT_EQ(editor->undo(ev, undoTextEdit::make(editor)), nullptr);
    EXPECT_FALSE(editor->mouseDown(ev));
}

}  // namespace
}  // namespace docframeTest
