// The real program on an X server of its own, without and with a window
// manager, with the system's real file and print dialogs: Ctrl, held down for
// the shortcut that brings a dialog up (Save As by Ctrl+S, Open by Ctrl+O,
// Print by Ctrl+P, whose handler runs for as long as its dialog is up) and
// let go inside it, or pressed inside it (Ctrl+A in the Open dialog's name
// field, also over the styles panel), lends no tool to the story. While the
// dialog is up the palette, as the window shows it, shows the writer's own
// tool, and after it the next click in the page and the letters typed go
// into the page. Ctrl is held by a real key press for as long as the
// program needs to lend its tool (the arrow shows first), so every round
// meets the moment the dialog comes up with Ctrl down. Ten rounds of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnDisplay.h"
#include "buttons/btnPanel.h"
#include "docframe/theTools.h"
#include "editing/uiTextEditor.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "panels/stylesDialog.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gfx/Graphics.h"
#include "platform/print/PrintDialogs.h"
#include "testkit/PrinterDouble.h"

namespace {

using namespace onDisplay;

using ToolBehindDialogs = OnScratchFolders;

// The pixels the story window shows of its top panel, the palette's band.
std::vector<plat::Color> shownPalette(const drelDocumentRef& d) {
    std::vector<plat::Color> pixels;
    plat::GraphicsRef g = d->theCanvas()->Graphics();
    if (!g || !d->toolbarPanel) return pixels;
    const int32_t width = d->theCanvas()->Width(), height = d->toolbarPanel->bgHeight;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) pixels.push_back(g->Pixel(x, y));
    return pixels;
}

// The palette as it settles once what was typed is drawn (the canvas draws
// at its frame ticks): the same from one frame to the next.
std::vector<plat::Color> settledPalette(const drelDocumentRef& d, int timeoutMs) {
    std::vector<plat::Color> last = shownPalette(d);
    plat::testing::runEventLoopUntil(
        [&] {
            plat::testing::runEventLoopFor(uiCanvas::kFramePeriodMs);
            std::vector<plat::Color> now = shownPalette(d);
            const bool same = now == last;
            last = std::move(now);
            return same;
        },
        timeoutMs);
    return last;
}

