// The laid-out text: the incremental layout pass, sums, placeholder, width,
// wrap and zoom changes, copying and restyling.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

using namespace texttest;

namespace {

// Checks when a laid-out text redoes its layout after edits and after width, wrap, zoom or style
// changes, and what its copies, dumps and drawings hold. Skipped work is made visible by a marker:
// poison() writes this impossible height into the layouts, the step under test runs, and redone()
// tells which heights were replaced. The texts come from layPlain and layText already laid out,
// with FakeMeasuring set up first, and the expected numbers fit 10 per character and 12 per line.
// The textUtils hooks outlive a test, so a test that sets one clears it again.
constexpr double kPoison = -777;

// Marks every paragraph's layout so that a later pass shows which it redid.
void poison(const textPresenterRef& t) {
    // The text must have had a layout pass before this, because the layout is dereferenced and a
    // fresh copy has none yet.
    for (const paragObjRef& p : t->chops) textPresenter::presenterOf(*p)->height = kPoison;
}

// The flags follow the present paragraphs, so after a split or join the vector has the new count.
// A paragraph made since poison() has a layout without the marker and counts as redone.
std::vector<bool> redone(const textPresenterRef& t) {
    std::vector<bool> r;
    for (const paragObjRef& p : t->chops) r.push_back(textPresenter::presenterOf(*p)->height != kPoison);
    return r;
}

// Lines of every paragraph, for comparing two layouts.
std::vector<std::vector<std::string>> allLines(const textPresenterRef& t) {
    std::vector<std::vector<std::string>> out;
    for (size_t i = 0; i < t->chops.size(); ++i) out.push_back(lineTexts(t, i));
    return out;
}

}  // namespace

TEST(LaidOutText, IncrementalPassRedoesOnlyDirtyParagraphs) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"alpha beta gamma", "delta epsilon", "zeta eta theta iota", "kappa"}, 60);
    // Held to compare identity after the paste: a pass must refill the layout object a paragraph
    // has, not give it a new one.
    const std::vector<paragPresenterRef> before = {layoutOf(t, 0), layoutOf(t, 1), layoutOf(t, 2), layoutOf(t, 3)};

    // Typing one character in paragraph 1 (positions 18..31).
    poison(t);
    t->paste(20, 0, "x", nullptr);
    EXPECT_EQ(redone(t), (std::vector<bool>{false, true, false, false}));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(layoutOf(t, i), before[i]) << "layout objects are reused";
    for (const paragObjRef& p : t->chops) EXPECT_EQ(p->dirtyAt, 0);

    // Return in paragraph 2 splits it: both halves are laid out.
    poison(t);
    // With the x added, paragraph 2 starts at 33, so 38 lies just before "eta" and the halves are
    // "zeta " and "eta theta iota".
    t->paste(38, 0, "\r", nullptr);
    ASSERT_EQ(t->chops.size(), 5u);
    EXPECT_EQ(redone(t), (std::vector<bool>{false, false, true, true, false}));

    // Cutting across paragraphs 0 and 1 leaves one joined paragraph to redo.
    poison(t);
    // Takes positions 10 to 21: the end of paragraph 0, its CR at 17 and the first four characters
    // of paragraph 1.
    t->cut(10, 12);
    EXPECT_EQ(redone(t), (std::vector<bool>{true, false, false, false}));

    // A forced pass redoes everything and agrees with the incremental one.
    const auto incremental = allLines(t);
    poison(t);
    t->recalcAfter(true);
    EXPECT_EQ(redone(t), std::vector<bool>(t->chops.size(), true));
    EXPECT_EQ(allLines(t), incremental);

    // An inherited edit only marks; the next pass without force lays out that paragraph.
    poison(t);
    // The qualified call runs textObj's own clear and bypasses any override in the presenter, so
    // no pass follows and the mark stays until recalcAfter.
    t->textObj::clear(1, 2);
    EXPECT_GT(t->chops[0]->dirtyAt, 0);
    t->recalcAfter(false);
    EXPECT_EQ(redone(t), (std::vector<bool>{true, false, false, false}));
}

