// The identifier tables: lookups, replacing and removing keys, and the order
// of the entries, through the lookup's growth and its rebuilds.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/ddID.h"
#include "store/ddIDTable.h"

namespace {

// Runs scripted edits on a fresh table for each case, first with text keys and then with 32-bit
// numbers, and compares the table's whole content with an expected list. The identifiers come from
// one shared pool of eight, made once without a store and numbered 1 to 8, and the expectations
// name them by position in the pool, 0 to 7. contentOf turns a table into such pairs of key and
// position, and checks on the way that the lookup and the ordered entries agree.
const std::vector<ddIDRef>& ids() {
    static const std::vector<ddIDRef> made = [] {
        std::vector<ddIDRef> v;
        for (int i = 0; i < 8; ++i) v.push_back(ddID::make(nullptr, i + 1, "id" + std::to_string(i)));
        return v;
    }();
    return made;
}

// Every entry, in order, with the position of its identifier in ids(); and
// every key found through the lookup as the entry it names.
template <class Key>
std::vector<std::pair<Key, int>> contentOf(const ddIDTable<Key>& table) {
    std::vector<std::pair<Key, int>> out;
    for (const auto& e : table.entries()) {
        // Stays -1 for an identifier that is not from the pool; no expected list holds -1, so the
        // comparison then fails.
        int which = -1;
        for (size_t i = 0; i < ids().size(); ++i)
            if (ids()[i] == e.id) which = int(i);
        out.emplace_back(e.key, which);
        // Comparing addresses shows that the lookup leads to this very entry. An equal identifier
        // under another key would not pass, so a position left stale by a removal or a rebuild
        // shows up here.
        const ddIDRef* found = table.find(e.key);
        EXPECT_TRUE(found && found == &e.id) << "the lookup misses an entry";
    }
    EXPECT_EQ(table.size(), out.size());
    return out;
}

TEST(ddIDTable, TextKeys) {
    using Table = ddIDTable<std::string>;
    using Content = std::vector<std::pair<std::string, int>>;
    // Many keys, so that the lookup grows several times.
    auto many = [](Table& t, int n) {
        // The eight identifiers repeat, so "key 150" gets position 150 % 8 = 6.
        for (int i = 0; i < n; ++i) t.set("key " + std::to_string(i), ids()[size_t(i % 8)]);
    };
    // Leaves out the key numbered without; -1 leaves out none, as i starts at 0. The others keep
    // the identifier of their own number: with 150 gone, "key 151" still has 7.
    auto manyContent = [](int n, int without) {
        Content c;
        for (int i = 0; i < n; ++i)
            if (i != without) c.emplace_back("key " + std::to_string(i), i % 8);
        return c;
    };
    struct Case {
        const char* what;
        std::function<void(Table&)> run;
        Content expected;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"entered in order", [](Table& t) { t.set("b", ids()[0]); t.set("a", ids()[1]); }, {{"b", 0}, {"a", 1}}, {"c", ""}},
        {"setting a present key replaces its identifier in place",
         [](Table& t) {
             t.set("b", ids()[0]);
             t.set("a", ids()[1]);
             t.set("b", ids()[2]);
         },
         {{"b", 2}, {"a", 1}},
         {}},
        {"a key known absent is added after the others",
         [](Table& t) {
             t.set("a", ids()[0]);
             t.add(std::string("b"), ids()[1]);
         },
         {{"a", 0}, {"b", 1}},
         {}},
        {"removing from the middle keeps the order of the rest",
         [](Table& t) {
             // The letter picks the identifier, 'a' giving 0 and 'd' giving 3, so once "b" is gone
             // the positions left are 0, 2 and 3.
             for (const char* k : {"a", "b", "c", "d"}) t.set(k, ids()[size_t(k[0] - 'a')]);
             t.remove("b");
         },
         {{"a", 0}, {"c", 2}, {"d", 3}},
         {"b"}},
        {"removing an unknown key changes nothing",
         [](Table& t) {
             t.set("a", ids()[0]);
             t.remove("z");
         },
         {{"a", 0}},
         {"z"}},
        {"a removed key entered again goes last",
         [](Table& t) {
             t.set("a", ids()[0]);
             t.set("b", ids()[1]);
             t.remove("a");
             // A different identifier from the first time, so that the expected 2 can't come from
             // the removed entry.
             t.set("a", ids()[2]);
         },
         {{"b", 1}, {"a", 2}},
         {}},
        {"growing past many rebuilds, then a removal", [&](Table& t) { many(t, 300); t.remove("key 150"); },
         manyContent(300, 150), {"key 150", "key 300"}},
        {"room reserved first", [&](Table& t) { t.reserve(1000); many(t, 40); }, manyContent(40, -1), {"key 40"}},
        {"emptied, then used again",
         [&](Table& t) {
             many(t, 50);
             t.clear();
             t.set("x", ids()[4]);
         },
         {{"x", 4}},
         {"key 0"}},
        {"keys differing only in case are different keys",
         [](Table& t) {
             t.set("Name", ids()[0]);
             t.set("name", ids()[1]);
         },
         {{"Name", 0}, {"name", 1}},
         {"NAME"}},
    };
    for (const auto& c : cases) {
        Table t;
        c.run(t);
        EXPECT_EQ(contentOf(t), c.expected) << c.what;
        for (const auto& k : c.absent) {
            // Looked up through a view of the text here, while contentOf passes the stored string
            // itself.
            EXPECT_EQ(t.find(std::string_view(k)), nullptr) << c.what << ": " << k;
            EXPECT_FALSE(t.contains(k)) << c.what << ": " << k;
        }
    }
}

TEST(ddIDTable, NumberKeys) {
    using Table = ddIDTable<int32_t>;
    using Content = std::vector<std::pair<int32_t, int>>;
    struct Case {
        const char* what;
        std::function<void(Table&)> run;
        Content expected;
        std::vector<int32_t> absent;
    };
    Content spread;
    // Even i gives i * 1000 and odd i gives -i: 0, -1, 2000, -3, up to 198000 and -199. All 200
    // keys differ, and 1, -2 and 200000 are not among them. It must be filled before the cases are
    // built, since one of them copies it as its expected content.
    for (int32_t i = 0; i < 200; ++i) spread.emplace_back(i % 2 ? -i : i * 1000, int(i % 8));
    const Case cases[] = {
        {"the extremes and zero",
         [](Table& t) {
             t.set(INT32_MIN, ids()[0]);
             t.set(INT32_MAX, ids()[1]);
             t.set(0, ids()[2]);
         },
         {{INT32_MIN, 0}, {INT32_MAX, 1}, {0, 2}},
         {1, -1}},
        {"numbers of both signs, many",
         [&](Table& t) {
             for (const auto& [k, which] : spread) t.set(k, ids()[size_t(which)]);
         },
         spread,
         {1, -2, 200000}},
        {"renumbering: one removed, another entered",
         [](Table& t) {
             // 5 gives position 5 and 12 gives 4. A negative key takes 1 instead, because -5 % 8
             // is -5 in C++ and would become a huge index as size_t.
             for (int32_t k : {5, -5, 12}) t.set(k, ids()[size_t(k > 0 ? k % 8 : 1)]);
             t.remove(5);
             t.set(7, ids()[3]);
         },
         {{-5, 1}, {12, 4}, {7, 3}},
         {5}},
    };
    for (const auto& c : cases) {
        Table t;
        c.run(t);
        EXPECT_EQ(contentOf(t), c.expected) << c.what;
        for (int32_t k : c.absent) EXPECT_EQ(t.find(k), nullptr) << c.what << ": " << k;
    }
}

}  // namespace
