// The text locator: copies, refresh requests, debug text.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

using namespace texttest;

TEST(TextLocator, CopiesAndRefreshRequests) {
    textLocatorRef a = textLocator::make();
    a->setXY(12, 30);
    a->ch = 7;
    a->pgiNo = 2;
    a->peekTxStyle = charStyle("A");
    textLocatorRef copy = textLocator::make(a);  // a pending request is not copied
    EXPECT_EQ(copy->pleaseRefresh, 0);
    EXPECT_EQ(copy->x, 12);
    EXPECT_EQ(copy->ch, 7);
    EXPECT_EQ(copy->peekTxStyle, a->peekTxStyle);

    textLocatorRef b = textLocator::make();
    b->setCH(3);
    b->becomes(copy);  // keeps its own request
    EXPECT_EQ(b->pleaseRefresh, 1);
    EXPECT_EQ(b->ch, 7);
    textPresenterRef t = textPresenter::make();
    b->becomes(a, t);  // takes the other's request, bound to the given text
    EXPECT_EQ(b->pleaseRefresh, 2);
    EXPECT_EQ(b->src, t);
    EXPECT_THROW(b->becomes(textLocatorRef()), NilObjectException);

    b->moveBy(1, -2);
    EXPECT_EQ(b->x, 13);
    EXPECT_EQ(b->y, 28);
    EXPECT_EQ(b->pleaseRefresh, 2);
    b->needChar2Loc();
    EXPECT_EQ(b->pleaseRefresh, 1);
    EXPECT_EQ(b->ch, 7);
}

TEST(TextLocator, DebugText) {
    textLocatorRef l = textLocator::make();
    l->ch = 5;
    l->setXY(1, 1);  // the old character stays until resolved
    EXPECT_EQ(l->toStr(), "CHLOC:[    5    ] False PEEK=NIL");
    TraceCapture tc;
    l->inactive = true;
    l->peekTxStyle = charStyle("Georgia");
    l->dump();
    ASSERT_EQ(tc.rows.size(), 1u);
    EXPECT_EQ(tc.rows[0], "CHLOC:[    5    ] True " + l->peekTxStyle->toStr());
}
