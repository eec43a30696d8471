// Property views: binding, get-or-create, several values of one property,
// loops and scans, removing, identifiers under a name, change detection
// across two views, ownership order, and entries of deleted records.
#include <gtest/gtest.h>

#include "StoreFileTestSupport.h"
#include "store/propertyView.h"

namespace {

// Each test gets a fresh store, an identifier "card" and a view that SetUp binds to that card with
// setGather. The tests write through the view, or straight into the store to go behind its back,
// then compare the view's answers with the store's own records and counters. Records are numbered
// from 1 in the order they are added, so the literal numbers passed to the store name the first,
// second or third record a test made. The view lists those same records newest first.
class PropertyView : public ::testing::Test {
protected:
    void SetUp() override { view->setGather(card); }
    ddDepotRef dd = ddDepot::make();
    // Made from dd, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    ddIDRef card = dd->asID("card");
    ddStuffRef view = ddStuff::make();
};

TEST_F(PropertyView, GetOrCreateStoresTheDefaultOnce) {
    auto p = std::make_shared<TestText>("p");
    auto q = std::make_shared<TestText>("q");
    EXPECT_EQ(view->at("POSITION", plat::Variant(p)).objectAs<TestText>(), p);
    int32_t records = dd->lastIndex();
    // Both counters are taken after the first call has stored p, so the second call must neither
    // add a record nor count as a change.
    int32_t mark = dd->lastMrk();
    // The stored value wins; the very object stored is the caller's.
    EXPECT_EQ(view->at("POSITION", plat::Variant(q)).objectAs<TestText>(), p);
    EXPECT_EQ(dd->lastIndex(), records);
    EXPECT_EQ(dd->lastMrk(), mark);
    // The record's property identifier carries a bullet (U+2022, three bytes in UTF-8) before the
    // name; callers of the view give the name without it.
    EXPECT_EQ(dd->getP(1)->nm(), "\xE2\x80\xA2POSITION");

    // A nil default stores nothing, but the name is now known to the store.
    EXPECT_TRUE(view->at("MISSING", plat::Variant()).isNil());
    EXPECT_EQ(dd->lastIndex(), records);
    EXPECT_TRUE(dd->isValidName("\xE2\x80\xA2MISSING"));
}

TEST_F(PropertyView, NewestValueWinsAndLoopsVisitEveryValueNewestFirst) {
    view->insert("TAG", "a");
    view->insert("TAG", "b");
    view->insert("OTHER", "x");
    EXPECT_EQ(view->at("TAG").stringValue(), "b");
    view->setAt("TAG", "c");
    // Record 2 held "b", the newest TAG, and now holds "c"; record 1 keeps "a".
    EXPECT_EQ(dd->lastIndex(), 3);  // replaced, not added
    view->loopStart("TAG");
    EXPECT_EQ(view->loopNext().stringValue(), "c");
    EXPECT_EQ(view->loopNext().stringValue(), "a");
    EXPECT_TRUE(view->loopNext().isNil());
    // A finished loop stays finished: asking again gives nil and does not start over.
    EXPECT_TRUE(view->loopNext().isNil());
    EXPECT_FALSE(view->loopTag());
}

// The loop goes on by place in the list, not by record. After "b" the list is b, a; the insert
// makes it new, b, a, so the next place holds "b" once more. The new value lands behind the loop
// and is not visited.
TEST_F(PropertyView, InsertDuringALoopRevisitsTheLastValue) {
    view->insert("TAG", "a");
    view->insert("TAG", "b");
    view->loopStart("TAG");
    EXPECT_EQ(view->loopNext().stringValue(), "b");
    view->insert("TAG", "new");
    EXPECT_EQ(view->loopNext().stringValue(), "b");
    EXPECT_EQ(view->loopNext().stringValue(), "a");
    EXPECT_TRUE(view->loopNext().isNil());
}

TEST_F(PropertyView, ScanAnswersEveryEntryAndItsProperty) {
    view->insert("A", 1);
    view->insert("B", 2);
    view->insert("C", 3);
    view->scanStart();
    // Before the first scanNext there is no current entry, hence no property to name.
    EXPECT_FALSE(view->scanWhatProp());
    EXPECT_EQ(view->scanNext().intValue(), 3);
    EXPECT_EQ(view->scanNext().intValue(), 2);
    EXPECT_EQ(view->scanWhatProp()->name(), "B");
    EXPECT_EQ(view->scanNext().intValue(), 1);
    EXPECT_TRUE(view->scanNext().isNil());
    // The view shrank behind the scan: the end marker.
    view->gather();
    view->remove("A");
    view->scanStart();
    view->scanNext();
    view->scanNext();
    // With A removed, C and B are left, and two steps bring the scan to the last of them.
    // Unbinding then empties the view, so this index points past its end.
    EXPECT_EQ(view->loopIndex(), 2);
    view->setGather(nullptr);
    EXPECT_FALSE(view->scanWhatProp());
    EXPECT_EQ(view->loopIndex(), ddStuff::kScanEnd);
    EXPECT_TRUE(view->scanNext().isNil());
}

TEST_F(PropertyView, RemoveByNameAndByValue) {
    view->insert("TAG", "a");
    view->insert("TAG", "b");
    EXPECT_TRUE(view->remove("NOTHING").isNil());
    // The value picks the record: the older "a" goes although "b" is the newest TAG.
    view->remove("TAG", "A");  // texts compare without regard to case
    EXPECT_EQ(view->count(), 1);
    EXPECT_EQ(view->remove("TAG").stringValue(), "b");
    EXPECT_TRUE(view->at("TAG").isNil());
    // Removing through the view deletes the records in the store too, not just the view's entries
    // for them.
    EXPECT_TRUE(dd->isDeleted(1));
    EXPECT_TRUE(dd->isDeleted(2));
}

TEST_F(PropertyView, DeletedRecordsAreNeverReached) {
    view->insert("TAG", "old");
    view->insert("TAG", "new");
    view->insert("OTHER", "x");
    // Deleted through the store, behind the view's back.
    dd->directDelete(2);
    dd->directDelete(3);
    // The view's list still has all three entries, so count includes the deleted ones; lookups,
    // loops and scans have to skip them one by one.
    EXPECT_EQ(view->count(), 3);
    EXPECT_EQ(view->at("TAG").stringValue(), "old");
    view->loopStart("TAG");
    EXPECT_EQ(view->loopNext().stringValue(), "old");
    EXPECT_TRUE(view->loopNext().isNil());
    view->scanStart();
    EXPECT_EQ(view->scanNext().stringValue(), "old");
    EXPECT_EQ(view->scanWhatProp()->name(), "TAG");
    EXPECT_TRUE(view->scanNext().isNil());
    EXPECT_TRUE(view->remove("OTHER").isNil());
    view->setAt("OTHER", "y");  // a new record, not the deleted one
    EXPECT_EQ(dd->lastIndex(), 4);
    view->gather();
    // Gathering again drops the entries of records 2 and 3, which leaves record 1 ("old") and
    // record 4 ("y").
    EXPECT_EQ(view->count(), 2);
}

TEST_F(PropertyView, AsIDatMakesOneIdentifierAndKeepsIt) {
    ddIDRef first = view->asIDat("DREL_EDIT_VIEW");
    ASSERT_TRUE(first);
    // An identifier made this way has a negative number and no name given by the caller; it is
    // kept as the value of a new record, so the next call finds it.
    EXPECT_LT(first->no(), 0);
    EXPECT_EQ(dd->lastIndex(), 1);
    EXPECT_EQ(view->asIDat("DREL_EDIT_VIEW")->no(), first->no());
    EXPECT_EQ(dd->lastIndex(), 1);
    view->setAt("TEXT", "not an identifier");
    // A value of another kind gives null and is left in place, not replaced by a new identifier.
    EXPECT_FALSE(view->asIDat("TEXT"));

    // The same number after a save and a read.
    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, writeToMemory(dd).bytes).failed);
    auto again = ddStuff::make();
    again->setGather(back->toID(plat::Variant("card")));
    EXPECT_EQ(again->asIDat("DREL_EDIT_VIEW")->no(), first->no());
    // The identifier's record and the one for TEXT: neither the refused asIDat above nor the
    // lookup after reading added a third.
    EXPECT_EQ(back->lastIndex(), 2);
}

