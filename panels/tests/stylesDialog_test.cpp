// The paragraph styles dialog over a manuscript view: its two phases, the
// keys, the clamps of the panel's fields, the hand-back to the page, the
// buttons' states, the mouse over the samples and the layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "buttons/btnJumbo.h"
#include "buttons/btnText.h"
#include "canvas/menus/menuAnchor.h"
#include "canvas/menus/menuPopupText.h"
#include "editing/uiFieldWithMenu.h"
#include "manuscript/tests/ManuscriptTestSupport.h"
#include "panels/stylesDialog.h"
#include "platform/gfx/Fonts.h"
#include "platform/gui/Keyboard.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

using namespace manuscriptTest;

namespace {

// The dialog is built here and given to the view as its stylesBox, so that modifyStylesShow shows
// the very object whose fields the tests read.
class StylesDialogTest : public ManuscriptFixture {
public:
    void SetUp() override {
        ManuscriptFixture::SetUp();
        dialog = stylesDialog::make(page);
        view->stylesBox = dialog;
        // The size is fixed by hand because the dialog is centred from it.
        view->width = 1000;
        view->height = 700;
        view->viewEntering(event());
    }
    void TearDown() override {
        // The test's reference is let go before the base fixture takes down the page the dialog
        // was made from.
        dialog = nullptr;
        ManuscriptFixture::TearDown();
    }
    // Shown and drawn once, then the first frame step.
    void showUp() {
        // The order is fixed: the step to phase 1 waits for a drawing, so nextFrame without the
        // draw before it would leave phase at 0.
        view->modifyStylesShow(event());
        ASSERT_EQ(canvas->theDialog, dialog);
        auto g = std::make_shared<RecordingGraphics>();
        dialog->draw(event(), g, g);
        dialog->nextFrame(event());
        ASSERT_EQ(dialog->phase, 1);
    }
    // Keys go in by the canvas, as real ones do, so the tests cover the routing between canvas,
    // dialog and field. The result tells whether the key was used.
    bool key(const std::string& k) { return canvas->KeyDown(k); }
    void focus(const std::shared_ptr<uiFieldWithMenu>& f) { canvas->activateEditor(event(), f->asFocusABLE()); }
    // Types the text into the field over its whole content.
    void typeInto(const std::shared_ptr<uiFieldWithMenu>& f, const std::string& text) {
        // With everything selected, the first character replaces the old content and the others
        // follow it. Nothing is committed yet: the caller sends Return or Tab for that.
        focus(f);
        f->selectAll(event());
        for (int32_t i = 1; i <= plat::Len(text); ++i) ASSERT_TRUE(key(plat::Mid(text, i, 1)));
    }
    // The selected style's paragraph and character parts.
    paragStyle& ps() { return *dialog->pgStyle[size_t(2 - dialog->selectedParag)]; }
    // Samples and styles are numbered in opposite directions: sample 0, the chapter, uses style 2,
    // the excerpt uses 1 in both, and sample 2, the text, uses style 0. Both accessors return the
    // dialog's working copies, not the page's styles.
    textStyle& ts() { return *dialog->txStyle[size_t(2 - dialog->selectedParag)]; }
    // Selects without the mouse; updatePanel then brings the panel's fields in line with the new
    // sample.
    void select(int32_t sample) {
        dialog->selectedParag = sample;
        dialog->updatePanel(event(), true);
    }
    stylesDialogRef dialog;
};

}  // namespace

