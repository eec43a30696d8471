// Elastickers stuck in the story: what the tool sticks and stores, how they
// follow each edit (and its undo and redo), their text order and the column
// of their labels, and what a damaged or page-less story gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ElastickerTestSupport.h"
#include "editing/undos.h"
#include "foundation/mathAndGraphics.h"
#include "store/ddDepot.h"
#include "store/pColor.h"

using namespace elastickerTest;

namespace {

// Checks elastickers in the text: their record, how they move or go with each edit, their order,
// where labels and box stand, and what loading makes of a story. A test types a story, sticks
// elastickers at given characters, acts through the editor, the page or the tool, then reads
// positions from the view. The view keeps two orders, the list in joining order and bagOfElas in
// text order, and the tests compare both. Undo memory is emptied after the sticking, so that the
// next undo reaches the edit under test and not the set-up.
class ElastickerTest : public ElastickerFixture {};

// It has 62 characters, counted from 1, so the last place a mark can take is 63, after the full
// stop.
const std::string kStory = "Il etait une fois un dragon bleu qui aimait les pommes vertes.";

TEST_F(ElastickerTest, AClickInAWordSticksANewFreeElastickerAtTheWordsStart) {
    struct Case {
        int32_t clicked;
        int32_t stuck;
    };
    // "Il etait une ...": "etait" runs from 4 to 8, "une" from 10 to 12.
    for (const Case& c : {Case{6, 4}, Case{4, 4}, Case{11, 10}, Case{1, 1}}) {
        SCOPED_TRACE(c.clicked);
        typeStory({kStory});
        doc->undoMem()->clearAll();
        view->toolForce(event(), theTools::theElasticker);
        EXPECT_FALSE(theTools::theElasticker->mouseDown(pressAt(c.clicked, page->myEditor)));
        ASSERT_EQ(view->elasLIST->uBound(), 0);
        drelElastickerRef e = view->elasAt(0);
        EXPECT_EQ(e->position(), c.stuck);
        EXPECT_FALSE(e->selected());
        EXPECT_EQ(theTools::curTool(), theTools::theEditing);
        // Its record: the class, the colour, a free plan identifier, its place.
        ASSERT_TRUE(e->stuff);
        EXPECT_EQ(e->stuff->at("CLASS").objectAs<pClassID>()->k4, "mELS");
        EXPECT_EQ(e->stuff->at("COLOR").objectAs<pColor>()->c, mathAndGraphics::HSB(210, 70, 70));
        // Number 0 in PLANID marks a free elasticker, one bound to no plan item.
        EXPECT_EQ(e->stuff->at("PLANID").objectAs<ddID>()->no(), 0);
        auto caret = e->stuff->at("CARET").objectAs<pTextLocator>();
        ASSERT_TRUE(caret);
        // The record and the elasticker share one locator. With a copy, later edits would move the
        // mark and leave the record behind.
        EXPECT_EQ(caret.get(), e->attach.get());
        EXPECT_EQ(caret->ch, c.stuck);
        EXPECT_EQ(undoText(), globDrel::MU("undoApplEla"));
        undo();
        EXPECT_EQ(view->elasLIST->uBound(), -1);
        // Undo has to take the sprite out of the content as well as out of the list, or it would
        // still be drawn.
        EXPECT_EQ(view->content->has(e), -1);
        redo();
        EXPECT_EQ(view->elasLIST->uBound(), 0);
        // Leaves the list empty, so that index 0 is the new elasticker in the next case too.
        undo();
    }
}

TEST_F(ElastickerTest, OnlyRecolouringAFreeElastickerIsTraced) {
    // The switch is global, so its value is kept here for the last line to put back. With it on,
    // no trace would reach the catcher.
    const bool wasOff = trace::PUTTRACEOFF;
    trace::PUTTRACEOFF = false;
    // Compared with the trace as it is written, so its spelling must stay the same as in the
    // message.
    const std::string line = "drelElasicker.mycolor = newcolor...------->BUT i am not supossed to!!";
    {
        docframeTest::TraceCatcher traces;
        auto e = drelElasticker::make(view);
        EXPECT_EQ(e->myColor(), mathAndGraphics::HSB(210, 70, 70));
        // Being given its first colour on creation does not count as a recolouring.
        EXPECT_FALSE(traces.has(line));
        e->setMyColor(mathAndGraphics::HSB(10, 50, 50));
        EXPECT_TRUE(traces.has(line));
        EXPECT_EQ(e->myColor(), mathAndGraphics::HSB(10, 50, 50));
        EXPECT_EQ(e->veil->foreColor, mathAndGraphics::HSB(10, 50, 50));
        // The veil's own tile takes the colour: it is what the box shows.
        auto reader = bGraphics::make();
        ASSERT_TRUE(e->veil->pH);
        reader->use(e->veil->pH, nullptr);
        EXPECT_EQ(reader->pixel(1, 1), mathAndGraphics::HSB(10, 50, 50));
    }
    {
        // A fresh catcher, so that the line caught in the block above can't be taken for one from
        // here.
        docframeTest::TraceCatcher traces;
        // Giving an identifier is enough to make the elasticker a linked one, even when it names
        // no plan elasticker. A linked one takes its section's colour, so no trace is expected.
        auto linked = drelElasticker::make(view, doc->depot->asIDsystem(plat::Variant()));
        linked->setMyColor(globPlan::sectionColor[2]);
        EXPECT_FALSE(traces.has(line));
        EXPECT_EQ(linked->myColor(), globPlan::sectionColor[2]);
    }
    trace::PUTTRACEOFF = wasOff;
}

// ---- Following the edits

struct EditCase {
    const char* name;
    // Keep these in rising order: after the undo they are compared with the sorted positions.
    std::vector<int32_t> stuck;
    std::function<void(ElastickerFixture&)> edit;
    std::vector<int32_t> after;  // the positions of those left, in joining order
    // How many the edit takes out, which is the size of `stuck` less that of `after`. At 0 the
    // undo text is not looked at.
    int32_t removed;
};

class ElastickerEditTest : public ElastickerFixture, public ::testing::WithParamInterface<int32_t> {
public:
    void SetUp() override {
        // Must come before the base set-up, which loads the product's texts in this language.
        language = GetParam();
        ElastickerFixture::SetUp();
    }
};

TEST_P(ElastickerEditTest, EditsShiftOrRemoveThemAndOneUndoBringsTextAndElastickersBack) {
    // A selection with equal ends is a plain caret.
    auto caretAt = [](ElastickerFixture& f, int32_t p) { f.select(p, p); };
    // Selecting 10 to 15 takes the characters 10 to 14. Marks at 11, 12 and 13 lie inside and go.
    // The one at 10 stays, the one at 15 falls back to 10 and the one at 20 to 15. Three pasted
    // characters push the last two on to 13 and 18. The page break gives 12 and 17, two more than
    // a plain deletion. Text typed exactly at a mark goes in after it, so 10 stays 10.
    const std::vector<EditCase> cases = {
        {"typing at its position", {10}, [&](ElastickerFixture& f) { caretAt(f, 10); f.type("x"); }, {10}, 0},
        {"typing before it", {10}, [&](ElastickerFixture& f) { caretAt(f, 5); f.type("x"); }, {11}, 0},
        {"backspace before it", {10}, [&](ElastickerFixture& f) { caretAt(f, 10); f.type("\b"); }, {9}, 0},
        {"delete before it", {10}, [&](ElastickerFixture& f) { caretAt(f, 9); f.type(std::string(1, char(127))); },
         {9}, 0},
        {"deleting five from 10", {10, 11, 12, 13, 15, 20},
         [](ElastickerFixture& f) { f.select(10, 15); f.type("\b"); }, {10, 10, 15}, 3},
        {"one inside a deletion", {10, 12, 20}, [](ElastickerFixture& f) { f.select(10, 15); f.type("\b"); },
         {10, 15}, 1},
        {"pasting three over five from 10", {10, 11, 12, 13, 15, 20},
         [](ElastickerFixture& f) {
             // The selection has to stand before the insertion, since directInsertReplace puts the
             // text in its place.
             f.select(10, 15);
             auto t = textObj::make();
             t->becomesWith("abc", f.page->styles[0]);
             f.page->myEditor->directInsertReplace(f.event(), t);
         },
         {10, 13, 18}, 3},
        {"a change of style", {3, 10, 20}, [](ElastickerFixture& f) { f.select(5, 15); f.page->styleApplySpecial(f.event(), 1); },
         {3, 10, 20}, 0},
        {"a page break over five from 10", {10, 11, 12, 13, 15, 20},
         [](ElastickerFixture& f) { f.select(10, 15); f.page->styleApplyPageBreak(f.event()); }, {10, 12, 17}, 3},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        typeStory({kStory});
        for (int32_t p : c.stuck) stickAt(p);
        doc->undoMem()->clearAll();
        c.edit(*this);
        EXPECT_EQ(positions(), c.after);
        // `after` is in joining order, while bagOfElas runs in text order, so the expected values
        // are sorted before the comparison.
        std::vector<int32_t> sorted = c.after;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int32_t> inOrder;
        for (const auto& e : view->bagOfElas) inOrder.push_back(e->position());
        EXPECT_EQ(inOrder, sorted);
        const std::string edited = page->story()->xtractData("");
        if (c.removed > 0) {
            // One removal has a text of its own. For more, the count stands between two halves of
            // a sentence.
            const std::string removal = c.removed == 1 ? globDrel::MU("delElas")
                                                       : globDrel::MU("delElas1") + std::to_string(c.removed) +
                                                             globDrel::MU("delElas2");
            const std::string text = undoText();
            // A shorter text would make the start of the substring below wrap round, as sizes are
            // unsigned.
            ASSERT_GE(text.size(), removal.size() + 2);
            // Only the end is compared, because the words before the comma name the edit and
            // differ from case to case.
            EXPECT_EQ(text.substr(text.size() - removal.size() - 2), ", " + removal);
        }
        // A single undo must bring back the text and the marks together, which shows that the edit
        // and the removals are one step.
        undo();
        EXPECT_EQ(page->story()->xtractData(""), kStory);
        std::vector<int32_t> back = positions();
        // Marks brought back may join the list in another order than at first, so only the set of
        // positions is compared.
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, c.stuck);
        redo();
        EXPECT_EQ(page->story()->xtractData(""), edited);
        back = positions();
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, sorted);
        // Back to a clean story for the next case.
        while (view->elasLIST->uBound() >= 0) view->actionRemove(event(), view->elasAt(0), "");
    }
}

