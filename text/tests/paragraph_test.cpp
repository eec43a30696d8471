// Paragraphs: length, copy, clear, merge, restyling, simplify, findChop, insert.
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace texttest;

namespace {
// Checks paragraphs on their own, without layout: how edits change their runs, which are stretches
// of text in one character style, and the dirtyAt mark they leave for a later layout pass. parag()
// pushes the runs just as given, without joining equal neighbours, so a test can start from a
// state that simplify would tidy up. Several tests then walk a table of cases, call one method and
// compare runs(), which shows a run as its text in brackets. Positions count from 1, and the one
// after the last character is the paragraph's CR.
paragObjRef parag(std::vector<RunDesc> rs, paragStyleRef style = nullptr) {
    paragObjRef p = paragObj::make();
    p->pStyle = style;
    for (const RunDesc& r : rs) p->tString.push_back(textString::make(r.text, r.style));
    return p;
}
}  // namespace

TEST(Paragraph, Length) {
    // Two characters, one more and the CR. A single empty run is enough for the CR to count, but
    // without runs the length is 0.
    EXPECT_EQ(parag({{"ab", nullptr}, {"c", nullptr}})->length(), 4);
    EXPECT_EQ(parag({{"", nullptr}})->length(), 1);
    EXPECT_EQ(paragObj::make()->length(), 0);
    // Accented letters count as one character each and not by their UTF-8 bytes: 4 and the CR.
    EXPECT_EQ(paragObj::make("déjà", nullptr, nullptr)->length(), 5);
}

TEST(Paragraph, Copy) {
    textStyleRef A = charStyle("A"), B = charStyle("B");
    paragStyleRef P = parStyle("p");
    // In "ab" and "c", positions 1 to 3 are characters and 4 is the CR. A copy that starts on the
    // CR is one empty run in the last run's style; one that starts past it is nil.
    struct Case {
        const char* what;
        int at, count;
        std::string runs;  // "-" for nil
        textStyleRef firstStyle;
    } cases[] = {
        {"CR position", 4, 3, "[]", B},
        {"past the CR", 5, 1, "-", nullptr},
        {"never the CR", 2, 5, "[b][c]", A},
        {"nothing from 1", 1, 0, "[]", A},
        {"at below 1", 0, 2, "[ab]", A},
        {"inside", 2, 1, "[b]", A},
    };
    for (const Case& c : cases) {
        paragObjRef p = parag({{"ab", A}, {"c", B}}, P);
        TraceCapture tc;
        paragObjRef cp = p->copy(c.at, c.count);
        if (std::string(c.runs) == "-") {
            EXPECT_FALSE(cp) << c.what;
            continue;
        }
        ASSERT_TRUE(cp) << c.what;
        EXPECT_EQ(runs(cp), c.runs) << c.what;
        EXPECT_EQ(cp->tString[0]->tStyle, c.firstStyle) << c.what;
        EXPECT_EQ(cp->pStyle, P) << c.what;
        EXPECT_EQ(cp->dirtyAt, 0);
        // A start below 1 is traced once and taken as 1. The count is not shortened for it, so (0,
        // 2) still gives "ab".
        EXPECT_EQ(tc.rows.size(), c.at < 1 ? 1u : 0u);
        EXPECT_EQ(runs(p), "[ab][c]");
    }
    // The first non-empty run's style for a copy of nothing at 1.
    paragObjRef q = parag({{"", B}, {"xy", A}});
    EXPECT_EQ(q->copy(1, 0)->tString[0]->tStyle, A);
}

TEST(Paragraph, Clear) {
    // A and A2 are separate objects with equal content; runs are joined by content, not by
    // identity.
    textStyleRef A = charStyle("A"), A2 = charStyle("A"), B = charStyle("B");
    // The drop flag decides what happens when no character would remain: nil, or the paragraph
    // with one empty run. Counts 3 and 4 give the same, so including the CR makes no difference. A
    // leading empty run stays even with drop, and the paragraph with it.
    struct Case {
        const char* what;
        std::vector<RunDesc> before;
        int at, count;
        bool drop;
        std::string after;  // "-" for nil
    } cases[] = {
        {"whole with CR, drop", {{"ab", A}, {"c", B}}, 1, 4, true, "-"},
        {"whole with CR, keep", {{"ab", A}, {"c", B}}, 1, 4, false, "[]"},
        {"every character, drop", {{"ab", A}, {"c", B}}, 1, 3, true, "-"},
        {"every character, keep", {{"ab", A}, {"c", B}}, 1, 3, false, "[]"},
        {"middle run joins equal neighbours", {{"a", A}, {"b", B}, {"c", A2}}, 2, 1, true, "[ac]"},
        {"across runs", {{"ab", A}, {"cd", B}}, 2, 2, true, "[a][d]"},
        {"empty run stays", {{"", B}, {"ab", A}}, 1, 2, true, "[]"},
        {"beyond", {{"ab", A}}, 9, 2, true, "[ab]"},
        {"nothing", {{"ab", A}, {"c", A2}}, 2, 0, true, "[abc]"},
    };
    for (const Case& c : cases) {
        paragObjRef p = parag(c.before);
        std::string was = runs(p);
        paragObjRef res = p->clear(c.at, c.count, c.drop);
        if (std::string(c.after) == "-") {
            EXPECT_FALSE(res) << c.what;
            // A nil result is only an answer: the paragraph still has its runs.
            EXPECT_EQ(runs(p), was) << c.what;
            continue;
        }
        ASSERT_EQ(res, p) << c.what;
        EXPECT_EQ(runs(p), c.after) << c.what;
        // The mark is set even where no text went: (9, 2) leaves "ab" as it was but marks 9.
        EXPECT_EQ(p->dirtyAt, std::max(1, c.at)) << c.what;
    }
    paragObjRef p = parag({{"ab", A}});
    p->clear(1, 4, false);
    EXPECT_FALSE(p->tString[0]->tStyle);  // the new empty run has no style
}

