// Every help page, in both states of the PDF folder, follows the French
// typography of the program's boxes: a space before ? ! : ; and inside « ».
#include <gtest/gtest.h>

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

}  // namespace