TEST(LaidOutText, SumsAndThePlaceholder) {
    FakeMeasuring fm;
    paragStyleRef s = parStyle("texte");
    s->dyBefore = 1;
    // At width 50 the first paragraph needs three lines, as "aaa bbb" would take 70. The second is
    // a single word of 60, so it is broken inside the word into two lines.
    textPresenterRef t = layText({{{{"aaa bbb ccc", nullptr}}, s}, {{{"dddddd", nullptr}}, nullptr}}, 50);
    EXPECT_EQ(t->height, layoutOf(t, 0)->height + layoutOf(t, 1)->height);
    // dyBefore counts once for its paragraph, not per line: 1 + 36 + 24 = 61.
    EXPECT_EQ(t->height, (1 + 3 * 12) + 2 * 12);
    EXPECT_EQ(t->biggestWidth, 90);  // the widths of the lines of paragraph 0, without their spaces
    EXPECT_EQ(t->firstAscent, 9);
    EXPECT_TRUE(t->needRedraw);

    // A text without paragraphs: the placeholder in the default styles, no profiler.
    static int profiled;
    // A static keeps its value if the test is repeated, so it is reset here; being static also
    // lets the lambda use it without a capture.
    profiled = 0;
    textUtils::profilerStart = [](int32_t, const std::string&) { ++profiled; };
    textPresenterRef e = textPresenter::make();
    e->recalcAfter(false);
    EXPECT_EQ(e->height, 12);
    EXPECT_EQ(e->firstAscent, 9);
    EXPECT_EQ(e->biggestWidth, 0);
    EXPECT_EQ(profiled, 0);
    e->defaultParagStyle = s;
    e->recalcAfter(false);
    EXPECT_EQ(e->height, 13);
    t->recalcAfter(false);
    // The one start comes from the text with paragraphs, although nothing in it was dirty; both
    // passes over the empty text added none.
    EXPECT_EQ(profiled, 1);
    textUtils::profilerStart = nullptr;
}

TEST(LaidOutText, WidthWrapAndZoomSetters) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"one two three", "four"}, 50);
    poison(t);
    // These three calls repeat the values the text was laid out with, so no pass may run and the
    // marker must survive.
    t->setWidth(50);
    t->setWrap(true);
    t->setWrapAndWidth(50, true);
    EXPECT_EQ(redone(t), (std::vector<bool>{false, false}));
    t->setWrapAndWidth(60, true);
    EXPECT_EQ(redone(t), (std::vector<bool>{true, true}));
    poison(t);
    t->setWrap(false);
    EXPECT_EQ(redone(t), (std::vector<bool>{true, true}));

    // Zoom context: the first context lays out, the same zoom does not, a
    // zoom changed in place does; nil keeps lastZ.
    textPresenterRef z = layPlain({"abc"}, 50);
    bGContextRef c = bGContext::make();
    EXPECT_TRUE(z->setCtx(c));
    EXPECT_EQ(z->lastZ, 1);
    bGContextRef same = bGContext::make();
    EXPECT_FALSE(z->setCtx(same));
    // The context is replaced even when the answer is false; the answer is about the zoom, not
    // about the object.
    EXPECT_EQ(z->ctx, same);
    same->z = 2;
    // The text already holds this very object, so comparing contexts would miss the change. What
    // differs is lastZ, still 1, against the new 2.
    EXPECT_TRUE(z->setCtx(same));
    EXPECT_FALSE(z->setCtx(nullptr));
    EXPECT_EQ(z->ctx, nullptr);
    EXPECT_EQ(z->lastZ, 2);
}

TEST(LaidOutText, TouchedRange) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"0123456789"}, 0, false);
    t->touchChars(4, 2, 1, false);
    t->touchChars(0, 0, 0, false);
    EXPECT_EQ(t->touchedCHARS, (std::array<int32_t, 3>{4, 2, 1}));
    t->becomesWith("abc", nullptr);
    // Ten old characters gave way to three new ones, while the start noted earlier, 4, stays.
    EXPECT_EQ(t->touchedCHARS, (std::array<int32_t, 3>{4, 10, 3}));
    t->touchChars(0, 0, 0, true);
    EXPECT_EQ(t->touchedCHARS, (std::array<int32_t, 3>{0, 0, 0}));

    // A nil style request changes nothing at all.
    t->touchChars(7, 7, 7, false);
    t->needRedraw = false;
    t->pasteStyle(1, 2, nullptr);
    EXPECT_EQ(t->touchedCHARS, (std::array<int32_t, 3>{7, 7, 7}));
    EXPECT_FALSE(t->needRedraw);
    // A nil text is refused before the range is noted: the sevens are still there after both
    // throws.
    EXPECT_THROW(t->paste(1, 0, textObjRef()), NilObjectException);
    EXPECT_THROW(t->becomesWith(textObjRef()), NilObjectException);
    EXPECT_EQ(t->touchedCHARS, (std::array<int32_t, 3>{7, 7, 7}));
}

