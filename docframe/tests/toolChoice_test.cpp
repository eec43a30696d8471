// The view's choice of a tool: the writer's remembered tool, tools lent by
// the space bar and Command, forced tools, the tool buttons' choice; and
// the placeholder view with its boxes.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "docframe/drelDummy.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace docframeTest {
namespace {

class Choice : public ToolFixture {
public:
    void keys(bool space, bool command) {
        input.space = space;
        input.command = command;
        plat::setInputStateForTesting(&input);
    }
    // The tool after a move over empty space with these keys held.
    uiSpriteRef toolWith(bool space, bool command) {
        keys(space, command);
        hover(600, 500);
        keys(false, false);
        return theTools::curTool();
    }
};

TEST_F(Choice, ToolsLentByTheKeys) {
    auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    using T = uiSpriteRef;
    struct Case {
        const char* what;
        T writers;
        bool editorFocused, space, command;
        T lent;
    } cases[] = {
        {"space", theTools::theSelecting, false, true, false, theTools::thePanning},
        {"space and Command", theTools::theSelecting, false, true, true, theTools::theZooming},
        {"space with an editor focused", theTools::theEditing, true, true, false, theTools::theEditing},
        {"Command with select", theTools::theSelecting, false, false, true, theTools::theEditing},
        {"Command with text edit", theTools::theEditing, false, false, true, theTools::theSelecting},
        {"Command with pan", theTools::thePanning, false, false, true, theTools::theSelecting},
        {"Command with zoom", theTools::theZooming, false, false, true, theTools::theSelecting},
        {"Command with an editor focused", theTools::theSelecting, true, false, true, theTools::theEditing},
        {"no keys", theTools::theZooming, false, false, false, theTools::theZooming},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->toolForce(event(), c.writers);
        canvas->activateEditor(event(), c.editorFocused ? editor->asFocusABLE() : nullptr);
        cursors.clear();
        EXPECT_EQ(toolWith(c.space, c.command), c.lent);
        if (c.lent != c.writers) {
            EXPECT_FALSE(cursors.empty());  // the lent tool heard a move
        }
        // Keys released: the writer's tool comes back at the next event.
        EXPECT_EQ(toolWith(false, false), c.writers);
        EXPECT_EQ(view->lastTool, c.writers);
    }
}

TEST_F(Choice, NoChangeWhileTheButtonIsDown) {
    view->toolForce(event(), theTools::theSelecting);
    redraw();
    press(600, 500);
    keys(true, false);
    drag(610, 500);
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
    release(610, 500);
    pause();
    EXPECT_EQ(toolWith(true, false), theTools::thePanning);
}

TEST_F(Choice, AToolChosenWhileOneIsLentIsNotAdopted) {
    view->toolForce(event(), theTools::theSelecting);
    keys(true, false);
    hover(600, 500);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    theTools::setTool(theTools::theZooming);  // a tool button meanwhile
    hover(601, 500);
    keys(false, false);
    EXPECT_EQ(toolWith(false, false), theTools::theSelecting);
    // Outside a lent tool, a tool chosen elsewhere is adopted.
    theTools::setTool(theTools::theZooming);
    EXPECT_EQ(toolWith(false, false), theTools::theZooming);
    EXPECT_EQ(view->lastTool, theTools::theZooming);
}

// Asleep behind the print dialogs the canvas still hears that a dialog came
// up (the keys' release is told at once): a tool Command lent meanwhile
// goes back, Command still held for the shortcut.
TEST_F(Choice, AToolLentWhileTheCanvasSleepsGoesBackWhenADialogComesUp) {
    view->toolForce(event(), theTools::theSelecting);
    canvas->sleep();
    keys(false, true);
    hover(600, 500);
    ASSERT_EQ(theTools::curTool(), theTools::theEditing);
    canvas->ModifierKeysReleased();
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting) << "the lent tool stays behind the dialog";
    keys(false, false);
    canvas->wake();
}

TEST_F(Choice, TheSelectButtonDropsTheFocusOtherToolsKeepIt) {
    auto editor = std::make_shared<FakeEditor>(0, 0, 1, 1);
    for (const uiSpriteRef& t : {theTools::thePanning, theTools::theEditing, theTools::theSelecting}) {
        canvas->activateEditor(event(), editor->asFocusABLE());
        view->toolJustChangedByUser(event(), t);
        EXPECT_EQ(canvas->theEditor == nullptr, t == theTools::theSelecting);
    }
}

TEST_F(Choice, ForcingMakesCurrentRemembersAndSendsAMove) {
    keys(true, false);
    hover(600, 500);  // a lent tool in force
    keys(false, false);
    cursors.clear();
    view->toolForce(event(), theTools::theEditing);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    EXPECT_EQ(view->lastTool, theTools::theEditing);
    EXPECT_FALSE(view->wasSpecialTool);
    view->toolForce(event(), theTools::theEditing);  // current already: a move all the same
    EXPECT_EQ(cursors, (std::vector<std::string>{"cursTexte", "cursTexte"}));
}

class Placeholder : public ToolFixture {
public:
    void SetUp() override {
        ToolFixture::SetUp();
        mathAndGraphics::initMath();
    }
};

