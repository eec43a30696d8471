// Records of the store: the dummy slot, add, update, setV, delete and their
// change marks, record numbers, value comparison, emptying and dumps.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "foundation/bColor.h"
#include "platform/core/Color.h"
#include "platform/core/Exceptions.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddIndiRef.h"
#include "store/ddRef.h"
#include "store/ddUtils.h"

namespace {

// Runs a record store through its basic operations and checks what each one leaves behind in the
// records, their numbers and their marks. The fixture fills a fresh store with three records. The
// tests that use it then add, update, delete or empty and read the result back through the
// accessors and searches. Other tests build their own stores to compare values, dump tables, share
// marks between stores or watch how long identifiers live. A helper struct appends records with
// chosen numbers and overwrites the counters, which produces states that plain adding does not
// reach.
class StoreRecords : public ::testing::Test {
protected:
    // Three records of object "Page" under properties A, B, C.
    void SetUp() override {
        // Plain identifiers count up from 1 and system ones down from -1, so in this fresh store
        // Page is 1 and A, B, C are -1, -2, -3.
        page = dd->asID("Page");
        a = dd->asIDsystem("A");
        b = dd->asIDsystem("B");
        c = dd->asIDsystem("C");
        r1 = dd->directAdd(page, a, "one");
        r2 = dd->directAdd(page, b, "two");
        r3 = dd->directAdd(page, c, "three");
    }
    ddDepotRef dd = ddDepot::make();
    ddIDRef page, a, b, c;
    int32_t r1 = 0, r2 = 0, r3 = 0;
};

TEST(StoreNew, HoldsOnlyTheDummySlot) {
    auto dd = ddDepot::make();
    EXPECT_EQ(dd->lastIndex(), 0);
    EXPECT_EQ(dd->getN(0), 0);
    EXPECT_TRUE(dd->getV(0).isNil());
    EXPECT_EQ(dd->getO(0), nullptr);
    EXPECT_FALSE(dd->isDead(0));
    // Slot 0 carries number 0, so looking that number up succeeds, yet it does not count as a
    // valid record.
    EXPECT_FALSE(dd->isValidRecord(0));
    EXPECT_EQ(dd->getRECORD(0), 0);
    // A number that no slot carries gives -1, because 0 is already the answer for the dummy slot.
    EXPECT_EQ(dd->getRECORD(1), -1);
    EXPECT_EQ(dd->lastMrk(), 0);
    // The counter holds the last number given out, not the one to come: 0 here, 3 after three
    // adds.
    EXPECT_EQ(dd->nextNO(), 0);
}

TEST_F(StoreRecords, AddAppendsWithNumbersAndIncreasingMarks) {
    EXPECT_EQ(r1, 1);
    EXPECT_EQ(r2, 2);
    EXPECT_EQ(r3, 3);
    // Index and number agree only because each record was added in turn to a fresh store; code
    // must not rely on that in general.
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(dd->getN(i), i);
        EXPECT_EQ(dd->getO(i), page);
        EXPECT_EQ(dd->getT(i), 0);
        EXPECT_FALSE(dd->isDead(i));
        EXPECT_TRUE(dd->isValidRecord(i));
        EXPECT_EQ(dd->getRECORD(i), i);
    }
    // Only the order of marks is checked, since the counter behind them is shared by all stores
    // and its start depends on what ran before.
    EXPECT_LT(dd->getC(1), dd->getC(2));
    EXPECT_LT(dd->getC(2), dd->getC(3));
    EXPECT_EQ(dd->lastMrk(), dd->getC(3));
    EXPECT_EQ(dd->getC(3), ddUtils::ddChangeMark);
    EXPECT_EQ(dd->getP(2), b);
    EXPECT_EQ(dd->getV(3).stringValue(), "three");
    // A nil value is accepted.
    int32_t r4 = dd->directAdd(page, a, nullptr);
    EXPECT_EQ(r4, 4);
    EXPECT_TRUE(dd->getV(4).isNil());
}

