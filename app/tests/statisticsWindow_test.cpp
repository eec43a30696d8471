// The statistics window: shown before the counting, its title and figures in
// each edition, the texts without a text editor, and "OK" that closes it for
// good so that the next word count makes a new one.
#include "SmallWindowsFixture.h"

#include "platform/core/TextStreams.h"
#include "platform/gui/WindowControls.h"
#include "product/globDrelTexts.h"
#include "platform/gui/WindowFrames.h"
#include "story/storyHooks.h"

using namespace shellTest;

namespace {

class StatisticsWindow : public SmallWindowsFixture {
protected:
    // The word count as the story window's command asks for it.
    statistiquesWindowRef count() {
        EXPECT_TRUE(bool(storyHooks::wordCount));
        storyHooks::wordCount(story->theCanvas().get());
        EXPECT_TRUE(globApp::statistiquesWindowExists());
        return globApp::theStatistiquesWindow();
    }
    // The window closed: no longer the open one at once, and gone once the
    // event is over.
    static bool gone(const std::weak_ptr<statistiquesWindow>& w) {
        return !globApp::statistiquesWindowExists() &&
               plat::testing::runEventLoopUntil([&] { return w.expired(); }, 2000);
    }
    const std::string eol = plat::EndOfLine;
};

TEST_P(StatisticsWindow, TheFiguresOfTheFocusedTextInTheEditionsTexts) {
    openStory();
    struct Case {
        std::vector<std::string> text;
        int32_t from, to;  // a selection, or 0
        std::string header[2];  // English, French
        std::string figures;
    };
    const std::vector<Case> cases = {
        {{"four words sentence here."}, 0, 0,
         {"Statistics for the whole text:", "Statistiques sur tout le texte :"}, "4" + eol + "1" + eol + "1" + eol},
        // "fois." and "Un ": across the paragraph end, the end of one
        // sentence and the beginning of another.
        {{"Il était une fois.", "Un loup."}, 14, 23,
         {"Statistics for selected text only:", "Statistiques sur la sélection seulement :"},
         "2" + eol + "2" + eol + "2" + eol},
    };
    const int lang = GetParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text[0]);
        uiTextEditorRef e = focusText(c.text);
        if (c.from > 0) select(e, c.from, c.to);
        statistiquesWindowRef w = count();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(plat::isApplicationModal(*w) && plat::hasFixedSize(*w) && plat::hasCloseBox(*w));
        EXPECT_EQ(w->title(), lang == 0 ? "Word Count" : "Compter les mots");
        EXPECT_EQ(w->statistiquesHEAD->text(), c.header[lang]);
        EXPECT_TRUE(w->statistiquesHEAD->bold());
        EXPECT_EQ(w->statistiquesNUM->text(), c.figures);
        EXPECT_EQ(w->PushButton1->caption(), "OK");
        // Counting again while it is open uses the same window.
        EXPECT_EQ(count(), w);
        std::weak_ptr<statistiquesWindow> shown = w;
        w->PushButton1->push();
        w.reset();
        EXPECT_TRUE(gone(shown));
    }
}

// The figures end at one column whatever their captions: each leader,
// measured in the window's font, stops less than one dot before its figure.
TEST_P(StatisticsWindow, TheLeadersReachTheirFiguresWhichEndAtOneColumn) {
    openStory();
    const int lang = GetParam();
    const std::string captions[2][3] = {{"Word count: ", "Sentence count: ", "Paragraph count: "},
                                        {"Nombre de mots : ", "Nombre de phrases : ", "Nombre de paragraphes : "}};
    const std::vector<std::string> figures = {"7", "128", "-999"};
    statistiquesWindowRef w = globApp::theStatistiquesWindow();
    std::string lines;
    for (size_t i = 0; i < 3; ++i)
        lines += std::string(i ? eol : "") + globDrel::MU(i == 0 ? "wordcount05" : i == 1 ? "wordcount06" : "wordcount07") +
                 figures[i];
    w->showFigures(lines + eol);
    plat::TextLabel& field = *w->statistiquesFLD;
    plat::TextLabel& column = *w->statistiquesNUM;
    EXPECT_TRUE(column.rightAligned());
    EXPECT_EQ(column.left() + column.width(), field.left() + field.width());
    EXPECT_EQ(column.text(), "7" + eol + "128" + eol + "-999" + eol);
    std::vector<std::string> leaders;
    std::string text = field.text();
    for (size_t at; (at = text.find(eol)) != std::string::npos; text.erase(0, at + eol.size()))
        leaders.push_back(text.substr(0, at));
    ASSERT_EQ(leaders.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(leaders[i]);
        EXPECT_EQ(leaders[i].rfind(captions[lang][i], 0), 0u);
        EXPECT_EQ(leaders[i].find_first_not_of('.', captions[lang][i].size()), std::string::npos);
        // Where the right-aligned figure begins, less a space.
        const double figureStart = field.width() - field.textWidth(" " + figures[i]);
        const double end = field.textWidth(leaders[i]);
        EXPECT_LE(end, figureStart);
        // One more dot would reach into it.
        EXPECT_GT(field.textWidth(leaders[i] + "."), figureStart);
    }
    globApp::releaseStatistiquesWindow();
}

TEST_P(StatisticsWindow, WithoutATextEditorTheTwoTextsAndThreeLineEnds) {
    openStory();
    statistiquesWindowRef w = count();
    const int lang = GetParam();
    EXPECT_EQ(w->statistiquesHEAD->text(), lang == 0 ? "No text is being edited!" : "Aucun texte n'est en cours de modification.");
    EXPECT_EQ(w->statistiquesFLD->text(),
              std::string(lang == 0 ? "Nothing to calculate…" : "Rien à calculer…") + eol + eol + eol);
}

TEST_P(StatisticsWindow, OkOrTheCloseBoxLetsItGoAndTheNextCountMakesANewOne) {
    openStory();
    struct Case {
        const char* how;
        std::function<void(statistiquesWindow&)> close;
    };
    const std::vector<Case> cases = {
        {"OK", [](statistiquesWindow& w) { w.PushButton1->push(); }},
        {"close box", [](statistiquesWindow& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        statistiquesWindowRef w = count();
        std::weak_ptr<statistiquesWindow> first = w;
        // Return presses "OK".
        EXPECT_TRUE(w->PushButton1->isDefault());
        c.close(*w);
        w.reset();
        EXPECT_TRUE(gone(first));
        // A new window, from its layout: "..." until the figures come.
        statistiquesWindowRef fresh = globApp::theStatistiquesWindow();
        EXPECT_FALSE(fresh->isVisible());
        EXPECT_EQ(fresh->statistiquesHEAD->text(), "...");
        EXPECT_EQ(fresh->statistiquesFLD->text(), "...");
        EXPECT_EQ(fresh->title(), GetParam() == 0 ? "Word Count" : "Compter les mots");
        globApp::releaseStatistiquesWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, StatisticsWindow, ::testing::Values(0, 1));

}  // namespace
