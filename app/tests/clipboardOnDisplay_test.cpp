// The real program on an X server of its own, without and with a window
// manager: text that another program (xclip, a second X client) puts on the
// desktop's clipboard while the story window keeps the keyboard is what
// Ctrl+V and Edit > Paste put into the page, each time; text copied in the
// story afterwards is pasted again with its styles, as before. The paste
// button lights as soon as another program put text there, without a click
// or a key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OnDisplay.h"
#include "buttons/btnCommands.h"
#include "buttons/btnPanel.h"
#include "canvas/uiList.h"
#include "platform/gui/Clipboard.h"

namespace {

using namespace onDisplay;

// Another program takes the desktop's clipboard with that text: xclip
// stays in the background serving it until another client takes it. It
// has taken it once the X server names another owner.
void otherProgramCopies(const std::string& text) {
    const unsigned long before = plat::testing::clipboardOwner();
    const std::string command = "printf '%s' '" + text + "' | xclip -selection clipboard -i";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(plat::testing::runEventLoopUntil(
        [&] {
            const unsigned long now = plat::testing::clipboardOwner();
            return now != 0 && now != before;
        },
        kAnswerMs))
        << "xclip did not take the clipboard";
}

// Keys typed, then what the program made of them once it handled them.
void keys(const std::string& which) { ASSERT_NO_FATAL_FAILURE(xdoHandled("key " + which)); }
bool textBecomes(const uiTextEditorRef& e, const std::string& text) {
    return plat::testing::runEventLoopUntil([&] { return e->text() == text; }, kAnswerMs);
}

// The story's paste button, among the tool panel's groups of buttons.
btnCutCopyPasteDupRef pasteButton(const uiSpriteRef& in) {
    if (auto b = std::dynamic_pointer_cast<btnCutCopyPasteDup>(in); b && b->which == 3) return b;
    if (auto list = std::dynamic_pointer_cast<uiList>(in))
        for (const uiSpriteRef& s : list->spList)
            if (btnCutCopyPasteDupRef b = pasteButton(s)) return b;
    return nullptr;
}

TEST(ClipboardOnDisplay, ChildPasteTakesWhatAnotherProgramCopiedMeanwhile) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of PasteTakesWhatAnotherProgramCopiedMeanwhile";
    plat::testing::ScratchUserFolders userFolders;
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    plat::Window* w = d->theWindow().get();
    uiCanvasRef canvas = d->theCanvas();
    auto keyboardKept = [&] { return w->isActive() && canvas->hasFocus(); };
    ASSERT_TRUE(plat::testing::runEventLoopUntil(keyboardKept, 5000));
    auto e = m->thePage->myEditor;
    plat::testing::runEventLoopFor(300);
    // Nothing on the clipboard yet: the paste button is off; another
    // program's text lights it, the story window keeping the keyboard.
    btnCutCopyPasteDupRef paste = pasteButton(d->toolbarPanel->btnList);
    ASSERT_TRUE(paste);
    EXPECT_TRUE(paste->inactif);
    otherProgramCopies("lit");
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return !paste->inactif; }, kAnswerMs))
        << "the paste button stays grey";
    ASSERT_TRUE(keyboardKept());
    xdo("type ab", 0);
    textBecomes(e, "ab");
    ASSERT_EQ(e->text(), "ab");
    // Copied in the story: the clipboard is the program's own.
    keys("ctrl+a");
    keys("ctrl+c");
    keys("End");
    std::string expected = "ab";
    const char* copied[] = {"first", "second"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(copied[round]);
        otherProgramCopies(copied[round]);
        ASSERT_TRUE(keyboardKept()) << "the story window lost the keyboard";
        // The paste button has seen the new text by now.
        plat::testing::runEventLoopFor(200);
        const uint64_t readsBefore = plat::Clipboard::reads();
        if (round == 0) {
            keys("ctrl+v");
        } else {
            ASSERT_TRUE(plat::testing::pickMenuItem("EditPaste", -1, w));
        }
        expected += copied[round];
        textBecomes(e, expected);
        EXPECT_EQ(e->text(), expected);
        // One paste, one read of the desktop's clipboard (each read is a
        // round trip to the program that holds it).
        EXPECT_EQ(plat::Clipboard::reads() - readsBefore, 1u);
    }
    // Copied in the story again, it is the program's own text that comes.
    keys("ctrl+a");
    keys("ctrl+c");
    keys("ctrl+End");
    keys("ctrl+v");
    textBecomes(e, expected + expected);
    EXPECT_EQ(e->text(), expected + expected);
    endTheChild();
}

TEST(ClipboardOnDisplay, PasteTakesWhatAnotherProgramCopiedMeanwhile) {
    if (std::system("command -v xclip > /dev/null 2>&1") != 0) GTEST_SKIP() << "xclip is not installed";
    onOwnDisplays("ClipboardOnDisplay.ChildPasteTakesWhatAnotherProgramCopiedMeanwhile", 180);
}

}  // namespace
