// The text editor's model: construction, the frame, copying, drawing for
// the printer, the mapping, the queries and the caret operations.
#include "editor_fixture.h"

#include "platform/core/Exceptions.h"
#include "text/tests/LayoutTestSupport.h"

using namespace edtest;

namespace {

// Fixed-width measuring (10 a character, line height 12, ascent 9).
class Model : public EditorCanvas {
protected:
    void SetUp() override {
        EditorCanvas::SetUp();
        // Set after the base set-up and before a test builds its text, so that widths in this
        // class can be computed by hand: eight characters measure 80.
        textUtils::PRIVbGraphics = std::make_shared<texttest::FakeSurface>();
    }
    // One unwrapped line of n characters, or wrapped at the width.
    static textPresenterRef line(int n, double wrapWidth = 0) {
        // A width of 0 means no wrapping.
        return plainText({std::string(size_t(n), 'x')}, wrapWidth);
    }
};

// The text is 30 characters, so 300 wide, placed at x 500. Alignment 1 starts at 500, 2 is centred
// at 500 - 150 = 350, and 3 ends there, starting at 500 - 300 = 200. Values 4 and 7 are stored as
// 2, while 0 and -1 are kept and behave like 1.
TEST_F(Model, TheFrameFollowsTheAlignmentTheWrapTheFixedWidthAndTheMinimum) {
    struct Case {
        int32_t align;
        double wrap;
        int32_t maxWidth;
        double minW, minH;
        int32_t storedAlign;
        double x, w;
        double h;  // 0: the text's height
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 1, 500, 300, 0},
        {2, 0, 0, 0, 0, 2, 350, 300, 0},
        {3, 0, 0, 0, 0, 3, 200, 300, 0},
        {4, 0, 0, 0, 0, 2, 350, 300, 0},
        {7, 0, 0, 0, 0, 2, 350, 300, 0},
        {0, 0, 0, 0, 0, 0, 500, 300, 0},
        {-1, 0, 0, 0, 0, -1, 500, 300, 0},
        {3, 400, 0, 0, 0, 3, 500, 400, 0},      // wrapping: left edge at the location
        {3, 0, 120, 0, 0, 3, 200, 120, 0},      // fixed width; still shifted by the text
        {1, 0, 0, 420, 50, 1, 500, 420, 50},   // minimum size
        {3, 0, 0, 420, 0, 3, 200, 420, 0},     // a wider minimum extends to the right
    };
    for (const Case& c : cases) {
        textPresenterRef t = line(30, c.wrap);
        auto e = std::make_shared<uiTextEditor>(t, bPoint::make(500, 100), c.align);
        // The constructor has already computed the frame from its defaults. Fields set afterwards
        // take effect only when recalcIntern runs again.
        if (c.maxWidth || c.minW || c.minH) {
            e->fieldMaximumWidth = c.maxWidth;
            e->minDim->becomes(c.minW, c.minH);
            e->recalcIntern();
        }
        EXPECT_EQ(e->align, c.storedAlign) << c.align;
        EXPECT_EQ(e->topX, c.x) << c.align << " " << c.wrap;
        EXPECT_EQ(e->topW, c.w) << c.align << " " << c.wrap;
        EXPECT_EQ(e->topH, c.h ? c.h : t->height);
        // The location's y is the baseline of the first line, so the frame starts one ascent above
        // 100.
        EXPECT_EQ(e->topY, 100 - t->firstAscent);
        EXPECT_EQ(e->topA, t->firstAscent);
        EXPECT_EQ(e->srcLength, 30);
    }
}

TEST_F(Model, ANewEditorHasItsCaretAtTheEndAndNoSelection) {
    textPresenterRef t = line(12);
    auto e = uiTextEditor::make(t, bPoint::make(10, 20), 1);
    EXPECT_EQ(e->src, t);  // the presenter itself
    // A caret position is one more than the number of characters before it: twelve characters,
    // caret at 13.
    EXPECT_EQ(e->chBegin->ch, 13);
    // The flag says that the locator's coordinates are still to be worked out, which the next draw
    // does.
    EXPECT_EQ(e->chBegin->pleaseRefresh, 1);
    EXPECT_TRUE(e->chEnd->inactive);
    EXPECT_FALSE(e->isSomethingSelected());
    EXPECT_TRUE(e->isSomethingThere());
    EXPECT_FALSE(e->inEdition);
    EXPECT_EQ(e->blinkCycle, 2);
    EXPECT_EQ(e->colorCaret, plat::Color(0x22, 0x44, 0xBB));
    // Both the presenter and the location are required, and a null one throws instead of giving a
    // half-built editor.
    EXPECT_THROW(uiTextEditor::make(nullptr, bPoint::make(), 1), plat::NilObjectException);
    EXPECT_THROW(uiTextEditor::make(t, nullptr, 1), plat::NilObjectException);
}

