// The linking words of the palette in both languages: the builder chosen by
// the language, every section with its texts, picture and words, an example
// for every word that uses that word, the yields of the build, and a bitmap
// library that lacks a picture.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expectedLinkingWords.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/Strings.h"
#include "product/linkingWords.h"

using globDrel::rewoPage;

namespace {

constexpr const char* kEllipsis = "\u2026";

// What the build did, seen from the yield hook and the picture lookup.
struct BuildWatch {
    int yields = 0;
    // At each yield: slots holding a section, and whether all of them were
    // still empty.
    std::vector<int> madeAtYield;
    bool aFilledSectionSeenAtAYield = false;
    // Each picture asked, with the number of yields made before it.
    std::vector<std::pair<std::string, int>> picturesAsked;
};
BuildWatch watch;

void watchingYield() {
    ++watch.yields;
    int made = 0;
    for (const rewoSectionRef& s : rewoPage) {
        if (!s) continue;
        ++made;
        if (!s->choices.empty() || !s->choicesExamp.empty() || !s->name.empty() || !s->nameExamp.empty() ||
            s->image)
            watch.aFilledSectionSeenAtAYield = true;
    }
    watch.madeAtYield.push_back(made);
}

const std::vector<std::string> kPictureNames = {"ico MRlieux", "ico MRt1",   "ico MRt2",   "ico MRt3",
                                                "ico MRt4",    "ico MRac1",  "ico MRac2",  "ico MRce1",
                                                "ico MRce2",   "ico MRdet1", "ico MRdet2", "ico MRdet3"};

// A bitmap library of one distinct bitmap per name.
struct FakeLibrary {
    std::map<std::string, bBitmapRef> pictures;
    explicit FakeLibrary(const std::string& lacking = {}) {
        for (const std::string& n : kPictureNames)
            if (n != lacking) pictures[n] = bBitmap::make();
    }
    bBitmapRef find(const std::string& name) const {
        auto it = pictures.find(name);
        return it == pictures.end() ? nullptr : it->second;
    }
};

class LinkingWords : public ::testing::Test {
protected:
    void SetUp() override {
        watch = BuildWatch();
        rewoPage.fill(nullptr);
        useLibrary(FakeLibrary());
        globDrel::linkingWordsYield = &watchingYield;
    }
    void TearDown() override {
        rewoPage.fill(nullptr);
        globDrel::linkingWordsPicture = nullptr;
        globDrel::linkingWordsYield = &plat::yieldToEventLoop;
    }
    void useLibrary(FakeLibrary lib) {
        library = std::move(lib);
        globDrel::linkingWordsPicture = [this](const std::string& name) {
            watch.picturesAsked.emplace_back(name, watch.yields);
            return library.find(name);
        };
    }
    static int totalWords() {
        int n = 0;
        for (const rewoSectionRef& s : rewoPage) n += int(s->choices.size());
        return n;
    }
    FakeLibrary library;
};

// Runs a test once for each language: 0 English, 1 French.
class LinkingWordsInBothLanguages : public LinkingWords, public ::testing::WithParamInterface<int32_t> {
protected:
    int32_t lang() const { return GetParam(); }
    const ExpectedSection* expected() const { return lang() == 1 ? kFrenchSections : kEnglishSections; }
    void build() { globDrel::initRelationWords(lang()); }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, LinkingWordsInBothLanguages, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

// --- Reading words inside a sentence ----------------------------------------

// Whether the character that ends just before byte `at` (before) or starts
// at `at` (after) belongs to a word: ASCII letters and digits and the
// accented letters do; spaces, punctuation, the apostrophes and the ellipsis
// (U+2000..U+206F, lead byte E2) do not.
bool isWordCharacter(const std::string& s, std::size_t at, bool before) {
    if (before) {
        if (at == 0) return false;
        std::size_t p = at - 1;
        while (p > 0 && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) --p;
        at = p;
    } else if (at >= s.size()) {
        return false;
    }
    unsigned char c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) return std::isalnum(c) != 0;
    return c != 0xE2;
}

// Finds the whole word `part` in `text` from byte `from`, without regard to
// case; answers the byte just after it, or npos.
std::size_t findWhole(const std::string& text, const std::string& part, std::size_t from) {
    for (std::size_t at = text.find(part, from); at != std::string::npos; at = text.find(part, at + 1)) {
        if (!isWordCharacter(text, at, true) && !isWordCharacter(text, at + part.size(), false))
            return at + part.size();
    }
    return std::string::npos;
}

// A sentence uses its word when it holds the word as a whole, at its start
// or within it, in any case; a word written with an ellipsis is used by its
// two parts, in that order.
bool usesWord(const std::string& sentence, const std::string& word) {
    const std::string text = plat::CaseFold(sentence);
    std::vector<std::string> parts;
    const std::string folded = plat::CaseFold(word);
    std::size_t cut = folded.find(kEllipsis);
    if (cut == std::string::npos) {
        parts.push_back(folded);
    } else {
        parts.push_back(folded.substr(0, cut));
        std::string second = folded.substr(cut + std::string(kEllipsis).size());
        while (!second.empty() && second.front() == ' ') second.erase(0, 1);
        parts.push_back(second);
    }
    std::size_t from = 0;
    for (const std::string& p : parts) {
        if (p.empty()) return false;
        from = findWhole(text, p, from);
        if (from == std::string::npos) return false;
    }
    return true;
}

TEST(LinkingWordUse, AWordIsFoundWholeAndAnEllipsisWordByItsPartsInOrder) {
    struct Case {
        const char* sentence;
        const char* word;
        bool uses;
    };
    const Case cases[] = {
        {"Under the bed lives a monster.", "Under", true},
        {"We hid under the covers.", "Under", true},
        {"It was a wonderful day.", "Under", false},          // inside another word
        {"Sometimes it rains.", "So", false},                  // a word's start is not the word
        {"If it rains, then we stay in.", "If\u2026then", true},
        {"If it rains, then we stay in.", "If\u2026 then", true},
        {"Then, if it rains, we stay in.", "If\u2026then", false},  // parts out of order
        {"À côté de la fusée.", "À côté", true},
        {"Il ira à côté.", "À côté", true},                    // case folding of accented letters
        {"La boîte à biscuits, d’où mes soupçons !", "D’où", true},
        {"Si tu viens, alors nous jouerons.", "Si\u2026 alors", true},
        {"Si tu viens, nous jouerons.", "Si\u2026 alors", false},
    };
    for (const Case& c : cases) EXPECT_EQ(usesWord(c.sentence, c.word), c.uses) << c.sentence << " / " << c.word;
}

// --- The builder of each language --------------------------------------------

TEST_F(LinkingWords, LanguageOneBuildsTheFrenchTableAnyOtherValueTheEnglishOne) {
    struct Case {
        int32_t language;
        const char* firstSection;
        int words;
    };
    for (const Case& c : {Case{1, "Lieu", 134}, Case{0, "Place", 136}, Case{2, "Place", 136},
                          Case{-1, "Place", 136}}) {
        rewoPage.fill(nullptr);
        globDrel::initRelationWords(c.language);
        ASSERT_TRUE(rewoPage[0]) << c.language;
        EXPECT_EQ(rewoPage[0]->name, c.firstSection) << c.language;
        EXPECT_EQ(totalWords(), c.words) << c.language;
    }
}

TEST_P(LinkingWordsInBothLanguages, EverySectionHasItsTextsPictureAndWordsInOrder) {
    build();
    const std::vector<int> counts = lang() == 1 ? std::vector<int>{12, 9, 12, 9, 11, 12, 12, 12, 11, 12, 11, 11}
                                                : std::vector<int>{12, 9, 12, 10, 11, 12, 11, 12, 12, 12, 11, 12};
    for (std::size_t i = 0; i < globDrel::kRewoSectionCount; ++i) {
        SCOPED_TRACE("section " + std::to_string(i));
        const rewoSectionRef& s = rewoPage[i];
        ASSERT_TRUE(s);
        const ExpectedSection& e = expected()[i];
        EXPECT_EQ(s->name, e.name);
        EXPECT_EQ(s->nameExamp, e.description);
        EXPECT_EQ(s->image, library.find(e.picture)) << e.picture;
        EXPECT_TRUE(s->image);
        EXPECT_EQ(s->choices, std::vector<std::string>(e.words.begin(), e.words.end()));
        EXPECT_EQ(int(s->choices.size()), counts[i]);
        EXPECT_EQ(s->choicesExamp.size(), s->choices.size());
    }
    EXPECT_EQ(totalWords(), lang() == 1 ? 134 : 136);
    const std::string start = lang() == 1 ? "Lorsque je veux " : "When I want to ";
    for (const rewoSectionRef& s : rewoPage) EXPECT_EQ(s->nameExamp.rfind(start, 0), 0u) << s->nameExamp;
}

TEST_P(LinkingWordsInBothLanguages, EveryExampleUsesItsWordAndNoneIsEmptyOrRepeated) {
    build();
    std::set<std::string> seen;
    for (const rewoSectionRef& s : rewoPage) {
        ASSERT_EQ(s->choicesExamp.size(), s->choices.size()) << s->name;
        for (std::size_t k = 0; k < s->choices.size(); ++k) {
            const std::string& word = s->choices[k];
            const std::string& example = s->choicesExamp[k];
            EXPECT_FALSE(word.empty()) << s->name << " " << k;
            EXPECT_FALSE(example.empty()) << s->name << " / " << word;
            EXPECT_TRUE(usesWord(example, word)) << s->name << " / " << word << ": " << example;
            EXPECT_TRUE(seen.insert(example).second) << "repeated example: " << example;
            // A sentence of one or two short sentences, ending as a sentence does.
            EXPECT_LE(plat::Len(example), 140) << example;
            const std::string last = plat::Right(example, 1);
            EXPECT_TRUE(last == "." || last == "!" || last == "?" || last == kEllipsis) << example;
        }
    }
}

TEST_P(LinkingWordsInBothLanguages, TheGivenSentencesStandAtTheirWordsIndices) {
    struct Given {
        int section, index;
        const char* word;
        const char* sentence;
    };
    const std::vector<Given> english = {
        {0, 0, "Under", "At night, we would tell horror stories while hiding under the covers."},
        {7, 11, "If\u2026 then", "If the weather is nice, then we will be able to go skating."},
        {9, 9, "To begin with", "To begin with, I am going to give you some advice."},
    };
    const std::vector<Given> french = {
        {0, 6, "En face", "Habiter en face de la mer est pratique pour un homme-grenouille."},
        {1, 2, "Autrefois", "Autrefois, les vampires ne se brossaient pas les dents."},
        {9, 0, "Il était une fois", "Il était une fois un ours polaire qui vivait dans la jungle."},
        {9, 4, "Quand", "Quand le soleil sera levé, tu pourras quitter le village."},
        {9, 6, "Depuis que", "Depuis que mon kangourou est parti, j’ai beaucoup plus de place dans mon lit."},
        {9, 7, "Pendant ce temps", "Pendant ce temps, dans le village voisin, un drame se préparait\u2026"},
        {9, 9, "Tout d’abord", "Tout d’abord, je dois vous donner un bon conseil."},
        {9, 11, "En premier lieu", "En premier lieu, je dois vous avouer que j’ai horreur du sang."},
    };
    build();
    for (const Given& g : lang() == 1 ? french : english) {
        const rewoSectionRef& s = rewoPage[g.section];
        ASSERT_LT(std::size_t(g.index), s->choices.size()) << g.word;
        EXPECT_EQ(s->choices[g.index], g.word);
        EXPECT_EQ(s->choicesExamp[g.index], g.sentence);
    }
}

// The examples a teacher corrected: each uses its word as it means (a
// rewording after "In other words", a consequence in the indicative under
// Effect, "Then" joined by "and", no dangling "To close"), and every example
// holds its word.
TEST_P(LinkingWordsInBothLanguages, EveryExampleUsesItsWordAndTheCorrectedOnesReadAsTheTeacherWrote) {
    struct Given {
        const char* word;
        const char* sentence;
    };
    const std::vector<Given> english = {
        {"Then", "First we will build a raft, and then we will cross the river."},
        {"Rarely", "Pirates rarely have a bath, so their ship smells of old socks."},
        {"In other words", "The dragon was ravenous. In other words, he was very, very hungry!"},
        {"So that", "The bridge had fallen down, so that we had to swim across the river."},
        {"At the back of", "At the back of the bus, Leo found a map of a secret island."},
        {"Furthermore", "The cave was dark. Furthermore, it smelt of rotten eggs."},
        {"Considering", "Considering how hungry the bear looked, we gave him all our honey."},
        {"To close", "To close my story, I will tell you how the dragon and the knight shared a giant pizza."},
    };
    const std::vector<Given> french = {
        {"Prochainement", "Le train pour le pôle Nord partira prochainement : prépare ta valise !"},
        {"Autrement dit", "Le dragon avait très, très faim. Autrement dit, il était affamé."},
        {"De manière que", "Nous avons chuchoté, de manière que le dragon ne s’est pas réveillé."},
        {"De sorte que", "Le capitaine tourna la barre, de sorte que le bateau évita le rocher."},
        {"Au bout de", "Au bout de trois jours de marche, nous arriverons à la cascade."},
        {"En d’autres mots", "La sorcière était douce et généreuse ; en d’autres mots, elle n’était pas si méchante."},
        {"Ainsi que", "Le petit dragon crachait des flammes, ainsi que le faisait son père avant lui."},
    };
    build();
    // Letters to lower case, the capitals with an accent of a French sentence's start included.
    auto lower = [](std::string t) {
        for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [upper, low] : {std::pair<const char*, const char*>{"À", "à"}, {"É", "é"}, {"È", "è"},
                                         {"Ê", "ê"}, {"Ç", "ç"}, {"Ô", "ô"}, {"Î", "î"}})
            for (std::size_t at; (at = t.find(upper)) != std::string::npos;) t.replace(at, std::string(upper).size(), low);
        return t;
    };
    for (const Given& g : lang() == 1 ? french : english) {
        bool found = false;
        for (const rewoSectionRef& s : rewoPage)
            for (std::size_t k = 0; k < s->choices.size(); ++k)
                found = found || (s->choices[k] == g.word && s->choicesExamp[k] == g.sentence);
        EXPECT_TRUE(found) << g.word << ": " << g.sentence;
    }
    for (const rewoSectionRef& s : rewoPage)
        for (std::size_t k = 0; k < s->choices.size(); ++k) {
            // "If…then": each part of the word in its sentence.
            std::string word = s->choices[k];
            for (std::size_t at; (at = word.find("\u2026")) != std::string::npos;) word.replace(at, 3, "\n");
            std::size_t from = 0;
            for (std::size_t end = 0; from <= word.size(); from = end + 1) {
                end = word.find('\n', from);
                if (end == std::string::npos) end = word.size();
                const std::string part = word.substr(from, end - from);
                EXPECT_NE(lower(s->choicesExamp[k]).find(lower(part)), std::string::npos) << part << ": " << s->choicesExamp[k];
            }
        }
}

