// The interface layer: the two panels, their buttons in order, the fixed
// part of the tool group and the panel heights the views read.
#include "buttons/btnCommands.h"
#include "canvas/uiList.h"
#include "storyFixture.h"
#include "story/zoneButton.h"

using namespace storyTest;

namespace {

// The icon names of a group's buttons, "-" for anything else.
std::vector<std::string> icons(const btnGroupRef& g) {
    std::vector<std::string> names;
    for (const auto& s : g->spList) {
        // An entry that is not a btnTool becomes "-" instead of being skipped, so the names keep
        // their positions and a stray item shows up in the comparison.
        auto b = std::dynamic_pointer_cast<btnTool>(s);
        names.push_back(b ? b->kind : "-");
    }
    return names;
}

// The group of the top panel that is not the tool group.
btnGroupRef topRight(const drelDocumentRef& d) {
    // Entries that are not groups fail the cast and are passed over; the first group that is not
    // toolboxGroup is the answer, or null when there is none.
    for (const auto& s : d->toolbarPanel->btnList->spList) {
        auto g = std::dynamic_pointer_cast<btnGroup>(s);
        if (g && g != d->toolboxGroup) return g;
    }
    return nullptr;
}

}  // namespace

class StoryInterface : public StoryFixture {};

TEST_F(StoryInterface, PanelsHoldTheirButtonsInOrder) {
    // The language is set before the story is made, because the icon and the tips checked below
    // depend on it.
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        auto d = newStory();
        auto canvas = d->theCanvas();
        EXPECT_EQ(canvas->theInterface, d->interfaceLayer);
        EXPECT_EQ(icons(d->toolboxGroup), (std::vector<std::string>{"mode TEXT", "mode SELECT"}));
        const btnGroupRef right = topRight(d);
        ASSERT_TRUE(right);
        // The one icon name here that follows the language: "ico BOITUN" for 0, "ico GRITSO" for
        // 1.
        const std::string biu = language == 0 ? "ico BOITUN" : "ico GRITSO";
        EXPECT_EQ(icons(right), (std::vector<std::string>{biu, "ico UNDO", "ico REDO", "ico CUT", "ico DUP",
                                                          "ico PASTE", "ico TRASH", "ico PRINT2"}));
        EXPECT_EQ(d->btnBIU->kind, biu);
        EXPECT_EQ(d->btnBIU->rollOverText, globDrel::MU("ro textstyle"));
        EXPECT_EQ(icons(d->zonebarGroup),
                  (std::vector<std::string>{"zone PROCESS", "zone PROJECT", "zone CHAR", "zone VOCA", "zone PLAN",
                                            "zone EDIT", "zone LAYOUT3"}));
        EXPECT_EQ(icons(d->funkyGroup), (std::vector<std::string>{"mode PAN", "mode CENTER", "ico ZOOMSCALE1.1"}));
        EXPECT_EQ(d->helperBoy, nullptr);
        // The tips are in the interface language.
        auto zone = std::dynamic_pointer_cast<zoneButton>(d->zonebarGroup->spList.at(2));
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->rollOverText, globDrel::MU("zon3"));
        // One button serves three views, as the zone codes zon3a, zon3b and zon3c share the prefix
        // zon3.
        EXPECT_EQ(zone->viewIDs.size(), 3u);
    }
}

TEST_F(StoryInterface, PanelHeightsAndFixedPart) {
    auto d = newStory();
    // The tool button skins are 36 high, the handle line 6.
    EXPECT_EQ(d->toolboxGroup->height(), 36);
    // 44 in all: the 36 of the skins, 2 more, and the 6 of the handle line. The bottom panel comes
    // to 52.
    EXPECT_EQ(d->toolbarPanel->height(), 36 + 2 + 6);
    EXPECT_EQ(d->zonebarPanel->height(), 46 + 6);
    EXPECT_TRUE(d->zonebarPanel->bottomAttached);
    EXPECT_FALSE(d->toolbarPanel->bottomAttached);
    // Compared with the panels themselves and not with 44 and 52, so a new height has to be
    // changed only in the figures above.
    EXPECT_EQ(globDrel::topPanelHeight, d->toolbarPanel->height());
    EXPECT_EQ(globDrel::botPanelHeight, d->zonebarPanel->height());
    // An index and not a count: two tools at 0 and 1 give 1.
    EXPECT_EQ(d->toolboxGroup->fixedPartTot, 1);  // the last index of the two tools
    EXPECT_GT(d->toolboxGroup->fixedPartX, 0);
    EXPECT_EQ(d->spaceBetweenTools, 16);
    // The layer draws the scroll bars under the panels.
    EXPECT_EQ(d->viewScroller[0]->orientation, 0);
    EXPECT_EQ(d->viewScroller[1]->orientation, 1);
}

TEST_F(StoryInterface, OnlyTheThirdVariantBuildsButtons) {
    auto d = newStory();
    // Both groups start empty and belong to no panel, so a button found in them afterwards could
    // only come from the two calls.
    auto left = btnGroup::make(-2, 0, 1, 3), right = btnGroup::make(-2, 0, 3, 3);
    d->initToolpanel_variante1(left, right);
    d->initToolpanel_variante2(left, right);
    EXPECT_TRUE(left->spList.empty());
    EXPECT_TRUE(right->spList.empty());
}

TEST_F(StoryInterface, MakersReplaceTheStandIns) {
    btnToolRef printed;
    // The hooks are set before newStory, since they are called while the story is built. They
    // capture locals by reference and are valid only while this test runs.
    storyHooks::printButton = [&](const rollOverDisplayRef&) {
        printed = btnTool::make(nullptr, "tool", "ico PRINT2", false, false);
        return printed;
    };
    int tabs = 0;
    // Expected once for the three character sheets and once for the two vocabulary sheets, hence
    // two calls; either may come first.
    storyHooks::sheetTabs = [&](const std::vector<std::pair<kivViewRef, std::string>>& sheets) {
        ++tabs;
        EXPECT_TRUE(sheets.size() == 3 || sheets.size() == 2);
    };
    auto d = newStory();
    const btnGroupRef right = topRight(d);
    // Compares the pointer and not the icon name, which proves that the button in the last place
    // is the very one the hook made.
    EXPECT_EQ(right->spList.back(), printed);
    EXPECT_EQ(tabs, 2);
}

TEST_F(StoryInterface, ZoneButtonsGreyTheirCurrentZoneAndActivateTheirView) {
    auto d = newStory();
    auto ev = d->theCanvas()->eventDraw;
    // Indexes 0 and 5 match the places of "zone PROCESS" and "zone EDIT" in the zone bar.
    auto schedule = std::dynamic_pointer_cast<zoneButton>(d->zoneBtnAccess[0]);
    auto manuscript = std::dynamic_pointer_cast<zoneButton>(d->zoneBtnAccess[5]);
    // Called before each reading of inactif, so that the flag answers for the view current at that
    // moment.
    schedule->checkInactive(ev);
    manuscript->checkInactive(ev);
    EXPECT_TRUE(schedule->inactif);
    EXPECT_FALSE(manuscript->inactif);
    EXPECT_FALSE(schedule->mouseDown(ev));
    // The action is called directly, without a mouse click, and must by itself make the manuscript
    // the current view.
    manuscript->action(ev, manuscript, plat::Variant());
    EXPECT_EQ(d->view(), d->editView);
    manuscript->checkInactive(ev);
    EXPECT_TRUE(manuscript->inactif);
}