TEST_P(ElastickerEditTest, ThreeRemovedReadAsOneStepInTheEditMenu) {
    typeStory({kStory});
    for (int32_t p : {11, 12, 13}) stickAt(p);
    doc->undoMem()->clearAll();
    select(10, 15);
    type("\b");
    // The deletion's own text comes first, then the count, joined by a comma in one entry.
    EXPECT_EQ(undoText(), globDrel::MU("undoDel") + ", " + globDrel::MU("delElas1") + "3" + globDrel::MU("delElas2"));
    const std::string three = globDrel::MU("delElas1") + "3" + globDrel::MU("delElas2");
    // The words are written out here, since texts looked up by key on both sides would agree even
    // if the table were wrong.
    EXPECT_EQ(three, language == 1 ? "Enlever 3 élasticollants" : "Remove 3 elastickers");
}

// 0 is English and 1 French, as the expected texts in the test above show.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ElastickerEditTest, ::testing::Values(0, 1));

TEST_F(ElastickerTest, TypingAfterAMergedStepIsUndoneAlone) {
    typeStory({kStory});
    for (int32_t p : {11, 12, 20}) stickAt(p);
    doc->undoMem()->clearAll();
    // Typing over a selection that holds two elastickers, then going on.
    select(10, 15);
    // "X" replaces the characters 10 to 14, and the marks at 11 and 12 go with them. The mark at
    // 20 is the one left.
    type("X");
    type("YZ");
    // The substring counts from 0, so 9 is the character at 10. The "o" is what is left of "fois".
    EXPECT_EQ(page->story()->xtractData("").substr(9, 4), "XYZo");
    ASSERT_EQ(view->elasLIST->uBound(), 0);
    undo();
    // The later keystrokes go; the replacement and the removal stay.
    EXPECT_EQ(page->story()->xtractData("").substr(9, 2), "Xo");
    EXPECT_EQ(view->elasLIST->uBound(), 0);
    undo();
    EXPECT_EQ(page->story()->xtractData(""), kStory);
    std::vector<int32_t> back = positions();
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<int32_t>{11, 12, 20}));
}

