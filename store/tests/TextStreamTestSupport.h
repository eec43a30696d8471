#pragma once
// Helpers of the styled text stream tests: the fields of a body as bytes,
// elements written to bytes, and a check that two styles hold the same fields.
#include <bit>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "store/ddStream.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

namespace textStreamTest {

using valueTest::Bytes;

inline Bytes i32(int32_t v) {
    uint32_t u = uint32_t(v);
    return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}
inline Bytes i16(int16_t v) { return {uint8_t(uint16_t(v) >> 8), uint8_t(v)}; }
inline Bytes flag(bool b) { return {uint8_t(b ? 1 : 0)}; }
inline Bytes dbl(double d) {
    uint64_t u = std::bit_cast<uint64_t>(d);
    Bytes out;
    for (int i = 7; i >= 0; --i) out.push_back(uint8_t(u >> (8 * i)));
    return out;
}
inline Bytes str(const std::string& s) {
    Bytes out = i32(int32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Bytes that an element writer leaves in a fresh stream.
template <class Writer>
Bytes written(Writer w) {
    ddMemoryStream s;
    w(s);
    return s.bytes();
}

inline void expectSameFields(const textStyleRef& a, const textStyleRef& b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->tFont, b->tFont);
    EXPECT_EQ(a->tSize, b->tSize);
    EXPECT_EQ(a->tColor, b->tColor);
    EXPECT_EQ(a->tBold, b->tBold);
    EXPECT_EQ(a->tItalic, b->tItalic);
    EXPECT_EQ(a->tUnderline, b->tUnderline);
    EXPECT_EQ(a->ID, b->ID);
}

inline void expectSameFields(const paragStyleRef& a, const paragStyleRef& b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, b->name);
    EXPECT_EQ(a->pageFeed, b->pageFeed);
    EXPECT_EQ(a->align, b->align);
    EXPECT_EQ(a->dxFirst, b->dxFirst);
    EXPECT_EQ(a->dxLeft, b->dxLeft);
    EXPECT_EQ(a->dxRight, b->dxRight);
    EXPECT_EQ(a->dyBefore, b->dyBefore);
    EXPECT_EQ(a->dyAfter, b->dyAfter);
    EXPECT_EQ(a->dyLine, b->dyLine);
    EXPECT_EQ(a->tabsI, b->tabsI);
    EXPECT_EQ(a->tabsX, b->tabsX);
    EXPECT_EQ(a->ID, b->ID);
}

}  // namespace textStreamTest
