// A card page of a real story's sheets starts at its top: a card opened by a
// click on its row of a scrolled index, or reached by one of the sheet's
// tabs, shows its tabs below the top panel and the focus-point band.
#include "StorySheetsSupport.h"

#include "canvas/uiCanvas.h"
#include "docframe/globDrelView.h"
#include "platform/core/Numbers.h"
#include "testkit/TestSupport.h"
#include "product/focusPoint.h"

using namespace cardsTest;

namespace {

class CardFromTop : public StorySheets {
protected:
    // Where the highest of the sheet's tabs begins, in canvas pixels.
    static double tabsTop(const drelLiDBViewRef& sheet) {
        double top = 1e9;
        for (int32_t i = 0; i <= sheet->navigators->uBound(); ++i)
            if (auto tab = std::dynamic_pointer_cast<kivObject>(sheet->navigators->getBlindly(i)))
                top = std::min(top, tab->getBounds()->y());
        return top * sheet->ctx->z + sheet->ctx->sy;
    }
    static int32_t bandTop() { return globDrel::topPanelHeight + globDrel::targetBannerHeight(); }
    // The story's window grown to 1280 x 800 until its canvas fills it.
    static void growWindow(const drelDocumentRef& d) {
        uiCanvasRef canvas = d->theCanvas();
        d->theWindow()->resize(1280, 800);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return canvas->Width() == 1280; }, 5000));
        plat::testing::runEventLoopFor(50);
    }
    static void scrollBy(const drelLiDBViewRef& sheet, const uiEventRef& ev, int32_t dy) {
        sheet->scrollTo(ev, sheet->ctx->sx, sheet->ctx->sy + dy, false);
        ev->stage->drawRemote();
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, CardFromTop, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(CardFromTop, ACardOpenedFromAScrolledIndexShowsItsTabs) {
    auto d = newStory();
    auto canvas = d->theCanvas();
    ASSERT_NO_FATAL_FAILURE(growWindow(d));
    auto characters = sheetOf<drelLiDBView>(d->charDBView[0]);
    for (int i = 0; i < 40; ++i) characters->addNewRecord(nullptr, true);
    d->zoneGo(2);
    ASSERT_EQ(d->view(), characters);
    canvas->drawRemote();
    // The writer scrolls the index down to its last rows and clicks one.
    auto ev = eventOf(d);
    scrollBy(characters, ev, -1200);
    ASSERT_LT(tabsTop(characters), 0);
    kivRecordRef card = cardOf(characters, cardCount(characters) - 3);
    bRectRef row = card->getBounds();
    const int32_t x = plat::toInt32((row->x() + 20) * characters->ctx->z + characters->ctx->sx);
    const int32_t y = plat::toInt32((row->y() + row->h() / 2) * characters->ctx->z + characters->ctx->sy);
    ASSERT_GT(y, bandTop());
    ASSERT_LT(y, 800 - globDrel::botPanelHeight);
    canvas->MouseDown(x, y);
    canvas->MouseUp(x, y);
    ASSERT_EQ(characters->currentRecord, card);
    canvas->drawRemote();
    EXPECT_GE(tabsTop(characters), bandTop());
    d->close();
}

TEST_P(CardFromTop, ACardReachedByATabShowsItsTabs) {
    auto d = newStory();
    auto canvas = d->theCanvas();
    ASSERT_NO_FATAL_FAILURE(growWindow(d));
    drelProjViewRef p = project(d);
    d->viewActivate(bVContext::make(p->pID()), nullptr, nullptr, nullptr);
    p->setCurrentPage(0);
    canvas->drawRemote();
    // Down the first card, the tabs have gone up under the band, and stay
    // there through the drawing.
    auto ev = eventOf(d);
    scrollBy(p, ev, -400);
    ASSERT_LT(tabsTop(p), bandTop());
    auto tab = std::dynamic_pointer_cast<drelLiDBnavigator>(p->navigators->get(2));
    ASSERT_TRUE(tab);
    tab->checkInactive(ev);
    ASSERT_FALSE(tab->inactif);
    tab->mouseUp(ev, ev);
    ASSERT_EQ(p->currentPage(), 2);
    canvas->drawRemote();
    EXPECT_GE(tabsTop(p), bandTop());
    // A card whose top is in sight does not move.
    const int32_t sy = p->ctx->sy;
    auto next = std::dynamic_pointer_cast<drelLiDBnavigator>(p->navigators->get(3));
    next->checkInactive(ev);
    next->mouseUp(ev, ev);
    ASSERT_EQ(p->currentPage(), 3);
    EXPECT_EQ(p->ctx->sy, sy);
    d->close();
}

}  // namespace
