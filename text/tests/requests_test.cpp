// Style requests and restrictions: the keys a request sets, the keys and
// lock levels restrictions block, and forcing restricted attributes.
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace texttest;
using plat::Variant;

namespace {
// The vector alternates key and value, so {"bold", true, "size", 9} stands for two keys. A new bag
// is built per call, so one case cannot leak keys into the next.
someParamsRef requestBag(std::vector<Variant> pairs) { return std::make_shared<someParams>(pairs); }
}  // namespace

// The rows pass neither base nor target, so the conversion starts from the shared default style
// (Verdana, 14, plain, black). An expected value that differs from those must have come through
// from the request.
TEST(StyleRequest, CharacterRules) {
    // Request, restrictions (nullptr = none), then the expected font, size,
    // colour and flags of the result, and whether the base itself comes back.
    struct Case {
        const char* what;
        // Keys and values alternate, here and in restr.
        std::vector<Variant> request;
        std::vector<Variant> restr;
        // Keeps "no restrictions" (a null reference) apart from a bag that is there; restr is
        // ignored when this is false.
        bool hasRestr;
        std::string font;
        int size;
        bool bold, italic, underline;
        plat::Color colour;
        // True when the very same object must come back, not just equal values. The "noBIU by
        // presence" row shows the difference: its values equal the default, yet a new style is
        // returned.
        bool isBase;
    } cases[] = {
        {"bold only", {"bold", true}, {}, false, "Verdana", 14, true, false, false, {}, false},
        {"empty request", {}, {}, false, "Verdana", 14, false, false, false, {}, true},
        {"all keys", {"font", "Times", "size", 20, "color", plat::Color(1, 2, 3), "bold", true, "italic", true,
                      "underline", true}, {}, false, "Times", 20, true, true, true, plat::Color(1, 2, 3), false},
        {"ALL", {"bold", true}, {"ALL", false}, true, "Verdana", 14, false, false, false, {}, true},
        {"blocked key", {"bold", true, "italic", true}, {"bold", false}, true, "Verdana", 14, false, true, false, {},
         false},
        {"colour key blocks by presence", {"color", plat::Color(5, 5, 5)}, {"color", false}, true, "Verdana", 14,
         false, false, false, {}, true},
        {"lock 1", {"font", "Times", "size", 30, "bold", true}, {"lockStyle", 1}, true, "Verdana", 14, true, false,
         false, {}, false},
        {"lock 2", {"font", "Times", "size", 30, "bold", true}, {"lockStyle", 2}, true, "Verdana", 14, false, false,
         false, {}, true},
        {"lock 2 lets colour pass", {"color", plat::Color(4, 4, 4), "bold", true}, {"lockStyle", 2}, true,
         "Verdana", 14, false, false, false, plat::Color(4, 4, 4), false},
        {"lock 0 blocks nothing", {"size", 30}, {"lockStyle", 0}, true, "Verdana", 30, false, false, false, {},
         false},
        {"noBIU by presence", {"bold", true, "noBIU", false}, {}, false, "Verdana", 14, false, false, false, {},
         false},
        {"noBIU keeps others", {"bold", true, "size", 9, "noBIU", 1}, {}, false, "Verdana", 9, false, false, false,
         {}, false},
    };
    // Compare two rows to see the lock levels. With {"font", "Times", "size", 30, "bold", true},
    // level 1 drops font and size but lets bold pass, giving a new Verdana 14 bold. Level 2 drops
    // bold as well, so nothing is left to apply and the base itself comes back. Colour passes even
    // at level 2.
    for (const Case& c : cases) {
        someParamsRef r = c.hasRestr ? requestBag(c.restr) : nullptr;
        textStyleRef res = textUtils::someParams2textStyle(requestBag(c.request), r, nullptr, nullptr);
        // Must stop the test on null, because the checks below read through res.
        ASSERT_TRUE(res) << c.what;
        // Compares references, so it tells a returned default from a copy with the same values.
        EXPECT_EQ(res == textUtils::getDefaultTextStyle(), c.isBase) << c.what;
        EXPECT_EQ(res->tFont, c.font) << c.what;
        EXPECT_EQ(res->tSize, c.size) << c.what;
        EXPECT_EQ(res->tBold, c.bold) << c.what;
        EXPECT_EQ(res->tItalic, c.italic) << c.what;
        EXPECT_EQ(res->tUnderline, c.underline) << c.what;
        EXPECT_EQ(res->tColor, c.colour) << c.what;
    }
    // The shared default never changed.
    EXPECT_EQ(textUtils::getDefaultTextStyle()->toStr(), textStyle().toStr());
}

