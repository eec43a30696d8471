// Result sets: newest-first order, the cursor, populate and lastUpdate,
// inserting and deleting records, marking dead and alive, entries whose record
// was deleted, and the dump.
#include <gtest/gtest.h>

#include <vector>

#include "StoreTestSupport.h"
#include "platform/core/Exceptions.h"
#include "store/ddDepot.h"
#include "store/ddRef.h"

namespace {

// Reads the set by position, not through the cursor, so a test can call it in the middle of a walk
// without moving current(). Position 0 comes first, which is the entry put in last.
std::vector<int32_t> indicesOf(const ddRef& set) {
    std::vector<int32_t> out;
    for (int32_t pos = 0; pos < set.count(); ++pos) out.push_back(set.subsetAt(pos));
    return out;
}

// Each test gets a fresh store of twelve records on one object and property. Record i holds i *
// 10, so a value tells which record it came from: 120 is record 12, the newest.
class ResultSet : public ::testing::Test {
protected:
    void SetUp() override {
        page = dd->asID("page");
        cls = dd->asIDsystem("CLASS");
        for (int i = 1; i <= 12; ++i) dd->directAdd(page, cls, i * 10);
    }
    ddDepotRef dd = ddDepot::make();
    ddIDRef page, cls;
};

TEST(ResultSetNew, IsEmptyWithTheCursorAtZero) {
    ddRef set;
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.current(), 0);
    EXPECT_EQ(set.others(), 0);
    EXPECT_TRUE(set.vlu().isNil());  // nothing under the cursor
    EXPECT_EQ(set.obj(), "");
    EXPECT_EQ(set.objID(), nullptr);
    // noMore() moves the cursor first and then tells whether it has passed the end, so even on an
    // empty set it goes from 0 to 1.
    EXPECT_TRUE(set.noMore());
    EXPECT_EQ(set.current(), 1);
}

TEST_F(ResultSet, NewestFirstAndTheCursorWalk) {
    ddRef set;
    // Each populate() puts its entry at the front, so adding 4, 9, 12 lists 12, 9, 4.
    set.populate(dd, 4, 1);
    set.populate(dd, 9, 2);
    set.populate(dd, 12, 3);
    EXPECT_EQ(indicesOf(set), (std::vector<int32_t>{12, 9, 4}));
    EXPECT_EQ(set.vlu().intValue(), 120);
    EXPECT_EQ(set.obj(), "page");
    // The literal is split because C is a hex digit: joined, it would be read as part of the
    // escape before it.
    EXPECT_EQ(set.prp(), "\xE2\x80\xA2" "CLASS");
    EXPECT_EQ(set.objID(), page);
    std::vector<int32_t> walked = {set.vlu().intValue()};
    EXPECT_FALSE(set.noMore());
    EXPECT_EQ(set.current(), 1);
    walked.push_back(set.vlu().intValue());
    EXPECT_FALSE(set.noMore());
    walked.push_back(set.vlu().intValue());
    EXPECT_TRUE(set.noMore());
    EXPECT_EQ(set.current(), 3);
    EXPECT_EQ(walked, (std::vector<int32_t>{120, 90, 40}));
    set.rewind();
    EXPECT_EQ(set.current(), 0);
    EXPECT_EQ(set.vlu().intValue(), 120);
}

TEST_F(ResultSet, SearchOfTheWholeStoreListsTheNewestRecordFirst) {
    auto set = ddRef::make();
    ASSERT_EQ(dd->search(nullptr, set, page, 0, nullptr, 0, nullptr), 12);
    EXPECT_EQ(set->subsetAt(0), 12);
    EXPECT_EQ(set->subsetAt(11), 1);
    // A change does not move a record: order follows creation.
    dd->directUpdate(3, nullptr, nullptr, "changed");
    set->empty();
    dd->search(nullptr, set, page, 0, nullptr, 0, nullptr);
    // With twelve records listed newest first, record i sits at position 12 - i, so record 3 is at
    // 9.
    EXPECT_EQ(set->subsetAt(9), 3);
    EXPECT_EQ(set->lastUpdate(), dd->getC(12));
}

