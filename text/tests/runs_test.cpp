// Styled runs: edits, merging, measuring, the hit search and drawing.
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace texttest;

// Positions count from 1 and in characters, not bytes: clearing 2 from position 2 of "déjà" leaves
// "dà". A start of 0 is treated as 1.
TEST(TextString, ClearCopyCut) {
    textStyleRef A = charStyle("A");
    struct ClearCase {
        std::string text;
        int start, count;
        // False when the range would take the whole run. clear then returns null and leaves the
        // text alone, so the caller has to deal with the run itself. A start past the end removes
        // nothing but still returns the run.
        bool kept;
        std::string after;
    } clears[] = {
        {"abc", 2, 1, true, "ac"},  {"abc", 1, 3, false, "abc"}, {"abc", 0, 5, false, "abc"},
        {"abc", 4, 1, true, "abc"}, {"abc", 0, 2, true, "c"},    {"déjà", 2, 2, true, "dà"},
    };
    for (const ClearCase& c : clears) {
        textStringRef r = textString::make(c.text, A);
        // Any value but 0 will do; it makes the reset of the measured width visible.
        r->lastW = 5;
        textStringRef res = r->clear(c.start, c.count);
        EXPECT_EQ(res != nullptr, c.kept) << c.text << c.start;
        EXPECT_EQ(r->tData, c.after) << c.text << c.start;
        if (res) {
            EXPECT_EQ(res, r);
            // The width is dropped whenever the run is returned, even in the {"abc", 4, 1} row,
            // where no character was removed.
            EXPECT_EQ(r->lastW, 0);
        }
    }
    struct CopyCase {
        std::string text;
        int start, count;
        bool made;
        std::string copied;
    } copies[] = {
        {"abcde", 0, 2, true, "ab"}, {"abcde", 6, 1, false, ""}, {"abcde", 1, 0, false, ""},
        {"abcde", 3, 0, true, ""},   {"abcde", 4, 9, true, "de"},
    };
    // A start past the end gives null and a count past the end is clipped ("abcde" from 4, count
    // 9, gives "de"). A count of 0 gives null at position 1 but an empty run at position 3.
    for (const CopyCase& c : copies) {
        textStringRef r = textString::make(c.text, A);
        textStringRef res = r->copy(c.start, c.count);
        ASSERT_EQ(res != nullptr, c.made) << c.start << "," << c.count;
        if (res) {
            EXPECT_EQ(res->tData, c.copied);
            // The copy holds the same style object, so a change to that style shows in both runs.
            EXPECT_EQ(res->tStyle, A);
        }
    }
    // copyBlindly gives an empty run where copy, with a start past the end, gives null.
    EXPECT_EQ(textString::make("abc", A)->copyBlindly(9, 1)->tData, "");

    textStringRef r = textString::make("abcdef", A);
    textStringRef piece = r->cut(3, 2);
    EXPECT_EQ(piece->tData, "cd");
    EXPECT_EQ(r->tData, "abef");
    // Unlike clear, cut may take the whole text; the run stays behind empty, and cutting from it
    // again gives null.
    piece = r->cut(1, 4);
    EXPECT_EQ(piece->tData, "abef");
    EXPECT_EQ(r->tData, "");
    EXPECT_FALSE(r->cut(1, 1));
}

TEST(TextString, InsertBecomesPasteStyle) {
    struct Case {
        std::string text;
        int after;
        std::string expected;
    } cases[] = {{"abc", 0, "Xabc"}, {"abc", 2, "abXc"}, {"abc", 9, "abcX"}, {"", 5, "X"}, {"éè", 1, "éXè"}};
    // The number is the character to insert after: 0 means in front, and 9 in "abc" is limited to
    // the end. For "éè" with 1 the X lands after the whole é, not between its bytes.
    for (const Case& c : cases) {
        textStringRef r = textString::make(c.text);
        r->insert(c.after, "X");
        EXPECT_EQ(r->tData, c.expected);
    }
    textStyleRef A = charStyle("A");
    textStringRef src = textString::make("hi", A);
    src->lastW = 3;
    src->lastSUBW = 4;
    src->lastH = 9;
    textStringRef r = textString::make();
    r->becomes(src);
    EXPECT_EQ(r->tData, "hi");
    EXPECT_EQ(r->tStyle, A);
    EXPECT_EQ(r->lastW, 3);
    EXPECT_EQ(r->lastSUBW, 4);
    // becomes copies lastW and lastSUBW but not lastH, so the 9 set on src does not arrive.
    EXPECT_EQ(r->lastH, 0);
    // A typed null, because pasteStyle takes either a style or a run and a bare nullptr would fit
    // both. Removing the style also voids the measured width.
    r->pasteStyle(textStyleRef());
    EXPECT_FALSE(r->tStyle);
    EXPECT_EQ(r->lastW, 0);
    r->pasteStyle(src);
    EXPECT_EQ(r->tStyle, A);
}

