// The styled text: building from strings, positions, plain text, pasting
// strings and styled texts, undo texts, quick builders and the dump.
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace texttest;
using plat::Variant;

namespace {
// The flag must be set before the text is chopped, because chopInParags consults it while cutting.
// The pieces get no styles of their own.
textObjRef fromString(const std::string& s, bool singleLine = false) {
    textObjRef t = textObj::make();
    t->singleLineOnly = singleLine;
    t->chopInParags(s);
    return t;
}
// Keys and values alternate, as in {"size", 30}.
someParamsRef objBag(std::vector<Variant> pairs) { return std::make_shared<someParams>(pairs); }
}  // namespace

// A CR ends a paragraph and counts as one character; a trailing CR opens an empty last paragraph.
// "ab\rc\r" therefore has 3 paragraphs and length 2 + 1 + 1 + 1 = 5. A single-line text drops what
// follows the first CR. Lengths count characters, so "déjà\rvu" is 7.
TEST(TextObj, ChopInParagsLengthAndXtract) {
    struct Case {
        std::string text;
        bool singleLine;
        size_t paras;
        int length;
        std::string semicolons;
    } cases[] = {
        {"", false, 0, 0, ""},
        {"ab\rc\r", false, 3, 5, "ab;c;"},
        {"ab\rc", true, 1, 2, "ab"},
        {"\r", false, 2, 1, ";"},
        {"déjà\rvu", false, 2, 7, "déjà;vu"},
        {"\fchapter\rtext", false, 2, 13, "\fchapter;text"},
    };
    for (const Case& c : cases) {
        textObjRef t = fromString(c.text, c.singleLine);
        EXPECT_EQ(t->chops.size(), c.paras) << c.text;
        EXPECT_EQ(t->length(), c.length) << c.text;
        EXPECT_EQ(t->xtractData(";"), c.semicolons) << c.text;
        if (!c.singleLine) {
            // An empty separator stands for CR, so the original string comes back. Single-line
            // cases are left out because their text was cut short.
            EXPECT_EQ(t->xtractData(""), c.text);
        }
    }
    // The pieces take the given styles by reference.
    paragStyleRef P = parStyle("p");
    textStyleRef A = charStyle("A");
    textObjRef t = textObj::make();
    t->chopInParags("a\rb", P, A);
    // The paragraph holds the caller's object, so a later change to P shows in the text.
    EXPECT_EQ(t->chops[1]->pStyle, P);
    EXPECT_EQ(t->chops[1]->tString[0]->tStyle, A);
    // Invalid UTF-8 is repaired on the way in.
    t->chopInParags("a\xFF");
    // The second call replaces the old content of length 3; the bad byte counts as one repaired
    // character after the "a".
    EXPECT_EQ(t->length(), 2);
}