TEST_F(ResultSet, PopulateAndLastUpdate) {
    ddRef set;
    // Without a store there is nothing to refer to: no entry is added and the 99 is not kept.
    set.populate(nullptr, 3, 99);
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.lastUpdate(), 0);
    set.populate(dd, 3, 57);
    EXPECT_EQ(set.lastUpdate(), 57);
    set.populate(dd, 5, 60);
    set.noMore();
    // Emptying drops the entries and resets the cursor, but lastUpdate() keeps the 60 of the last
    // populate().
    set.empty();
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.current(), 0);
    EXPECT_EQ(set.others(), 0);
    EXPECT_EQ(set.lastUpdate(), 60);
}

TEST_F(ResultSet, RecordInsertAddsToTheStoreAndTheSet) {
    ddRef set;
    // The set has never been given a store; the record reaches dd through the identifiers passed
    // in.
    set.recordInsert(page, cls, "new");
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set.subsetAt(0), 13);
    EXPECT_EQ(dd->getV(13).stringValue(), "new");
    EXPECT_EQ(set.lastUpdate(), dd->getC(13));
    set.recordInsert(page, cls, "newer");
    EXPECT_EQ(indicesOf(set), (std::vector<int32_t>{14, 13}));
    // A refused record changes neither the store nor the set.
    auto other = ddDepot::make();
    // The property belongs to another store than the object. This is refused quietly, while a null
    // object throws.
    set.recordInsert(page, other->asIDsystem("X"), 1);
    EXPECT_EQ(set.count(), 2);
    EXPECT_EQ(dd->lastIndex(), 14);
    EXPECT_THROW(set.recordInsert(nullptr, cls, 1), NilObjectException);
}

TEST_F(ResultSet, RecordDelete) {
    ddRef set;
    for (int32_t i : {1, 2, 3}) set.populate(dd, i, 0);  // 3 2 1
    // Moves the cursor off 0, so that the later check can tell a cursor left in place from one
    // that was reset.
    set.noMore();
    EXPECT_FALSE(set.recordDelete(-1));
    EXPECT_FALSE(set.recordDelete(3));
    // The argument is a position in the set, not a record index: position 0 holds record 3.
    ASSERT_TRUE(set.recordDelete(0));
    EXPECT_EQ(indicesOf(set), (std::vector<int32_t>{2, 1}));
    // Since the entries close up, the cursor at 1 now stands on record 1 instead of record 2.
    EXPECT_EQ(set.current(), 1);  // the cursor stays
    EXPECT_TRUE(dd->isDeleted(3));
    // A record its store cannot delete keeps its entry.
    dd->directEmptyAll();
    EXPECT_FALSE(set.recordDelete(0));
    EXPECT_EQ(set.count(), 2);
}

