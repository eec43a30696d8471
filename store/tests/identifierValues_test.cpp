// Records whose value is an identifier: the value reads back as the very
// identifier it was given, whatever changes the record and however it is
// looked for; identifiers of another store or of none, and other values,
// stay exactly the values they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StoreFileTestSupport.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddRef.h"

namespace {

struct Stores {
    ddDepotRef dd = ddDepot::make();
    ddDepotRef other = ddDepot::make();
    ddIDRef object = dd->asID("page");
    ddIDRef property = dd->asIDsystem("LINK");
};

// The same value: an object by identity, anything else by the framework's comparison.
bool same(const plat::Variant& a, const plat::Variant& b) {
    return a.isObject() ? a.objectPointer() == b.objectPointer() : a == b;
}

// The indices a value search finds, in the order the set lists them.
std::vector<int32_t> found(const ddDepotRef& dd, const plat::Variant& o, const plat::Variant& v) {
    auto set = ddRef::make();
    dd->search(nullptr, set, o, 1, {}, 0, v);
    std::vector<int32_t> out;
    for (int32_t pos = 0; pos < set->count(); ++pos) out.push_back(set->subsetAt(pos));
    return out;
}

TEST(StoreIdentifierValues, EveryKindOfValueReadsBackAsItself) {
    struct Case {
        const char* what;
        std::function<plat::Variant(Stores&)> value;
    };
    const Case cases[] = {
        {"a user identifier of the store", [](Stores& s) { return plat::Variant(s.dd->asID("chapter")); }},
        {"a named system identifier of the store", [](Stores& s) { return plat::Variant(s.dd->asIDsystem("KIND")); }},
        {"an anonymous system identifier of the store", [](Stores& s) { return plat::Variant(s.dd->asIDsystem({})); }},
        {"the record's own object", [](Stores& s) { return plat::Variant(s.object); }},
        {"an identifier of another store", [](Stores& s) { return plat::Variant(s.other->asID("chapter")); }},
        {"an identifier of no store", [](Stores&) { return plat::Variant(ddID::make(nullptr, 3, "loose")); }},
        {"a list", [](Stores&) { return plat::Variant(ddArray::make()); }},
        {"a text", [](Stores&) { return plat::Variant("chapter"); }},
        {"a number", [](Stores&) { return plat::Variant(12); }},
    };
    for (const auto& c : cases) {
        Stores s;
        const plat::Variant v = c.value(s);
        const plat::Variant replacement = s.dd->asID("elsewhere");
        s.dd->directAdd(s.object, s.property, "before");
        const int32_t at = s.dd->directAdd(s.object, s.property, v);
        EXPECT_TRUE(same(s.dd->getV(at), v)) << c.what;
        EXPECT_TRUE(s.dd->sameV(at, v)) << c.what;
        // The plain comparison (value alone) and the store's (with the object).
        EXPECT_EQ(found(s.dd, {}, v), (std::vector<int32_t>{at})) << c.what;
        EXPECT_EQ(found(s.dd, plat::Variant(s.object), v), (std::vector<int32_t>{at})) << c.what;

        s.dd->setV(at, replacement);
        EXPECT_TRUE(same(s.dd->getV(at), replacement)) << c.what;
        EXPECT_FALSE(s.dd->sameV(at, v)) << c.what;
        EXPECT_TRUE(found(s.dd, {}, v).empty()) << c.what;
        s.dd->setV(at, v);
        EXPECT_TRUE(same(s.dd->getV(at), v)) << c.what;
        // An update that gives no value keeps it; one that gives it again changes nothing.
        s.dd->directUpdate(at, s.dd->asID("moved"), nullptr, {});
        EXPECT_TRUE(same(s.dd->getV(at), v)) << c.what;
        s.dd->directUpdate(at, nullptr, nullptr, v);
        EXPECT_TRUE(same(s.dd->getV(at), v)) << c.what;
        s.dd->directUpdate(at, nullptr, nullptr, replacement);
        EXPECT_TRUE(same(s.dd->getV(at), replacement)) << c.what;

        s.dd->directDelete(at);
        EXPECT_TRUE(s.dd->getV(at).isNil()) << c.what;
        EXPECT_TRUE(found(s.dd, {}, replacement).empty()) << c.what;
    }
}

// An identifier that the tables no longer hold (one merged into another) is
// kept by the records whose value it is, as long as one of them names it.
TEST(StoreIdentifierValues, RecordsHoldTheirIdentifierAsLongAsTheyNameIt) {
    auto dd = ddDepot::make();
    auto o = dd->asID("o");
    auto p = dd->asIDsystem("P");
    auto old = dd->asID("old");
    dd->asID("kept");
    const int32_t a = dd->directAdd(o, p, plat::Variant(old));
    const int32_t b = dd->directAdd(o, p, plat::Variant(old));
    const int32_t c = dd->directAdd(o, p, plat::Variant(old));
    ASSERT_TRUE(dd->directChangeID("kept", old));
    std::weak_ptr<ddID> watched = old;
    old.reset();
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(dd->getV(a).objectPointer(), watched.lock().get());
    dd->setV(a, "text");
    dd->directUpdate(b, nullptr, nullptr, plat::Variant(o));
    EXPECT_FALSE(watched.expired()) << "one record still names it";
    dd->directDelete(c);
    EXPECT_TRUE(watched.expired());
}

// Renaming an identifier onto another's name merges it: a record's value
// that is the renamed identifier then carries the other's number, in the
// store and in its file.
TEST(StoreIdentifierValues, AMergedIdentifierValueIsSavedWithItsNewNumber) {
    auto dd = ddDepot::make();
    auto o = dd->asID("o");
    auto p = dd->asIDsystem("P");
    auto old = dd->asID("old");
    auto kept = dd->asID("kept");
    const int32_t at = dd->directAdd(o, p, plat::Variant(old));
    ASSERT_TRUE(dd->directChangeID("kept", old));
    EXPECT_EQ(dd->getV(at).objectPointer(), old.get());
    EXPECT_EQ(dd->getV(at).objectAs<ddID>()->no(), kept->no());

    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    auto back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, w.bytes).failed);
    auto value = back->getV(at).objectAs<ddID>();
    ASSERT_TRUE(value);
    EXPECT_EQ(value, back->toID("kept"));
    EXPECT_EQ(back->getT(at), -1);
    EXPECT_EQ(writeToMemory(back).bytes, w.bytes);
}

}  // namespace
