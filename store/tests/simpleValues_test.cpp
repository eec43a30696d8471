// Points, view transforms, class codes, texts and colours: their exact
// bodies, round trips, and bodies cut short.
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "platform/core/Color.h"
#include "store/pClassID.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"

using namespace valueTest;

namespace {

// Simple values are written to bytes and read back, and the bytes are compared with literal ones,
// so a change to the stored form shows even where a round trip would still succeed. Each value
// writes its body with serializeWRITE and fills itself from a stream with serializeREAD. The later
// tests hand the readers bodies that end too early, and then several bodies in one stream, where
// each reader has to find its own end.
TEST(StoredPoint, BodyIsTwoBigEndianDoubles) {
    pPoint p(-12.5, 1e6);
    Bytes body = bodyOf(p);
    // -12.5 is -1.5625 times 2 to the 3rd, which gives C0 29 and then zeros; the sign and exponent
    // come first.
    EXPECT_EQ(body, hex("C0 29 00 00 00 00 00 00  41 2E 84 80 00 00 00 00"));
    auto back = readBack<pPoint>(body);
    EXPECT_EQ(back->x, -12.5);
    EXPECT_EQ(back->y, 1e6);
    // The dump writes a large whole number out in full, not as 1e+06.
    EXPECT_EQ(p.serializeDUMP(), "-12.5 1000000");
    EXPECT_EQ(p.serializTYP(), 2);
    EXPECT_EQ(p.serializeVALUE(), 0);
    // A copy of another point, as the users make them.
    pPoint copy(bPoint::make(3, 4));
    EXPECT_EQ(copy.x, 3);
    EXPECT_EQ(copy.y, 4);
}

TEST(StoredViewTransform, BodyIsRotOffsetsAndZoom) {
    pGContext ctx;
    ctx.sx = -340;
    ctx.sy = 25;
    ctx.z = 1.5;
    ctx.rot = 1.0;
    ctx.wh = bPoint::make(800, 600);
    Bytes body = bodyOf(ctx);
    // Four doubles, 32 bytes: rot 1.0, sx -340, sy 25, z 1.5. The offsets are stored as doubles
    // although they are read back as whole numbers.
    EXPECT_EQ(body, hex("3F F0 00 00 00 00 00 00  C0 75 40 00 00 00 00 00 "
                        "40 39 00 00 00 00 00 00  3F F8 00 00 00 00 00 00"));
    auto back = readBack<pGContext>(body);
    EXPECT_EQ(back->sx, -340);
    EXPECT_EQ(back->sy, 25);
    EXPECT_EQ(back->z, 1.5);
    EXPECT_EQ(back->rot, 1.0);
    EXPECT_FALSE(back->wh);  // the size is not stored
    EXPECT_EQ(ctx.serializeDUMP(), "[ZOOM = 1.5  sx = -340  sy = 25]");
}

TEST(StoredViewTransform, FractionalOffsetsDropTheirFraction) {
    // Written elsewhere: sx 12.75, sy -3.5, z 2, rot 0.
    Bytes body = hex("00 00 00 00 00 00 00 00  40 29 80 00 00 00 00 00 "
                     "C0 0C 00 00 00 00 00 00  40 00 00 00 00 00 00 00");
    auto back = readBack<pGContext>(body);
    EXPECT_EQ(back->sx, 12);
    // The fraction is cut towards zero, so -3.5 gives -3; rounding down would give -4.
    EXPECT_EQ(back->sy, -3);
    EXPECT_EQ(back->z, 2.0);
    EXPECT_EQ(back->rot, 0.0);
}

TEST(StoredClassCode, FourBytesPaddedWithZeros) {
    // k4 holds up to four characters, not bytes, and is not padded: "ab" stays two long in memory.
    // Only the written body is filled up with zeros to four bytes.
    struct Case {
        std::string given, k4;
        Bytes body;
    };
    const Case cases[] = {
        {"vOBJ", "vOBJ", {'v', 'O', 'B', 'J'}},
        {"mELSxyz", "mELS", {'m', 'E', 'L', 'S'}},
        {"ab", "ab", {'a', 'b', 0, 0}},
        {"", "", {0, 0, 0, 0}},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", {0xC3, 't', 0xC3, 0}},  // first byte of each character
    };
    for (const auto& c : cases) {
        pClassID code(c.given);
        EXPECT_EQ(code.k4, c.k4) << c.given;
        EXPECT_EQ(bodyOf(code), c.body) << c.given;
    }
    // "ab" reads back as four characters, the zeros kept: another code.
    auto back = readBack<pClassID>({'a', 'b', 0, 0});
    // The length is given because a plain literal would end at its first zero and compare as "ab".
    EXPECT_EQ(back->k4, std::string("ab\0\0", 4));
    EXPECT_EQ(back->operator_compare(pClassID::make("ab")), -1);
    EXPECT_EQ(readBack<pClassID>({'l', 'a', 'y', 'P'})->k4, "layP");
    EXPECT_EQ(pClassID("mNOT").serializeDUMP(), "[mNOT]");
}

// The answer is 0 for equal codes and -1 for all the others tried here, whichever side is asked,
// so it gives no order to sort by. Two separate objects with the same code are equal; null and a
// difference in case are not.
TEST(StoredClassCode, ComparesForEqualityOnly) {
    auto a = pClassID::make("mREC");
    EXPECT_EQ(a->operator_compare(a), 0);
    EXPECT_EQ(a->operator_compare(pClassID::make("mREC")), 0);
    EXPECT_EQ(a->operator_compare(pClassID::make("mSTK")), -1);
    EXPECT_EQ(pClassID::make("mSTK")->operator_compare(a), -1);  // never 1
    EXPECT_EQ(a->operator_compare(nullptr), -1);
    EXPECT_EQ(a->operator_compare(pClassID::make("mrec")), -1);
}

TEST(StoredText, CountOfUtf8BytesThenTheBytes) {
    pPlainString empty;
    EXPECT_EQ(bodyOf(empty), hex("00 00 00 00"));
    EXPECT_EQ(readBack<pPlainString>(hex("00 00 00 00"))->text, "");

    pPlainString accented("\xC3\xA9t\xC3\xA9");  // "été": 3 characters, 5 bytes
    Bytes body = bodyOf(accented);
    EXPECT_EQ(body, hex("00 00 00 05 C3 A9 74 C3 A9"));
    EXPECT_EQ(readBack<pPlainString>(body)->text, accented.text);
    EXPECT_EQ(accented.serializeDUMP(), accented.text);
}

TEST(StoredText, CountsPastTheBodyAreRefused) {
    // In turn: a count of 9 with two bytes behind it, a count with all bits set, the largest
    // positive 32-bit count with nothing behind it, and a count that is itself cut to two bytes.
    for (const Bytes& body : {hex("00 00 00 09 41 42"), hex("FF FF FF FF 41"), hex("7F FF FF FF"), hex("00 00")}) {
        pPlainString s("kept");
        ddMemoryStream in(body);
        EXPECT_THROW(s.serializeREAD(nullptr, int32_t(body.size()), &in), ddStreamError);
        // The old text must survive a refused read, so it may be replaced only once the new one
        // has been read whole.
        EXPECT_EQ(s.text, "kept");
    }
}

TEST(StoredColour, HueSaturationValueAsFractions) {
    pColor red(plat::Color(255, 0, 0));
    EXPECT_EQ(bodyOf(red), hex("00 00 00 00 00 00 00 00  3F F0 00 00 00 00 00 00  3F F0 00 00 00 00 00 00"));
    // The label says HSL, but the numbers are hue, saturation and value: the lightness of pure red
    // would be 0.5, not 1.
    EXPECT_EQ(red.serializeDUMP(), "HSL:0 ; 1 ; 1");
    // Blue: hue 2/3, full saturation and value.
    pColor blue(plat::Color(0, 0, 255));
    Bytes body = bodyOf(blue);
    // Only the hue's eight bytes are compared: blue lies at 240 of 360 degrees, and 2/3 has no
    // exact double, hence the repeating 5s.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 8), hex("3F E5 55 55 55 55 55 55"));
}

TEST(StoredColour, RedGreenAndBlueSurviveARoundTrip) {
    // Black, white and grey are among them because they have no hue, and black has no value to
    // divide by when the saturation is worked out.
    const plat::Color colours[] = {{0, 0, 0},       {255, 255, 255}, {255, 0, 128}, {12, 200, 77},
                                   {128, 128, 128}, {1, 2, 3},       {254, 253, 1}, {90, 10, 200}};
    for (plat::Color c : colours) {
        pColor v(c);
        EXPECT_EQ(readBack<pColor>(bodyOf(v))->c, c) << c.toString();
    }
    // Exhaustive over a coarse grid of the cube.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 5) {
                plat::Color c{uint8_t(r), uint8_t(g), uint8_t(b)};
                pColor v(c);
                // ASSERT stops at the first colour that fails; the grid has 18 x 16 x 52 = 14976
                // of them. Each step divides 255, so the full value of every channel is included.
                ASSERT_EQ(readBack<pColor>(bodyOf(v))->c, c) << c.toString();
            }
}

