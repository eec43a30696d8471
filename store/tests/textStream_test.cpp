// The styled text stream: the exact bytes of runs, character and paragraph
// styles and paragraphs in versions 100 and 101, what readers leave alone,
// attached values, and the stored style values 15 and 16.
#include <gtest/gtest.h>

#include "TextStreamTestSupport.h"
#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/ddID.h"
#include "store/pParagStyle.h"
#include "store/pPlainString.h"
#include "store/pTextStyle.h"
#include "store/storeValues.h"
#include "store/textStream.h"

using namespace textStreamTest;
using valueTest::concat;

namespace {

// SetUp registers the stored values and styles before each test, since readers need them to turn
// the code of an attached value into an object. The depot dd is passed where a style may carry
// such a value; tests whose styles carry none pass nullptr.
class TextStream : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        storeValues::registerStyles();
    }
    ddDepotRef dd = ddDepot::make();
};

// Gives a new object at each call, so a test may change its copy freely. The number 7 shows up
// only in the version 101 bytes.
textStyleRef geneva() {
    textStyleRef s = textStyle::make();
    s->set("Geneva", 12, true, false, true, plat::Color(1, 2, 3));
    s->ID = 7;
    return s;
}

// Character style "Geneva" 12, colour 1 2 3, bold and underlined.
const Bytes kGeneva100 = concat({str("Geneva"), i16(12), {1, 2, 3}, flag(true), flag(false), flag(true)});

// The lengths that are set all differ, so two swapped fields would change the bytes; right and
// before keep their default of 0.
paragStyleRef texte() {
    paragStyleRef s = paragStyle::make();
    s->name = "texte";
    s->pageFeed = true;
    s->align = 2;
    s->dxFirst = 1.5;
    s->dxLeft = 2;
    s->dyAfter = 4;
    s->dyLine = 0.5;
    // 300 does not fit the single byte stored per element: it is 0x12C, and only 0x2C, which is
    // 44, is written. Tests that read this style back therefore set the expected list to {1, 44}
    // before comparing.
    s->tabsI = {1, 300};
    s->tabsX = {-1};
    s->ID = 9;
    return s;
}

// The six lengths stand in the order first, left, right, before, after, line.
const Bytes kTexte100 = concat({str("texte"), flag(true), i32(2), dbl(1.5), dbl(2), dbl(0), dbl(0), dbl(4), dbl(0.5),
                                i32(2), {1, 0x2C}, i32(1), i32(-1)});

TEST_F(TextStream, RunsAreTheirTextTheStyleFlagAndTheStyle) {
    textStringRef hi = textString::make("Hi");
    // A run without a style is a four-byte count, the text and a flag byte of 0, with nothing
    // after the flag.
    EXPECT_EQ(written([&](ddStream& s) { textUtils::writeTextString(nullptr, s, hi, 101); }),
              concat({i32(2), {'H', 'i'}, flag(false)}));

    textStringRef styled = textString::make("é", geneva());
    const Bytes b = written([&](ddStream& s) { textUtils::writeTextString(nullptr, s, styled, 100); });
    EXPECT_EQ(b, concat({str("é"), flag(true), kGeneva100}));

    // Read into a run that has a style: without the flag the style stays.
    textStyleRef before = textStyle::make();
    textStringRef run = textString::make("old", before);
    ddMemoryStream s(concat({i32(2), {'H', 'i'}, flag(false)}));
    textUtils::readTextString(nullptr, s, run, 101);
    EXPECT_EQ(run->tData, "Hi");
    EXPECT_EQ(run->tStyle, before);

    ddMemoryStream s2(b);
    textUtils::readTextString(nullptr, s2, run, 100);
    EXPECT_EQ(run->tData, "é");
    // The reader puts a new object in the run instead of filling the old one, so other runs that
    // share the old style do not change with it.
    ASSERT_NE(run->tStyle, before);  // a new style object
    EXPECT_EQ(run->tStyle->tFont, "Geneva");
    EXPECT_TRUE(run->tStyle->tUnderline);
}

