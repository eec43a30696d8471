// The zoom, pan and centring tools, and the text-edit tool, driven through
// the canvas.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"

namespace docframeTest {
namespace {

class Navigation : public ToolFixture {
public:
    // Sets the current tool and the view's remembered one together, so that the two already agree
    // when the next event makes the view choose a tool.
    void useTool(const uiSpriteRef& t) {
        theTools::setTool(t);
        view->lastTool = t;
    }
    // The key state stays in force for later events until it is set again, so the tests put it
    // back to false after use.
    void setOption(bool down) {
        input.option = down;
        plat::setInputStateForTesting(&input);
    }
};

// The point under the pointer stays put while the zoom changes. From zoom 1 without scroll, a
// click at (80, 40) gives 1.125, and 80 - 80 * 1.125 = -10 and 40 - 40 * 1.125 = -5 become the
// scroll.
TEST_F(Navigation, ZoomStepsAboutTheReleasePoint) {
    useTool(theTools::theZooming);
    clickAt(80, 40);
    EXPECT_DOUBLE_EQ(view->ctx->z, 1.125);
    EXPECT_EQ(view->ctx->sx, -10);
    EXPECT_EQ(view->ctx->sy, -5);
    struct Case {
        double from;
        bool out;
        int clicks;
        double to;
    } cases[] = {{1.0, false, 4, 1.5}, {1.0, true, 8, 0.5}, {2.0, false, 1, 2.0}, {0.5, true, 1, 0.5}};
    // Four clicks in from 1.0 add 0.125 apiece and reach 1.5. The range ends at 2.0 and 0.5: a
    // further click at either end leaves the zoom as it is.
    for (const auto& c : cases) {
        view->ctx->z = c.from;
        view->ctx->sx = view->ctx->sy = 0;
        setOption(c.out);
        for (int i = 0; i < c.clicks; ++i) clickAt(0, 0);
        setOption(false);
        EXPECT_DOUBLE_EQ(view->ctx->z, c.to) << c.from << " " << c.out;
    }
    // Option pressed after the press: the press decides.
    view->ctx->z = 1;
    redraw();
    // Press and release are sent separately, since clickAt leaves no room to change the key
    // between them. The result is a step in, to 1.125, although Option is down at the release.
    press(0, 0);
    setOption(true);
    release(0, 0);
    pause();
    setOption(false);
    EXPECT_DOUBLE_EQ(view->ctx->z, 1.125);
    cursors.clear();
    theTools::theZooming->mouseMove(event());
    setOption(true);
    auto withOption = event();
    // An event built by hand has to pick up the key state before the tool can show the zoom-out
    // cursor.
    withOption->keygrab();
    theTools::theZooming->mouseMove(withOption);
    setOption(false);
    EXPECT_EQ(cursors, (std::vector<std::string>{"cursZoomIn", "cursZoomOut"}));
}

// The scroll grows by the pointer's travel in pixels, not divided by the zoom. From (100, 100) to
// (130, 90) is +30 and -10, so (5, 7) becomes (35, -3) at zoom 1 and at zoom 2 alike.
TEST_F(Navigation, PanFollowsThePointerPixelForPixelAtAnyZoom) {
    useTool(theTools::thePanning);
    for (double z : {1.0, 2.0}) {
        view->ctx->z = z;
        view->ctx->sx = 5;
        view->ctx->sy = 7;
        view->scrolls.clear();
        dragAlong({{100, 100}, {110, 95}, {110, 95}, {130, 90}});
        EXPECT_EQ(view->ctx->sx, 35) << z;
        EXPECT_EQ(view->ctx->sy, -3) << z;
        // The repeated position did not scroll; the first step passed true.
        EXPECT_EQ(view->scrolls, (std::vector<bool>{true, false})) << z;
    }
}

TEST_F(Navigation, CentringBringsThePointOrTheObjectsLocationToTheTarget) {
    useTool(theTools::theCentering);
    // Empty space: the pressed point goes to (400, 240) on 800 by 600.
    clickAt(600, 500);
    // The scroll is the target less the pressed pixel: 400 - 600 = -200 and 240 - 500 = -260.
    EXPECT_EQ(view->ctx->sx, -200);
    EXPECT_EQ(view->ctx->sy, -260);
    // An object: its location, not the clicked pixel.
    view->ctx->sx = view->ctx->sy = 0;
    view->ctx->z = 2;
    auto box = view->add(Box::make("box", 100, 100));  // pixels (200, 200) to (280, 260)
    clickAt(250, 250);
    // The location (100, 100) lies at pixel (200, 200) at zoom 2, so the scroll is 400 - 200 and
    // 240 - 200. Centring the clicked pixel would have given (150, -10) instead.
    EXPECT_EQ(view->ctx->sx, 200);
    EXPECT_EQ(view->ctx->sy, 40);
    // Another sprite: refused, nothing scrolls.
    auto editor = std::make_shared<FakeEditor>(150, 150, 20, 20);
    box->inside.push_back(editor);
    view->ctx->sx = view->ctx->sy = 0;
    redraw();
    // At zoom 2 the editor covers pixels 300 to 340 both ways, beyond the box's own area, so this
    // press meets the editor and not the box.
    EXPECT_FALSE(press(310, 310));
    release(310, 310);
    pause();
    EXPECT_EQ(view->ctx->sx, 0);
    // An object without a location is centred on the pressed point.
    box->inside.clear();
    box->loc = nullptr;
    // The tool is called directly with the box set as the event's sprite. The scroll is still zero
    // after the refused press, so 400 - 250 = 150 and 240 - 250 = -10 follow from the pressed
    // point.
    auto ev = event(250, 250);
    ev->sp = box;
    EXPECT_TRUE(theTools::theCentering->mouseDown(ev));
    EXPECT_EQ(view->ctx->sx, 150);
    EXPECT_EQ(view->ctx->sy, -10);
    cursors.clear();
    theTools::theCentering->mouseMove(ev);
    theTools::theCentering->mouseMove(event());
    EXPECT_EQ(cursors, (std::vector<std::string>{"curs4arrows", "cursCenter"}));
}

TEST_F(Navigation, NavigationToolsRefuseOutsideADocumentView) {
    // A plain layer stands in for the document view; the selecting, editing and creating tools
    // must refuse there too.
    canvas->theDocument = uiLayer::make();
    for (const uiSpriteRef& t : {theTools::theZooming, theTools::thePanning, theTools::theCentering,
                                 theTools::theSelecting, theTools::theEditing, theTools::theCreateSet[1]})
        EXPECT_FALSE(t->mouseDown(event(10, 10)));
    canvas->theDocument = view;
}

class TextEdit : public ToolFixture {
public:
    // The note covers (100, 100) to (200, 160) and its text (110, 110) to (190, 130), so (120,
    // 115) hits the text and (105, 150) the note alone. The editor is linked three ways: resp
    // names its owner, editor is what the note offers for editing, and inside lets the pointer hit
    // it.
    void SetUp() override {
        ToolFixture::SetUp();
        note = view->add(Box::make("note", 100, 100, 100, 60));
        editor = std::make_shared<FakeEditor>(110, 110, 80, 20);
        editor->resp = note;
        note->editor = editor;
        note->inside.push_back(editor);
        other = view->add(Box::make("other", 300, 100));
        theTools::setTool(theTools::theEditing);
        view->lastTool = theTools::theEditing;
    }
    BoxRef note, other;
    FakeEditorRef editor;
};

TEST_F(TextEdit, AClickInTheTextSelectsTheObjectAndFocusesItsEditor) {
    // Another object is selected first, so the click must replace the selection and not add to it.
    view->selectAdd(other);
    clickAt(120, 115);
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"note"});
    EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
    EXPECT_EQ(editor->presses, 1);
    EXPECT_EQ(editor->releases, 1);  // the editor is the target of the press
    // On the object outside its text: the editor gets the focus and the press.
    clickAt(105, 150);
    EXPECT_EQ(editor->presses, 2);
    // The object takes the press itself: the focus stays, the object gets it.
    note->takesPress = true;
    clickAt(105, 150);
    EXPECT_EQ(editor->presses, 2);
    EXPECT_EQ(canvas->theEditor, editor->asFocusABLE());
}