// Pins which object gets written: the target if one is given, otherwise a copy of the base.
// Objects that other code may share must come out unchanged.
TEST(StyleRequest, BaseAndTarget) {
    textStyleRef base = charStyle("Times", 30);
    textStyleRef target = charStyle("Arial", 8);
    target->ID = 4;
    // A given target is changed in place and keeps its other values.
    textStyleRef res = textUtils::someParams2textStyle(requestBag({"bold", true}), nullptr, base, target);
    EXPECT_EQ(res, target);
    // Arial, not the base's Times: when a target is given, the base's values are not poured into
    // it.
    EXPECT_EQ(target->tFont, "Arial");
    EXPECT_TRUE(target->tBold);
    // Without a target the result is a new copy of the base.
    res = textUtils::someParams2textStyle(requestBag({"italic", true}), nullptr, base, nullptr);
    EXPECT_NE(res, base);
    EXPECT_EQ(res->tFont, "Times");
    EXPECT_TRUE(res->tItalic);
    // The italic went into the copy only, so styles held elsewhere through base do not change.
    EXPECT_FALSE(base->tItalic);
    // A target that is the shared default is not changed: a copy is.
    textStyleRef shared = textUtils::getDefaultTextStyle();
    // Writing into the shared default would change the look of whatever relies on it, so passing
    // it as target must give a separate object with size 40 while the default stays at 14.
    res = textUtils::someParams2textStyle(requestBag({"size", 40}), nullptr, nullptr, shared);
    EXPECT_NE(res, shared);
    EXPECT_EQ(res->tSize, 40);
    EXPECT_EQ(shared->tSize, 14);
    // Without restrictions the request has to be read, so a null one throws.
    EXPECT_THROW(textUtils::someParams2textStyle(nullptr, nullptr, nullptr, nullptr), NilObjectException);
    // "ALL" is settled before the request is looked at; that is why a null request is accepted
    // here and the base comes back.
    EXPECT_EQ(textUtils::someParams2textStyle(nullptr, requestBag({"ALL", 1}), base, nullptr), base);
}