TEST_F(TextStream, CharacterStyleIs18BytesAt100And26At101) {
    textStyleRef g = geneva();
    EXPECT_EQ(written([&](ddStream& s) { textUtils::writeTextStyle(dd.get(), s, g, 100); }), kGeneva100);
    // Any version but 101 writes the form of 100.
    EXPECT_EQ(written([&](ddStream& s) { textUtils::writeTextStyle(dd.get(), s, g, 7); }), kGeneva100);
    // Version 101 appends two four-byte values to the older form: the style's number, then the
    // code of the attached value, where 0 means none.
    const Bytes v101 = concat({kGeneva100, i32(7), i32(0)});
    EXPECT_EQ(written([&](ddStream& s) { textUtils::writeTextStyle(dd.get(), s, g, 101); }), v101);
    // The 18 bytes are 4 for the count, 6 for "Geneva", 2 for the size, 3 for the colour and 3 for
    // the flags. Another font name would change the total.
    ASSERT_EQ(kGeneva100.size(), 18u);
    ASSERT_EQ(v101.size(), 26u);

    textStyleRef back = textStyle::make();
    back->width = 55;  // measures are not stored and not touched
    ddMemoryStream s(v101);
    textUtils::readTextStyle(dd.get(), s, back, 101);
    expectSameFields(back, g);
    EXPECT_EQ(back->width, 55);
    EXPECT_TRUE(back->tSpecial.isNil());
    EXPECT_EQ(s.position(), 26);

    // Version 100 clears the number and the attached value.
    back->tSpecial = plat::Variant(std::make_shared<pPlainString>("x"));
    ddMemoryStream s100(kGeneva100);
    textUtils::readTextStyle(dd.get(), s100, back, 100);
    EXPECT_EQ(back->ID, 0);
    EXPECT_TRUE(back->tSpecial.isNil());
}

TEST_F(TextStream, ParagraphStyleIsNamePlusTabsPlus65BytesAnd4MoreAt101) {
    paragStyleRef t = texte();
    EXPECT_EQ(written([&](ddStream& s) { textUtils::writeParagStyle(nullptr, s, t, 100); }), kTexte100);
    // The fixed 65 bytes are 4 for the name's count, 1 for the page feed flag, 4 for the
    // alignment, 6 x 8 for the lengths and 2 x 4 for the tab counts. To these come 5 for the name,
    // 1 per element of tabsI and 4 per element of tabsX.
    ASSERT_EQ(kTexte100.size(), 5u + 2u + 4u * 1u + 65u);
    const Bytes v101 = concat({kTexte100, i32(9)});
    EXPECT_EQ(written([&](ddStream& s) { textUtils::writeParagStyle(nullptr, s, t, 101); }), v101);

    paragStyleRef back = paragStyle::make();
    std::vector<int32_t>* listI = &back->tabsI;
    ddMemoryStream s(v101);
    textUtils::readParagStyle(nullptr, s, back, 101);
    t->tabsI = {1, 44};  // a one-byte element keeps its low 8 bits, read unsigned
    expectSameFields(back, t);
    EXPECT_EQ(&back->tabsI, listI);

    // Version 100 leaves the number as it was.
    back->ID = 3;
    ddMemoryStream s100(kTexte100);
    textUtils::readParagStyle(nullptr, s100, back, 100);
    EXPECT_EQ(back->ID, 3);

    // Empty lists are two counts of 0; a count of -5 reads as an empty list.
    paragStyleRef plain = paragStyle::make();
    Bytes empty = written([&](ddStream& s) { textUtils::writeParagStyle(nullptr, s, plain, 100); });
    ASSERT_EQ(empty.size(), plain->name.size() + 65u);
    // The two counts are the last 8 bytes when both lists are empty, which lets the test cut them
    // off and put negative ones in their place.
    EXPECT_EQ(Bytes(empty.end() - 8, empty.end()), concat({i32(0), i32(0)}));
    Bytes negative(empty.begin(), empty.end() - 8);
    negative = concat({negative, i32(-5), i32(-5)});
    // Both lists must hold something beforehand to show that they are emptied; tabsI still has {1,
    // 44} from the version 100 read.
    back->tabsX = {1, 2};
    ddMemoryStream sn(negative);
    textUtils::readParagStyle(nullptr, sn, back, 100);
    EXPECT_TRUE(back->tabsI.empty());
    EXPECT_TRUE(back->tabsX.empty());
}

