/*
 * Checks the text functions on accented UTF-8 strings, where counting bytes and counting
 * characters give different results. Positions start at 1 and 0 means not found. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/base/Strings.h"

using namespace plat;

namespace {

TEST(Strings, CountCharactersNotBytes) {
    const std::string s = "été à Noël";
    EXPECT_EQ(Len(s), 10);
    EXPECT_EQ(Left(s, 3), "été");
    EXPECT_EQ(Right(s, 4), "Noël");
    EXPECT_EQ(Mid(s, 5), "à Noël");
    EXPECT_EQ(Mid(s, 5, 1), "à");
    // A start of 0 acts like 1, and a start past the end gives an empty text.
    EXPECT_EQ(Mid(s, 0, 2), "ét");
    EXPECT_EQ(Mid(s, 40), "");
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Right(s, 0), "");
}

struct InStrCase {
    int start;
    std::string hay, needle;
    int expected;
};

// A found position counts from the beginning of the text, not from start: searching "Élan élan"
// from 2 gives 6. An empty needle is found at once, and a start past the end finds nothing.
TEST(Strings, InStrIgnoresCaseAndCountsCharacters) {
    const InStrCase cases[] = {
        {1, "Hello World", "world", 7},  {1, "Élan élan", "ÉLAN", 1}, {2, "Élan élan", "élan", 6},
        {1, "abc", "d", 0},               {1, "abc", "", 1},           {9, "abc", "a", 0},
        {1, "ﬁne Straße", "STRASSE", 0},  // folding keeps one character per character here
    };
    for (const auto& c : cases) EXPECT_EQ(InStr(c.start, c.hay, c.needle), c.expected) << c.hay << " / " << c.needle;
    EXPECT_EQ(InStrExact(1, "Élan élan", "élan"), 6);
}

TEST(Strings, CaseBlindComparison) {
    EXPECT_TRUE(EqualsText("É", "é"));
    EXPECT_TRUE(EqualsText("LiDB-ID", "liDB-ID"));
    EXPECT_FALSE(EqualsText("e", "é"));
    EXPECT_EQ(CompareText("apple", "BANANA"), -1);
    EXPECT_EQ(CompareText("Zoo", "zoo"), 0);
    EXPECT_EQ(Uppercase("noël"), "NOËL");
}

struct StrCase {
    double v;
    const char* text;
};

TEST(Strings, NumbersToTextAndBack) {
    const StrCase cases[] = {{3, "3"}, {-2, "-2"}, {0.5, "0.5"}, {1.0 / 3, "0.3333333333333333"}, {-0.0, "0"}, {1e20, "1e+20"}};
    for (const auto& c : cases) EXPECT_EQ(Str(c.v), c.text);
    EXPECT_EQ(Str(int64_t(-42)), "-42");
    EXPECT_DOUBLE_EQ(Val("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Val("&hFF"), 255);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Val(""), 0);
}

TEST(Strings, CodePoints) {
    EXPECT_EQ(Chr(233), "é");
    EXPECT_EQ(Asc("éa"), 233u);
    EXPECT_EQ(Asc(""), 0u);
    EXPECT_EQ(Chr(0x1F600), "\xF0\x9F\x98\x80");
    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(ValidUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(ValidUtf8("trunc\xC3"), "trunc\xEF\xBF\xBD");
    EXPECT_EQ(Split("a\rb\r", "\r"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(ReplaceAll("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(Trim("  x y \n"), "x y");
}

}  // namespace