// ---- Text order and labels

TEST_F(ElastickerTest, SortKeysCarryTheJoiningIndexTiesInJoiningOrder) {
    struct Case {
        int32_t count;
        double scale;
    };
    // Indexes 0 to 9 work with a scale of 100. The eleventh elasticker, with index 10, needs one
    // digit more, hence 1000.
    for (const Case& c : {Case{10, 100}, Case{11, 1000}}) {
        SCOPED_TRACE(c.count);
        typeStory({kStory});
        // Joined in falling positions, two at a time on the same one.
        for (int32_t i = 0; i < c.count; ++i) stickAt(40 - 2 * (i / 2));
        EXPECT_DOUBLE_EQ(view->decimals2intElas, c.scale);
        ASSERT_EQ(view->elasINDEX.size(), size_t(c.count));
        // Both start below what a real position or index can be, so the first round passes without
        // a special case.
        int32_t lastPosition = 0, lastIndex = -1;
        for (int32_t r = 0; r < c.count; ++r) {
            const int32_t i = view->elasticK(r);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, c.count);
            // The whole part of a key is the character position. The joining index travels in the
            // decimals, and elasticK reads it back.
            EXPECT_EQ(int32_t(std::floor(view->elasINDEX[size_t(r)])), view->elasAt(i)->position());
            if (view->elasAt(i)->position() == lastPosition) {
                // Of two on the same character, the one that joined first comes first.
                EXPECT_GT(i, lastIndex);
            }
            EXPECT_GE(view->elasAt(i)->position(), lastPosition);
            lastPosition = view->elasAt(i)->position();
            lastIndex = i;
            EXPECT_EQ(view->bagOfElas[size_t(r)], view->elasAt(i));
        }
        while (view->elasLIST->uBound() >= 0) view->actionRemove(event(), view->elasAt(0), "");
        // Both bags must be emptied along with the list, or they would go on naming elastickers
        // that are gone.
        EXPECT_TRUE(view->bagOfElas.empty());
        EXPECT_TRUE(view->bagOfLocator.empty());
    }
}

