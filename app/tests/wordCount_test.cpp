// The word count: words, sentence ends, paragraphs and chapters of the
// focused text, the ASCII form it is counted in, and the two patterns. The
// text counted is a real story's: a card field of its project sheet, or its
// manuscript's page, whose chapters alone are counted.
#include <gtest/gtest.h>

#include "IdeaStoryFixture.h"
#include "app/wordCount.h"
#include "manuscript/drelPage.h"
#include "platform/base/RegEx.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelTexts.h"
#include "text/layout/textPresenter.h"

using namespace ideaStoryTest;

namespace {

class WordCount : public IdeaStory {
protected:
    void SetUp() override {
        IdeaStory::SetUp();
        story = newStory();
        ASSERT_TRUE(story);
    }
    void TearDown() override {
        closeStory(story);
        IdeaStory::TearDown();
    }
    // The project sheet's title field holding that text, its editor
    // focused, the caret in it and nothing selected.
    uiTextEditorRef focusField(const std::string& text) {
        story->zoneGo(1);
        auto field = project(story)->findField("tplTit");
        EXPECT_TRUE(field);
        if (!field) return nullptr;
        field->setValue(text);
        project(story)->selectAndOpenEditor(eventOf(story), field, true);
        return focused();
    }
    // The manuscript's page holding those paragraphs (each "name|text": the
    // page's style of that name put on it by the style command, or the
    // page's first style), its editor focused, nothing selected.
    uiTextEditorRef focusPage(const std::vector<std::string>& paragraphs) {
        drelEditViewRef m = manuscript(story);
        EXPECT_TRUE(m);
        if (!m) return nullptr;
        story->viewActivate(m->viewInfo(), nullptr, nullptr, nullptr);
        drelPageRef page = m->thePage;
        std::string text;
        for (const auto& p : paragraphs) {
            const auto bar = p.find('|');
            text += (text.empty() ? "" : "\r") + (bar == std::string::npos ? p : p.substr(bar + 1));
        }
        auto presenter = page->story();
        presenter->paste(1, presenter->length(), text, page->styles[0]);
        presenter->touchRESETALL();
        page->myEditor->recalcIntern();
        uiTextEditorRef e = page->myEditor;
        story->theCanvas()->activateEditor(eventOf(story), e->asFocusABLE());
        const char* const names[3] = {"texte", "extrait", "chapitre"};
        int32_t at = 1;  // where the paragraph starts, from 1
        for (const auto& p : paragraphs) {
            const auto bar = p.find('|');
            const std::string body = bar == std::string::npos ? p : p.substr(bar + 1);
            if (bar != std::string::npos) {
                for (int32_t i = 0; i < 3; ++i) {
                    if (p.substr(0, bar) != names[i]) continue;
                    e->chBegin->setCH(at);
                    e->chEnd->setCH(at + plat::Len(body));
                    e->chEnd->inactive = false;
                    e->checkLocatorRefresh();
                    page->styleApplySpecial(eventOf(story), i);
                }
            }
            at += plat::Len(body) + 1;
        }
        e->chBegin->setCH(1);
        e->chEnd->setCH(1);
        e->chEnd->inactive = true;
        e->checkLocatorRefresh();
        return focused();
    }
    uiTextEditorRef focused() { return std::dynamic_pointer_cast<uiTextEditor>(story->theCanvas()->theEditor); }
    globDrel::wordStatistics count() { return globDrel::calculerLesStatistiques(story->theCanvas().get()); }
    std::string number(const std::string& line, const char* key) {
        const std::string label = globDrel::MU(key);
        EXPECT_EQ(line.rfind(label, 0), 0u) << line;
        return line.substr(label.size());
    }
    drelDocumentRef story;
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
        ASSERT_TRUE(focusField(c.text));
        ASSERT_EQ(focused()->text(), c.text);
        const globDrel::wordStatistics s = count();
        EXPECT_EQ(s.header, globDrel::MU("wordcount04"));
        EXPECT_EQ(number(s.lines[0], "wordcount05"), c.words);
        EXPECT_EQ(number(s.lines[1], "wordcount06"), c.sentences);
        // An empty field holds no paragraph at all.
        EXPECT_EQ(number(s.lines[2], "wordcount07"), c.text.empty() ? "0" : "1");
        EXPECT_EQ(s.lines[3], "");  // a card field has no chapters
    }
}

TEST_P(WordCount, TheSelectionAloneAndTheManuscriptsChapters) {
    auto e = focusPage({"chapitre|Le début", "texte|Il était une fois. Un loup.", "chapitre|La fin", "Fin."});
    ASSERT_TRUE(e);
    ASSERT_EQ(e->text(), "Le début\rIl était une fois. Un loup.\rLa fin\rFin.");
    globDrel::wordStatistics s = count();
    EXPECT_EQ(s.header, globDrel::MU("wordcount04"));
    EXPECT_EQ(number(s.lines[0], "wordcount05"), "11");
    EXPECT_EQ(number(s.lines[1], "wordcount06"), "3");  // a title is no sentence
    EXPECT_EQ(number(s.lines[2], "wordcount07"), "4");
    EXPECT_EQ(number(s.lines[3], "wordcount08"), "2");
    // The second paragraph's first sentence selected: "Il était une fois."
    e->chBegin->setCH(10);
    e->chEnd->setCH(28);
    e->chEnd->inactive = false;
    e->checkLocatorRefresh();
    s = count();
    EXPECT_EQ(s.header, globDrel::MU("wordcount03"));
    EXPECT_EQ(number(s.lines[0], "wordcount05"), "4");
    EXPECT_EQ(number(s.lines[1], "wordcount06"), "1");
    EXPECT_EQ(number(s.lines[2], "wordcount07"), "1");
    EXPECT_EQ(number(s.lines[3], "wordcount08"), "0");
}

TEST_P(WordCount, WithoutATextEditorTheTwoTextsAndThreeLineEnds) {
    story->theCanvas()->activateEditor(eventOf(story), nullptr);
    const globDrel::wordStatistics s = count();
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