TEST(Paragraph, MergeKeepsReceiverStyle) {
    textStyleRef A = charStyle("A"), B = charStyle("B");
    paragStyleRef P = parStyle("p"), Q = parStyle("q");
    paragObjRef p = parag({{"ab", A}}, P);
    // The unstyled "c" joins the run before it, while "d" and "e" share B and join each other.
    p->merge(parag({{"c", nullptr}, {"d", B}, {"e", B}}, Q));
    EXPECT_EQ(runs(p), "[abc][de]");
    EXPECT_EQ(p->pStyle, P);
    // Marked from the start of the paragraph, not from the joint at 3.
    EXPECT_EQ(p->dirtyAt, 1);
    p->merge(nullptr);
    EXPECT_EQ(runs(p), "[abc][de]");
}

// An empty run (a paragraph's end in another style, as the tail of a paste
// at a paragraph's end) adds nothing after runs of the receiver: its style
// would otherwise set the last line's height.
TEST(Paragraph, MergeDropsTheOthersEmptyRuns) {
    textStyleRef A = charStyle("A"), Big = charStyle("Big");
    paragObjRef p = parag({{"ab", A}});
    p->merge(parag({{"", Big}}));
    EXPECT_EQ(runs(p), "[ab]");
    EXPECT_EQ(p->tString.back()->tStyle, A);
    p->merge(parag({{"", Big}, {"c", Big}}));
    EXPECT_EQ(runs(p), "[ab][c]");
    // A receiver without runs takes the empty run: an empty paragraph keeps one.
    paragObjRef bare = paragObj::make();
    bare->merge(parag({{"", Big}}));
    ASSERT_EQ(bare->tString.size(), 1u);
    EXPECT_EQ(bare->tString[0]->tStyle, Big);
}

TEST(Paragraph, TextStyleApplyAndSimplify) {
    textStyleRef A = charStyle("A"), B = charStyle("B"), A2 = charStyle("A");
    // A style set inside a run splits it around the range, so (2, 1) on "abc" gives three runs.
    // Equal neighbours are then joined, which is why an equal style ends with one run again.
    struct Case {
        const char* what;
        std::vector<RunDesc> before;
        int at, count;
        textStyleRef style;
        std::string after;
    } cases[] = {
        {"middle", {{"abc", A}}, 2, 1, B, "[a][b][c]"},
        {"equal style joins back", {{"abc", A}}, 2, 1, A2, "[abc]"},
        {"across runs", {{"ab", A}, {"cd", A}}, 2, 2, B, "[a][bc][d]"},
        {"beyond the end", {{"ab", A}}, 5, 2, B, "[ab]"},
        {"chains join", {{"a", A}, {"b", B}, {"c", A}, {"d", B}}, 2, 3, A, "[abcd]"},
    };
    for (const Case& c : cases) {
        paragObjRef p = parag(c.before);
        p->textStyleApply(c.at, c.count, c.style);
        EXPECT_EQ(runs(p), c.after) << c.what;
    }
    paragObjRef whole = parag({{"abc", A}});
    textStringRef old = whole->tString[0];
    whole->textStyleApply(1, 3, B);
    ASSERT_EQ(whole->tString.size(), 1u);
    // Even when the range covers the whole run, a new run object takes its place, so a held
    // reference to the old one goes stale.
    EXPECT_NE(whole->tString[0], old);
    EXPECT_EQ(whole->tString[0]->tStyle, B);

    paragObjRef unstyled = parag({{"a", nullptr}, {"b", nullptr}});
    // Two unstyled neighbours stay apart here, unlike in merge, which adds an unstyled run to the
    // styled one before it.
    unstyled->simplify();
    EXPECT_EQ(runs(unstyled), "[a][b]");
}

