// Object lists and layered lists: order, layers, draw order, dumps.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace docframeTest {
namespace {

// Checks the plain and the layered object lists. A layered list keeps each object twice: in a main
// list, whose order is that of insertion, and in the layer given by its category, which decides
// the drawing order. Every change must keep the two in step. Test objects note their names in a
// shared record when drawn, and the tests compare that record with the expected order.
class ObjectLists : public DocframeFixture {
protected:
    void SetUp() override {
        DocframeFixture::SetUp();
        // The record is shared by the tests and would otherwise still hold names drawn by an
        // earlier one.
        drawOrder().clear();
    }
    std::vector<std::string> names(const uiList& l) {
        std::vector<std::string> n;
        for (const auto& sp : l.spList) n.push_back(std::dynamic_pointer_cast<TestObject>(sp)->name);
        return n;
    }
};

TEST_F(ObjectLists, LayersDrawFromTheLowestAndKeepTheMainOrder) {
    auto list = kivListLayered::make();
    auto c3 = TestObject::make("3", 3), c1 = TestObject::make("1", 1), c2 = TestObject::make("2", 2);
    list->add(c3);
    list->add(c1);
    list->add(c2);
    // Adding an object that is already there changes nothing, even through addBlindly: "1" appears
    // once in the main list and once in its layer.
    list->add(c1);
    list->addBlindly(c1);
    EXPECT_EQ(names(*list), (std::vector<std::string>{"3", "1", "2"}));
    list->draw(nullptr, nullptr, nullptr);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"1", "2", "3"}));  // the last drawn is hit
    // Layers are numbered from 0 and made up to the highest category used, so category 3 gives
    // four layers, with layer 0 empty.
    EXPECT_EQ(list->layerCount(), 4);
    EXPECT_EQ(list->layer(1)->spList.size(), 1u);

    auto high = TestObject::make("high", 150), low = TestObject::make("low", -3);
    list->add(high);
    list->add(low);
    // Categories are held within 0 to 99: 150 lands in layer 99 and -3 in layer 0. has returns a
    // position, here 0 for the first place, and -1 when the object is absent, so it must not be
    // read as a boolean.
    EXPECT_EQ(list->layer(99)->has(high), 0);
    EXPECT_EQ(list->layer(0)->has(low), 0);
    EXPECT_EQ(list->layerCount(), 100);
}

TEST_F(ObjectLists, InsertFrontAndRemoval) {
    auto list = kivListLayered::make();
    auto a = TestObject::make("a", 1), b = TestObject::make("b", 1), top = TestObject::make("top", 2);
    list->add(a);
    list->add(top);
    // The index applies to the main list only; within its layer the object goes last, whatever the
    // index.
    list->insert(0, b);
    EXPECT_EQ(names(*list), (std::vector<std::string>{"b", "a", "top"}));
    EXPECT_EQ(names(*list->layer(1)), (std::vector<std::string>{"a", "b"}));  // last in its layer
    // An index past the end, here 10 for three objects, appends.
    list->insert(10, TestObject::make("end", 1));
    EXPECT_EQ(names(*list).back(), "end");

    // To the front: above its layer, still under a higher layer.
    list->orderToFrontInList(a);
    EXPECT_EQ(names(*list).back(), "a");
    EXPECT_EQ(names(*list->layer(1)).back(), "a");
    drawOrder().clear();
    // "a" is now last in the main list, yet "top" is drawn after it, because layer 2 comes after
    // layer 1.
    list->draw(nullptr, nullptr, nullptr);
    EXPECT_EQ(drawOrder().back(), "top");

    // The selection's order, only objects of the list.
    auto plain = kivList::make();
    auto x = TestObject::make("x"), y = TestObject::make("y"), z = TestObject::make("z");
    for (auto& o : {x, y, z}) plain->add(o);
    auto sel = kivList::make();
    sel->add(TestObject::make("stranger"));
    sel->add(x);
    sel->add(y);
    // The stranger is ignored; x and then y move to the end in the selection's order, turning x,
    // y, z into z, x, y.
    plain->orderToFront(sel);
    EXPECT_EQ(names(*plain), (std::vector<std::string>{"z", "x", "y"}));

    list->remove(b);
    EXPECT_EQ(list->layer(1)->has(b), -1);
    // By now the main list is top, end, a: "b" is gone and "a" was moved to the end, so index 0 is
    // "top".
    list->removeBlindly(0);  // "top", from its layer too
    EXPECT_TRUE(list->layer(2)->spList.empty());
    EXPECT_GE(list->layer(1)->has(a), 0);
    auto alone = TestObject::make("alone", 7);
    // "alone" was not in the list: it is added as the others go, and its category 7 extends the
    // layers to 0 through 7.
    list->removeAllBut(alone);
    EXPECT_EQ(names(*list), std::vector<std::string>{"alone"});
    EXPECT_EQ(names(*list->layer(7)), std::vector<std::string>{"alone"});
    EXPECT_TRUE(list->layer(1)->spList.empty());
    // A bare sprite is not kept, so this empties the list. uBound is then -1 and getObj(0) gives
    // null instead of failing.
    list->removeAllBut(std::make_shared<uiSprite>());
    EXPECT_EQ(list->uBound(), -1);
    EXPECT_EQ(list->getObj(0), nullptr);
    EXPECT_EQ(list->layerCount(), 8);  // the layers stay

    auto two = kivListLayered::make(), four = kivListLayered::make();
    two->add(TestObject::make("t", 1));
    four->add(TestObject::make("f", 3));
    // The layers are taken over along with the objects: the two layers of the target become the
    // four of the source.
    two->becomes(four);
    EXPECT_EQ(two->layerCount(), 4);
    EXPECT_EQ(names(*two->layer(3)), std::vector<std::string>{"f"});
}

