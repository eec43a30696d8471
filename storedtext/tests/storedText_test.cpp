// The stored laid-out text (value type 13): the exact bodies of an empty
// text, of version 7 and of version 100 saved back as 101, a round trip of
// a styled text with page breaks (alone and in a store file), the merge
// before the layout, damaged bodies refused without a change, and
// paragraphs read twice in a row counted afresh.
#include <gtest/gtest.h>

#include <climits>

#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/storeValues.h"
#include "store/tests/StoreFileTestSupport.h"
#include "store/tests/TextStreamTestSupport.h"
#include "store/textStream.h"
#include "storedtext/pTextPresenter.h"
#include "storedtext/textValues.h"
#include "text/tests/TextTestSupport.h"

using namespace textStreamTest;
using valueTest::bodyOf;
using valueTest::concat;

namespace {

// Shared set-up of the tests below. Each test gets a new fixture, so no depot content passes from
// one test to the next.
class StoredLaidOutText : public ::testing::Test {
protected:
    void SetUp() override {
        // Reading a store file makes its values from their type codes, so the factories have to be
        // registered before a test's body runs.
        storeValues::registerAll();
        textValues::registerAll();
    }
    // No test names this member. It is built before SetUp and destroyed after the test's body, so
    // it is there for each layout a test asks for.
    texttest::FakeMeasuring measuring;
    ddDepotRef dd = ddDepot::make();
};

// Makes a new object at each call. Two runs given the same arguments therefore have equal but
// separate styles, and a merge that joins them must compare the fields, not the pointers.
textStyleRef style(const std::string& font, bool bold, bool italic) {
    textStyleRef s = textStyle::make();
    s->set(font, 12, bold, italic, false, plat::Color(200, 0, 10));
    return s;
}

// Sets the name alone; the other fields keep the values a new paragraph style starts with.
paragStyleRef pstyle(const std::string& name) {
    paragStyleRef s = paragStyle::make();
    s->name = name;
    return s;
}

// A chapter opening with a page break, a paragraph of three styles, a page
// break alone, and a last paragraph without style.
pTextPresenterRef story() {
    // addPrep appends a paragraph and gives its index, which addQuickStr then needs to put runs
    // into it. The four paragraphs built here are 0 to 3, and the round trip test looks at 0, 2
    // and 3 by number.
    pTextPresenterRef t = pTextPresenter::make();
    int i = t->addPrep(pstyle("chapitre"));
    // Here the page break has text behind it in the same call; in paragraph 2 it stands alone.
    // Both forms have to survive the stream.
    t->addQuickStr(i, "\fChapter one", style("Verdana", true, false));
    i = t->addPrep(pstyle("texte"));
    t->addQuickStr(i, "Once ", style("Verdana", false, false));
    t->addQuickStr(i, "upon", style("Verdana", false, true));
    // A run without style between styled ones makes the writer use the "no style" flag for a run
    // as well as for a paragraph.
    t->addQuickStr(i, " a time.", nullptr);
    i = t->addPrep(pstyle("texte"));
    t->addQuickStr(i, "\f", style("Verdana", false, false));
    i = t->addPrep(nullptr);
    t->addQuickStr(i, "Le château", style("Times", false, false));
    t->defaultParagStyle = pstyle("texte");
    t->defaultTextStyle = style("Verdana", false, false);
    // A number other than 0: were it lost on the way, the body written again would differ from the
    // first.
    t->defaultTextStyle->ID = 4;
    t->setWrapAndWidth(300, true);
    return t;
}

// Compares by content, since a text read back has objects of its own. The ASSERT lines guard the
// indexing that follows them; in a helper they leave the helper alone, and the calling test goes
// on.
void expectSameText(const pTextPresenterRef& a, const pTextPresenterRef& b) {
    EXPECT_EQ(texttest::runs(a), texttest::runs(b));
    EXPECT_EQ(a->wrap, b->wrap);
    EXPECT_EQ(a->width, b->width);
    EXPECT_EQ(a->singleLineOnly, b->singleLineOnly);
    ASSERT_EQ(a->chops.size(), b->chops.size());
    for (size_t i = 0; i < a->chops.size(); ++i) {
        const paragObj &pa = *a->chops[i], &pb = *b->chops[i];
        // Negating both pointers compares presence alone. The fields are looked at when both
        // styles exist, so a style missing on one side is reported and not dereferenced.
        EXPECT_EQ(!pa.pStyle, !pb.pStyle) << i;
        if (pa.pStyle && pb.pStyle) expectSameFields(pa.pStyle, pb.pStyle);
        ASSERT_EQ(pa.tString.size(), pb.tString.size());
        for (size_t k = 0; k < pa.tString.size(); ++k) {
            EXPECT_EQ(!pa.tString[k]->tStyle, !pb.tString[k]->tStyle) << i << "/" << k;
            if (pa.tString[k]->tStyle && pb.tString[k]->tStyle)
                expectSameFields(pa.tString[k]->tStyle, pb.tString[k]->tStyle);
        }
    }
    // No check for null here: the callers pass texts made by story(), which sets both default
    // styles.
    expectSameFields(a->defaultParagStyle, b->defaultParagStyle);
    expectSameFields(a->defaultTextStyle, b->defaultTextStyle);
}

// Every paragraph laid out, and every segment on a run that exists.
void expectLaidOut(const pTextPresenterRef& t) {
    // The presenter is asserted before its segments are read, so a paragraph that was never laid
    // out stops the check instead of crashing it.
    for (size_t i = 0; i < t->chops.size(); ++i) {
        paragObj& p = *t->chops[i];
        paragPresenterRef pp = textPresenter::presenterOf(p);
        ASSERT_TRUE(pp) << i;
        EXPECT_EQ(p.dirtyAt, 0) << i;
        // The cast turns a negative run index into a huge one, so one comparison catches both ends
        // of the range.
        for (int32_t ts : pp->segTS) EXPECT_LT(size_t(ts), p.tString.size()) << i;
        int32_t chars = 0;
        for (int32_t n : pp->segLON) chars += n;
        // The segments together must cover the paragraph's characters with no gap or overlap in
        // the count. length() counts one more, for the paragraph's end: "ab" has segments adding
        // up to 2 and a length of 3.
        EXPECT_EQ(chars + 1, p.length()) << i;
    }
}

TEST_F(StoredLaidOutText, EmptyTextIsTwentyBytesAndThenVersion101) {
    // The dump must be checked before the body is written, because the first write moves
    // writeVersion from 0 to 101.
    pTextPresenterRef t = pTextPresenter::make();
    EXPECT_EQ(t->serializeDUMP(), "<pTextPresenter v:0 length:0>");
    const Bytes b = bodyOf(*t);
    // 4 bytes of version (0x65 is 101), two flags, 8 bytes of width, the last paragraph index and
    // two flags for the absent default styles make 20. The index is -1 because it is the count
    // less one.
    EXPECT_EQ(b, valueTest::hex("00 00 00 65  00 00  00 00 00 00 00 00 00 00  FF FF FF FF  00 00"));
    EXPECT_EQ(t->writeVersion, 101);
    EXPECT_EQ(t->serializTYP(), 13);
    EXPECT_EQ(t->serializeVALUE(), 0);

    auto back = valueTest::readBack<pTextPresenter>(b);
    EXPECT_TRUE(back->chops.empty());
    EXPECT_FALSE(back->defaultParagStyle);
    EXPECT_FALSE(back->defaultTextStyle);
    EXPECT_EQ(back->writeVersion, 101);
}

TEST_F(StoredLaidOutText, Version7BodyIsKeptAndWrittenBackAlone) {
    pTextPresenterRef t = pTextPresenter::make();
    int64_t consumed = 0;
    // Two more numbers follow the version. They must stay unread in the stream, hence 4 bytes
    // consumed out of 12, and they are not written back either.
    auto back = valueTest::readBack<pTextPresenter>(concat({i32(7), i32(1), i32(2)}), true, &consumed);
    EXPECT_EQ(consumed, 4);
    EXPECT_TRUE(back->chops.empty());
    EXPECT_EQ(back->writeVersion, 7);
    EXPECT_EQ(back->serializeDUMP(), "<pTextPresenter v:7 length:0>");
    EXPECT_EQ(bodyOf(*back), i32(7));
}

TEST_F(StoredLaidOutText, Version100BodyIsSavedBackAs101) {
    // Name, size, three colour bytes and three flags, of which the first is bold. Version 101 puts
    // two more numbers after these.
    const Bytes charStyle100 = concat({str("Verdana"), i16(14), {0, 0, 0}, flag(true), flag(false), flag(false)});
    // Of the six doubles the fifth is dyAfter, checked as 6 below. The two zeros at the end are
    // the counts of the two tab lists, both empty.
    const Bytes parStyle100 = concat({str("texte"), flag(false), i32(1), dbl(0), dbl(0), dbl(0), dbl(0), dbl(6),
                                      dbl(0), i32(0), i32(0)});
    // Indexes are stored as the last one, not as a count, so the 0 for paragraphs and the 0 for
    // runs each announce one element.
    const Bytes body100 = concat({i32(100), flag(true), flag(false), dbl(200), i32(0),  // one paragraph
                                  i32(0), str("Hi"), flag(true), charStyle100,          // one bold run
                                  flag(true), parStyle100,                              // its style
                                  flag(true), parStyle100, flag(true), charStyle100});  // the defaults
    auto t = valueTest::readBack<pTextPresenter>(body100);
    // The version read was 100, but the text already stands at 101 before anything is written.
    EXPECT_EQ(t->writeVersion, 101);
    EXPECT_EQ(texttest::runs(t), "[Hi]");
    EXPECT_TRUE(t->chops[0]->tString[0]->tStyle->tBold);
    EXPECT_EQ(t->chops[0]->pStyle->dyAfter, 6);
    EXPECT_EQ(t->width, 200);
    EXPECT_TRUE(t->wrap);

    // Written again: version 101 with style numbers and attached-value codes.
    const Bytes charStyle101 = concat({charStyle100, i32(0), i32(0)});
    const Bytes parStyle101 = concat({parStyle100, i32(0)});
    EXPECT_EQ(bodyOf(*t), concat({i32(101), flag(true), flag(false), dbl(200), i32(0), i32(0), str("Hi"), flag(true),
                                  charStyle101, flag(true), parStyle101, flag(true), parStyle101, flag(true),
                                  charStyle101}));

    // So is its clone, which starts at version 0.
    auto clone = std::dynamic_pointer_cast<pTextPresenter>(t->clone());
    ASSERT_TRUE(clone);
    // Checked before bodyOf, which would raise the version to 101 as it writes.
    EXPECT_EQ(clone->writeVersion, 0);
    EXPECT_EQ(bodyOf(*clone), bodyOf(*t));
}

TEST_F(StoredLaidOutText, StyledTextWithPageBreaksRoundTrips) {
    pTextPresenterRef t = story();
    // Taken before reading so that the text read back can be written and compared byte for byte,
    // which also covers fields that expectSameText does not look at.
    const Bytes b = bodyOf(*t);
    auto back = valueTest::readBack<pTextPresenter>(b);
    expectSameText(back, t);
    EXPECT_EQ(back->length(), t->length());
    EXPECT_TRUE(back->chops[0]->tString[0]->isPageBreak());
    EXPECT_TRUE(back->chops[2]->tString[0]->isPageBreak());
    EXPECT_FALSE(back->chops[3]->pStyle);
    // Nothing here asks for a layout: reading alone must have done it, and a height above 0 shows
    // that it did.
    expectLaidOut(back);
    EXPECT_GT(back->height, 0);
    EXPECT_EQ(bodyOf(*back), b);
    EXPECT_EQ(back->serializeDUMP(), "<pTextPresenter v:101 length:" + plat::Str(t->length()) + ">");
}

TEST_F(StoredLaidOutText, StyledTextRoundTripsThroughTheStoreFile) {
    ddIDRef page = dd->asID("page");
    ddIDRef text = dd->asIDsystem("TEXT");
    pTextPresenterRef t = story();
    dd->directAdd(page, text, plat::Variant(std::static_pointer_cast<plat::Object>(t)));
    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);

