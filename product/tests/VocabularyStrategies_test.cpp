// The vocabulary and strategy rows of the shipped text table and the default
// cards built from them, in both languages; the reverse lookup over the whole
// table.
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Strings.h"
#include "product/vocabularyCards.h"
#include "productTestSupport.h"

using globDrel::MU;

namespace {

// Checks one shipped text table from three sides: the order and wording of its rows, the cards
// built from those rows, and the lookup from a text back to its key. Each test runs once per
// language, 0 for English and 1 for French, and the fixture passes that choice to the product
// through the global theApplicationLanguage. Expected values come from inLanguage(), so one test
// body serves both runs. Card texts hold their lines separated by CR, and lines() takes them apart
// for comparison with single rows.
class VocabularyStrategies : public ::testing::TestWithParam<int32_t> {
protected:
    // The table is loaded once for the whole suite, before the first test, since the tests only
    // read it.
    static void SetUpTestSuite() { productTest::loadShippedTable(); }
    void SetUp() override { globDrel::theApplicationLanguage = GetParam(); }
    // The language is a global that outlives the test, so it goes back to 0; otherwise tests run
    // later in the same program would start in French.
    void TearDown() override { globDrel::theApplicationLanguage = 0; }
    bool english() const { return GetParam() == 0; }
    const char* inLanguage(const char* en, const char* fr) const { return english() ? en : fr; }

