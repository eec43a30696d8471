// The text field: its stored form through a saved and reopened store, its
// flags, its placing and its copies.
#include <gtest/gtest.h>

#include <string>

#include "CardsTestSupport.h"
#include "cards/LiDB.h"
#include "store/pPoint.h"
#include "storedtext/pTextPresenter.h"
#include "text/tests/LineExtent.h"

namespace cardsTest {
namespace {

// Checks the text field both through stores that are written and read back and directly on fields
// bound to no store. boundField() ties a template field to the view's store, which stored() and
// flagsOf() read; reloaded() writes and reopens that store and loads the field of the same number,
// so it returns a separate object. The flags are kept as booleans in the field and gathered into
// the stored list at a save, so a test must save before it reads them there.
class TextField : public CardsFixture {
public:
    // A field of a template, bound to the view's store.
    kivFldTextRef boundField(const std::string& tag = "z3 desc", const std::string& value = "tall") {
        // The 60 is the value's least height, found again as minDim->y; the number given on the
        // next line is what reloaded() looks the field up by.
        auto f = templateText(tag, value, 60);
        view->newIDforObject(f);
        return f;
    }
    std::vector<int32_t> flagsOf(const kivObjectRef& o) { return stored(o, "TXTFLDBOOLEANS").objectAs<ddArray>()->a; }
    // The field of that number in a store written and read back.
    kivFldTextRef reloaded(const kivObjectRef& f) { return load<kivFldText>(reopened(), f->pID()->no()); }
};

TEST_F(TextField, ABoundFieldStoresItsEightKeysAndItsFlagsAtTheSave) {
    auto f = boundField();
    EXPECT_TRUE(stored(f, "CLASS").objectAs<pClassID>());
    EXPECT_EQ(stored(f, "CLASS").objectAs<pClassID>()->k4, "mFDT");
    EXPECT_TRUE(stored(f, "POSITION").objectAs<pPoint>());
    EXPECT_TRUE(stored(f, "TXTFLDBOOLEANS").objectAs<ddArray>());
    EXPECT_TRUE(stored(f, "VALUE").objectAs<pTextPresenter>());
    EXPECT_TRUE(stored(f, "VALUE_MINDIM").objectAs<pPoint>());
    EXPECT_TRUE(stored(f, "LABEL").objectAs<pTextPresenter>());
    EXPECT_TRUE(stored(f, "LABEL_MINDIM").objectAs<pPoint>());
    EXPECT_EQ(stored(f, "LABELTAG").objectAs<pPlainString>()->text, "z3 desc");
    EXPECT_TRUE(flagsOf(f).empty());

    // The bound values are the stored objects themselves.
    EXPECT_EQ(f->loc, stored(f, "POSITION").objectAs<pPoint>());
    // Since field and store share these objects, moveTo() below changes the stored position with
    // no further step.
    EXPECT_EQ(f->myValue->src, stored(f, "VALUE").objectAs<pTextPresenter>());
    EXPECT_EQ(f->myTag, stored(f, "LABELTAG").objectAs<pPlainString>());

    f->autoSearch = true;
    f->moveTo(12, 34);
    // This must come before the flags are read: the save inside it turns the empty list into five
    // entries, with autoSearch as the fifth.
    auto back = reloaded(f);
    EXPECT_EQ(flagsOf(f), (std::vector<int32_t>{0, 0, 0, 0, 1}));
    EXPECT_TRUE(back->autoSearch);
    EXPECT_FALSE(back->dontEdit);
    EXPECT_EQ(back->value(), "tall");
    EXPECT_EQ(back->label(), globDrel::MU("z3 desc"));
    EXPECT_EQ(back->myTag->text, "z3 desc");
    EXPECT_EQ(back->loc->x, 12);
    EXPECT_EQ(back->loc->y, 34);
    EXPECT_EQ(back->myValue->minDim->y, 60);
}

// Any value but 0 reads as true and is written back as 1, so {2, -1, 0, 7, 0} becomes {1, 1, 0, 1,
// 0}. A short list is filled up with false: {0, 1} becomes {0, 1, 0, 0, 0}.
TEST_F(TextField, StoredFlagsAreReadAsTheyStandAndWrittenBackAsOnes) {
    struct Case {
        std::vector<int32_t> stored;
        bool dontEdit, dontSelect, clear, hidden, search;
        std::vector<int32_t> written;
    } cases[] = {
        {{1, 1, 0, 0, 0}, true, true, false, false, false, {1, 1, 0, 0, 0}},
        {{}, false, false, false, false, false, {0, 0, 0, 0, 0}},
        {{2, -1, 0, 7, 0}, true, true, false, true, false, {1, 1, 0, 1, 0}},
        {{0, 1}, false, true, false, false, false, {0, 1, 0, 0, 0}},  // a short list: the rest false
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stored));
        auto f = boundField();
        // The raw list is set behind the field's back while its own booleans are still false;
        // gathering them at the save would overwrite these values with zeros.
        f->dataID->a = c.stored;
        // Written as they are: the field is not told.
        f->dataID->oups.reset();
        auto store = reopened();
        auto back = load<kivFldText>(store, f->pID()->no());
        EXPECT_EQ(back->dontEdit, c.dontEdit);
        EXPECT_EQ(back->dontSelect, c.dontSelect);
        EXPECT_EQ(back->doClearUnderneath, c.clear);
        EXPECT_EQ(back->hidden, c.hidden);
        EXPECT_EQ(back->autoSearch, c.search);
        // Calls the gathering step directly, which shows what a save would write without going
        // through another store.
        back->prepareSerialize(back->dataID.get());
        EXPECT_EQ(back->dataID->a, c.written);
    }
}

