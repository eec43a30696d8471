// The developer windows' list in columns (selection, in-place editing and
// the lost-focus event), painted canvas (paint, moves without a button,
// presses, focus, drops) and read-only readout field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "platform/gui/ColumnList.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/PaintedCanvas.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/ReadoutField.h"
#include "platform/gui/Window.h"
#include "testkit/TestSupport.h"

namespace {

using Cells = std::vector<std::string>;

// Gives each test a list of three columns and three rows in a window that is not shown, with only
// column 2 editable. The callbacks do no checking: they append to two logs, which a test clears or
// compares as a whole, so a missing or repeated event shows up as a different vector.
class ColumnListTest : public ::testing::Test {
protected:
    // The list is built inside the window, so the window member must stay declared before it:
    // members are constructed in declaration order and destroyed in reverse.
    ColumnListTest() : window("list", 400, 300), list(window, 10, 10, 300, 200) {
        list.setColumns({" ", "Record", "Name"});
        list.setColumnWidths({20, 50});
        list.setColumnEditable(2, true);
        list.onChange = [this] { changes.push_back(list.ListIndex()); };
        // The text is read from the list when the event arrives, so a matching entry also proves
        // that the cell already held the edited text by then.
        list.onCellLostFocus = [this](int row, int column) { left.push_back({row, column, list.Cell(row, column)}); };
        list.AddRow({"0", "4", "fond"});
        // Four cells for three columns: the surplus one must not add a column. The next row has
        // one cell, and its other columns read as empty.
        list.AddRow({"2", "1", "ico", "dropped"});
        list.AddRow({"3"});
    }
    struct Left {
        int row, column;
        std::string text;
        // Lets the tests compare whole vectors of these records, with row, column and text all
        // having to match.
        bool operator==(const Left&) const = default;
    };
    plat::Window window;
    plat::ColumnList list;
    std::vector<int> changes;
    std::vector<Left> left;
};

TEST_F(ColumnListTest, RowsCellsAndTheSelection) {
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.heading(0), " ");
    EXPECT_EQ(list.heading(2), "Name");
    EXPECT_EQ(list.columnWidth(0), 20);
    EXPECT_EQ(list.columnWidth(1), 50);
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ((Cells{list.Cell(1, 0), list.Cell(1, 1), list.Cell(1, 2)}), (Cells{"2", "1", "ico"}));
    EXPECT_EQ((Cells{list.Cell(2, 0), list.Cell(2, 2)}), (Cells{"3", ""}));  // missing cells are empty
    EXPECT_EQ(list.Cell(5, 0), "");
    EXPECT_EQ(list.Cell(0, 7), "");
    EXPECT_EQ(list.ListIndex(), -1);  // nothing chosen at first

    list.chooseRow(1);
    list.chooseRow(1);  // the same row again changes nothing
    list.chooseRow(-1);
    EXPECT_EQ(changes, (std::vector<int>{1, -1}));
    list.setListIndex(2);
    EXPECT_EQ(list.ListIndex(), 2);
    list.RemoveRow(0);
    EXPECT_EQ(list.Cell(0, 2), "ico");  // the rows below move up
    // Row 9 does not exist, as two rows are left: the call must be ignored and the count stay at
    // 2.
    list.RemoveRow(9);
    EXPECT_EQ(list.ListCount(), 2);
    list.setCell(0, 2, "renamed");
    EXPECT_EQ(list.Cell(0, 2), "renamed");
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.heading(1), "Record");  // the heading stays
}

TEST_F(ColumnListTest, AlignmentAndEditableColumnsHoldForRowsAddedLater) {
    list.setColumnAlignment(0, plat::ColumnList::Align::Right);
    list.setColumnAlignment(1, plat::ColumnList::Align::Center);
    EXPECT_EQ(list.columnAlignment(0), plat::ColumnList::Align::Right);
    EXPECT_EQ(list.columnAlignment(1), plat::ColumnList::Align::Center);
    EXPECT_EQ(list.columnAlignment(2), plat::ColumnList::Align::Default);
    // The fixture's rows are 0 to 2, so this one is row 3, added after the column settings were
    // made.
    list.AddRow({"9", "9", "new"});
    EXPECT_FALSE(list.editCell(3, 1));  // not an editable column
    EXPECT_FALSE(list.isEditing());
    EXPECT_TRUE(list.editCell(3, 2));
    EXPECT_EQ(list.editedRow(), 3);
    EXPECT_EQ(list.editedColumn(), 2);
    // Switched off while a cell of the column is still being edited. Once that edit is left, row
    // 0, which was there from the start, must refuse editing too: the setting reaches existing
    // rows as well as later ones.
    list.setColumnEditable(2, false);
    list.leaveEditedCell();
    EXPECT_FALSE(list.editCell(0, 2));
}