TEST_F(TextStream, ParagraphWithoutRunsLeavesTheRunsAndStyleAsTheyWere) {
    paragObjRef none = paragObj::make();
    const Bytes b = written([&](ddStream& s) { textUtils::writeParagObj(nullptr, s, none, 101); });
    // The leading number is the index of the last run, not a count, so no runs gives -1. The flag
    // after it says that no paragraph style follows.
    EXPECT_EQ(b, concat({i32(-1), flag(false)}));

    paragStyleRef style = texte();
    // The target starts with a run and a style, as -1 and a false flag must be read as "nothing
    // stored" and not as "clear these".
    paragObjRef p = paragObj::make("kept", style, nullptr);
    ddMemoryStream s(b);
    textUtils::readParagObj(nullptr, s, p, 101);
    ASSERT_EQ(p->tString.size(), 1u);
    EXPECT_EQ(p->tString[0]->tData, "kept");
    EXPECT_EQ(p->pStyle, style);
}

TEST_F(TextStream, ParagraphIsItsLastRunIndexRunsAndStyle) {
    paragObjRef p = paragObj::make();
    p->tString = {textString::make("\f", geneva()), textString::make("ab")};
    p->pStyle = texte();
    const Bytes b = written([&](ddStream& s) { textUtils::writeParagObj(nullptr, s, p, 101); });
    // Two runs give the index 1. Each run carries its own style flag, and the paragraph's flag and
    // style come after the last run.
    EXPECT_EQ(b, concat({i32(1), str("\f"), flag(true), kGeneva100, i32(7), i32(0), str("ab"), flag(false),
                         flag(true), kTexte100, i32(9)}));

    // The target starts with one run, so finding exactly two afterwards shows that the old run was
    // replaced and not added to.
    paragObjRef back = paragObj::make("old", nullptr, nullptr);
    ddMemoryStream s(b);
    textUtils::readParagObj(nullptr, s, back, 101);
    ASSERT_EQ(back->tString.size(), 2u);
    EXPECT_TRUE(back->tString[0]->isPageBreak());
    expectSameFields(back->tString[0]->tStyle, p->tString[0]->tStyle);
    EXPECT_FALSE(back->tString[1]->tStyle);
    p->pStyle->tabsI = {1, 44};
    expectSameFields(back->pStyle, p->pStyle);
    // Nothing may be left over: a reader that stops short would shift whatever follows in a longer
    // stream.
    EXPECT_EQ(s.atEnd(), true);
}

TEST_F(TextStream, SharedStylesAreWrittenPerReferenceAndReadBackApart) {
    textStyleRef shared = geneva();
    paragObjRef p = paragObj::make();
    // Both runs point to one style object. The stream has no way to say so and holds the whole
    // style twice, which gives two separate objects on reading, both with number 7.
    p->tString = {textString::make("a", shared), textString::make("b", shared)};
    const Bytes b = written([&](ddStream& s) { textUtils::writeParagObj(nullptr, s, p, 101); });
    paragObjRef back = paragObj::make();
    ddMemoryStream s(b);
    textUtils::readParagObj(nullptr, s, back, 101);
    ASSERT_EQ(back->tString.size(), 2u);
    EXPECT_NE(back->tString[0]->tStyle, back->tString[1]->tStyle);
    EXPECT_EQ(back->tString[0]->tStyle->ID, 7);
    EXPECT_EQ(back->tString[1]->tStyle->ID, 7);
}

