// A text part of an object: bound to its owner's stored text and minimum
// size, edited in place, and saved with the story.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ViewTestSupport.h"
#include "docframe/kivTextObjectPart.h"
#include "foundation/bGContext.h"
#include "platform/gfx/Picture.h"
#include "store/pPoint.h"
#include "storedtext/pTextPresenter.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace docframeTest {
namespace {

// A card with two text parts, "LABEL" and "VALUE", bound with the card.
class Card : public TestObject {
public:
    Card() : TestObject("card") {}
    // The parts are made on the first call only, so a second binding keeps the same two parts. The
    // owner is set before a part is linked, because the part's values are kept under the card's
    // identifier and in its stuff. The card must already be held by a shared pointer, or
    // shared_from_this() throws.
    void linkStuff() override {
        TestObject::linkStuff();
        for (auto* part : {&label, &value}) {
            if (!*part) *part = kivTextObjectPart::make();
            (*part)->resp = std::static_pointer_cast<uiSprite>(shared_from_this());
        }
        label->linkStuff("LABEL", bPoint::make(5, 12));
        value->linkStuff("VALUE", bPoint::make(5, 40));
    }
    kivTextObjectPartRef label, value;
};

class TextPart : public DocframeFixture {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        // The text value classes are registered before a test makes a store or opens a document.
        textValues::registerAll();
        previous = textUtils::PRIVbGraphics;
        auto m = bGraphics::make();
        m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
        textUtils::PRIVbGraphics = m;
    }
    void TearDown() override {
        textUtils::PRIVbGraphics = previous;
        DocframeFixture::TearDown();
    }
    // Counts the live records of one object under one key. Records are numbered from 1 up to and
    // including lastIndex(), and dead ones are passed over, so a value that was replaced doesn't
    // count twice.
    int recordsOf(const ddDepotRef& store, const ddIDRef& id, const std::string& key) {
        int n = 0;
        for (int32_t i = 1; i <= store->lastIndex(); ++i)
            if (store->getO(i) == id && store->getP(i)->name() == key && !store->isDead(i)) ++n;
        return n;
    }
    bGraphicsRef previous;
};

TEST_F(TextPart, BindingStoresTheTextAndTheSizeOnce) {
    auto store = ddDepot::make();
    auto card = std::make_shared<Card>();
    ddIDRef id = store->asIDsystem(plat::Variant());
    // Giving the card its identifier is what binds the parts: with an empty store, each part adds
    // a text record under its key and a size record under the key with _MINDIM.
    card->setPID(id);
    EXPECT_EQ(recordsOf(store, id, "LABEL"), 1);
    EXPECT_EQ(recordsOf(store, id, "LABEL_MINDIM"), 1);
    EXPECT_EQ(recordsOf(store, id, "VALUE"), 1);
    int32_t labelRecord = -1;
    for (int32_t i = 1; i <= store->lastIndex(); ++i)
        if (store->getP(i)->name() == "LABEL") labelRecord = i;
    // The store holds the very object the part edits, not a copy, so an edit of the part is an
    // edit of the stored value. The size is shared in the same way.
    EXPECT_EQ(store->getV(labelRecord).objectAs<pTextPresenter>(), card->label->src);
    EXPECT_EQ(card->stuff->at("LABEL").objectAs<pTextPresenter>()->serializTYP(), 13);
    auto storedSize = card->stuff->at("LABEL_MINDIM").objectAs<pPoint>();
    ASSERT_TRUE(storedSize);
    EXPECT_EQ(storedSize->serializTYP(), 2);
    auto size = card->label->minDim;
    EXPECT_EQ(size, storedSize);
    EXPECT_EQ(size->x, 0);
    EXPECT_EQ(size->y, 0);
    EXPECT_EQ(card->label->loc->x, 5);
    // Bound again: the same values, no record added.
    int32_t last = store->lastIndex();
    card->setPID(id);
    EXPECT_EQ(store->lastIndex(), last);
    EXPECT_EQ(card->label->minDim, size);
    // The two parts edit two texts.
    EXPECT_NE(card->label->src, card->value->src);
    EXPECT_NE(card->label->minDim, card->value->minDim);
}

TEST_F(TextPart, AValueOfAnotherClassIsReplaced) {
    auto store = ddDepot::make();
    ddIDRef id = store->asIDsystem(plat::Variant());
    // Plain strings are put under two of the keys before the card exists, so the binding finds
    // values it can't use as a size or a text.
    store->directAdd(id, store->asIDsystem("LABEL_MINDIM"), plat::Variant(pPlainString::make("wrong")));
    store->directAdd(id, store->asIDsystem("VALUE"), plat::Variant(pPlainString::make("wrong too")));
    TraceCatcher traces;
    auto card = std::make_shared<Card>();
    card->setPID(id);
    EXPECT_TRUE(card->stuff->at("LABEL_MINDIM").objectAs<pPoint>());
    EXPECT_EQ(card->stuff->at("VALUE").objectAs<pTextPresenter>(), card->value->src);
    // One trace for each of the two wrong values; the missing LABEL text and VALUE size are simply
    // created, without a trace.
    EXPECT_EQ(traces.lines.size(), 2u);
}