TEST_F(StoreRecords, AddRefusesIdentifiersOfAnotherStore) {
    auto other = ddDepot::make();
    auto foreign = other->asID("X");
    int32_t mark = dd->lastMrk();
    // An identifier of another store is refused by return value, in either position, and uses up
    // no slot, number or mark. A nil identifier raises an exception instead.
    EXPECT_EQ(dd->directAdd(foreign, a, 1), ddDepot::kRefused);
    EXPECT_EQ(dd->directAdd(page, foreign, 1), ddDepot::kRefused);
    EXPECT_EQ(dd->lastIndex(), 3);
    EXPECT_EQ(dd->nextNO(), 3);
    EXPECT_EQ(dd->lastMrk(), mark);
    EXPECT_THROW(dd->directAdd(nullptr, a, 1), NilObjectException);
    EXPECT_THROW(dd->directAdd(page, nullptr, 1), NilObjectException);
    EXPECT_EQ(dd->lastIndex(), 3);
}

TEST_F(StoreRecords, DeleteEmptiesTheRecordInPlace) {
    ASSERT_TRUE(dd->directDelete(2));
    // Deleting replaces the record's own number with a shared marker, so afterwards the record can
    // be reached by index but not by its old number.
    EXPECT_EQ(dd->getN(2), ddDepot::kDeletedNo);
    EXPECT_EQ(dd->getO(2), nullptr);
    EXPECT_EQ(dd->getP(2), nullptr);
    EXPECT_TRUE(dd->getV(2).isNil());
    EXPECT_EQ(dd->getT(2), 0);
    EXPECT_TRUE(dd->isDead(2));
    EXPECT_EQ(dd->getC(2), dd->lastMrk());
    EXPECT_EQ(dd->lastIndex(), 3);
    // The freed slot is not filled again: the next record goes to index 4 with number 4, although
    // index 2 is empty and number 2 is gone.
    EXPECT_EQ(dd->directAdd(page, a, 4), 4);
    EXPECT_EQ(dd->getN(4), 4);
    EXPECT_EQ(dd->getRECORD(2), -1);
    EXPECT_FALSE(dd->isValidRecord(2));
    EXPECT_EQ(dd->getRECORD(ddDepot::kDeletedNo), 2);
    // The argument is a record number, not an index. That is why 2 is invalid now, while the
    // deletion marker is valid as long as some slot carries it.
    EXPECT_TRUE(dd->isValidRecord(ddDepot::kDeletedNo));
    ASSERT_TRUE(dd->directDelete(1));
    // Slots 1 and 2 both carry the marker now, and the lookup answers with the lower index.
    EXPECT_EQ(dd->getRECORD(ddDepot::kDeletedNo), 1);
}

TEST_F(StoreRecords, OperationsOutsideTheRecordsAreRefused) {
    int32_t mark = dd->lastMrk();
    // The three indices are the edges of the range: the dummy slot, one past the last record, and
    // a negative one.
    EXPECT_FALSE(dd->directDelete(0));
    EXPECT_FALSE(dd->directDelete(4));
    EXPECT_FALSE(dd->directDelete(-1));
    EXPECT_FALSE(dd->directUpdate(0, page, a, 1));
    // Nil identifiers are allowed in an update, so it is the index that causes this refusal.
    EXPECT_FALSE(dd->directUpdate(4, nullptr, nullptr, 1));
    // This call returns nothing; the unchanged last index below shows that writing past the end
    // does not create a record.
    dd->setV(9, "x");
    EXPECT_EQ(dd->lastMrk(), mark);
    EXPECT_EQ(dd->lastIndex(), 3);
    // Accessors outside the records answer nothing.
    EXPECT_TRUE(dd->getV(99).isNil());
    EXPECT_EQ(dd->getO(-5), nullptr);
    // An index outside the records counts as dead, whereas the dummy slot does not.
    EXPECT_TRUE(dd->isDead(99));
    EXPECT_EQ(dd->getN(99), 0);
}