TEST(SimpleValues, BodiesCutShortAreRefusedAndChangeNothing) {
    pPoint p(1, 2);
    // Nine bytes hold a whole x and one byte of y, so the read fails at the second number.
    ddMemoryStream shortPoint(hex("3F F0 00 00 00 00 00 00 40"));
    EXPECT_THROW(p.serializeREAD(nullptr, 9, &shortPoint), ddStreamError);
    EXPECT_EQ(p.x, 1);

    pClassID code("vOBJ");
    ddMemoryStream shortCode(hex("41 42 43"));
    EXPECT_THROW(code.serializeREAD(nullptr, 3, &shortCode), ddStreamError);
    EXPECT_EQ(code.k4, "vOBJ");

    pColor colour;
    // A missing stream is refused with the same error as a short one.
    EXPECT_THROW(colour.serializeREAD(nullptr, 0, nullptr), ddStreamError);
}

TEST(SimpleValues, UnframedBodiesReadExactlyTheirBytes) {
    // The styled text stream frames no length: each reader must stop at its end.
    pPoint p(1, 2);
    pClassID code("mPAG");
    pPlainString text("ok");
    ddMemoryStream s;
    p.serializeWRITE(nullptr, s);
    code.serializeWRITE(nullptr, s);
    text.serializeWRITE(nullptr, s);
    // A marker right behind the three bodies: it reads back as 77 only if the readers took exactly
    // 16, 4 and 6 bytes.
    s.writeInt32(77);
    s.setPosition(0);
    pPoint p2;
    pClassID code2;
    pPlainString text2;
    // The length passed is nonsense on purpose: the readers must go by their fixed sizes, or by
    // the text's own count, and not by this argument.
    p2.serializeREAD(nullptr, -999, &s);
    code2.serializeREAD(nullptr, -999, &s);
    text2.serializeREAD(nullptr, -999, &s);
    EXPECT_EQ(s.readInt32(), 77);
    EXPECT_EQ(p2.y, 2);
    EXPECT_EQ(code2.k4, "mPAG");
    EXPECT_EQ(text2.text, "ok");
}

}  // namespace
