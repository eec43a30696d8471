// Interning of identifiers: user, system and anonymous identifiers, the "•"
// names, case-blind names, renaming and merging; the identifier's own operations.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddRef.h"

namespace {

// Takes fresh stores through their naming rules: asID and asIDsystem return the identifier already
// interned or make a new one, toID only looks up, and directChangeID renames or merges. User
// numbers count up from 1 and system numbers down from -1, and a named system identifier is stored
// with the dot in front, so one word can name one of each kind. The ddIDObject tests then turn to
// the identifier itself: comparison, text form and its link to the store. The dot is three bytes
// in UTF-8, written as escapes here.
const std::string kDot = "\xE2\x80\xA2";  // "•"

TEST(ddIDInterning, UserIdentifiersCountUpAndAreShared) {
    auto dd = ddDepot::make();
    auto title = dd->asID("Title");
    auto hero = dd->asID("Hero");
    // Stops the test on a null identifier, since the lines below dereference both.
    ASSERT_TRUE(title && hero);
    EXPECT_EQ(title->no(), 1);
    EXPECT_EQ(hero->no(), 2);
    EXPECT_EQ(dd->asID("Title"), title);
    EXPECT_EQ(dd->asIDuser("Hero"), hero);
    // nextID gives the last user number handed out, not the coming one: it is 2 here, and the next
    // new name gets 3.
    EXPECT_EQ(dd->nextID(), 2);
    // A null name gives no identifier and uses up no number, so the blank name below still gets 3.
    EXPECT_EQ(dd->asID(nullptr), nullptr);
    // The empty text is an ordinary name.
    auto blank = dd->asID("");
    EXPECT_EQ(blank->no(), 3);
    EXPECT_TRUE(dd->isValidName(""));
    // A number given as a name is turned into text.
    EXPECT_EQ(dd->asID(42)->nm(), "42");
}

TEST(ddIDInterning, SystemIdentifiersCarryTheDotAndCountDown) {
    auto dd = ddDepot::make();
    auto cls = dd->asIDsystem("CLASS");
    EXPECT_EQ(cls->no(), -1);
    EXPECT_EQ(cls->nm(), kDot + "CLASS");
    EXPECT_EQ(cls->name(), "CLASS");
    EXPECT_TRUE(cls->isSystem());
    EXPECT_EQ(dd->asSYSID("CLASS"), cls);
    // toID takes the text as it stands, and the bare word is not a stored name; only the form with
    // the dot is found.
    EXPECT_EQ(dd->toID("CLASS"), nullptr);
    EXPECT_EQ(dd->toID(kDot + "CLASS"), cls);
    EXPECT_EQ(dd->toID(-1), cls);
    EXPECT_TRUE(dd->isValidName(kDot + "CLASS"));
    EXPECT_FALSE(dd->isValidName("CLASS"));
    EXPECT_EQ(dd->toNAME(cls), kDot + "CLASS");
    // A user identifier may carry the same visible name: it is another name.
    auto userClass = dd->asID("CLASS");
    // Number 1 shows that the system identifier above took nothing from the user count.
    EXPECT_EQ(userClass->no(), 1);
    EXPECT_NE(userClass, cls);
    // asID of a stored system name finds the system identifier, whatever its sign.
    EXPECT_EQ(dd->asID(kDot + "CLASS"), cls);
}

TEST(ddIDInterning, AnonymousSystemIdentifiersAreAlwaysNew) {
    auto dd = ddDepot::make();
    // With no name there is nothing to find again, so each such call makes a new identifier.
    auto a = dd->asIDsystem(nullptr);
    auto b = dd->asIDsystem(nullptr);
    EXPECT_EQ(a->no(), -1);
    EXPECT_EQ(b->no(), -2);
    // No dot is put before a missing name; the stored name is simply empty.
    EXPECT_EQ(a->nm(), "");
    EXPECT_EQ(b->name(), "");
    EXPECT_FALSE(dd->isValidName(""));
    EXPECT_EQ(dd->toID(-2), b);
    // Anonymous identifiers are entered by number only, so two of them leave the names at 0 and
    // the numbers at 2.
    EXPECT_EQ(dd->nameCount(), 0u);
    EXPECT_EQ(dd->numberCount(), 2u);
    // Named and anonymous system identifiers share one countdown: after -1 and -2 comes -3.
    EXPECT_EQ(dd->asIDsystem("X")->no(), -3);
}

TEST(ddIDInterning, NamesCompareWithoutRegardToCase) {
    // The card sheets read a key under one spelling and write it under another.
    auto dd = ddDepot::make();
    auto a = dd->asID("LiDB-ID");
    EXPECT_EQ(dd->asID("liDB-ID"), a);
    EXPECT_EQ(dd->toID("LIDB-ID"), a);
    EXPECT_EQ(a->nm(), "LiDB-ID");  // the name as first given is kept
    // Folding case reaches beyond ASCII: É and é differ in their UTF-8 bytes and still match.
    auto e = dd->asIDsystem("Été");
    EXPECT_EQ(dd->asIDsystem("éTÉ"), e);
    EXPECT_TRUE(dd->isValidName(kDot + "ÉTÉ"));
    // A plain ASCII system name likewise, found by its stored spelling too.
    auto v = dd->asIDsystem("VALUE_MINDIM");
    EXPECT_EQ(dd->asIDsystem("value_Mindim"), v);
    EXPECT_EQ(dd->toID(kDot + "Value_mindim"), v);
    EXPECT_EQ(v->nm(), kDot + "VALUE_MINDIM");
    // Asking again under another spelling used up no number: one user identifier and two system
    // ones leave the counters at 1 and -2.
    EXPECT_EQ(dd->nextID(), 1);
    EXPECT_EQ(dd->nextSYSID(), -2);
}

TEST(ddIDInterning, ToIDOnlyLooksUp) {
    auto dd = ddDepot::make();
    auto other = ddDepot::make();
    auto t = dd->asID("Title");
    // This one has number 1 in its own store, just as "Title" has in dd. Getting it back unchanged
    // below shows that it is not exchanged for the identifier with the same number here.
    auto foreign = other->asID("Foreign");
    struct Case {
        const char* what;
        plat::Variant value;
        ddIDRef expected;
    } cases[] = {
        {"nil", plat::Variant(), nullptr},
        {"known name", plat::Variant("Title"), t},
        {"unknown name", plat::Variant("Nope"), nullptr},
        {"known number", plat::Variant(1), t},
        {"unknown number", plat::Variant(5), nullptr},
        {"double", plat::Variant(1.0), nullptr},
        {"64-bit number", plat::Variant(int64_t(1) << 40), nullptr},
        {"boolean", plat::Variant(true), nullptr},
        {"identifier of another store", plat::Variant(foreign), foreign},
    };
    for (const auto& c : cases) EXPECT_EQ(dd->toID(c.value), c.expected) << c.what;
    // The unknown name and numbers were not entered: the counter and the number of names stand as
    // they did after "Title".
    EXPECT_EQ(dd->nextID(), 1);
    EXPECT_EQ(dd->nameCount(), 1u);
}

TEST(ddIDInterning, ValidNumbers) {
    auto dd = ddDepot::make();
    dd->asID("A");
    EXPECT_TRUE(dd->isValidNo(1));
    EXPECT_FALSE(dd->isValidNo(2));
    EXPECT_FALSE(dd->isValidNo(0));
    EXPECT_TRUE(dd->isValidNo(-77));  // every negative number
}

TEST(ddIDRename, RenameKeepsTheNumber) {
    auto dd = ddDepot::make();
    auto t = dd->asID("Title");
    // The identifier object itself is changed, so t shows the new name without being fetched
    // again.
    ASSERT_TRUE(dd->directChangeID("Hero", t));
    EXPECT_FALSE(dd->isValidName("Title"));
    EXPECT_TRUE(dd->isValidName("Hero"));
    EXPECT_EQ(t->no(), 1);
    EXPECT_EQ(t->nm(), "Hero");
    EXPECT_EQ(dd->asID("Hero"), t);
    // A change of case only is a rename too.
    ASSERT_TRUE(dd->directChangeID("HERO", t));
    EXPECT_EQ(t->nm(), "HERO");
    EXPECT_EQ(t->no(), 1);
    // The old name leaves the table as the new one enters, even when the two differ only in case.
    EXPECT_EQ(dd->nameCount(), 1u);
}

TEST(ddIDRename, RenameOntoAnExistingNameMerges) {
    auto dd = ddDepot::make();
    auto t = dd->asID("Title");
    // These take numbers 2 to 6, so "Hero" gets 7, well apart from the 1 of "Title".
    for (int i = 2; i <= 6; ++i) dd->asID("n" + std::to_string(i));
    auto hero = dd->asID("Hero");
    ASSERT_EQ(hero->no(), 7);
    auto p = dd->asIDsystem("P");
    // Added while t still has number 1, to show below that the merge carries existing records
    // along.
    int32_t r = dd->directAdd(t, p, 1);
    // "hero" matches the existing "Hero", so this is a merge: t takes over number 7 and the
    // spelling already stored, not the one given here.
    ASSERT_TRUE(dd->directChangeID("hero", t));
    EXPECT_EQ(t->no(), 7);
    EXPECT_EQ(t->nm(), "Hero");
    // Two objects remain for one identity, so after a merge comparing references says different
    // where operator_compare says equal.
    EXPECT_NE(t, hero);
    EXPECT_EQ(t->operator_compare(hero), 0);
    EXPECT_FALSE(dd->isValidNo(1));
    EXPECT_EQ(dd->toID(1), nullptr);
    EXPECT_FALSE(dd->isValidName("Title"));
    // The record written with the old identifier now belongs to the merged identity.
    auto found = ddRef::make();
    EXPECT_EQ(dd->search(nullptr, found, hero, 0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(found->subsetAt(0), r);
    // Nothing is left under the old number 1.
    EXPECT_EQ(dd->search(nullptr, nullptr, 1, 0, nullptr, 0, nullptr), 0);
}

TEST(ddIDRename, RefusedCases) {
    auto dd = ddDepot::make();
    auto other = ddDepot::make();
    auto sys = dd->asIDsystem("S");
    // Names this store and has a number, but was never entered in its tables, and that is enough
    // for a rename to be refused.
    auto stray = ddID::make(dd.get(), 9, "Stray");  // never interned
    auto foreign = other->asID("F");
    EXPECT_FALSE(dd->directChangeID("X", sys));
    EXPECT_FALSE(dd->directChangeID("X", stray));
    EXPECT_FALSE(dd->directChangeID("X", foreign));
    // A refused rename leaves no trace of the new name.
    EXPECT_FALSE(dd->isValidName("X"));
    EXPECT_EQ(sys->nm(), "\xE2\x80\xA2S");
    // A null identifier throws, unlike the refusals above, which return false.
    EXPECT_THROW(dd->directChangeID("X", nullptr), NilObjectException);
}

TEST(ddIDObject, ComparisonAndText) {
    auto dd = ddDepot::make();
    // seven1 and seven2 share a number but not a name, to show that the number alone decides.
    ddID seven1(dd, 7), seven2(dd, 7, "other"), eight(dd, 8);
    auto s2 = std::make_shared<ddID>(seven2);
    auto e = std::make_shared<ddID>(eight);
    EXPECT_EQ(seven1.operator_compare(s2), 0);
    EXPECT_EQ(seven1.operator_compare(e), -1);
    // 7 against 8 and 8 against 7 both give -1, so the result tells equal from different and can't
    // be used for sorting.
    EXPECT_EQ(eight.operator_compare(std::make_shared<ddID>(seven1)), -1);
    // A null reference counts as different and does not throw.
    EXPECT_EQ(seven1.operator_compare(ddIDRef()), -1);
    EXPECT_EQ(seven1.operator_compare(7), 0);
    EXPECT_EQ(seven1.operator_compare(8), -1);

    // The literal is split because a hex escape takes in every hex digit that follows, and the C
    // of "CLASS" would be read as part of it.
    ddID sys(dd, -3, "\xE2\x80\xA2" "CLASS");
    EXPECT_EQ(sys.name(), "CLASS");
    EXPECT_TRUE(sys.isSystem());
    // The dump shows the stored name with its dot, where name() leaves the dot out.
    EXPECT_EQ(sys.serializeDUMP(), "<-3:\xE2\x80\xA2" "CLASS>");
    ddID zon(dd, 4, "zon1");
    EXPECT_EQ(zon.name(), "zon1");
    EXPECT_FALSE(zon.isSystem());
    EXPECT_EQ(ddID(dd, 12, "CLASS").operator_convert(), "<12:CLASS>");

    ddID empty;
    EXPECT_EQ(empty.no(), 0);
    EXPECT_EQ(empty.dd(), nullptr);
    EXPECT_EQ(empty.operator_convert(), "<0:>");

    // Takes over number, name and store link alike, as the three checks below show.
    empty.becomes(std::make_shared<ddID>(sys));
    EXPECT_EQ(empty.operator_compare(std::make_shared<ddID>(sys)), 0);
    EXPECT_EQ(empty.serializeDUMP(), sys.serializeDUMP());
    EXPECT_EQ(empty.dd(), dd);
}

TEST(ddIDObject, StoredValueContract) {
    auto dd = ddDepot::make();
    ddID id;
    EXPECT_EQ(id.serializTYP(), -1);
    // Reading sets the number and the store, and serializeVALUE gives that same number back.
    id.serializeREAD(dd.get(), 5, nullptr);
    EXPECT_EQ(id.no(), 5);
    EXPECT_EQ(id.serializeVALUE(), 5);
    EXPECT_TRUE(id.belongsTo(dd.get()));
}

TEST(ddIDObject, OutlivesItsStore) {
    // Declared outside the block so that it outlives dd, the store's owner there.
    ddIDRef id;
    {
        auto dd = ddDepot::make();
        id = dd->asID("Orphan");
    }
    // The identifier does not keep its store alive: once the store is gone dd() gives null, while
    // the name is still there to read.
    EXPECT_EQ(id->dd(), nullptr);
    EXPECT_EQ(id->nm(), "Orphan");
}

}  // namespace
