// The text utilities: wrap characters, word limits, four-character codes,
// UTF-8, and the shared objects.
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "text/model/utf8Scan.h"

using namespace texttest;

// Pins the text helpers against tables of inputs and results, and utf8Scan against the platform's
// own string functions. Wrap and word positions count from 1 in characters, not bytes, and 0 means
// nothing was found. The measuring surface and the trace switch are shared state, which the tests
// that set them directly put back before they end.
TEST(TextUtils, FindWrapChar) {
    struct Case {
        std::string text;
        // The last character after which the line may break, or 0. In "a b-c" that is the hyphen
        // at 4; in "Il cria !" the space at 8 is held by the mark, so the one at 3 wins.
        int expected;
        uint32_t before = 0, after = 0;
    } cases[] = {
        {"a b-c", 4},
        {"abcde", 0},
        {"", 0},
        {"ab ", 3},
        {"é-é", 2},
        {"éé é", 3},
        // A space before ? ! : ; » keeps the mark on its word's line, and so
        // does a space after «; the spaces after the marks are breaks.
        {"Il cria !", 3},
        {"Tu viens ?", 3},
        {"Il dit : viens", 9},
        {"ri ; elle", 5},
        {"non » puis", 6},
        {"« Viens", 0},
        {"dit « Non", 4},
        {"ici !  ", 7},
        {"mot  !", 0},
        {"a b-c ?", 4},
        // The characters outside the text decide for its spaces at its ends.
        {"Il cria ", 3, 0, '!'},
        {"Il cria ", 8, 0, 'a'},
        {"Il cria ", 3, 0, 0xBB},
        {" Viens", 0, 0xAB, 0},
        {" Viens", 1, 'a', 0},
        {"« ", 0, 0, 'V'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textUtils::findWrapChar(c.text, c.before, c.after), c.expected) << c.text << " " << c.after;
}

TEST(TextUtils, FindWordLimit) {
    struct Case {
        std::string text;
        // From a letter, -1 gives the first and 1 the last character of its word. From the space
        // at 4 in "abc def" they give 5 and 3, the near edges of the neighbouring words. Positions
        // outside the text are clamped, and a tab does not end a word.
        int position, direction, expected;
    } cases[] = {
        {"abc def", 5, -1, 5}, {"abc def", 2, 1, 3},  {"abc def", 4, -1, 5}, {"abc def", 4, 1, 3},
        {"abc", 2, 1, 3},      {"abc", 2, -1, 1},     {"abc", 0, -1, 1},     {"abc", 9, 1, 3},
        {"é é", 3, -1, 3},     {"a\tb c", 3, -1, 1},  {"", 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textUtils::findWordLimit(c.text, c.position, c.direction), c.expected)
            << c.text << " " << c.position << " " << c.direction;
}

TEST(TextUtils, FourCharacterCodes) {
    int32_t v = textUtils::codeFour2int("abcd");
    // The first character is the highest byte; a shorter text leaves the low bytes 0, and the sign
    // is ignored on the way back.
    EXPECT_EQ(v, 97 * 16777216 + 98 * 65536 + 99 * 256 + 100);
    EXPECT_EQ(textUtils::int2codeFour(v), "abcd");
    EXPECT_EQ(textUtils::int2codeFour(-v), "abcd");
    EXPECT_EQ(textUtils::codeFour2int("ab"), 97 * 16777216 + 98 * 65536);
    // 233 * 16777216 exceeds INT32_MAX, so the value turns negative. The literal is split because
    // the letters abc would otherwise be read as more hex digits.
    EXPECT_LT(textUtils::codeFour2int("\xC3\xA9" "abc"), 0);  // first code 233
    EXPECT_EQ(textUtils::int2codeFour(INT32_MIN).size(), std::string(plat::Chr(128)).size() + 3);
}

TEST(TextUtils, TheMeasuringPictureIsMadeOnceAndMeasures) {
    // Kept because the binding is cleared below, which makes the helper supply its own surface.
    const bGraphicsRef previous = textUtils::PRIVbGraphics;
    textUtils::PRIVbGraphics = nullptr;  // as before start-up binds it
    plat::PictureRef p = textUtils::graphicsHelper();
    ASSERT_TRUE(p);
    EXPECT_EQ(textUtils::graphicsHelper(), p);
    EXPECT_EQ(p->Width(), 1);
    EXPECT_EQ(p->Height(), 1);
    EXPECT_EQ(p->Depth(), 8);
    bGraphicsRef g = textUtils::bGraphicsHelper();
    EXPECT_EQ(g->graphics(), p->Graphics());
    g->textSettings("Verdana", 12, false, false, false);
    EXPECT_GT(g->stringWidth("Once upon a time"), 20);
    textUtils::PRIVbGraphics = previous;
}

TEST(TextUtils, AsUTF8AndSharedObjects) {
    EXPECT_EQ(textUtils::asUTF8("déjà"), "déjà");
    EXPECT_EQ(textUtils::asUTF8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(textUtils::getDefaultTextStyle(), textUtils::getDefaultTextStyle());
    EXPECT_EQ(textUtils::getDefaultParagStyle(), textUtils::getDefaultParagStyle());

    FakeMeasuring m;
    bGraphicsRef g = textUtils::bGraphicsHelper();
    EXPECT_EQ(g, bGraphicsRef(m.surface));
    // Fetching the surface again clears its context, so useContext belongs after the helper call.
    g->useContext(bGContext::make());
    EXPECT_EQ(textUtils::bGraphicsHelper(), g);
    EXPECT_FALSE(g->Context());  // the second call removed the context
}

TEST(TextUtils, EngineTraceIsOffByDefault) {
    TraceCapture tc;
    textUtils::ptt("hidden");
    textUtils::WANNATEXTTRACES = true;
    textUtils::ptt("shown");
    // The switch is global; left on, it would let later tests trace too.
    textUtils::WANNATEXTTRACES = false;
    EXPECT_EQ(tc.rows, std::vector<std::string>{"shown"});
}

TEST(Utf8Scan, CountsAndFindsCharactersAsThePlatformDoes) {
    // Multi-byte characters across the eight-byte words, at both ends, and
    // a stray continuation byte.
    const std::string texts[] = {"",
                                 "a",
                                 "abcdefgh",
                                 "abcdefghi",
                                 "abcdefé",
                                 "é€😀abcdefghijklmnop",
                                 "aaaaaaa😀bbbbbbbbéééééééé",
                                 std::string("\x80") + "abc\xC3\xA9xyz€",
                                 "Il était une fois un loup qui aimait les fraises, les mûres"};
    // After seven letters a, a four-byte character fills bytes 7 to 10, across the first
    // eight-byte boundary.
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        EXPECT_EQ(utf8Scan::chars(t), plat::Len(t));
        // Runs from -1 to two past the length, so out-of-range indexes must agree as well.
        for (int32_t i = -1; i <= plat::Len(t) + 2; ++i) EXPECT_EQ(utf8Scan::byteOffset(t, i), plat::ByteOffset(t, i)) << i;
    }
}
