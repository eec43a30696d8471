// The word count: words, sentence ends, paragraphs and chapters of the
// focused text, the ASCII form it is counted in, and the two patterns.
#include <gtest/gtest.h>

#include "app/wordCount.h"
#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Picture.h"
#include "platform/base/RegEx.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "platform/gui/Window.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "story/storyHooks.h"
#include "text/layout/textPresenter.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"
#include "text/model/textUtils.h"

namespace {

class PageOwner : public uiSprite, public manuscriptPageABLE {
public:
    void styleApplySpecial(const uiEventRef&, int32_t) override {}
    void styleApplyPageBreak(const uiEventRef&) override {}
};

class WordCount : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        static bool loaded = globDrel::initGlobDrelTranslationDictionary(nullptr);
        ASSERT_TRUE(loaded);
        globDrel::theApplicationLanguage = GetParam();
        previous = textUtils::PRIVbGraphics;
        auto m = bGraphics::make();
        m->use(plat::Picture::NewPicture(8, 8, 32), nullptr);
        textUtils::PRIVbGraphics = m;
        window = std::make_unique<plat::Window>("mots", 300, 200);
        canvas = uiCanvas::make(window.get());
    }
    void TearDown() override {
        if (canvas) canvas->activateEditor(canvas->eventDraw, nullptr);
        canvas.reset();
        window.reset();
        textUtils::PRIVbGraphics = previous;
        globDrel::theApplicationLanguage = 0;
    }
    // Focuses an editor of those paragraphs (each "name|text": a paragraph
    // style name, or none), owned by the page or by another sprite.
    uiTextEditorRef focus(const std::vector<std::string>& paragraphs, bool page) {
        auto t = textPresenter::make();
        for (const auto& p : paragraphs) {
            const auto bar = p.find('|');
            paragStyleRef style;
            if (bar != std::string::npos) {
                style = paragStyle::make();
                style->name = p.substr(0, bar);
            }
            int i = t->addPrep(style);
            t->addQuickStr(i, bar == std::string::npos ? p : p.substr(bar + 1), textStyle::make());
        }
        t->recalcAfter(true);
        auto e = uiTextEditor::make(t, bPoint::make(0, 0), 1);
        owner = page ? std::static_pointer_cast<uiSprite>(std::make_shared<PageOwner>()) : std::make_shared<uiSprite>();
        e->resp = owner;
        canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
        return e;
    }
    std::string number(const std::string& line, const char* key) {
        const std::string label = globDrel::MU(key);
        EXPECT_EQ(line.rfind(label, 0), 0u) << line;
        return line.substr(label.size());
    }
    std::unique_ptr<plat::Window> window;
    uiCanvasRef canvas;
    uiSpriteRef owner;
    bGraphicsRef previous;
};

TEST_P(WordCount, WordsSentencesAndParagraphsOfTheWholeText) {
    struct Case {
        std::string text;
        const char* words;
        const char* sentences;
    };
    const std::string nb = "\xC2\xA0";    // the no-break space French puts before its marks
    const std::string nnb = "\xE2\x80\xAF";  // the narrow one
    const Case cases[] = {
        {"four words sentence here.", "4", "1"},
        {"four words sentence here", "4", "1"},  // the last sentence needs no mark
        {"", "0", "0"},
        {"l'arbre", "2", "1"},                   // the elided article is a word
        {"l’arbre", "2", "1"},
        {"Aujourd'hui, quelqu'un est venu.", "4", "1"},  // one word each, as written in the dictionary
        {"Qu'il vienne jusqu'à l'école.", "7", "1"},
        {"arc-en-ciel", "1", "1"},               // a hyphen joins the parts of one word
        {"Il vient ! Oui ?", "3", "2"},          // a mark after a space is in its sentence
        {"Il vient" + nb + "! Oui" + nnb + "?", "3", "2"},
        {"Il vient! Oui?", "3", "2"},
        {"Il pèse 3.5 kg, elle 2,75 kg", "7", "1"},  // a number is one word, and ends no sentence
        {"Bravo!", "1", "1"},                    // the end of the text ends it
        {"Attends… Non. Si.", "3", "3"},         // an ellipsis ends one
        {"Attends… non, reste.", "3", "1"},      // not when a small letter goes on
        {"Attends... Non.", "2", "2"},
        {"été est là.", "3", "1"},
        {"Noël à l’école. Zoé rit!", "6", "2"},
        // Dialogue, typed as French is typed and as a child may type it.
        {"Bonjour" + nb + "! Ça va" + nb + "? Oui, ça va bien. «" + nb + "Super" + nb + "!" + nb + "» dit-il" + nb +
             ": on y va" + nb + "; viens.",
         "13", "4"},
        {"Bonjour ! Ça va ? Oui, ça va bien. « Super ! » dit-il : on y va ; viens.", "13", "4"},
        {"Bonjour! Ça va? Oui, ça va bien. «Super!» dit-il: on y va; viens.", "13", "4"},
        {"— Où vas-tu ? demanda le loup.  — Chez ma grand-mère ! répondit-elle. — Ah !", "10", "3"},
        {"– Viens ! – Non…", "2", "2"},
        {"Il a dit : « Je pars. » Puis il est parti", "9", "2"},  // the last one unfinished,
        {"“Help!” she cried. “Run!” And they ran", "7", "3"},
        {"\"I'm hungry,\" said the wolf. \"Don't eat me!\" The girl's basket fell.", "12", "3"},
        {"Wait... what? No!", "3", "2"},
        {"Il a 10 ans (presque). Il rit.", "7", "2"},
        {"! ? : ; « » - — … • → 17 %", "1", "1"},  // marks and pictures alone: no words
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        focus({c.text}, false);
        const globDrel::wordStatistics s = globDrel::calculerLesStatistiques(canvas.get());
        EXPECT_EQ(s.header, globDrel::MU("wordcount04"));
        EXPECT_EQ(number(s.lines[0], "wordcount05"), c.words);
        EXPECT_EQ(number(s.lines[1], "wordcount06"), c.sentences);
        EXPECT_EQ(number(s.lines[2], "wordcount07"), "1");
        EXPECT_EQ(s.lines[3], "");
    }
}