// Asking isUpToDate also settles the answer: a change is reported once, and the next call is true
// again. Code that needs the result twice must keep it.
TEST_F(PropertyView, UpToDateAcrossTwoViews) {
    view->setAt("SHARED", 1);
    EXPECT_TRUE(view->isUpToDate());
    auto other = ddStuff::make();
    other->setGather(card);
    // Both views are bound to the same card, so this replaces the value in record 1, which the
    // first view lists as well.
    other->setAt("SHARED", 2);
    EXPECT_FALSE(view->isUpToDate());
    EXPECT_TRUE(view->isUpToDate());
    // A property the other view adds is not a record of this view.
    other->setAt("ONLY_OTHER", 3);
    EXPECT_TRUE(view->isUpToDate());
    // The view's own changes are not reported.
    view->insert("MINE", 4);
    EXPECT_TRUE(view->isUpToDate());
    // A change made directly in the store is.
    dd->setV(1, 5);
    EXPECT_FALSE(view->isUpToDate());
    EXPECT_TRUE(view->isUpToDate());
}

TEST_F(PropertyView, GatherListsTheOwnersLiveRecordsNewestFirst) {
    ddIDRef other = dd->asID("other");
    ddIDRef tag = dd->asIDsystem("TAG");
    dd->directAdd(card, tag, 1);
    dd->directAdd(other, tag, 2);
    dd->directAdd(card, tag, 3);
    // Of the four records, 2 belongs to another owner and 3 is dead, so the gather keeps 4 and 1,
    // in that order.
    dd->setDead(3, true);
    dd->directAdd(card, tag, 4);
    view->gather();
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->subsetAt(0), 4);
    EXPECT_EQ(view->subsetAt(1), 1);
    // The view remembers the change mark of its latest record, here record 4.
    EXPECT_EQ(view->lastUpdate(), dd->getC(4));
    EXPECT_EQ(view->others(), 0);
    view->setGather(nullptr);
    EXPECT_EQ(view->count(), 0);
    EXPECT_TRUE(view->at("TAG").isNil());
}

