// The writing schedule of a story: its nineteen default tasks, the add-task
// menu, its Tab order, its title band, its text export and a command key
// typed in a task.
#include "StorySheetsSupport.h"

#include "../../product/tests/productTestSupport.h"
#include "canvas/menus/menuPopupText.h"
#include "cards/drelWPdecorator.h"
#include "cards/drelWPstep.h"
#include "cards/kivFldChoice.h"
#include "docframe/theTools.h"
#include "product/globDrelWait.h"
#include "CardsTestSupport.h"
#include "docframe/bVContext.h"
#include "platform/gui/Keyboard.h"
#include "platform/base/Strings.h"
#include "testkit/TestSupport.h"

using namespace cardsTest;

namespace {

// The task button comes from the tool panels; here a plain toggling button
// that remembers the sheet it was made for.
class Schedule : public StorySheets {
protected:
    // The sheet asks this hook for its button while it is being built, so the hook must be set
    // before newStory(). Setting it here also gives it back to tests that run after the one that
    // clears it.
    void SetUp() override {
        StorySheets::SetUp();
        sheetButtons::taskMenuButton = [this](const menuPopupTriggableRef& sheet, const uiSpriteRef&) -> btnToolRef {
            madeFor = sheet;
            return std::make_shared<btnTool>(nullptr, "tool", "ico ADDTASK2", true, true, nullptr, nullptr, "");
        };
    }
    // Weak, so that the fixture does not keep a sheet alive once its story is closed.
    std::weak_ptr<menuPopupTriggable> madeFor;
};

// The parameter is the language: under 0 the tests look for English wording, under 1 for French.
// The generator puts the language's name into the test name.
INSTANTIATE_TEST_SUITE_P(Editions, Schedule, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

// Stage of the default tasks by their place in the stack: four in the first stage and three in the
// other five, 4 + 5 x 3 = 19. The numbers never go down, and the export test relies on that to
// walk the cards stage by stage.
const int32_t kStages[] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};

}  // namespace

TEST_P(Schedule, NineteenDefaultTasksInSixStages) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    ASSERT_TRUE(s);
    ASSERT_EQ(cardCount(s), 19);
    for (int32_t i = 0; i < 19; ++i) {
        kivRecordRef c = cardOf(s, i);
        EXPECT_EQ(c->value("z6 phase"), std::to_string(kStages[i])) << i;
        // The stage is kept in the card as a hidden field, which the table groups by.
        EXPECT_TRUE(c->findField("z6 phase")->hidden);
        EXPECT_EQ(c->value("z6 date"), "");
        EXPECT_FALSE(std::dynamic_pointer_cast<kivFldChoice>(c->findField("z6 fait"))->checked);
    }
    EXPECT_EQ(cardOf(s, 0)->value("z6 tache"), MU("WP1-1"));
    // The last task of the first stage is there but blank, a free row to write in.
    EXPECT_EQ(cardOf(s, 3)->value("z6 tache"), "");
    EXPECT_EQ(cardOf(s, 16)->value("z6 tache"), MU("WP6-1"));
    auto table = std::dynamic_pointer_cast<drelWPdecorator>(s->decorator);
    ASSERT_TRUE(table);
    table->arrange();
    // ubound() is the last index, so one is added to get the number of tasks in the stage.
    for (int32_t n = 1; n <= 6; ++n) EXPECT_EQ(table->stage(n)->ubound() + 1, n == 1 ? 4 : 3) << n;
    EXPECT_EQ(s->navigators, nullptr);
    EXPECT_EQ(s->spriteVisible(1), nullptr);
    EXPECT_EQ(s->spriteVisible(2), nullptr);
    // No card page: any request shows the table.
    s->showRecord(3);
    s->setCurrentPage(2);
    // Both requests above name a card, yet the index stays at -1, the value for the table.
    EXPECT_EQ(s->currentRecIndex, -1);
    EXPECT_DOUBLE_EQ(s->paperZone->x(), -350);
    EXPECT_DOUBLE_EQ(s->paperZone->y(), -264);
    // The task column takes the width the others leave.
    EXPECT_EQ((*s->cols)[1], 130);
    EXPECT_EQ((*s->cols)[2], 28);
    EXPECT_EQ(*s->heads, (std::vector<std::string>{MU("z6 tache"), MU("z6 date"), MU("z6 fait")}));
    d->close();
}