TEST_F(ColumnListTest, AnEditedCellTellsWhenItLosesTheFocusChangedOrNot) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        Left expected;
    };
    const Case cases[] = {
        {"typed", [this] { list.typeInEditedCell("ico arrowleft"); }, {1, 2, "ico arrowleft"}},
        {"unchanged", [] {}, {1, 2, "ico"}},
        {"emptied", [this] { list.typeInEditedCell(""); }, {1, 2, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one list, so the cell is put back first. Without this, "unchanged" would
        // find "ico arrowleft" left by the case before it.
        list.setCell(1, 2, "ico");
        left.clear();
        ASSERT_TRUE(list.editCell(1, 2));
        c.edit();
        list.leaveEditedCell();
        EXPECT_FALSE(list.isEditing());
        // Comparing the whole log demands exactly one event per edit, even when nothing was typed.
        EXPECT_EQ(left, (std::vector<Left>{c.expected}));
    }
    // Choosing another row while a cell is edited ends the edit the same way.
    left.clear();
    ASSERT_TRUE(list.editCell(0, 2));
    list.typeInEditedCell("fond toolbar2");
    list.chooseRow(2);
    // The event names the edited row 0, not the newly chosen row 2, and the typed text is kept.
    EXPECT_EQ(left, (std::vector<Left>{{0, 2, "fond toolbar2"}}));
}

TEST_F(ColumnListTest, FirstVisibleRow) {
    // With the fixture's three this makes 103 rows, far more than the list's height shows, so row
    // 40 can really be scrolled to the top.
    for (int i = 0; i < 100; ++i) list.AddRow({std::to_string(i)});
    window.show();
    plat::testing::runEventLoopFor(20);
    list.setScrollPosition(40);
    EXPECT_EQ(list.ScrollPosition(), 40);
    // A negative position is brought up to 0, the first row.
    list.setScrollPosition(-5);
    EXPECT_EQ(list.ScrollPosition(), 0);
}

// ---- Painted canvas.

class PaintedCanvasTest : public ::testing::Test {
protected:
    // The canvas is 40 by 30 at (20, 30) in its window. Its paint handler fills the whole area and
    // then a red square covering pixels 5 to 7 each way, which gives the pixel tests two known
    // colours.
    PaintedCanvasTest() : window("canvas", 300, 200), canvas(window, 20, 30, 40, 30) {
        canvas.onPaint = [this](const plat::GraphicsRef& g) {
            ++paints;
            g->setForeColor(plat::Color(0, 68, 68));
            g->FillRect(0, 0, canvas.width(), canvas.height());
            g->setForeColor(plat::Color(255, 0, 0));
            g->FillRect(5, 5, 3, 3);
        };
        canvas.onMouseMove = [this](int x, int y) { events.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
        canvas.onMouseDown = [this](int x, int y) {
            events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
            // The answer decides whether the canvas goes on to report the release: true brings an
            // "up" after the "down", false does not.
            return takePress;
        };
        canvas.onMouseUp = [this](int, int) { events.push_back("up"); };
        canvas.onGotFocus = [this] { events.push_back("focus"); };
        canvas.onLostFocus = [this] { events.push_back("lost"); };
    }
    plat::Window window;
    plat::PaintedCanvas canvas;
    std::vector<std::string> events;
    int paints = 0;
    bool takePress = true;
};

TEST_F(PaintedCanvasTest, RedrawPaintsAtOnceIntoItsPicture) {
    plat::Color c;
    EXPECT_FALSE(canvas.pixelAt(0, 0, c));  // not painted yet
    // Neither a shown window nor an event loop is involved: the paint handler has run once by the
    // time the call returns.
    canvas.redraw();
    EXPECT_EQ(paints, 1);
    ASSERT_TRUE(canvas.picture());
    EXPECT_EQ(canvas.picture()->Width(), 40);
    EXPECT_EQ(canvas.picture()->Height(), 30);
    ASSERT_TRUE(canvas.pixelAt(6, 6, c));
    EXPECT_EQ(c, plat::Color(255, 0, 0));
    // Row 29 is the last of the 30, so the background reaches the bottom edge. Column 40, tried
    // below, is one past the last and has no pixel.
    ASSERT_TRUE(canvas.pixelAt(0, 29, c));
    EXPECT_EQ(c, plat::Color(0, 68, 68));
    EXPECT_FALSE(canvas.pixelAt(40, 0, c));
    EXPECT_FALSE(canvas.pixelAt(-1, 3, c));
}

TEST_F(PaintedCanvasTest, MovesWithoutAButtonAndTakenPressesWithTheirRelease) {
    canvas.moveMouse(3, 4);
    canvas.click(7, 8);
    takePress = false;
    canvas.click(1, 1);  // declined: no release
    EXPECT_EQ(events, (std::vector<std::string>{"move 3,4", "down 7,8", "up", "down 1,1"}));
    // Input that falls while another handler runs is dropped.
    events.clear();
    plat::runHandler([&] { canvas.moveMouse(2, 2); });
    EXPECT_TRUE(events.empty());
}

TEST_F(PaintedCanvasTest, FocusByClickOrTabOnlyWhenItTakesTheFocus) {
    window.show();
    window.activate();
    plat::testing::runEventLoopFor(30);
    if (!window.isActive()) GTEST_SKIP() << "this display gives no window activation";
    EXPECT_FALSE(canvas.takesFocus());
    canvas.click(1, 1);
    EXPECT_FALSE(canvas.hasFocus());
    canvas.setTakesFocus(true);
    canvas.takeFocus();
    EXPECT_TRUE(canvas.hasFocus());
    // Moves the focus off the canvas so that the next click has to win it back. The log is cleared
    // afterwards because these focus changes were recorded too.
    window.takeFocus();
    EXPECT_FALSE(canvas.hasFocus());
    events.clear();
    canvas.click(2, 2);
    EXPECT_TRUE(canvas.hasFocus());
    // The focus comes before the press, so a press handler can count on the canvas having it.
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "down 2,2", "up"}));
}