    // Gives the position of a key in table order, or -1 when no row has it.
    static int indexOf(const std::string& key) {
        for (int i = 0; i < globDrel::dictTranslator.count(); ++i)
            if (globDrel::dictTranslator.keyAt(i) == key) return i;
        return -1;
    }
    // Splits at each CR and keeps empty lines: n CRs always give n + 1 lines. "a\r\rb" gives "a",
    // "", "b", and a text ending in CR gives a last empty line.
    static std::vector<std::string> lines(const std::string& text) {
        // Starting with one empty line means that out.back() is valid from the first character,
        // and that an empty text counts as one line, not none.
        std::vector<std::string> out(1);
        for (char c : text) {
            if (c == '\r') out.emplace_back();
            else out.back() += c;
        }
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, VocabularyStrategies, ::testing::Values(0, 1),
                         [](const auto& info) { return productTest::languageName(info.param); });

TEST_P(VocabularyStrategies, TheRowsStandBetweenTheFocusPointLabelAndTheIndex) {
    EXPECT_EQ(globDrel::dictTranslator.count(), 711);  // with the find window's 5 rows, the 54 file texts, the 22 of printing and the 8 of the exports
    // Both ends are inclusive: first is the row just after dsMire, last the row just before INDEX.
    // Were INDEX not found, last would be -2 and the count below could not match.
    const int first = indexOf("dsMire") + 1, last = indexOf("INDEX") - 1;
    // Fatal on purpose: the loop further down indexes expected by i - first, and this count
    // together with the size check before that loop keeps the index in range.
    ASSERT_EQ(last - first + 1, 191);
    // In the order of the heads: family by family, heading first, then lines
    // 1 to n; then the strategies' heads, and each strategy's parts 1, 2, 3.
    std::vector<std::string> expected;
    // Each item is a family and its number of lines, split at the dot: "OUIE.7" gives the heading
    // exOUIE and then exOUIE1 to exOUIE7, eight rows in all.
    for (const std::string item : {"DIRE.5", "FAIRE.1", "AVOIR.5", "VUE.5", "OUIE.7", "GOUT.9", "TOUCHER.3",
                                    "ODORAT.7", "EMOTION.9", "PHYSIQUE.3", "BEAU.3", "PETIT.3", "GENTIL.3",
                                    "INTELL.1", "COURAG.1", "CALME.3", "FARCEUR.3", "AUTRES.7"}) {
        const std::string family = item.substr(0, item.find('.'));
        expected.push_back("ex" + family);
        for (int j = 1; j <= std::stoi(item.substr(item.find('.') + 1)); ++j)
            expected.push_back("ex" + family + std::to_string(j));
    }
    // 18 headings and 78 lines make 96.
    ASSERT_EQ(expected.size(), 96u);
    expected.push_back("theStrategieHeads");
    const struct {
        const char* name;
        // A row serves both languages, so each part needs as many rows as the longer language
        // uses. PAVOIR is 36.1.1 in English and 4.11.1 in French, hence 36, 11, 1; the surplus
        // rows of the shorter language hold fillers such as "xx" or nothing.
        int counts[3];
    } strategies[] = {{"PSEUL", {23, 1, 1}}, {"PETRE", {16, 1, 1}}, {"PAVOIR", {36, 11, 1}}};
    for (const auto& s : strategies) {
        expected.push_back(std::string("ex") + s.name);
        for (int g = 1; g <= 3; ++g)
            for (int j = 1; j <= s.counts[g - 1]; ++j)
                expected.push_back("ex" + std::string(s.name) + std::to_string(g) + "." + std::to_string(j));
    }
    // 96 vocabulary rows, 1 for theStrategieHeads, then 26 for PSEUL, 19 for PETRE and 49 for
    // PAVOIR, each with its heading: 191.
    ASSERT_EQ(expected.size(), 191u);
    for (int i = first; i <= last; ++i)
        EXPECT_EQ(globDrel::dictTranslator.keyAt(i), expected[size_t(i - first)]) << i;
    // The vocabulary heads are one constant for both languages, while the strategies' heads are a
    // row of the table because their counts differ by language.
    EXPECT_EQ(std::string(globDrel::theLexiqueHeads),
              "DIRE.5,FAIRE.1,AVOIR.5,VUE.5,OUIE.7,GOUT.9,TOUCHER.3,ODORAT.7,EMOTION.9,PHYSIQUE.3,BEAU.3,PETIT.3,"
              "GENTIL.3,INTELL.1,COURAG.1,CALME.3,FARCEUR.3,AUTRES.7");
    EXPECT_EQ(MU("theStrategieHeads"),
              inLanguage("PSEUL.23.1.1,PETRE.16.1.1,PAVOIR.36.1.1", "PSEUL.1.1.1,PETRE.1.1.1,PAVOIR.4.11.1"));
}

// Compares whole strings, so the two leading spaces of the indented lines, the curly quotes and
// the accents count. Fillers are quoted too: MU returns them as they are stored, and it is the
// counts in the heads that keep them off the cards.
TEST_P(VocabularyStrategies, QuotedRowsAreWordForWord) {
    struct Row {
        const char* key;
        const char* english;
        const char* french;
    } rows[] = {
        {"exDIRE", "To say", "Dire"},
        {"exOUIE", "Five senses - Hearing", "Cinq sens - l\u2019ouïe"},
        {"exCALME", "Energetic / Calm", "Énergique / Calme"},
        {"exAUTRES", "Other strengths / Weaknesses", "Autres caractéristiques"},
        {"exPSEUL", "Travel Prepositions", "Participe passé - seul"},
        {"exPETRE", "Masculine and Feminine", "Participe passé - avec être"},
        {"exPAVOIR", "Special Plurals", "Participe passé - avec avoir"},
        {"exDIRE1",
         "babble, chatter, cry out, howl, mumble, murmur, mutter, retort, scream, shout, stammer, stutter, whisper, yell",
         "balbutier, bredouiller, bégayer, chuchoter, crier, s'écrier, s'exclamer, grommeler, hurler, marmonner, "
         "murmurer, soupirer"},
        {"exDIRE3", "add, affirm, ask, declare, explain, narrate, recount, repeat, reply, respond, tell",
         "affirmer, ajouter, déclarer, demander, expliquer, raconter, répéter, répondre"},
        {"exEMOTION1", "joy: cheerful, content, elated, glad, happy, joyful, optimistic",
         "joie : bonheur, content, heureux, joyeux, gai, optimiste, ravi"},
        {"exGOUT9", "aftertaste, flavour, hint, hunger, taste, thirst, trace",
         "arrière-goût, faim, goût, relent, saveur, soif"},
        {"exPETIT1", "big, enormous, giant, gigantic, huge, immense, massive, tall, vast",
         "court, fluet, menu, miniature, microscopique, minuscule, nain, petit"},
        {"exPSEUL1.1", "The characters in my story will probably travel in lots of different ways.",
         "Lorsque le participe passé est employé sans auxiliaire, il s\u2019accorde en genre et en nombre avec le "
         "nom auquel il se rapporte. Le participe passé est comme un adjectif."},
        {"exPSEUL1.4", "get into / get out of", "xx"},
        {"exPSEUL1.5", "  cars", "xx"},
        {"exPSEUL1.6", "  taxis", "xx"},
        {"exPSEUL1.7", "  small rowing boats", "xx"},
        {"exPSEUL1.22",
         "Tip: you get INTO a car, a taxi or a small boat; you get ON a bus, a train, a plane, a ship, a bike or a horse.",
         "xx"},
        {"exPSEUL2.1", "They GOT OFF the train and GOT INTO a taxi.",
         "La cafétéria, bien décorée, était méconnaissable."},
        {"exPSEUL3.1", "Is it ON or INTO a boat?", "Seul = comme un adjectif"},
        {"exPETRE1.1", "Some words change when we talk about a boy or a girl, a man or a woman.",
         "Avec l\u2019auxiliaire être, le participe passé s\u2019accorde en genre et en nombre avec le sujet du "
         "verbe."},
        {"exPAVOIR1.1", "Most words add an \u201Cs\u201D to make a plural, but some words play by their own rules.",
         "Avec l\u2019auxiliaire avoir, le participe passé ne s\u2019accorde jamais avec le sujet."},
        {"exPAVOIR1.2", "", "a) Si le COD précède le verbe, le participe passé s\u2019accorde avec lui."},
        {"exPAVOIR1.3", "Words that change inside:", "b) Si le COD suit le verbe, le participe passé reste invariable."},
        {"exPAVOIR1.4", "  one man, two men",
         "c) Si le verbe n\u2019a pas de COD, le participe passé reste invariable."},
        {"exPAVOIR2.1", "The butcher had many knives on his shelves.", "Les pommes qu\u2019elle a mangées."},
        {"exPAVOIR2.2", "xxx", "\u2022 question = elle a mangé quoi ?"},
        {"exPAVOIR2.3", "xxx",
         "\u2022 réponse = les pommes (COD avant le verbe), donc \u00AB mangées \u00BB s\u2019accorde avec \u00AB les "
         "pommes \u00BB."},
        {"exPAVOIR2.7", "xxx", "\u2022 réponse = les pommes (COD après le verbe), donc \u00AB mangé \u00BB reste invariable."},
        {"exPAVOIR2.4", "xxx", ""},
        {"exPAVOIR2.11", "xxx", "\u2022 réponse = rien (pas de COD), donc \u00AB dormi \u00BB reste invariable."},
        {"exPAVOIR3.1", "A plural is often more than just an \u201Cs\u201D!",
         "Avoir = il faut d\u2019abord trouver le COD !"},
    };
    for (const Row& r : rows) EXPECT_EQ(MU(r.key), inLanguage(r.english, r.french)) << r.key;
}

TEST_P(VocabularyStrategies, EmptyLinesAreEmptyNotTheirKey) {
    for (const char* key : {"exDIRE2", "exDIRE4", "exGOUT8", "exAUTRES6"}) EXPECT_EQ(MU(key), "") << key;
    // A blank line before each group of a list.
    const char* emptyEnglish[] = {"exPSEUL1.3",   "exPSEUL1.8",   "exPSEUL1.15",  "exPSEUL1.18",  "exPSEUL1.21",
                                  "exPSEUL1.23",  "exPETRE1.4",   "exPETRE1.15",  "exPETRE1.16",  "exPAVOIR1.2",
                                  "exPAVOIR1.10", "exPAVOIR1.17", "exPAVOIR1.21", "exPAVOIR1.26", "exPAVOIR1.31",
                                  "exPAVOIR1.36"};
    // The second argument names the language to read, whatever language the test runs in, so these
    // English rows are checked in both runs.
    for (const char* key : emptyEnglish) EXPECT_EQ(MU(key, 0), "") << key;
    // These two are empty in French only; the English column of exPAVOIR2.4 holds "xxx".
    for (const char* key : {"exPAVOIR2.4", "exPAVOIR2.8"}) EXPECT_EQ(MU(key, 1), "") << key;
    // Every vocabulary line: odd ones a list of words in both languages, even ones empty.
    for (int32_t i = 0; i < globDrel::vocabularyCardCount(); ++i) {
        const std::vector<std::string> l = lines(globDrel::vocabularyCard(i).text);
        for (size_t j = 0; j < l.size(); ++j) {
            if (j % 2 == 1) EXPECT_EQ(l[j], "") << i << " line " << j + 1;
            else EXPECT_NE(l[j].find(", "), std::string::npos) << i << " line " << j + 1;
        }
    }
}

TEST_P(VocabularyStrategies, VocabularyCardsFollowTheHeads) {
    ASSERT_EQ(globDrel::vocabularyCardCount(), 18);
    const globDrel::vocabularyCardText dire = globDrel::vocabularyCard(0);
    EXPECT_EQ(dire.name, inLanguage("To say", "Dire"));
    // The card is built from rows 1 to 5 of its family, and the empty rows 2 and 4 stay in it as
    // blank lines between the lists.
    EXPECT_EQ(lines(dire.text), std::vector<std::string>({MU("exDIRE1"), "", MU("exDIRE3"), "", MU("exDIRE5")}));
    const globDrel::vocabularyCardText faire = globDrel::vocabularyCard(1);
    EXPECT_EQ(faire.name, inLanguage("To make / To do", "Faire"));
    EXPECT_EQ(faire.text, MU("exFAIRE1"));  // one line, no CR
    EXPECT_EQ(faire.text.find('\r'), std::string::npos);
    const globDrel::vocabularyCardText emotions = globDrel::vocabularyCard(8);
    EXPECT_EQ(lines(emotions.text).size(), 9u);
    // Index 4 is the fifth line. rfind with position 0 can match only at the very start, so this
    // tests a prefix without searching the rest of the line.
    EXPECT_EQ(lines(emotions.text)[4].rfind(inLanguage("tiredness: ", "fatigue : "), 0), 0u);
    EXPECT_EQ(globDrel::vocabularyCard(17).name, inLanguage("Other strengths / Weaknesses", "Autres caractéristiques"));
    // 18 is the first index past the end; an index outside the range gives a card with empty
    // texts, on either side.
    EXPECT_EQ(globDrel::vocabularyCard(18).name, "");
    EXPECT_EQ(globDrel::vocabularyCard(-1).text, "");
}

TEST_P(VocabularyStrategies, StrategyCardsTakeTheCountsOfTheirLanguage) {
    ASSERT_EQ(globDrel::strategyCardCount(), 3);
    const globDrel::strategyCardText pavoir = globDrel::strategyCard(2);
    EXPECT_EQ(pavoir.name, inLanguage("Special Plurals", "Participe passé - avec avoir"));
    const std::vector<std::string> part1 = lines(pavoir.parts[0]), part2 = lines(pavoir.parts[1]);
    if (english()) {
        // Fatal because part1[35] is read below.
        ASSERT_EQ(part1.size(), 36u);
        EXPECT_EQ(part2, std::vector<std::string>({"The butcher had many knives on his shelves."}));
        EXPECT_EQ(part1[3], "  one man, two men");
        // The last English row of this part is empty, so the count of 36 holds only if the final
        // blank line is kept.
        EXPECT_EQ(part1[35], "");
    } else {
        // French takes 4 rows here although the table has 36 for this part; the count from the
        // French heads ends the card before the rest.
        EXPECT_EQ(part1.size(), 4u);
        ASSERT_EQ(part2.size(), 11u);
        // Indexes 3 and 7 are rows exPAVOIR2.4 and exPAVOIR2.8, the blank lines between the groups
        // of examples.
        EXPECT_EQ(part2[3], "");
        EXPECT_EQ(part2[7], "");
        EXPECT_EQ(part2[4], "Elle a mangé les pommes.");
    }
    EXPECT_EQ(pavoir.parts[2], MU("exPAVOIR3.1"));
    const globDrel::strategyCardText pseul = globDrel::strategyCard(0);
    EXPECT_EQ(lines(pseul.parts[0]).size(), english() ? 23u : 1u);
    EXPECT_EQ(pseul.parts[1], MU("exPSEUL2.1"));
    EXPECT_EQ(lines(globDrel::strategyCard(1).parts[0]).size(), english() ? 16u : 1u);
}

TEST_P(VocabularyStrategies, NoCardReadsAPlaceholderOrAMissingRow) {
    // Looks at whole lines, so a filler in the middle of a card is found, while a word that merely
    // contains "xx" is not taken for one.
    auto check = [](const std::string& text, const std::string& where) {
        for (const std::string& line : lines(text)) {
            EXPECT_NE(line, "xx") << where;
            EXPECT_NE(line, "xxx") << where;
            // A key is "ex" followed by a capital, so ordinary words such as "example" pass. The
            // size is tested first so that line[2] is a real character.
            const bool looksLikeKey = line.size() > 2 && line.rfind("ex", 0) == 0 && line[2] >= 'A' && line[2] <= 'Z';
            EXPECT_FALSE(looksLikeKey) << where << ": " << line;  // a missing row reads as its key
        }
    };
    for (int32_t i = 0; i < globDrel::vocabularyCardCount(); ++i) {
        const globDrel::vocabularyCardText card = globDrel::vocabularyCard(i);
        check(card.name, "vocabulary " + std::to_string(i));
        check(card.text, "vocabulary " + std::to_string(i));
    }
    for (int32_t i = 0; i < globDrel::strategyCardCount(); ++i) {
        const globDrel::strategyCardText card = globDrel::strategyCard(i);
        check(card.name, "strategy " + std::to_string(i));
        for (const std::string& part : card.parts) check(part, "strategy " + std::to_string(i));
        // check() accepts an empty text, since a blank line is legitimate, so a card without its
        // first part has to be caught here.
        EXPECT_FALSE(card.parts[0].empty());
    }
}

TEST_P(VocabularyStrategies, ReverseLookupAndDictionaries) {
    // Case is ignored, and only the column of the given language is searched: "Dire" is not found
    // in English. When several rows share a text, the earlier one wins: "xx" gives exPSEUL1.2, not
    // exPSEUL1.4. A text not found, or a language other than 0 and 1, gives an empty key.
    struct Case {
        const char* text;
        int32_t language;
        const char* key;
    } cases[] = {
        {"Dire", 1, "exDIRE"},  {"DIRE", 1, "exDIRE"},   {"Dire", 0, ""},
        {"To say", 0, "exDIRE"}, {"", 0, "exDIRE2"},     {"", 1, "exDIRE2"},
        {"xx", 1, "exPSEUL1.2"}, {"Dire", 5, ""},        {"Dire", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(globDrel::getTagDictionary(c.text, c.language), c.key) << c.text << " " << c.language;
    // An empty label stays empty when translated.
    EXPECT_EQ(MU(globDrel::getTagDictionary("", 1 - GetParam())), "");
    // Tests both sides of the range: 0 and 1 exist, their neighbours -1 and 2 do not.
    EXPECT_FALSE(globDrel::isDictionaryExist(-1));
    EXPECT_TRUE(globDrel::isDictionaryExist(0));
    EXPECT_TRUE(globDrel::isDictionaryExist(1));
    EXPECT_FALSE(globDrel::isDictionaryExist(2));
}

}  // namespace
