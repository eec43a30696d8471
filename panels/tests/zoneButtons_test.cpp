// The zone bar's buttons in a real story window.
#include "PanelsFixture.h"

namespace panelsTest {
namespace {

using ZoneButtons = PanelsFixture;

// Index in the zone bar: schedule, project, characters group, vocabulary
// group, plan, manuscript, book layout.
TEST_F(ZoneButtons, TheButtonOfTheCurrentViewIsGreyedAndEveryOneUnderADialog) {
    // The seven flags of a case follow the bar's order. Any sheet of a group greys the group's
    // single button: charDBView[2] sets index 2, and vocaDBView[1] sets index 3.
    openStory();
    struct Case {
        const char* what;
        std::function<kivViewRef(drelDocument&)> current;
        bool dialog;
        std::array<bool, 7> greyed;
    };
    const std::vector<Case> cases = {
        {"schedule", [](drelDocument& d) { return d.wriprocView; }, false, {1, 0, 0, 0, 0, 0, 0}},
        {"manuscript", [](drelDocument& d) { return d.editView; }, false, {0, 0, 0, 0, 0, 1, 0}},
        {"places", [](drelDocument& d) { return d.charDBView[2]; }, false, {0, 0, 1, 0, 0, 0, 0}},
        {"strategies", [](drelDocument& d) { return d.vocaDBView[1]; }, false, {0, 0, 0, 1, 0, 0, 0}},
        {"book layout", [](drelDocument& d) { return d.layoutView; }, false, {0, 0, 0, 0, 0, 0, 1}},
        {"plan under a dialog", [](drelDocument& d) { return d.planView; }, true, {1, 1, 1, 1, 1, 1, 1}},
    };
    // Each case starts without a dialog, whatever the one before it left; only the plan case then
    // opens one, after its view is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas->showDialog(nullptr);
        show(c.current(*story));
        if (c.dialog) canvas->showDialog(std::make_shared<uiSprite>());
        redraw();
        // Greying has to show in both fields. With the manuscript current, button 5 must have
        // inactif true and state 1, the other six false and 0.
        for (size_t i = 0; i < 7; ++i) {
            auto b = zoneButtonAt<btnDrelSections>(i);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->inactif, c.greyed[i]) << "button " << i;
            EXPECT_EQ(b->state, c.greyed[i] ? 1 : 0) << "button " << i;
        }
    }
    canvas->showDialog(nullptr);
}

// The manuscript's button is greyed because its view is current, so press returns false and
// pressed stays false. The plan's button takes the same press, and both are true.
TEST_F(ZoneButtons, AGreyedButtonRefusesThePressWhichTheCanvasThenDeclines) {
    openStory();
    show(story->editView);
    auto manuscriptButton = zoneButtonAt<btnDrelSections>(5);
    auto planButton = zoneButtonAt<btnDrelSections>(4);
    struct Case {
        const char* what;
        btnDrelSectionsRef button;
        bool taken;
    };
    // The order matters: releasing on the plan button changes the view, after which the manuscript
    // button would no longer be the greyed one.
    for (const Case& c : {Case{"greyed manuscript", manuscriptButton, false}, Case{"active plan", planButton, true}}) {
        SCOPED_TRACE(c.what);
        redraw();
        auto at = pointOf(c.button);
        ASSERT_TRUE(at);
        pause();
        // A mismatch here does not end the test, so the release below still closes the press
        // before the next case.
        EXPECT_EQ(press(at->first, at->second), c.taken);
        EXPECT_EQ(c.button->pressed, c.taken);
        release(at->first, at->second);
    }
    EXPECT_EQ(story->view(), story->planView);  // the active one was clicked
}

TEST_F(ZoneButtons, APressSinksTheIconAndAReleaseOffTheButtonStillActivates) {
    openStory();
    show(story->editView);
    auto planButton = zoneButtonAt<btnDrelSections>(4);
    auto at = pointOf(planButton);
    ASSERT_TRUE(at);
    // Copied as a number before the press, since the icon's own point changes while the button is
    // held.
    const double restY = planButton->icon[0]->loc()->y;
    // The shadow sits 2 pixels under the icon.
    EXPECT_EQ(planButton->shadow->top(), planButton->icon[0]->top() + 2);
    // The drags below mean nothing without a press in progress, so a refusal ends the test here.
    ASSERT_TRUE(press(at->first, at->second));
    EXPECT_EQ(planButton->icon[0]->loc()->y, restY + 3);
    drag(at->first, 200);  // off the button: the icon rises back
    EXPECT_EQ(planButton->mOver, 0);
    EXPECT_EQ(planButton->icon[0]->loc()->y, restY);
    drag(at->first, at->second);  // back over it
    EXPECT_EQ(planButton->icon[0]->loc()->y, restY + 3);
    // The pointer leaves a second time so that the release falls outside the button, with the icon
    // already back at rest.
    drag(at->first, 200);
    release(at->first, 200);
    EXPECT_EQ(story->view(), story->planView);
    EXPECT_FALSE(planButton->pressed);
    EXPECT_EQ(planButton->icon[0]->loc()->y, restY);
}

