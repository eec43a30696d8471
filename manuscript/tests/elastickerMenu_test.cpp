// The manuscript's two popup menus: the elasticker menu (free elastickers,
// the gap, the plan's elastickers still to be stuck) and the paragraph-style
// menu, opened by their buttons and answered by the view.
#include <gtest/gtest.h>

#include "ElastickerTestSupport.h"
#include "canvas/menus/menuPopupText.h"
#include "canvas/uiButton.h"
#include "foundation/mathAndGraphics.h"
#include "store/ddDepot.h"

using namespace elastickerTest;

namespace {

// Checks the elasticker menu and the paragraph-style menu from opening to choice. A test opens a
// menu through openMenu, reads its entries, and hands one of them, or null for no choice, to the
// view's popupSelect. A chosen elasticker becomes the floating one and is stuck by the next press
// of the tool, while a style command acts on the page at once. Where the plan's markers matter,
// the view is entered before the menu is opened. The buttons' states, the current tool and the
// view's lists carry over from one opening to the next.
class ElastickerMenuTest : public ElastickerFixture {
public:
    void SetUp() override {
        ElastickerFixture::SetUp();
        // The view tells its two menus apart by the button pressed, so each needs a button object
        // of its own.
        view->btnMenu = std::make_shared<uiButton>();
        view->btnStyles = std::make_shared<uiButton>();
    }
    bool openMenu(const uiSpriteRef& button) {
        // State 1 is the pressed button. The tests later look for 0 to see that the view has put
        // it back.
        std::static_pointer_cast<uiButton>(button)->state = 1;
        return view->popupShow(pressOn(button), 100, 50);
    }
    std::vector<drelElastickerRef> offered() {
        std::vector<drelElastickerRef> r;
        // The gap is an entry of menuList too. The cast leaves it out, so indexes in the result
        // count elastickers only, in menu order.
        for (int32_t i = 0; i <= view->menuList->uBound(); ++i)
            if (auto e = std::dynamic_pointer_cast<drelElasticker>(view->menuList->getBlindly(i))) r.push_back(e);
        return r;
    }
    int32_t state(const uiSpriteRef& b) { return std::static_pointer_cast<uiButton>(b)->state; }
};

TEST_F(ElastickerMenuTest, ANewStorysMenuHasTwoFreeElastickersTheGapAndTheFiveMarkers) {
    addMarkers();
    view->viewEntering(event());
    EXPECT_TRUE(openMenu(view->btnMenu));
    // Eight entries: two free elastickers, the gap at index 2 and five markers.
    ASSERT_EQ(view->menuList->uBound(), 7);
    EXPECT_EQ(view->menuList->getBlindly(2), view->sectionList);
    EXPECT_DOUBLE_EQ(view->sectionList->y, 44.5);
    auto items = offered();
    ASSERT_EQ(items.size(), 7u);
    // Items are 18 high and follow each other every 20. The second ends at 38 and the first marker
    // starts at 51, so the gap's 44.5 is the middle between them.
    const std::vector<double> tops = {0, 20, 51, 71, 91, 111, 131};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(items[i]->menubounds->y(), tops[i]);
        EXPECT_DOUBLE_EQ(items[i]->menubounds->x(), 0);
        bRectRef b = items[i]->getBounds();
        EXPECT_NEAR(b->w(), 163.8, 1e-9);
        EXPECT_DOUBLE_EQ(b->h(), 18);
        if (i < 2) {
            EXPECT_TRUE(items[i]->isFree());
            EXPECT_EQ(items[i]->myColor(), mathAndGraphics::HSB(210, 70, 70));
        } else {
            // The two free ones come first, so item 2 is zone 0 and item 6 is zone 4.
            const size_t zone = i - 2;
            EXPECT_EQ(items[i]->elastiPlanID->no(), planned->plan->items[zone]->id_->no());
            EXPECT_EQ(items[i]->myColor(), globPlan::sectionColor[zone]);
            EXPECT_EQ(items[i]->tempNo, int32_t(zone));
        }
        // Menu elastickers have no record until they are stuck.
        EXPECT_FALSE(items[i]->pID());
    }
    // The highlighted item is drawn 12 units to the right.
    auto area = bRect::make(10, 20, 200, 200);
    auto g = std::make_shared<RecordingGraphics>();
    items[0]->deltaDraw(event(), g, nullptr, area, nullptr, plat::Color(), true);
    auto fills = g->of("fill", items[0]->sideKick->tint());
    ASSERT_EQ(fills.size(), 1u);
    // The area starts at 10, and the shift of 12 gives 22. The height is not shifted.
    EXPECT_DOUBLE_EQ(fills[0].x, 22);
    EXPECT_DOUBLE_EQ(fills[0].y, 20);
}