    ddDepotRef other = ddDepot::make();
    ReadResult r = readFromMemory(other, w.bytes);
    ASSERT_FALSE(r.failed) << r.failure;
    // Entries count from 1, so the value added above is entry 1; an empty depot has a last index
    // of 0.
    auto back = other->getV(1).objectAs<pTextPresenter>();
    ASSERT_TRUE(back);
    EXPECT_EQ(other->getT(1), 13);
    expectSameText(back, t);
    expectLaidOut(back);
    // Writing the second depot must give the same file, so identifiers, entry and text all came
    // through unchanged.
    EXPECT_EQ(writeToMemory(other).bytes, w.bytes);
}

TEST_F(StoredLaidOutText, RunsAreMergedBeforeTheLayout) {
    // Three runs of one style and a fourth of another, as a damaged or older
    // writer may leave them: merged, then laid out on the merged runs.
    pTextPresenterRef t = pTextPresenter::make();
    int i = t->addPrep(nullptr);
    // Each pass makes its own style object, so these three runs join on equal fields. The bold run
    // after them differs and has to stay apart.
    for (const char* part : {"aaa ", "bbb ", "ccc "}) t->addQuickStr(i, part, style("Verdana", false, false));
    t->addQuickStr(i, "ddd", style("Verdana", true, false));
    t->setWrapAndWidth(60, true);
    auto back = valueTest::readBack<pTextPresenter>(bodyOf(*t));
    EXPECT_EQ(texttest::runs(back), "[aaa bbb ccc ][ddd]");
    expectLaidOut(back);

    // A body without paragraphs keeps the text's own, which are merged and
    // laid out again as well.
    pTextPresenterRef kept = pTextPresenter::make();
    i = kept->addPrep(nullptr);
    for (const char* part : {"aaa ", "bbb ", "ccc"}) kept->addQuickStr(i, part, style("Verdana", false, false));
    kept->setWrapAndWidth(60, true);
    kept->recalcAfter(false);
    // Before the read the last segment lies on run 2, the third one. After the merge run 0 is the
    // only one left, so a layout kept from before would point past the end; expectLaidOut would
    // catch it.
    ASSERT_EQ(textPresenter::presenterOf(*kept->chops[0])->segTS.back(), 2);
    // A last paragraph index of -1 means no paragraphs, as in an empty text.
    ddMemoryStream s(concat({i32(101), flag(true), flag(false), dbl(60), i32(-1), flag(false), flag(false)}));
    kept->serializeREAD(dd.get(), int32_t(s.length()), &s);
    EXPECT_EQ(texttest::runs(kept), "[aaa bbb ccc]");
    expectLaidOut(kept);
}

