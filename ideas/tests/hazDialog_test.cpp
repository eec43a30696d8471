// The random-idea dialog on a canvas: the list's layout, the first frame's
// swap of the canvas's layers, the buttons and keys that close it, and the
// card handed to the story once, after the canvas is back.
#include <gtest/gtest.h>

#include "ideas/btnMagicHat.h"
#include "ideas/tests/hazDialogFixture.h"

namespace {

using hazTest::DialogBench;

class HazDialog : public DialogBench {
public:
    // Every English bank file, with as many cards as asked.
    void writeBanks(int cards = 12) {
        auto lines = [&](const std::string& stem) {
            std::string s;
            for (int i = 0; i < cards; ++i) s += stem + std::to_string(i) + "\r";
            return s;
        };
        for (const char* b : {"titles", "topics", "starts", "images", "actions", "word1", "word2", "word3"})
            haz.file(b, lines(b));
        for (int i = 1; i <= 5; ++i) haz.file("tale" + std::to_string(i), lines("role" + std::to_string(i) + "-"));
        for (const char* b : {"char", "obje", "plac"}) {
            haz.file(std::string(b) + "FLD", "NAME(S)\rLooks");
            std::string s;
            for (int i = 0; i < cards; ++i) s += std::string(b) + std::to_string(i) + "\rlooks" + std::to_string(i) + "\r\r";
            haz.file(b, s);
        }
    }
    // Opened, and past its first frame.
    void openDialog() {
        dialog->screenGrabControl(event());
        redraw();
        tick();
        redraw();
        ASSERT_EQ(dialog->phase, 1);
    }
    // Clicks a bank's title as the list shows it.
    void clickBank(size_t listIndex) {
        const auto p = bank(listIndex)->refPoint;
        click(int(p->x) + 10, int(p->y) + 8);
    }
};

TEST_F(HazDialog, TheListLaysOutFourteenRowsAndTheButtonsOnTheRight) {
    writeBanks();
    makeDialog();
    ASSERT_EQ(dialog->choices.size(), 14u);
    EXPECT_EQ(dialog->choices[5], nullptr);
    EXPECT_EQ(dialog->choices[9], nullptr);
    openDialog();
    const auto l = dialog->listPlaces();
    EXPECT_EQ(l.step, 28);
    EXPECT_EQ(l.top, 216);
    EXPECT_EQ(l.bankX, 2 * 1024 / 5);
    for (size_t i = 0; i < 14; ++i) {
        if (!bank(i)) {
            EXPECT_TRUE(i == 5 || i == 9);  // the blank rows at y 356 and 468
            EXPECT_TRUE(216 + 28 * int(i) == 356 || 216 + 28 * int(i) == 468);
            continue;
        }
        EXPECT_EQ(bank(i)->refPoint->y, 216 + 28 * double(i)) << i;
    }
    // The widest button ends 36 pixels from the right edge; Cancel's bottom
    // lies 6 above the base line.
    const auto p = dialog->buttonPlaces();
    int32_t widest = 0;
    for (const auto& b : dialog->btn) widest = std::max(widest, b->width);
    EXPECT_EQ(p.x + widest / 2, 1024 - 36 - (widest % 2 ? 1 : 0));
    const int32_t Z = dialog->btn[0]->height;
    const int32_t base = (768 - 56) - 60;
    EXPECT_EQ(p.y[0], base - Z / 2 - 6);
    EXPECT_EQ(p.y[1], p.y[0] - Z - 6);
    EXPECT_EQ(p.y[2], p.y[0] - 3 * Z - 12);
}

TEST_F(HazDialog, AHiddenBankClosesUpUnderItsHeading) {
    writeBanks();
    std::filesystem::remove(haz.dir() / "char.u8");  // bank 5, first of its group
    makeDialog();
    openDialog();
    EXPECT_TRUE(bank(6)->deck->badlyDamaged);
    // The objects bank takes the characters' row, and the heading goes with it.
    EXPECT_EQ(bank(7)->refPoint->y, 216 + 28 * 6.0);
    EXPECT_EQ(bank(8)->refPoint->y, 216 + 28 * 7.0);
    EXPECT_EQ(dialog->decor[1]->bucket, bank(6));
    EXPECT_EQ(bank(6)->refPoint->y, bank(7)->refPoint->y);
    // Clicking that row draws from the objects bank.
    clickBank(7);
    EXPECT_EQ(dialog->chosen, bank(7));
}

TEST_F(HazDialog, EscBeforeTheFirstFrameTouchesNothing) {
    writeBanks();
    makeDialog();
    dialog->screenGrabControl(event());
    EXPECT_EQ(canvas->theDialog, dialog);
    canvas->KeyDown(std::string(1, char(27)));
    EXPECT_EQ(canvas->theDialog, nullptr);
    EXPECT_EQ(canvas->theDocument, view);
    EXPECT_EQ(canvas->theInterface, panel);
    EXPECT_EQ(canvas->theEditor, editor);
    EXPECT_EQ(editor->lost, 0);
    EXPECT_TRUE(story.calls.empty());
    // Opened again, the first frame swaps and the release puts back.
    openDialog();
    EXPECT_EQ(canvas->theDocument, dialog->voileNoir);
    EXPECT_EQ(canvas->theEditor, nullptr);
    canvas->KeyDown(std::string(1, char(27)));
    EXPECT_EQ(canvas->theDocument, view);
    EXPECT_EQ(canvas->theEditor, editor);
}

TEST_F(HazDialog, ReturnInTheListHandsNothingAndOtherKeysDoNothing) {
    writeBanks();
    makeDialog();
    openDialog();
    EXPECT_TRUE(canvas->KeyDown("a"));
    EXPECT_EQ(canvas->theDialog, dialog);
    canvas->KeyDown("\r");
    EXPECT_EQ(canvas->theDialog, nullptr);
    EXPECT_TRUE(story.calls.empty());
}

TEST_F(HazDialog, TheChosenCardIsHandedOnceAfterTheCanvasIsBack) {
    struct Case {
        const char* what;
        std::function<void(HazDialog&)> close;
        bool handed;
    };
    const std::vector<Case> cases = {
        {"Return", [](HazDialog& t) { t.canvas->KeyDown("\r"); }, true},
        {"line feed", [](HazDialog& t) { t.canvas->KeyDown("\n"); }, true},
        {"Insert", [](HazDialog& t) { t.pressButton(2); }, true},
        {"Esc", [](HazDialog& t) { t.canvas->KeyDown(std::string(1, char(27))); }, false},
        {"Cancel", [](HazDialog& t) { t.pressButton(0); }, false},
    };
    writeBanks();
    makeDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        story.calls.clear();
        openDialog();
        clickBank(6);  // the characters
        ASSERT_EQ(dialog->chosen, bank(6));
        EXPECT_EQ(dialog->phase, 2);
        c.close(*this);
        ASSERT_EQ(story.calls.size(), c.handed ? 1u : 0u);
        if (c.handed) {
            const auto& h = story.calls[0];
            EXPECT_EQ(h.viewNo, 31);
            EXPECT_EQ(h.fieldTag, "P");
            EXPECT_EQ(h.picked, bank(6)->picked);
            EXPECT_EQ(h.fields, bank(6)->deck->fields);
            EXPECT_TRUE(h.canvasRestored);
        }
        // A second release hands nothing more.
        dialog->screenRelease(event());
        EXPECT_EQ(story.calls.size(), c.handed ? 1u : 0u);
    }
}

