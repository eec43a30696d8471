// The advice page the help character opens on, chosen from the zone shown
// and the object being edited: in a real story (the sheets, the manuscript
// and the plan its link step made), in both editions, the caret placed as
// the writer places it and the character clicked.
#include "../../cards/tests/StorySheetsSupport.h"
#include "../../plan/tests/StoryPlanViews.h"
#include "BubbleTestSupport.h"
#include "cards/kivFldText.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelNote.h"
#include "manuscript/drelPage.h"
#include "plan/drelElastiPlan.h"
#include "plan/drelPlanView.h"
#include "platform/base/Strings.h"

namespace {

class HelpContext : public cardsTest::StorySheets {
protected:
    void SetUp() override {
        StorySheets::SetUp();
        planTest::useManuscriptAndPlan();
        savedPDF = helptest::startBubbles();
        story = newStory();
    }
    void TearDown() override {
        if (story) story->close();
        story = nullptr;
        helptest::stopBubbles(savedPDF);
        planTest::forgetManuscriptAndPlanTools();
        StorySheets::TearDown();
    }

    uiEventRef ev() const { return uiEvent::make(story->theCanvas().get()); }
    // The zone's view becomes the story's current view.
    kivViewRef show(const std::string& zone) {
        story->viewOnlyActivate(ev(), story->viewID2index(story->viewByName(zone)), -999);
        EXPECT_TRUE(plat::EqualsText(story->viewFindName(), zone)) << zone;
        return story->view();
    }
    // The caret goes into the editor, as a click in its text puts it there.
    void caretIn(const uiEditorRef& editor) {
        ASSERT_TRUE(editor);
        story->theCanvas()->activateEditor(ev(), editor->asFocusABLE());
        ASSERT_EQ(story->theCanvas()->theEditor, editor->asFocusABLE()) << "the editor refused the focus";
    }
    // The page the help character opens on when the writer clicks it; the
    // bubble is closed again by a second click.
    std::string clickedHelp() {
        auto helper = std::dynamic_pointer_cast<btnHelperBoy>(story->helperBoy);
        EXPECT_TRUE(helper);
        if (!helper) return "<no help character>";
        clickCharacter(helper);
        EXPECT_TRUE(helper->talking);
        const std::string page = helper->bulle->helpPage;
        clickCharacter(helper);
        EXPECT_FALSE(helper->talking);
        return page;
    }
    // A click on the middle of the character where the canvas draws it now.
    void clickCharacter(const btnHelperBoyRef& helper) {
        auto canvas = story->theCanvas();
        canvas->drawRemote();
        const auto& rest = helper->icon[0];
        const int32_t x = rest->left() + helper->bulle->locLast->xi() + rest->width() / 2;
        const int32_t y = rest->top() + helper->bulle->locLast->yi() + rest->height() / 2;
        canvas->MouseDown(x, y);
        canvas->MouseUp(x, y);
    }
    // The text editor of the first text field of the card.
    static uiEditorRef firstTextOf(const kivRecordRef& card) {
        for (int32_t i = 0; card && i <= card->content->uBound(); ++i)
            if (auto f = std::dynamic_pointer_cast<kivFldText>(card->content->get(i)); f && !f->hidden)
                return f->valueEditor();
        return nullptr;
    }
    // The schedule's first task of that stage.
    kivRecordRef taskOfStage(const std::string& stage) {
        drelWPviewRef s = schedule(story);
        for (int32_t i = 0; i < cardCount(s); ++i)
            if (cardOf(s, i)->value(s->STEPTAG) == stage) return cardOf(s, i);
        ADD_FAILURE() << "no task of stage " << stage;
        return nullptr;
    }