TEST(LaidOutText, CopiesReportSumsAndLayOutBeforeUse) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"one two three", "four"}, 50);
    t->setCtx(bGContext::make());
    textPresenterRef c = t->clone();
    EXPECT_EQ(c->ctx, nullptr);
    EXPECT_EQ(c->lastZ, 0);
    // The sums are copied although the layouts are not, so a clone can report its size before its
    // first pass.
    EXPECT_EQ(c->height, t->height);
    EXPECT_EQ(c->width, 50);
    EXPECT_TRUE(c->wrap);
    EXPECT_EQ(c->biggestWidth, t->biggestWidth);
    EXPECT_EQ(c->firstAscent, t->firstAscent);
    EXPECT_EQ(layoutOf(c, 0), nullptr);
    // Mapping or drawing a copy before its first pass lays out what it needs.
    textLocatorRef l = textLocator::make();
    // Position 16 is the "o" of "four", as paragraph 0 takes 14 positions with its CR; pgiNo
    // counts from 0.
    c->char2Loc(16, l);
    EXPECT_EQ(l->pgiNo, 1);
    EXPECT_NE(layoutOf(c, 0), nullptr);
    auto g = std::make_shared<RecordingSurface>();
    c->draw(g, 0, 0, 0);
    // One drawing call per line: "one", "two", "three", which just fits in 50, and "four".
    EXPECT_EQ(g->drawn.size(), 4u);
}

TEST(LaidOutText, Restyling) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"a", "b", "c"}, 100);
    paragObjRef model = paragObj::make("", parStyle("chapitre"), nullptr);
    // Reaches only the first paragraph here, and shares the model's style object instead of
    // copying it.
    t->paragStyleApply(model);
    EXPECT_EQ(t->chops[0]->pStyle, model->pStyle);
    EXPECT_EQ(t->chops[1]->pStyle, nullptr);
    t->paragStyleApplyToAll(model);
    for (const paragObjRef& p : t->chops) EXPECT_EQ(p->pStyle, model->pStyle);
    t->paragStyleApplyToAll(paragObj::make("", nullptr, nullptr));  // no style: nothing
    EXPECT_EQ(t->chops[2]->pStyle, model->pStyle);

    someParamsRef req = someParams::make(std::string("dyBefore"), int64_t(5));
    // Paragraphs 2 to 1 form an empty range, so no style changes, yet the first argument is still
    // noted as the touched start.
    t->wholeStyle(3, 2, 1, req);  // no paragraph, but still a pass
    EXPECT_EQ(t->touchedCHARS[0], 3);
    EXPECT_TRUE(t->needRedraw);
    t->wholeStyle(1, 1, 2, req);
    EXPECT_EQ(t->chops[0]->pStyle, model->pStyle);
    EXPECT_EQ(t->chops[1]->pStyle->dyBefore, 5);
    // Paragraph 0 still measures 12, so dyBefore did not go into the style object the three
    // paragraphs shared: 12 + 17 + 17 = 46.
    EXPECT_EQ(t->height, 12 + 2 * 17);

    // Four characters are asked for, but the peek stops at the paragraph's end.
    EXPECT_EQ(t->peekAt(1, 4), "a");
}

TEST(LaidOutText, DefaultStylesAreCopiedIntoTheTextsOwn) {
    textPresenterRef t = textPresenter::make();
    paragStyleRef ps = parStyle("extrait");
    textStyleRef ts = charStyle("Georgia", 18);
    t->defaultStyleHUH(ps, ts, nullptr);
    // Kept to show that the second call below writes into this same object instead of replacing
    // it.
    const paragStyleRef ownP = t->defaultParagStyle;
    EXPECT_NE(ownP, ps);
    EXPECT_EQ(ownP->name, "extrait");
    EXPECT_EQ(t->defaultTextStyle->tFont, "Georgia");
    t->defaultStyleHUH(parStyle("chapitre"), nullptr, nullptr);
    EXPECT_EQ(t->defaultParagStyle, ownP);
    EXPECT_EQ(ownP->name, "chapitre");
}