int differing(const std::vector<plat::Color>& a, const std::vector<plat::Color>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

struct Round {
    const char* what;
    const char* shortcut;      // typed with Ctrl held down
    bool stylesPanel;          // the styles panel up first
    bool ctrlAInside;          // Ctrl+A typed in the dialog's name field
    int heldMs = 0;            // Ctrl held this long more before the key
};

TEST_F(ToolBehindDialogs, ChildTheWritersToolStaysWhileADialogIsUp) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheWritersToolStaysWhileADialogIsUp";
    // The system's own dialogs, not the test's answers.
    plat::setFileDialogHandler(nullptr);
    plat::setPrintDialogHandler({});
    drelDocumentRef d;
    drelEditViewRef m;
    ASSERT_NO_FATAL_FAILURE(startOnTheManuscript(d, m));
    uiCanvasRef canvas = d->theCanvas();
    uiTextEditorRef editor = m->thePage->myEditor;
    WritersTool tool;
    ASSERT_NO_FATAL_FAILURE(takeTheWritersTool(d, m, tool));
    const uiSpriteRef own = tool.own;
    const ScreenPoint inPage = tool.inPage;

    // The page setup confirmed once (the tests' double answers it): Print
    // goes straight to the print dialog.
    plat::testing::answerNextPageSetups(
        {{true, "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=1200", 0}});
    d->printSetup();
    canvas->activateEditor(canvas->eventDraw, editor->asFocusABLE());
    plat::testing::runEventLoopFor(300);

    std::string typed;
    for (const Round& r : {Round{"Save As", "s", false, false}, Round{"Open", "o", false, true},
                           Round{"Open over the styles panel", "o", true, true},
                           Round{"Print, Ctrl held a moment first", "p", false, false, 300}}) {
        for (int round = 1; round <= 10; ++round) {
            SCOPED_TRACE(std::string(r.what) + ", round " + std::to_string(round));
            xdo(mouseTo(inPage), 0);
            xdo("type x", 0);  // right after typing in the page
            typed += "x";
            EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return editor->text().size() == typed.size(); }, kAnswerMs));
            const std::vector<plat::Color> ownPalette = settledPalette(d, kAnswerMs);
            ASSERT_FALSE(ownPalette.empty());
            if (r.stylesPanel) {
                ASSERT_TRUE(plat::testing::pickMenuItem("FormatModifyStyles", -1, d->theWindow().get()));
                ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return bool(canvas->theDialog); }, kAnswerMs));
            }
            xdo("keydown ctrl", 0);
            if (!r.stylesPanel) {
                // Ctrl held over the page lends the other tool, and the
                // palette shows it.
                EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() != own; }, kAnswerMs));
                EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return differing(shownPalette(d), ownPalette) > 0; },
                                                             kAnswerMs))
                    << "the palette shows the lent tool";
            } else {
                // Over the panel Ctrl lends nothing: held as long as over
                // the page, its press handled.
                ASSERT_TRUE(plat::testing::handledWhatTheServerSent());
                plat::testing::runEventLoopFor(150);
            }
            plat::testing::runEventLoopFor(r.heldMs);
            bool wasUp = false;
            plat::testing::whenADialogIsUp([&] {
                wasUp = true;
                // The dialog takes the keyboard; the writer's tool is back,
                // and the palette shows it.
                EXPECT_TRUE(plat::testing::runEventLoopUntil(plat::testing::aDialogHasTheKeyboard, kAnswerMs))
                    << "the dialog does not take the keyboard";
                EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return theTools::curTool() == own; }, kAnswerMs));
                EXPECT_EQ(theTools::curTool(), own) << "while the dialog is up, Ctrl down";
                if (!r.stylesPanel) {
                    EXPECT_TRUE(plat::testing::runEventLoopUntil(
                        [&] { return differing(shownPalette(d), ownPalette) == 0; }, kAnswerMs));
                    EXPECT_EQ(differing(shownPalette(d), ownPalette), 0) << "the palette shows the writer's tool";
                }
                if (r.ctrlAInside) xdoHandled("key a");
                xdoHandled("keyup ctrl");
                EXPECT_EQ(theTools::curTool(), own) << "after Ctrl was let go in the dialog";
                if (r.ctrlAInside) {
                    xdoHandled("key ctrl+a");
                    EXPECT_EQ(theTools::curTool(), own) << "after Ctrl+A in the dialog";
                }
                if (!r.stylesPanel) {
                    EXPECT_EQ(differing(shownPalette(d), ownPalette), 0) << "the palette shows the writer's tool";
                }
                xdoHandled("key Escape");
                // Escape did not reach the dialog: it is cancelled all the same.
                EXPECT_FALSE(plat::testing::aDialogIsUp()) << "Escape did not reach the dialog";
                plat::testing::cancelTheDialog();
            });
            xdo("key " + std::string(r.shortcut), 0);
            EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return wasUp && !plat::testing::aDialogIsUp(); }, kAnswerMs));
            ASSERT_NO_FATAL_FAILURE(xdoHandled("keyup ctrl"));  // had the dialog not come up
            EXPECT_TRUE(wasUp);
            // The styles panel closed as its Cancel does.
            if (auto panel = std::dynamic_pointer_cast<stylesDialog>(canvas->theDialog)) {
                panel->close(canvas->eventDraw);
                plat::testing::runEventLoopUntil([&] { return !canvas->theDialog; }, kAnswerMs);
            }
            EXPECT_FALSE(canvas->theDialog);
            EXPECT_EQ(theTools::curTool(), own) << "after the dialog";
            EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return differing(shownPalette(d), ownPalette) == 0; },
                                                         kAnswerMs))
                << "the palette after the dialog";
            // The next click and the letters typed act with the writer's
            // tool, once the story has the keyboard back from the dialog.
            plat::testing::runEventLoopUntil([&] { return hasTheKeyboard(d); }, kAnswerMs);
            xdo(mouseTo(inPage), 0);
            ASSERT_NO_FATAL_FAILURE(xdoHandled("click 1"));
            xdo("type y", 0);
            typed += "y";
            plat::testing::runEventLoopUntil([&] { return editor->text().size() == typed.size(); }, kAnswerMs);
            EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
            const std::string text = editor->text();
            EXPECT_EQ(text.size(), typed.size()) << text;
            if (::testing::Test::HasFailure()) endTheChild();
        }
    }
    endTheChild();
}

TEST_F(ToolBehindDialogs, TheWritersToolStaysWhileADialogIsUp) {
    onOwnDisplays("ToolBehindDialogs.ChildTheWritersToolStaysWhileADialogIsUp", 600);
}

}  // namespace