TEST_F(StylesDialogTest, NothingIsDrawnBeforeTheFirstStepWhichFreezesTheCanvasAndFontsAreListedOnce) {
    ASSERT_EQ(canvas->theEditor, page->myEditor->asFocusABLE());
    view->modifyStylesShow(event());
    EXPECT_EQ(dialog->phase, 0);
    // No drawing yet: the first tick waits.
    dialog->nextFrame(event());
    EXPECT_EQ(dialog->phase, 0);
    auto g = std::make_shared<RecordingGraphics>();
    dialog->draw(event(), g, g);
    dialog->drawBack(event(), g, g);
    // In phase 0 the drawing leaves no trace but still counts a frame, and that count is what lets
    // the next step go on.
    EXPECT_TRUE(g->ops.empty());
    EXPECT_EQ(dialog->frame, 1);

    dialog->nextFrame(event());
    EXPECT_EQ(dialog->phase, 1);
    // From this step the veil takes the view's place as the canvas's document, and no editor keeps
    // the focus.
    EXPECT_EQ(canvas->theDocument, dialog->voileNoir);
    EXPECT_FALSE(canvas->theEditor);
    EXPECT_FALSE(canvas->theRollOver);
    EXPECT_FALSE(dialog->atLeastOnce);
    // The styles are the page's, the chapter without its page feed meanwhile.
    EXPECT_EQ(dialog->txStyle[0]->tSize, page->styles[0]->Value("size").intValue());
    // The chapter loses its page feed only in the dialog's copy; the hand-back has to restore it.
    EXPECT_FALSE(dialog->pgStyle[2]->pageFeed);
    ASSERT_EQ(dialog->display->chops.size(), 3u);
    EXPECT_EQ(dialog->display->chops[0]->pStyle, dialog->pgStyle[2]);

    dialog->nextFrame(event());
    EXPECT_TRUE(dialog->atLeastOnce);
    // uBound is the last index, so one is added to get the count. The list is filled in the second
    // step, when atLeastOnce turns true.
    const int32_t listed = dialog->menuFont->items->uBound() + 1;
    EXPECT_EQ(listed, int32_t(plat::installedFontFamilies().size()));
    // Reopened: the fonts are not listed again.
    key(std::string(1, char(27)));
    showUp();
    dialog->nextFrame(event());
    // A second listing would append to the menu and raise the count.
    EXPECT_EQ(dialog->menuFont->items->uBound() + 1, listed);
}

TEST_F(StylesDialogTest, KeysBeforeTheFirstStepReachNoEditorAndEscapeLeavesTheViewAsItWas) {
    page->myEditor->dontPropagate = false;
    view->modifyStylesShow(event());
    // The keys are reported as used, yet the story stays empty: the dialog swallows them although
    // the page's editor still has the focus.
    for (const char* k : {"a", "\t", "\x1c"}) EXPECT_TRUE(key(k));
    EXPECT_EQ(page->story()->length(), 0);
    EXPECT_FALSE(page->myEditor->dontPropagate);
    EXPECT_TRUE(key(std::string(1, char(27))));
    EXPECT_FALSE(canvas->theDialog);
    // Phase 1 was never reached, so the view is still the canvas's document after Escape.
    EXPECT_EQ(canvas->theDocument, view);
    EXPECT_EQ(canvas->theEditor, page->myEditor->asFocusABLE());
}

TEST_F(StylesDialogTest, KeysInAFieldCommitLeaveOrMoveAndAllOthersAreSwallowed) {
    showUp();
    // Return in a field commits and keeps the field and the dialog.
    typeInto(dialog->fieldSize, "20");
    EXPECT_TRUE(key("\r"));
    EXPECT_EQ(ts().tSize, 20);
    EXPECT_EQ(canvas->theEditor, dialog->fieldSize->asFocusABLE());
    EXPECT_EQ(canvas->theDialog, dialog);
    // Keypad Enter counts as Return.
    typeInto(dialog->fieldSize, "22");
    // Character 3 is what the keypad's Enter sends.
    EXPECT_TRUE(key(std::string(1, char(3))));
    EXPECT_EQ(ts().tSize, 22);
    // Tab runs through the seven fields, committing, and wraps.
    const std::vector<std::shared_ptr<uiFieldWithMenu>> order{dialog->fieldDX[0], dialog->fieldDX[1], dialog->fieldDX[2],
                                                             dialog->fieldDY[0], dialog->fieldDY[1], dialog->fieldDY[2],
                                                             dialog->fieldSize};
    typeInto(dialog->fieldSize, "24");
    // The list starts with the field after fieldSize and ends with fieldSize itself, so seven Tabs
    // make one full turn. The first of them commits the 24 typed above.
    for (const auto& next : order) {
        EXPECT_TRUE(key("\t"));
        EXPECT_EQ(canvas->theEditor, next->asFocusABLE());
    }
    EXPECT_EQ(ts().tSize, 24);
    // A key no one uses is swallowed; the dialog's field gets its
    // dontPropagate back after each key.
    EXPECT_TRUE(key(std::string(1, char(5))));
    EXPECT_FALSE(dialog->fieldSize->dontPropagate);
    // Escape, typed in a field, cancels the panel at once.
    ASSERT_EQ(canvas->theEditor, dialog->fieldSize->asFocusABLE());
    // The sizes committed above went to the dialog's copies; Escape drops these, so the page must
    // keep this value.
    const int32_t sizeBefore = page->styles[0]->Value("size").intValue();
    EXPECT_TRUE(key(std::string(1, char(27))));
    EXPECT_FALSE(canvas->theDialog);
    EXPECT_EQ(page->styles[0]->Value("size").intValue(), sizeBefore);
    EXPECT_EQ(canvas->theEditor, page->myEditor->asFocusABLE());
}

