// The find and replace window: its texts in the edition's language, every
// change handed to the engine, Return, Enter and line feed searching from the
// search field only, Find Next, the replacement's refusals, the close box
// that only hides, its place at start-up and the commands without a story.
#include "SmallWindowsFixture.h"

#include "app/globAppEvents.h"
#include "app/globAppStartup.h"
#include "platform/gui/Application.h"
#include "platform/gui/WindowFrames.h"

using namespace shellTest;

namespace {

// Each test runs in English (0) and in French (1). The tests act on the one window that
// theFindReplaceWindow() returns and look at the result from the other side: the engine's shared
// search strings and reset flag, the calls logged by the opened story, or the count of beeps.
class FindWindow : public SmallWindowsFixture {};

TEST_P(FindWindow, OneHiddenWindowWithTheTextsOfTheEdition) {
    auto inLanguage = [this](const char* en, const char* fr) { return std::string(GetParam() == 0 ? en : fr); };
    // Asking whether the window exists does not make it; the first theFindReplaceWindow() does,
    // and later calls return the same one.
    ASSERT_FALSE(globApp::findReplaceWindowExists());
    FindReplaceRef w = globApp::theFindReplaceWindow();
    EXPECT_EQ(globApp::theFindReplaceWindow(), w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->title(), inLanguage("Text Search", "Recherche textuelle"));
    EXPECT_EQ(w->width(), 314);
    EXPECT_EQ(w->height(), 110);
    EXPECT_TRUE(plat::hasFixedSize(*w) && plat::hasCloseBox(*w));
    EXPECT_FALSE(plat::isApplicationModal(*w));
    EXPECT_EQ(w->menuBar(), plat::applicationMenuBar());
    EXPECT_EQ(w->StaticText1->text(), inLanguage("Find:", "Chercher :"));
    EXPECT_EQ(w->StaticText2->text(), inLanguage("Replace with:", "Remplacer par :"));
    EXPECT_EQ(w->btnSearch->caption(), inLanguage("Find", "Chercher"));
    EXPECT_EQ(w->btnReplace->caption(), inLanguage("Replace", "Remplacer"));
    // The buttons never take the focus from the two fields.
    EXPECT_FALSE(w->btnSearch->takesFocus());
    EXPECT_FALSE(w->btnReplace->takesFocus());
    EXPECT_EQ(w->SearchFor->text(), "");
    EXPECT_EQ(w->ReplaceWith->text(), "");
}

TEST_P(FindWindow, EveryKeyHandsTheEngineTheWholeTextAndStartsANewPass) {
    auto s = openStory();
    FindReplaceRef w = globApp::theFindReplaceWindow();
    std::string typed;
    for (const char* k : {"l", "o", "u"}) {
        w->SearchFor->typeKey(k);
        typed += k;
        EXPECT_EQ(kiv::theSearchString, typed);
        // A change of the text raises the flag and the search that follows lowers it, which is how
        // the engine knows to begin again.
        EXPECT_TRUE(kiv::theSearchHasReset);
        // Each search after a change begins a pass of its own.
        w->SearchFor->typeKey("\r");
        EXPECT_FALSE(kiv::theSearchHasReset);
    }
    // Three changes give three passes, each with "begin" before its search and with the whole text
    // typed so far, not only the last letter.
    EXPECT_EQ(s->calls, (std::vector<std::string>{"begin", "search l", "begin", "search lo", "begin", "search lou"}));
    for (const char* k : {"c", "h"}) w->ReplaceWith->typeKey(k);
    EXPECT_EQ(kiv::theReplaceString, "ch");
    // A change of the replacement also asks for a new pass, while the search text stays as it was.
    EXPECT_TRUE(kiv::theSearchHasReset);
    EXPECT_EQ(kiv::theSearchString, "lou");
}

TEST_P(FindWindow, ReturnEnterAndLineFeedSearchFromTheSearchFieldOnlyAndInsertNothing) {
    auto s = openStory();
    FindReplaceRef w = globApp::theFindReplaceWindow();
    struct Case {
        bool inSearchField;
        std::string key;
        bool searches;
    };
    const std::vector<Case> cases = {
        {true, "\r", true},   {true, "\x03", true},   {true, "\n", true},
        {false, "\r", false}, {false, "\x03", false}, {false, "\n", false},
    };
    for (const Case& c : cases) {
        // The keys have no visible form, so the trace shows their codes: 13, 3 and 10.
        SCOPED_TRACE(std::string(c.inSearchField ? "search field " : "replace field ") + std::to_string(int(c.key[0])));
        w->SearchFor->setText("loup");
        w->ReplaceWith->setText("chat");
        // Cleared after the fields are filled, so that only what the key causes is counted.
        s->calls.clear();
        plat::TextField& field = c.inSearchField ? *w->SearchFor : *w->ReplaceWith;
        field.typeKey(c.key);
        EXPECT_EQ(!s->calls.empty(), c.searches);
        if (c.searches) {
            EXPECT_EQ(s->calls.back(), "search loup");
        }
        // Both texts are compared after every key: a field that does not search must not take the
        // key as a character either.
        EXPECT_EQ(w->SearchFor->text(), "loup");
        EXPECT_EQ(w->ReplaceWith->text(), "chat");
    }
}

TEST_P(FindWindow, FindNextShowsTheWindowOnlyWithoutASearchText) {
    auto s = openStory();
    struct Case {
        std::string text;
        bool shows, searches;
    };
    for (const Case& c : {Case{"", true, false}, Case{"loup", false, true}}) {
        SCOPED_TRACE(c.text);
        FindReplaceRef w = globApp::theFindReplaceWindow();
        w->SearchFor->setText(c.text);
        // Hidden before the command, so that its visibility afterwards is the command's doing.
        w->hide();
        s->calls.clear();
        EXPECT_TRUE(plat::testing::pickMenuItem("SearchTextNext", -1, story->theWindow().get()));
        EXPECT_EQ(w->isVisible(), c.shows);
        EXPECT_EQ(!s->calls.empty(), c.searches);
    }
    // Find shows the window every time, its search text selected whole so
    // that one key replaces it.
    FindReplaceRef w = globApp::theFindReplaceWindow();
    w->hide();
    s->calls.clear();
    EXPECT_TRUE(plat::testing::pickMenuItem("SearchText", -1, story->theWindow().get()));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SearchFor->selectedText(), "loup");
    // Find only opens the window; it does not search, even with a search text already there.
    EXPECT_TRUE(s->calls.empty());
}