    drelDocumentRef story;
    bool savedPDF = false;
};

INSTANTIATE_TEST_SUITE_P(Editions, HelpContext, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

}  // namespace

TEST_P(HelpContext, OnTheScheduleTheStageOfTheTaskBeingWrittenChoosesThePage) {
    show("zon6");
    EXPECT_EQ(clickedHelp(), "C0-03");  // no caret
    const std::vector<std::pair<std::string, std::string>> stages = {
        {"1", "C1-01"}, {"2", "C2-01"}, {"3", "C3-01"}, {"4", "C4-01"}, {"5", "C5-01"}, {"6", "C6-01"}};
    drelWPviewRef s = schedule(story);
    for (const auto& [stage, page] : stages) {
        SCOPED_TRACE("stage " + stage);
        kivRecordRef task = taskOfStage(stage);
        ASSERT_TRUE(task);
        caretIn(task->findField(s->TASKTAG)->valueEditor());
        EXPECT_EQ(clickedHelp(), page);
        // The task's date is a field of the same card.
        caretIn(task->findField("z6 date")->valueEditor());
        EXPECT_EQ(clickedHelp(), page);
    }
    // A task whose stage field is empty, or holds no stage number.
    kivRecordRef task = taskOfStage("4");
    for (const std::string stage : {"", "7"}) {
        SCOPED_TRACE("stage [" + stage + "]");
        task->setValue(s->STEPTAG, stage);
        caretIn(task->findField(s->TASKTAG)->valueEditor());
        EXPECT_EQ(clickedHelp(), stage.empty() ? "C0-03" : "I00");
    }
}

TEST_P(HelpContext, OnTheProjectTheCardShownAndTheFieldOfTheFirstCardChooseThePage) {
    show("zon1");
    drelProjViewRef p = project(story);
    struct Case {
        std::string field;  // "" no caret; else the tag of the field the caret is in
        std::string page;
    };
    const std::vector<Case> firstCard = {{"", "IG-1"},           {"tplAbs", "IG-1"},     {"tplTit", "C5-02"},
                                         {"tplSuj", "C1-02"},    {"tplTypReci", "C1-09"}, {"tplIntent", "C1-06"},
                                         {"tplDest", "C1-07"},   {"tplMire", "C1-08"}};
    p->showRecord(0);
    for (const Case& c : firstCard) {
        SCOPED_TRACE("field " + c.field);
        story->theCanvas()->activateEditor(ev(), nullptr);
        if (!c.field.empty()) caretIn(p->findField(c.field)->valueEditor());
        EXPECT_EQ(clickedHelp(), c.page);
    }
    // The other cards: by their number alone, whatever is edited.
    const std::vector<std::pair<int32_t, std::string>> others = {{1, "I00"}, {2, "I00"}, {3, "C6-01"}};
    for (const auto& [card, page] : others) {
        SCOPED_TRACE("card " + std::to_string(card));
        story->theCanvas()->activateEditor(ev(), nullptr);
        p->showRecord(card);
        ASSERT_EQ(p->currentRecIndex, card);
        EXPECT_EQ(clickedHelp(), page);
        caretIn(firstTextOf(cardOf(p, card)));
        EXPECT_EQ(clickedHelp(), page);
    }
}

TEST_P(HelpContext, TheSheetsOfCharactersObjectsPlacesVocabularyAndStrategiesGoByTheirZoneAlone) {
    const std::vector<std::pair<std::string, std::string>> sheets = {
        {"zon3a", "C1-24"}, {"zon3c", "C2-07"}, {"zon3b", "C2-07"}, {"zon4a", "C4-03"}, {"zon4b", "C4-02"}};
    for (const auto& [zone, page] : sheets) {
        SCOPED_TRACE(zone);
        auto sheet = std::dynamic_pointer_cast<drelLiDBView>(show(zone));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(clickedHelp(), page);  // the index page, no caret
        sheet->showRecord(0);
        caretIn(firstTextOf(cardOf(sheet, 0)));
        EXPECT_EQ(clickedHelp(), page);
        EXPECT_EQ(globBulle::helpForView, zone.substr(0, 4) == "zon3" ? "Zon3" : "Zon4");
        story->theCanvas()->activateEditor(ev(), nullptr);
    }
}

TEST_P(HelpContext, OnThePlanAnElastickerTextAndThePlanTextAreToldApart) {
    auto view = std::dynamic_pointer_cast<drelPlanView>(show("zon2"));
    ASSERT_TRUE(view);
    EXPECT_EQ(clickedHelp(), "C1-25");  // no caret
    drelElastiPlanRef e = view->newElasPlanObject(ev(), -200, -100);
    view->actionInsert(ev(), e, globDrel::MU("undoNewEla"));
    caretIn(e->myEditor);
    EXPECT_EQ(clickedHelp(), "C1-26");
    for (int32_t column = 0; column < drelPlan::kColumns; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        caretIn(view->thePlan->myEditor[size_t(column)]);
        EXPECT_EQ(clickedHelp(), "C1-25");
    }
}

TEST_P(HelpContext, OnTheManuscriptANoteAndThePageAreToldApart) {
    auto view = std::dynamic_pointer_cast<drelEditView>(show("zon5"));
    ASSERT_TRUE(view);
    EXPECT_EQ(clickedHelp(), "IL-2");  // no caret
    caretIn(view->thePage->myEditor);
    EXPECT_EQ(clickedHelp(), "IL-2");
    auto note = std::dynamic_pointer_cast<drelNote>(view->placeNewNoteThere(ev(), 400, 50));
    ASSERT_TRUE(note);
    caretIn(note->myEditor);
    EXPECT_EQ(clickedHelp(), "C2-03");
}

TEST_P(HelpContext, TheBookLayoutGoesByItsZoneAlone) {
    show("zon5");
    caretIn(std::dynamic_pointer_cast<drelEditView>(story->view())->thePage->myEditor);
    show("zon9");
    EXPECT_EQ(clickedHelp(), "C5-01");
}

// The table alone, for what no view of a story gives.
TEST(HelpChoice, NumbersAndZonesOutsideTheTableGiveTheMasterIndex) {
    struct Case {
        std::string zone;
        int32_t object;
        std::string page;
    };
    const std::vector<Case> cases = {
        {"", 0, "I00"},       {"zon6", 7, "I00"},  {"zon6", -1, "I00"}, {"zon1", 0, "I00"},  {"zon1", 5, "I00"},
        {"zon1", 17, "I00"},  {"Zon3", 4, "I00"},  {"Zon4", 0, "I00"},  {"zon2", 3, "I00"},  {"zon5", 3, "I00"},
        {"ZON9", 42, "C5-01"}, {"zon7", 0, "I00"}, {"Zon1", 4, "C6-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone + " " + std::to_string(c.object));
        globBulle::helpForView = c.zone;
        globBulle::helpForEditedObject = c.object;
        EXPECT_EQ(globBulle::getAppropriateHelp(), c.page);
    }
    globBulle::helpForView.clear();
    globBulle::helpForEditedObject = 0;
}