TEST_F(StoredLaidOutText, DefaultStylesAbsentFromTheBodyStayAbsent) {
    pTextPresenterRef t = pTextPresenter::make();
    t->addQuick("x", nullptr, nullptr);
    // Absent styles are one flag each in the body, and must come back as null rather than as newly
    // made defaults.
    auto back = valueTest::readBack<pTextPresenter>(bodyOf(*t));
    EXPECT_FALSE(back->defaultParagStyle);
    EXPECT_FALSE(back->defaultTextStyle);
    EXPECT_EQ(texttest::runs(back), "[x]");
}

// ---- damaged bodies

// One paragraph "ab" in a style with one tab of each list; offsets below
// point into it.
Bytes damagedBase() {
    // A string is a four-byte length and its characters, so "ab" fills 22 to 27 and its style flag
    // is at 28. The font name's length follows at 29. Changing a field here moves the offsets the
    // damage cases use.
    return concat({i32(101), flag(false), flag(false), dbl(0),  // 0..13
                   i32(0),                                      // 14: last paragraph index
                   i32(0),                                      // 18: last run index
                   str("ab"), flag(true),                       // 22: the run's text
                   str("F"), i16(12), {0, 0, 0}, flag(false), flag(false), flag(false), i32(0), i32(0),  // 29
                   flag(true), str("t"), flag(false), i32(1), dbl(0), dbl(0), dbl(0), dbl(0), dbl(0), dbl(0),
                   i32(1), {5},                                 // 109: tabsI count
                   i32(1), i32(50),                             // 114: tabsX count
                   i32(0), flag(false), flag(false)});
}

