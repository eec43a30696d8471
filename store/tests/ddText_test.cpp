// A text value's bytes kept in the value pool: the text reads, compares,
// converts, copies and moves as the std::string it replaces, at every length
// (inside the string's own room, in a pooled block, past the pool's largest
// block), and a stored text comes back from a store file as it went in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/ddDepot.h"
#include "store/ddText.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"
#include "store/tests/StoreFileTestSupport.h"

namespace {

// Empty, inside the string's own room, a typical pooled length, accented
// bytes, a zero byte inside, and past the pool's largest block.
std::vector<std::string> texts() {
    return {"", "court", "Chapter 12, scene 5 of 9", "\xC3\xA9t\xC3\xA9 \xC3\xA0 la mer", std::string("a\0b", 3),
            std::string(600, 'x') + "fin"};
}

TEST(ddText, ReadsComparesAndConvertsAsTheTextItHolds) {
    for (const std::string& s : texts()) {
        SCOPED_TRACE(s.substr(0, 30));
        const ddText fromString(s), fromView{std::string_view(s)};
        for (const ddText* t : {&fromString, &fromView}) {
            EXPECT_EQ(t->size(), s.size());
            EXPECT_EQ(t->view(), s);
            EXPECT_EQ(t->str(), s);
            const std::string converted = *t;
            EXPECT_EQ(converted, s);
            EXPECT_TRUE(*t == s);
            EXPECT_TRUE(s == *t);
            EXPECT_TRUE(*t == std::string_view(s));
            EXPECT_FALSE(*t == s + "!");
            EXPECT_FALSE(*t != s);
        }
        EXPECT_EQ(fromString, fromView);
        if (s.find('\0') == std::string::npos) {
            EXPECT_TRUE(ddText(s.c_str()) == s.c_str());
            EXPECT_FALSE(ddText(s.c_str()) == "other");
        }

        // Assigned from each kind, over a text of another length.
        ddText assigned("before, longer than the string's own room");
        assigned = s;
        EXPECT_EQ(assigned, s);
        assigned = std::string_view("view");
        EXPECT_EQ(assigned, "view");
        assigned = std::string_view(s);
        EXPECT_EQ(assigned, s);
        assigned = "c string";
        EXPECT_EQ(assigned, "c string");

        // A copy is its own; a moved text is empty and usable.
        ddText copy(fromString);
        copy += "+";
        EXPECT_EQ(fromString, s);
        EXPECT_EQ(copy, s + "+");
        ddText moved(std::move(copy));
        EXPECT_EQ(moved, s + "+");
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved text is left empty
        copy = s;
        EXPECT_EQ(copy, s);
        ddText target("target");
        target = std::move(moved);
        EXPECT_EQ(target, s + "+");
        const ddText& same = target;
        target = same;
        EXPECT_EQ(target, s + "+");
    }
}

TEST(ddText, StoredTextsOfEveryLengthComeBackFromAStoreFile) {
    storeValues::registerAll();
    ddDepotRef dd = ddDepot::make();
    const ddIDRef object = dd->asID("story"), property = dd->asIDsystem("NOTE");
    const std::vector<std::string> all = texts();
    for (const std::string& s : all) dd->directAdd(object, property, plat::Variant(pPlainString::make(s)));
    const WriteResult written = writeToMemory(dd);
    ASSERT_FALSE(written.failed);

    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, written.bytes).failed);
    ASSERT_EQ(back->lastIndex(), int32_t(all.size()));
    for (size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(all[k].substr(0, 30));
        auto text = back->getV(int32_t(k + 1)).objectAs<pPlainString>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, all[k]);
        EXPECT_EQ(text->serializeDUMP(), all[k]);
    }
    // Written again from what was read: the same bytes.
    EXPECT_EQ(writeToMemory(back).bytes, written.bytes);
}

}  // namespace