TEST(TextString, MergeRules) {
    // A and A2 are separate objects with equal values, so the first case passes only if merge
    // compares contents. The different ID set on A2 must not matter.
    textStyleRef A = charStyle("A"), A2 = charStyle("A"), B = charStyle("B");
    A2->ID = 3;
    struct Case {
        const char* what;
        textStyleRef mine, other;
        bool strict, merged;
    } cases[] = {
        {"equal styles", A, A2, true, true},          {"different styles", A, B, false, false},
        {"unstyled other, loose", B, nullptr, false, true}, {"unstyled both, loose", nullptr, nullptr, false, true},
        {"unstyled other, strict", A, nullptr, true, false}, {"unstyled mine", nullptr, A, false, false},
    };
    // An unstyled other run is accepted in loose mode and takes on the style of the receiver;
    // strict mode refuses it. An unstyled receiver refuses a styled run even in loose mode.
    for (const Case& c : cases) {
        textStringRef r = textString::make("ab", c.mine);
        textStringRef o = textString::make("c", c.other);
        EXPECT_EQ(r->merge(o, c.strict), c.merged) << c.what;
        // A refused merge leaves the text as it was, so the caller can keep the two runs side by
        // side.
        EXPECT_EQ(r->tData, c.merged ? "abc" : "ab") << c.what;
        EXPECT_EQ(r->tStyle, c.mine);
    }
    EXPECT_THROW(textString::make("a")->merge(nullptr, false), NilObjectException);
}

// The search returns the position, counted from 1, of the character under x. It leaves the text to
// the left of the hit in lastTSUB and the width of that text in lastSUBW.
TEST(TextString, HitSearch) {
    auto g = std::make_shared<FakeSurface>();
    // Every character 10 wide unless said otherwise.
    struct Case {
        const char* what;
        std::string text;
        double x;
        bool nearest;
        int expected;
        std::string left;
    } cases[] = {
        {"left edge", "abcde", 0, false, 1, ""},
        {"negative", "abcde", -4, true, 1, ""},
        {"inside the first", "abcde", 5, false, 1, ""},
        {"on an edge", "abcde", 20, false, 2, "a"},
        {"past the middle, nearest", "abcde", 26, true, 4, "abc"},
        {"in the middle, nearest", "abcde", 25, true, 3, "ab"},
        {"past the middle", "abcde", 26, false, 3, "ab"},
        {"beyond the part", "abcde", 400, false, 6, "abcde"},
        {"beyond the part, nearest", "abcde", 400, true, 6, "abcde"},
        {"page break skipped", "\fab", 15, false, 2, "a"},
        {"page break beyond", "\fab", 99, false, 3, "ab"},
    };
    // At 10 per character, the third one spans 20 to 30. x = 20 still belongs to the second; with
    // nearest, 26 is past the middle and gives 4, while exactly 25 stays at 3. Beyond the end the
    // result is length + 1, so 6 for "abcde". A leading page break is not counted: x = 15 in
    // "\fab" gives 2.
    for (const Case& c : cases) {
        textStringRef r = textString::make(c.text);
        EXPECT_EQ(r->vLoc2Char(bGraphicsRef(g), c.x, c.nearest), c.expected) << c.what;
        EXPECT_EQ(r->lastTSUB, c.left) << c.what;
        EXPECT_EQ(r->lastSUBW, g->stringWidth(c.left)) << c.what;
    }
    // Narrow letters: x below the width of "n" gives 1 although "ii" is narrower.
    g->widths['i'] = 2;
    textStringRef narrow = textString::make("iiiiiiiiiiiiiiiiiiii");
    // By real widths x = 5 would fall in the third "i" (4 to 6); the shortcut for small x answers
    // first.
    EXPECT_EQ(narrow->vLoc2Char(bGraphicsRef(g), 5, false), 1);
    // The sixteenth "i" spans 30 to 32. At the usual width of 10 the same x would be near the
    // fourth letter, so the search has to move on from there.
    EXPECT_EQ(narrow->vLoc2Char(bGraphicsRef(g), 31, false), 16);  // stride forward
    g->widths['m'] = 30;
    // The third "m" spans 60 to 90, while letters of width 10 would put x = 65 beyond the end of
    // the run.
    EXPECT_EQ(textString::make("mmmm")->vLoc2Char(bGraphicsRef(g), 65, false), 3);  // walk back
    // A part of the run, and a start outside it.
    textStringRef r = textString::make("abcdef");
    // Start 3, count 2 searches "cd" only, and the result counts from the start of that part: 15
    // lies in "d", so 2.
    EXPECT_EQ(r->vLoc2Char(bGraphicsRef(g), 15, 3, 2, false, true), 2);
    EXPECT_EQ(r->lastTSUB, "c");
    // A start outside the run gives 0 and also empties lastTSUB, so no text from the previous
    // search remains.
    EXPECT_EQ(r->vLoc2Char(bGraphicsRef(g), 15, 7, 2, false, true), 0);
    EXPECT_EQ(r->lastTSUB, "");
    // A missing surface gives 0 here, where vDraw and vCalcStyle throw.
    EXPECT_EQ(r->vLoc2Char(nullptr, 15, 1, 2, false, true), 0);
}

