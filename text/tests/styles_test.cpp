// Character and paragraph styles: defaults, copies, setters, comparison,
// one-line descriptions, and putting a style on a surface.
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

using namespace texttest;

TEST(TextStyle, DefaultsAndCopies) {
    textStyleRef a = textStyle::make();
    EXPECT_EQ(a->tFont, "Verdana");
    EXPECT_EQ(a->tSize, 14);
    EXPECT_FALSE(a->tBold || a->tItalic || a->tUnderline);
    EXPECT_EQ(a->tColor, plat::Color(0, 0, 0));
    EXPECT_EQ(a->ID, 0);
    EXPECT_TRUE(a->tSpecial.isNil());
    EXPECT_EQ(a->width + a->height + a->ascent, 0);

    // The constructor from nil gives the defaults; from a style, a full copy.
    textStyleRef fromNil = textStyle::make(textStyleRef());
    // Comparing toStr covers font, size, colour, the three flags and the ID at once; width and
    // tSpecial are not in that text and need checks of their own.
    EXPECT_EQ(fromNil->toStr(), a->toStr());
    a->set("Times", 20, true, false, true, plat::Color(1, 2, 3));
    a->ID = 5;
    a->width = 7;
    a->tSpecial = plat::Variant(std::make_shared<paragStyle>());
    textStyleRef copy = textStyle::make(a);
    EXPECT_EQ(copy->toStr(), a->toStr());
    EXPECT_EQ(copy->width, 7);
    // The reference is copied, not the object behind it, so a change to the attached object is
    // seen from both styles.
    EXPECT_EQ(copy->tSpecial, a->tSpecial);  // the same attached object

    // default and set keep the attached value and the measures.
    a->default_();
    EXPECT_EQ(a->tFont, "Verdana");
    EXPECT_EQ(a->ID, 0);
    EXPECT_FALSE(a->tSpecial.isNil());
    // The width of 7 outlives the change of font, so the measures are stale after default_ or set
    // until recalc runs.
    EXPECT_EQ(a->width, 7);
    // Only the constructor accepts a null style; becomes needs a real one and throws.
    EXPECT_THROW(a->becomes(textStyleRef()), NilObjectException);
}

// The ID is added only when it is not 0. The dumps of runs and texts contain this line, so a
// change of format also breaks their tests.
TEST(TextStyle, ToStr) {
    struct Case {
        int id;
        bool b, i, u;
        std::string expected;
    } cases[] = {
        {0, false, false, false, "Verdana, 14, &h00000000, B:False I:False U:False"},
        {0, true, false, true, "Verdana, 14, &h00000000, B:True I:False U:True"},
        {7, false, true, false, "Verdana, 14, &h00000000, B:False I:True U:False[ ID = 7 ]"},
    };
    for (const Case& c : cases) {
        textStyleRef s = textStyle::make();
        s->ID = c.id;
        s->tBold = c.b;
        s->tItalic = c.i;
        s->tUnderline = c.u;
        EXPECT_EQ(s->toStr(), c.expected);
    }
}

TEST(TextStyle, IsSameAs) {
    textStyleRef a = textStyle::make();
    EXPECT_TRUE(a->isSameAs(a));
    // A null style is simply not the same; the call must not throw.
    EXPECT_FALSE(a->isSameAs(nullptr));
    struct Case {
        const char* what;
        // Each row changes one field of a fresh default style, so a failure points at exactly that
        // field. The lambdas capture nothing and so convert to plain function pointers.
        void (*change)(textStyle&);
        bool same;
    } cases[] = {
        {"ID", [](textStyle& s) { s.ID = 3; }, true},
        {"special", [](textStyle& s) { s.tSpecial = plat::Variant(std::make_shared<paragStyle>()); }, true},
        {"font case", [](textStyle& s) { s.tFont = "VERDANA"; }, true},
        {"font", [](textStyle& s) { s.tFont = "Times"; }, false},
        {"size", [](textStyle& s) { s.tSize = 15; }, false},
        {"colour", [](textStyle& s) { s.tColor = plat::Color(0, 0, 1); }, false},
        {"bold", [](textStyle& s) { s.tBold = true; }, false},
        {"italic", [](textStyle& s) { s.tItalic = true; }, false},
        {"underline", [](textStyle& s) { s.tUnderline = true; }, false},
    };
    // ID and tSpecial take no part in the comparison and the font name is compared without regard
    // to case. Merging of runs rests on this: two runs whose styles differ only in ID are joined.
    for (const Case& c : cases) {
        textStyleRef b = textStyle::make();
        c.change(*b);
        EXPECT_EQ(a->isSameAs(b), c.same) << c.what;
    }
}