// Each visit list ends on a view outside the group under test, so the button has to remember its
// sheet instead of reading it from the current view. After places and then the manuscript, vCUR
// stays 2 and the button leads to charDBView[2].
TEST_F(ZoneButtons, AGroupBringsBackItsSheetCurrentLast) {
    const size_t characters = 2, vocabulary = 3;
    struct Case {
        const char* what;
        std::vector<std::function<kivViewRef(drelDocument&)>> visited;
        size_t button;
        int32_t vCUR;
        std::function<kivViewRef(drelDocument&)> brought;
    };
    const std::vector<Case> cases = {
        {"fresh story: characters", {[](drelDocument& d) { return d.editView; }}, characters, 0,
         [](drelDocument& d) { return d.charDBView[0]; }},
        {"fresh story: vocabulary", {[](drelDocument& d) { return d.editView; }}, vocabulary, 0,
         [](drelDocument& d) { return d.vocaDBView[0]; }},
        {"places, then the manuscript",
         {[](drelDocument& d) { return d.charDBView[2]; }, [](drelDocument& d) { return d.editView; }}, characters,
         2, [](drelDocument& d) { return d.charDBView[2]; }},
        {"objects, then the plan",
         {[](drelDocument& d) { return d.charDBView[1]; }, [](drelDocument& d) { return d.planView; }}, characters,
         1, [](drelDocument& d) { return d.charDBView[1]; }},
        {"strategies is the first match, never the copy at 2",
         {[](drelDocument& d) { return d.vocaDBView[1]; }, [](drelDocument& d) { return d.editView; }}, vocabulary,
         1, [](drelDocument& d) { return d.vocaDBView[1]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fresh story cases expect vCUR 0, so no case may inherit the sheet remembered during
        // the one before. The button is fetched afterwards because it belongs to the new story.
        story.reset();
        openStory();
        auto button = zoneButtonAt<btnDrelSectionsGRP>(c.button);
        ASSERT_TRUE(button);
        for (const auto& v : c.visited) show(v(*story));
        EXPECT_EQ(button->vCUR, c.vCUR);
        // The target is checked before the button is used, then again below through the view that
        // really opens.
        EXPECT_EQ(button->viewInfo()->viewID, c.brought(*story)->pID());
        // The View menu's zone command reaches the same button.
        story->zoneGo(int32_t(c.button));
        EXPECT_EQ(story->view(), c.brought(*story));
    }
}

TEST_F(ZoneButtons, AGroupKeepsItsSheetUnderADialog) {
    openStory();
    auto characters = zoneButtonAt<btnDrelSectionsGRP>(2);
    show(story->charDBView[2]);
    // Checked before the dialog opens, so that the 2 found later means the change to sheet 0 was
    // ignored, not that the button never followed the view.
    EXPECT_EQ(characters->vCUR, 2);
    canvas->showDialog(std::make_shared<uiSprite>());
    show(story->charDBView[0]);  // changed while the dialog is open
    EXPECT_TRUE(characters->inactif);
    EXPECT_EQ(characters->vCUR, 2);
    canvas->showDialog(nullptr);
}

TEST_F(ZoneButtons, TheIconsStandOnTheRegistrationPointWithTheirTipAtTheirCentre) {
    openStory();
    for (size_t i = 0; i < 7; ++i) {
        auto b = zoneButtonAt<btnDrelSections>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(b->regPoint->y, btnDrelSections::kRegistrationY);
        // The distance from the icon's top edge to its location is the registration height, so the
        // icon hangs from that point and not from its corner.
        EXPECT_EQ(b->icon[0]->loc()->yi() - b->icon[0]->top(), btnDrelSections::kRegistrationY);
        EXPECT_EQ(b->width, b->icon[0]->width());
        EXPECT_FALSE(b->rollOverText.empty());
    }
}

}  // namespace
}  // namespace panelsTest