// The fan's outer card reaches under the buttons on a 1024-pixel canvas:
// the buttons stay above it, in the picture and for the mouse.
TEST_F(HazDialog, AClickOnInsertOverADrawnCardInsertsIt) {
    writeBanks();
    makeDialog();
    for (size_t row : {size_t(6), size_t(3), size_t(0)}) {  // a record card, a tale fan, a title
        SCOPED_TRACE(row);
        story.calls.clear();
        openDialog();
        clickBank(row);
        ASSERT_EQ(dialog->chosen, bank(row));
        for (int k = 0; k < 9; ++k) {
            tick();
            redraw();
        }
        const auto at = dialog->btn[2]->loc;
        pause();
        click(at->xi(), at->yi());
        EXPECT_EQ(canvas->theDialog, nullptr);
        ASSERT_EQ(story.calls.size(), 1u);
        EXPECT_EQ(story.calls[0].picked, bank(row)->picked);
    }
}

TEST_F(HazDialog, IndexGoesBackToTheListAndOnlyTheNewDrawIsInserted) {
    writeBanks();
    makeDialog();
    openDialog();
    clickBank(0);
    redraw();  // phase 2 lasts one pass
    EXPECT_EQ(dialog->phase, 3);
    for (int k = 0; k < 7; ++k) tick();
    EXPECT_EQ(dialog->phase, 4);
    const auto first = bank(0)->picked;
    pressButton(1);
    EXPECT_EQ(dialog->phase, 1);
    EXPECT_EQ(dialog->chosen, nullptr);
    redraw();
    clickBank(0);
    const auto second = bank(0)->picked;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);  // no repeat within a cycle
    canvas->KeyDown("\r");
    ASSERT_EQ(story.calls.size(), 1u);
    EXPECT_EQ(story.calls[0].picked, second);
    EXPECT_EQ(story.calls[0].fieldTag, globDrel::MU("tplTit"));
}

