// The range edits: clearing, copying, splicing and breaking paragraphs.
// Every clear must shorten the text by exactly the characters in its range.
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace texttest;

namespace {
// Paragraphs "ab", "cd", "ef"... each in its own paragraph style p0, p1...
// and its own character style c0, c1...
struct Fixture {
    // Held index for index with the paragraphs, so that a test can tell by identity whose style a
    // paragraph ended up with.
    std::vector<paragStyleRef> P;
    std::vector<textStyleRef> C;
    textObjRef t;
    explicit Fixture(const std::vector<std::string>& paras) {
        std::vector<ParagDesc> shape;
        for (size_t i = 0; i < paras.size(); ++i) {
            P.push_back(parStyle("p" + plat::Str(int(i))));
            C.push_back(charStyle("c" + plat::Str(int(i))));
            shape.push_back({{{paras[i], C.back()}}, P.back()});
        }
        t = build(shape);
    }
    // The index of a paragraph style among the fixture's, -1 for another.
    int styleOf(size_t para) const {
        for (size_t i = 0; i < P.size(); ++i)
            if (t->chops[para]->pStyle == P[i]) return int(i);
        // A copied style also ends here, since the comparison is by identity; a match therefore
        // proves that the style is shared.
        return -1;
    }
};
}  // namespace

TEST(RangeEdits, InternClear) {
    // Positions run through the whole text and count the CRs between paragraphs, but not the last
    // one: "ab", "cd" has length 5, with the first CR at 3. A join keeps the first paragraph's
    // style, as in (2, 2). If the range takes paragraph 0 whole with its CR, as in (1, 4), the
    // remaining "d" keeps p1.
    struct Case {
        std::vector<std::string> text;
        int start, count;
        std::string shape;
        std::vector<int> pstyles;
    } cases[] = {
        {{"ab", "cd"}, 2, 2, "acd", {0}},
        {{"ab", "cd", "ef"}, 2, 5, "aef", {0}},
        {{"ab", "cd"}, 3, 2, "abd", {0}},
        {{"ab", "cd"}, 1, 4, "d", {1}},
        {{"ab", "cd"}, 1, 5, "", {}},             // everything: the empty text
        {{"ab", "cd"}, 1, 99, "", {}},
        {{"ab", "cd"}, 2, 0, "ab|cd", {0, 1}},
        {{"ab", "cd"}, 9, 2, "ab|cd", {0, 1}},    // beyond the end
        {{"ab", "cd"}, 2, 99, "a", {0}},          // past the end
        // Every character of a paragraph, not its CR: the paragraph stays, empty.
        {{"ab", "cd"}, 4, 2, "ab|", {0, 1}},
        {{"ab", "cd", "ef"}, 4, 2, "ab||ef", {0, 1, 2}},
        {{"ab", "cd", "ef"}, 1, 2, "|cd|ef", {0, 1, 2}},
        {{"ab", "cd", "ef"}, 1, 5, "|ef", {1, 2}},
        {{"ab", "cd", "ef"}, 2, 4, "a|ef", {0, 2}},
        {{"ab", "cd", "ef"}, 3, 3, "ab|ef", {0, 2}},
        {{"ab", "cd", "ef"}, 3, 1, "abcd|ef", {0, 2}},
        {{"ab", "cd", "ef"}, 1, 7, "f", {2}},
        {{"abc"}, 1, 2, "c", {0}},
        {{"abc"}, 0, 1, "bc", {0}},
    };
    for (const Case& c : cases) {
        Fixture f(c.text);
        int before = f.t->length();
        f.t->internClear(c.start, c.count);
        // The clear has already changed f, so the text as it was is built anew for the message.
        std::string what = shape(Fixture(c.text).t) + " (" + plat::Str(c.start) + "," + plat::Str(c.count) + ")";
        EXPECT_EQ(shape(f.t), c.shape) << what;
        // Counts the characters really in range, with the start raised to 1. For (2, 99) on length
        // 5 that is 5 - 2 + 1 = 4; for (9, 2) the difference is negative and becomes 0.
        int inRange = std::max(0, std::min(c.count, before - std::max(1, c.start) + 1));
        EXPECT_EQ(f.t->length(), before - inRange) << what;
        ASSERT_EQ(f.t->chops.size(), c.pstyles.size()) << what;
        for (size_t i = 0; i < c.pstyles.size(); ++i) EXPECT_EQ(f.styleOf(i), c.pstyles[i]) << what << " para " << i;
    }
}

