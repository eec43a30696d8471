// The store's pattern search: the match table, absent terms, refinement within
// a result set, dead records, and the order of what it finds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddRef.h"
#include "store/ddStream.h"
#include "store/ddUtils.h"

namespace {

// Eight records, one for each combination of object (O or X), property (P or Q)
// and value ("v" or "w"): index - 1 = 4 * isO + 2 * isP + isV.
class SearchTable : public ::testing::Test {
protected:
    void SetUp() override {
        O = dd->asID("O");
        X = dd->asID("X");
        P = dd->asIDsystem("P");
        Q = dd->asIDsystem("Q");
        for (int k = 0; k < 8; ++k) dd->directAdd(k & 4 ? O : X, k & 2 ? P : Q, k & 1 ? "v" : "w");
    }
    std::vector<int32_t> found(const ddRefRef& set) {
        std::vector<int32_t> out;
        for (int32_t pos = 0; pos < set->count(); ++pos) out.push_back(set->subsetAt(pos));
        return out;
    }
    ddDepotRef dd = ddDepot::make();
    ddIDRef O, X, P, Q;
};

TEST_F(SearchTable, MatchRules) {
    using Pred = std::function<bool(bool o, bool p, bool v)>;
    const plat::Variant none;
    struct Row {
        const char* what;
        plat::Variant obj;
        int32_t op1;
        plat::Variant prp;
        int32_t op2;
        plat::Variant val;
        Pred pred;
    } rows[] = {
        {"object only", O, 0, none, 0, none, [](bool o, bool, bool) { return o; }},
        {"object only, operators ignored", O, 5, none, -3, none, [](bool o, bool, bool) { return o; }},
        {"property only", none, 0, P, 0, none, [](bool, bool p, bool) { return p; }},
        {"value only", none, 0, none, 0, "v", [](bool, bool, bool v) { return v; }},
        {"object or property", O, 0, P, 1, none, [](bool o, bool p, bool) { return o || p; }},
        {"object and property", O, 1, P, 0, none, [](bool o, bool p, bool) { return o && p; }},
        {"object and property, negative op1", O, -1, P, 0, none, [](bool o, bool p, bool) { return o && p; }},
        {"object or value", O, 0, none, 1, "v", [](bool o, bool, bool v) { return o || v; }},
        {"object and value", O, 7, none, 0, "v", [](bool o, bool, bool v) { return o && v; }},
        {"property or value", none, 1, P, 0, "v", [](bool, bool p, bool v) { return p || v; }},
        {"property and value", none, 0, P, 1, "v", [](bool, bool p, bool v) { return p && v; }},
        {"all three, or or", O, 0, P, 0, "v", [](bool o, bool p, bool v) { return o || p || v; }},
        {"all three, and and", O, 1, P, 2, "v", [](bool o, bool p, bool v) { return o && p && v; }},
        {"all three, or then and", O, 0, P, 1, "v", [](bool o, bool p, bool v) { return (o || p) && v; }},
        {"all three, op1 1 op2 0", O, 1, P, 0, "v", [](bool o, bool p, bool v) { return o && (p || v); }},
        {"all three, op1 2 op2 0", O, 2, P, 0, "v", [](bool o, bool p, bool v) { return p && (o || v); }},
        {"all three, op1 3 op2 0", O, 3, P, 0, "v", [](bool, bool, bool) { return false; }},
        {"all three, op1 -1", O, -1, P, 1, "v", [](bool, bool, bool) { return false; }},
        {"all three, op2 -1", O, 1, P, -1, "v", [](bool, bool, bool) { return false; }},
        {"object by stored name", "O", 0, none, 0, none, [](bool o, bool, bool) { return o; }},
        {"object by number", 1, 0, none, 0, none, [](bool o, bool, bool) { return o; }},
        {"unknown object name is absent", "Nobody", 1, P, 0, none, [](bool, bool p, bool) { return p; }},
        {"unknown number is absent", 99, 1, none, 0, "v", [](bool, bool, bool v) { return v; }},
        {"no term at all", none, 0, none, 0, none, [](bool, bool, bool) { return false; }},
    };
    for (const auto& r : rows) {
        std::vector<int32_t> expected;
        for (int k = 7; k >= 0; --k)  // newest first
            if (r.pred(k & 4, k & 2, k & 1)) expected.push_back(k + 1);
        auto set = ddRef::make();
        EXPECT_EQ(dd->search(nullptr, set, r.obj, r.op1, r.prp, r.op2, r.val), int32_t(expected.size())) << r.what;
        EXPECT_EQ(found(set), expected) << r.what;
        EXPECT_EQ(dd->search(nullptr, nullptr, r.obj, r.op1, r.prp, r.op2, r.val), int32_t(expected.size()))
            << r.what << " (count only)";
    }
}

TEST_F(SearchTable, NoTermLeavesTheOutgoingSetAlone) {
    auto set = ddRef::make();
    set->populate(dd, 3, 57);
    EXPECT_EQ(dd->search(nullptr, set, nullptr, 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(set->count(), 1);
    // A search adds to what the set already holds.
    EXPECT_EQ(dd->search(nullptr, set, X, 0, nullptr, 0, nullptr), 4);
    EXPECT_EQ(found(set), (std::vector<int32_t>{4, 3, 2, 1, 3}));
}

TEST_F(SearchTable, DeadAndDeletedRecordsDoNotMatch) {
    dd->setDead(5, true);
    dd->directDelete(7);
    auto set = ddRef::make();
    EXPECT_EQ(dd->search(nullptr, set, O, 0, nullptr, 0, nullptr), 2);
    EXPECT_EQ(found(set), (std::vector<int32_t>{8, 6}));
    dd->setDead(5, false);
    EXPECT_EQ(dd->search(nullptr, nullptr, O, 0, nullptr, 0, nullptr), 3);
}

TEST_F(SearchTable, RefinementWithinAResultSet) {
    auto first = ddRef::make();
    ASSERT_EQ(dd->search(nullptr, first, O, 0, nullptr, 0, nullptr), 4);  // 8 7 6 5
    auto second = ddRef::make();
    // Refinement visits the incoming set in its own order, so its result is reversed.
    EXPECT_EQ(dd->search(first, second, nullptr, 0, P, 0, nullptr), 2);
    EXPECT_EQ(found(second), (std::vector<int32_t>{7, 8}));
    // Records that became dead since are skipped.
    dd->setDead(8, true);
    auto third = ddRef::make();
    EXPECT_EQ(dd->search(first, third, nullptr, 0, P, 0, nullptr), 1);
    EXPECT_EQ(found(third), (std::vector<int32_t>{7}));
    // An empty incoming set finds nothing.
    EXPECT_EQ(dd->search(ddRef::make(), third, nullptr, 0, P, 0, nullptr), 0);
    // Refining a set into itself uses the entries it held before.
    dd->setDead(8, false);
    EXPECT_EQ(dd->search(first, first, nullptr, 0, P, 1, "v"), 1);
    EXPECT_EQ(found(first), (std::vector<int32_t>{8, 8, 7, 6, 5}));
}

TEST_F(SearchTable, RefinementOverAnEmptiedStoreFindsNothing) {
    auto first = ddRef::make();
    ASSERT_EQ(dd->search(nullptr, first, O, 0, nullptr, 0, nullptr), 4);
    dd->directEmptyAll();
    auto p = dd->asIDsystem("P");
    EXPECT_EQ(dd->search(first, nullptr, nullptr, 0, p, 0, nullptr), 0);
}

TEST(Search, ValueAloneUsesThePlainComparison) {
    auto dd = ddDepot::make();
    auto o = dd->asID("O");
    auto p = dd->asIDsystem("P");
    auto target = dd->asID("Target");
    dd->directAdd(o, p, target);
    auto sameNumber = ddID::make(dd.get(), target->no());
    // The plain comparison sees two different objects...
    EXPECT_EQ(dd->search(nullptr, nullptr, nullptr, 0, nullptr, 0, sameNumber), 0);
    EXPECT_EQ(dd->search(nullptr, nullptr, nullptr, 0, nullptr, 0, target), 1);
    // ...while a value term beside another term compares identifiers by number.
    EXPECT_EQ(dd->search(nullptr, nullptr, o, 1, nullptr, 0, sameNumber), 1);
}

TEST(Search, GatheringAnObjectFollowsItsRecordsThroughChanges) {
    auto dd = ddDepot::make();
    auto a = dd->asID("A");
    auto b = dd->asID("B");
    auto p = dd->asIDsystem("P");
    for (int i = 0; i < 6; ++i) dd->directAdd(i % 2 ? a : b, p, i);  // A: 2 4 6, B: 1 3 5
    dd->directUpdate(3, a, nullptr, nullptr);                         // B's record 3 moves to A
    dd->directDelete(4);
    auto set = ddRef::make();
    EXPECT_EQ(dd->search(nullptr, set, a, 0, nullptr, 0, nullptr), 3);
    std::vector<int32_t> got;
    for (int32_t pos = 0; pos < set->count(); ++pos) got.push_back(set->subsetAt(pos));
    EXPECT_EQ(got, (std::vector<int32_t>{6, 3, 2}));
    EXPECT_EQ(dd->search(nullptr, nullptr, b, 0, nullptr, 0, nullptr), 2);
    // An identifier object of another store with the same number finds the same records.
    auto other = ddDepot::make();
    auto lookalike = ddID::make(other.get(), a->no());
    EXPECT_EQ(dd->search(nullptr, nullptr, lookalike, 0, nullptr, 0, nullptr), 3);
}

}  // namespace

namespace {

// The long loops of the store give the event loop a turn: a search, a dump
// and an identifier list of a large story keep the window painted.
TEST(StoreLongLoops, SearchDumpAndListsYield) {
    ddDepotRef dd = ddDepot::make();
    ddIDRef page = dd->asID("page");
    ddIDRef text = dd->asIDsystem("TEXT");
    for (int i = 0; i < 2000; ++i) dd->directAdd(page, text, "line " + std::to_string(i));
    int yields = 0;
    ddUtils::yieldHook = [&] { ++yields; };
    struct Reset {
        ~Reset() { ddUtils::yieldHook = nullptr; }
    } reset;

    EXPECT_EQ(dd->search(nullptr, nullptr, nullptr, 0, text, 1, "line 7"), 1);
    EXPECT_GE(yields, 2000 / ddUtils::kYieldEvery - 1);

    yields = 0;
    dd->dump();
    EXPECT_GE(yields, 2000 / ddUtils::kYieldEvery - 1);

    yields = 0;
    ddArray list;
    list.a.assign(3000, 7);
    ddMemoryStream s;
    list.serializeWRITE(nullptr, s);
    s.setPosition(0);
    ddArray back;
    back.serializeREAD(nullptr, int32_t(s.length()), &s);
    EXPECT_EQ(back.a.size(), 3000u);
    EXPECT_GE(yields, 2 * 3000 / ddUtils::kYieldEvery - 1);
}

}  // namespace
