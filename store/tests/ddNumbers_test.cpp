// The numbers of a stored list: the same as a vector of them through every
// edit, across the point where they leave the object for a block of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "store/ddArray.h"
#include "store/ddNumbers.h"

namespace {

std::vector<int32_t> upTo(int32_t n) {
    std::vector<int32_t> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// Each edit done to the numbers and to a vector alike, from lists of every
// length around the inside room (0 .. twice it).
TEST(ddNumbers, EveryEditGivesWhatAVectorGives) {
    struct Edit {
        const char* what;
        std::function<void(ddNumbers&)> onNumbers;
        std::function<void(std::vector<int32_t>&)> onVector;
    };
    const Edit edits[] = {
        {"push_back", [](ddNumbers& a) { a.push_back(-7); }, [](std::vector<int32_t>& v) { v.push_back(-7); }},
        {"insert at the start", [](ddNumbers& a) { a.insert(a.begin(), 40); },
         [](std::vector<int32_t>& v) { v.insert(v.begin(), 40); }},
        {"insert at the end", [](ddNumbers& a) { a.insert(a.end(), 41); },
         [](std::vector<int32_t>& v) { v.insert(v.end(), 41); }},
        {"erase the first", [](ddNumbers& a) { if (!a.empty()) a.erase(a.begin()); },
         [](std::vector<int32_t>& v) { if (!v.empty()) v.erase(v.begin()); }},
        {"erase the last", [](ddNumbers& a) { if (!a.empty()) a.erase(a.end() - 1); },
         [](std::vector<int32_t>& v) { if (!v.empty()) v.erase(v.end() - 1); }},
        {"resize longer", [](ddNumbers& a) { a.resize(a.size() + 5, 9); },
         [](std::vector<int32_t>& v) { v.resize(v.size() + 5, 9); }},
        {"resize shorter", [](ddNumbers& a) { a.resize(a.size() / 2); },
         [](std::vector<int32_t>& v) { v.resize(v.size() / 2); }},
        {"assign", [](ddNumbers& a) { a.assign(8, 3); }, [](std::vector<int32_t>& v) { v.assign(8, 3); }},
        {"clear then push_back", [](ddNumbers& a) { a.clear(); a.push_back(5); },
         [](std::vector<int32_t>& v) { v.clear(); v.push_back(5); }},
        {"a list of three", [](ddNumbers& a) { a = {1, 0, 77}; }, [](std::vector<int32_t>& v) { v = {1, 0, 77}; }},
        {"a vector of twenty", [](ddNumbers& a) { a = upTo(20); }, [](std::vector<int32_t>& v) { v = upTo(20); }},
    };
    for (int32_t n = 0; n <= int32_t(2 * ddNumbers::kInside); ++n)
        for (const Edit& e : edits) {
            std::vector<int32_t> v = upTo(n);
            ddNumbers a;
            for (int32_t x : v) a.push_back(x);
            e.onNumbers(a);
            e.onVector(v);
            e.onNumbers(a);
            e.onVector(v);
            EXPECT_EQ(a, v) << e.what << " from " << n << " numbers";
            EXPECT_EQ(std::vector<int32_t>(a), v) << e.what << " from " << n;
            EXPECT_EQ(a.size(), v.size()) << e.what << " from " << n;
        }
}

// Copies and moves keep the numbers, whether inside the object or in a
// block, and leave the source as a vector would (a copy untouched, a moved
// list empty and usable).
TEST(ddNumbers, CopiesAndMovesKeepTheNumbers) {
    for (int32_t n : {0, 3, int32_t(ddNumbers::kInside), int32_t(ddNumbers::kInside) + 1, 100}) {
        const std::vector<int32_t> v = upTo(n);
        ddNumbers a(v);
        ddNumbers copy(a);
        EXPECT_EQ(copy, v) << n;
        EXPECT_EQ(a, v) << n;
        copy.push_back(1);
        EXPECT_EQ(a, v) << "the copy has numbers of its own: " << n;
        ddNumbers moved(std::move(a));
        EXPECT_EQ(moved, v) << n;
        EXPECT_TRUE(a.empty()) << n;  // NOLINT(bugprone-use-after-move): a moved list is empty
        a.push_back(4);
        EXPECT_EQ(a, (std::vector<int32_t>{4})) << n;
        ddNumbers other = {9, 9, 9, 9, 9, 9, 9, 9};
        other = std::move(moved);
        EXPECT_EQ(other, v) << n;
        const ddNumbers& same = other;
        other = same;
        EXPECT_EQ(other, v) << "assigned to itself: " << n;
        copy = other;
        EXPECT_EQ(copy, other) << n;
    }
}

// A list read from its body keeps its numbers across the inside room, and
// its numbers compare with a vector's.
TEST(ddNumbers, AListHoldsItsNumbersAtEveryLength) {
    for (int32_t n : {0, 1, int32_t(ddNumbers::kInside), int32_t(ddNumbers::kInside) + 1, 1000}) {
        ddArray list;
        for (int32_t x : upTo(n)) list.append(x);
        EXPECT_EQ(list.a, upTo(n)) << n;
        EXPECT_EQ(list.uBound(), n - 1);
        if (n > 0) {
            EXPECT_EQ(list.get(n - 1), n);
            list.remove(0);
        }
        EXPECT_EQ(list.a.size(), size_t(n > 0 ? n - 1 : 0));
    }
}

}  // namespace