TEST_F(Model, NewTextFromAPlainString) {
    auto e = std::make_shared<uiTextEditor>();  // no presenter yet
    // The call creates the presenter that the editor lacks. An empty text still has a caret place,
    // 1.
    e->changeSrcData("");
    ASSERT_TRUE(e->src);
    EXPECT_EQ(e->chBegin->ch, 1);
    EXPECT_TRUE(e->chEnd->inactive);
    EXPECT_FALSE(e->isSomethingThere());
    EXPECT_EQ(e->blinkCycle, 3);
    EXPECT_TRUE(e->blinkVisible);
    e->changeSrcData("ab\rcd");
    EXPECT_EQ(e->text(), "ab\rcd");
    // The CR between the paragraphs counts as one character, so the length is 2 + 1 + 2 = 5 and
    // the caret goes to 6.
    EXPECT_EQ(e->src->length(), 5);
    EXPECT_EQ(e->chBegin->ch, 6);
    EXPECT_TRUE(e->isSomethingThere());
}

TEST_F(Model, ACloneEditsItsOwnTextAndStartsOutOfEditionWithTheDefaultColours) {
    auto e = show(line(8));
    e->colorCaret = plat::Color(1, 2, 3);
    e->singleLineOnly = true;
    e->fieldMaximumWidth = 50;
    // This also takes the focus, so the test can show that the clone does not inherit the state of
    // being edited.
    e->selectAll(canvas->eventDraw);
    ASSERT_TRUE(e->inEdition);
    uiTextEditorRef c = e->clone();
    // The clone has its own presenter, and its locators must point to that one. If they still
    // pointed to the original's, the clone's caret would be placed in the wrong text.
    EXPECT_NE(c->src, e->src);
    EXPECT_EQ(c->chBegin->src, c->src);
    EXPECT_EQ(c->chEnd->pleaseRefresh, e->chEnd->pleaseRefresh);
    EXPECT_FALSE(c->inEdition);
    EXPECT_EQ(c->colorCaret, plat::Color(0x22, 0x44, 0xBB));
    EXPECT_TRUE(c->singleLineOnly);
    // Settings of the field are carried over and the owner is shared, whereas the caret colour
    // goes back to the default.
    EXPECT_EQ(c->fieldMaximumWidth, 50);
    EXPECT_EQ(c->owner(), owner);
    EXPECT_EQ(c->topX, e->topX);
    EXPECT_NE(c->loc, e->loc);
    // Pasting into the clone and reading both texts proves that no paragraph data is shared
    // between them.
    c->src->paste(1, 0, "new ", nullptr);
    EXPECT_EQ(e->text(), "xxxxxxxx");
    EXPECT_EQ(c->text(), "new xxxxxxxx");
}

TEST_F(Model, ForThePrinterOnlyTheTextIsDrawn) {
    auto e = show(line(8));
    // With a selection there is a highlight to leave out on paper and to expect on screen.
    e->selectAll(canvas->eventDraw);
    auto paper = std::make_shared<texttest::RecordingSurface>();
    auto finder = std::make_shared<texttest::RecordingSurface>();
    // This flag on the target surface decides it: neither the highlight nor the hit area in the
    // finder is filled, although the text is still drawn.
    paper->forPrinting = true;
    e->draw(canvas->eventDraw, paper, finder);
    EXPECT_TRUE(paper->fills.empty());
    EXPECT_TRUE(finder->fills.empty());
    EXPECT_FALSE(paper->drawn.empty());
    // On screen: the highlight, the text and the hit area.
    auto screen = std::make_shared<texttest::RecordingSurface>();
    e->draw(canvas->eventDraw, screen, finder);
    ASSERT_EQ(screen->fills.size(), 1u);
    EXPECT_EQ(screen->fills[0].colour, e->colorSelection);
    ASSERT_EQ(finder->fills.size(), 1u);
    // The hit area begins 3 units left of the frame and ends 3 units right of it, which makes it 6
    // wider. Its fill colour is the editor's click identity, not a visible colour.
    EXPECT_EQ(finder->fills[0].x, e->topX - 3);
    EXPECT_EQ(finder->fills[0].w, e->topW + 6);
    EXPECT_EQ(finder->fills[0].colour, e->CLKID->c);
}

