// The developer console window: its rows and captions, the command field,
// its three buttons, its edges as it is resized, and closing it.
#include <gtest/gtest.h>

#include "canvas/ui.h"
#include "devtools/CommandLine.h"
#include "devtools/debugWindow.h"
#include "foundation/trace.h"
#include "platform/gui/Application.h"
#include "testkit/TestSupport.h"

namespace {

using Rows = std::vector<std::string>;

// Making the window redirects the trace's global sink and captions to its own controls, so the
// previous values are kept and given back after each test.
class ConsoleWindow : public ::testing::Test {
protected:
    void SetUp() override {
        savedOff = trace::PUTTRACEOFF;
        savedPlace = trace::putplace;
        savedCaptions = trace::caption;
        trace::PUTTRACEOFF = false;
        // Reset comes before instance(): after a test that closed the window, instance() would
        // otherwise go on giving null.
        debugWindow::resetForTesting();
        CommandLine::reset();
        w = debugWindow::instance();
    }
    void TearDown() override {
        // The resets come first and the saved globals last, so nothing the resets do to the trace
        // survives into other tests.
        debugWindow::resetForTesting();
        CommandLine::reset();
        trace::PUTTRACEOFF = savedOff;
        trace::putplace = savedPlace;
        trace::caption = savedCaptions;
        ui::DEBUG_DONTPAINT_BUFFER = ui::DEBUG_PAINT_FINDER = false;
    }
    Rows rows() const {
        Rows r;
        for (int i = 0; i < w->ListBox1->ListCount(); ++i) r.push_back(w->ListBox1->Cell(i));
        return r;
    }
    // Sends one byte per key, so it suits plain ASCII text only; an accented letter would be split
    // in two.
    void type(const std::string& text) {
        for (char c : text) w->commandes->typeKey(std::string(1, c));
    }
    // Borrowed from debugWindow, which is why nothing here deletes it.
    debugWindow* w = nullptr;
    bool savedOff = false;
    trace::ListSink* savedPlace = nullptr;
    std::vector<trace::CaptionLabel*> savedCaptions;
};

TEST_F(ConsoleWindow, IsMadeHiddenWithItsHintRowAndTakesTheTraceAndTheCaptions) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(debugWindow::instance(), w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->title(), "CmdLine & Trace");
    EXPECT_EQ(w->width(), 492);
    EXPECT_EQ(w->height(), 722);
    EXPECT_EQ(w->minimumWidth(), 300);
    EXPECT_EQ(w->minimumHeight(), 250);
    EXPECT_EQ(w->ListBox1->heading(), "Output ");
    EXPECT_EQ(rows(), (Rows{"Tapez ? pour connaître toutes les commandes..."}));
    EXPECT_TRUE(w->StaticText1->dimmed());
    EXPECT_EQ(w->StaticText1->text(), "Label:");
    trace::put("hello");
    EXPECT_EQ(rows().back(), "hello");
    // Caption numbers start at 1 and the window's two labels are the last in the list. Counting
    // back from n keeps the check right if other labels were registered earlier: with n = 2 the
    // calls use 1 and 2.
    const size_t n = trace::caption.size();
    ASSERT_GE(n, 2u);
    trace::pyt(int(n) - 1, "upper");
    trace::pyt(int(n), "lower");
    EXPECT_EQ(w->StaticText1->text(), "upper");
    EXPECT_EQ(w->StaticText2->text(), "lower");
    // The buttons' captions, right of the labels.
    EXPECT_EQ(w->btnTRACE->caption(), "trace");
    EXPECT_EQ(w->btnEMPTY->caption(), "EMPTY");
    EXPECT_EQ(w->btnBF->caption(), "toggle");
}

TEST_F(ConsoleWindow, ReturnRunsTheLineAndEmptiesTheField) {
    // Clears the hint row, so that the list holds just "EMPTY!" before the command's rows.
    w->btnEMPTY->push();
    type("i2c4 ?");
    EXPECT_EQ(w->commandes->text(), "i2c4 ?");
    w->commandes->typeKey("\r");
    EXPECT_EQ(w->commandes->text(), "");
    EXPECT_EQ(rows(), (Rows{"EMPTY!", "  int2codeFour"}));
    // Return on an empty field is not ignored: the empty line is run and reported as an unknown
    // command.
    w->commandes->typeKey("\r");
    EXPECT_EQ(rows(), (Rows{"EMPTY!", "  int2codeFour", "UNKNOWN COMMAND?? : ", "try ? or HELP"}));
    EXPECT_EQ(w->commandes->text(), "");
}