TEST_F(ElastickerTest, LabelsStandInAColumnLeftOfThePageAroundTheWindowsMiddle) {
    typeStory({kStory});
    auto one = stickAt(20);
    auto label = one->sideKick;
    EXPECT_NEAR(label->loc->x, -456.8, 1e-9);
    // A second label moves things by half of the 21 step: 301.5 becomes 291 for the first and 312
    // for the second, 10.5 each way.
    EXPECT_NEAR(label->loc->y, 301.5, 1e-9);
    EXPECT_NEAR(label->dimension->x, 163.8, 1e-9);
    EXPECT_DOUBLE_EQ(label->dimension->y, 18);
    auto two = stickAt(5);
    // Text order: the one at 5 comes first.
    EXPECT_DOUBLE_EQ(two->sideKick->loc->y, 291);
    EXPECT_DOUBLE_EQ(one->sideKick->loc->y, 312);
    // Scrolling keeps the column in the window.
    view->scrollTo(event(), 0, -100, false);
    // The labels are placed in world units, so a scroll of 100 must add 100 to stay at the same
    // height in the window.
    EXPECT_DOUBLE_EQ(two->sideKick->loc->y, 391);
    // The view's extent takes the labels in.
    view->recalcBounds();
    // The column's left edge lies far outside the page. If the extent left it out, the labels
    // could not be scrolled to.
    EXPECT_LE(view->bounds->x(), -456.8 + 1e-9);
}

