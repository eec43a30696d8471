// The real program on an X server of its own, without and with a window
// manager, with the system's real file dialogs: Ctrl, held for the
// shortcut that brings a dialog up (Save As by Ctrl+S, Open by Ctrl+O) or
// pressed inside it (Ctrl+A in the Open dialog's name field, over the
// styles panel), lends no tool to the story. While the dialog is up the
// palette shows the writer's own tool, and after it the next click in the
// page and the letters typed go into the page. Ten rounds of each.
#include <gtest/gtest.h>

#include <string>

#include "OnDisplay.h"
#include "docframe/theTools.h"
#include "foundation/bRect.h"
#include "foundation/mathAndGraphics.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "panels/stylesDialog.h"
#include "platform/FileDialogs.h"

namespace {

using namespace onDisplay;

class ToolBehindDialogs : public ::testing::Test {
protected:
    plat::testing::ScratchUserFolders userFolders;
};

struct Round {
    const char* what;
    const char* shortcut;
    bool stylesPanel;  // the styles panel up first, Ctrl+A typed in the dialog
};

TEST_F(ToolBehindDialogs, ChildTheWritersToolStaysWhileADialogIsUp) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheWritersToolStaysWhileADialogIsUp";
    // The system's own dialogs, not the test's answers.
    plat::setFileDialogHandler(nullptr);
    auto d = startWithAStory();
    ASSERT_TRUE(d);
    uiCanvasRef canvas = d->theCanvas();
    d->zoneGo(5);
    auto m = std::dynamic_pointer_cast<drelEditView>(d->editView);
    ASSERT_TRUE(m);
    uiTextEditorRef editor = m->thePage->myEditor;
    canvas->activateEditor(canvas->eventDraw, editor->asFocusABLE());
    plat::testing::runEventLoopFor(300);
    // The writer's tool: the one the page is typed with.
    const uiSpriteRef own = theTools::curTool();
    ASSERT_TRUE(own);
    // A point of the page's first line, for the click after the dialog.
    bRectRef line = bRect::make();
    line->becomes(m->thePage->getBounds());
    mathAndGraphics::world2pixRect(line, m->ctx);
    const ScreenPoint inPage = onScreen(canvas, line->centerX(), line->y() + 12);

    std::string typed;
    for (const Round& r : {Round{"Save As", "ctrl+s", false}, Round{"Open", "ctrl+o", false},
                           Round{"Open over the styles panel", "ctrl+o", true}}) {
        for (int round = 1; round <= 10; ++round) {
            SCOPED_TRACE(std::string(r.what) + ", round " + std::to_string(round));
            xdo(mouseTo(inPage), 100);
            xdo("type x", 300);  // right after typing in the page
            typed += "x";
            if (r.stylesPanel) {
                ASSERT_TRUE(plat::testing::pickMenuItem("FormatModifyStyles", -1, d->theWindow().get()));
                plat::testing::runEventLoopFor(400);
                ASSERT_TRUE(canvas->theDialog);
            }
            bool wasUp = false;
            plat::testing::whenADialogIsUp([&] {
                wasUp = true;
                plat::testing::runEventLoopFor(400);
                EXPECT_EQ(theTools::curTool(), own) << "while the dialog is up";
                if (r.stylesPanel) {
                    xdo("key ctrl+a", 400);
                    EXPECT_EQ(theTools::curTool(), own) << "after Ctrl+A in the dialog";
                }
                xdo("key Escape", 400);
                // Escape did not reach the dialog: it is cancelled all the same.
                EXPECT_FALSE(plat::testing::aDialogIsUp()) << "Escape did not reach the dialog";
                plat::testing::cancelTheDialog();
            });
            xdo("key " + std::string(r.shortcut), 1200);
            EXPECT_TRUE(wasUp);
            // The styles panel closed as its Cancel does.
            if (auto panel = std::dynamic_pointer_cast<stylesDialog>(canvas->theDialog)) {
                panel->close(canvas->eventDraw);
                plat::testing::runEventLoopFor(300);
            }
            EXPECT_FALSE(canvas->theDialog);
            EXPECT_EQ(theTools::curTool(), own) << "after the dialog";
            // The next click and the letters typed act with the writer's tool.
            xdo(mouseTo(inPage), 100);
            xdo("click 1", 400);
            xdo("type y", 400);
            typed += "y";
            EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
            const std::string text = editor->text();
            EXPECT_EQ(text.size(), typed.size()) << text;
            if (::testing::Test::HasFailure()) endTheChild();
        }
    }
    endTheChild();
}

TEST_F(ToolBehindDialogs, TheWritersToolStaysWhileADialogIsUp) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    onOwnDisplays("ToolBehindDialogs.ChildTheWritersToolStaysWhileADialogIsUp", 400);
}

}  // namespace