TEST(RangeEdits, EmptiedParagraphKeepsTheStyleOfItsText) {
    Fixture f({"ab", "cd"});
    // Positions 4 and 5 are the whole of "cd". paragObj::clear leaves its new empty run without a
    // style, so keeping c1 here is internClear's own work.
    f.t->internClear(4, 2);
    ASSERT_EQ(f.t->chops.size(), 2u);
    ASSERT_EQ(f.t->chops[1]->tString.size(), 1u);
    EXPECT_EQ(f.t->chops[1]->tString[0]->tStyle, f.C[1]);
    EXPECT_GT(f.t->chops[1]->dirtyAt, 0);
    // Typing there continues in that style.
    f.t->paste(4, 0, "x", nullptr);
    EXPECT_EQ(shape(f.t), "ab|x");
    EXPECT_EQ(f.t->chops[1]->tString[0]->tStyle, f.C[1]);
}

TEST(RangeEdits, ClearMarksAndKeepsObjects) {
    Fixture f({"ab", "cd", "ef"});
    paragObjRef last = f.t->chops[2];
    // Takes the "b" and the CR, so "a" and "cd" join and the last paragraph moves from index 2 to
    // 1.
    f.t->internClear(2, 2);
    EXPECT_EQ(f.t->chops[1], last);  // carried over, same object
    // Moving to another index is no reason for a mark; only the joined paragraph needs a new
    // layout.
    EXPECT_EQ(last->dirtyAt, 0);
    EXPECT_EQ(f.t->chops[0]->dirtyAt, 1);  // joined
}

TEST(RangeEdits, InternCopy) {
    // A copied CR brings a paragraph after it: (2, 2) is the "b" and the CR and gives a second,
    // empty paragraph in p1. (3, 1), the CR alone, gives two empty ones.
    struct Case {
        int start, count;
        std::string shape;
        std::vector<int> pstyles;
    } cases[] = {
        {2, 2, "b|", {0, 1}}, {2, 1, "b", {0}},   {4, 0, "", {1}},
        {1, 5, "ab|cd", {0, 1}}, {9, 1, "", {}}, {3, 1, "|", {0, 1}},
    };
    for (const Case& c : cases) {
        Fixture f({"ab", "cd"});
        textObjRef cp = f.t->internCopy(c.start, c.count);
        std::string what = "(" + plat::Str(c.start) + "," + plat::Str(c.count) + ")";
        EXPECT_EQ(shape(cp), c.shape) << what;
        // An empty shape can mean two things: (4, 0) gives one empty paragraph and (9, 1) gives
        // none. The count tells them apart, and asserting it keeps the loop below within chops.
        ASSERT_EQ(cp->chops.size(), c.pstyles.size()) << what;
        for (size_t i = 0; i < c.pstyles.size(); ++i) EXPECT_EQ(cp->chops[i]->pStyle, f.P[size_t(c.pstyles[i])]);
        EXPECT_EQ(shape(f.t), "ab|cd");
        EXPECT_FALSE(cp->defaultTextStyle || cp->styleRestrictions || cp->singleLineOnly);
    }
    // The empty paragraph after a CR carries the next paragraph's character style.
    Fixture f({"ab", "cd"});
    EXPECT_EQ(f.t->internCopy(2, 2)->chops[1]->tString[0]->tStyle, f.C[1]);
}

