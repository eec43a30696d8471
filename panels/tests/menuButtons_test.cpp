// The buttons that open their view's popup menu.
#include "PanelsFixture.h"

#include "docframe/theTools.h"
#include "manuscript/drelPage.h"
#include "store/ddDepot.h"
#include "editing/uiTextEditor.h"
#include "text/layout/textPresenter.h"

namespace panelsTest {
namespace {

// A manuscript view (itself a menu trigger) that notes where it is asked to
// open a menu.
class MenuRecordingView : public drelEditView {
public:
    // Records the position and the pressed sprite instead of opening a menu, and returns a preset
    // answer to the button that asked.
    bool popupShow(const uiEventRef& ev, double x, double y) override {
        shown.push_back({x, y});
        pressed = ev ? ev->sp : nullptr;
        return answer;
    }
    void popupSelect(const uiEventRef&, const menuPopupRef&, const menuPopupableRef&) override {}
    std::vector<std::pair<double, double>> shown;
    uiSpriteRef pressed;
    bool answer = true;
};

class MenuButtons : public PanelsFixture {
protected:
    // Each call replaces the depot, so the fixture holds only the one behind the latest view.
    std::shared_ptr<MenuRecordingView> recordingView() {
        depot = ddDepot::make();
        return kivView::make<MenuRecordingView>(depot->asIDsystem("MENU_VIEW"));
    }
    // Builds the press by hand, without any hit test, so a button needs no place on the canvas.
    // The event is made on the canvas, so openStory has to come first.
    uiEventRef pressOn(const uiSpriteRef& button) {
        auto e = uiEvent::make(canvas.get());
        e->sp = button;
        e->target = button;
        e->mousedown = true;
        return e;
    }
    ddDepotRef depot;
};

// The buttons are tied to the recording view and not to the story's own, so the requests for a
// menu can be read back from it.
TEST_F(MenuButtons, EachOpensItsViewsMenuUnderItWithTheNullToolCurrent) {
    openStory();
    show(story->editView);
    auto view = recordingView();
    struct Case {
        const char* what;
        std::shared_ptr<btnViewMenu> button;
    };
    const std::vector<Case> cases = {
        {"task", btnMenuTask::make(view, nullptr)},
        {"elastickers", btnMenuElastickers::make(view, nullptr)},
        {"styles", btnMenuStyles::make(view, nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three buttons share one view; without this, the count of 1 below would fail from the
        // second case on.
        view->shown.clear();
        // Starts from a known tool, so that both the switch to index 0 and the return from it can
        // be checked.
        theTools::setTool(theTools::isToolRegistered(theTools::theSelecting));
        c.button->moveTo(120, 20);
        // Set by hand, since a greyed button refuses the press, as the style button's test shows.
        c.button->inactif = false;
        EXPECT_TRUE(c.button->mouseDown(pressOn(c.button)));
        ASSERT_EQ(view->shown.size(), size_t(1));
        // From the button's position of (120, 20), the menu is expected 4 to the left and 10
        // further down.
        EXPECT_EQ(view->shown[0], std::make_pair(116.0, 30.0));
        EXPECT_EQ(view->pressed, c.button);
        // Once the view has answered true, the button stays in state 1 although it no longer
        // counts as pressed.
        EXPECT_EQ(c.button->state, 1);
        EXPECT_FALSE(c.button->pressed);
        EXPECT_EQ(theTools::curToolIndex(), 0);
        // Going back must restore the selecting tool, which proves that the press switched tools
        // temporarily and did not forget the earlier one.
        theTools::temporaryBack();
        EXPECT_EQ(theTools::curToolIndex(), theTools::isToolRegistered(theTools::theSelecting));
    }
}

// The task button serves as the contrast: it represents no tool, which reads as -1.
TEST_F(MenuButtons, TheElastickerButtonStandsForTheElastickerTool) {
    openStory();
    auto b = btnMenuElastickers::make(recordingView(), nullptr);
    EXPECT_EQ(b->toolRepresented, theTools::isToolRegistered(theTools::theElasticker));
    auto t = btnMenuTask::make(recordingView(), nullptr);
    EXPECT_EQ(t->toolRepresented, -1);
    EXPECT_EQ(t->icon[1], nullptr);  // the task button has no greyed picture
}

// Both conditions are covered: the focus must be on the page's own editor, and no dialog may be
// up. The last case keeps the right focus and adds a dialog, to show that focus alone is not
// enough.
TEST_F(MenuButtons, TheStyleButtonIsActiveOnlyWhileThePageEditorHasTheFocus) {
    openStory();
    show(story->editView);
    auto styles = std::dynamic_pointer_cast<btnMenuStyles>(manuscript()->btnStyles);
    ASSERT_TRUE(styles);
    drelPageRef page = manuscript()->thePage;
    auto other = uiTextEditor::make(textPresenter::make(), bPoint::make(0, 0), 0);
    struct Case {
        const char* what;
        focusABLERef focus;
        bool dialog;
        bool greyed;
    };
    const std::vector<Case> cases = {
        {"the page's editor", page->myEditor, false, false},
        {"another text", other, false, true},
        {"no editor", nullptr, false, true},
        {"the page's editor under a dialog", page->myEditor, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the dialog a previous case may have left, before the focus for this case is set.
        canvas->showDialog(nullptr);
        canvas->theEditor = c.focus;  // as the canvas leaves it after a focus change
        if (c.dialog) canvas->showDialog(std::make_shared<uiSprite>());
        // The focus was assigned directly, so this draw gives the button its chance to update its
        // greyed state before it is read.
        redraw();
        EXPECT_EQ(styles->inactif, c.greyed);
        if (c.greyed) {
            EXPECT_FALSE(styles->mouseDown(pressOn(styles)));
        }
    }
    // Takes away the dialog and the focus set by hand before the fixture closes the story.
    canvas->showDialog(nullptr);
    canvas->theEditor = nullptr;
}

}  // namespace
}  // namespace panelsTest

namespace panelsTest {
namespace {

// Every button's tip and picture name come through the text table (the
// style menu's key is written with other cases in the table).
TEST_F(MenuButtons, TipsAndPictureNamesComeFromTheTextTableInBothEditions) {
    struct Case {
        int32_t language;
        // A function and not a finished button, because the tip and picture name depend on the
        // language in force when the button is made.
        std::function<btnToolRef()> make;
        std::string tip;
        std::string picture;
    };
    const std::vector<Case> cases = {
        {0, [] { return btnMenuStyles::make(nullptr, nullptr); }, "Apply Paragraph Style", "ico STYLE"},
        {1, [] { return btnMenuStyles::make(nullptr, nullptr); }, "Appliquer un style de paragraphe", "ico STYLE"},
        {0, [] { return btnMenuTask::make(nullptr, nullptr); }, "Add a Task", "ico ADDTASK2"},
        {1, [] { return btnMenuElastickers::make(nullptr, nullptr); }, "Choisir un élasticollant", "ico ELASMENU"},
        {0, [] { return btnRewo::make(nullptr, nullptr); }, "Add Linking Words", "ico WORELA"},
        {1, [] { return btnRewo::make(nullptr, nullptr); }, "Ajouter des mots de relation", "ico MORELA2"},
        {0, [] { return btnBoldItalicUnderline::make(nullptr); }, "Apply Bold, Italic or Underline", "ico BOITUN"},
        {1, [] { return btnBoldItalicUnderline::make(nullptr); }, "Appliquer Gras, Italique ou Souligné", "ico GRITSO"},
        {1, [] { return btnPrintNow::make(nullptr); }, "Imprimer", "ico PRINT2"},
        {0, [] { return btnZoomscale::make(nullptr); }, "Zoom", "ico ZOOMSCALE1.1"},
    };
    std::string shown;
    uiHooks::getAppBmp = [this, &shown](const std::string& name) {
        // The bars let the search match whole names only: "|ico PRINT2|" is not found inside a
        // longer name.
        shown += name + "|";
        return picture(name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // Has to come before the button is made, or the texts would be those of the previous
        // case's language.
        setLanguage(c.language);
        // The opening bar gives the first logged name a separator on its left as well.
        shown = "|";
        btnToolRef b = c.make();
        EXPECT_EQ(b->rollOverText, c.tip);
        // A button may ask for several pictures, so the expected one only has to be among them.
        EXPECT_NE(shown.find("|" + c.picture + "|"), std::string::npos) << shown;
    }
}

}  // namespace
}  // namespace panelsTest