// Paragraph requests follow their own blocking rules: seven keys can be blocked one by one, while
// "name" and "pageFeed" yield only to "ALL".
TEST(StyleRequest, ParagraphRules) {
    const std::vector<std::string>& keys = textUtils::sixParagStyleTag();
    // Stops the test on a wrong size, since keys[6] is read below.
    ASSERT_EQ(keys.size(), 7u);
    // Same address on both calls: the function hands out one lasting list, not a fresh one per
    // call.
    EXPECT_EQ(&keys, &textUtils::sixParagStyleTag());
    EXPECT_EQ(keys[0], "dxFirst");
    EXPECT_EQ(keys[6], "align");

    paragStyleRef shared = textUtils::getDefaultParagStyle();
    paragStyleRef res = textUtils::someParams2paragStyle(requestBag({"align", 5, "dxLeft", 12.7}), nullptr, nullptr, nullptr);
    // Two keys were applied, so a copy was made and the shared default stayed as it was.
    EXPECT_NE(res, shared);
    EXPECT_EQ(res->align, 5);   // not limited here
    // 12.7 becomes 12, so the fraction is cut off; rounding would give 13.
    EXPECT_EQ(res->dxLeft, 12); // whole numbers
    EXPECT_EQ(textUtils::someParams2paragStyle(requestBag({}), nullptr, nullptr, nullptr), shared);

    std::vector<Variant> allSeven;
    // Builds a restriction bag that names the seven keys, as {"dxFirst", true, ..., "align",
    // true}.
    for (const std::string& k : keys) {
        allSeven.push_back(k);
        allSeven.push_back(true);
    }
    // Name and pageFeed pass even when the seven keys are blocked; the seven do not.
    res = textUtils::someParams2paragStyle(requestBag({"name", "chapitre", "align", 3}), requestBag(allSeven), nullptr, nullptr);
    EXPECT_EQ(res->name, "chapitre");
    // The blocked align 3 is dropped and the default 1 stays, although the same request did change
    // the name.
    EXPECT_EQ(res->align, 1);
    res = textUtils::someParams2paragStyle(requestBag({"pageFeed", true}), requestBag(allSeven), nullptr, nullptr);
    EXPECT_TRUE(res->pageFeed);
    // With align as the only key and align blocked, nothing is applied, so the shared object
    // itself is returned and no copy is made.
    EXPECT_EQ(textUtils::someParams2paragStyle(requestBag({"align", 3}), requestBag(allSeven), nullptr, nullptr), shared);
    EXPECT_EQ(textUtils::someParams2paragStyle(requestBag({"name", "x"}), requestBag({"ALL", 1}), nullptr, nullptr), shared);
    // "lockStyle" plays no part for paragraphs.
    res = textUtils::someParams2paragStyle(requestBag({"dyLine", 4}), requestBag({"lockStyle", 2}), nullptr, nullptr);
    EXPECT_EQ(res->dyLine, 4);
}

// restrict builds a style from two: blocked attributes come from the reference style, the others
// stay with the receiver. Times 30 bold against Verdana 12 plain makes the origin of a value
// visible.
TEST(StyleRestrict, CharacterStyle) {
    textStyleRef s = charStyle("Times", 30, true);
    s->ID = 6;
    textStyleRef ref = charStyle("Verdana", 12, false);
    ref->tSpecial = plat::Variant(std::make_shared<paragStyle>());
    // Without restrictions, or without a reference style to take values from, the receiver itself
    // comes back.
    EXPECT_EQ(s->restrict(ref, nullptr), s);
    EXPECT_EQ(s->restrict(nullptr, requestBag({"ALL", 1})), s);
    // "ALL" returns the reference object itself, not a copy, so a later change to the result would
    // change ref too.
    EXPECT_EQ(s->restrict(ref, requestBag({"ALL", 1})), ref);
    EXPECT_EQ(s->restrict(ref, requestBag({"lockStyle", 0})), s);

    textStyleRef n = s->restrict(ref, requestBag({"lockStyle", 1}));
    EXPECT_NE(n, s);
    EXPECT_EQ(n->tFont, "Verdana");
    EXPECT_EQ(n->tSize, 12);
    // Bold is not covered by level 1, so the receiver's True survives next to the font and size
    // taken from ref.
    EXPECT_TRUE(n->tBold);
    EXPECT_EQ(n->ID, 6);
    // tSpecial comes from ref while ID stays with the receiver; the two fields go different ways
    // in the same copy.
    EXPECT_EQ(n->tSpecial, ref->tSpecial);
    EXPECT_EQ(s->tFont, "Times");  // the receiver is unchanged

    n = s->restrict(ref, requestBag({"lockStyle", 2}));
    EXPECT_FALSE(n->tBold);
    // A new copy even when the values already agree.
    EXPECT_NE(ref->restrict(ref, requestBag({"bold", 1})), ref);
}

