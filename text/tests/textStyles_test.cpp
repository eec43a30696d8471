// Styles over ranges: styleApply, pasteStyle, styleExtract, the style lock,
// wholeParagStyle and wholeTextStyle.
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace texttest;
using plat::Variant;

namespace {
// Checks how styles land on ranges of a small text and how they are read back. The TwoParas text
// has two paragraphs, "ab" and "cd", whose paragraphs and runs carry distinct styles; a test makes
// one call and compares the styles then held. Positions count from 1 and the CR takes one, so a,
// b, CR, c, d are 1 to 5. Request bags are given as alternating keys and values.
someParamsRef styleBag(std::vector<Variant> pairs) { return std::make_shared<someParams>(pairs); }

// t is initialised from the four styles, so it must stay declared after them.
struct TwoParas {
    paragStyleRef P0 = parStyle("p0"), P1 = parStyle("p1");
    textStyleRef C0 = charStyle("c0"), C1 = charStyle("c1");
    textObjRef t = build({{{{"ab", C0}}, P0}, {{{"cd", C1}}, P1}});
};

// "0011" style map of the characters: which style each character holds.
std::string charMap(const textObjRef& t, const std::vector<textStyleRef>& styles) {
    // One digit per character gives its style's index in the list, with a bar between paragraphs,
    // no digit for the CR, and ? for a style not listed. If a style were listed twice, the later
    // index would win.
    std::string s;
    for (size_t i = 0; i < t->chops.size(); ++i) {
        if (i) s += "|";
        for (const textStringRef& r : t->chops[i]->tString) {
            char c = '?';
            for (size_t k = 0; k < styles.size(); ++k)
                if (r->tStyle == styles[k]) c = char('0' + k);
            s += std::string(size_t(r->length()), c);
        }
    }
    return s;
}
}  // namespace

TEST(TextStyles, StyleApply) {
    struct Case {
        // Start 2 with length 3 covers b, CR and c, giving 02|21 and Q on both paragraphs. Length
        // 0 at 1 still styles the paragraph, while at 4 it changes neither; start 7 lies past the
        // end.
        int start, length;
        bool para, chars;
        std::string pstyles;  // Q or the paragraph's own (0, 1)
        std::string map;      // 2 = T
    } cases[] = {
        {2, 3, true, true, "QQ", "02|21"},
        {1, 0, true, false, "Q1", "00|11"},
        {4, 0, true, false, "01", "00|11"},
        {7, 1, true, true, "01", "00|11"},
        {1, 5, false, true, "01", "22|22"},
        {3, 1, true, true, "Q1", "00|11"},  // the CR alone
    };
    for (const Case& c : cases) {
        TwoParas f;
        paragStyleRef Q = parStyle("Q");
        textStyleRef T = charStyle("T");
        f.t->styleApply(c.start, c.length, c.para ? Q : nullptr, c.chars ? T : nullptr);
        std::string ps;
        for (const paragObjRef& p : f.t->chops) ps += p->pStyle == Q ? "Q" : (p->pStyle == f.P0 ? "0" : "1");
        std::string what = "(" + plat::Str(c.start) + "," + plat::Str(c.length) + ")";
        EXPECT_EQ(ps, c.pstyles) << what;
        EXPECT_EQ(charMap(f.t, {f.C0, f.C1, T}), c.map) << what;
    }
}

TEST(TextStyles, PasteStyleBuildsOverTheApplicationDefaults) {
    textStyleRef big = charStyle("Times", 30);
    paragStyleRef P = parStyle("p");
    P->align = 3;
    textObjRef t = build({{{{"abcd", big}}, P}});
    // The range takes a, b and c, so the run splits in two. The bag names only bold: font and size
    // come from the shared defaults, not Times 30, and the paragraph loses P.
    t->pasteStyle(1, 3, styleBag({"bold", true}));
    textStyleRef s = t->chops[0]->tString[0]->tStyle;
    EXPECT_EQ(s->tFont, "Verdana");
    EXPECT_EQ(s->tSize, 14);
    EXPECT_TRUE(s->tBold);
    EXPECT_EQ(t->chops[0]->tString[1]->tStyle, big);  // "d" untouched
    EXPECT_EQ(t->chops[0]->pStyle, textUtils::getDefaultParagStyle());
    t->pasteStyle(1, 3, nullptr);  // nothing
    EXPECT_EQ(t->chops[0]->tString[0]->tStyle, s);

    // Within restrictions: a locked text keeps its font and size.
    textObjRef locked = build({{{{"abcd", big}}, P}});
    // The text's own default supplies Def and 11 here; lock 1 refuses the requested size 50 but
    // lets bold through.
    locked->defaultStyle(P, charStyle("Def", 11), nullptr);
    locked->setLockStyle(1);
    locked->pasteStyle(1, 4, styleBag({"bold", true, "size", 50}));
    textStyleRef l = locked->chops[0]->tString[0]->tStyle;
    EXPECT_EQ(l->tFont, "Def");
    EXPECT_EQ(l->tSize, 11);
    EXPECT_TRUE(l->tBold);
}

