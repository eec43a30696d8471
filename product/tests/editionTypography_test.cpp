// Each edition's texts read as written in its own language: the rows of the
// shipped text table and the linking-word tables. French keeps its spaces
// before ? ! : ; and inside « »; English takes no « » and no French left
// behind; no sentence is left untranslated in the French column; the
// adverb is "every day", never "everyday".
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/FolderItem.h"
#include "product/TextTableFile.h"
#include "product/rewoTable.h"

namespace {

struct Text {
    std::string where;
    std::string text;
};

std::vector<globDrel::TextRow> shippedRows() {
    std::vector<globDrel::TextRow> rows;
    std::string error;
    const plat::FolderItem file = plat::FolderItem(JUX_PRODUCT_DATA_DIR).Child("textTable.tsv");
    EXPECT_TRUE(globDrel::readTextTableFile(file, rows, error)) << error;
    EXPECT_GT(rows.size(), 500u);
    return rows;
}

// Every text of one language: its column of the table and its linking words.
std::vector<Text> textsOf(bool french) {
    std::vector<Text> texts;
    for (const globDrel::TextRow& row : shippedRows())
        texts.push_back({"row " + row.key, french ? row.french : row.english});
    for (const globDrel::rewoSectionRow& section : french ? globDrel::rewoTableFR() : globDrel::rewoTableEN()) {
        const std::string where = "linking words " + std::string(section.name);
        texts.push_back({where, std::string(section.name)});
        texts.push_back({where, std::string(section.description)});
        for (const globDrel::rewoWordRow& word : section.words) {
            texts.push_back({where, std::string(word.word)});
            texts.push_back({where + ": " + std::string(word.word), std::string(word.example)});
        }
    }
    return texts;
}

// What typography does not apply to: addresses, settings, the product's name.
std::string withoutNames(std::string text) {
    static const std::regex names(R"(https?://\S+|\$\{\w+\}|<[^<>]*@[^<>]*>|Jux!)");
    return std::regex_replace(text, names, " ");
}

// The French marks that want a space before them, and « » that want one inside.
std::vector<std::string> frenchTypographyFaults(const std::string& text) {
    std::vector<std::string> faults;
    const std::string t = withoutNames(text);
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if ((c == '?' || c == '!' || c == ':' || c == ';') && i > 0 && t[i - 1] != ' ')
            faults.push_back(std::string("no space before ") + c);
    }
    for (size_t at = t.find("«"); at != std::string::npos; at = t.find("«", at + 1))
        if (at + 2 >= t.size() || t[at + 2] != ' ') faults.push_back("no space after «");
    for (size_t at = t.find("»"); at != std::string::npos; at = t.find("»", at + 1))
        if (at == 0 || t[at - 1] != ' ') faults.push_back("no space before »");
    return faults;
}

TEST(EditionTypography, FrenchTextsKeepTheirSpacesBeforeMarksAndInsideGuillemets) {
    for (const Text& t : textsOf(true))
        for (const std::string& fault : frenchTypographyFaults(t.text))
            ADD_FAILURE() << t.where << ": " << fault << " in \"" << t.text << "\"";
}

TEST(EditionTypography, TheCheckFindsWhatItLooksFor) {
    struct Case {
        const char* text;
        size_t faults;
    } cases[] = {
        {"Voulez-vous quitter le logiciel ?", 0},
        {"Voulez-vous quitter le logiciel?", 1},
        {"Total : ", 0},
        {"Quantité de styles «chapitre» : ", 2},
        {"Quantité de styles « chapitre » : ", 0},
        {"Visitez https://durizi.example.org/ et Jux! Durizi", 0},
        {"Contactez <support@example.org> ; merci !", 0},
        {"Être = on accorde avec le sujet!", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(frenchTypographyFaults(c.text).size(), c.faults) << c.text;
}

TEST(EditionTypography, EnglishTextsTakeNoGuillemetsAndNoFrench) {
    // Letters are looked for as whole UTF-8 sequences: a bracket of the
    // regular expression would match their bytes one by one.
    static const char* const accented[] = {"é", "è", "à", "ù", "ç", "ê", "â", "î", "ô", "û", "ë", "ï", "œ", "É", "È", "À", "Ç", "Ê"};
    static const std::regex frenchWords(R"(\b(le|la|les|des|du|une|est|pour|avec|vous)\b)", std::regex::icase);
    for (const Text& t : textsOf(false)) {
        EXPECT_EQ(t.text.find("«"), std::string::npos) << t.where << ": " << t.text;
        EXPECT_EQ(t.text.find("»"), std::string::npos) << t.where << ": " << t.text;
        for (const char* letter : accented) EXPECT_EQ(t.text.find(letter), std::string::npos) << t.where << ": " << t.text;
        EXPECT_FALSE(std::regex_search(t.text, frenchWords)) << t.where << ": " << t.text;
    }
}

TEST(EditionTypography, NoSentenceIsLeftUntranslatedInTheFrenchColumn) {
    // Rows alike in both columns are names and one-word labels ("Index",
    // "OK", "Zoom"); a sentence alike in both is one left untranslated.
    static const std::regex severalWords(R"(\S+\s+\S+)");
    for (const globDrel::TextRow& row : shippedRows())
        if (row.english == row.french) {
            EXPECT_FALSE(std::regex_search(withoutNames(row.french), severalWords)) << row.key << ": " << row.french;
        }
}

TEST(EditionTypography, TheAdverbIsEveryDayInTwoWords) {
    static const std::regex oneWord(R"(\bEveryday\b)", std::regex::icase);
    for (const Text& t : textsOf(false)) EXPECT_FALSE(std::regex_search(t.text, oneWord)) << t.where << ": " << t.text;
}

}  // namespace
