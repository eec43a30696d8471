// The storyline plan as plain text: sections in plan order, each with its
// column's text and its numbered elastickers, in UTF-8 with line feeds, in
// both editions.
#include <gtest/gtest.h>

#include "PlanTestSupport.h"

using namespace planTest;

namespace {

// Checks the plan's text export byte for byte, each test running once with language 0 and once
// with 1. SetUp sets the language before the base SetUp runs, and the title and author after it,
// because they need the document.
class PlanExportTest : public PlanFixture, public ::testing::WithParamInterface<int32_t> {
public:
    void SetUp() override {
        language = GetParam();
        PlanFixture::SetUp();
        doc->title = "The Cat";
        doc->author = "Ann";
    }
};

TEST_P(PlanExportTest, TheWorkedExampleGivesItsExactBytes) {
    typeColumn(0, "Once");
    typeColumn(2, "a\rb");
    addAt(-300, -80, "Meet");
    addAt(0, -80, "Fight");
    // The tab after the author is part of the header. Names come from globDrel and globPlan, so
    // one expectation serves both editions.
    std::string expected = "The Cat\nAnn\t\n" + globDrel::MU("zon2") + "\n\n";
    expected += globPlan::sectionName[0] + "\n\tOnce\n\t1.1 Meet\n\n";
    expected += globPlan::sectionName[1] + "\n\n";
    expected += globPlan::sectionName[2] + "\n\ta\n\tb\n\t3.1 Fight\n\n";
    expected += globPlan::sectionName[3] + "\n\n";
    expected += globPlan::sectionName[4] + "\n";
    EXPECT_EQ(view->exportText(event()), expected);
    EXPECT_EQ(view->exportAsTXT(event()), expected);
    // Spelled out for language 0, because the string built above would follow any change in the
    // section names unnoticed.
    if (language == 0) {
        EXPECT_EQ(expected,
                  "The Cat\nAnn\t\nStoryline\n\n1. Exposition\n\tOnce\n\t1.1 Meet\n\n2. Trigger\n\n3. Rising Action "
                  "and Climax\n\ta\n\tb\n\t3.1 Fight\n\n4. Falling Action\n\n5. Denouement\n");
    }
}

TEST_P(PlanExportTest, EveryCharacterIsKeptAndNoCarriageReturnIsLeft) {
    addAt(-300, -80, "été \u65e5");
    typeColumn(1, "un\rdeux");
    const std::string bytes = view->exportAsTXT(event());
    EXPECT_NE(bytes.find("\t1.1 été \u65e5\n"), std::string::npos);
    EXPECT_NE(bytes.find("\tun\n\tdeux\n"), std::string::npos);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
}

TEST_P(PlanExportTest, APlanWithoutElastickersExportsTheHeaderAlone) {
    while (view->content->uBound() > 0) view->contentObjectRemove(view->content->getObjBlindly(1));
    // Index 0, the plan, is all that is left: the section names went with the markers, although
    // the plan still has its columns.
    EXPECT_EQ(view->exportText(event()), "The Cat\nAnn\t\n" + globDrel::MU("zon2") + "\n\n");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PlanExportTest, ::testing::Values(0, 1));

}  // namespace