TEST_P(WordCount, TheSelectionAloneAndTheManuscriptsChapters) {
    auto e = focus({"chapitre|Le début", "texte|Il était une fois. Un loup.", "chapitre|La fin", "Fin."}, true);
    globDrel::wordStatistics s = globDrel::calculerLesStatistiques(canvas.get());
    EXPECT_EQ(number(s.lines[0], "wordcount05"), "11");
    EXPECT_EQ(number(s.lines[1], "wordcount06"), "3");  // a title is no sentence
    EXPECT_EQ(number(s.lines[2], "wordcount07"), "4");
    EXPECT_EQ(number(s.lines[3], "wordcount08"), "2");
    // The second paragraph's first sentence selected: "Il était une fois."
    e->chBegin->setCH(10);
    e->chEnd->setCH(28);
    e->chEnd->inactive = false;
    e->checkLocatorRefresh();
    s = globDrel::calculerLesStatistiques(canvas.get());
    EXPECT_EQ(s.header, globDrel::MU("wordcount03"));
    EXPECT_EQ(number(s.lines[0], "wordcount05"), "4");
    EXPECT_EQ(number(s.lines[1], "wordcount06"), "1");
    EXPECT_EQ(number(s.lines[2], "wordcount07"), "1");
    EXPECT_EQ(number(s.lines[3], "wordcount08"), "0");
}

TEST_P(WordCount, WithoutATextEditorTheTwoTextsAndThreeLineEnds) {
    const globDrel::wordStatistics s = globDrel::calculerLesStatistiques(canvas.get());
    EXPECT_EQ(s.header, globDrel::MU("wordcount01"));
    const std::string eol = plat::EndOfLine;
    EXPECT_EQ(s.figures(), globDrel::MU("wordcount02") + eol + eol + eol);
    EXPECT_EQ(globDrel::calculerLesStatistiques(nullptr).header, globDrel::MU("wordcount01"));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, WordCount, ::testing::Values(0, 1));

TEST(WordCountText, TheAsciiFormKeepsWordsAndSentenceEndsInPlace) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"été", "ete"},       {"Œuvre cœur", "OEuvre coeur"}, {"l’école", "l'ecole"},  {"« oui »", "\" oui \""},
        {"a – b — c", "a - b - c"}, {"mais…", "mais..."},   {"10\xC2\xA0km", "10 km"}, {"日本語?", "xxx?"},
        {"• → ¿", "# # #"},      {"a\xE2\x80\x89" "b", "a b"},
        {"Ça ŝ ß", "Ca s ss"},  {"\xC3", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(globDrel::asciiForCounting(c.in), c.out) << c.in;
}

TEST(WordCountText, BothPatternsCompileWhereTheUnescapedHyphenDoesNot) {
    std::string why;
    EXPECT_TRUE(plat::RegEx::isValidPattern(globDrel::kWordPattern));
    EXPECT_TRUE(plat::RegEx::isValidPattern(globDrel::kSentencePattern));
    EXPECT_FALSE(plat::RegEx::isValidPattern("[^\\s-']+", &why));
    EXPECT_FALSE(why.empty());
    // An expression error gives -999 and its message.
    std::string shown;
    EXPECT_EQ(globDrel::calculerUneStatistique("a b", "[^\\s-']+", [&](const std::string& m) { shown = m; }), -999);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(globDrel::calculerUneStatistique("a bb ccc", globDrel::kWordPattern), 3);
}

}  // namespace