TEST(TextString, HitSearchStopsOnCancel) {
    auto g = std::make_shared<FakeSurface>();
    textUtils::userCancelled = [] { return true; };
    textStringRef r = textString::make("abcdefghij");
    int k = r->vLoc2Char(bGraphicsRef(g), 55, 1, 10, false, true);
    // The hook is shared state; it is reset before the checks so that later tests do not run as
    // cancelled.
    textUtils::userCancelled = nullptr;
    // x = 55 lies in the sixth character, so a finished search would give 6.
    EXPECT_EQ(k, 5);  // the estimate, not one past it
    EXPECT_EQ(r->lastTSUB, "abcde");
}

TEST(TextString, MeasureAndDraw) {
    FakeMeasuring m;
    auto g = std::make_shared<FakeSurface>();
    textStyleRef A = charStyle("Times", 20, true);
    textStringRef r = textString::make("\fab", A);
    // Measuring also puts the style on the surface, which is why font and size can be checked on g
    // afterwards.
    r->vCalcStyle(bGraphicsRef(g));
    EXPECT_EQ(r->lastW, 20);  // the page break is not measured
    EXPECT_EQ(r->lastH, 12);
    EXPECT_EQ(r->lastA, 9);
    EXPECT_EQ(g->font, "Times");
    EXPECT_EQ(g->size, 20);

    r->vDraw(bGraphicsRef(g), 5, 7, true);
    EXPECT_EQ(g->drawn.back(), "ab@5,7");
    EXPECT_EQ(r->lastW, 20);
    // Start and count refer to the stored text, where the page break is character 1; "ab"
    // therefore starts at 2. This differs from the hit search, which leaves the break out.
    r->vDraw(bGraphicsRef(g), 0, 0, 2, 2, false);
    EXPECT_EQ(g->drawn.back(), "ab@0,0");
    r->vDraw(bGraphicsRef(g), 0, 0, 1, 2, false);
    EXPECT_EQ(r->lastTSUB, "\fa");  // a part is drawn as it is
    // Only the "a" adds to the width; the page break in front of it counts for nothing.
    EXPECT_EQ(r->lastSUBW, 10);
    EXPECT_THROW(r->vDraw(nullptr, 0, 0, false), NilObjectException);
    EXPECT_THROW(r->vCalcStyle(nullptr), NilObjectException);

    textStringRef plain = textString::make("abc");
    // The result is the right edge of character 2, so 2 x 10. No surface is passed in, so the run
    // has to be measured on the one FakeMeasuring provides.
    EXPECT_EQ(plain->vChar2Loc(2), 20);
    EXPECT_EQ(plain->lastSUBW, 20);
}

TEST(TextString, Dump) {
    TraceCapture tc;
    textString::make("\fab", charStyle("Times"))->dump("P ");
    textString::make("x")->dump("Q ");
    // Two runs give three rows, because a leading page break gets a row of its own before the run
    // is described.
    ASSERT_EQ(tc.rows.size(), 3u);
    EXPECT_EQ(tc.rows[0], "P ***pagebreak***");
    // The length 3 includes the page break, and the text is shown with it.
    EXPECT_EQ(tc.rows[1], "P (3) [\fab] .. Times, 14, &h00000000, B:False I:False U:False");
    EXPECT_EQ(tc.rows[2], "Q (1) [x] .. <?? no style ?" "?>");
}