TEST_F(TextPart, TypedTextSurvivesASaveAndAnOpen) {
    auto doc = kivDocument::makeNew<ViewDocument>(1);
    auto canvas = doc->theCanvas();
    canvas->theDocument = doc->view;
    auto card = std::make_shared<Card>();
    // The insertion gives the card an identifier in the document's store, which binds its parts;
    // before that they would not exist and could not be activated.
    doc->view->contentObjectInsert(card, -1);
    auto ev = uiEvent::make(canvas.get());
    canvas->activateEditor(ev, card->value->asFocusABLE());
    // Each string is one key, so "é" arrives whole although it takes two bytes in UTF-8.
    for (const char* k : {"Z", "o", "é"}) card->value->keyDown(ev, k);
    canvas->activateEditor(ev, nullptr);
    EXPECT_TRUE(doc->changed());
    EXPECT_EQ(card->value->text(), "Zoé");

    // A clone edits its own copy.
    auto copy = std::dynamic_pointer_cast<kivTextObjectPart>(card->value->clone());
    ASSERT_TRUE(copy);
    // The paste goes straight to the clone's text, without an editor or an undo record; were the
    // text shared, the "X" would show up in the card's value.
    copy->src->paste(1, 0, "X", nullptr);
    EXPECT_EQ(card->value->text(), "Zoé");

    // The answer is queued before saveAs(), which asks for the file through a dialog.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Carte.jux"))});
    ASSERT_TRUE(doc->saveAs());
    canvas->theDocument = nullptr;

    // Reopened, the stored text is found again by the object bound to it.
    auto back = kivDocument::makeOpen<ViewDocument>(plat::FolderItem(folder.file("Carte.jux")));
    ASSERT_FALSE(back->errorReadingDoc);
    // The identifier is taken from the first object of the reopened content. A fresh card given
    // the same one finds the stored "Zoé", while its label, never typed in, comes back empty.
    ddIDRef id = back->view->content->getObj(0)->pID();
    auto again = std::make_shared<Card>();
    again->setPID(id);
    EXPECT_EQ(again->value->text(), "Zoé");
    EXPECT_EQ(again->label->text(), "");
}

TEST_F(TextPart, BindingLaysOutOnlyWhatIsNotCurrent) {
    // A stored text laid out as it was read; each case changes it a little
    // before a card is bound to it and tells which paragraphs the binding
    // lays out again (their old layouts carry a mark that a pass replaces).
    constexpr double kMark = -777;
    // The flags in redone follow the order of the three paragraphs: {false, true, false} means
    // that only "delta" is laid out again. A dirty paragraph concerns itself alone, while a change
    // of width, wrap or zoom concerns the whole text.
    struct Case {
        const char* what;
        std::function<void(const pTextPresenterRef&)> change;
        std::vector<bool> redone;
    };
    const Case cases[] = {
        {"as read", [](const pTextPresenterRef&) {}, {false, false, false}},
        {"a paragraph edited without a pass", [](const pTextPresenterRef& t) { t->chops[1]->dirtyAt = 1; },
         {false, true, false}},
        {"another width since the pass", [](const pTextPresenterRef& t) { t->width = 60; }, {true, true, true}},
        {"no longer wrapped", [](const pTextPresenterRef& t) { t->wrap = false; }, {true, true, true}},
        {"another zoom", [](const pTextPresenterRef& t) {
             t->ctx = bGContext::make();
             t->ctx->z = 2;
         }, {true, true, true}},
    };
    for (const Case& c : cases) {
        auto store = ddDepot::make();
        ddIDRef id = store->asIDsystem(plat::Variant());
        auto text = pTextPresenter::make();
        // Width and wrap are set before the text comes in, so the text starts out laid out for 100
        // and the first case has nothing to redo.
        text->setWrapAndWidth(100, true);
        text->becomesWith("alpha beta gamma\rdelta\repsilon zeta", nullptr);
        ASSERT_EQ(text->chops.size(), 3u) << c.what;
        store->directAdd(id, store->asIDsystem("VALUE"), plat::Variant(text));
        // The marks are set before the change and the binding. No real layout has a negative
        // height, so a paragraph still at -777 was not laid out again.
        for (const paragObjRef& p : text->chops) textPresenter::presenterOf(*p)->height = kMark;
        c.change(text);
        auto card = std::make_shared<Card>();
        card->setPID(id);
        // The part must have taken the stored text itself; with a new text in its place the marks
        // would prove nothing.
        ASSERT_EQ(card->value->src, text) << c.what;
        std::vector<bool> redone;
        for (const paragObjRef& p : text->chops) redone.push_back(textPresenter::presenterOf(*p)->height != kMark);
        EXPECT_EQ(redone, c.redone) << c.what;
        // The part shows the text as laid out for its own width and wrap.
        EXPECT_EQ(text->laidWidth, text->width) << c.what;
        EXPECT_EQ(text->laidWrap, text->wrap) << c.what;
    }
}

TEST_F(TextPart, AnEmptyTextIsLaidOutAgainOnlyWhenItsSumsAreNotItsPlaceholders) {
    constexpr double kMark = -777;
    // An empty text has no paragraphs, only a placeholder with a height of its own. The binding
    // compares the text's sum with it: -777 against -777 counts as current and the mark stays,
    // while 40 against -777 calls for a new layout, after which the two heights agree.
    struct Case {
        const char* what;
        double height;  // the text's sum before the binding
        bool redone;
    };
    for (const Case& c : {Case{"as read", kMark, false}, Case{"emptied without a pass", 40, true}}) {
        auto store = ddDepot::make();
        ddIDRef id = store->asIDsystem(plat::Variant());
        auto text = pTextPresenter::make();
        text->setWrapAndWidth(100, true);
        text->becomesWith("", nullptr);
        // Without this state there would be no placeholder to mark below.
        ASSERT_TRUE(text->chops.empty() && text->emptyStyler) << c.what;
        store->directAdd(id, store->asIDsystem("VALUE"), plat::Variant(text));
        text->emptyStyler->height = kMark;
        text->height = c.height;
        auto card = std::make_shared<Card>();
        card->setPID(id);
        EXPECT_EQ(text->emptyStyler->height != kMark, c.redone) << c.what;
        EXPECT_EQ(text->height, text->emptyStyler->height) << c.what;
    }
}

}  // namespace
}  // namespace docframeTest
