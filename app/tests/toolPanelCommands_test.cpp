// The command buttons of a real story window's tool panel (cut, copy, paste,
// delete, undo and redo), in both editions: at each tick they light for what
// holds the keyboard, the manuscript page's editor or a card field's editor,
// else for the view shown (the book layout with a page selected), and a
// click acts on that one only; undo and redo follow the story's own stack
// and grey once everything is undone, or while the story's idea dialog is
// over the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramStory.h"
#include "buttons/btnCommands.h"
#include "canvas/uiList.h"
#include "cards/kivField.h"
#include "editing/bClipboard.h"
#include "editing/uiTextEditor.h"
#include "editing/undoStack.h"
#include "ideas/hazDialog.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Clipboard.h"

namespace {

const char* const kToolPanelA4 = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300";

// The story's buttons, found among the tool panel's groups.
void collectPanelButtons(const uiSpriteRef& in, std::vector<btnCutCopyPasteDupRef>& clip,
                         std::vector<btnUndoRedoRef>& undo) {
    if (auto b = std::dynamic_pointer_cast<btnCutCopyPasteDup>(in)) clip.push_back(b);
    if (auto b = std::dynamic_pointer_cast<btnUndoRedo>(in)) undo.push_back(b);
    if (auto list = std::dynamic_pointer_cast<uiList>(in))
        for (const uiSpriteRef& s : list->spList) collectPanelButtons(s, clip, undo);
}

class ToolPanelCommands : public programStory::Fixture<::testing::TestWithParam<int32_t>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), true));
        // The desktop's clipboard holds nothing a paste would bring.
        plat::Clipboard desktop;
        desktop.AddRawData("", "none");
        desktop.Close();
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        canvas = story->theCanvas();
        collectPanelButtons(story->toolbarPanel->btnList, clip, undoRedo);
        ASSERT_EQ(clip.size(), 4u);  // cut, copy, paste, delete
        ASSERT_EQ(undoRedo.size(), 2u);
        page = std::dynamic_pointer_cast<drelEditView>(story->editView)->thePage;
        ASSERT_TRUE(page);
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // Which of cut, copy, paste, delete are lit after a tick.
    std::string litAfterTick() {
        std::string s;
        for (const auto& b : clip) {
            b->nextFrame(event());
            s += b->inactif ? '-' : char('0' + b->which);
        }
        return s;
    }
    std::string undoAfterTick() {
        std::string s;
        for (const auto& b : undoRedo) {
            b->nextFrame(event());
            s += b->inactif ? '-' : (b->isUndoBtn ? 'u' : 'r');
        }
        return s;
    }
    void click(int32_t which) {
        for (const auto& b : clip)
            if (b->which == which) b->action(event(), b, plat::Variant());
    }
    void clickUndo(bool undo) {
        for (const auto& b : undoRedo)
            if (b->isUndoBtn == undo) b->action(event(), b, plat::Variant());
    }
    // The manuscript shown, its page's editor holding the keyboard with
    // characters from..to selected (from == to: the caret alone).
    void pageEditorSelects(int32_t from, int32_t to) {
        drelEditViewRef m = std::dynamic_pointer_cast<drelEditView>(story->editView);
        story->viewActivate(m->viewInfo(), nullptr, nullptr, nullptr);
        auto e = page->myEditor;
        canvas->activateEditor(event(), e->asFocusABLE());
        e->chBegin->setCH(from);
        e->chEnd->setCH(to);
        e->chEnd->inactive = from == to;
        e->checkLocatorRefresh();
    }
    std::string pageText() { return page->myEditor->text(); }
    // The page's text is that one (the demo's text is long: a failure shows
    // only how each begins).
    ::testing::AssertionResult pageHolds(const std::string& expected) {
        const std::string now = pageText();
        if (now == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page begins \"" << now.substr(0, 40) << "\", not \""
                                             << expected.substr(0, 40) << "\"";
    }

    std::vector<btnCutCopyPasteDupRef> clip;
    std::vector<btnUndoRedoRef> undoRedo;
    drelPageRef page;
};