TEST_F(PaintedCanvasTest, DraggedPicturesAreTakenAndADropChangesNothing) {
    // Window point (25, 35) is point (5, 5) of the canvas, so this finds the native widget there,
    // to which the drag events are sent directly.
    auto* widget = static_cast<QWidget*>(window.nativeHandle())->childAt(25, 35);
    ASSERT_NE(widget, nullptr);
    auto enter = [&](QMimeData& data) {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts out refused, so acceptance can only come from the handling of the event.
        e.ignore();
        QApplication::sendEvent(widget, &e);
        return e.isAccepted();
    };
    QMimeData picture, pict, text;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    pict.setData("image/x-pict", "data");
    text.setText("hello");
    EXPECT_FALSE(enter(picture));  // not asked for yet
    // Only one type is named, yet plain image data is taken as well, while text is still refused.
    canvas.acceptDrops({"image/x-pict"});
    EXPECT_TRUE(canvas.acceptsDrops());
    EXPECT_TRUE(enter(picture));
    EXPECT_TRUE(enter(pict));
    EXPECT_FALSE(enter(text));
    canvas.redraw();
    // Counted after a redraw, so that any painting caused by the drop would show as a difference.
    const int before = paints;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(paints, before);
    EXPECT_TRUE(events.empty());
}

// ---- Read-only field.

TEST(ReadoutFieldTest, APressTheProgramTakesKeepsItsSelection) {
    plat::Window window("field", 300, 100);
    plat::ReadoutField field(window, 10, 5, 118, 17);
    field.setText("120°, 100%, 100%");
    field.setBorder(false);
    field.setColors(plat::Color(0, 0, 0), plat::Color(255, 255, 255));
    EXPECT_FALSE(field.hasBorder());
    EXPECT_EQ(field.backgroundColor(), plat::Color(255, 255, 255));
    int presses = 0;
    field.onMouseDown = [&](int, int) {
        ++presses;
        // The length runs far past the text on purpose and must be cut at its end.
        field.setSelection(1, 999);
        // Reports the press as taken, so the field's own handling of a click does not replace the
        // selection just made.
        return true;
    };
    for (const char* text : {"120°, 100%, 100%", "0°, 0%, 0%", "x"}) {
        SCOPED_TRACE(text);
        field.setText(text);
        field.press(3, 3);
        EXPECT_EQ(field.selectionStart(), 1);
        // To the end of the text: from the second character on.
        EXPECT_EQ(field.selectionLength(), int(QString::fromUtf8(text).size()) - 1);
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(field.text(), "x");  // read-only: a press edits nothing
}

}  // namespace

namespace {

TEST(DeveloperWindowFrame, ResizableWithinItsLimitsWithoutAMaximiseButton) {
    plat::Window w("editor", 521, 632);
    w.setMinimumSize(500, 522);
    w.setMaximumSize(1000, 32000);
    // Set after the size limits on purpose: changing the frame must not lose them, which the width
    // checks below confirm.
    w.setFrame(plat::Window::Frame::DocumentNoMaximise);
    EXPECT_EQ(w.frame(), plat::Window::Frame::DocumentNoMaximise);
    auto* widget = static_cast<QWidget*>(w.nativeHandle());
    EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(widget->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(widget->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.minimumWidth(), 500);  // the limits stay
    EXPECT_EQ(w.maximumWidth(), 1000);
    w.show();
    // Below the minimum both ways, so the window must end at 500 by 522. The later 700 by 640 lies
    // within the limits and is kept exactly.
    w.resize(300, 300);
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(w.width(), 500);
    EXPECT_EQ(w.height(), 522);
    w.resize(700, 640);
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(w.width(), 700);
    EXPECT_EQ(w.height(), 640);
}

}  // namespace
