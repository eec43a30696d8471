/*
 * Checks the conversion between MacRoman bytes and Unicode in both directions: single bytes to
 * code points, whole strings to UTF-8 and back, and the replacement written for characters the
 * encoding lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/MacRoman.h"

using namespace plat;

namespace {

TEST(MacRoman, KnownBytes) {
    struct Case {
        uint8_t byte;
        uint32_t cp;
    };
    for (Case c : {Case{0x41, 0x41}, Case{0x0D, 0x0D}, Case{0x80, 0xC4}, Case{0x8E, 0xE9}, Case{0x88, 0xE0},
                   Case{0xA5, 0x2022}, Case{0xCA, 0xA0}, Case{0xD2, 0x201C}, Case{0xD5, 0x2019},
                   Case{0xDB, 0x20AC}, Case{0xDE, 0xFB01}, Case{0xF0, 0xF8FF}, Case{0xFF, 0x02C7}})
        EXPECT_EQ(MacRomanToCodepoint(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(MacRomanToUtf8("Caf\x8E \xD2ok\xD3 \xDB"), "Café “ok” €");
}

TEST(MacRoman, EveryByteComesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    std::string utf8 = MacRomanToUtf8(all);
    EXPECT_EQ(Utf8ToMacRoman(utf8), all);
}

TEST(MacRoman, CharactersTheEncodingLacksAreReplaced) {
    EXPECT_EQ(Utf8ToMacRoman("été 日本 ¤"), "\x8Et\x8E ?? ?");
    // The literal is split after \xFF because a hex escape swallows the hex digits that follow it,
    // and b is one.
    EXPECT_EQ(Utf8ToMacRoman("a\xFF" "b", '_'), "a_b");  // invalid UTF-8
    EXPECT_EQ(Utf8ToMacRoman("😀", '#'), "#");
    EXPECT_EQ(Utf8ToMacRoman(""), "");
}

}  // namespace