TEST_P(FindWindow, ReplacingTakesTheFocusedSelectionOrBeeps) {
    openStory();
    struct Case {
        const char* what;
        std::string search, replacement;
        // Positions count from 1 and the end is not included: in "le loup gris", 4 to 8 is "loup"
        // and 1 to 4 is "le " with its space. Equal ends are a bare caret.
        int32_t from, to;  // the selection; 0: no text editor focused
        std::string after;
        int beeps;
    };
    // The selection need not be the searched word: with "loup" searched, replacing 1 to 4 by "un "
    // gives "un loup gris". An empty text or selection beeps and changes nothing; without a
    // focused editor the button does nothing and stays silent.
    const std::vector<Case> cases = {
        {"the hit", "loup", "chat", 4, 8, "le chat gris", 0},
        {"any selection", "loup", "un ", 1, 4, "un loup gris", 0},
        {"an empty replacement", "loup", "", 4, 8, "le loup gris", 1},
        {"an empty search text", "", "chat", 4, 8, "le loup gris", 1},
        {"no selection", "loup", "chat", 4, 4, "le loup gris", 1},
        {"no text editor", "loup", "chat", 0, 0, "le loup gris", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FindReplaceRef w = globApp::theFindReplaceWindow();
        w->SearchFor->setText(c.search);
        w->ReplaceWith->setText(c.replacement);
        uiTextEditorRef e = focusText({"le loup gris"});
        // Takes the focus away from the editor, which still holds the text that is compared at the
        // end.
        if (c.from > 0) select(e, c.from, c.to);
        else story->theCanvas()->activateEditor(story->theCanvas()->eventDraw, nullptr);
        // The counter runs on from case to case, so the difference is what counts.
        const int beeps = plat::beepCount();
        w->btnReplace->push();
        EXPECT_EQ(plat::beepCount() - beeps, c.beeps);
        EXPECT_EQ(e->src->xtractData(""), c.after);
    }
}

TEST_P(FindWindow, TheCloseBoxHidesAndKeepsTheTextsUntilTheApplicationQuits) {
    openStory();
    globApp::showFindReplaceWindow();
    FindReplaceRef w = globApp::theFindReplaceWindow();
    w->SearchFor->setText("loup");
    w->ReplaceWith->setText("chat");
    int closed = 0;
    // The callback tells a real closing from a hiding: it must stay silent for the close box and
    // come once when the application quits.
    w->onClosed([&] { ++closed; });
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(closed, 0);
    globApp::showFindReplaceWindow();
    // The same window is shown again, not a new one filled with the old texts.
    EXPECT_EQ(globApp::theFindReplaceWindow(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SearchFor->text(), "loup");
    EXPECT_EQ(w->ReplaceWith->text(), "chat");
    // Quitting closes it for good and is not stopped by it.
    story->theWindow()->hide();
    // The story is let go before quitting, so that the find window is what the quit has to deal
    // with.
    globApp::resetDocumentRegistry();
    story.reset();
    bool ended = false;
    auto endLoop = globApp::endEventLoop;
    // Quitting would end the event loop the tests run in; here it only sets a flag, and the real
    // function is put back right after.
    globApp::endEventLoop = [&] { ended = true; };
    globApp::quitApplication();
    globApp::endEventLoop = endLoop;
    // The flag is shared by the program, so it is lowered before another test runs.
    kiv::duringApplicationQuitting = false;
    EXPECT_TRUE(ended);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(w->isVisible());
}

// No story is opened here. Each of the three commands must beep exactly once and leave the search
// text alone.
TEST_P(FindWindow, WithoutAStoryWindowItsCommandsOnlyBeep) {
    FindReplaceRef w = globApp::theFindReplaceWindow();
    w->SearchFor->setText("loup");
    w->ReplaceWith->setText("chat");
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"Return", [&] { w->SearchFor->typeKey("\r"); }},
        {"Chercher", [&] { w->btnSearch->push(); }},
        {"Remplacer", [&] { w->btnReplace->push(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int beeps = plat::beepCount();
        c.act();
        EXPECT_EQ(plat::beepCount() - beeps, 1);
        EXPECT_EQ(w->SearchFor->text(), "loup");
    }
}

TEST_P(FindWindow, TheStartUpPlacesItAtTheRightOfTheMainScreen) {
    // The step is held in a variable that can be empty, so it is checked before it is called.
    ASSERT_TRUE(bool(globApp::startupSteps::placeFindWindow));
    globApp::startupSteps::placeFindWindow();
    FindReplaceRef w = globApp::theFindReplaceWindow();
    EXPECT_FALSE(w->isVisible());
    // Clear of the maximised story window's vertical scroll bar (16 pixels)
    // and, narrowed down to 240 where the room is short, of the manuscript's
    // centred text column (468 pixels).
    const int screen = plat::mainScreenAvailableWidth();
    EXPECT_EQ(w->left() + w->width(), screen - 8 - 16);
    // On a screen 1024 wide, 512 - 234 - 8 - 16 - 8 gives 246. The left edge is then 1024 - 24 -
    // 246 = 754, 8 pixels right of the column's edge at 512 + 234 = 746. At 1280 the room is 374
    // and the width stops at 314; at 800 it is 134 and the width stays at 240.
    EXPECT_EQ(w->width(), std::clamp(screen / 2 - 234 - 8 - 16 - 8, 240, 314)) << "on a screen " << screen << " wide";
    EXPECT_EQ(w->height(), 110);
    EXPECT_EQ(w->top(), 120);
}

TEST_P(FindWindow, AFieldThatGetsTheFocusHasItsWholeTextSelected) {
    FindReplaceRef w = globApp::theFindReplaceWindow();
    w->SearchFor->setText("loup");
    w->ReplaceWith->setText("chat");
    w->show();
    w->activate();
    // The selection depends on real focus, so where the window does not become active in time the
    // test is skipped, not failed.
    if (!plat::testing::runEventLoopUntil([&] { return w->isActive(); }, 3000))
        GTEST_SKIP() << "no window activation on this platform";
    w->updateFields();
    EXPECT_TRUE(w->SearchFor->hasFocus());
    // The focus can arrive by the Tab key or by a click, and either way the whole text must be
    // selected, ready to be typed over.
    w->ReplaceWith->tabInto();
    EXPECT_EQ(w->ReplaceWith->selectedText(), "chat");
    w->SearchFor->click();
    EXPECT_EQ(w->SearchFor->selectedText(), "loup");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, FindWindow, ::testing::Values(0, 1));

}  // namespace
