// The view's selection and content list, as one table of cases over a view
// of three objects a, b, c (c refuses selection unless a case says not) and
// an object n nested in b.
#include <gtest/gtest.h>

#include <functional>

#include "ViewTestSupport.h"

namespace docframeTest {
namespace {

// Runs operations on a view's selection and content and compares three results: the order of the
// content, the order of the selection list, and the mark each object carries itself. List and
// marks are checked apart because some operations leave them different. The table rebuilds the
// whole fixture for every case, so no case sees what an earlier one did. A second test covers
// which object answers for another, and how objects get identifiers in the document's store.
class Selection : public ViewFixture {
public:
    void SetUp() override {
        ViewFixture::SetUp();
        for (auto& o : {a, b, c}) view->contentObjectInsert(o, -1);
        // The nested object only gets b as its container and is not inserted, so it never shows in
        // the content; the view reaches it through b.
        nested->setContainer(b);
    }
    std::string names(const kivListRef& l) {
        std::string s;
        // uBound() is the last index, so an empty list gives an empty string. The cast expects
        // test objects only: another class would give a null pointer here.
        for (int32_t i = 0; i <= l->uBound(); ++i) s += std::dynamic_pointer_cast<TestObject>(l->getObj(i))->name;
        return s;
    }
    // One place for each of a, b and c in this fixed order, whether or not the object is still in
    // the content: "a-c" means that b is unmarked.
    std::string marks() {
        std::string s;
        for (auto& o : {a, b, c}) s += o->selected() ? o->name : "-";
        return s;
    }
    TestObjectRef a = TestObject::make("a"), b = TestObject::make("b"), c = TestObject::make("c");
    // The stranger is left out of SetUp, so a case can use it as an object the view doesn't know
    // or as a new one to insert.
    TestObjectRef nested = TestObject::make("n"), stranger = TestObject::make("s");
};

TEST_F(Selection, OperationsOnTheSelectionAndTheContent) {
    struct Case {
        const char* name;
        std::function<void(Selection&)> act;
        const char* content;
        const char* selection;
        const char* marks;
    };
    // Makes the event when the case runs, since the fixture it comes from is rebuilt just before.
    auto ev = [](Selection& t) { return t.event(); };
    const Case cases[] = {
        {"add twice keeps one entry", [](Selection& t) { t.view->selectAdd(t.a); t.view->selectAdd(t.a); }, "abc", "a", "a--"},
        {"add of a nested object adds its holder", [](Selection& t) { t.view->selectAdd(t.nested); }, "abc", "b", "-b-"},
        {"add of a refusing object changes nothing",
         [](Selection& t) { t.c->dontSelect = true; t.view->selectAdd(t.c); }, "abc", "", "---"},
        {"add of an object outside the view changes nothing", [](Selection& t) { t.view->selectAdd(t.stranger); }, "abc", "", "---"},
        {"add alone of the only selected one clears the other marks",
         [](Selection& t) { t.view->selectAdd(t.a); t.b->isSelected = true; t.view->selectAddAlone(t.a); }, "abc", "a", "a--"},
        {"add alone replaces", [](Selection& t) { t.view->selectAdd(t.a); t.view->selectAddAlone(t.b); }, "abc", "b", "-b-"},
        {"add alone of a refusing object empties",
         [](Selection& t) { t.view->selectAdd(t.a); t.c->dontSelect = true; t.view->selectAddAlone(t.c); }, "abc", "", "---"},
        {"add alone of nothing only clears the marks",
         [](Selection& t) { t.view->selectAdd(t.a); t.view->selectAddAlone(nullptr); }, "abc", "a", "---"},
        {"all skips refusing objects", [ev](Selection& t) { t.c->dontSelect = true; t.view->selectAll(ev(t)); }, "abc", "ab", "ab-"},
        {"all of refusing objects is empty",
         [ev](Selection& t) { for (auto& o : {t.a, t.b, t.c}) o->dontSelect = true; t.view->selectAll(ev(t)); }, "abc", "", "---"},
        {"clear", [ev](Selection& t) { t.view->selectAll(ev(t)); t.view->selectClear(ev(t)); }, "abc", "", "---"},
        {"remove", [ev](Selection& t) { t.view->selectAll(ev(t)); t.view->selectRemove(t.nested); }, "abc", "ac", "a-c"},
        {"replace lists a refusing object unmarked",
         [](Selection& t) {
             // Replacing takes the list as given: c is listed though it refuses selection, but
             // only a gets a mark, and b, selected before, loses its own. Hence "ca" against
             // "a--".
             t.c->dontSelect = true;
             auto l = kivList::make();
             l->add(t.c);
             l->add(t.a);
             t.view->selectAdd(t.b);
             t.view->selectReplace(l);
         },
         "abc", "ca", "a--"},
        {"replace by the selection itself keeps it",
         [](Selection& t) { t.view->selectAdd(t.b); t.view->selectReplace(t.view->selection); }, "abc", "b", "-b-"},
        {"to front keeps the list's order",
         [](Selection& t) {
             // The end of the content is its front. From "abc" the listed b and a move to the end
             // in the list's order, b first, which gives "cba".
             auto l = kivList::make();
             l->add(t.b);
             l->add(t.a);
             t.view->selectionToFront(l);
         },
         "cba", "", "---"},
        {"insert at -1 appends", [](Selection& t) { EXPECT_EQ(t.view->contentObjectInsert(t.stranger, -1), 3); }, "abcs", "", "---"},
        {"insert at 0 goes behind", [](Selection& t) { EXPECT_EQ(t.view->contentObjectInsert(t.stranger, 0), 0); }, "sabc", "", "---"},
        {"insert at 10 appends and answers 10",
         [](Selection& t) { EXPECT_EQ(t.view->contentObjectInsert(t.stranger, 10), 10); }, "abcs", "", "---"},
        {"insert of a present object adds nothing",
         [](Selection& t) {
             // The answer is 2, the last index of the content, and not a's own place 0. Asking for
             // place 0 doesn't move b either: an object already there stays where it is.
             EXPECT_EQ(t.view->contentObjectInsert(t.a, -1), 2);
             t.view->contentObjectInsert(t.b, 0);
         },
         "abc", "", "---"},
        {"insert there moves", [](Selection& t) { t.view->contentObjectInsertThere(t.stranger, 7, 8, -1); EXPECT_EQ(t.stranger->loc->x, 7); }, "abcs", "", "---"},
        {"remove from the content keeps the selection",
         [](Selection& t) { t.view->selectAdd(t.a); t.view->contentObjectRemove(t.a); t.view->contentObjectRemove(t.stranger); }, "bc", "a", "a--"},
        {"reorder", [](Selection& t) { t.view->contentObjectReorder(t.c, 0); }, "cab", "", "---"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // A fresh view of fresh objects for every case.
        TearDown();
        // The new objects must exist before SetUp, which inserts whatever a, b and c point to. The
        // TearDown above ends the previous fixture, and the one the test framework runs at the end
        // closes the last case, so the calls stay paired.
        a = TestObject::make("a"), b = TestObject::make("b"), c = TestObject::make("c");
        nested = TestObject::make("n"), stranger = TestObject::make("s");
        SetUp();
        cs.act(*this);
        EXPECT_EQ(names(view->content), cs.content);
        EXPECT_EQ(names(view->selection), cs.selection);
        EXPECT_EQ(marks(), cs.marks);
    }
}

TEST_F(Selection, ResponsibleObjectsAndNewIdentities) {
    // An object of the content answers for itself, a nested one is answered for by its holder, and
    // an object outside the view gives null.
    EXPECT_EQ(view->respConcerned(a), a);
    EXPECT_EQ(view->respConcerned(nested), b);
    EXPECT_EQ(view->respConcerned(stranger), nullptr);
    EXPECT_EQ(view->respConcerned(nullptr), nullptr);
    EXPECT_TRUE(view->isThisObjectSelectable(nullptr, std::make_shared<uiEditor>()));
    c->dontSelect = true;
    EXPECT_FALSE(view->isThisObjectSelectable(c, nullptr));
    // A null object is refused with an exception, unlike in selectAddAlone, which accepts one.
    EXPECT_THROW(view->contentObjectInsert(nullptr, -1), plat::NilObjectException);

    // Every inserted object is the view's, with an identifier of its store.
    ASSERT_TRUE(a->pID());
    EXPECT_TRUE(a->pID()->belongsTo(doc->depot.get()));
    EXPECT_EQ(a->view(), view);
    EXPECT_TRUE(a->CLKID);
    // With a view the object takes the focus (the view brings it into sight).
    view->width = 800;
    view->height = 600;
    // At x 2000 the object lies beyond the right edge of an 800 wide view, so taking the focus has
    // to scroll the content to the left, which makes sx negative.
    a->moveTo(2000, 100);
    EXPECT_TRUE(a->focusGetting(event()));
    EXPECT_LT(view->ctx->sx, 0);
    ddIDRef before = a->pID();
    // An identifier that already belongs to this document's store is kept, so calling this again
    // on the view's own object changes nothing.
    view->newIDforObject(a);
    EXPECT_EQ(a->pID(), before);

    // An object of another document is re-identified here.
    auto other = ddDepot::make();
    // The stranger gets an identifier of a second store, so the view has to notice that it belongs
    // elsewhere.
    stranger->setPID(other->asID("elsewhere"));
    TraceCatcher traces;
    view->newIDforObject(stranger);
    EXPECT_TRUE(traces.has("WARNING this kivObject COMES FROM ANOTHER DOCUMENT!!!"));
    EXPECT_TRUE(stranger->pID()->belongsTo(doc->depot.get()));
    // The change reaches the other store as well: its first record, numbered 1, is dead
    // afterwards.
    EXPECT_TRUE(other->isDead(1));
}

}  // namespace
}  // namespace docframeTest