TEST_F(TextField, AValueOfTheWrongClassGivesTheDefault) {
    auto f = boundField();
    auto damaged = plat::Variant(pPlainString::make("junk"));
    // Each key gets an object of a class it does not expect: a string for the position and the
    // flag list, then a point for the tag and the value.
    for (const char* key : {"POSITION", "TXTFLDBOOLEANS"}) f->stuff->setAt(key, damaged);
    for (const char* key : {"LABELTAG", "VALUE"}) f->stuff->setAt(key, plat::Variant(pPoint::make(1, 2)));
    auto back = reloaded(f);
    EXPECT_EQ(back->loc->x, 0);
    EXPECT_EQ(back->loc->y, 0);
    EXPECT_FALSE(back->dontEdit);
    EXPECT_EQ(back->myTag->text, "");
    EXPECT_EQ(back->value(), "");
    // The field works on live values of the right class from now on.
    EXPECT_EQ(back->loc, stored(back, "POSITION").objectAs<pPoint>());
    // The defaults have taken the place of the wrong objects in the store's values, so later
    // changes to the field are kept.
    EXPECT_EQ(back->dataID, stored(back, "TXTFLDBOOLEANS").objectAs<ddArray>());
}

TEST_F(TextField, TheOldCodeIsReadAsATextFieldAndKept) {
    auto f = boundField();
    f->stuff->setAt("CLASS", plat::Variant(pClassID::make("mFLD")));
    auto store = reopened();
    auto props = ddStuff::make();
    // The field is built by hand here, so that the stored CLASS value alone decides which class
    // the factory makes; pSTUFF() then binds it to the gathered values.
    props->setGather(store->toID(plat::Variant(f->pID()->no())));
    kivFieldRef back = LiDB::newField(props->at("CLASS").objectAs<pClassID>());
    ASSERT_TRUE(std::dynamic_pointer_cast<kivFldText>(back));
    back->pSTUFF(props);
    EXPECT_EQ(back->value(), "tall");
    EXPECT_EQ(back->myKind()->k4, "mFLD");
    auto again = ddStuff::make();
    // A second round of writing and reading proves that the old code survives a save and is not
    // replaced by "mFDT".
    auto twice = reopened(store);
    again->setGather(twice->toID(plat::Variant(f->pID()->no())));
    EXPECT_EQ(again->at("CLASS").objectAs<pClassID>()->k4, "mFLD");
}

TEST_F(TextField, TheFactoryKnowsFourCodesInAnyCase) {
    struct Case {
        const char* code;
        const char* kind;
    } cases[] = {{"mFDT", "text"}, {"MFDT", "text"}, {"mfld", "text"}, {"mFDI", "picture"}, {"mfdi", "picture"},
                 {"mFDC", "choice"}, {"MFDC", "choice"}, {"mREC", ""}, {"mFD", ""}, {"", ""}};
    for (const Case& c : cases) {
        kivFieldRef f = LiDB::newField(pClassID::make(c.code));
        // The choice is asked for first, so a choice field that also passes as a text field is
        // still named a choice.
        std::string kind = !f ? "" : std::dynamic_pointer_cast<kivFldChoice>(f) ? "choice"
                                 : std::dynamic_pointer_cast<kivFldText>(f)   ? "text"
                                 : std::dynamic_pointer_cast<kivFldImage>(f)  ? "picture"
                                                                             : "?";
        EXPECT_EQ(kind, c.kind) << c.code;
        if (f) {
            EXPECT_FALSE(f->pID());
        }
    }
    // A missing class identifier gives no field, just as an unknown code such as "mREC" does.
    EXPECT_FALSE(LiDB::newField(nullptr));
}