TEST_F(Model, QueriesAndTheOwnersNotice) {
    auto e = show(plainText({"ab", "cd"}, 0));
    EXPECT_EQ(e->text(), "ab\rcd");
    EXPECT_TRUE(e->isMine(plat::Variant(e->chBegin)));
    // The test is on identity: a copy of the caret locator has the same position but does not
    // belong to the editor.
    EXPECT_FALSE(e->isMine(plat::Variant(textLocator::make(e->chBegin))));
    EXPECT_TRUE(e->isMine(plat::Variant(e)));
    EXPECT_FALSE(e->isMine(plat::Variant(owner)));
    EXPECT_FALSE(e->isMine(plat::Variant()));
    EXPECT_EQ(e->caret(), e->chBegin);
    bRectRef r = bRect::make();
    // A given rectangle is filled in and returned itself; with null a new one is made, so the
    // result can be used either way.
    EXPECT_EQ(e->getBounds(r), r);
    EXPECT_EQ(r->x(), e->topX);
    EXPECT_EQ(r->h(), e->topH);
    bRectRef n = e->getBounds(nullptr);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->w(), e->topW);
    // recalc tells the owner with the editor itself and clears the touched range.
    e->src->touchedCHARS = {1, 2, 3};
    e->recalc(canvas->eventDraw);
    ASSERT_EQ(owner->changes.size(), 1u);
    EXPECT_EQ(owner->changes[0].objectAs<uiTextEditor>(), e);
    // The owner receives its notice and the range is then back to zeros, so the next change starts
    // from a clean range.
    EXPECT_EQ(e->src->touchedCHARS, (std::array<int32_t, 3>{0, 0, 0}));
}

TEST_F(Model, MovingShiftsTheLocatorsAndTheFrameWithoutLayout) {
    auto e = show(line(8));
    // The draw gives the caret real coordinates first; before it, there would be nothing
    // meaningful to shift.
    canvas->drawRemote();
    const double cx = e->chBegin->x, fx = e->topX, fy = e->topY;
    e->moveTo(e->loc->x + 15, e->loc->y - 4);
    EXPECT_EQ(e->chBegin->x, cx + 15);
    EXPECT_EQ(e->topX, fx + 15);
    EXPECT_EQ(e->topY, fy - 4);
    // A move is not a change of content, so unlike recalc it sends the owner no notice.
    EXPECT_TRUE(owner->changes.empty());
}

TEST_F(Model, SelectAllLeavesBothEndsToTheNextDraw) {
    auto e = show(line(8));
    e->chBegin->setCH(4);
    canvas->drawRemote();
    const double before = e->chBegin->x;
    e->selectAll(canvas->eventDraw);
    EXPECT_EQ(e->chBegin->pleaseRefresh, 1);
    EXPECT_EQ(e->chEnd->pleaseRefresh, 1);
    // Code that needs the coordinates of the ends must wait for the draw; until then x belongs to
    // the old caret at 4.
    EXPECT_EQ(e->chBegin->x, before);  // stale until drawn
    canvas->drawRemote();
    EXPECT_EQ(e->chBegin->x, 0);
    EXPECT_EQ(e->chEnd->x, 80);
    // An empty text: a selection of no character.
    e->changeSrcData("");
    // Being selected and having text are separate answers here: the range is active though it
    // covers no character. Code that acts on selected text cannot rely on isSomethingSelected
    // alone.
    e->selectAll(canvas->eventDraw);
    EXPECT_TRUE(e->isSomethingSelected());
    EXPECT_FALSE(e->isSomethingThere());
}

