// The caret position as a stored value (type code 103): its exact body, a
// round trip, a body cut short, random bodies read or refused; and the value
// factory once the text values are registered: 13, 15, 16 and 103 give a
// fresh value of their class.
#include <gtest/gtest.h>

#include "store/tests/ValueFactoryFixture.h"

#include <map>
#include <random>

#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/pParagStyle.h"
#include "store/pTextStyle.h"
#include "store/tests/StoreTestSupport.h"
#include "store/tests/ValueTestSupport.h"
#include "storedtext/pTextLocator.h"
#include "storedtext/pTextPresenter.h"
#include "storedtext/textValues.h"
#include "text/layout/textPresenter.h"

using namespace valueTest;

namespace {

TEST(StoredCaretPosition, SevenFieldsIn37Bytes) {
    pTextLocator loc;
    loc.ch = 5;
    loc.pgiNo = 2;
    loc.wrapLine = 1;
    loc.h = 12.0;
    loc.x = 3.5;
    loc.y = -1.0;
    loc.inactive = true;
    loc.pleaseRefresh = 2;
    loc.linkToText(textPresenter::make());
    Bytes body = bodyOf(loc);
    EXPECT_EQ(body, hex("00 00 00 05  00 00 00 02  00 00 00 01 "
                        "40 28 00 00 00 00 00 00  40 0C 00 00 00 00 00 00  BF F0 00 00 00 00 00 00  01"));
    ASSERT_EQ(body.size(), 37u);
    auto back = readBack<pTextLocator>(body);
    EXPECT_EQ(back->ch, 5);
    EXPECT_EQ(back->pgiNo, 2);
    EXPECT_EQ(back->wrapLine, 1);
    EXPECT_EQ(back->h, 12.0);
    EXPECT_EQ(back->x, 3.5);
    EXPECT_EQ(back->y, -1.0);
    EXPECT_TRUE(back->inactive);
    EXPECT_EQ(back->pleaseRefresh, 1);  // the location is to be computed again
    EXPECT_FALSE(back->src);
    EXPECT_FALSE(back->peekTxStyle);
    EXPECT_FALSE(back->peekPgStyle);
    EXPECT_EQ(back->serializeDUMP(), "CHLOC:[    5    ] True PEEK=NIL");
}

TEST(StoredCaretPosition, BodyCutShortIsRefusedAndChangesNothing) {
    pTextLocator loc;
    loc.ch = 9;
    ddMemoryStream shortLoc(Bytes(36, 0));
    EXPECT_THROW(loc.serializeREAD(nullptr, 36, &shortLoc), ddStreamError);
    EXPECT_EQ(loc.ch, 9);
}

// A clean refusal (ddStreamError) or a value, never a crash or a runaway read.
TEST(StoredCaretPosition, RandomBytesAreReadOrRefused) {
    textValues::registerAll();
    TraceCapture quiet;
    std::mt19937 rng(12);
    for (int round = 0; round < 400; ++round) {
        Bytes body(size_t(rng() % 80));
        for (auto& b : body) b = uint8_t(rng());
        if (!body.empty() && round % 2) body[0] = uint8_t(rng() % 5);
        for (bool framed : {true, false}) {
            auto v = valueFactory::ddCreateInstanceFrom(nullptr, pTextLocator::kTypeCode);
            ASSERT_TRUE(v);
            ddMemoryStream s(body);
            try {
                v->serializeREAD(nullptr, framed ? int32_t(body.size()) : -999, &s);
            } catch (const ddStreamError&) {
            }
            EXPECT_LE(s.position(), int64_t(body.size()));
            v->serializeDUMP();
        }
    }
}

// Only the text values: earlier tests may have registered others; they come back afterwards.
class TextValueFactory : public ValueFactoryFixture {
protected:
    TextValueFactory() : ValueFactoryFixture(textValues::registerAll) {}
};

TEST_F(TextValueFactory, EveryCodeGivesItsClassWithItsDefaults) {
    auto text = make<pTextPresenter>(13);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->writeVersion, 0);
    EXPECT_TRUE(make<pTextStyle>(15));
    EXPECT_TRUE(make<pParagStyle>(16));

    auto caret = make<pTextLocator>(103);
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->ch, 0);
    EXPECT_FALSE(caret->src);
    EXPECT_FALSE(caret->inactive);
    EXPECT_EQ(caret->pleaseRefresh, 0);
    EXPECT_FALSE(caret->peekTxStyle);
}

TEST_F(TextValueFactory, EachCallGivesAFreshValue) {
    for (int32_t code : {13, 15, 16, 103}) {
        auto a = valueFactory::ddCreateInstanceFrom(dd.get(), code);
        auto b = valueFactory::ddCreateInstanceFrom(dd.get(), code);
        ASSERT_TRUE(a && b) << code;
        EXPECT_NE(a, b) << code;
        EXPECT_EQ(serialOf(serialAsVariant(a)), a) << code;
    }
    // The store's own values are registered by storeValues::registerAll.
    for (int32_t code : {2, 11, 14}) EXPECT_EQ(valueFactory::ddCreateInstanceFrom(dd.get(), code), nullptr) << code;
}

}  // namespace