TEST_F(TextField, PlacingMovesTheValueAndTheLocationButNotTheLabel) {
    auto f = templateText("z3 desc", "tall", 60);
    f->moveAndResizeLabel(10, 50, 200, 0);
    // Kept so that the later moves of the value can be shown to leave the label where it was put.
    const double labelY = f->myLabel->topY;
    const double h = f->moveAndResize(10, 80, 200, 0);
    EXPECT_EQ(f->loc->x, 10);
    EXPECT_EQ(f->loc->y, 80);
    // The height returned is that of the bounds and is at least the 60 asked for in the template,
    // even for a single short word.
    EXPECT_GE(h, 60);
    EXPECT_EQ(h, f->bounds->h());
    EXPECT_EQ(f->myValue->loc->y, 80);

    f->moveTo(30, 120);
    EXPECT_EQ(f->loc->x, 30);
    EXPECT_EQ(f->myValue->loc->x, 30);
    // The bounds begin topA above the location, so a field moved to 120 does not have its upper
    // edge at 120.
    EXPECT_EQ(f->bounds->y(), 120 - f->myValue->topA);
    EXPECT_EQ(f->myLabel->topY, labelY);
    // The selection area takes in the label, which stayed above the value, and so reaches higher
    // than the bounds.
    EXPECT_LT(f->selectBounds->y(), f->bounds->y());

    f->dontShowLabel = true;
    // With the label not shown, the recalculated selection area shrinks to the place and height of
    // the bounds.
    f->recalcBounds();
    EXPECT_EQ(f->selectBounds->x(), f->bounds->x());
    EXPECT_EQ(f->selectBounds->y(), f->bounds->y());
    EXPECT_EQ(f->selectBounds->h(), f->bounds->h());
}

// A word longer than the field's line, typed without a space, is cut so
// that every piece ends inside the field.
TEST_F(TextField, AWordLongerThanTheLineEndsEveryPieceInsideTheField) {
    for (const double width : {200.0, 333.0}) {
        SCOPED_TRACE(width);
        auto f = templateText("z3 desc", "Un " + std::string(10000, 'm') + " fin", 60);
        f->moveAndResize(10, 80, width, 0);
        const textPresenterRef text = f->myValue->src;
        ASSERT_TRUE(text);
        ASSERT_GT(text->width, 0);
        // Makes sure the word really was cut into many lines; the overflow check below would prove
        // little on text that had not been wrapped.
        EXPECT_GT(textPresenter::presenterOf(*text->chops[0])->lnWRAP.size(), 10u);
        EXPECT_LE(texttest::lineOverflow(text), 0.01);
    }
}

TEST_F(TextField, ValuesCopiesAndTheDump) {
    // The last argument makes the field fixed: both dontEdit and dontSelect come out true.
    auto f = templateText("z3 desc", "tall\rthin", 60, true);
    EXPECT_EQ(f->value(), "tall\rthin");
    EXPECT_TRUE(f->dontEdit);
    EXPECT_TRUE(f->dontSelect);
    f->setValue("abc");
    EXPECT_EQ(f->value(), "abc");

    auto copy = std::static_pointer_cast<kivFldText>(f->clone());
    // clone() keeps the value and cloneTemplate() empties it; both keep the label, the tag, the
    // flags and the least height.
    auto fresh = std::static_pointer_cast<kivFldText>(f->cloneTemplate());
    for (const auto& c : {copy, fresh}) {
        EXPECT_EQ(c->label(), f->label());
        EXPECT_EQ(c->myTag->text, "z3 desc");
        EXPECT_TRUE(c->dontEdit);
        EXPECT_EQ(c->myValue->minDim->y, 60);
        // Each copy needs its own text object, or setValue() on the copy further down would change
        // the original too.
        EXPECT_NE(c->myValue->src, f->myValue->src);
        EXPECT_EQ(c->myValue->owner(), c);
        EXPECT_FALSE(c->pID());
    }
    EXPECT_EQ(copy->value(), "abc");
    EXPECT_EQ(fresh->value(), "");
    copy->setValue("changed");
    EXPECT_EQ(f->value(), "abc");

    // "<12>": the twelfth identifier of a fresh store.
    auto store = ddDepot::make();
    ddIDRef id;
    // Each new name yields a new identifier, so the loop runs until number 12 turns up; the limit
    // of 100 keeps it from running on for ever.
    for (int i = 0; i < 100 && (!id || id->no() < 12); ++i) id = store->asID(plat::Variant("n" + std::to_string(i)));
    ASSERT_EQ(id->no(), 12);
    auto d = templateText("z3 desc", "tall");
    d->setPID(id);
    // The label is made to differ from the tag, so the dump line shows which of the two stands in
    // the round brackets and which before the value.
    d->myLabel->changeSrcData("Description");
    docframeTest::TraceCatcher lines;
    d->dump("    ");
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0], "    <12>  (z3 desc)  [Description : tall]");
}

}  // namespace
}  // namespace cardsTest