TEST(StyleRestrict, ParagraphStyle) {
    // Has to exist before the first restrict call, so that the rows can show which calls write a
    // trace.
    TraceCapture tc;
    paragStyleRef s = parStyle("chapitre");
    s->set(1, 2, 3, 4, 5, 6, 3, true);
    s->ID = 8;
    paragStyleRef ref = parStyle("texte");
    ref->tabsX = {7};
    // "lockStyle" is no paragraph key, so even level 2 leaves the receiver as it is.
    EXPECT_EQ(s->restrict(ref, requestBag({"lockStyle", 2})), s);
    EXPECT_EQ(s->restrict(ref, requestBag({"ALL", 1})), ref);
    // The two calls that returned an existing object wrote no trace; only building a new style
    // does.
    EXPECT_TRUE(tc.rows.empty());
    paragStyleRef n = s->restrict(ref, requestBag({"align", 1}));
    EXPECT_NE(n, s);
    EXPECT_EQ(n->align, 1);
    // One blocked key is enough to bring over the name and tabsX of ref as well, though neither
    // was listed in the restrictions.
    EXPECT_EQ(n->name, "texte");
    EXPECT_FALSE(n->pageFeed);
    EXPECT_EQ(n->tabsX, ref->tabsX);
    // dxLeft was not blocked, so the receiver's 2 stays, as does its ID.
    EXPECT_EQ(n->dxLeft, 2);
    EXPECT_EQ(n->ID, 8);
    EXPECT_EQ(s->name, "chapitre");
    ASSERT_EQ(tc.rows.size(), 1u);
    EXPECT_EQ(tc.rows[0], n->toStr());
}

TEST(StyleRequest, IntoSomeParamsAndBack) {
    textStyleRef s = charStyle("Times", 22, true);
    s->tColor = plat::Color(10, 20, 30);
    // The unrelated key shows that intoSomeParams adds to the bag without emptying it first.
    someParamsRef r = requestBag({"other", 1});
    s->intoSomeParams(r);
    // Set after intoSomeParams, so this value is the one that is read back.
    r->setValue("italic", true);
    textStyleRef back = textUtils::someParams2textStyle(r, nullptr, nullptr, nullptr);
    EXPECT_EQ(back->tFont, "Times");
    EXPECT_EQ(back->tSize, 22);
    EXPECT_TRUE(back->tBold && back->tItalic);
    EXPECT_EQ(back->tColor, plat::Color(10, 20, 30));
    EXPECT_TRUE(r->HasKey("other"));

    paragStyleRef p = parStyle("extrait");
    p->set(1.5, 2, 3, 4, 5, 6, 2, true);
    someParamsRef pr = std::make_shared<someParams>();
    p->intoSomeParams(pr);
    // Page feeds are not written to the bag, so the True set on p is lost and pb ends with False.
    EXPECT_FALSE(pr->HasKey("pageFeed"));
    pr->setValue("dyAfter", 9);
    paragStyleRef pb = textUtils::someParams2paragStyle(pr, nullptr, nullptr, nullptr);
    EXPECT_EQ(pb->name, "extrait");
    EXPECT_EQ(pb->dxFirst, 1);  // made whole on the way
    // The dy values on p were 4, 5 and 6, so 9 can only come from the bag.
    EXPECT_EQ(pb->dyAfter, 9);
    EXPECT_EQ(pb->align, 2);
    EXPECT_FALSE(pb->pageFeed);
}

// Here the receiver keeps its own value for a blocked key and takes the rest from the other style,
// changing itself in place.
TEST(StyleRequest, BecomesWithRestrictions) {
    textStyleRef s = charStyle("Times", 30);
    textStyleRef other = charStyle("Arial", 10, true);
    s->becomes(other, requestBag({"lockStyle", 1}));
    // Level 1 protects font and size, so Times stays while the other style's bold gets through.
    EXPECT_EQ(s->tFont, "Times");
    EXPECT_TRUE(s->tBold);
    s->becomes(other, requestBag({"ALL", 1}));
    // With "ALL" nothing is taken over, and the size stays at 30.
    EXPECT_EQ(s->tSize, 30);

    paragStyleRef p = parStyle("a");
    paragStyleRef q = parStyle("b");
    q->align = 3;
    q->dxLeft = 5;
    p->becomes(q, requestBag({"align", 1}));
    EXPECT_EQ(p->align, 1);
    EXPECT_EQ(p->dxLeft, 5);
    // The name follows the source even with align blocked, unlike in restrict, where a blocked key
    // brought in the name of the reference style.
    EXPECT_EQ(p->name, "b");
}