TEST(TextStyles, StyleExtract) {
    TwoParas f;
    f.C1->tBold = true;
    f.P1->align = 2;
    struct Case {
        // Position 3, the CR, belongs to the first paragraph; 0 and 99 lie outside and report the
        // nearest end.
        int position;
        std::string font;
        int align;
    } cases[] = {{0, "c0", 1}, {1, "c0", 1}, {3, "c0", 1}, {4, "c1", 2}, {6, "c1", 2}, {99, "c1", 2}};
    for (const Case& c : cases) {
        someParamsRef r = f.t->styleExtract(nullptr, c.position, nullptr);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Value("font").stringValue(), c.font) << c.position;
        EXPECT_EQ(r->Value("align").intValue(), c.align) << c.position;
        EXPECT_EQ(r->Value("bold").boolValue(), c.font == "c1");
        EXPECT_EQ(r->Value("name").stringValue(), c.align == 2 ? "p1" : "p0");
    }
    // The range form reports its start; the request keeps its other keys.
    someParamsRef r = styleBag({"other", 1, "font", "x"});
    // The bag passed in is the one returned: font x becomes c1 while other stays.
    EXPECT_EQ(f.t->styleExtract(nullptr, 4, 3, r), r);
    EXPECT_EQ(r->Value("font").stringValue(), "c1");
    EXPECT_TRUE(r->HasKey("other"));
    // Nothing to report on an empty text.
    textObjRef empty = textObj::make();
    EXPECT_FALSE(empty->styleExtract(nullptr, 1, nullptr));
    EXPECT_EQ(empty->styleExtract(nullptr, 1, r), r);
    // Unstyled paragraphs and runs report the defaults, or nothing.
    textObjRef plain = textObj::make();
    plain->chopInParags("ab");
    someParamsRef none = plain->styleExtract(nullptr, 1, nullptr);
    // Here the result is a bag without entries, not null as for the empty text.
    EXPECT_EQ(none->Count(), 0);
    plain->defaultStyle(parStyle("d"), charStyle("D"), nullptr);
    someParamsRef defs = plain->styleExtract(nullptr, 1, nullptr);
    EXPECT_EQ(defs->Value("font").stringValue(), "D");
    EXPECT_EQ(defs->Value("name").stringValue(), "d");
}

TEST(TextStyles, StyleLock) {
    textObjRef t = textObj::make();
    EXPECT_EQ(t->lockStyle(), 0);
    t->setLockStyle(2);
    EXPECT_EQ(t->lockStyle(), 2);
    ASSERT_TRUE(t->styleRestrictions);
    // The lock level is itself one entry of the restrictions; changing it later leaves the other
    // entries alone.
    EXPECT_EQ(t->styleRestrictions->Count(), 1);
    t->styleRestrictions->setValue("color", true);
    t->setLockStyle(1);
    EXPECT_EQ(t->lockStyle(), 1);
    EXPECT_TRUE(t->styleRestrictions->HasKey("color"));
    t->setLockStyle(0);  // drops every restriction
    EXPECT_FALSE(t->styleRestrictions);
    EXPECT_EQ(t->lockStyle(), 0);
    // Restrictions can exist without a lock: a bag holding only ALL still reads as level 0.
    t->defaultStyle(nullptr, nullptr, styleBag({"ALL", 1}));
    EXPECT_EQ(t->lockStyle(), 0);
}

TEST(TextStyles, WholeParagAndWholeText) {
    paragStyleRef Q = parStyle("Q");
    textStyleRef T = charStyle("T");
    // Indexes count from 0, so -1 and 2 lie just outside the two paragraphs. T is not in the map's
    // list, so a run that took it would show as ?.
    for (int index : {-1, 2}) {
        TwoParas f;
        f.t->wholeParagStyle(index, Q, T);
        EXPECT_EQ(charMap(f.t, {f.C0, f.C1}), "00|11") << index;
        EXPECT_EQ(f.t->chops[0]->pStyle, f.P0);
    }
    TwoParas f;
    f.t->wholeParagStyle(1, Q, T);
    EXPECT_EQ(f.t->chops[1]->pStyle, Q);
    EXPECT_EQ(charMap(f.t, {f.C0, f.C1, T}), "00|22");

    TwoParas g;
    // Unlike the first styleApply case, the change stops at the end of the paragraph where it
    // starts.
    g.t->wholeTextStyle(2, 4, T);  // crosses the CR: only "b" changes
    EXPECT_EQ(charMap(g.t, {g.C0, g.C1, T}), "02|11");
    textObjRef empty = textObj::make();
    empty->wholeTextStyle(1, 1, T);
    EXPECT_TRUE(empty->chops.empty());
}