TEST_F(TextStream, AttachedParagraphStyleTravelsWithItsCodeAndBody) {
    textStyleRef g = geneva();
    pParagStyleRef attached = pParagStyle::make();
    // The cast picks the becomes of the base class, which takes a plain paragraph style. Number
    // and page feed are set by hand afterwards, so the expected bytes do not depend on whether
    // becomes copies them.
    static_cast<paragStyle&>(*attached).becomes(texte());
    attached->ID = 9;
    attached->pageFeed = true;
    g->tSpecial = plat::Variant(std::static_pointer_cast<plat::Object>(attached));
    const Bytes b = written([&](ddStream& s) { textUtils::writeTextStyle(dd.get(), s, g, 101); });
    // Code 16 stands where 0 would mean no attached value, and the body follows at once in its
    // version 101 form, with its own number 9 at the end.
    EXPECT_EQ(b, concat({kGeneva100, i32(7), i32(16), kTexte100, i32(9)}));

    textStyleRef back = textStyle::make();
    ddMemoryStream s(b);
    textUtils::readTextStyle(dd.get(), s, back, 101);
    auto special = back->tSpecial.objectAs<pParagStyle>();
    ASSERT_TRUE(special);
    // The value read back must be an object of its own, not the one that was written.
    EXPECT_NE(special, attached);
    attached->tabsI = {1, 44};
    expectSameFields(paragStyleRef(special), paragStyleRef(attached));
    EXPECT_TRUE(s.atEnd());
}

TEST_F(TextStream, AttachedValuesThatCannotTravelAreWrittenAsNone) {
    struct Case {
        const char* what;
        plat::Variant special;
    };
    // Each of these must be written as code 0 with no body. A code without its body would make the
    // reader take the bytes that follow for the value. Note that the plain paragStyle is refused,
    // while pParagStyle travels in the test above.
    const Case cases[] = {
        {"a number", plat::Variant(42)},
        {"a text", plat::Variant(std::string("x"))},
        {"an object that is no stored value", plat::Variant(paragStyle::make())},
        {"an identifier, which has no body", plat::Variant(dd->asID("page"))},
    };
    for (const Case& c : cases) {
        textStyleRef g = geneva();
        g->tSpecial = c.special;
        EXPECT_EQ(written([&](ddStream& s) { textUtils::writeTextStyle(dd.get(), s, g, 101); }),
                  concat({kGeneva100, i32(7), i32(0)}))
            << c.what;
    }
}

TEST_F(TextStream, AttachedValueOfUnknownOrNegativeCodeStaysEmptyAndReadsNoBody) {
    for (int32_t code : {999, 3, -1, -2}) {
        textStyleRef back = textStyle::make();
        back->tSpecial = plat::Variant(std::make_shared<pPlainString>("x"));
        // The last four bytes stand for whatever comes next in the stream. The reader must stop at
        // 26, right after the code, because it cannot know how long the body of an unknown code
        // is.
        ddMemoryStream s(concat({kGeneva100, i32(7), i32(code), i32(12345)}));
        textUtils::readTextStyle(dd.get(), s, back, 101);
        EXPECT_TRUE(back->tSpecial.isNil()) << code;
        EXPECT_EQ(back->ID, 7);
        EXPECT_EQ(s.position(), 26) << code;
    }
}