TEST_F(ObjectLists, DumpLines) {
    auto store = ddDepot::make();
    auto list = kivListLayered::make();
    auto a = TestObject::make("a", 0), b = TestObject::make("b", 1), c = TestObject::make("c", 1);
    for (auto& o : {a, b, c}) {
        // The dump prints identifiers, so each object needs one first.
        o->setPID(store->asID(o->name));
        list->add(o);
    }
    TraceCatcher traces;
    list->dump("  ");
    const std::string na = a->myName(), nb = b->myName(), nc = c->myName();
    // The indent is doubled for the objects, and the closing CONTENT line has none. TOT=2 for
    // three objects is the last index, not the count.
    EXPECT_EQ(traces.lines, (std::vector<std::string>{
                                "  <dump of kivview.LAYERS:>", "  <LAYER 0>", "    " + na, "  <LAYER 1>", "    " + nb,
                                "    " + nc, "  <end>",
                                "CONTENT pure:[" + a->pID()->serializeDUMP() + ", " + b->pID()->serializeDUMP() + ", " +
                                    c->pID()->serializeDUMP() + ", ]  TOT=2"}));
    traces.lines.clear();
    list->dumpContent(true);
    EXPECT_EQ(traces.lines, (std::vector<std::string>{"<dump of kivview.CONTENT:>", "      " + na, "      " + nb,
                                                      "      " + nc, "<end>"}));
    traces.lines.clear();
    auto plain = kivList::make();
    plain->add(a);
    plain->dump("-");
    EXPECT_EQ(traces.lines, (std::vector<std::string>{"-<dump of kivview.CONTENT:>", "--" + na, "-<end>"}));
}

TEST_F(ObjectLists, IdentifierListsAndCommonBounds) {
    auto store = ddDepot::make();
    auto list = kivList::make();
    auto a = TestObject::make("a", 0, 0, 0, 10, 10), b = TestObject::make("b", 0, 20, -5, 10, 10),
         c = TestObject::make("c", 0, 5, 30, 1, 1);
    a->setPID(store->asID("a"));
    c->setPID(store->asID("c"));
    for (auto& o : {a, b, c}) list->add(o);
    auto ids = ddArray::make();
    // A leftover value, to show that filling replaces the old contents instead of appending to
    // them.
    ids->append(77);
    // "b" has no identity. With false it is left out; with true it gives a 0, so that positions in
    // the two lists still match.
    kiv::fillIDlist(ids, list, false);
    EXPECT_EQ(ids->a, (std::vector<int32_t>{a->pID()->no(), c->pID()->no()}));
    kiv::fillIDlist(ids, list, true);
    EXPECT_EQ(ids->a, (std::vector<int32_t>{a->pID()->no(), 0, c->pID()->no()}));

    // No objects give an undefined rectangle, not one of zero size at the origin.
    EXPECT_TRUE(kiv::getMinBoundsOf(kivList::make())->undefined());
    auto one = kivList::make();
    one->add(a);
    EXPECT_EQ(kiv::getMinBoundsOf(one)->toStr(), bRect::make(0, 0, 10, 10)->toStr());
    auto two = kivList::make();
    two->add(a);
    two->add(b);
    // "a" spans 0 to 10 both ways, "b" spans 20 to 30 across and -5 to 5 down. Together that is 0
    // to 30 and -5 to 10, hence width 30 and height 15.
    EXPECT_EQ(kiv::getMinBoundsOf(two)->toStr(), bRect::make(0, -5, 30, 15)->toStr());
}

}  // namespace
}  // namespace docframeTest