TEST_F(HazDialog, ABankWithNothingToDrawSaysSoAndStaysOnTheList) {
    writeBanks();
    std::filesystem::remove(haz.dir() / "tale3.u8");  // the tale bank is listed, draws nothing
    makeDialog();
    openDialog();
    plat::testing::shownMessageBoxes().clear();
    clickBank(3);
    EXPECT_EQ(dialog->phase, 1);
    EXPECT_EQ(dialog->chosen, nullptr);
    EXPECT_EQ(bank(3)->picked, nullptr);
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
    EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(globDrel::MU("errHAZ")), std::string::npos);
}

TEST_F(HazDialog, TheFanRevealsOneMoreCardPerPassAndEveryDrawRestartsIt) {
    writeBanks();
    makeDialog();
    openDialog();
    auto fan = std::dynamic_pointer_cast<hazBucketShowTextAndPic>(bank(3));
    ASSERT_TRUE(fan);
    for (int draw = 0; draw < 2; ++draw) {
        clickBank(3);
        EXPECT_EQ(fan->rendu, 0);
        redraw();  // phase 2 to 3
        for (int pass = 1; pass <= 6; ++pass) {
            redraw();
            EXPECT_EQ(fan->rendu, pass);
        }
        pressButton(1);
        redraw();
    }
}

}  // namespace

namespace {

TEST_F(DialogBench, TheMagicHatOpensTheDialogOrSaysTheFolderIsMissing) {
    globDrel::hazMachine.clear();
    dialog = hazDialogBuild::make(&story, ideaBankTable::storyBanks(), ideaBankTable::storySections());
    auto hat = btnMagicHat::make(nullptr);
    EXPECT_EQ(hat->rollOverText, globDrel::MU("ro haz"));
    btnMagicHat::dialogOfEvent = [this](const uiEventRef& ev) { return ev->stage == canvas.get() ? dialog : nullptr; };
    struct Case {
        bool folder;
        bool opened;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.folder);
        globDrel::hazardFolder = c.folder ? std::optional<plat::FolderItem>(plat::FolderItem(haz.dir())) : std::nullopt;
        plat::testing::shownMessageBoxes().clear();
        hat->action(event(), hat, {});
        EXPECT_EQ(canvas->theDialog == dialog, c.opened);
        EXPECT_EQ(plat::testing::shownMessageBoxes().size(), c.opened ? 0u : 1u);
        if (!c.opened) {
            EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text, globDrel::MU("hazMissing"));
        }
    }
    btnMagicHat::dialogOfEvent = nullptr;
}

}  // namespace