// Command-A selects the field's whole text, so that typing replaces it;
// Shift-Tab goes to the field before, wrapping at the first.
TEST_F(StylesDialogTest, CommandASelectsTheFieldAndShiftTabGoesBack) {
    showUp();
    typeInto(dialog->fieldSize, "16");
    EXPECT_TRUE(key("\r"));
    ASSERT_EQ(ts().tSize, 16);
    // Holds the modifiers for one key and then lets them go. Without the reset to null, the plain
    // keys typed afterwards would still count as Command or Shift keys.
    auto withKeys = [this](plat::InputState held, const std::string& k) {
        plat::setInputStateForTesting(&held);
        const bool used = key(k);
        plat::setInputStateForTesting(nullptr);
        return used;
    };
    plat::InputState command;
    command.command = true;
    EXPECT_TRUE(withKeys(command, "a"));
    // The field held "16". If Command-A had not selected it, the two digits would have been added
    // to the old text instead of giving 19.
    EXPECT_TRUE(key("1"));
    EXPECT_TRUE(key("9"));
    EXPECT_TRUE(key("\r"));
    EXPECT_EQ(ts().tSize, 19);
    EXPECT_EQ(dialog->fieldSize->text(), "19");

    plat::InputState shift;
    shift.shift = true;
    EXPECT_TRUE(withKeys(shift, "\t"));
    EXPECT_EQ(canvas->theEditor, dialog->fieldDY[2]->asFocusABLE());
    // From the first field, going back leads to the last one, fieldSize.
    focus(dialog->fieldDX[0]);
    EXPECT_TRUE(withKeys(shift, "\t"));
    EXPECT_EQ(canvas->theEditor, dialog->fieldSize->asFocusABLE());
}

