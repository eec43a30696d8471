// The one-line fields of the styles panel over a real story's manuscript, in
// both editions: Command with C, X, V and Z (Shift-Z redoes) act on the field
// that has the keyboard, through the menu bar's shortcuts and through the
// field's own keys alike; while the panel is up the Edit menu is enabled for
// that field, its items act on it, and what would reach the story behind the
// panel (find, the word count, duplicate) waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "app/drelMenubar.h"
#include "canvas/uiCanvas.h"
#include "docframe/bVContext.h"
#include "editing/bClipboard.h"
#include "editing/uiFieldWithMenu.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "panels/stylesDialog.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Menus.h"
#include "platform/base/Strings.h"
#include "testkit/TestSupport.h"

namespace {

// How an editing key reaches the field: the menu bar's shortcut (the Edit
// menu's item), or the key itself handed to the canvas, as where no menu
// takes it.
enum class Way { Shortcut, FieldKey };

class DialogFieldKeys : public programStory::Fixture<::testing::TestWithParam<int32_t>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(GetParam()));
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    }
    void TearDown() override {
        dialog = nullptr;
        programStory::Fixture<::testing::TestWithParam<int32_t>>::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    // A new story, its manuscript shown, the styles panel up through Format >
    // Modify Styles and past its first frame step.
    void showStylesPanel() {
        ASSERT_NO_FATAL_FAILURE(newStory());
        auto m = std::dynamic_pointer_cast<drelEditView>(story->editView);
        ASSERT_TRUE(m && m->thePage);
        story->viewActivate(bVContext::make(m->pID()), nullptr, nullptr, nullptr);
        canvas->activateEditor(canvas->eventDraw, m->thePage->myEditor->asFocusABLE());
        ASSERT_TRUE(plat::testing::pickMenuItem("FormatModifyStyles", -1, window()));
        dialog = std::dynamic_pointer_cast<stylesDialog>(canvas->theDialog);
        ASSERT_TRUE(dialog);
        canvas->drawRemote();
        dialog->nextFrame(canvas->eventDraw);
        ASSERT_EQ(dialog->phase, 1);
    }
    plat::Window* window() { return story->theWindow().get(); }
    bool key(const std::string& k, bool command = false, bool shift = false) {
        plat::InputState held;
        held.command = command;
        held.shift = shift;
        plat::setInputStateForTesting(&held);
        const bool used = canvas->KeyDown(k);
        plat::setInputStateForTesting(nullptr);
        return used;
    }
    // Command with that letter (upper case: with Shift), one way or the other.
    void edit(Way way, char letter) {
        const bool shift = letter >= 'A' && letter <= 'Z';
        const char lower = shift ? char(letter - 'A' + 'a') : letter;
        if (way == Way::Shortcut) {
            EXPECT_TRUE(plat::testing::typeShortcut(std::string("Cmd+") + (shift ? "Shift+" : "") + char(lower - 'a' + 'A'),
                                                    window()))
                << letter;
        } else {
            EXPECT_TRUE(key(std::string(1, letter), true, shift)) << letter;
        }
    }
    void typeIn(const std::string& text) {
        for (int32_t i = 1; i <= plat::Len(text); ++i) ASSERT_TRUE(key(plat::Mid(text, i, 1)));
    }
    static std::string systemClipboardText() {
        plat::Clipboard c;
        return c.Text();
    }
    stylesDialogRef dialog;
};

INSTANTIATE_TEST_SUITE_P(Editions, DialogFieldKeys, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param == 0 ? "English" : "French"; });

TEST_P(DialogFieldKeys, CopyCutPasteUndoAndRedoActOnTheSizeField) {
    ASSERT_NO_FATAL_FAILURE(showStylesPanel());
    const auto field = dialog->fieldSize;
    for (const Way way : {Way::Shortcut, Way::FieldKey}) {
        SCOPED_TRACE(way == Way::Shortcut ? "the menu bar's shortcuts" : "the field's own keys");
        canvas->activateEditor(canvas->eventDraw, field->asFocusABLE());
        ASSERT_EQ(canvas->theEditor, field->asFocusABLE());
        field->selectAll(canvas->eventDraw);
        typeIn("18");
        ASSERT_EQ(field->text(), "18");
        field->selectAll(canvas->eventDraw);
        edit(way, 'c');
        EXPECT_EQ(systemClipboardText(), "18");
        edit(way, 'x');
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(systemClipboardText(), "18");
        edit(way, 'v');
        EXPECT_EQ(field->text(), "18");
        typeIn("0");
        EXPECT_EQ(field->text(), "180");
        // The typing, the paste and the cut are undone one by one, and redone.
        edit(way, 'z');
        EXPECT_EQ(field->text(), "18");
        edit(way, 'z');
        EXPECT_EQ(field->text(), "");
        edit(way, 'z');
        EXPECT_EQ(field->text(), "18");
        edit(way, 'Z');
        EXPECT_EQ(field->text(), "");
        edit(way, 'Z');
        EXPECT_EQ(field->text(), "18");
        // The panel and the story behind it are as they were.
        EXPECT_EQ(canvas->theDialog, dialog);
        EXPECT_EQ(canvas->theEditor, field->asFocusABLE());
        EXPECT_EQ(std::dynamic_pointer_cast<drelEditView>(story->editView)->thePage->story()->length(), 0);
    }
}

TEST_P(DialogFieldKeys, TheEditMenuIsEnabledForTheFieldWhileThePanelIsUp) {
    ASSERT_NO_FATAL_FAILURE(showStylesPanel());
    const auto field = dialog->fieldSize;
    canvas->activateEditor(canvas->eventDraw, field->asFocusABLE());
    field->selectAll(canvas->eventDraw);
    typeIn("20");
    struct Expect {
        const char* item;
        bool enabled;
    };
    auto check = [&](const std::vector<Expect>& expected) {
        for (const Expect& e : expected) EXPECT_EQ(plat::testing::menuItemEnabled(e.item, -1, window()), e.enabled) << e.item;
    };
    // Typed, nothing selected: undo, paste (the clipboard has text) and
    // select all; find, the word count and duplicate wait for the panel.
    {
        plat::Clipboard c;
        c.setText("12");
        c.Close();
    }
    check({{"EditMenu", true},
           {"EditUndo", true},
           {"EditRedo", false},
           {"EditCut", false},
           {"EditCopy", false},
           {"EditPaste", true},
           {"EditSelectAll", true},
           {"EditDuplicate", false},
           {"SearchText", false},
           {"CompterLesMots", false},
           {"FormatMenu", false}});
    // The menu's items act on the field.
    ASSERT_TRUE(plat::testing::pickMenuItem("EditSelectAll", -1, window()));
    check({{"EditCut", true}, {"EditCopy", true}});
    ASSERT_TRUE(plat::testing::pickMenuItem("EditPaste", -1, window()));
    EXPECT_EQ(field->text(), "12");
    ASSERT_TRUE(plat::testing::pickMenuItem("EditUndo", -1, window()));
    EXPECT_EQ(field->text(), "20");
    check({{"EditRedo", true}});
    // Without a field holding the keyboard the Edit menu waits for the panel.
    canvas->activateEditor(canvas->eventDraw, nullptr);
    check({{"EditMenu", false}});
}

}  // namespace