TEST_F(StoreRecords, UpdateWritesTheGivenPartsAndTakesAMark) {
    auto other = ddDepot::make();
    EXPECT_FALSE(dd->directUpdate(1, other->asID("X"), nullptr, 1));
    EXPECT_FALSE(dd->directUpdate(1, nullptr, other->asID("Y"), 1));
    // Read after the two refused updates, so the comparison below concerns only the one that
    // succeeds.
    int32_t before = dd->lastMrk();
    // Nil for object and property means "leave as it is", so only the value changes.
    ASSERT_TRUE(dd->directUpdate(1, nullptr, nullptr, "uno"));
    EXPECT_EQ(dd->getV(1).stringValue(), "uno");
    EXPECT_EQ(dd->getO(1), page);
    EXPECT_EQ(dd->getP(1), a);
    EXPECT_GT(dd->getC(1), before);
    EXPECT_EQ(dd->lastMrk(), dd->getC(1));
    // nil value keeps the value; a new object moves the record to it.
    auto book = dd->asID("Book");
    ASSERT_TRUE(dd->directUpdate(1, book, b, nullptr));
    EXPECT_EQ(dd->getV(1).stringValue(), "uno");
    EXPECT_EQ(dd->getO(1), book);
    EXPECT_EQ(dd->getP(1), b);
    // The search returns the number of hits: record 1 has moved to the new object, and records 2
    // and 3 remain under the old one.
    EXPECT_EQ(dd->search(nullptr, nullptr, book, 0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(dd->search(nullptr, nullptr, page, 0, nullptr, 0, nullptr), 2);
}

TEST_F(StoreRecords, UpdateRevivesADeletedRecordButKeepsItsNumber) {
    ASSERT_TRUE(dd->directDelete(2));
    ASSERT_TRUE(dd->directUpdate(2, page, a, "back"));
    EXPECT_FALSE(dd->isDead(2));
    // Writing into a deleted slot brings the record back to life but hands out no new number, so
    // it still carries the deletion marker.
    EXPECT_EQ(dd->getN(2), ddDepot::kDeletedNo);
    // The revived record is counted again, which shows that a search by object does not depend on
    // the record number.
    EXPECT_EQ(dd->search(nullptr, nullptr, page, 0, nullptr, 0, nullptr), 3);
}

TEST_F(StoreRecords, SetVTakesARecordMarkButNotTheStoreMark) {
    int32_t storeMark = dd->lastMrk();
    int32_t recordMark = dd->getC(1);
    // Here nil is stored as the value, unlike in directUpdate, where nil keeps the old one.
    dd->setV(1, nullptr);
    EXPECT_TRUE(dd->getV(1).isNil());
    EXPECT_GT(dd->getC(1), recordMark);
    EXPECT_EQ(dd->lastMrk(), storeMark);
    dd->setDead(2, true);
    // Writing a value also clears the dead flag that was set just before.
    dd->setV(2, "alive");
    EXPECT_FALSE(dd->isDead(2));
}

TEST_F(StoreRecords, SetDeadChangesOnlyTheFlag) {
    int32_t mark = dd->getC(2);
    dd->setDead(2, true);
    EXPECT_TRUE(dd->isDead(2));
    EXPECT_EQ(dd->getN(2), 2);
    EXPECT_EQ(dd->getO(2), page);
    EXPECT_EQ(dd->getV(2).stringValue(), "two");
    EXPECT_EQ(dd->getC(2), mark);
    // The flag alone does not make a record deleted: it keeps its number, identifiers and value,
    // and its mark does not move.
    EXPECT_FALSE(dd->isDeleted(2));
    dd->setDead(0, true);  // the dummy slot stays as it is
    EXPECT_FALSE(dd->isDead(0));
}

TEST_F(StoreRecords, EmptyAllStartsAgain) {
    int32_t mark = dd->lastMrk();
    dd->directEmptyAll();
    EXPECT_EQ(dd->lastIndex(), 0);
    EXPECT_EQ(dd->nameCount(), 0u);
    EXPECT_EQ(dd->numberCount(), 0u);
    // The mark survives the emptying, so records added later still get higher marks than those
    // that were removed.
    EXPECT_EQ(dd->lastMrk(), mark);
    EXPECT_EQ(dd->getRECORD(1), -1);
    EXPECT_EQ(dd->getRECORD(0), 0);
    EXPECT_EQ(page->nm(), "Page");  // held elsewhere, kept as it was
    auto first = dd->asID("Fresh");
    // Both identifier counters start over, at 1 and -1, and so does the record number below.
    EXPECT_EQ(first->no(), 1);
    EXPECT_EQ(dd->asIDsystem("S")->no(), -1);
    EXPECT_EQ(dd->directAdd(first, first, 0), 1);
    EXPECT_EQ(dd->getN(1), 1);
    // Searches compare identifier numbers, not objects. The old identifier still has number 1, the
    // same as the fresh one, so it finds the fresh one's record. Identifiers kept across an
    // emptying can therefore match unrelated records.
    EXPECT_EQ(dd->search(nullptr, nullptr, page, 0, nullptr, 0, nullptr), 1);  // same number 1
}

TEST(StoreSameV, ComparisonRules) {
    auto dd = ddDepot::make();
    auto o = dd->asID("O");
    auto p = dd->asIDsystem("P");
    // Made directly with number 7 rather than through a name, so that a second object with the
    // same number can be compared with it.
    auto id7 = ddID::make(dd.get(), 7);
    auto ref42 = std::make_shared<ddIndiRef>(dd, 42);
    auto list = ddArray::make();
    auto colour = std::make_shared<bColor>(plat::Color(1, 2, 3));

    int32_t rId = dd->directAdd(o, p, id7);
    int32_t rRef = dd->directAdd(o, p, ref42);
    int32_t rList = dd->directAdd(o, p, list);
    int32_t rColour = dd->directAdd(o, p, colour);
    int32_t rText = dd->directAdd(o, p, "Abc");
    int32_t rNumber = dd->directAdd(o, p, 3);
    int32_t rNil = dd->directAdd(o, p, nullptr);

    // Each row compares one stored record with a given value. Identifiers and record references
    // match by number within their own kind, lists and colour objects only when they are the same
    // object, and texts without regard to case. Numbers match across integer and double, so 3
    // equals 3.0, but no row matches across text and number or nil and text.
    struct Case {
        const char* what;
        int32_t index;
        plat::Variant given;
        bool equal;
    } cases[] = {
        {"identifier, same number, other object", rId, ddID::make(dd.get(), 7), true},
        {"identifier, other number", rId, ddID::make(dd.get(), 8), false},
        {"identifier, the same object", rId, id7, true},
        {"record reference, same record number", rRef, std::make_shared<ddIndiRef>(dd, 42), true},
        {"record reference, other number", rRef, std::make_shared<ddIndiRef>(dd, 43), false},
        {"identifier against record reference of the same number", rId, std::make_shared<ddIndiRef>(dd, 7), false},
        {"list, the same object", rList, list, true},
        {"list, equal contents only", rList, ddArray::make(), false},
        {"colour object, equal contents only", rColour, std::make_shared<bColor>(plat::Color(1, 2, 3)), false},
        {"text, other case", rText, "aBC", true},
        {"text against number", rText, 3, false},
        {"number, as a double", rNumber, 3.0, true},
        {"nil with nil", rNil, plat::Variant(), true},
        {"nil with empty text", rNil, "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dd->sameV(c.index, c.given), c.equal) << c.what;
}

// One record whose value changes kind again and again: each kind answers as
// itself through getV, the comparisons and a search by value, and nothing of
// the kind before stays behind (a text left boxed, an identifier's slot).
TEST(StoreValueKinds, ARecordChangesItsKindOfValueInPlace) {
    auto dd = ddDepot::make();
    auto o = dd->asID("O");
    auto p = dd->asIDsystem("P");
    auto id = dd->asID("Target");
    auto list = ddArray::make();
    // The record starts with an object as its value, so the first step already changes the kind.
    const int32_t r = dd->directAdd(o, p, list);
    struct Step {
        const char* what;
        plat::Variant value;
        plat::Variant::Type type;
    } steps[] = {
        {"a text", "Chapter one", plat::Variant::Type::String},
        {"an identifier of the store", id, plat::Variant::Type::Object},
        {"a number", 42, plat::Variant::Type::Integer},
        {"a list", list, plat::Variant::Type::Object},
        {"a colour", plat::Color(1, 2, 3), plat::Variant::Type::Color},
        {"a truth value", true, plat::Variant::Type::Boolean},
        {"a fraction", 0.5, plat::Variant::Type::Double},
        {"an empty text", "", plat::Variant::Type::String},
    };
    // The steps switch between texts, objects and plain values on purpose, so that each write has
    // to replace a value of another kind.
    for (const auto& step : steps) {
        dd->setV(r, step.value);
        const plat::Variant back = dd->getV(r);
        EXPECT_EQ(back.type(), step.type) << step.what;
        EXPECT_TRUE(back == step.value) << step.what;
        EXPECT_TRUE(dd->sameV(r, step.value)) << step.what;
        // By the value alone (the plain comparison), and with object and property.
        EXPECT_EQ(dd->search(nullptr, ddRef::make(), nullptr, 0, nullptr, 0, step.value), 1) << step.what;
        // Exactly one hit is expected each time, because the store holds a single record that is
        // rewritten in place.
        EXPECT_EQ(dd->search(nullptr, ddRef::make(), o, 1, p, 1, step.value), 1) << step.what;
    }
    // Back to an object: the texts it held are not found any more.
    dd->setV(r, list);
    EXPECT_EQ(dd->getV(r).objectPointer(), list.get());
    // These are the two texts the record held on the way. A hit for either would mean that a
    // search still sees a value that was replaced.
    for (const char* text : {"", "Chapter one"}) {
        EXPECT_EQ(dd->search(nullptr, ddRef::make(), nullptr, 0, nullptr, 0, text), 0) << text;
        EXPECT_EQ(dd->search(nullptr, ddRef::make(), o, 1, p, 1, text), 0) << text;
    }
    EXPECT_TRUE(dd->directDelete(r));
    EXPECT_TRUE(dd->getV(r).isNil());
    // Deletion cleared object and property as well, so all three parts are given again.
    EXPECT_TRUE(dd->directUpdate(r, o, p, "revived"));
    EXPECT_EQ(dd->getV(r).stringValue(), "revived");
}

TEST(StoreDumps, LinesAndTables) {
    auto dd = ddDepot::make();
    auto page = dd->asID("page");
    auto cls = dd->asIDsystem("CLASS");
    // A nil name still uses up a number, here -2, but the identifier has no name to be looked up
    // by. It is therefore listed under [id2nm] below and missing under [nm2id].
    dd->asIDsystem(nullptr);
    // The value is itself an identifier with number 1 and a name, so it prints in the same form as
    // the object column.
    dd->directAdd(page, cls, ddID::make(dd.get(), 1, "page"));
    dd->directAdd(page, cls, "text");
    dd->directDelete(2);
    // The capture has to exist before the dumps run, since their lines are compared as a whole and
    // in order.
    TraceCapture trace;
    dd->dump();
    dd->dumpDict();
    const std::string dot = "\xE2\x80\xA2";
    // The total counts the deleted record too: its line stays, with -999 as its number and its
    // identifiers shown as nil.
    std::vector<std::string> expected = {
        "DUMP--ddDepot TOT=2",
        "1  ---  1  |  <1:page>  |  <-1:" + dot + "CLASS>  |  <1:page>  |  0  |  (live)",
        "2  ---  -999  |  --nil--  |  --nil--  |    |  0  |  DEAD!",
        "END Dump-----",
        "[id2nm]",
        "     <1:page>",
        "     <-1:" + dot + "CLASS>",
        "     <-2:>",
        "**",
        "[nm2id]",
        "     <1:page>",
        "     <-1:" + dot + "CLASS>",
        "**",
    };
    EXPECT_EQ(trace.lines, expected);
    EXPECT_EQ(dd->toDUMP(1), "page(1)");
    EXPECT_EQ(dd->toDUMP(-1), dot + "CLASS(-1)");
    // A number without an identifier prints with an empty name instead of failing.
    EXPECT_EQ(dd->toDUMP(5), "(5)");
}

TEST(StoreChangeMarks, SharedByAllStores) {
    auto s1 = ddDepot::make();
    auto s2 = ddDepot::make();
    auto i1 = s1->asID("A");
    auto i2 = s2->asID("A");
    s1->directAdd(i1, i1, 1);
    s2->directAdd(i2, i2, 1);
    s1->directAdd(i1, i1, 1);
    // The adds alternate between the stores, so the marks must rise across both: first store,
    // second store, then first store again.
    EXPECT_LT(s1->getC(1), s2->getC(1));
    EXPECT_LT(s2->getC(1), s1->getC(2));
    // The last add was made in the first store, so its mark equals the shared counter.
    EXPECT_EQ(s1->lastMrk(), ddUtils::ddChangeMark);
}

}  // namespace

// Records appended as the store file reader appends them: numbers that differ
// from the indices, with gaps, and (in a damaged file) repeated.
struct ddDepotTestAccess {
    // Goes round the numbering of directAdd, so the caller decides the number; gaps and repeats
    // are accepted.
    static int32_t append(ddDepot& dd, int32_t number, const ddIDRef& o, const ddIDRef& p) {
        return dd.appendRecord(number, o, p, number, 0, 1);
    }
    // Sets the counters for plain identifiers, system identifiers and records without any check,
    // so a test can place them at the ends of their range.
    static void setCounters(ddDepot& dd, int32_t nextID, int32_t nextSYSID, int32_t nextNO) {
        dd.nextID_ = nextID;
        dd.nextSYSID_ = nextSYSID;
        dd.nextNO_ = nextNO;
    }
};

namespace {

TEST(StoreRecordNumbers, ReadStoresLookNumbersUpWithoutScanning) {
    auto dd = ddDepot::make();
    auto o = dd->asID("o");
    for (int32_t n : {1, 4, 5, 9, 4}) ddDepotTestAccess::append(*dd, n, o, o);  // indices 1..5
    // Numbers 1, 4, 5, 9, 4 sit at indices 1 to 5. So 9 is found at index 4, the repeated 4 at its
    // first place, index 2, and the gaps 2 and 10 give -1. The deletion marker is not found
    // either, because nothing has been deleted yet.
    struct Case {
        int32_t number;
        int32_t index;
    } cases[] = {{0, 0}, {1, 1}, {2, -1}, {4, 2}, {5, 3}, {9, 4}, {10, -1}, {ddDepot::kDeletedNo, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(dd->getRECORD(c.number), c.index) << c.number;
        EXPECT_EQ(dd->isValidRecord(c.number), c.number != 0 && c.index >= 0) << c.number;
    }
    // Deleting the first record numbered 4 leaves the repeated one to be found.
    ASSERT_TRUE(dd->directDelete(2));
    EXPECT_EQ(dd->getRECORD(4), 5);
    EXPECT_EQ(dd->getRECORD(ddDepot::kDeletedNo), 2);
    ASSERT_TRUE(dd->directDelete(5));
    // Once both records numbered 4 are gone the number is unknown, while the lookup of 9 still
    // gives index 4.
    EXPECT_EQ(dd->getRECORD(4), -1);
    EXPECT_EQ(dd->getRECORD(9), 4);
}

}  // namespace

namespace {

TEST(StoreCounters, UsedUpNumbersAreRefusedCleanly) {
    // A damaged file can leave the counters at the ends of the range.
    auto dd = ddDepot::make();
    auto o = dd->asID("o");
    // Plain numbers grow and system numbers fall, so each counter stands where one more step would
    // overflow a signed 32-bit integer.
    ddDepotTestAccess::setCounters(*dd, INT32_MAX, INT32_MIN, INT32_MAX);
    EXPECT_THROW(dd->asID("new"), plat::OutOfBoundsException);
    EXPECT_THROW(dd->asIDsystem("new"), plat::OutOfBoundsException);
    EXPECT_THROW(dd->asIDsystem(nullptr), plat::OutOfBoundsException);
    EXPECT_EQ(dd->asID("o"), o);  // known names are still found
    // Running out of record numbers is reported by return value, whereas running out of identifier
    // numbers raises an exception.
    EXPECT_EQ(dd->directAdd(o, o, 1), ddDepot::kRefused);
    EXPECT_EQ(dd->lastIndex(), 0);
    // The failed attempts left no name behind; only the one made before the counters were set
    // remains.
    EXPECT_EQ(dd->nameCount(), 1u);
}

}  // namespace

namespace {

// The store keeps each identifier its records name once: an identifier that
// only records hold lives exactly as long as some record names it, through
// updates, deletes and the reuse of its place by another identifier.
TEST(StoreRecordIdentifiers, LiveAsLongAsARecordNamesThem) {
    auto dd = ddDepot::make();
    ddIDRef p = dd->asIDsystem("P"), q = dd->asIDsystem("Q");
    // After a merge, the old identifier object is in no table: only records hold it.
    ddIDRef kept = dd->asID("kept");
    // Makes an identifier and merges it into "kept", which takes it out of the tables. The
    // returned pointer is then the only hold on it besides any records that name it.
    auto held = [&](const char* name) {
        ddIDRef id = dd->asID(name);
        EXPECT_TRUE(dd->directChangeID("kept", id));
        return id;
    };
    ddIDRef x = held("x");
    // A weak pointer watches the identifier without keeping it alive.
    std::weak_ptr<ddID> wx = x;
    int32_t r1 = dd->directAdd(x, p, 1);
    // This record names the identifier twice, as object and as property, so together with the
    // first record there are three uses to give up.
    int32_t r2 = dd->directAdd(x, x, 2);
    // From here on only the records keep it alive, so each later expiry check tells whether one
    // still names it.
    x.reset();
    ASSERT_FALSE(wx.expired());
    EXPECT_EQ(dd->getO(r1).get(), wx.lock().get());
    EXPECT_EQ(dd->getP(r2).get(), wx.lock().get());

    dd->directDelete(r1);
    EXPECT_FALSE(wx.expired()) << "record 2 still names it";
    EXPECT_EQ(dd->getO(r1), nullptr);
    // Updating a record to the identifier it already names keeps it.
    EXPECT_TRUE(dd->directUpdate(r2, dd->getO(r2), nullptr, {}));
    EXPECT_FALSE(wx.expired());
    EXPECT_TRUE(dd->directUpdate(r2, q, nullptr, {}));
    EXPECT_FALSE(wx.expired()) << "still the property of record 2";
    // This replaces the last use, so the identifier must go at once, not when the store is
    // emptied.
    EXPECT_TRUE(dd->directUpdate(r2, nullptr, q, {}));
    EXPECT_TRUE(wx.expired());

    // The place it had serves the next identifier; every record still names its own.
    ddIDRef y = held("y");
    std::weak_ptr<ddID> wy = y;
    int32_t r3 = dd->directAdd(y, p, 3);
    y.reset();
    // Record 2 must still name its own identifier after a newcomer has taken the place of the one
    // that went.
    EXPECT_EQ(dd->getO(r2), q);
    EXPECT_EQ(dd->getP(r2), q);
    EXPECT_EQ(dd->getO(r3).get(), wy.lock().get());
    EXPECT_EQ(dd->getP(r3), p);
    // Record 3 is the only holder here, so emptying the store must release the identifier.
    dd->directEmptyAll();
    EXPECT_TRUE(wy.expired());
}

}  // namespace