TEST_F(ConsoleWindow, TheButtons) {
    w->btnEMPTY->push();
    EXPECT_EQ(rows(), (Rows{"EMPTY!"}));
    w->btnTRACE->push();
    w->btnTRACE->push();
    // "TRACE = off" is itself seen, although rows put after it are not.
    EXPECT_EQ(rows(), (Rows{"EMPTY!", "TRACE = off", "TRACE = on"}));
    // Rows off: the list stays empty.
    w->btnTRACE->push();
    w->btnEMPTY->push();
    EXPECT_TRUE(rows().empty());
    w->btnTRACE->push();
    // Rows are on again, so this clears the "TRACE = on" row and leaves "EMPTY!" as a known start.
    w->btnEMPTY->push();
    w->btnBF->push();
    // Both flags go from false to true, yet the rows differ: the buffer flag means "don't paint",
    // so its display reads False.
    EXPECT_EQ(rows(), (Rows{"EMPTY!", "Toggling BUFFER/FINDER", "  >> buffer display =False", "  >> finder display =True"}));
    EXPECT_TRUE(ui::DEBUG_DONTPAINT_BUFFER);
    EXPECT_TRUE(ui::DEBUG_PAINT_FINDER);
    // Set apart by a command, the button brings them together again.
    ui::DEBUG_PAINT_FINDER = false;
    // The buffer flag is true and the finder flag false here. Flipping each by itself would give
    // false and true; the button must leave both equal.
    w->btnBF->push();
    EXPECT_FALSE(ui::DEBUG_DONTPAINT_BUFFER);
    EXPECT_FALSE(ui::DEBUG_PAINT_FINDER);
}

TEST_F(ConsoleWindow, TheControlsTextsHaveTheirSizesInPixels) {
    struct Size {
        const char* name;
        plat::Control* control;
        int pixels;
    };
    const Size sizes[] = {
        {"rows", w->ListBox1.get(), 9},        {"command", w->commandes.get(), 12},
        {"first caption", w->StaticText1.get(), 9}, {"second caption", w->StaticText2.get(), 9},
        {"trace", w->btnTRACE.get(), 10},      {"toggle", w->btnBF.get(), 10},
        {"empty", w->btnEMPTY.get(), 10},
    };
    // The name in the message tells which control failed, as several share the same size.
    for (const Size& s : sizes) EXPECT_EQ(s.control->fontPixels(), s.pixels) << s.name;
}

TEST_F(ConsoleWindow, TheNewestRowStaysInViewAndTheControlsKeepToTheirEdges) {
    w->show();
    // Rows taller than the 20 pixels the trace's own scroll rule counts on.
    w->ListBox1->setFont("Monaco", 30);
    plat::testing::runEventLoopFor(30);
    // Far more rows than the list can show, so the last is in view only if the list really
    // scrolls.
    for (int i = 0; i < 300; ++i) trace::put("row " + std::to_string(i));
    plat::testing::runEventLoopFor(30);
    EXPECT_TRUE(w->ListBox1->rowInView(w->ListBox1->ListCount() - 1));
    // From 492 by 722 this adds 308 to the width and 178 to the height. Each sum below is a
    // starting value plus that growth: the list grows both ways, the command field widens and
    // moves down, the toggle button moves right but keeps its top, and the caption widens.
    w->resize(800, 900);
    plat::testing::runEventLoopFor(50);
    EXPECT_EQ(w->ListBox1->width(), 780);
    EXPECT_EQ(w->ListBox1->height(), 641 + 178);
    EXPECT_EQ(w->commandes->width(), 456 + 308);
    EXPECT_EQ(w->commandes->top(), 687 + 178);
    EXPECT_EQ(w->btnBF->left(), 433 + 308);
    EXPECT_EQ(w->btnBF->top(), 8);
    EXPECT_EQ(w->StaticText1->width(), 293 + 308);
    // Following the newest row has to go on working after the list has changed height.
    for (int i = 0; i < 5; ++i) trace::put("more " + std::to_string(i));
    plat::testing::runEventLoopFor(30);
    EXPECT_TRUE(w->ListBox1->rowInView(w->ListBox1->ListCount() - 1));
}

TEST_F(ConsoleWindow, ClosedItTakesNoMoreRowsAndStaysClosed) {
    debugWindow::showAtStartup();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->top(), 100);
    w->close();
    // Lets the close finish before its effects are checked.
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(trace::putplace, nullptr);
    // The closed window's controls can still be read through w, so the count before and after the
    // late calls can be compared.
    const int count = w->ListBox1->ListCount();
    trace::put("after");
    trace::pyt(1, "nowhere");
    trace::pyt(2, "nowhere");
    EXPECT_EQ(w->ListBox1->ListCount(), count);
    // Asking again after a close must not make a new window; only resetForTesting() in the next
    // set-up allows one.
    EXPECT_EQ(debugWindow::instance(), nullptr);
}

}  // namespace