// Takes the body by value, so the caller's stays whole, and overwrites four bytes in place without
// changing the size. The offset must leave four bytes before the end.
Bytes patched(Bytes b, size_t at, int32_t v) {
    Bytes n = i32(v);
    std::copy(n.begin(), n.end(), b.begin() + ptrdiff_t(at));
    return b;
}

TEST_F(StoredLaidOutText, DamagedBodiesAreRefusedAndChangeNothing) {
    const Bytes base = damagedBase();
    // The undamaged body must read well first; otherwise a refusal below would prove nothing about
    // the damage. The size check guards the offsets.
    ASSERT_EQ(texttest::runs(valueTest::readBack<pTextPresenter>(base)), "[ab]");
    ASSERT_EQ(base.size(), 128u);

    struct Case {
        std::string what;
        Bytes body;
    };
    // The large values sit at the edges of 32-bit arithmetic. A last index of INT_MAX - 1 means
    // INT_MAX paragraphs, the largest count that fits, while INT_MAX plus one does not. 0x40000000
    // entries of four bytes make 2^32 bytes, which is 0 in 32 bits.
    std::vector<Case> cases = {
        {"negative paragraph index", patched(base, 14, -2)},
        {"lowest paragraph index", patched(base, 14, INT_MIN)},
        {"huge paragraph index", patched(base, 14, INT_MAX - 1)},
        {"more paragraphs than bytes", patched(base, 14, 30)},
        {"negative run index", patched(base, 18, -7)},
        {"huge run index", patched(base, 18, INT_MAX)},
        {"negative text length", patched(base, 22, -1)},
        {"huge text length", patched(base, 22, INT_MAX)},
        {"huge font name length", patched(base, 29, 0x40000000)},
        {"huge one-byte tab count", patched(base, 109, INT_MAX)},
        {"huge four-byte tab count", patched(base, 114, 0x40000000)},
    };
    // Cuts at 0 to 127 bytes, so the end falls once inside or between all fields. The full 128
    // bytes are left out because they read well.
    for (size_t n = 0; n < base.size(); ++n)
        cases.push_back({"cut at " + std::to_string(n), Bytes(base.begin(), base.begin() + ptrdiff_t(n))});

    for (const Case& c : cases) {
        // A new text for each case, already holding a paragraph, so that a partial read would show
        // as changed content.
        pTextPresenterRef t = pTextPresenter::make();
        t->addQuick("before", nullptr, nullptr);
        t->writeVersion = 101;
        ddMemoryStream s(c.body);
        EXPECT_THROW(t->serializeREAD(dd.get(), int32_t(c.body.size()), &s), ddStreamError) << c.what;
        EXPECT_EQ(texttest::runs(t), "[before]") << c.what;
        EXPECT_EQ(t->writeVersion, 101) << c.what;
        EXPECT_FALSE(t->wrap) << c.what;
    }
}