TEST(TextStyle, ApplyToAndRecalcUseTheSurface) {
    FakeMeasuring m;
    // Size 0 is chosen on purpose, to show that applyTo neither replaces nor limits it.
    textStyleRef s = charStyle("Times", 0, true);
    s->tColor = plat::Color(9, 8, 7);
    auto g = std::make_shared<FakeSurface>();
    s->applyTo(bGraphicsRef(g));
    EXPECT_EQ(g->font, "Times");
    EXPECT_EQ(g->size, 0);  // passed on unchanged
    EXPECT_TRUE(g->bold);
    EXPECT_EQ(g->colour, plat::Color(9, 8, 7));
    // An empty surface reference throws rather than skipping the work.
    EXPECT_THROW(s->applyTo(bGraphicsRef()), NilObjectException);

    s->recalc("abc");
    // Three characters at 10 each. recalc gets no surface and measures on the one held by m, not
    // on g.
    EXPECT_EQ(s->width, 30);
    EXPECT_EQ(s->height, 12);
    EXPECT_EQ(s->ascent, 9);
    EXPECT_EQ(m.surface->font, "Times");  // the measuring surface keeps the settings
    s->recalc("");
    EXPECT_EQ(s->width, 0);
    // Empty text has no width but keeps the height of the font, so an empty line still takes up
    // room.
    EXPECT_EQ(s->height, 12);
}

TEST(ParagStyle, DefaultsToStrAndSet) {
    paragStyleRef p = paragStyle::make();
    EXPECT_EQ(p->toStr(), "<> DX.1LR:0,0,0 DY.BAL:0,0,0 ALIGN=1 PF=False");
    p->set(1, 2, 3, 4, 5, 6.5, 2, true);
    p->name = "chapitre";
    p->ID = 4;
    EXPECT_EQ(p->dxFirst, 1);
    EXPECT_EQ(p->dxLeft, 2);
    // 6.5 comes out with its fraction, so set does not cut the dy values to whole numbers. As with
    // character styles, the ID shows only when it is not 0.
    EXPECT_EQ(p->toStr(), "<chapitre> DX.1LR:1,2,3 DY.BAL:4,5,6.5 ALIGN=2 PF=True[ ID = 4 ]");

    struct Case {
        int align, stored;
    } cases[] = {{0, 1}, {7, 3}, {2, 2}, {-5, 1}};
    // set limits align to 1..3: 0 and -5 become 1, and 7 becomes 3. The conversion from a request
    // has no such limit and stores 5 as it is.
    for (const Case& c : cases) {
        p->set(0, 0, 0, 0, 0, 0, c.align, false);
        EXPECT_EQ(p->align, c.stored) << c.align;
    }
}

// A page feed belongs to one paragraph and does not travel with its style; the name, distances,
// align, ID and tab lists do.
TEST(ParagStyle, CopiesDropPageFeedAndKeepTabLists) {
    paragStyleRef src = paragStyle::make();
    src->set(1, 2, 3, 4, 5, 6, 3, true);
    src->name = "texte";
    src->ID = 9;
    src->tabsX = {10, 20};
    src->tabsI = {1};
    paragStyleRef copy = paragStyle::make(src);
    EXPECT_FALSE(copy->pageFeed);
    // Set by hand so that the PF part of the two descriptions agrees and the comparison tests the
    // remaining values.
    copy->pageFeed = true;
    EXPECT_EQ(copy->toStr(), src->toStr());
    // Tab lists do not appear in toStr, so they are compared separately.
    EXPECT_EQ(copy->tabsX, src->tabsX);

    paragStyleRef into = paragStyle::make();
    into->tabsX = {1, 2, 3, 4};
    const std::vector<int32_t>* listObject = &into->tabsX;
    into->becomes(src);
    // The four old entries are replaced, not extended.
    EXPECT_EQ(into->tabsX, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(&into->tabsX, listObject);
    EXPECT_FALSE(into->pageFeed);
    into->becomes(nullptr);  // no change
    // A null source is ignored here, whereas becomes of a character style throws on null.
    EXPECT_EQ(into->name, "texte");
    paragStyleRef fromNil = paragStyle::make(paragStyleRef());
    EXPECT_EQ(fromNil->toStr(), paragStyle().toStr());
}
