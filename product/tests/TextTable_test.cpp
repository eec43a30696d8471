// The table itself: case-blind keys, redefinition, order of definition, the
// reverse lookup and lookups without allocation, on a small table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "allocationCounter.h"
#include "platform/core/Exceptions.h"
#include "product/TextTable.h"

using globDrel::TextTable;

namespace {

class SmallTable : public ::testing::Test {
protected:
    void SetUp() override {
        t.def("WP1-1", "First task", "Première tâche");
        t.def("LAyrv", "Front & Back", "Recto verso");
        t.def("Écran", "Screen", "Écran");
        t.def("first", "Shared", "Partagé");
        t.def("second", "shared", "Autre");
        t.def("third", "Shared", "Partagé");
        t.def("blank", "", "");
        t.def("spaced", " of ", " de ");
    }
    TextTable t;
};

TEST_F(SmallTable, KeysCompareWithoutRegardToCase) {
    for (const char* key : {"WP1-1", "wp1-1", "Wp1-1"}) {
        ASSERT_NE(t.find(key, 0), nullptr) << key;
        EXPECT_EQ(*t.find(key, 0), "First task") << key;
        EXPECT_EQ(*t.find(key, 1), "Première tâche") << key;
    }
    ASSERT_NE(t.find("LAYrv", 1), nullptr);
    EXPECT_EQ(*t.find("LAYrv", 1), "Recto verso");
    // Unicode case folding, not just ASCII.
    ASSERT_NE(t.find("éCRAN", 0), nullptr);
    EXPECT_EQ(*t.find("éCRAN", 0), "Screen");
}

TEST(TextTableKeys, FoldOnlyLettersWhateverTheKeysLength) {
    // Keys of every length around the eight-byte steps of the folding, with the
    // characters next to the letters in ASCII, which must not fold.
    const std::string pattern = "aZ@[`{Mz-9?/ ";
    TextTable t;
    std::vector<std::string> keys;
    for (size_t n = 1; n <= 200; ++n) {
        std::string key;
        for (size_t i = 0; i < n; ++i) key += pattern[(i * 7 + n) % pattern.size()];
        if (key.front() == ' ') key.front() = 'q';
        keys.push_back(key);
        t.def(key, "en" + std::to_string(n), "fr" + std::to_string(n));
    }
    ASSERT_EQ(t.count(), 200);
    for (size_t n = 1; n <= 200; ++n) {
        std::string swapped = keys[n - 1];
        for (char& c : swapped) {
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        }
        const std::string* text = t.find(swapped, 1);
        ASSERT_NE(text, nullptr) << swapped;
        EXPECT_EQ(*text, "fr" + std::to_string(n));
        // Changing a character next to the letters finds nothing.
        std::string other = keys[n - 1];
        for (char& c : other) {
            if (c == '@') { c = '`'; break; }
            if (c == '[') { c = '{'; break; }
        }
        if (other != keys[n - 1]) {
            const std::string* found = t.find(other, 1);
            if (found) {
                EXPECT_NE(*found, "fr" + std::to_string(n)) << other;
            }
        }
    }
}

TEST_F(SmallTable, TextsComeBackExactlyAsStored) {
    EXPECT_EQ(*t.find("spaced", 0), " of ");
    EXPECT_EQ(*t.find("spaced", 1), " de ");
    // An empty text is present, unlike a missing key.
    ASSERT_NE(t.find("blank", 1), nullptr);
    EXPECT_EQ(*t.find("blank", 1), "");
}

TEST_F(SmallTable, MissingKeysLanguagesAndTheEmptyKey) {
    EXPECT_EQ(t.find("WP1-2", 0), nullptr);
    EXPECT_EQ(t.find("WP1-1 ", 0), nullptr);
    EXPECT_EQ(t.find("", 0), nullptr);
    EXPECT_EQ(t.find("WP1-1", 2), nullptr);
    EXPECT_EQ(t.find("WP1-1", -1), nullptr);
    t.def("", "x", "y");
    EXPECT_EQ(t.find("", 0), nullptr);
    EXPECT_EQ(t.count(), 8);
}

TEST_F(SmallTable, DefiningAKeyAgainReplacesBothTextsInPlace) {
    t.def("wp1-1", "Other", "Autre tâche");
    EXPECT_EQ(t.count(), 8);
    EXPECT_EQ(*t.find("WP1-1", 0), "Other");
    EXPECT_EQ(*t.find("WP1-1", 1), "Autre tâche");
    // The row keeps its first place and the key its first spelling.
    EXPECT_EQ(t.keyAt(0), "WP1-1");
    EXPECT_EQ(t.textAt(0, 1), "Autre tâche");
}

TEST_F(SmallTable, RowsKeepTheOrderOfDefinition) {
    ASSERT_EQ(t.count(), 8);
    EXPECT_EQ(t.keyAt(0), "WP1-1");
    EXPECT_EQ(t.keyAt(3), "first");
    EXPECT_EQ(t.keyAt(7), "spaced");
    EXPECT_THROW(t.keyAt(8), plat::OutOfBoundsException);
    EXPECT_THROW(t.textAt(-1, 0), plat::OutOfBoundsException);
    EXPECT_THROW(t.textAt(0, 2), plat::OutOfBoundsException);
}

TEST_F(SmallTable, ReverseLookupGivesTheFirstKeyInDefinitionOrder) {
    struct Case {
        const char* text;
        int32_t language;
        const char* key;  // nullptr: none
    } cases[] = {
        {"Shared", 0, "first"},   // also "second" (other case) and "third"
        {"SHARED", 0, "first"},   // texts compare without regard to case
        {"Partagé", 1, "first"},
        {"PARTAGÉ", 1, "first"},
        {"Autre", 1, "second"},
        {"Autre", 0, nullptr},    // only the language asked is searched
        {"", 1, "blank"},         // the empty text finds a row defined empty
        {" of", 0, nullptr},      // spaces count
        {"Shared", 2, nullptr},
    };
    for (const Case& c : cases) {
        const std::string* key = t.keyOfText(c.text, c.language);
        if (!c.key) {
            EXPECT_EQ(key, nullptr) << c.text;
        } else {
            ASSERT_NE(key, nullptr) << c.text;
            EXPECT_EQ(*key, c.key) << c.text;
        }
    }
    // Redefining a row does not move it: the answer stays the same.
    t.def("third", "Shared", "Partagé");
    EXPECT_EQ(*t.keyOfText("Shared", 0), "first");
}

TEST_F(SmallTable, LookupsOfAsciiKeysMakeNoHeapAllocation) {
    const char* keys[] = {"WP1-1", "wp1-1", "LAYRV", "lAyRv", "SPACED", "no such key", "first"};
    // The counter does see allocations.
    int64_t start = testalloc::newCalls();
    auto probe = std::make_unique<int>(1);
    ASSERT_EQ(testalloc::newCalls() - start, 1);

    const std::string* sink = nullptr;
    int64_t before = testalloc::newCalls();
    for (int round = 0; round < 1000; ++round)
        for (const char* key : keys) {
            const std::string* text = t.find(key, round & 1);
            if (text) sink = text;
        }
    EXPECT_EQ(testalloc::newCalls() - before, 0);
    EXPECT_NE(sink, nullptr);
}

}  // namespace
