// Finding, activating and switching the story's views, and where the two
// scroll bars sit.
#include "storyFixture.h"

#include "docframe/findReplace.h"

using namespace storyTest;

class StoryViews : public StoryFixture {};

TEST_F(StoryViews, LookupsByZoneKeyAndIdentifier) {
    auto d = newStory();
    // Keys match whole and without regard to case, and the result is the view's identifier, not
    // its index. "zon3" is only the beginning of "zon3a", so it finds nothing and gives -1.
    EXPECT_EQ(d->viewByName("Zon3a"), d->viewByName("zon3a"));
    EXPECT_EQ(d->viewByName("ZON3A"), d->charDBView[0]->pID());
    EXPECT_EQ(d->viewByName("zon3"), -1);
    EXPECT_EQ(d->viewByName(""), -1);
    EXPECT_EQ(d->viewID2index(d->wriprocView->pID()), 1);
    EXPECT_EQ(d->viewID2index(d->layoutView->pID()), 10);
    EXPECT_EQ(d->viewID2index(d->editView->pID()), 9);
    // 0 is the answer for an identifier no view has, and no view sits at index 0. The -1 of a
    // failed viewByName can therefore be passed straight on, as the next check does.
    for (int32_t id : {0, -1, 999999}) EXPECT_EQ(d->viewID2index(id), 0) << id;
    EXPECT_EQ(d->viewID2index(d->viewByName("unknown")), 0);
}

TEST_F(StoryViews, ZoneGoFollowsTheZoneBarOrder) {
    auto d = newStory();
    // These indexes are positions in the zone bar, not in the list of views: position 5 leads to
    // zon5, whose view has index 9, and position 0 to zon6, whose view has index 1.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "zon6"}, {1, "zon1"}, {2, "zon3a"}, {3, "zon4a"}, {4, "zon2"}, {5, "zon5"}, {6, "zon9"}};
    for (const auto& [index, zone] : cases) {
        d->zoneGo(index);
        EXPECT_EQ(d->view()->codeOfView, zone) << index;
    }
    d->zoneGo(5);
    // Positions run from 0 to 6, so 7 is the first one past the end. A refused position leaves the
    // view that was active.
    for (int32_t bad : {7, -1, 100}) {
        d->zoneGo(bad);
        EXPECT_EQ(d->view()->codeOfView, "zon5") << bad;
    }
}

TEST_F(StoryViews, ActivationLeavesEntersThenRestoresTransformAndSelection) {
    auto d = newStory();
    // Making the story can write to the journal too, so it is emptied before the activation under
    // test.
    journal().clear();
    auto transform = bGContext::make();
    transform->sx = 123;
    transform->sy = -45;
    auto selection = kivList::make();
    d->viewActivate(bVContext::make(d->titleView->pID()), transform, selection, nullptr);
    EXPECT_EQ(journal(), (std::vector<std::string>{"leave zon6", "enter zon1", "select zon1"}));
    EXPECT_EQ(d->currentView, 2);
    EXPECT_EQ(d->theCanvas()->theDocument, d->titleView);
    EXPECT_EQ(d->titleView->ctx->sx, 123);
    EXPECT_EQ(d->titleView->ctx->sy, -45);
    // The view shares the scroll bars' own metrics.
    EXPECT_EQ(d->titleView->viewScrollHelper[0], d->viewScroller[0]->helper);
    EXPECT_EQ(d->titleView->viewScrollHelper[1], d->viewScroller[1]->helper);
    // A change of view starts a new pass of the find command.
    kiv::findTextSetSearchString("loup");
    // Cleared by hand, so that only the activation that follows can have set it again.
    kiv::theSearchHasReset = false;
    d->viewActivate(bVContext::make(d->wriprocView->pID()), nullptr, nullptr, nullptr);
    EXPECT_TRUE(kiv::theSearchHasReset);
    // Goes back to the title view, so that the check at the end still expects index 2.
    d->viewActivate(bVContext::make(d->titleView->pID()), nullptr, nullptr, nullptr);
    // The search text is global and would otherwise reach the tests that run after this one.
    kiv::findTextForget();

    // Nothing for no context or an identifier no view has.
    journal().clear();
    d->viewActivate(nullptr, nullptr, nullptr, nullptr);
    d->viewActivate(bVContext::make(424242), nullptr, nullptr, nullptr);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(d->currentView, 2);
}