TEST_F(ElastickerMenuTest, ChoosingAMarkerAndClickingSticksItWithItsColourThenItIsNoLongerOffered) {
    addMarkers();
    typeStory({"Il etait une fois un dragon."});
    view->viewEntering(event());
    openMenu(view->btnMenu);
    // Indexes 0 and 1 are the free ones and 2 is the first section's marker.
    drelElastickerRef marker = offered()[3];  // the second section's marker
    view->popupSelect(event(), nullptr, marker);
    EXPECT_EQ(view->floatSticker(), marker);
    EXPECT_EQ(theTools::curTool(), theTools::theElasticker);
    theTools::theElasticker->mouseDown(pressAt(15, page->myEditor));
    ASSERT_EQ(view->elasLIST->uBound(), 0);
    EXPECT_EQ(view->elasAt(0), marker);
    // The press at 15 falls in "fois", which runs from 14 to 17, so the marker goes to the word's
    // start.
    EXPECT_EQ(marker->position(), 14);
    ASSERT_TRUE(marker->stuff);
    EXPECT_EQ(marker->stuff->at("PLANID").objectAs<ddID>()->no(), planned->plan->items[1]->id_->no());
    EXPECT_EQ(marker->stuff->at("COLOR").objectAs<pColor>()->c, globPlan::sectionColor[1]);
    // The next opening offers two free elastickers and the four other markers.
    openMenu(view->btnMenu);
    auto items = offered();
    // Two free ones and four markers: the marker in the text must not be offered twice.
    ASSERT_EQ(items.size(), 6u);
    for (const auto& e : items) EXPECT_NE(e, marker);
    // Moved to another section of the plan: recoloured on entering.
    planned->plan->items[1]->zone_ = 4;
    view->viewEntering(event());
    // Both the colour on show and the one in the record must change, or a reopened story would
    // bring the old colour back.
    EXPECT_EQ(marker->myColor(), globPlan::sectionColor[4]);
    EXPECT_EQ(marker->stuff->at("COLOR").objectAs<pColor>()->c, globPlan::sectionColor[4]);
}

TEST_F(ElastickerMenuTest, AFreeOneStuckIsReplacedByANewOneAtTheNextOpening) {
    typeStory({"Il etait une fois un dragon."});
    openMenu(view->btnMenu);
    auto first = offered();
    ASSERT_EQ(first.size(), 2u);
    view->popupSelect(event(), nullptr, first[1]);
    theTools::theElasticker->mouseDown(pressAt(5, page->myEditor));
    openMenu(view->btnMenu);
    auto second = offered();
    ASSERT_EQ(second.size(), 2u);
    // The free one not taken stays the same object. Only the place of the stuck one gets a new
    // elasticker.
    EXPECT_EQ(second[0], first[0]);
    EXPECT_NE(second[1], first[1]);
    EXPECT_EQ(view->userList->uBound(), 2);
}

TEST_F(ElastickerMenuTest, OpeningsAndEnteringsAddNoRecordAndNoSprite) {
    addMarkers();
    for (int32_t z = 0; z < 5; ++z) addPlanItem(z, false, "etape");
    typeStory({"Il etait une fois un dragon."});
    view->viewEntering(event());
    openMenu(view->btnMenu);
    // The counts are taken after a first opening, so that what it creates once is not mistaken for
    // growth in the hundred rounds below.
    const int32_t records = doc->depot->lastIndex();
    const int64_t sprites = uiSprite::liveCount();
    for (int32_t i = 0; i < 100; ++i) {
        view->viewEntering(event());
        view->setFloatSticker(nullptr);
        openMenu(view->btnMenu);
        // A null choice closes the menu without taking anything, so each round ends as it began.
        view->popupSelect(event(), nullptr, nullptr);
    }
    EXPECT_EQ(doc->depot->lastIndex(), records);
    EXPECT_EQ(uiSprite::liveCount(), sprites);
    // Two free ones, five markers and five plan items.
    EXPECT_EQ(offered().size(), 12u);
}