TEST_P(Schedule, EveryTaskDeletedComesBackNineteen) {
    auto d = newStory();
    // The saved file holds a schedule with an empty stack, so the nineteen tasks found after
    // reopening must have been made anew and not read.
    schedule(d)->stack->content->removeAll();
    const auto path = saveAs(d, "empty.jux");
    d->close();
    d.reset();
    auto again = openStory(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(cardCount(schedule(again)), 19);
    again->close();
}

TEST_P(Schedule, AddATaskFromTheMenu) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    d->zoneGo(0);
    auto canvas = d->theCanvas();
    const int32_t before = theTools::curToolIndex();
    // The test needs a tool other than the first in use, so that its return after temporaryNone()
    // can be told from a reset.
    ASSERT_GT(before, 0);
    // uBound() is the last index: six items, one for each stage. Item 1 is therefore the second
    // stage, which the added card must carry.
    ASSERT_EQ(s->menuTask->items->uBound(), 5);
    auto drafting = std::dynamic_pointer_cast<menuPopupText>(s->menuTask->items->get(1));
    ASSERT_TRUE(drafting);
    EXPECT_EQ(drafting->myText, MU("WPMENU2"));
    struct Case {
        bool chosen;
        int32_t cards;
    };
    // The cases share one sheet and run in order: closing the menu without a choice leaves 19
    // cards, then choosing an item makes 20.
    for (const Case& c : {Case{false, 19}, Case{true, 20}}) {
        theTools::temporaryNone();
        // This and temporaryNone() set up the state of an open menu, a pressed button and a tool
        // put aside. popupSelect() has to undo both, whether or not an item was chosen.
        s->btnMenu->state = 1;
        s->popupSelect(eventOf(d), nullptr, c.chosen ? menuPopupableRef(drafting) : nullptr);
        EXPECT_EQ(cardCount(s), c.cards);
        EXPECT_EQ(theTools::curToolIndex(), before);
        EXPECT_EQ(s->btnMenu->state, 0);
    }
    // The new card goes to the end of the stack, after the tasks of stage six, although it belongs
    // to stage two. Its row in the table comes from the stage field and not from the place in the
    // stack.
    kivRecordRef added = cardOf(s, 19);
    EXPECT_EQ(added->value("z6 phase"), "2");
    EXPECT_EQ(s->lastRecordAdded, added);
    EXPECT_EQ(canvas->theEditor, added->findField("z6 tache")->valueEditor()->asFocusABLE());
    auto table = std::dynamic_pointer_cast<drelWPdecorator>(s->decorator);
    table->arrange();
    // Stage two had three tasks, so the last index goes from 2 to 3 and the new card is at 3.
    ASSERT_EQ(table->stage(2)->ubound(), 3);
    EXPECT_EQ(table->stage(2)->getBlindly(3), added);
    // The new task's editor has the focus; it is let go before the undo takes that card away.
    canvas->activateEditor(eventOf(d), nullptr);
    undos::doUndo(eventOf(d));
    EXPECT_EQ(cardCount(s), 19);
    d->close();
}

TEST_P(Schedule, ItsOneButtonIsTheTaskButtonMadeForItOrAGap) {
    // The wired case must come first, because the other one clears the hook and nothing in the
    // loop puts it back.
    for (bool wired : {true, false}) {
        if (!wired) sheetButtons::taskMenuButton = nullptr;
        auto d = newStory();
        drelWPviewRef s = schedule(d);
        ASSERT_TRUE(s->myButtons);
        // A last index of 0 means one entry in both cases: without the hook something that is no
        // tool button takes the place, so the list is never empty.
        ASSERT_EQ(s->myButtons->uBound(), 0) << wired;
        EXPECT_EQ(bool(s->btnMenu), wired);
        if (wired) {
            EXPECT_EQ(s->myButtons->get(0), s->btnMenu);
            EXPECT_EQ(madeFor.lock(), std::static_pointer_cast<menuPopupTriggable>(s));
        } else {
            EXPECT_FALSE(std::dynamic_pointer_cast<btnTool>(s->myButtons->get(0)));
        }
        // Closing the menu with no button does not fail.
        s->popupSelect(eventOf(d), nullptr, nullptr);
        d->close();
    }
}