TEST_F(StoryViews, ViewOnlyActivateOutOfRangeChangesNothing) {
    auto d = newStory();
    auto ev = d->theCanvas()->eventDraw;
    // The views are numbered 1 to 10, so 0 and 11 lie just outside either end.
    for (int32_t index : {0, -1, 11}) {
        EXPECT_EQ(d->viewOnlyActivate(ev, index, bVContext::kKeepPage), nullptr) << index;
        EXPECT_EQ(d->currentView, 1);
        EXPECT_EQ(d->theCanvas()->theDocument, d->wriprocView);
    }
    EXPECT_EQ(d->viewFindName(), "zon6");
    d->zoneGo(5);
    EXPECT_EQ(d->viewFindName(), "zon5");
}

TEST_F(StoryViews, ReactivationPagesAndEmptySlots) {
    auto d = newStory();
    auto ev = d->theCanvas()->eventDraw;
    journal().clear();
    // The current view again: left, then entered.
    EXPECT_EQ(d->viewOnlyActivate(ev, 1, bVContext::kKeepPage), d->wriprocView);
    EXPECT_EQ(journal(), (std::vector<std::string>{"leave zon6", "enter zon6"}));
    // A page is set before the view enters; -999 keeps it.
    journal().clear();
    d->viewOnlyActivate(ev, 9, 3);
    EXPECT_EQ(journal(), (std::vector<std::string>{"leave zon6", "page zon5 3", "enter zon5"}));
    journal().clear();
    d->viewOnlyActivate(ev, 9, bVContext::kKeepPage);
    EXPECT_EQ(journal(), (std::vector<std::string>{"leave zon5", "enter zon5"}));
    // The page set by the earlier call is still there: keeping the page neither resets it nor
    // calls setCurrentPage, which would have shown in the journal.
    EXPECT_EQ(zoneView(d, 9)->page, 3);
    // An empty slot: the current view is left, nothing else changes.
    kivViewRef kept = d->views[4];
    d->views[4] = nullptr;
    journal().clear();
    EXPECT_EQ(d->viewOnlyActivate(ev, 4, bVContext::kKeepPage), nullptr);
    // The current view is left before the slot is found empty. Afterwards currentView and the
    // canvas still name that view, although it has been told to leave and has not been entered
    // again.
    EXPECT_EQ(journal(), (std::vector<std::string>{"leave zon5"}));
    EXPECT_EQ(d->currentView, 9);
    EXPECT_EQ(d->theCanvas()->theDocument, d->editView);
    d->views[4] = kept;
    // A view that no zone key names has no name.
    d->views[4] = kivView::make<TestZoneView>(d->depot->asIDsystem(plat::Variant()));
    d->viewOnlyActivate(ev, 4, bVContext::kKeepPage);
    EXPECT_EQ(d->viewFindName(), "");
    d->views[4] = kept;
}

TEST_F(StoryViews, ScrollBarsHugTheZoneBarAndTheRightEdge) {
    auto d = newStory();
    auto canvas = d->theCanvas();
    canvas->setSize(1024, 768);
    globDrel::botPanelHeight = 50;
    d->adjustViewScrollers();
    auto h = d->viewScroller[0], v = d->viewScroller[1];
    EXPECT_EQ(h->loc->xi(), 0);
    // The zone bar leaves 768 - 50 = 718 pixels, and the 16-pixel scroll bar starts at 718 - 16 +
    // 1 = 703, so its last row overlaps the zone bar by one pixel. In the same way the vertical
    // bar starts at 1024 - 16 + 1 = 1009 and passes the right edge by one.
    EXPECT_EQ(h->loc->yi(), 703);
    EXPECT_EQ(h->wh->xi(), 1024);
    EXPECT_EQ(h->wh->yi(), 16);
    EXPECT_EQ(v->loc->xi(), 1009);
    EXPECT_EQ(v->loc->yi(), 0);
    EXPECT_EQ(v->wh->xi(), 16);
    // The vertical bar takes the full height and is not shortened by the zone bar.
    EXPECT_EQ(v->wh->yi(), 768);
}

TEST_F(StoryViews, AResizeKeepsEveryViewCentred) {
    auto d = newStory();
    auto canvas = d->theCanvas();
    canvas->setSize(800, 600);
    // Sets the contexts for a known size first, so that the shift measured below comes from the
    // resize alone.
    d->initViewContexts(800, 600);
    std::vector<double> before;
    // Index 0 holds no view, so the loop starts at 1 and view i is kept at i - 1.
    for (size_t i = 1; i < d->views.size(); ++i) before.push_back(d->views[i]->ctx->sx);
    canvas->setSize(1000, 600);
    d->winMovedOrResized();
    for (size_t i = 1; i < d->views.size(); ++i) {
        // The canvas grows by 200 pixels, and half of that goes to the left of each view. A view
        // at 40 would move to 140, so positions relative to the centre are kept.
        EXPECT_EQ(d->views[i]->ctx->sx, before[i - 1] + 100) << i;
    }
}