TEST_P(LinkingWordsInBothLanguages, TwelveYieldsWhileTheSectionsAreMadeNoneWhileTheyAreFilled) {
    build();
    EXPECT_EQ(watch.yields, 12);
    // One new section more at each yield, every one of them still empty.
    EXPECT_EQ(watch.madeAtYield, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(watch.aFilledSectionSeenAtAYield);
    // Every picture asked once, in section order, after the last yield.
    ASSERT_EQ(watch.picturesAsked.size(), kPictureNames.size());
    for (std::size_t i = 0; i < kPictureNames.size(); ++i) {
        EXPECT_EQ(watch.picturesAsked[i].first, kPictureNames[i]);
        EXPECT_EQ(watch.picturesAsked[i].second, 12) << kPictureNames[i];
    }
}

TEST_P(LinkingWordsInBothLanguages, BuildingAgainReplacesTheSectionsInsteadOfAddingToThem) {
    build();
    const rewoSectionRef first = rewoPage[0];
    build();
    EXPECT_NE(rewoPage[0], first);
    EXPECT_EQ(totalWords(), lang() == 1 ? 134 : 136);
    for (const rewoSectionRef& s : rewoPage) EXPECT_EQ(s->choicesExamp.size(), s->choices.size());
}

TEST_P(LinkingWordsInBothLanguages, ASectionWhosePictureTheLibraryLacksHasNoPictureButAllItsWords) {
    useLibrary(FakeLibrary("ico MRt4"));
    build();
    for (std::size_t i = 0; i < globDrel::kRewoSectionCount; ++i)
        EXPECT_EQ(rewoPage[i]->image == nullptr, i == 4) << "section " << i;
    const rewoSectionRef& rhythm = rewoPage[4];
    EXPECT_EQ(rhythm->name, lang() == 1 ? "Rythme" : "Rhythm");
    EXPECT_EQ(rhythm->choices.size(), 11u);
    EXPECT_EQ(rhythm->choicesExamp.size(), 11u);
    EXPECT_FALSE(rhythm->nameExamp.empty());
}

TEST_P(LinkingWordsInBothLanguages, WithoutALibraryNoSectionHasAPictureAndEveryWordIsThere) {
    globDrel::linkingWordsPicture = nullptr;
    build();
    for (const rewoSectionRef& s : rewoPage) EXPECT_FALSE(s->image) << s->name;
    EXPECT_EQ(totalWords(), lang() == 1 ? 134 : 136);
}

// --- The edge cases of each table -------------------------------------------

TEST_F(LinkingWords, EnglishWordsThatLookAlikeAreEntriesOfTheirOwn) {
    globDrel::initRelationWords(0);
    // "So" in Cause, Effect and Linking, each with an example of its own.
    EXPECT_EQ(rewoPage[7]->choices[7], "So");
    EXPECT_EQ(rewoPage[8]->choices[0], "So");
    EXPECT_EQ(rewoPage[10]->choices[5], "So");
    std::set<std::string> soExamples = {rewoPage[7]->choicesExamp[7], rewoPage[8]->choicesExamp[0],
                                        rewoPage[10]->choicesExamp[5]};
    EXPECT_EQ(soExamples.size(), 3u);
    // The one-character ellipsis and a space after it, in Cause as in Effect,
    // each with an example of its own.
    EXPECT_EQ(rewoPage[7]->choices.back(), "If\xE2\x80\xA6 then");
    EXPECT_EQ(rewoPage[8]->choices[1], "If\xE2\x80\xA6 then");
    EXPECT_NE(rewoPage[7]->choicesExamp.back(), rewoPage[8]->choicesExamp[1]);
    // Capitals kept; "Every day", the adverb, in two words.
    EXPECT_EQ(rewoPage[0]->choices.back(), "On the horizon");
    EXPECT_EQ(rewoPage[4]->choices.front(), "Every day");
    for (const rewoSectionRef& s : rewoPage)
        for (const std::string& w : s->choices) {
            EXPECT_EQ(w.find("..."), std::string::npos) << w;
            EXPECT_EQ(plat::Left(w, 1), plat::Uppercase(plat::Left(w, 1))) << w;
        }
}

TEST_F(LinkingWords, FrenchWordsKeepTheirTypographyAndRepeatedWordsTheirOwnExamples) {
    globDrel::initRelationWords(1);
    EXPECT_EQ(rewoPage[0]->name, "Lieu");
    EXPECT_EQ(rewoPage[0]->choices.size(), 12u);
    EXPECT_EQ(rewoPage[3]->name, "Futur");
    EXPECT_EQ(rewoPage[3]->choices.size(), 9u);
    EXPECT_EQ(rewoPage[7]->choices.back(), "Si\xE2\x80\xA6 alors");
    // A word standing in two sections has two examples.
    struct Twice {
        int a, ia, b, ib;
        const char* word;
    };
    for (const Twice& t : {Twice{1, 0, 9, 0, "Il était une fois"}, Twice{6, 9, 7, 10, "D’autant plus que"},
                           Twice{10, 3, 11, 0, "Finalement"}}) {
        EXPECT_EQ(rewoPage[t.a]->choices[t.ia], t.word);
        EXPECT_EQ(rewoPage[t.b]->choices[t.ib], t.word);
        EXPECT_NE(rewoPage[t.a]->choicesExamp[t.ia], rewoPage[t.b]->choicesExamp[t.ib]) << t.word;
    }
    // The typographic apostrophe everywhere, never the straight one; the
    // ellipsis as one character.
    for (const rewoSectionRef& s : rewoPage) {
        EXPECT_EQ(s->nameExamp.find('\''), std::string::npos) << s->nameExamp;
        for (std::size_t k = 0; k < s->choices.size(); ++k) {
            EXPECT_EQ(s->choices[k].find('\''), std::string::npos) << s->choices[k];
            EXPECT_EQ(s->choicesExamp[k].find('\''), std::string::npos) << s->choicesExamp[k];
            EXPECT_EQ(s->choices[k].find("..."), std::string::npos) << s->choices[k];
        }
    }
}

}  // namespace
