/*
 * Checks the case-insensitive key and value list that callers build inline from alternating keys
 * and values. The tests cover building, lookup through itHas and itis, defaults, merging, boolean
 * reads and the text dump. The dump test reads its lines back through TraceCapture, because dump
 * writes to the trace console.
 */
#include <gtest/gtest.h>

#include "foundation/someParams.h"
#include "platform/core/Exceptions.h"
#include "foundation/trace.h"
#include "trace_capture.h"

namespace {

TEST(someParams, BuiltFromPairsLaterKeyWins) {
    someParams p{"size", 11, "SIZE", 12};
    EXPECT_EQ(p.Count(), 1);
    EXPECT_EQ(p.Value("size").intValue(), 12);
    someParams none{};
    EXPECT_EQ(none.Count(), 0);
    // A last key without a value is dropped, so three arguments give one entry.
    someParams odd{"a", 1, "dangling"};
    EXPECT_EQ(odd.Count(), 1);
    auto made = someParams::make("bold", true, "font", "Verdana");
    EXPECT_EQ(made->Count(), 2);
}

TEST(someParams, ItHasKeepsTheValueOrNil) {
    someParams p{"Bold", true};
    EXPECT_TRUE(p.itHas("bOLD"));
    EXPECT_TRUE(p.itis.boolValue());
    // A failed lookup also resets itis to nil, so the true left by the lookup of Bold cannot be
    // mistaken for a result.
    EXPECT_FALSE(p.itHas("italic"));
    EXPECT_TRUE(p.itis.isNil());
}

TEST(someParams, DefaultIsStoredUnlessNil) {
    someParams p;
    EXPECT_EQ(p.def("size", 12).intValue(), 12);
    EXPECT_TRUE(p.HasKey("size"));
    // The stored 12 wins over the new default 9; def only fills a key that is absent.
    EXPECT_EQ(p.def("size", 9).intValue(), 12);
    EXPECT_TRUE(p.def("font", plat::Variant()).isNil());
    EXPECT_FALSE(p.HasKey("font"));
}

TEST(someParams, MergeArgumentWins) {
    someParams into{"bold", false, "size", 11};
    someParams from{"bold", true};
    into.merge(from);
    EXPECT_TRUE(into.Value("bold").boolValue());
    EXPECT_EQ(into.Value("size").intValue(), 11);
    EXPECT_EQ(from.Count(), 1);
    EXPECT_THROW(into.merge(someParamsRef()), NilObjectException);
}

TEST(someParams, BooleanRead) {
    someParams p{"bold", true, "italic", 0, "underline", "true"};
    EXPECT_TRUE(p.thisAsBoolean("bold"));
    EXPECT_FALSE(p.thisAsBoolean("italic"));
    EXPECT_TRUE(p.thisAsBoolean("underline"));
    EXPECT_FALSE(p.thisAsBoolean("missing"));
}

TEST(someParams, DumpLines) {
    TraceCapture cap;
    someParams empty;
    empty.dump();
    EXPECT_EQ(cap.lines(), (std::vector<std::string>{"[dump bPARAM]", "**"}));
    cap.clear();
    someParams p{"size", 12, "obj", std::make_shared<someParams>(), "bold", true};
    p.dump();
    EXPECT_EQ(cap.lines(), (std::vector<std::string>{"[dump bPARAM]", "     [size] : 12", "     [obj] : <Object>",
                                                     "     [bold] : True", "**"}));
}

}  // namespace