TEST(Paragraph, StyleApplyForms) {
    textStyleRef A = charStyle("A"), B = charStyle("B");
    paragStyleRef P = parStyle("p");
    paragObjRef p = parag({{"ab", A}, {"c", B}});
    // This form restyles the runs as they stand: it neither joins the now equal ones nor marks the
    // paragraph.
    p->styleApply(nullptr, A);
    EXPECT_EQ(p->tString.size(), 2u);  // not joined
    EXPECT_EQ(p->tString[1]->tStyle, A);
    EXPECT_EQ(p->dirtyAt, 0);
    p->styleApply(P);
    EXPECT_EQ(p->pStyle, P);
    EXPECT_EQ(p->dirtyAt, 1);
    p->dirtyAt = 0;
    // The mark follows the start of the range, 3, although the paragraph style set with it holds
    // for the whole paragraph.
    p->styleApply(3, 1, parStyle("q"), B);
    EXPECT_EQ(p->dirtyAt, 3);
    EXPECT_EQ(p->pStyle->name, "q");
}

TEST(Paragraph, FindChopAndInsert) {
    textStyleRef A = charStyle("A"), B = charStyle("B");
    // The position goes in by reference and comes back as one inside the returned run. On a
    // boundary the earlier run wins: 2 is the end of "ab". Nothing is clamped past the end: 9 less
    // the 2 of "ab" leaves 7 in run 1.
    struct Case {
        int pos, run, inside;
    } cases[] = {{2, 0, 2}, {3, 1, 1}, {4, 1, 2}, {0, 0, 0}, {9, 1, 7}};
    paragObjRef p = parag({{"ab", A}, {"c", B}});
    for (const Case& c : cases) {
        int pos = c.pos;
        EXPECT_EQ(p->findChop(pos), c.run) << c.pos;
        EXPECT_EQ(pos, c.inside) << c.pos;
    }
    int pos = 5;
    // Without runs the position itself is returned, so the result is a run index only if the
    // paragraph has runs.
    EXPECT_EQ(paragObj::make()->findChop(pos), 5);

    p->insert(2, "X");  // a boundary goes to the earlier run
    EXPECT_EQ(runs(p), "[abX][c]");
    EXPECT_EQ(p->dirtyAt, 2);
    p->insert(0, "Y");
    EXPECT_EQ(runs(p), "[YabX][c]");
    paragObjRef e = parag({{"", B}, {"z", A}});
    // The empty run takes the text and keeps its own style B; no new run is put in front.
    e->insert(0, "x");
    EXPECT_EQ(runs(e), "[x][z]");
    EXPECT_EQ(e->tString[0]->tStyle, B);
    paragObjRef none = paragObj::make();
    none->insert(0, "q");
    EXPECT_EQ(runs(none), "[q]");
}

TEST(Paragraph, DuplicateRestrictAndDump) {
    textStyleRef A = charStyle("Times", 30);
    paragStyleRef P = parStyle("p");
    paragObjRef p = parag({{"ab", A}, {"c", nullptr}}, P);
    p->dirtyAt = 4;
    paragObjRef d = p->duplicate();
    EXPECT_EQ(runs(d), "[ab][c]");
    // Runs are copied but styles are shared, so text edits in the duplicate do not reach the
    // original.
    EXPECT_NE(d->tString[0], p->tString[0]);
    EXPECT_EQ(d->tString[0]->tStyle, A);
    EXPECT_EQ(d->pStyle, P);
    EXPECT_EQ(d->dirtyAt, 0);
    EXPECT_EQ(d->xtractData(), "abc");

    textStyleRef ref = charStyle("Verdana", 12);
    d->styleRestrict(parStyle("ref"), ref, std::make_shared<someParams>(std::vector<plat::Variant>{"lockStyle", 1}));
    EXPECT_EQ(d->tString[0]->tStyle->tFont, "Verdana");
    EXPECT_FALSE(d->tString[1]->tStyle);  // unstyled stays so
    EXPECT_EQ(d->pStyle, P);             // nothing of the paragraph keys restricted

    TraceCapture tc;
    p->dump("   1:");
    paragObj::make()->dump("X");
    // A heading and two runs for p, then a heading and one line for the paragraph without runs.
    ASSERT_EQ(tc.rows.size(), 5u);
    EXPECT_EQ(tc.rows[0], "   1:PARAG   length=(4)  .. " + P->toStr());
    EXPECT_EQ(tc.rows[1], "   1:1 (2) [ab] .. " + A->toStr());
    EXPECT_EQ(tc.rows[2], "   1:2 (1) [c] .. <?? no style ?" "?>");
    EXPECT_EQ(tc.rows[3], "XPARAG   length=(0)  .. <?? no style ?" "?>");
    EXPECT_EQ(tc.rows[4], "X0 (array of textString vide) ");
}
