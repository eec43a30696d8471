// The product view base: its buttons in the tool panel, the tools it lends
// while keys are held, and the focus-point banner it draws through the story.
// What the story reads of its real project sheet is tested in app/tests.
#include "docframe/theTools.h"
#include "product/drelTargetSprite.h"
#include "product/globDrelLook.h"
#include "storyFixture.h"
#include "story/drelView.h"

using namespace storyTest;

namespace {

// Keeps the key it was made under, so the shared maker can give buttons to one of the two views
// and leave the other bare.
class ProductView : public drelView {
public:
    std::string key;
};

}  // namespace

class ProductViews : public StoryFixture {
protected:
    void SetUp() override {
        // The base set-up clears the table of makers and fills it with logging views, so it has to
        // run first. Makers registered before it would be wiped.
        StoryFixture::SetUp();
        for (const char* key : {"DREL_EDIT_VIEW", "DREL_PLAN_VIEW"})
            zoneViews::setMaker(key, [this, key](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
                auto v = kivView::make<ProductView>(id);
                v->key = key;
                // The two members are set anew whenever this maker runs for DREL_EDIT_VIEW, so
                // they point at the buttons of the manuscript view made last. A test has to make
                // its story before it reads them.
                if (std::string(key) == "DREL_EDIT_VIEW") {
                    v->myButtons = uiList::make();
                    first = btnTool::make(nullptr, "tool", "ico NEWNOTE", false, false);
                    second = btnTool::make(nullptr, "tool", "ico STYLE", false, false);
                    v->myButtons->add(first);
                    v->myButtons->add(std::make_shared<uiSprite>());  // a gap
                    v->myButtons->add(second);
                }
                return v;
            });
    }
    btnToolRef first, second;
};

TEST_F(ProductViews, EnteringPutsTheViewsButtonsBehindTheFixedPart) {
    auto d = newStory();
    const auto fixed = d->toolboxGroup->spList;
    ASSERT_EQ(fixed.size(), 2u);
    for (int twice = 0; twice < 2; ++twice) {
        d->zoneGo(5);  // the manuscript, with its buttons
        // Two fixed sprites and two buttons make 4. The gap sprite takes up room but is not put in
        // the list. An entry that added the buttons without taking out the earlier ones would give
        // 6 on the second pass.
        ASSERT_EQ(d->toolboxGroup->spList.size(), 4u) << twice;  // one copy
        EXPECT_EQ(d->toolboxGroup->spList[2], first);
        EXPECT_EQ(d->toolboxGroup->spList[3], second);
    }
    // Button, a 16-pixel gap, button.
    const int32_t gapX = d->toolboxGroup->margeX;
    const int32_t firstX = first->icon[0]->loc()->xi(), secondX = second->icon[0]->loc()->xi();
    // The icons are placed by their centres, so the distance is half of each button plus the
    // margins around the gap. With widths of 24 and a margin of 4 it would be 12 + 4 + 16 + 4 + 12
    // = 48.
    EXPECT_EQ(secondX - firstX, first->width / 2 + gapX + 16 + gapX + second->width / 2);
    EXPECT_EQ(firstX - first->width / 2, d->toolboxGroup->fixedPartX);
    // A view without buttons leaves the fixed part alone.
    d->zoneGo(4);
    // The lists are compared pointer by pointer and in order, so this also shows that the
    // manuscript's two buttons were taken out again.
    EXPECT_EQ(d->toolboxGroup->spList, fixed);
}

TEST_F(ProductViews, ToolsLentWhileKeysAreHeld) {
    auto d = newStory();
    d->zoneGo(5);
    // The cast works because this fixture's maker made the view. The base fixture's logging views
    // derive from kivView only and would give null here.
    auto v = std::dynamic_pointer_cast<drelView>(d->view());
    auto canvas = d->theCanvas();
    auto editor = std::make_shared<uiEditor>();
    struct Case {
        bool space, command, editing;
        uiSpriteRef tool, lent;
    };
    // With space down, command chooses between zooming and panning, and a focused editor stops
    // both, even where command alone would lend a tool. Command alone turns editing into selecting
    // and selecting into editing, the latter even with an editor focused, but lends nothing over
    // panning. A null lent means the chosen tool stays.
    const std::vector<Case> cases = {
        {true, true, false, theTools::theEditing, theTools::theZooming},
        {true, false, false, theTools::theEditing, theTools::thePanning},
        {true, false, true, theTools::theEditing, nullptr},
        {true, true, true, theTools::theSelecting, nullptr},
        {false, true, false, theTools::theEditing, theTools::theSelecting},
        {false, true, true, theTools::theSelecting, theTools::theEditing},
        {false, true, false, theTools::thePanning, nullptr},
        {false, false, false, theTools::theEditing, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        auto ev = uiEvent::make(canvas.get());
        ev->spacebarDown = c.space;
        ev->commandDown = c.command;
        // The canvas outlives each case, so the editor is set every time, to null as well.
        // Otherwise the one from an earlier case would still hold the focus.
        canvas->theEditor = c.editing ? editor->asFocusABLE() : nullptr;
        EXPECT_EQ(v->toolWhileModifiers(ev, c.tool), c.lent) << i;
    }
    canvas->theEditor = nullptr;
}

TEST_F(ProductViews, TheBannerSpansTheSurfaceUnderTheToolPanel) {
    auto d = newStory();
    d->setTheTargetFieldValue("Un dragon timide");
    auto pic = plat::Picture::NewPicture(900, 120, 32);
    auto hitPic = plat::Picture::NewPicture(900, 120, 32);
    hitPic->Graphics()->setUseOldRenderer(true);
    auto g = bGraphics::make(), hit = bGraphics::make();
    g->use(pic, nullptr);
    hit->use(hitPic, nullptr);
    d->drawTarget(g, hit);
    const int32_t y = globDrel::topPanelHeight + 3;
    // Columns 0 and 899 are the outermost of the 900-pixel picture, so a side of the frame drawn
    // within the surface would show there.
    for (int x : {0, 5, 895, 899}) {  // the frame's sides lie outside
        EXPECT_EQ(pic->Graphics()->Pixel(x, y), globDrel::theTargetColorLT) << x;
        // The hit surface holds the sprite's CLKID colour at the same pixels, so both pictures
        // agree on how far the banner reaches.
        EXPECT_EQ(hitPic->Graphics()->Pixel(x, y), globDrel::theTargetSprite->CLKID->c) << x;
    }
    EXPECT_EQ(pic->Graphics()->Pixel(450, 110), plat::Color(255, 255, 255));
    // There is no expectation after this call: the test passes if a null surface is survived.
    d->drawTarget(nullptr, hit);  // nothing without a surface
}

TEST_F(ProductViews, HelpWithoutTheCharacterIsOnlyTraced) {
    auto d = newStory();
    // Catching starts after the story is made, so a trace from its making cannot satisfy the
    // checks below.
    docframeTest::TraceCatcher traces;
    d->help(d->theCanvas()->eventDraw, "I00");
    EXPECT_TRUE(traces.has("drelDocument.help: no help character"));
    // Index 0 stands for no view: the name comes back empty and a trace tells why.
    d->currentView = 0;
    EXPECT_EQ(d->viewFindName(), "");
    EXPECT_TRUE(traces.has("drelDocument.viewFindName: no current view yet"));
}
