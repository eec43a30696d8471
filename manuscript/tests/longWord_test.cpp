// A word longer than the manuscript's line (typed without a space) is cut
// so that every piece ends inside the sheet's text column.
#include <gtest/gtest.h>

#include <string>

#include "ManuscriptTestSupport.h"
#include "text/tests/LineExtent.h"

namespace manuscriptTest {
namespace {

using LongWord = ManuscriptFixture;

TEST_F(LongWord, EveryPieceEndsInsideTheColumn) {
    const std::string word(10000, 'm');
    for (const std::string& paragraph : {word, "Le dragon " + word + " regarde la mer.", std::string(3000, 'i')}) {
        SCOPED_TRACE(paragraph.substr(0, 12));
        typeStory({paragraph});
        const textPresenterRef text = page->story();
        ASSERT_GT(text->chops.size(), 0u);
        EXPECT_GT(textPresenter::presenterOf(*text->chops[0])->lnWRAP.size(), 10u);
        EXPECT_LE(texttest::lineOverflow(text), 0.01);
    }
}

}  // namespace
}  // namespace manuscriptTest
