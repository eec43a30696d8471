// The value factory once the stored values are registered: every code of
// this folder gives a fresh value of its class with its defaults, codes
// without a class give none.
#include <gtest/gtest.h>

#include "ValueFactoryFixture.h"

#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/pBitmap.h"
#include "store/pClassID.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/storeValues.h"

namespace {

// Only this folder's values: earlier tests may have registered others; they come back afterwards.
class ValueFactoryTable : public ValueFactoryFixture {
protected:
    ValueFactoryTable() : ValueFactoryFixture(storeValues::registerAll) {}
};

TEST_F(ValueFactoryTable, EveryCodeGivesItsClassWithItsDefaults) {
    auto point = make<pPoint>(2);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->x, 0.0);
    EXPECT_EQ(point->y, 0.0);

    auto ctx = make<pGContext>(4);
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->sx, 0);
    EXPECT_EQ(ctx->sy, 0);
    EXPECT_EQ(ctx->z, 1.0);
    EXPECT_EQ(ctx->rot, 1.0);

    auto code = make<pClassID>(5);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->k4, "");

    auto text = make<pPlainString>(6);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "");

    auto curve = make<pShape>(10);
    ASSERT_TRUE(curve);
    EXPECT_TRUE(curve->line.empty());
    EXPECT_TRUE(curve->polygon.empty());

    auto picture = make<pBitmap>(11);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->saveAsPng);
    EXPECT_FALSE(picture->pic);
    EXPECT_FALSE(picture->hasMask);

    auto colour = make<pColor>(14);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->c, plat::Color(0, 0, 0));
}

TEST_F(ValueFactoryTable, EachCallGivesAFreshValue) {
    for (int32_t code : {2, 4, 5, 6, 10, 11, 14}) {
        auto a = valueFactory::ddCreateInstanceFrom(dd.get(), code);
        auto b = valueFactory::ddCreateInstanceFrom(dd.get(), code);
        ASSERT_TRUE(a && b) << code;
        EXPECT_NE(a, b) << code;
        // Every value travels in a variant, as the store's records hold it.
        EXPECT_EQ(serialOf(serialAsVariant(a)), a) << code;
    }
}

TEST_F(ValueFactoryTable, CodesWithoutAClassGiveNone) {
    // 13, 15, 16, 102 and 103 belong to the styled text, the styles, the book
    // layout and the caret position, which register their own factories.
    for (int32_t code : {0, 3, 7, 8, 9, 12, 13, 15, 16, 17, 101, 102, 103, 104, 255, -3, 1000})
        EXPECT_EQ(valueFactory::ddCreateInstanceFrom(dd.get(), code), nullptr) << code;
}

TEST_F(ValueFactoryTable, RegisteringAgainChangesNothing) {
    storeValues::registerAll();
    EXPECT_TRUE(std::dynamic_pointer_cast<pPoint>(valueFactory::ddCreateInstanceFrom(dd.get(), 2)));
    EXPECT_TRUE(std::dynamic_pointer_cast<ddArray>(valueFactory::ddCreateInstanceFrom(dd.get(), 1)));
}

}  // namespace
