// Selection snapshots: taken, copied and applied again.
#include "editor_fixture.h"

#include "editing/bEContext.h"
#include "text/tests/TextTestSupport.h"

using namespace edtest;

namespace {

// Takes snapshots of an editor's selection, moves the selection elsewhere and applies them again.
// The fixture shows a text of two paragraphs and makes its editor active; select() then sets both
// ends, and each test builds a bEContext from that state. What a snapshot holds must stay apart
// from the editor's locators and from its copies.
class Snapshot : public EditorCanvas {
protected:
    void SetUp() override {
        EditorCanvas::SetUp();
        e = show(plainText({"say hello world", "and more"}, 0));
        canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
    }
    void select(int32_t a, int32_t b) {
        e->chBegin->setCH(a);
        e->chEnd->setCH(b);
        // Equal ends leave a bare caret: select(3, 3) selects nothing, and a snapshot taken then
        // has an inactive end.
        e->selectText(canvas->eventDraw, e->chBegin, e->chEnd);
        canvas->drawRemote();
    }
    RecordingEditorRef e;
};

TEST_F(Snapshot, ApplyingBringsBackTheSelectionOrItsAbsence) {
    select(5, 10);
    bEContext withRange(e);
    EXPECT_EQ(withRange.ed.lock(), e);
    select(3, 3);
    ASSERT_FALSE(e->isSomethingSelected());
    bEContext none(e);
    EXPECT_TRUE(none.chEnd->inactive);
    select(12, 20);
    // Cleared after the last select(), which draws, so that whatever shows up below comes from the
    // two apply() calls.
    e->hooks.clear();
    canvas->redrawNeeded = false;
    none.apply(e);
    EXPECT_EQ(selection(e), "3");
    withRange.apply(e);
    EXPECT_EQ(selection(e), "5..10");
    // No hook, no redraw, no change of the active editor.
    EXPECT_TRUE(e->hooks.empty());
    EXPECT_FALSE(canvas->redrawNeeded);
    // Drawn again where a fresh placing puts them.
    canvas->drawRemote();
    auto fresh = textLocator::make();
    e->char2Loc(10, fresh);
    EXPECT_EQ(e->chEnd->x, fresh->x);
}

TEST_F(Snapshot, TheSnapshotsLocatorsAreItsOwn) {
    select(5, 10);
    bEContext s(e);
    EXPECT_NE(s.chBegin, e->chBegin);
    select(2, 4);
    EXPECT_EQ(s.chBegin->ch, 5);
    s.apply(e);
    // Moved after apply(): the editor's end must stay at 10, so applying may not hand over the
    // snapshot's own locator.
    s.chEnd->ch = 14;
    EXPECT_EQ(e->chEnd->ch, 10);
    bEContext copy;
    EXPECT_TRUE(copy.ed.expired());
    copy.becomes(std::make_shared<bEContext>(s));
    EXPECT_EQ(copy.ed.lock(), e);
    EXPECT_NE(copy.chBegin, s.chBegin);
    copy.chBegin->ch = 1;
    EXPECT_EQ(s.chBegin->ch, 5);
    EXPECT_THROW(s.snap(nullptr), plat::NilObjectException);
    EXPECT_THROW(s.apply(nullptr), plat::NilObjectException);
}

TEST_F(Snapshot, ADumpFramesTheTwoLocators) {
    select(5, 10);
    bEContext s(e);
    texttest::TraceCapture capture;
    s.dump();
    ASSERT_EQ(capture.rows.size(), 4u);
    EXPECT_EQ(capture.rows[0], "******--bEContext--");
    EXPECT_EQ(capture.rows[1], s.chBegin->toStr());
    EXPECT_EQ(capture.rows[2], s.chEnd->toStr());
    EXPECT_EQ(capture.rows[3], "******-------------");
}

}  // namespace