TEST_P(ToolPanelCommands, TheyLightForAndActOnWhatHoldsTheKeyboard) {
    const std::string text = pageText();
    ASSERT_GT(text.size(), 20u);
    {
        SCOPED_TRACE("the page's editor, its caret alone");
        pageEditorSelects(3, 3);
        EXPECT_EQ(litAfterTick(), "----");
    }
    std::string afterCut;
    {
        SCOPED_TRACE("the page's editor, four characters selected");
        pageEditorSelects(1, 5);
        EXPECT_EQ(litAfterTick(), "12-5");
        // Cut: the page loses them, the clipboard has them and the paste
        // button lights; the paste puts them back where they were.
        click(1);
        afterCut = pageText();
        EXPECT_EQ(afterCut.size() + 4, text.size()) << afterCut;
        EXPECT_EQ(litAfterTick(), "--3-");
        click(3);
        EXPECT_TRUE(pageHolds(text));
    }
    {
        SCOPED_TRACE("a card field's editor");
        canvas->activateEditor(event(), nullptr);
        story->zoneGo(1);
        auto field = std::dynamic_pointer_cast<kivField>(story->projectSheet()->findSheetField("tplTit"));
        ASSERT_TRUE(field);
        field->setValue("Le dragon");
        story->selectAndOpenEditor(event(), field);
        auto fieldEditor = std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor);
        ASSERT_TRUE(fieldEditor);
        ASSERT_NE(fieldEditor, std::static_pointer_cast<uiTextEditor>(page->myEditor));
        fieldEditor->chBegin->setCH(fieldEditor->srcLength);
        fieldEditor->chEnd->setCH(fieldEditor->srcLength);
        fieldEditor->chEnd->inactive = true;
        fieldEditor->checkLocatorRefresh();
        EXPECT_EQ(litAfterTick(), "--3-");  // the cut text is still there to paste
        fieldEditor->selectAll(event());
        EXPECT_EQ(litAfterTick(), "1235");
        click(5);  // delete: the field's text goes, the page keeps its own
        EXPECT_EQ(fieldEditor->text(), "");
        EXPECT_TRUE(pageHolds(text));
        EXPECT_EQ(litAfterTick(), "--3-");
        canvas->activateEditor(event(), nullptr);
    }
    {
        SCOPED_TRACE("the book layout, no editor");
        plat::testing::answerNextPageSetups({{true, kToolPanelA4, 0}});
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        layout->selectClear(event());
        EXPECT_EQ(litAfterTick(), "--3-");
        layout->selectPage(event(), 1);
        EXPECT_EQ(litAfterTick(), "1235");
        // Copy: the clipboard holds the view's page, for a view of its kind.
        click(2);
        EXPECT_EQ(kiv::theClipboard->cViewCode, layout->codeOfView);
        EXPECT_EQ(kiv::theClipboard->cObj.size(), 1u);
        EXPECT_TRUE(pageHolds(text));
    }
    {
        SCOPED_TRACE("no view and no editor");
        canvas->theDocument = nullptr;
        const std::string before = litAfterTick();
        click(2);
        click(5);
        EXPECT_EQ(litAfterTick(), before);  // the tick leaves them as they were
        EXPECT_TRUE(pageHolds(text));
        canvas->theDocument = layout;
    }
}

TEST_P(ToolPanelCommands, UndoAndRedoFollowTheStorysStack) {
    const std::string text = pageText();
    ASSERT_TRUE(story->undoMem()->undoStack_.empty());
    EXPECT_EQ(undoAfterTick(), "--");
    pageEditorSelects(1, 5);
    click(1);
    const std::string afterCut = pageText();
    ASSERT_FALSE(pageHolds(text));
    EXPECT_EQ(undoAfterTick(), "u-");
    pageEditorSelects(1, 1);
    click(3);
    ASSERT_TRUE(pageHolds(text));
    EXPECT_EQ(undoAfterTick(), "u-");
    clickUndo(true);
    EXPECT_TRUE(pageHolds(afterCut));
    EXPECT_EQ(undoAfterTick(), "ur");
    clickUndo(true);
    EXPECT_TRUE(pageHolds(text));
    EXPECT_EQ(undoAfterTick(), "-r");  // everything undone
    clickUndo(false);
    EXPECT_TRUE(pageHolds(afterCut));
    EXPECT_EQ(undoAfterTick(), "ur");

    // The story's idea dialog over the window greys them all; once it is
    // put away, each takes its state again.
    auto ideas = std::dynamic_pointer_cast<hazDialog>(story->hazPanel);
    ASSERT_TRUE(ideas);
    ideas->screenGrabControl(event());
    ASSERT_TRUE(canvas->theDialog);
    EXPECT_EQ(undoAfterTick(), "--");
    EXPECT_EQ(litAfterTick(), "----");
    ideas->screenRelease(event());
    ASSERT_FALSE(canvas->theDialog);
    EXPECT_EQ(undoAfterTick(), "ur");

    // A canvas in no story's window: nothing to undo or redo there.
    plat::Window other("other", 200, 100);
    uiCanvasRef elsewhere = uiCanvas::make(&other);
    for (const auto& b : undoRedo) {
        b->nextFrame(uiEvent::make(elsewhere.get()));
        EXPECT_TRUE(b->inactif);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ToolPanelCommands, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

}  // namespace