// findChop turns a text position (from 1) into an index into chops (from 0) and overwrites its
// argument with the offset inside that paragraph. In "ab\rcd" the CR at 3 still belongs to
// paragraph 0, and 4 is the first character of paragraph 1. Offsets past the end are not limited:
// 9 gives 6.
TEST(TextObj, FindChop) {
    textObjRef t = fromString("ab\rcd");
    struct Case {
        int pos, para, offset;
    } cases[] = {{3, 0, 3}, {4, 1, 1}, {6, 1, 3}, {9, 1, 6}, {0, 0, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        // A copy, because the call overwrites the variable passed in.
        int p = c.pos;
        EXPECT_EQ(t->findChop(p), c.para) << c.pos;
        EXPECT_EQ(p, c.offset) << c.pos;
    }
    int p = 4;
    EXPECT_EQ(textObj::make()->findChop(p), -1);
    // A text without paragraphs has no valid index, so both the result and the position become -1.
    EXPECT_EQ(p, -1);
    EXPECT_EQ(textObj::make()->xtractData(""), "");
}

TEST(TextObj, PasteStrings) {
    textStyleRef A = charStyle("A"), B = charStyle("B");
    paragStyleRef P = parStyle("p");
    // Each case pastes into "abc" (style A, paragraph P) with defaults set.
    struct Case {
        const char* what;
        int start, length;
        std::string text;
        bool request;
        // Paragraphs are separated by "|".
        std::string shape;
    } cases[] = {
        {"nothing", 2, 0, "", false, "abc"},
        {"empty string removes", 2, 2, "", false, "a"},
        {"plain", 2, 0, "XY", false, "aXYbc"},
        {"plain over a range", 2, 1, "X", false, "aXc"},
        {"lone CR", 2, 0, "\r", false, "a|bc"},
        {"with CR", 2, 0, "X\rY", false, "aX|Ybc"},
        {"with CR and request", 2, 0, "X\rY", true, "aX|Ybc"},
        {"at the end", 4, 0, "Z", false, "abcZ"},
        {"with CR over a range", 1, 3, "1\r2", false, "1|2"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since paste changes the text in place.
        textObjRef t = build({{{{"abc", A}}, P}});
        t->defaultStyle(parStyle("def"), B, nullptr);
        int before = t->length();
        t->paste(c.start, c.length, c.text, c.request ? objBag({"bold", true}) : nullptr);
        EXPECT_EQ(shape(t), c.shape) << c.what;
        // New length = old length - removed + pasted, where the removed part cannot reach past the
        // end. For "1\r2" over 3 characters from position 1: 3 - min(3, 3) + 3 = 3, with the CR
        // counted.
        EXPECT_EQ(t->length(), before - std::min(c.length, before - c.start + 1) + plat::Len(c.text)) << c.what;
    }
}

TEST(TextObj, PasteWithCRTakesTheStylesAtThePastePoint) {
    textStyleRef A = charStyle("A"), B = charStyle("B");
    paragStyleRef P = parStyle("p");
    textObjRef t = build({{{{"ab", A}, {"cd", B}}, P}});
    t->paste(4, 0, "X\rY\rZ", nullptr);  // after "abc"
    // Position 4 is inside the "cd" run, so X joins "c", and Z joins "d" because both have style
    // B. Y has a paragraph to itself.
    EXPECT_EQ(runs(t), "[ab][cX]|[Y]|[Zd]");
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(t->chops[i]->pStyle, P);
        EXPECT_EQ(t->chops[i]->tString[0]->tStyle, B);
    }
    // At the first position of a paragraph the pasted lines keep no styles.
    textObjRef u = build({{{{"ab", A}}, P}});
    u->paste(1, 0, "X\rY", nullptr);
    // Y stays a run of its own in front of "ab", because an unstyled run does not merge with a
    // styled one.
    EXPECT_EQ(runs(u), "[X]|[Y][ab]");
    EXPECT_FALSE(u->chops[0]->pStyle);
    EXPECT_FALSE(u->chops[0]->tString[0]->tStyle);
}

TEST(TextObj, PasteWithRequestIsRestricted) {
    textStyleRef A = charStyle("A", 20);
    textObjRef t = build({{{{"abc", A}}, parStyle("p")}});
    // Three sources are kept apart: the request asks for Times 40 bold, the surrounding text is A
    // 20, the defaults are Def 11. Level 1 blocks font and size, and the blocked values must come
    // from the defaults, not from the text around the paste.
    t->defaultStyle(parStyle("def"), charStyle("Def", 11), objBag({"lockStyle", 1}));
    t->paste(2, 0, "X\rY", objBag({"font", "Times", "size", 40, "bold", true}));
    // Must stop the test on a wrong count, because chops[1] is read next.
    ASSERT_EQ(t->chops.size(), 2u);
    textStyleRef y = t->chops[1]->tString[0]->tStyle;
    EXPECT_EQ(y->tFont, "Def");  // font and size locked: the text's defaults
    EXPECT_EQ(y->tSize, 11);
    EXPECT_TRUE(y->tBold);
}

TEST(TextObj, PasteIntoAnEmptyText) {
    textStyleRef B = charStyle("B");
    paragStyleRef D = parStyle("def");
    struct Case {
        const char* what;
        std::string text;
        bool request;
        std::string shape;
        // Compared by reference: a plain string gets the default style object itself, while a
        // string with a CR or a request ends up with something else.
        bool defaultStyles;  // the runs hold the text's default style
    } cases[] = {
        {"plain", "ab", false, "ab", true},
        {"with CR", "a\rb", false, "a|b", false},
        {"with request", "a\rb", true, "a|b", false},
    };
    for (const Case& c : cases) {
        textObjRef t = textObj::make();
        t->defaultStyle(D, B, nullptr);
        t->paste(1, 0, c.text, c.request ? objBag({"size", 30}) : nullptr);
        EXPECT_EQ(shape(t), c.shape) << c.what;
        EXPECT_EQ(t->chops[0]->tString[0]->tStyle == B, c.defaultStyles) << c.what;
        if (c.request) {
            EXPECT_EQ(t->chops[0]->tString[0]->tStyle->tSize, 30);
        }
    }
    textObjRef t = textObj::make();
    t->paste(1, 0, "", nullptr);
    // Pasting nothing into an empty text must not create an empty paragraph.
    EXPECT_TRUE(t->chops.empty());
}

TEST(TextObj, PasteDegreeSignDumpsFirst) {
    // Must be in place before the paste, because the trace is written during that call.
    TraceCapture tc;
    textObjRef t = fromString("ab");
    t->paste(3, 0, "°", nullptr);
    EXPECT_EQ(shape(t), "ab°");
    ASSERT_FALSE(tc.rows.empty());
    // The dump reports length 2, so it ran before the sign was inserted and shows the text as it
    // was.
    EXPECT_EQ(tc.rows[0], "----PEEK of a GEEK.dump(length=2)---");
}

TEST(TextObj, PasteStyledText) {
    textStyleRef A = charStyle("A", 20), X = charStyle("X", 30, true);
    paragStyleRef P = parStyle("p"), Q = parStyle("q");
    textObjRef src = build({{{{"X", X}}, Q}, {{{"Y", X}}, Q}});
    textObjRef t = build({{{{"abc", A}}, P}});
    // Restrictions of the receiving text also apply to styles that arrive with pasted text.
    t->defaultStyle(parStyle("d"), charStyle("D", 10), objBag({"lockStyle", 2}));
    t->paste(2, 0, src);
    EXPECT_EQ(shape(t), "aX|Ybc");
    // The first pasted paragraph flows into the existing one, which keeps P. The second brings its
    // own Q and takes in the rest of the line, "bc".
    EXPECT_EQ(t->chops[0]->pStyle, P);
    EXPECT_EQ(t->chops[1]->pStyle, Q);
    textStyleRef x = t->chops[0]->tString[1]->tStyle;
    // Level 2 blocks the font and bold of X, so both come from the default style D.
    EXPECT_EQ(x->tFont, "D");
    EXPECT_FALSE(x->tBold);
    EXPECT_EQ(shape(src), "X|Y");  // the source is untouched
    // The restricted style is a new object; had X been changed in place, the source text would
    // have changed with it.
    EXPECT_EQ(src->chops[0]->tString[0]->tStyle, X);

    textObjRef empty = textObj::make();
    empty->singleLineOnly = true;
    empty->paste(1, 0, src);
    // A single-line receiver takes only the first paragraph of the source.
    EXPECT_EQ(shape(empty), "X");
    EXPECT_THROW(t->paste(1, 0, textObjRef()), NilObjectException);
}

TEST(TextObj, UndoTexts) {
    textObjRef edited = fromString("abcdef");
    textObjRef del = textObj::make();
    // Backspacing visits the positions from right to left, so undoKeyDel puts each character in
    // front: e, then d, then c gives "cde". The characters are read from the edited text, so they
    // must still be there when the call is made.
    for (int p : {5, 4, 3}) del->undoKeyDel(p, edited);
    EXPECT_EQ(shape(del), "cde");
    textObjRef typed = fromString("xyz");
    textObjRef add = textObj::make();
    // Typing runs forward, so undoKeyAdd appends.
    for (int p : {1, 2, 3}) add->undoKeyAdd(p, typed);
    EXPECT_EQ(shape(add), "xyz");

    // Styles travel, and a deleted CR comes back as a paragraph break.
    textStyleRef A = charStyle("A"), B = charStyle("B");
    textObjRef styled = build({{{{"ab", A}}, nullptr}, {{{"cd", B}}, nullptr}});
    textObjRef back = textObj::make();
    // Position 4 is "c", 3 the CR and 2 "b". Collecting the CR splits the undo text, giving "b|c".
    for (int p : {4, 3, 2}) back->undoKeyDel(p, styled);
    EXPECT_EQ(runs(back), "[b]|[c]");
    EXPECT_EQ(back->chops[0]->tString[0]->tStyle, A);
    EXPECT_EQ(back->chops[1]->tString[0]->tStyle, B);
    textObjRef range = textObj::make();
    // With start and count, a whole range is taken in one call: b, CR and c.
    range->undoKeyAdd(2, 3, styled);
    EXPECT_EQ(shape(range), "b|c");
    EXPECT_THROW(range->undoKeyAdd(1, textObjRef()), NilObjectException);
}

TEST(TextObj, WholeContent) {
    paragStyleRef P = parStyle("p");
    textStyleRef A = charStyle("A");
    someParamsRef R = objBag({"ALL", 1});
    textObjRef src = textObj::make();
    // Set before chopping, because the paragraphs pick up the default style as they are made; the
    // check on the duplicate's pStyle relies on it.
    src->defaultStyle(P, A, R);
    src->chopInParags("ab\rc");
    src->singleLineOnly = false;

    textObjRef d = src->duplicate();
    EXPECT_EQ(shape(d), "ab|c");
    EXPECT_EQ(d->defaultParagStyle, P);
    EXPECT_EQ(d->styleRestrictions, R);
    // The duplicate gets its own paragraphs but shares the style and restriction objects with the
    // source.
    EXPECT_NE(d->chops[0], src->chops[0]);
    EXPECT_EQ(d->chops[0]->pStyle, P);

    textObjRef one = textObj::make();
    one->singleLineOnly = true;
    one->becomesContent(src);
    // The receiver's own singleLineOnly decides, not that of the source, so the second paragraph
    // is dropped.
    EXPECT_EQ(shape(one), "ab");
    one->becomesContent(textObj::make());
    EXPECT_TRUE(one->chops.empty());

    textObjRef abs = textObj::make();
    abs->absorbContent(src);
    // absorbContent takes over the paragraph objects themselves. The source still refers to them,
    // so editing them through one text shows in the other.
    EXPECT_EQ(abs->chops[1], src->chops[1]);
    EXPECT_EQ(abs->chops[1]->dirtyAt, 1);
    EXPECT_THROW(abs->becomes(nullptr), NilObjectException);
    EXPECT_THROW(abs->absorbContent(nullptr), NilObjectException);

    // becomesWith updates an existing default in place: its paragraphs follow.
    textObjRef t = textObj::make();
    textStyleRef own = charStyle("Own", 12);
    t->defaultStyle(nullptr, own, nullptr);
    t->becomesWith("x\ry", objBag({"size", 18, "align", 2}));
    EXPECT_EQ(t->defaultTextStyle, own);
    EXPECT_EQ(own->tSize, 18);
    EXPECT_EQ(t->chops[1]->tString[0]->tStyle, own);
    EXPECT_EQ(t->defaultParagStyle->align, 2);
    // There was no default paragraph style to update, so align 2 must go into a new one and not
    // into the shared default.
    EXPECT_EQ(textUtils::getDefaultParagStyle()->align, 1);
}

TEST(TextObj, CopyCutClear) {
    textObjRef t = fromString("ab\rcd");
    textObjRef c = t->copy(2, 2);
    // Two characters from position 2 are "b" and the CR; the copied CR leaves an empty second
    // paragraph.
    EXPECT_EQ(shape(c), "b|");
    EXPECT_EQ(shape(t), "ab|cd");
    textObjRef cut = t->cut(2, 3);
    EXPECT_EQ(shape(cut), "b|c");
    // Cutting across the CR joins what is left of both paragraphs into one.
    EXPECT_EQ(shape(t), "ad");
    t->clear(1, 1);
    EXPECT_EQ(shape(t), "d");
}

TEST(TextObj, QuickBuilders) {
    paragStyleRef P = parStyle("p");
    textStyleRef A = charStyle("A");
    textObjRef t = textObj::make();
    // Returns the index of the new paragraph, which the addQuickStr and addQuickTxt calls need to
    // add runs to it.
    EXPECT_EQ(t->addPrep(P), 0);
    EXPECT_EQ(t->length(), 0);
    t->addQuickStr(0, "x", nullptr);
    EXPECT_EQ(shape(t), "x");
    EXPECT_EQ(t->chops[0]->pStyle, P);
    t->addQuick("a\rb", nullptr, A);  // not cut at CR
    // Still two paragraphs: the CR stays inside the second one's text, unlike with chopInParags.
    EXPECT_EQ(t->chops.size(), 2u);
    textStringRef link = textString::make("link", A);
    t->addQuickTxt(1, link);
    // The run is attached as it is, not copied, so the caller's link and the text share it.
    EXPECT_EQ(t->chops[1]->tString[1], link);
    EXPECT_THROW(t->addQuickStr(5, "x", nullptr), plat::OutOfBoundsException);
    EXPECT_THROW(t->addQuickTxt(-1, link), plat::OutOfBoundsException);
    // The failed calls left no paragraph behind.
    EXPECT_EQ(t->chops.size(), 2u);
    textObjRef e = textObj::make();
    e->addQuick("", nullptr, nullptr);
    EXPECT_EQ(e->length(), 0);
    int p = 1;
    // Adding an empty string does create a paragraph: findChop gives 0 here, and -1 for a text
    // without any.
    EXPECT_EQ(e->findChop(p), 0);
}

TEST(TextObj, Dump) {
    TraceCapture tc;
    paragStyleRef P = parStyle("texte");
    textObjRef t = textObj::make();
    t->defaultStyle(P, nullptr, nullptr);
    // The trailing CR adds an empty second paragraph, which brings the empty run into the dump.
    t->chopInParags("ab\r");
    t->dump("T");
    std::vector<std::string> expected = {
        "----T.dump(length=3)---",
        "   STYL-RESTRICTIONS?=False",
        "   SINGLE-LINE-ONLY=False",
        "   DEF-PARAG-STY: " + P->toStr(),
        "   DEF-TEXT-STY: <NIL>",
        "   1:PARAG   length=(3)  .. " + P->toStr(),
        "   1:1 (2) [ab] .. <?? no style ?" "?>",
        "   2:PARAG   length=(1)  .. " + P->toStr(),
        "   2:1 (0) [] .. <?? no style ?" "?>",
        "--------------------",
    };
    // Compares the whole list, so a missing, extra or reordered row fails as well.
    EXPECT_EQ(tc.rows, expected);
}
