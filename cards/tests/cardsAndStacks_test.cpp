// Cards and stacks: loading from the store, the lists refreshed at the save,
// lookups by name, copies, containers and the dumps.
#include <gtest/gtest.h>

#include "CardsTestSupport.h"

namespace cardsTest {
namespace {

// Takes cards and stacks through a save and a new load, then compares the objects that come back
// and the list of numbers the store holds. A test builds objects, gets them identifiers from the
// view, in places writes contentID by hand, then calls reopened and reads the result with load or
// contentOf. The identifiers have to come before the save, because the stored list names fields
// and cards by number. The later tests stay in memory and check lookups, copies, container links
// and dumps.
class CardsAndStacks : public CardsFixture {
public:
    // A bound field of the view's store.
    template <class F>
    F bound(F f) {
        view->newIDforObject(f);
        return f;
    }
    // An object of the store whose only record is a class code.
    int32_t objectOfCode(const std::string& name, const std::string& code) {
        ddIDRef id = doc->depot->asID(plat::Variant(name));
        // With a class code and nothing else stored, a loader that meets this number has to decide
        // by the code alone whether it can make an object.
        doc->depot->directAdd(id, doc->depot->asIDsystem("CLASS"), plat::Variant(pClassID::make(code)));
        return id->no();
    }
    // The stored list under "CONTENT" of that object, read from the store.
    static std::vector<int32_t> contentOf(const ddDepotRef& store, int32_t number) {
        // Reads through the number without building a card or stack, so the check sees the list as
        // stored and not one that an object has refreshed.
        auto props = ddStuff::make();
        props->setGather(store->toID(plat::Variant(number)));
        auto list = props->at("CONTENT").objectAs<ddArray>();
        // A missing list and an empty one both come back as an empty vector, so a caller cannot
        // tell them apart here.
        return list ? list->a : std::vector<int32_t>{};
    }
    // A card of two text fields and a check box: tags "z3 desc", "z3 qua", "z6 fait".
    kivRecordRef card(const std::string& desc, const std::string& qua) {
        auto r = kivRecord::make();
        r->content->add(templateText("z3 desc", desc));
        r->content->add(templateText("z3 qua", qua));
        r->content->add(templateChoice("z6 fait", ""));
        return r;
    }
};

TEST_F(CardsAndStacks, ACardLoadsTheFieldsItsFactoryKnowsAndSavesOnlyThose) {
    auto picture = bound(templateImage("z3 pho"));
    const int32_t unknown = objectOfCode("odd", "zzzz");
    auto check = bound(templateChoice("z6 fait", "x"));
    auto r = bound(kivRecord::make());
    EXPECT_EQ(stored(r, "CLASS").objectAs<pClassID>()->k4, "mREC");
    // The card's content is still empty at this point, so whatever a later load finds comes from
    // these three numbers and not from fields held in memory.
    r->contentID->a = {picture->pID()->no(), unknown, check->pID()->no()};
    r->contentID->oups.reset();  // written as it stands

    auto store = reopened();
    auto back = load<kivRecord>(store, r->pID()->no());
    // uBound is the last index, so 1 means two fields out of three entries. The "zzzz" entry
    // leaves no hole: the check box, third in the list, is now at index 1.
    ASSERT_EQ(back->content->uBound(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<kivFldImage>(back->content->getObj(0)));
    auto box = std::dynamic_pointer_cast<kivFldChoice>(back->content->getObj(1));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->value(), "x");
    // The second reopening saves the loaded card, and its list is rewritten from the two fields it
    // really has. The order is kept and the unknown number is gone.
    EXPECT_EQ(contentOf(reopened(store), r->pID()->no()),
              (std::vector<int32_t>{picture->pID()->no(), check->pID()->no()}));
}

TEST_F(CardsAndStacks, ANewCardGivesItsFieldsIdentifiersAndListsThemAtTheSave) {
    auto r = card("tall", "brave");
    // One call for the card is enough: the loop below finds an identifier and the view on each of
    // its three fields, though none was passed to newIDforObject.
    view->newIDforObject(r);
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i <= r->content->uBound(); ++i) {
        kivObjectRef f = r->content->getObj(i);
        ASSERT_TRUE(f->pID());
        EXPECT_EQ(f->view(), view);
        // A text field may carry its click identifier on its value and not on itself, so either
        // place is accepted.
        EXPECT_TRUE(f->CLKID || std::dynamic_pointer_cast<kivFldText>(f)->myValue->CLKID);
        numbers.push_back(f->pID()->no());
    }
    // Giving identifiers does not fill the list. It is still empty here and gets its three numbers
    // at the save that reopened makes.
    EXPECT_TRUE(r->contentID->a.empty());
    auto store = reopened();
    EXPECT_EQ(contentOf(store, r->pID()->no()), numbers);
    auto back = load<kivRecord>(store, r->pID()->no());
    EXPECT_EQ(back->value("z3 qua"), "brave");
}

TEST_F(CardsAndStacks, AStackMakesACardOfEveryEntry) {
    auto full = bound(card("tall", "brave"));
    ddIDRef empty = doc->depot->asID(plat::Variant("nothing stored"));
    auto s = bound(kivStack::make());
    EXPECT_EQ(stored(s, "CLASS").objectAs<pClassID>()->k4, "mSTK");
    // Three kinds of entry: a complete card, the number 0, and an identifier under which nothing
    // is stored.
    s->contentID->a = {full->pID()->no(), 0, empty->no()};
    s->contentID->oups.reset();

    auto store = reopened();
    // Loaded from the document's own depot and not from the reopened copy, because the checks at
    // the end look at what loading and saving changed in that depot.
    auto back = load<kivStack>(doc->depot, s->pID()->no());
    // Unlike a card, which drops an entry it cannot make, a stack keeps one card per entry, so
    // three entries give a last index of 2.
    ASSERT_EQ(back->content->uBound(), 2);
    auto first = std::dynamic_pointer_cast<kivRecord>(back->content->getObj(0));
    EXPECT_EQ(first->content->uBound(), 2);
    EXPECT_EQ(back->value("z3 desc"), "tall");
    // The entry 0: a card without identifier.
    auto none = std::dynamic_pointer_cast<kivRecord>(back->content->getObj(1));
    EXPECT_FALSE(none->pID());
    // The identifier with nothing stored: an empty card, now stored as one.
    auto blank = std::dynamic_pointer_cast<kivRecord>(back->content->getObj(2));
    ASSERT_TRUE(blank->pID());
    EXPECT_EQ(blank->content->uBound(), -1);
    EXPECT_EQ(stored(blank, "CLASS").objectAs<pClassID>()->k4, "mREC");
    EXPECT_TRUE(stored(blank, "CONTENT").objectAs<ddArray>());
    // The save leaves the card without identifier out.
    EXPECT_EQ(contentOf(reopened(), s->pID()->no()), (std::vector<int32_t>{full->pID()->no(), empty->no()}));
    (void)store;
}

TEST_F(CardsAndStacks, LookupsTakeTheFirstFieldThatAnswers) {
    auto r = kivRecord::make();
    r->content->add(templateText("z3 desc", ""));
    r->content->add(templateText("z3 desc", "tall"));
    // The first field answers to the name, so its empty text is the result and the search does not
    // go on to "tall".
    EXPECT_EQ(r->value("z3 desc"), "");
    EXPECT_EQ(r->value(globDrel::MU("z3 desc")), "");
    EXPECT_EQ(r->findField("z3 desc"), r->content->getObj(0));
    // Writing follows the same rule as reading: the first matching field changes and the second
    // keeps "tall".
    r->setValue("z3 desc", "thin");
    EXPECT_EQ(r->value("z3 desc"), "thin");
    EXPECT_EQ(std::static_pointer_cast<kivField>(r->content->getObj(1))->value(), "tall");
    r->setValue("z3 aim", "cats");  // no field answers
    EXPECT_EQ(r->value("z3 aim"), "");
    EXPECT_FALSE(r->findField("z3 aim"));

    auto s = kivStack::make();
    s->content->add(card("", "brave"));
    s->content->add(card("tall", ""));
    // Across cards an empty value does not end the search: the first card gives "" for "z3 desc",
    // so the second card's "tall" is returned.
    EXPECT_EQ(s->value("z3 desc"), "tall");
    EXPECT_EQ(s->value("z3 qua"), "brave");
    EXPECT_EQ(s->value("z3 aim"), "");
    // findField does not look at values, so it returns the first card's empty field where value
    // went on to the second card.
    EXPECT_EQ(s->findField("z3 desc"), std::static_pointer_cast<kivRecord>(s->content->getObj(0))->content->getObj(0));
    s->content = nullptr;
    EXPECT_EQ(s->value("z3 desc"), "");
    EXPECT_FALSE(s->findField("z3 desc"));
}

TEST_F(CardsAndStacks, ATemplateCopyEmptiesTheValuesAndACloneKeepsThem) {
    auto tpl = card("tall", "brave");
    tpl->bounds->becomes(5, 6, 70, 80);
    // The view is set so that the two kinds of copy can be told apart: cloneTemplate leaves it
    // out, clone carries it over.
    tpl->myView = view;
    auto fresh = tpl->cloneTemplate();
    ASSERT_EQ(fresh->content->uBound(), 2);
    for (int32_t i = 0; i <= 2; ++i) {
        auto a = std::static_pointer_cast<kivField>(tpl->content->getObj(i));
        auto b = std::static_pointer_cast<kivField>(fresh->content->getObj(i));
        EXPECT_NE(a, b);
        EXPECT_EQ(b->myTag->text, a->myTag->text);
        EXPECT_EQ(b->value(), "");
    }
    EXPECT_EQ(fresh->bounds->w(), 70);
    EXPECT_FALSE(fresh->pID());
    EXPECT_FALSE(fresh->view());
    EXPECT_FALSE(fresh->indexEditor);

    auto copy = std::static_pointer_cast<kivRecord>(tpl->clone());
    EXPECT_EQ(copy->value("z3 desc"), "tall");
    EXPECT_EQ(copy->view(), view);
    EXPECT_EQ(copy->bounds->h(), 80);
    // becomes puts the copies after the fields a card already has.
    auto more = card("short", "");
    more->becomes(tpl);
    // Three fields of its own and three copies make six, so the last index is 5. The first copy
    // stands at index 3.
    EXPECT_EQ(more->content->uBound(), 5);
    // The card's own field comes before the copies, so a lookup by name still finds "short" and
    // not the copied "tall".
    EXPECT_EQ(more->value("z3 desc"), "short");
    EXPECT_EQ(std::static_pointer_cast<kivField>(more->content->getObj(3))->value(), "tall");
}

TEST_F(CardsAndStacks, TheStackTiesItsCardsAndTheCardsTheirFields) {
    auto s = kivStack::make();
    auto a = card("tall", ""), b = card("", "");
    s->content->add(a);
    s->content->add(b);
    // The stack has no container itself, yet the call has to go down both levels: each card gets
    // the stack, and each field gets its card.
    s->setContainer(nullptr);
    EXPECT_FALSE(s->container());
    for (const auto& r : {a, b}) {
        EXPECT_EQ(r->container(), s);
        for (int32_t i = 0; i <= r->content->uBound(); ++i) EXPECT_EQ(r->content->getObj(i)->container(), r);
    }
    // A card cannot become its own container: the call is ignored and the link to the stack stays.
    a->setContainer(a);
    EXPECT_EQ(a->container(), s);
}

TEST_F(CardsAndStacks, TheStackDumpDoublesThePrefixAtEachLevel) {
    auto store = ddDepot::make();
    ddIDRef id;
    // Asks for new names until the store hands out number 5, so that the dump's first line is
    // known. The test on a null id lets the first round run, and 50 rounds bound the loop.
    for (int i = 0; i < 50 && (!id || id->no() < 5); ++i) id = store->asID(plat::Variant("n" + std::to_string(i)));
    ASSERT_EQ(id->no(), 5);
    auto s = kivStack::make();
    s->setPID(id);
    s->content->add(card("tall", ""));
    s->content->add(kivRecord::make());
    docframeTest::TraceCatcher lines;
    s->dump("x");
    // One line for the stack, one for the first card, three for its fields and one for the empty
    // card make six.
    ASSERT_EQ(lines.lines.size(), 6u);
    EXPECT_EQ(lines.lines[0], "x<5> QTY=2");
    EXPECT_EQ(lines.lines[1], "xx<none> QTY=3");
    // The prefix goes from "x" to "xx" for a card and "xxxx" for a field. The 14 characters
    // compared stop just after the tag's first letter.
    EXPECT_EQ(lines.lines[2].substr(0, 14), "xxxx<none>  (z");
    EXPECT_EQ(lines.lines[5], "xx<none> QTY=0");
}

}  // namespace
}  // namespace cardsTest