TEST_F(ElastickerMenuTest, WithoutAPlanOnlyTheFreeElastickersAndTheGap) {
    planned->plan.reset();
    view->viewEntering(event());
    openMenu(view->btnMenu);
    // Three entries: the gap stays even with nothing below it.
    EXPECT_EQ(view->menuList->uBound(), 2);
    EXPECT_EQ(offered().size(), 2u);
}

TEST_F(ElastickerMenuTest, TheStyleMenuHasFiveCommandsWithTwoGaps) {
    auto items = view->menuStyles->items;
    ASSERT_EQ(items->uBound(), 4);
    std::vector<double> tops;
    for (int32_t i = 0; i <= 4; ++i) {
        auto t = std::dynamic_pointer_cast<menuPopupText>(items->getBlindly(i));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->myKey, std::to_string(i + 1));
        tops.push_back(t->getBounds()->y());
    }
    const double step = tops[1] - tops[0];
    // Without this, five commands at the same height would pass the first spacing check.
    EXPECT_GT(step, 0);
    EXPECT_DOUBLE_EQ(tops[2] - tops[1], step);
    // The extra 8 units are the gaps, one before the fourth command and one before the fifth.
    EXPECT_DOUBLE_EQ(tops[3] - tops[2], step + 8);
    EXPECT_DOUBLE_EQ(tops[4] - tops[3], step + 8);
    // The menu is built once: opening it changes nothing.
    EXPECT_TRUE(openMenu(view->btnStyles));
    EXPECT_EQ(view->menuStyles->items, items);
    // A button that belongs to neither menu opens nothing, and the view says so with false.
    EXPECT_FALSE(view->popupShow(pressOn(std::make_shared<uiButton>()), 0, 0));
}

TEST_F(ElastickerMenuTest, TheStyleCommandsActOnThePageAndPutTheButtonsBack) {
    typeStory({"Un titre", "Le corps du texte."});
    struct Case {
        const char* key;
        std::function<void()> check;
    };
    // The cases run on one story, each on what the former left. The paragraph count goes from 2 to
    // 3 with the fourth, which is why it stands last.
    const std::vector<Case> cases = {
        {"1", [&] { EXPECT_EQ(nameOf(0), "chapitre"); }},
        {"2", [&] { EXPECT_EQ(nameOf(0), "extrait"); }},
        {"3", [&] { EXPECT_EQ(nameOf(0), "texte"); }},
        {"4", [&] { EXPECT_EQ(page->story()->chops.size(), 3u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        select(2, 2);
        openMenu(view->btnStyles);
        // The other button is pressed by hand to show that a choice in the style menu puts back
        // only its own button. Closing without a choice, at the end, puts back both.
        std::static_pointer_cast<uiButton>(view->btnMenu)->state = 1;
        menuPopupTextRef item;
        // The key is read straight from the cast, which relies on each entry being a
        // menuPopupText.
        for (int32_t i = 0; i <= view->menuStyles->items->uBound(); ++i)
            if (auto t = std::dynamic_pointer_cast<menuPopupText>(view->menuStyles->items->getBlindly(i)); t->myKey == c.key)
                item = t;
        ASSERT_TRUE(item);
        // Another tool is made current first, so that the return to the text tool can be seen.
        view->toolForce(event(), theTools::theElasticker);
        view->popupSelect(event(), nullptr, item);
        c.check();
        EXPECT_EQ(state(view->btnStyles), 0);
        EXPECT_EQ(state(view->btnMenu), 1);
        EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    }
    // Closed without a choice: both buttons back up, the text tool current.
    openMenu(view->btnStyles);
    std::static_pointer_cast<uiButton>(view->btnMenu)->state = 1;
    view->toolForce(event(), theTools::theElasticker);
    view->popupSelect(event(), nullptr, nullptr);
    EXPECT_EQ(state(view->btnStyles), 0);
    EXPECT_EQ(state(view->btnMenu), 0);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
}

}  // namespace