TEST_F(ResultSet, MarkDeadWithdrawsAndRestoresTheRecords) {
    auto own = ddRef::make();
    ASSERT_EQ(dd->search(nullptr, own, page, 0, nullptr, 0, nullptr), 12);
    int32_t mark = dd->getC(5);
    own->markDead(true);
    // With no outgoing set, search() only counts the matches.
    EXPECT_EQ(dd->search(nullptr, nullptr, page, 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(own->count(), 12);
    EXPECT_EQ(dd->getC(5), mark);
    own->markDead(false);
    auto again = ddRef::make();
    EXPECT_EQ(dd->search(nullptr, again, page, 0, nullptr, 0, nullptr), 12);
    EXPECT_EQ(dd->getV(5).intValue(), 50);
    EXPECT_EQ(dd->getN(5), 5);
    ddRef().markDead(true);  // an empty set does nothing
}

TEST_F(ResultSet, MarkDeadOverTwoStoresChangesNothing) {
    auto otherStore = ddDepot::make();
    auto o = otherStore->asID("o");
    int32_t rb = otherStore->directAdd(o, o, "b");
    ddRef set;
    set.populate(otherStore, rb, 0);  // listed last
    set.populate(dd, 2, 0);
    set.populate(dd, 1, 0);
    TraceCapture trace;
    set.markDead(true);
    // Records 1 and 2 come before the foreign entry in the list, so marking entries while still
    // checking their stores would leave them dead.
    EXPECT_FALSE(dd->isDead(1));
    EXPECT_FALSE(dd->isDead(2));
    EXPECT_FALSE(otherStore->isDead(rb));
    ASSERT_FALSE(trace.lines.empty());
    EXPECT_EQ(trace.lines.front(), "ddREF erreur majeure : bad seq OTHERS vs SELF data");
    EXPECT_EQ(trace.lines[1], "RESULT SET---------");
    // One error line, then the dump: its heading, three entries and the closing line.
    EXPECT_EQ(trace.lines.size(), 6u);
}

TEST_F(ResultSet, EntriesOfDeletedRecordsReachNothing) {
    auto set = ddRef::make();
    ASSERT_EQ(dd->search(nullptr, set, page, 0, nullptr, 0, nullptr), 12);
    dd->directDelete(12);  // deleted behind the set's back: entry 0
    EXPECT_EQ(set->count(), 12);
    EXPECT_EQ(set->obj(), "");
    EXPECT_EQ(set->prp(), "");
    EXPECT_TRUE(set->vlu().isNil());
    EXPECT_EQ(set->objID(), nullptr);
    // The entry of the deleted record still takes a step of the walk; the next one is record 11,
    // holding 110.
    EXPECT_FALSE(set->noMore());
    EXPECT_EQ(set->vlu().intValue(), 110);
    // Deleting through the entry again changes nothing.
    int32_t mark = dd->lastMrk();
    EXPECT_FALSE(set->recordDelete(0));
    EXPECT_EQ(set->count(), 12);
    EXPECT_EQ(dd->lastMrk(), mark);
    // Marking alive does not bring a deleted record back.
    set->markDead(true);
    set->markDead(false);
    EXPECT_TRUE(dd->isDead(12));
    EXPECT_EQ(dd->search(nullptr, nullptr, page, 0, nullptr, 0, nullptr), 11);
    // An emptied store: every entry reaches nothing, nothing fails.
    dd->directEmptyAll();
    set->rewind();
    // The body must run before noMore(), which advances first; a plain while loop would skip entry
    // 0.
    do {
        EXPECT_TRUE(set->vlu().isNil());
        EXPECT_EQ(set->obj(), "");
    } while (!set->noMore());
    set->markDead(true);
    TraceCapture trace;
    set->dump();
    // Twelve entries between the heading and the closing line, even though no record is left.
    EXPECT_EQ(trace.lines.size(), 14u);
}

TEST(ResultSetDump, Lines) {
    auto dd = ddDepot::make();
    // Four identifiers made first give "page" the number 5, so the numbers in the dump differ from
    // one another.
    for (int i = 1; i <= 4; ++i) dd->asID("n" + std::to_string(i));
    auto page = dd->asID("page");
    ASSERT_EQ(page->no(), 5);
    dd->asIDsystem(nullptr);
    auto cls = dd->asIDsystem("CLASS");
    ASSERT_EQ(cls->no(), -2);
    auto x = dd->asID("x");
    // Two records on another object come first, so the dumped one has number 3 although it is the
    // first of "page".
    dd->directAdd(x, x, 0);
    dd->directAdd(x, x, 0);
    int32_t r = dd->directAdd(page, cls, "Hello");
    ASSERT_EQ(dd->getN(r), 3);
    ddRef set;
    set.populate(dd, r, 0);
    TraceCapture trace;
    set.dump();
    std::vector<std::string> expected = {"RESULT SET---------",
                                         "   3 | page(5) | \xE2\x80\xA2" "CLASS(-2) | Hello",
                                         "-------------------"};
    EXPECT_EQ(trace.lines, expected);
}

}  // namespace