TEST_F(Model, TheOpeningStateAndTheCaretAtTheEnd) {
    auto e = show(line(8));
    e->chBegin->setCH(3);
    canvas->drawRemote();
    // Style 1 selects the whole text, from 1 to 8 + 1 = 9. Style 2 puts a bare caret at 9, and 0
    // leaves the caret where it was.
    e->selectOnOpeningStyle = 1;
    e->moveCaret(canvas->eventDraw, nullptr);
    EXPECT_EQ(selection(e), "1..9");
    e->selectOnOpeningStyle = 2;
    e->moveCaret(canvas->eventDraw, nullptr);
    EXPECT_EQ(selection(e), "9");
    canvas->drawRemote();
    EXPECT_EQ(e->chBegin->x, 80);  // placed at its new position
    e->selectOnOpeningStyle = 0;
    e->chBegin->setCH(4);
    e->moveCaret(canvas->eventDraw, nullptr);
    EXPECT_EQ(selection(e), "4");
    // Style 0 does not move the caret but still records its position.
    EXPECT_EQ(e->chBeforeClic, 4);
}

TEST_F(Model, WideningAndShowingRanges) {
    auto e = show(plainText({"say hello world"}, 0));
    auto l = textLocator::make();
    // Position 8 lies inside "hello", which starts at 5, so the locator itself is moved back to
    // the start of the word. The second locator may be null; with both null the call answers
    // false.
    l->ch = 8;
    EXPECT_TRUE(e->extendSelection(l, nullptr, 0));
    EXPECT_EQ(l->ch, 5);
    EXPECT_FALSE(e->extendSelection(nullptr, nullptr, 0));
    // A range of other locators is placed without activating the editor.
    auto a = textLocator::make(), b = textLocator::make();
    a->ch = 2;
    b->ch = 6;
    // At 10 units a character, x is (ch - 1) times 10: position 2 gives 10 and position 6 gives
    // 50.
    e->selectText(canvas->eventDraw, a, b);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(b->x, 50);
    EXPECT_FALSE(b->inactive);
    // With equal ends there is no range, so the call marks the second locator inactive.
    b->ch = 2;
    e->selectText(canvas->eventDraw, a, b);
    EXPECT_TRUE(b->inactive);
    EXPECT_EQ(canvas->theEditor, nullptr);
    // A null end is refused with an exception, even when the start is the editor's own caret.
    EXPECT_THROW(e->selectText(canvas->eventDraw, e->chBegin, nullptr), plat::NilObjectException);
    // A text without paragraphs widens nothing.
    e->changeSrcData("");
    l->ch = 1;
    EXPECT_FALSE(e->extendSelection(l, e->chEnd, 1));
}

}  // namespace

namespace {

// Counts the placings from a character position.
class CountingPresenter : public textPresenter {
public:
    int placings = 0;
    using textPresenter::char2Loc;
    // The count goes up before the normal placing runs, so the locators still get their real
    // coordinates.
    void char2Loc(int32_t ch, const textLocatorRef& locator) override {
        ++placings;
        textPresenter::char2Loc(ch, locator);
    }
};

TEST_F(Model, InTheDocumentLayerANewZoomPlacesBothLocatorsAgain) {
    // Built by hand because the presenter must be of the counting type; the editor keeps the very
    // object it is given.
    auto t = std::make_shared<CountingPresenter>();
    t->becomesWith(std::string("zoomed text"), nullptr);
    auto e = uiTextEditor::make(t, bPoint::make(20, 40), 1);
    auto doc = uiLayer::make();
    doc->ctx = bGContext::make();
    auto docList = uiList::make();
    docList->add(e);
    doc->setSpriteVisible(0, docList);
    canvas->theDocument = doc;
    // Selecting everything makes both locators active, so a full placing counts two.
    e->selectAll(canvas->eventDraw);
    // This first draw hands the layer's context to the presenter and places both ends. The counter
    // is reset after it, so that this work is not counted.
    canvas->drawRemote();
    EXPECT_EQ(t->ctx, doc->ctx);
    t->placings = 0;
    canvas->drawRemote();  // same zoom: nothing to place
    EXPECT_EQ(t->placings, 0);
    // The zoom is changed on the layer's context, without telling the editor. The draw has to
    // notice that it differs from the last zoom and place the start and the end once each.
    doc->ctx->z = 2;
    canvas->drawRemote();
    EXPECT_EQ(t->lastZ, 2);
    EXPECT_EQ(t->placings, 2);
}

}  // namespace