// Without an owner there is nowhere to store: at hands back the caller's default, the writing
// calls do nothing, and the reading calls answer nil or null.
TEST_F(PropertyView, UnboundViewIsInert) {
    ddStuff unbound;
    auto p = std::make_shared<TestText>("p");
    EXPECT_EQ(unbound.at("X", plat::Variant(p)).objectAs<TestText>(), p);
    unbound.setAt("X", 1);
    unbound.insert("X", 1);
    unbound.remove("X", 1);
    unbound.loopStart("X");
    EXPECT_TRUE(unbound.loopNext().isNil());
    EXPECT_TRUE(unbound.remove("X").isNil());
    EXPECT_FALSE(unbound.asIDat("X"));
    EXPECT_EQ(unbound.count(), 0);
}

TEST_F(PropertyView, PopulateKeepsTheOwnersEntriesInFront) {
    ddIDRef other = dd->asID("other");
    ddIDRef tag = dd->asIDsystem("TAG");
    int32_t o1 = dd->directAdd(other, tag, 1);
    int32_t c1 = dd->directAdd(card, tag, 2);
    int32_t o2 = dd->directAdd(other, tag, 3);
    int32_t c2 = dd->directAdd(card, tag, 4);
    view->gather();
    // Clears the gathered entries but keeps the owner, which populate needs to tell the card's
    // records from the others.
    view->empty();
    view->populate(other, o1, 1);
    view->populate(card, c1, 2);
    view->populate(other, o2, 3);
    // Traced by record: o1, then c1 o1, then c1 o2 o1, then c2 c1 o2 o1. The owner's entries go to
    // the very front, the others just behind them, so each group stays newest first.
    view->populate(card, c2, 4);
    // Without an identifier the call is ignored: c2 is not listed twice, and the last update stays
    // 4, not 5.
    view->populate(ddIDRef(), c2, 5);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < view->count(); ++i) order.push_back(view->subsetAt(i));
    EXPECT_EQ(order, (std::vector<int32_t>{c2, c1, o2, o1}));
    EXPECT_EQ(view->others(), 2);
    EXPECT_EQ(view->lastUpdate(), 4);
    // Marking dead covers the owner's entries only.
    view->markDead(true);
    EXPECT_TRUE(dd->isDead(c1));
    EXPECT_FALSE(dd->isDead(o1));
}

}  // namespace
