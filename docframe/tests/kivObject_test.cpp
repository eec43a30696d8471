// The persistent object: identity in the store, the get-or-create binding of
// its class code, copies, hit tests and focus.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace docframeTest {
namespace {

// The live records of an identifier, and all of its records.
int liveRecordsOf(const ddDepotRef& store, const ddIDRef& id) {
    int n = 0;
    for (int32_t i = 1; i <= store->lastIndex(); ++i)
        if (store->getO(i) == id && !store->isDead(i)) ++n;
    return n;
}

class PersistentObject : public DocframeFixture {
protected:
    ddDepotRef store = ddDepot::make();
};

TEST_F(PersistentObject, IdentityBindsTheClassCodeByGetOrCreate) {
    auto o = kivObject::make();
    ddIDRef a = store->asIDsystem(plat::Variant());
    o->setPID(a);
    EXPECT_TRUE(o->toolSheep);
    EXPECT_EQ(o->pID(), a);
    ASSERT_EQ(store->lastIndex(), 1);
    EXPECT_EQ(store->getP(1)->name(), "CLASS");
    auto code = store->getV(1).objectAs<pClassID>();
    ASSERT_TRUE(code);
    EXPECT_EQ(code->k4, "vOBJ");
    EXPECT_EQ(o->kind, code);  // the stored value itself

    // The same number again: nothing added, nothing killed.
    o->setPID(a);
    EXPECT_EQ(store->lastIndex(), 1);
    EXPECT_EQ(liveRecordsOf(store, a), 1);

    // A new number: the old records die and the next save leaves them out.
    ddIDRef b = store->asIDsystem(plat::Variant());
    o->setPID(b);
    EXPECT_EQ(liveRecordsOf(store, a), 0);
    EXPECT_EQ(liveRecordsOf(store, b), 1);
    auto f = kivFile::make();
    ASSERT_TRUE(f->open(plat::FolderItem(folder.file("o.jux")), store));
    ASSERT_GT(f->write(), 0);
    auto back = kivFile::make();
    ASSERT_TRUE(back->open(plat::FolderItem(folder.file("o.jux")), nullptr));
    back->read();
    EXPECT_EQ(back->depot()->lastIndex(), 1);

    // Nil unlinks: records dead, no identity, the code kept.
    o->setPID(nullptr);
    EXPECT_EQ(o->pID(), nullptr);
    EXPECT_EQ(o->stuff, nullptr);
    EXPECT_EQ(liveRecordsOf(store, b), 0);
    EXPECT_EQ(o->kind->k4, "vOBJ");
    auto fresh = kivObject::make();
    fresh->setPID(nullptr);
    EXPECT_TRUE(fresh->toolSheep);
    fresh->pSTUFF(nullptr);
    EXPECT_EQ(fresh->pID(), nullptr);
    fresh->linkNone();
    fresh->linkMarkDead(true);
    EXPECT_THROW(fresh->linkStuff(), plat::NilObjectException);
}

TEST_F(PersistentObject, StoredCodeWinsAndAForeignValueIsReplaced) {
    ddIDRef a = store->asIDsystem(plat::Variant());
    store->directAdd(a, store->asIDsystem("CLASS"), plat::Variant(pClassID::make("NOTE")));
    auto o = kivObject::make();
    auto view = ddStuff::make();
    view->setGather(a);
    o->pSTUFF(view);
    EXPECT_EQ(o->kind->k4, "NOTE");
    EXPECT_EQ(store->lastIndex(), 1);

    ddIDRef b = store->asIDsystem(plat::Variant());
    store->directAdd(b, store->asIDsystem("CLASS"), plat::Variant(pPlainString::make("garbage")));
    TraceCatcher traces;
    auto p = kivObject::make();
    p->setPID(b);
    EXPECT_EQ(p->kind->k4, "vOBJ");
    EXPECT_EQ(p->stuff->at("CLASS").objectAs<pClassID>(), p->kind);
    EXPECT_FALSE(traces.lines.empty());
    EXPECT_EQ(p->myName(), "<" + std::to_string(b->no()) + ">");
    EXPECT_EQ(kivObject::make()->myName(), "<none>");
}

TEST_F(PersistentObject, CopiesHitTestsSelectionAndFocus) {
    auto a = TestObject::make("a", 3, 10, 20, 30, 40);
    a->dontDrag = true;
    a->setSelected(true);
    auto c = a->clone();
    EXPECT_EQ(c->category, 3);
    EXPECT_TRUE(c->dontDrag);
    EXPECT_FALSE(c->selected());
    EXPECT_EQ(c->loc, nullptr);  // a plain object has no location
    EXPECT_EQ(c->pID(), nullptr);
    EXPECT_TRUE(c->toolSheep);

    auto b = TestObject::make("b", 0, 0, 0);
    b->beKivObject(a);
    EXPECT_EQ(b->loc->x, 10);
    a->moveTo(99, 99);
    EXPECT_EQ(b->loc->x, 10);  // distinct points

    // Edges count: a rectangle or a point on the border touches.
    auto t = TestObject::make("t", 0, 0, 0, 10, 10);
    EXPECT_TRUE(t->isTouchedBy(bRect::make(10, 10, 5, 5)));
    EXPECT_TRUE(t->isTouchedBy(bPoint::make(10, 0)));
    EXPECT_FALSE(t->isTouchedBy(bRect::make(10.5, 0, 5, 5)));
    EXPECT_FALSE(kivObject::make()->isTouchedBy(bPoint::make(0, 0)));

    t->dontSelect = true;
    t->setSelected(true);
    EXPECT_FALSE(t->selected());

    EXPECT_FALSE(t->focusGetting(nullptr));  // no view
}

}  // namespace
}  // namespace docframeTest
