// Regular expressions: the first match and the next ones, match starts in
// bytes of the UTF-8 text, empty matches moving on, and refused patterns.
#include <gtest/gtest.h>

#include "platform/base/RegEx.h"

namespace {

TEST(RegEx, MatchesOneAfterAnotherWithTheirByteStarts) {
    plat::RegEx words("[^\\s\\-']+");
    std::vector<std::pair<int64_t, std::string>> seen;
    for (auto m = words.search("été l'arbre vert"); m; m = words.searchAgain()) seen.push_back({m->startByte, m->text});
    const std::vector<std::pair<int64_t, std::string>> expected = {{0, "été"}, {6, "l"}, {8, "arbre"}, {14, "vert"}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(words.searchAgain());
    EXPECT_FALSE(words.search(""));
}

TEST(RegEx, AnEmptyMatchMovesOnAndABadPatternIsAnError) {
    plat::RegEx any("x*");
    int n = 0;
    for (auto m = any.search("ab"); m && n < 10; m = any.searchAgain()) ++n;
    EXPECT_EQ(n, 3);  // before a, before b, at the end
    EXPECT_THROW(plat::RegEx("[^\\s-']+"), plat::RegExError);
    try {
        plat::RegEx bad("(");
        FAIL();
    } catch (const plat::RegExError& e) {
        EXPECT_STRNE(e.what(), "");
    }
}

}  // namespace