TEST_F(StoredLaidOutText, StoreFileWithADamagedTextIsRefused) {
    ddIDRef page = dd->asID("page");
    dd->directAdd(page, dd->asIDsystem("TEXT"), plat::Variant(std::static_pointer_cast<plat::Object>(story())));
    std::string bytes = writeToMemory(dd).bytes;
    // The body: version 101, wrap on, single line off, then the width and
    // the paragraph index, made huge.
    size_t at = bytes.find(be32(101) + std::string("\1\0", 2));
    // The search string gives its length, 2, because its second character is a zero. Without a
    // match the offset below would mean nothing, so the test stops here.
    ASSERT_NE(at, std::string::npos);
    // 4 bytes of version, 2 flags and 8 of width put the paragraph index at 14. Four bytes replace
    // four, so the rest of the file does not move.
    bytes.replace(at + 14, 4, be32(INT_MAX));

    ddDepotRef other = ddDepot::make();
    ReadResult r = readFromMemory(other, bytes);
    EXPECT_TRUE(r.failed);
    // The refused file must leave no entry behind, not even one read before the damaged text.
    EXPECT_EQ(other->lastIndex(), 0);
}

}  // namespace

namespace {

// A text of paragraphs of these contents, in one style, laid out.
pTextPresenterRef textOf(const std::vector<std::string>& paragraphs) {
    pTextPresenterRef t = pTextPresenter::make();
    // addPrep runs as an argument, so each string goes into the paragraph just appended.
    for (const std::string& p : paragraphs) t->addQuickStr(t->addPrep(nullptr), p, style("Verdana", false, false));
    t->setWrapAndWidth(60, true);
    return t;
}

}  // namespace