// Drawn after the window is resized or the view zoomed, the column of labels
// stands around the middle of the window as it is then.
TEST_F(ElastickerTest, LabelsArePlacedAgainWhenTheWindowOrTheZoomChanges) {
    typeStory({kStory});
    auto one = stickAt(20);
    auto two = stickAt(5);
    canvas->setSize(1000, 600);
    // Labels are placed again when the view is drawn, so each change needs a draw before its
    // positions are read.
    canvas->drawRemote();
    struct Case {
        const char* what;
        std::function<void(ElastickerFixture&)> change;
    };
    // The cases build on each other: the zooms act on the 700 by 651 window that the second case
    // leaves.
    const std::vector<Case> cases = {
        {"a lower window", [](ElastickerFixture& f) { f.canvas->setSize(1000, 380); }},
        {"a narrower, taller window", [](ElastickerFixture& f) { f.canvas->setSize(700, 651); }},
        {"a zoom", [](ElastickerFixture& f) { f.view->zoomDirectSet(f.event(), 4); }},
        {"a zoom back", [](ElastickerFixture& f) { f.view->zoomDirectSet(f.event(), 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        canvas->drawRemote();
        // The middle below is worked out from the view's height, which means something only once
        // it has caught up with the canvas.
        ASSERT_EQ(view->height, canvas->Height());
        // The middle in pixels, less the scroll offset and divided by the zoom, gives world units.
        // The halving is in whole numbers: 651 gives 325.
        const double mid = (double(view->height / 2) - view->ctx->sy) / view->ctx->z;
        // Two labels: the first 9 above the middle, the next 21 below it.
        EXPECT_NEAR(two->sideKick->loc->y, mid - 9, 1e-9);
        EXPECT_NEAR(one->sideKick->loc->y, mid + 12, 1e-9);
        // Only the height follows the window. The column's distance from the page is fixed in
        // world units, whatever the width or zoom.
        EXPECT_NEAR(one->sideKick->loc->x, -456.8, 1e-9);
    }
}

TEST_F(ElastickerTest, TheBoxStraddlesThePagesEdgeOnItsLineAndTheConnectorFollowsTheCaret) {
    typeStory({kStory, "Deuxième ligne du texte."});
    // The start of the second paragraph: 62 characters and the break put it at 64.
    const int32_t second = plat::Len(kStory) + 2;
    auto e = stickAt(second);
    ASSERT_GT(e->attach->y, 0);
    // Sets the line's height by hand, so that the box's place does not hang on the measured font.
    e->attach->h = 20;
    // A function and not a value, because it has to be read after each draw.
    auto boxY = [&] { return e->loc->y + page->bounds->y() + 3; };
    for (bool onItsLine : {true, false}) {
        SCOPED_TRACE(onItsLine);
        // The caret is put on the elasticker's own line first, then on the first line, where no
        // connector may appear.
        page->myEditor->char2Loc(onItsLine ? second + 3 : 2, page->myEditor->chBegin);
        auto g = std::make_shared<ElasGraphics>();
        auto finder = std::make_shared<RecordingGraphics>();
        e->draw(event(), g, finder);
        // The box is 33 wide and starts 11 left of the page's edge, so 22 of it lie on the page.
        const double x = page->bounds->x() - 11;
        // The box: the hit fill of the handle, 33 by 14, 3 below the line's top.
        auto hits = finder->of("fill", e->alterEgo->CLKID->c);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_DOUBLE_EQ(hits[0].x, x);
        EXPECT_DOUBLE_EQ(hits[0].y, boxY());
        EXPECT_DOUBLE_EQ(hits[0].w, 33);
        EXPECT_DOUBLE_EQ(hits[0].h, 14);
        // The same height worked out the other way, from the editor's top and the locator's line.
        // It ties the box to the text line.
        EXPECT_DOUBLE_EQ(boxY() - (page->myEditor->topY + e->attach->y), 3);
        auto frames = g->of("rect", globElastikers::borderColor);
        ASSERT_GE(frames.size(), 1u);
        // The frame stands one unit outside the box on each side: 33 + 2 = 35 wide and 14 + 2 = 16
        // high.
        EXPECT_DOUBLE_EQ(frames[0].x, x - 1);
        EXPECT_DOUBLE_EQ(frames[0].w, 35);
        EXPECT_DOUBLE_EQ(frames[0].h, 16);
        auto lines = g->of("line", globElastikers::borderColor);
        // The connector is drawn as three strokes, from the label's right side at half height to
        // the box.
        ASSERT_EQ(lines.size(), onItsLine ? 3u : 0u);
        if (onItsLine) {
            EXPECT_DOUBLE_EQ(lines[0].x, e->sideRight);
            EXPECT_DOUBLE_EQ(lines[0].y, e->sideMiddle);
            // For a line, the recorder keeps the end point in w and h, so w is an x coordinate
            // here and not a width.
            EXPECT_DOUBLE_EQ(lines[2].w, x);  // ends at the box's left edge
        }
    }
}

// ---- Loading

TEST_F(ElastickerTest, AReopenedStoryPlacesItsElastickersByCharacterClampedToTheText) {
    typeStory({kStory});
    auto kept = stickAt(10);
    auto stale = stickAt(20);
    // Coordinates that can't be right, beside a character that is. Loading has to go by the
    // character alone.
    stale->attach->x = 9999;
    stale->attach->y = -500;
    auto far = stickAt(30);
    auto low = stickAt(31);
    // One mark past the end of the text and one before its start. They come back at 63 and 1.
    far->attach->ch = 5000;
    low->attach->ch = -7;
    saveAndReopen();
    // The fixture's view, page and document are the reopened ones from here on, while the
    // elastickers named above belong to the former document.
    ASSERT_EQ(view->elasLIST->uBound(), 3);
    std::vector<int32_t> back = positions();
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<int32_t>{1, 10, 20, plat::Len(kStory) + 1}));
    // Placed from the character, not the stored coordinates, at the next draw.
    view->viewEntering(event());
    auto g = std::make_shared<RecordingGraphics>();
    view->draw(event(), g, nullptr);
    for (int32_t i = 0; i <= view->elasLIST->uBound(); ++i) {
        auto e = view->elasAt(i);
        // The locator must point at the story of the reopened page, or it would not follow edits
        // made there.
        EXPECT_EQ(e->attach->src, page->story());
        EXPECT_GE(e->attach->y, 0);
        EXPECT_LT(e->attach->x, 1000);
        EXPECT_EQ(e->thePage(), page);
    }
    (void)kept;
}

TEST_F(ElastickerTest, APagelessContentLoadsNoElasticker) {
    typeStory({kStory});
    stickAt(10);
    // The content list names the elasticker only.
    const ddIDRef elasID = view->elasAt(0)->pID();
    // The stored content is rewritten to name the elasticker without the page it needs to stand
    // on.
    view->contentID->empty();
    view->contentID->append(elasID);
    // Makes a second view from the same stored data, so that loading is tested without going
    // through a file.
    auto again = drelEditView::make(view->privID);
    EXPECT_EQ(again->elasLIST->uBound(), -1);
    // One entry remains in the content although the elasticker was not loaded, and the view still
    // has a page to show.
    EXPECT_EQ(again->content->uBound(), 0);
    EXPECT_TRUE(again->thePage);
}

}  // namespace