TEST_P(Schedule, TabWalksVisibleFieldsInStackOrder) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    auto f = [&](int32_t card, const char* tag) -> kivObjectRef { return cardOf(s, card)->findField(tag); };
    struct Case {
        kivObjectRef from, to;
    };
    // No start gives the first task's text, and the last field of the last card wraps round to it.
    // The hidden stage field is no stop on the walk, so starting from it on card 3 leads back to
    // the first card and not on to card 3's own text.
    const Case cases[] = {
        {nullptr, f(0, "z6 tache")},       {f(0, "z6 tache"), f(0, "z6 date")}, {f(0, "z6 date"), f(0, "z6 fait")},
        {f(0, "z6 fait"), f(1, "z6 tache")}, {f(18, "z6 fait"), f(0, "z6 tache")}, {f(3, "z6 phase"), f(0, "z6 tache")},
    };
    for (const Case& c : cases) EXPECT_EQ(s->getNextObject(eventOf(d), c.from), c.to);
    d->close();
}

TEST_P(Schedule, TitleBandOnScreenAndPrinted) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    LiDBcolorPaletteRef p = s->palette();
    for (bool printing : {false, true}) {
        auto g = std::make_shared<RecordingSurface>();
        g->forPrinting = printing;
        s->drawHeader(nullptr, g, nullptr);
        ASSERT_FALSE(g->of("fill").empty());
        const Drawn band = g->of("fill")[0];
        // The band starts at the paper's corner and covers 700 units, from -350 to 350.
        EXPECT_EQ(band.v, (std::vector<double>{-350, -264, 700, 74}));
        // On paper the colours change places: a light band with dark text spares the dark fill
        // used on screen.
        EXPECT_EQ(band.colour, printing ? p->cardColorLT : p->cardColorDK);
        ASSERT_EQ(g->of("string").size(), 1u);
        EXPECT_EQ(g->of("string")[0].text, MU("zon6"));
        EXPECT_EQ(g->of("string")[0].colour, printing ? p->cardColorDK : p->textBigColor);
        EXPECT_DOUBLE_EQ(g->of("string")[0].v[0], -333);
    }
    // A title longer than the band is drawn smaller and ends inside it.
    s->headerText = "The Much Longer Work Schedule";
    auto g = std::make_shared<RecordingSurface>();
    s->drawHeader(nullptr, g, nullptr);
    // The title may be measured at several sizes before it fits; the last font set is the one it
    // is drawn in.
    const double size = g->of("font").back().v[0];
    EXPECT_LT(size, 72);
    // The surface measures with its current font, so the size found is set again before the width
    // is taken.
    g->textSettings(globDrel::theFontWriting, size, false, true, false);
    // The text starts at -333, 17 units in from the left edge, and must end at least 10 units
    // before the right edge at 350.
    EXPECT_LE(-333 + g->stringWidth(s->headerText), 350 - 10);
    d->close();
}

TEST_P(Schedule, TheLostKeyExport) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    auto title = cardOf(project(d), 0), author = cardOf(project(d), 1);
    title->setValue("tplTit", "The Lost Key");
    author->setValue("tplNom", "Class 4B");
    cardOf(s, 0)->setValue("z6 date", "March 3");
    cardOf(s, 0)->setValue("z6 fait", "x");
    const std::string text = s->exportAsTXT(eventOf(d));
    // The expected text is built from the same label table as the sheet, so it fits both
    // languages. The headings row opens with a tab because the stage titles stand in the column
    // before it.
    std::string expected = "The Lost Key\nClass 4B\t\n" + MU("zon6") + "\n\n\t" + MU("z6 tache") + "\t" +
                           MU("z6 date") + "\t" + MU("z6 fait") + "\n";
    int32_t card = 0;
    // The card counter runs on across the stages and is not set back, so each card is written
    // once, under its own stage.
    for (int32_t n = 1; n <= 6; ++n) {
        expected += std::to_string(n) + "." + MU("WP" + std::to_string(n)) + "\n";
        for (; card < 19 && kStages[card] == n; ++card) {
            kivRecordRef c = cardOf(s, card);
            // Two tabs part the values and one closes the row; with empty values the tabs remain,
            // so the columns keep their places.
            expected += "\t" + c->value("z6 tache") + "\t\t" + c->value("z6 date") + "\t\t" + c->value("z6 fait") + "\t\n";
        }
    }
    EXPECT_EQ(text, globDrel::convertEncondingAuto(expected));
    if (lang() == 0) {
        // Fixed wording is checked as well, since the text built above would follow any change in
        // the label table.
        EXPECT_NE(text.find("\tI define my narrative project.\t\tMarch 3\t\tx\t\n"), std::string::npos);
        EXPECT_NE(text.find("1.Prewriting\n"), std::string::npos);
    } else {
        EXPECT_NE(text.find("\tTâche\tDate\tFait\n"), std::string::npos);
    }
    d->close();
}

