// Every help page, in both states of the PDF folder, follows the French
// typography of the program's boxes: a space before ? ! : ; and inside « »,
// « » for quotes and "…" for three full stops, one apostrophe (the curly one)
// and the en dash between the years of a range.
#include <gtest/gtest.h>

#include <regex>

#include "PageShapes.h"
#include "help/helpDirectory.h"
#include "product/tests/typographyCheck.h"

namespace {

class HelpTypography : public pageshapes::ShapeFixture {
protected:
    // Each paragraph of every built page as the child reads it: its runs,
    // link captions included, end to end.
    std::vector<std::pair<std::string, std::string>> paragraphs(bool pdf) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& entry : globBulle::pageDirectory()) {
            if (!entry.builder) continue;
            const hyperPresenterRef page = build(entry.code, pdf);
            EXPECT_TRUE(page) << entry.code;
            if (!page) continue;
            for (const paragObjRef& p : page->txtPres->chops) {
                std::string text;
                for (const textStringRef& r : p->tString) text += r->tData;
                out.push_back({entry.code, text});
            }
        }
        return out;
    }
};

TEST_F(HelpTypography, EveryPageKeepsTheSpacesOfFrenchTypography) {
    size_t seen = 0;
    for (bool pdf : {false, true})
        for (const auto& [code, text] : paragraphs(pdf)) {
            ++seen;
            for (const std::string& fault : typography::frenchFaults(text))
                ADD_FAILURE() << code << (pdf ? " (PDF)" : "") << ": " << fault << " in \"" << text << "\"";
        }
    EXPECT_GT(seen, 500u);
}

TEST_F(HelpTypography, EveryPageWritesTheCurlyApostropheAndTheDashOfARange) {
    static const std::regex straightApostrophe(R"([A-Za-z\xC0-\xFF]'[A-Za-z\xC0-\xFF])");
    static const std::regex yearsWithHyphen(R"(\b\d{4}-\d{4}\b)");
    for (bool pdf : {false, true})
        for (const auto& [code, text] : paragraphs(pdf)) {
            EXPECT_FALSE(std::regex_search(text, straightApostrophe)) << code << ": " << text;
            EXPECT_FALSE(std::regex_search(text, yearsWithHyphen)) << code << ": " << text;
        }
    // The checks find what they look for.
    EXPECT_TRUE(std::regex_search(std::string("Imprimer l'aide-mémoire"), straightApostrophe));
    EXPECT_FALSE(std::regex_search(std::string("Imprimer l’aide-mémoire"), straightApostrophe));
    EXPECT_TRUE(std::regex_search(std::string("EDISON (1847-1931)"), yearsWithHyphen));
    EXPECT_FALSE(std::regex_search(std::string("EDISON (1847–1931)"), yearsWithHyphen));
}

}  // namespace