TEST(LaidOutText, DumpSegments) {
    FakeMeasuring fm;
    TraceCapture tc;
    // The whole text needs 110, so it breaks after the space. That space belongs to the first
    // segment, which therefore has 6 characters, and the second starts at 7.
    textPresenterRef t = layPlain({"Hello world"}, 75);
    t->dumpSEG();
    EXPECT_EQ(tc.rows, (std::vector<std::string>{"----TEXTPRESENTER.dump(qty=11)----(DUMP SEG!)",
                                                 "PARAGPRESENTER(0) dump seg", "0   SEG:0  at:1  lon:6",
                                                 "1   SEG:0  at:7  lon:5", "  WARP AT:0", "  WARP AT:1",
                                                 "--------------------", ""}));
}

TEST(LaidOutText, LongLoopsYield) {
    FakeMeasuring fm;
    static int yields;
    yields = 0;
    textUtils::backgroundYield = [] { ++yields; };
    // No two neighbouring words fit in 60, so each paragraph gives six lines, 2400 in total.
    std::vector<std::string> paras(400, "one two three four five six");
    textPresenterRef t = layPlain(paras, 60);
    const int afterLayout = yields;
    // One yield per kYieldEvery paragraphs would not exceed the right-hand side; a larger count
    // shows that work inside the paragraphs is counted too.
    EXPECT_GT(afterLayout, 400 / textUtils::kYieldEvery);
    auto g = std::make_shared<RecordingSurface>();
    t->draw(g, 0, 0, 0);
    EXPECT_GT(yields, afterLayout);
    textUtils::backgroundYield = nullptr;
}

namespace {

// Takes a flat list in which keys and values alternate, as in {"size", 20}.
someParamsRef bag(std::vector<plat::Variant> pairs) { return std::make_shared<someParams>(pairs); }

TEST(LaidOutText, SimplifyLaysOutAgainTheParagraphsWhoseRunsMerged) {
    FakeMeasuring fm;
    textStyleRef s = charStyle("Verdana", 14);
    textPresenterRef t = layText({{{{"ab", s}, {"cd", s}, {"ef", s}}, nullptr}, {{{"gh", nullptr}}, nullptr}}, 200);
    ASSERT_EQ(t->chops[0]->tString.size(), 3u);
    t->simplify();
    ASSERT_EQ(t->chops[0]->tString.size(), 1u);
    EXPECT_EQ(lineTexts(t, 0), std::vector<std::string>{"abcdef"});
    // No recalcAfter is called here, so simplify itself must have run the pass that removed the
    // mark.
    EXPECT_EQ(t->chops[0]->dirtyAt, 0);
    textLocatorRef l = textLocator::make();
    EXPECT_NO_THROW(t->char2Loc(5, l));
    // Four characters of 10 stand before position 5.
    EXPECT_EQ(l->x, 40);
    auto g = std::make_shared<RecordingSurface>();
    EXPECT_NO_THROW(t->draw(g, 0, 0, 0));
    EXPECT_EQ(g->drawn.front().substr(0, 7), "abcdef@");
}

TEST(LaidOutText, ATextChangesOnlyItsOwnCopyOfTheSharedDefaults) {
    // Compared as text, because a change made inside the shared object would leave its identity
    // the same.
    const std::string paragBefore = textUtils::getDefaultParagStyle()->toStr();
    const std::string charBefore = textUtils::getDefaultTextStyle()->toStr();
    textPresenterRef t = textPresenter::make();
    t->becomesStyle(bag({"bold", true}));  // nothing of the paragraph's
    EXPECT_NE(t->defaultParagStyle, textUtils::getDefaultParagStyle());
    paragStyleRef p = parStyle("chapter");
    p->align = 3;
    t->defaultStyleHUH(p, charStyle("Times", 30), nullptr);
    textPresenterRef u = textPresenter::make();
    u->becomesStyle(bag({"size", 20}));
    u->defaultStyleHUH(p, nullptr, nullptr);
    EXPECT_EQ(t->defaultParagStyle->align, 3);
    EXPECT_EQ(textUtils::getDefaultParagStyle()->toStr(), paragBefore);
    EXPECT_EQ(textUtils::getDefaultTextStyle()->toStr(), charBefore);
}

}  // namespace