TEST_F(StoredLaidOutText, ParagraphsReadTwiceInARowAreCountedAfresh) {
    // The same number of paragraphs each time, of other lengths: what the
    // text counted of the first ones must not answer for the last ones.
    const Bytes first = bodyOf(*textOf({"ab", "cde fgh ijk lmn", "o"}));
    const Bytes second = bodyOf(*textOf({"pqrstu vw", "x", "yz ab"}));
    const Bytes last = bodyOf(*textOf({"a", "bc", "defghij klmnop qrstuv"}));
    pTextPresenterRef t = valueTest::readBack<pTextPresenter>(first);
    // Asking for the length makes the text count its first paragraphs, which gives the later reads
    // something stale to replace. The sum is 2, 15 and 1 characters with one separator between
    // neighbours, 20 in all.
    ASSERT_EQ(t->length(), 2 + 1 + 15 + 1 + 1);
    for (const Bytes* body : {&second, &last}) {
        ddMemoryStream s(*body);
        // readAll_v100 expects the stream just after the version, so the version is taken off here
        // and handed over separately.
        ASSERT_EQ(s.readInt32(), textUtils::kStreamVersion);
        t->readAll_v100(nullptr, int32_t(body->size()), s, textUtils::kStreamVersion);
    }
    pTextPresenterRef fresh = valueTest::readBack<pTextPresenter>(last);
    EXPECT_EQ(t->length(), fresh->length());
    // Runs one past the last paragraph, so the total before the end is compared too.
    for (size_t i = 0; i <= fresh->chops.size(); ++i) EXPECT_EQ(t->charsBefore(i), fresh->charsBefore(i)) << i;
    // The last text has 1, 2 and 21 characters and two separators, 26 in all, so positions 1 to 27
    // are tried, the end included.
    for (int position = 1; position <= fresh->length() + 1; ++position) {
        // findChop gets a copy for each text because it can change the position it is given; the
        // changed values are compared as well.
        int inT = position, inFresh = position;
        EXPECT_EQ(t->findChop(inT), fresh->findChop(inFresh)) << position;
        EXPECT_EQ(inT, inFresh) << position;
    }
    t->recalcAfter(false);
    EXPECT_EQ(t->height, fresh->height);
    expectLaidOut(t);
}