TEST_F(TextStream, DeeplyNestedAttachedValuesAreRefused) {
    // A style whose attached value is a style whose attached value is a style...
    auto chain = [](int depth) {
        // One level is a complete version 101 style except for the code of its attached value.
        // Adding 15 announces another character style right behind it, and the innermost level
        // ends the chain with 0.
        const Bytes level = concat({str(""), i16(12), {0, 0, 0}, flag(false), flag(false), flag(false), i32(0)});
        const Bytes nested = concat({level, i32(15)});
        Bytes b;
        for (int i = 0; i < depth; ++i) b.insert(b.end(), nested.begin(), nested.end());
        return concat({b, level, i32(0)});
    };
    textStyleRef ok = textStyle::make();
    // Eight nested styles around the innermost one are still accepted and read to the end, so the
    // limit does not hit moderate nesting.
    ddMemoryStream shallow(chain(8));
    textUtils::readTextStyle(dd.get(), shallow, ok, 101);
    EXPECT_TRUE(shallow.atEnd());
    EXPECT_TRUE(ok->tSpecial.objectAs<pTextStyle>());

    textStyleRef deep = textStyle::make();
    deep->tFont = "kept";
    // At 20 bytes per level this is a stream of about 2 MB, and following it to the end by
    // recursion could exhaust the stack. The reader has to give up with ddStreamError instead.
    ddMemoryStream hostile(chain(100000));
    EXPECT_THROW(textUtils::readTextStyle(dd.get(), hostile, deep, 101), ddStreamError);
    // The font is unchanged although the outer style's own fields came first in the stream, so a
    // refused read does not overwrite it.
    EXPECT_EQ(deep->tFont, "kept");

    // A style that holds itself cannot be written forever either.
    pTextStyleRef loop = pTextStyle::make();
    loop->tSpecial = plat::Variant(std::static_pointer_cast<plat::Object>(loop));
    ddMemoryStream out;
    // The writer needs a limit of its own, since following this loop would never reach a code 0.
    EXPECT_THROW(loop->serializeWRITE(dd.get(), out), ddStreamError);
    // While the style holds a shared pointer to itself its count cannot drop to zero, and it would
    // never be freed.
    loop->tSpecial = plat::Variant();  // break the cycle
}

TEST_F(TextStream, StoredStylesAreTheElementAt101WithNothingAround) {
    pTextStyleRef ts = pTextStyle::make();
    static_cast<textStyle&>(*ts).becomes(geneva());
    // The stored body equals the version 101 element byte for byte, without the type code 15 or a
    // length in front; whoever stores the value has to keep the code separately.
    EXPECT_EQ(valueTest::bodyOf(*ts), concat({kGeneva100, i32(7), i32(0)}));
    EXPECT_EQ(ts->serializTYP(), 15);
    EXPECT_EQ(ts->serializeVALUE(), 0);
    EXPECT_EQ(ts->serializeDUMP(), ts->toStr());
    auto tsBack = valueTest::readBack<pTextStyle>(valueTest::bodyOf(*ts));
    expectSameFields(textStyleRef(tsBack), textStyleRef(ts));

    pParagStyleRef ps = pParagStyle::make();
    static_cast<paragStyle&>(*ps).becomes(texte());
    ps->ID = 9;
    ps->pageFeed = true;
    EXPECT_EQ(valueTest::bodyOf(*ps), concat({kTexte100, i32(9)}));
    EXPECT_EQ(ps->serializTYP(), 16);
    EXPECT_EQ(ps->serializeDUMP(), ps->toStr());

    // The factory makes both with the styles' defaults.
    auto made15 = std::dynamic_pointer_cast<pTextStyle>(valueFactory::ddCreateInstanceFrom(dd.get(), 15));
    // The cast gives null both for a missing object and for one of another class, so this must
    // hold before the fields are compared.
    ASSERT_TRUE(made15);
    expectSameFields(textStyleRef(made15), textStyle::make());
    auto made16 = std::dynamic_pointer_cast<pParagStyle>(valueFactory::ddCreateInstanceFrom(dd.get(), 16));
    ASSERT_TRUE(made16);
    expectSameFields(paragStyleRef(made16), paragStyle::make());
}

TEST_F(TextStream, NonUtf8TextIsWrittenAsUtf8) {
    textStringRef run = textString::make(std::string("a\xE9"));  // Latin-1 é, not UTF-8
    const Bytes b = written([&](ddStream& s) { textUtils::writeTextString(nullptr, s, run, 101); });
    // The lone E9 is not valid UTF-8 and becomes EF BF BD, the replacement character U+FFFD. The
    // text grows from 2 to 4 bytes, so the count in front must be taken after the conversion.
    EXPECT_EQ(b, concat({str("a\xEF\xBF\xBD"), flag(false)}));
}

}  // namespace