TEST_F(StylesDialogTest, TypedValuesAreClampedAndTheFieldShowsWhatIsStored) {
    showUp();
    select(0);  // the chapter sample
    struct Case {
        std::shared_ptr<uiFieldWithMenu> field;
        std::string typed;
        double stored;
        double paragStyle::*length;  // nil: the size
    };
    // The size is kept from 4 to 120, so 200 becomes 120 and 2 becomes 4. Text without a number
    // counts as zero, which "abc" shows by ending at 4, while "7x" keeps its leading 7. Space
    // before stops at -60 and the right indent at 72; a first-line indent may be negative.
    const std::vector<Case> cases{
        {dialog->fieldSize, "200", 120, nullptr},           {dialog->fieldSize, "abc", 4, nullptr},
        {dialog->fieldSize, "2", 4, nullptr},               {dialog->fieldDY[0], "-100", -60, &paragStyle::dyBefore},
        {dialog->fieldDX[0], "72", 72, &paragStyle::dxLeft}, {dialog->fieldDX[1], "99", 72, &paragStyle::dxRight},
        {dialog->fieldDX[2], "-12", -12, &paragStyle::dxFirst}, {dialog->fieldDY[2], "7x", 7, &paragStyle::dyLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typed, or put there whole when longer than the field takes.
        if (plat::Len(c.typed) <= 3) {
            typeInto(c.field, c.typed);
        } else {
            focus(c.field);
            c.field->forceData(event(), c.typed);
        }
        key("\r");
        // A null member pointer selects the size; otherwise it picks the length out of the
        // chapter's paragraph style.
        const double got = c.length ? ps().*c.length : double(ts().tSize);
        EXPECT_DOUBLE_EQ(got, c.stored);
        // The field is rewritten after the commit, so it shows "120" where "200" was typed.
        EXPECT_EQ(c.field->text(), plat::Str(c.stored));
    }
}

TEST_F(StylesDialogTest, PassingThroughTheExcerptsIndentsChangesNothing) {
    showUp();
    select(1);
    const double left = ps().dxLeft, right = ps().dxRight;
    // The excerpt's left indent sits exactly on the upper limit of 72, so committing it unchanged
    // must not move it.
    ASSERT_DOUBLE_EQ(left, 72);
    focus(dialog->fieldDX[0]);
    // Each Tab commits the field it leaves, first the left indent and then the right one.
    key("\t");
    key("\t");
    EXPECT_DOUBLE_EQ(ps().dxLeft, left);
    EXPECT_DOUBLE_EQ(ps().dxRight, right);
}

TEST_F(StylesDialogTest, HandBackGivesThreeRequestsOnlyAfterAChange) {
    typeStory({"Titre", "Le texte."});
    // Makes the story use style 2, so that restyling the text can be checked as well as the page's
    // style table.
    page->styleApplySpecial(event(), 2);
    const int32_t chapterSize = page->styles[2]->Value("size").intValue();
    struct Case {
        const char* name;
        std::string closing;  // a key, or "" for OK and "cancel" for Cancel
        bool handed;
    };
    // OK comes last because it changes the page; the two cases before it expect the size read at
    // the start.
    for (const Case& c : {Case{"Escape", std::string(1, char(27)), false}, Case{"Cancel", "cancel", false},
                          Case{"OK", "", true}}) {
        SCOPED_TRACE(c.name);
        // Both the changed flag and the undo memory's saved mark are reset, so that changed()
        // reports on this round alone.
        doc->setChanged(false);
        doc->undoMem()->markSaved();
        showUp();
        select(0);
        // The box's state is set before the action is called, since calling the action directly
        // skips the click that would have switched it.
        dialog->checks[3]->state = 1;
        dialog->action(event(), dialog->checks[3], plat::Variant());
        typeInto(dialog->fieldSize, plat::Str(int64_t(chapterSize + 6)));
        key("\r");
        // With no field focused, Escape is received by the dialog itself; Escape typed within a
        // field has its own test.
        canvas->activateEditor(event(), nullptr);
        if (c.closing == "cancel")
            dialog->action(event(), dialog->btn[0], plat::Variant());
        else if (c.closing.empty())
            dialog->action(event(), dialog->btn[1], plat::Variant());
        else
            key(c.closing);
        EXPECT_FALSE(canvas->theDialog);
        EXPECT_EQ(canvas->theDocument, view);
        // In every round the copy was changed to the old size plus 6, but only OK may bring that
        // to the page.
        EXPECT_EQ(page->styles[2]->Value("size").intValue(), c.handed ? chapterSize + 6 : chapterSize);
        EXPECT_EQ(doc->changed(), c.handed);
    }
    // The handed-back requests carry the page's keys; the chapter its page feed.
    for (const char* k : {"dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter", "dyLine", "align", "name", "font",
                          "size", "color", "bold", "italic"})
        EXPECT_TRUE(page->styles[2]->HasKey(k)) << k;
    // The dialog worked on a chapter without page feed, so this proves that it was put back on the
    // way out.
    EXPECT_TRUE(page->styles[2]->Value("pageFeed").boolValue());
    EXPECT_TRUE(page->styles[2]->Value("bold").boolValue());
    // The story's chapter is restyled and still starts a page.
    EXPECT_TRUE(page->story()->chops[0]->pStyle->pageFeed);
    // The text itself must follow: the style is read from the story's first character, not from
    // the page's table.
    EXPECT_EQ(page->story()->styleExtract(nullptr, 1, nullptr)->Value("size").intValue(), chapterSize + 6);
    // Return with no field focused closes too, handing back after a change.
    showUp();
    select(1);
    // The second alignment box stands for align 2, and calling its action is enough to count as a
    // change.
    dialog->action(event(), dialog->checks[1], plat::Variant());
    key("\r");
    EXPECT_FALSE(canvas->theDialog);
    EXPECT_EQ(page->styles[1]->Value("align").intValue(), 2);
}

TEST_F(StylesDialogTest, OkIsGreyUntilAChangeAndBoldItalicOnlyAwayFromTheText) {
    showUp();
    auto g = std::make_shared<RecordingGraphics>();
    // A draw comes before each reading of inactif, so that the buttons show the current state.
    dialog->draw(event(), g, g);
    EXPECT_TRUE(dialog->btn[1]->inactif);
    EXPECT_FALSE(dialog->btn[0]->inactif);
    EXPECT_EQ(dialog->selectedParag, 2);
    EXPECT_TRUE(dialog->checks[3]->inactif);
    EXPECT_TRUE(dialog->checks[4]->inactif);
    select(1);
    // The first three boxes exclude one another: choosing this one sets its state to 1 and leaves
    // checks[0] at 0. It also makes a change, so OK becomes available.
    dialog->action(event(), dialog->checks[2], plat::Variant());
    dialog->draw(event(), g, g);
    EXPECT_FALSE(dialog->btn[1]->inactif);
    EXPECT_FALSE(dialog->checks[3]->inactif);
    EXPECT_EQ(dialog->checks[2]->state, 1);
    EXPECT_EQ(dialog->checks[0]->state, 0);
}

TEST_F(StylesDialogTest, APressBegunOnASampleSelectsItWhereverItIsReleased) {
    showUp();
    auto g = std::make_shared<RecordingGraphics>();
    // Drawn first, so that zoneParag holds the samples' rectangles when the press is aimed at one.
    dialog->drawBack(event(), g, nullptr);
    const bRect& chapter = *dialog->zoneParag[0];
    auto press = event(false, true);
    press->mousex = chapter.x() + 10;
    press->mousey = chapter.y() + 3;
    EXPECT_TRUE(dialog->mouseDown(press));
    auto release = event();
    release->mousex = 5;
    release->mousey = 5;
    // mouseUp receives both events. The release at (5, 5) is away from the sample, so the
    // selection has to come from the press.
    dialog->mouseUp(press, release);
    EXPECT_EQ(dialog->selectedParag, 0);
    EXPECT_EQ(dialog->fieldStyle->text(), globDrel::MU("StyDia0"));
    // A press outside the samples selects nothing.
    press->mousex = 2;
    press->mousey = 2;
    dialog->mouseDown(press);
    dialog->mouseUp(press, release);
    EXPECT_EQ(dialog->selectedParag, 0);
}

TEST_F(StylesDialogTest, TheStyleMenuSelectsBySignAndLeavesItsKeyInTheField) {
    showUp();
    // The text is put in the field and the action sent, as the menu would do. The word leads to
    // sample 1 and stays in the field as it is, whatever the language, and choosing a style does
    // not count as a change.
    dialog->fieldStyle->forceData(event(), "Extrait");
    dialog->action(event(), dialog->fieldStyle, plat::Variant());
    EXPECT_EQ(dialog->selectedParag, 1);
    EXPECT_EQ(dialog->fieldStyle->text(), "Extrait");
    EXPECT_FALSE(dialog->thereIsChanges);
    EXPECT_EQ(globDrel::MU("StyDia0"), language == 0 ? "Chapter    " : "Chapitre    ");
}

TEST_F(StylesDialogTest, PanelWidthsAndCentringFollowTheCanvas) {
    // The panel's width comes from the three alignment boxes: their sum plus 48 is the buttons'
    // width, then 328 for the preview and 32 between the two are added. This holds before the
    // dialog is shown.
    const int32_t r = dialog->checks[0]->width + dialog->checks[1]->width + dialog->checks[2]->width;
    EXPECT_EQ(dialog->widthButtons, r + 48);
    EXPECT_EQ(dialog->widthPanel, 328 + dialog->widthButtons + 32);
    showUp();
    for (const auto& [w, h] : {std::pair{1000, 700}, std::pair{1400, 900}}) {
        dialog->width = w;
        dialog->height = h;
        // The preview's x halves whole numbers, while the panel's x keeps the fractions until the
        // final conversion, so an odd widthPanel can round differently in the two. For the panel's
        // y, a height of 700 gives 350 - 130 = 220.
        EXPECT_EQ(dialog->previewX(), w / 2 - dialog->widthPanel / 2);
        EXPECT_EQ(dialog->panelX(), plat::toInt32(w / 2.0 - dialog->widthPanel / 2.0 + 328 + 32));
        EXPECT_EQ(dialog->panelY(), plat::toInt32(h / 2.0 - 130));
        EXPECT_EQ(dialog->previewY(), plat::toInt32(h / 2 - dialog->display->height / 2));
    }
}

TEST_F(StylesDialogTest, ReturnWithNoFieldAndNoChangeClosesHandingNothing) {
    showUp();
    // Keeps the reference, so the check below asks for the same object and not for an equal style:
    // a hand-back with identical values would fail it.
    const someParamsRef before = page->styles[0];
    doc->setChanged(false);
    EXPECT_TRUE(key("\r"));
    EXPECT_FALSE(canvas->theDialog);
    EXPECT_EQ(page->styles[0], before);
    EXPECT_FALSE(doc->changed());
}

namespace {
class StylesDialogTexts : public StylesDialogTest, public ::testing::WithParamInterface<int32_t> {
public:
    void SetUp() override {
        // The language has to be set before the base SetUp, which builds the page and the dialog
        // in it.
        language = GetParam();
        StylesDialogTest::SetUp();
    }
};
}  // namespace

TEST_P(StylesDialogTexts, TheSamplesMenusAndStyleNamesAreTheEditionsOwn) {
    const bool french = language == 1;
    // The chapter's name keeps its four trailing spaces.
    EXPECT_EQ(globDrel::MU("StyDia0"), french ? "Chapitre    " : "Chapter    ");
    EXPECT_EQ(globDrel::MU("StyDia1"), french ? "Extrait" : "Excerpt");
    showUp();
    const std::string chapter = dialog->display->chops[0]->xtractData();
    // rfind from position 0 can match only at the start, so 0 means that the text begins with this
    // prefix.
    EXPECT_EQ(chapter.rfind(french ? "Chapitre : " : "Chapter: ", 0), 0u) << chapter;
    EXPECT_EQ(dialog->fieldStyle->text(), globDrel::MU("StyDia2"));
    // Every caption is the number right-aligned in four characters, then " pt".
    auto first = std::dynamic_pointer_cast<menuPopupText>(dialog->menuSize->items->get(0));
    ASSERT_TRUE(first);
    // Three spaces and the 8 make the four characters of the number, then " pt" follows.
    EXPECT_EQ(first->myText, "   8 pt");
    // The last index is 3, so the menu has four entries.
    EXPECT_EQ(dialog->menuSpaceHoriz->items->uBound(), 3);
    // The style menu's captions and keys begin with C, E and T in both editions.
    for (int32_t i = 0; i < 3; ++i) {
        auto item = std::dynamic_pointer_cast<menuPopupText>(dialog->menuStyle->items->get(i));
        ASSERT_TRUE(item);
        // The order matters as well as the letters: entries 0, 1 and 2 give C, E and T, in the
        // order of the samples.
        EXPECT_EQ(plat::Left(item->myText, 1), std::string(1, "CET"[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, StylesDialogTexts, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "French" : "English"; });
