// The text style, zoom scale and print buttons of the story window's panels.
#include "PanelsFixture.h"

#include "manuscript/drelPage.h"

namespace panelsTest {
namespace {

class PanelButtons : public PanelsFixture {
protected:
    // The manuscript current, its page's editor focused, holding the text.
    drelPageRef manuscriptWith(const std::string& text) {
        // Opens a new story on each call, so references taken from an earlier one do not belong to
        // this page.
        openStory();
        show(story->editView);
        drelPageRef page = manuscript()->thePage;
        auto t = page->story();
        t->paste(1, t->length(), text, page->styles[0]);
        // The text was put straight into the story, so the editor's layout and the page's bounds
        // are worked out again before anything is clicked or selected.
        page->myEditor->recalcIntern();
        page->recalcBounds();
        // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(page->myEditor.get()));
        return page;
    }
    void selectAllOf(const drelPageRef& page) {
        page->myEditor->selectAll(ev());
        redraw();
    }
    // Asks the editor for the style of its selection, collected into an empty set of parameters,
    // so the answer does not come from the button's own marks.
    bool styled(const drelPageRef& page, const char* key) {
        return page->myEditor->styleExtract(ev(), std::make_shared<someParams>())->thisAsBoolean(key);
    }
    btnBoldItalicUnderlineRef styleButton() { return std::dynamic_pointer_cast<btnBoldItalicUnderline>(story->btnBIU); }
    template <class T>
    std::shared_ptr<T> buttonIn(const btnGroupRef& group) {
        // Gives the group's first sprite of the wanted type, or null when it has none, so callers
        // check the result.
        for (const auto& s : group->spList)
            if (auto b = std::dynamic_pointer_cast<T>(s)) return b;
        return nullptr;
    }
    uiEventRef at(double x, double y) {
        auto e = uiEvent::make(canvas.get());
        e->mousex = x;
        e->mousey = y;
        return e;
    }
};

TEST_F(PanelButtons, TheTextStylePartFollowsTheReleaseX) {
    openStory();
    auto b = styleButton();
    ASSERT_TRUE(b);
    b->x0 = 100;
    // With x0 at 100 the parts are 13 pixels wide: 112 is still in part 0, 113 starts part 1 and
    // 126 part 2. Positions outside the button go to the nearest end, so 95 gives 0 and 400 gives
    // 2.
    const std::vector<std::pair<double, int32_t>> cases = {{95, 0}, {112, 0}, {113, 1}, {125, 1}, {126, 2}, {400, 2}};
    for (const auto& [x, part] : cases) {
        b->locate(at(x, 0));
        EXPECT_EQ(b->rendu, part) << "x " << x;
    }
}

TEST_F(PanelButtons, TheTextStyleMarksShowThePendingStyleFirst) {
    drelPageRef page = manuscriptWith("Bold words");
    selectAllOf(page);
    // The selection is bold from here on, which makes the second case telling: a pending italic
    // replaces the selection's style in the marks and is not added to it.
    page->myEditor->styleApply(ev(), someParams::make("bold", true));
    struct Case {
        const char* what;
        someParamsRef pending;
        std::array<bool, 3> marks;
    };
    const std::vector<Case> cases = {
        {"no pending style: the selection's", nullptr, {true, false, false}},
        {"pending style without bold", someParams::make("italic", true), {false, true, false}},
        {"pending style with bold", someParams::make("bold", true), {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pending style is set directly, and the redraw is what brings checked up to date.
        page->myEditor->ephemereStyle = c.pending;
        redraw();
        EXPECT_FALSE(styleButton()->inactif);
        EXPECT_EQ(styleButton()->checked, c.marks);
    }
    page->myEditor->ephemereStyle = nullptr;
}

TEST_F(PanelButtons, TwoClicksOnAPartRestoreTheStyle) {
    drelPageRef page = manuscriptWith("Some words to style");
    selectAllOf(page);
    auto b = styleButton();
    auto centre = pointOf(b);
    ASSERT_TRUE(centre);
    struct Case {
        int32_t part;
        const char* key;
    };
    for (const Case& c : {Case{0, "bold"}, Case{1, "italic"}, Case{2, "underline"}}) {
        SCOPED_TRACE(c.key);
        // Five pixels inside the part, counted from the button's left edge; pointOf gives the
        // height only.
        const int x = b->x0 + btnBoldItalicUnderline::kPartWidth * c.part + 5;
        // The first click sets the style and the second takes it off. Both the text and the mark
        // are checked after each one.
        for (bool expected : {true, false}) {
            pause();
            click(x, centre->second);
            redraw();
            EXPECT_EQ(styled(page, c.key), expected);
            EXPECT_EQ(b->checked[size_t(c.part)], expected);
        }
    }
}

TEST_F(PanelButtons, TheTextStyleButtonIsGreyedWithoutATextEditorAndUnderADialog) {
    drelPageRef page = manuscriptWith("Words");
    struct Case {
        const char* what;
        bool focused;
        bool dialog;
        bool greyed;
        bool pressArea;
    };
    // Being grey and having no press area are separate: without an editor the button is grey but
    // keeps its area, while a dialog takes the area away too.
    const std::vector<Case> cases = {
        {"the page's editor", true, false, false, true},
        {"no focused editor", false, false, true, true},
        {"under a dialog", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas->activateEditor(ev(), c.focused ? page->myEditor : nullptr);
        // A bare sprite is enough to stand as the dialog.
        canvas->showDialog(c.dialog ? std::make_shared<uiSprite>() : nullptr);
        redraw();
        EXPECT_EQ(styleButton()->inactif, c.greyed);
        EXPECT_EQ(pointOf(styleButton()).has_value(), c.pressArea);
    }
    canvas->showDialog(nullptr);
}

TEST_F(PanelButtons, TheZoomAreasMoveTheStepChosenAtThePress) {
    openStory();
    auto zoom = buttonIn<btnZoomscale>(story->funkyGroup);
    ASSERT_TRUE(zoom);
    redraw();
    // The position is set by hand after the redraw, so that the offsets in the table are counted
    // from (100, 50).
    zoom->x0 = 100;
    zoom->by = 50;
    struct Case {
        int32_t from;
        double dx, dy;
        int32_t to;
    };
    // At or above by, dx chooses a direction: below 23 is one step down, 23 to 43 no move, 44 and
    // over one step up, kept between 0 and 4. Below that line the steps are picked directly, 13
    // pixels each: 13 and 25 give 1, 52 gives 4, and positions beyond the ends give 0 or 4.
    const std::vector<Case> cases = {
        {2, 0, 0, 1},   {2, 22, -5, 1}, {2, 23, 0, 2},  {2, 43, 0, 2},  {2, 44, 0, 3},
        {0, 10, 0, 0},  {4, 60, 0, 4},  {2, -5, 1, 0},  {2, 13, 3, 1},  {2, 25, 3, 1},
        {2, 52, 3, 4},  {2, 200, 3, 4},
    };
    for (const Case& c : cases) {
        zoom->rendu = c.from;
        zoom->locate(at(100 + c.dx, 50 + c.dy));
        EXPECT_EQ(zoom->rendu, c.to) << "from " << c.from << " dx " << c.dx << " dy " << c.dy;
    }
}

TEST_F(PanelButtons, AZoomClickAppliesThePressStepAndTheMarkFollowsViewChangesOnly) {
    openStory();
    show(story->planView);
    auto zoom = buttonIn<btnZoomscale>(story->funkyGroup);
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->rendu, 2);
    auto centre = pointOf(zoom);
    ASSERT_TRUE(centre);
    // A press in the plus area, dragged and released far away.
    const int plusX = zoom->x0 + 50, upperY = zoom->by - 2;
    pause();
    ASSERT_TRUE(press(plusX, upperY));
    drag(10, 10);
    release(10, 10);
    EXPECT_EQ(story->planView->curZoom, 3);
    // Another command changes the zoom: the mark keeps its step.
    story->planView->zoomDirectSet(ev(), 0);
    redraw();
    // The view is now at 0, yet the redraw alone does not refresh the mark. Leaving the view and
    // coming back does, which the checks below show.
    EXPECT_EQ(zoom->rendu, 3);
    // A view switched to shows its own step; back again, the real step.
    show(story->titleView);
    EXPECT_EQ(zoom->rendu, 2);
    show(story->planView);
    EXPECT_EQ(zoom->rendu, 0);
    canvas->showDialog(std::make_shared<uiSprite>());
    redraw();
    EXPECT_TRUE(zoom->inactif);
    EXPECT_FALSE(pointOf(zoom).has_value());
    canvas->showDialog(nullptr);
}

// A view that counts its print commands.
class PrintCounter : public storyTest::TestZoneView {
public:
    // Overridden to count the command without printing anything.
    void print(const uiEventRef&) override { ++prints; }
    int prints = 0;
};

TEST_F(PanelButtons, ThePrintButtonIsGreyedOnTheBookLayoutAndUnderADialogAndPrintsOnAReleaseElsewhere) {
    // The maker must be registered before openStory, which builds the views: the cast to
    // PrintCounter at the end relies on the plan view having been made here.
    zoneViews::setMaker("DREL_PLAN_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
        auto v = kivView::make<PrintCounter>(id);
        v->key = "zon2";
        return v;
    });
    openStory();
    btnPrintNowRef print;
    for (const auto& s : story->toolbarPanel->btnList->spList)
        if (auto g = std::dynamic_pointer_cast<btnGroup>(s); g && !print) print = buttonIn<btnPrintNow>(g);
    ASSERT_TRUE(print);
    struct Case {
        const char* what;
        // A function and not a view, so that each case takes its view from the story when it runs.
        std::function<kivViewRef(drelDocument&)> current;
        bool dialog;
        bool greyed;
    };
    const std::vector<Case> cases = {
        {"plan", [](drelDocument& d) { return d.planView; }, false, false},
        {"book layout", [](drelDocument& d) { return d.layoutView; }, false, true},
        {"manuscript", [](drelDocument& d) { return d.editView; }, false, false},
        {"plan under a dialog", [](drelDocument& d) { return d.planView; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.current(*story));
        canvas->showDialog(c.dialog ? std::make_shared<uiSprite>() : nullptr);
        redraw();
        EXPECT_EQ(print->inactif, c.greyed);
        if (!c.dialog) {
            // Unlike the text style button without an editor, a grey print button has no press
            // area.
            EXPECT_EQ(pointOf(print).has_value(), !c.greyed);
        }
    }
    canvas->showDialog(nullptr);
    show(story->planView);
    auto centre = pointOf(print);
    ASSERT_TRUE(centre);
    pause();
    ASSERT_TRUE(press(centre->first, centre->second));
    drag(300, 300);
    release(300, 300);
    // The command is settled by the press: the release far from the button still prints, and
    // exactly once.
    EXPECT_EQ(std::dynamic_pointer_cast<PrintCounter>(story->planView)->prints, 1);
}

}  // namespace
}  // namespace panelsTest