TEST_P(Schedule, ExportRowShapes) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    auto body = [&] {
        std::string t = s->exportAsTXT(eventOf(d));
        return t;
    };
    // A paragraph break becomes a new line with a leading tab, which keeps the second paragraph in
    // the task column. The five tabs after it are 2 + 2 + 1 around the empty date and tick.
    cardOf(s, 0)->setValue("z6 tache", "Read it aloud\rto my sister");
    auto box = std::dynamic_pointer_cast<kivFldChoice>(cardOf(s, 1)->findField("z6 fait"));
    // A cleared box holds a space and not an empty text, so its cell is exported as one space.
    box->setValue(" ");  // ticked, then cleared
    // No stage 9 exists in the table, so this task falls under no heading and is missing from the
    // export.
    cardOf(s, 2)->setValue("z6 phase", "9");
    // The stage lists are filled when the table is arranged; the flag asks for that again after
    // the stage was changed by hand.
    s->needDecoration = true;
    const std::string t = body();
    EXPECT_NE(t.find("\tRead it aloud\n\tto my sister\t\t\t\t\t\n"), std::string::npos);
    EXPECT_NE(t.find("\t\t \t\n"), std::string::npos);
    EXPECT_EQ(t.find(cardOf(s, 2)->value("z6 tache")), std::string::npos);
    EXPECT_NE(t.find("\n\t\t\t\t\t\t\n"), std::string::npos);  // a blank task
    // Under another layout: the head and the headings only.
    s->decorator = nullptr;
    const std::string head = s->makeExportTXTHeader(eventOf(d));
    EXPECT_EQ(s->exportAsTXT(eventOf(d)),
              globDrel::convertEncondingAuto(head + "\t" + MU("z6 tache") + "\t" + MU("z6 date") + "\t" + MU("z6 fait") + "\n"));
    d->close();
}

// Ctrl+S typed quickly in a task (Ctrl up before the key is handled, and the
// story unchanged, so no Save item takes the shortcut) types nothing and
// leaves the story unchanged; a plain key typed while Ctrl goes down is typed.
TEST_P(Schedule, AQuickCommandKeyTypesNothingInATask) {
    auto d = newStory();
    drelWPviewRef s = schedule(d);
    ASSERT_TRUE(s);
    d->viewActivate(bVContext::make(s->pID()), nullptr, nullptr, nullptr);
    uiCanvasRef canvas = d->theCanvas();
    kivFieldRef task = cardOf(s, 0)->findField("z6 tache");
    ASSERT_TRUE(task && task->valueEditor());
    canvas->activateEditor(eventOf(d), task->valueEditor()->asFocusABLE());
    const std::string before = task->value();
    ASSERT_FALSE(d->changed());
    // Two sources of modifier keys are set against each other: the live state, with nothing held
    // here, and the modifiers that come with the key press. The latter must decide.
    plat::InputState live;
    plat::setInputStateForTesting(&live);
    plat::testing::HeldModifiers ctrl;
    ctrl.command = true;
    plat::testing::typeKeyOnCanvas(*canvas, 's', ctrl);
    plat::testing::typeKeyOnCanvas(*canvas, 'e', ctrl);
    EXPECT_EQ(task->value(), before);
    EXPECT_FALSE(d->changed());
    // The reverse case: the command key is down by now, but the press itself came without it, so
    // the letter is text.
    live.command = true;
    plat::setInputStateForTesting(&live);
    plat::testing::typeKeyOnCanvas(*canvas, 'x', {});
    EXPECT_EQ(plat::Len(task->value()), plat::Len(before) + 1);
    // The live state is a local variable, so the pointer to it is taken back before the test
    // returns.
    plat::setInputStateForTesting(nullptr);
    canvas->activateEditor(eventOf(d), nullptr);
    // The typed letter changed the story; the flag is cleared so that close() meets no unsaved
    // change.
    d->setChanged(false);
    d->close();
}