TEST_F(Placeholder, BoxesSpanTheirSizeAboutTheirLocationAndTakeNoIdentity) {
    auto box = drelDummy::make(nullptr, 10, 20);
    auto b = box->getBounds();
    EXPECT_DOUBLE_EQ(b->x(), -25);
    EXPECT_DOUBLE_EQ(b->y(), -5);
    EXPECT_DOUBLE_EQ(b->x() + b->w(), 45);
    EXPECT_DOUBLE_EQ(b->y() + b->h(), 45);
    box->setPID(doc->depot->asIDsystem(plat::Variant()));
    EXPECT_EQ(box->pID(), nullptr);
    EXPECT_EQ(box->privID, nullptr);
    EXPECT_EQ(box->myKind(), nullptr);
    // A clone is a box at the same place, with a hit colour of its own.
    box->dontDrag = true;
    box->setSelected(true);
    auto copy = std::dynamic_pointer_cast<drelDummy>(box->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->getBounds()->x(), -25);
    EXPECT_TRUE(copy->dontDrag);
    EXPECT_FALSE(copy->selected());
    EXPECT_NE(copy->CLKID, box->CLKID);
}

TEST_F(Placeholder, TheViewShowsItsNumberAndFourBoxes) {
    auto v = drelDummyView::make();
    v->setPID(3);
    EXPECT_EQ(v->pID(), -10003);
    EXPECT_EQ(v->myNum, "3");
    ASSERT_EQ(v->content->uBound(), 3);
    for (int32_t i = 0; i < 4; ++i) {
        auto loc = v->content->getObj(i)->loc;
        EXPECT_TRUE(loc->x >= -300 && loc->x <= 300 && loc->y >= -300 && loc->y <= 300);
    }
    // Drawn on a picture: the number under the boxes, a selected box outlined.
    for (int32_t i = 0; i < 4; ++i) v->content->getObj(i)->moveTo(100 + 150 * i, 60);
    v->selectAdd(v->content->getObj(0));
    canvas->theDocument = v;
    canvas->drawRemote();
    auto& g = *canvas->bufferView->Graphics();
    EXPECT_EQ(g.Pixel(100, 60), plat::Color(240, 240, 238));   // inside a box
    EXPECT_EQ(g.Pixel(65, 40), plat::Color(102, 34, 0));       // the selected outline
    EXPECT_EQ(g.Pixel(215, 40), plat::Color(68, 68, 68));      // an unselected one
    int numberPixels = 0;
    for (int y = 0; y < canvas->bufferView->Height(); y += 2)
        for (int x = 0; x < canvas->bufferView->Width(); x += 2)
            if (g.Pixel(x, y) == plat::Color(119, 17, 34)) ++numberPixels;
    EXPECT_GT(numberPixels, 100);
    canvas->theDocument = view;
}

TEST_F(Placeholder, EnteringMakesTheSelectToolCurrentAndTheBoxesDrag) {
    auto v = drelDummyView::make();
    theTools::setTool(theTools::theZooming);
    canvas->theDocument = v;
    v->viewEntering(event());
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
    v->ctx->sx = 400;
    v->ctx->sy = 300;
    kivObjectRef box = v->content->getObj(0);
    box->moveTo(0, 0);
    for (int32_t i = 1; i < 4; ++i) v->content->getObj(i)->moveTo(250 * i, 250);
    dragAlong({{400, 300}, {420, 310}});
    EXPECT_TRUE(box->selected());
    EXPECT_DOUBLE_EQ(box->loc->x, 20);
    EXPECT_DOUBLE_EQ(box->loc->y, 10);
    canvas->theDocument = view;
}

}  // namespace
}  // namespace docframeTest

namespace docframeTest {
namespace {

// The view's bounds are the square of 200 around the origin wherever its
// boxes stand, also when it is drawn or pictured: its picture is that square
// with the margin around it, a box at the origin in its middle.
TEST_F(Placeholder, TheViewKeepsItsSquareBoundsWhereverTheBoxesGo) {
    auto v = drelDummyView::make();
    const double places[4][2] = {{-290, -280}, {250, -100}, {0, 0}, {270, 290}};
    for (int32_t i = 0; i < 4; ++i) v->content->getObj(i)->moveTo(places[i][0], places[i][1]);
    auto isTheSquare = [&v] {
        return v->bounds && v->bounds->x() == -100 && v->bounds->y() == -100 && v->bounds->w() == 200 &&
               v->bounds->h() == 200;
    };
    EXPECT_TRUE(isTheSquare());
    canvas->theDocument = v;
    canvas->drawRemote();
    EXPECT_TRUE(isTheSquare());
    plat::PictureRef picture = v->exportAsPNG(event());
    canvas->theDocument = view;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(isTheSquare());
    EXPECT_EQ(picture->Width(), 200 + 80);
    EXPECT_EQ(picture->Height(), 200 + 80);
    auto& g = *picture->Graphics();
    EXPECT_EQ(g.Pixel(140, 140), plat::Color(240, 240, 238));  // the box at the origin
    EXPECT_NE(g.Pixel(140 + 40, 140), plat::Color(240, 240, 238));  // right of it
}

}  // namespace
}  // namespace docframeTest