TEST(RangeEdits, InternPaste) {
    // With several source paragraphs the receiver's is split: its front takes the first one and
    // keeps its own style, and its tail joins the last one and takes that style. At position 1
    // there is no front, so the source's style is used even for a single paragraph.
    struct Case {
        const char* what;
        std::vector<std::string> source;
        int at;
        bool singleLine;
        std::string shape;
        std::vector<int> pstyles;  // 0: the receiver's, 1..: the source's paragraphs
    } cases[] = {
        {"one paragraph inside", {"X"}, 2, false, "aXbc", {0}},
        {"one paragraph at 1", {"X"}, 1, false, "Xabc", {1}},
        {"two paragraphs", {"X", "Y"}, 2, false, "aX|Ybc", {0, 2}},
        {"three paragraphs", {"X", "Y", "Z"}, 2, false, "aX|Y|Zbc", {0, 2, 3}},
        {"at the CR position", {"X"}, 4, false, "abcX", {0}},
        {"beyond the end", {"X", "Y"}, 9, false, "abcX|Y", {0, 2}},
        {"single line", {"X", "Y"}, 2, true, "aXbc", {0}},
    };
    for (const Case& c : cases) {
        Fixture recv({"abc"});
        recv.t->singleLineOnly = c.singleLine;
        Fixture src(c.source);
        int before = recv.t->length();
        // A single-line text takes only the first source paragraph. Otherwise the CRs between
        // source paragraphs count too: "X" and "Y" add 3.
        int added = c.singleLine ? plat::Len(c.source[0]) : src.t->length();
        recv.t->internPaste(c.at, 0, src.t, false);
        EXPECT_EQ(shape(recv.t), c.shape) << c.what;
        EXPECT_EQ(recv.t->length(), before + added) << c.what;
        ASSERT_EQ(recv.t->chops.size(), c.pstyles.size()) << c.what;
        for (size_t i = 0; i < c.pstyles.size(); ++i) {
            paragStyleRef expected = c.pstyles[i] == 0 ? recv.P[0] : src.P[size_t(c.pstyles[i] - 1)];
            EXPECT_EQ(recv.t->chops[i]->pStyle, expected) << c.what << " para " << i;
            EXPECT_EQ(recv.t->chops[i]->dirtyAt, 1) << c.what;
        }
    }
}

TEST(RangeEdits, InternPasteReplacesARangeAndFillsAnEmptyText) {
    Fixture recv({"abc", "def"});
    Fixture src({"X", "Y"});
    recv.t->internPaste(2, 4, src.t, false);  // "bc", CR, "d" replaced
    EXPECT_EQ(shape(recv.t), "aX|Yef");
    // The source's paragraphs move: the same objects.
    EXPECT_EQ(recv.t->chops[1], src.t->chops[1]);

    textObjRef empty = textObj::make();
    empty->defaultStyle(parStyle("d"), charStyle("D", 9), std::make_shared<someParams>(std::vector<plat::Variant>{"lockStyle", 1}));
    Fixture s2({"X"});
    empty->internPaste(1, 0, s2.t, false);
    EXPECT_EQ(shape(empty), "X");
    EXPECT_EQ(empty->chops[0]->tString[0]->tStyle->tFont, "D");  // restricted on the way in
    // A nil source is quietly ignored here, while textPresenter::paste throws on one.
    empty->internPaste(1, 0, nullptr, false);
    EXPECT_EQ(shape(empty), "X");
}

TEST(RangeEdits, InternPasteReturn) {
    // The range goes first and the break follows: (2, 2) removes "bc" and gives "a|d". A
    // single-line text still loses the range but gets no break. A start past the end, such as 9,
    // breaks at the end.
    struct Case {
        int start, count;
        bool singleLine;
        std::string shape;
    } cases[] = {
        {3, 0, false, "ab|cd"}, {1, 0, false, "|abcd"}, {5, 0, false, "abcd|"},
        {9, 0, false, "abcd|"}, {2, 2, false, "a|d"},   {2, 2, true, "ad"},
    };
    for (const Case& c : cases) {
        Fixture f({"abcd"});
        f.t->singleLineOnly = c.singleLine;
        f.t->internPasteReturn(c.start, c.count);
        EXPECT_EQ(shape(f.t), c.shape) << c.start << "," << c.count;
        for (const paragObjRef& p : f.t->chops) {
            EXPECT_EQ(p->pStyle, f.P[0]);
            // Even an empty half must have a run, and that run carries the character style of the
            // text that was split.
            EXPECT_EQ(p->tString[0]->tStyle, f.C[0]);
        }
    }
    textObjRef empty = textObj::make();
    paragStyleRef D = parStyle("d");
    empty->defaultStyle(D, nullptr, nullptr);
    // With nothing to split, the return makes two empty paragraphs in the default style; the
    // length of 1 is the CR between them.
    empty->internPasteReturn(1, 0);
    EXPECT_EQ(shape(empty), "|");
    EXPECT_EQ(empty->length(), 1);
    EXPECT_EQ(empty->chops[1]->pStyle, D);
}