TEST_F(TextEdit, PartsSelectTheirContainerObjectsWithoutEditorsChangeNothing) {
    auto part = std::make_shared<Box>("part", 310, 110, 10, 10);
    part->setContainer(other);
    // This editor is not among the part's inside sprites, so the click lands on the part itself.
    // The focus goes to the part's editor while the selection goes to its container.
    part->editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    other->inside.push_back(part);
    clickAt(312, 112);
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"other"});
    EXPECT_EQ(canvas->theEditor, part->editor->asFocusABLE());
    // Nothing to edit: refused, selection and focus kept.
    view->selectClear(event());
    // Selecting the note makes an unwanted change visible: a press on the other object, which has
    // no editor, must leave both this selection and the earlier focus.
    view->selectAdd(note);
    other->inside.clear();
    redraw();
    EXPECT_FALSE(press(305, 105));
    release(305, 105);
    pause();
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"note"});
    EXPECT_EQ(canvas->theEditor, part->editor->asFocusABLE());
}

TEST_F(TextEdit, EmptySpaceClearsSelectionAndFocusAndADoubleClickThereDoesNothing) {
    view->selectAdd(note);
    canvas->activateEditor(event(), editor->asFocusABLE());
    // The drag starts in empty space and ends on the note. The press alone decides, so the note is
    // not selected again on arrival.
    dragAlong({{600, 500}, {100, 100}});
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});
    EXPECT_EQ(canvas->theEditor, nullptr);
    redraw();
    // The two clicks follow without a pause between them, so that they count as a double click.
    click(600, 500);
    click(600, 500);
    pause();
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
}

TEST_F(TextEdit, ShiftClickGoesToTheEditorAndTheCursorIsTheTextCursor) {
    canvas->activateEditor(event(), editor->asFocusABLE());
    setShift(true);
    clickAt(150, 115);
    setShift(false);
    EXPECT_EQ(editor->presses, 1);
    cursors.clear();
    // The pointer is over empty space here, and the text cursor is shown even without text beneath
    // it.
    theTools::theEditing->mouseMove(event(600, 500));
    EXPECT_EQ(cursors, std::vector<std::string>{"cursTexte"});
}

}  // namespace
}  // namespace docframeTest
