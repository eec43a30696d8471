// The stored layout information (type 102): its exact body, damaged bodies
// read cleanly, and what a reopened story holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "booklayout/pLayoutInfo.h"
#include "store/valueFactory.h"
#include "store/propertyView.h"
#include "store/tests/StoreFileTestSupport.h"
#include "store/tests/ValueTestSupport.h"

using namespace valueTest;

namespace {

// A double's eight bytes, most significant first.
Bytes be(double v) {
    // The bit pattern is copied with memcpy, which is defined behaviour where a pointer cast would
    // not be, and then taken apart by shifts: the first pass shifts by 56 and yields the top byte,
    // so the result doesn't depend on the byte order of the machine running the test.
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Bytes out;
    for (int i = 7; i >= 0; --i) out.push_back(uint8_t(bits >> (8 * i)));
    return out;
}

Bytes doubles(std::initializer_list<double> values) {
    Bytes out;
    for (double v : values) {
        Bytes b = be(v);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// Fifteen doubles and four single bytes, 15 * 8 + 4 = 124 in all. The offsets used further down
// count from here: editingRes at 0, the gap at 16, the four margins from 24, the five page heights
// from 56, the page width at 96. The last bytes are pagesBySheet, rectoVerso, withBack and
// withCover, in that order.
const Bytes kDefaultBody = concat({doubles({96, 1, 24, 120, 72, 72, 96, 0, 0, 0, 0, 0, 0, 0, 0}), hex("01 00 00 00")});

TEST(LayoutRecord, GoldenBodies) {
    pLayoutInfo fresh;
    EXPECT_EQ(bodyOf(fresh), kDefaultBody);
    EXPECT_EQ(kDefaultBody.size(), size_t(pLayoutInfo::kBodyLength));
    EXPECT_EQ(be(96), hex("40 58 00 00 00 00 00 00"));  // big-endian, as every number of the file

    // withBack is set without withCover, and the next record does the opposite, so a swap of these
    // two neighbouring bytes can't pass both checks.
    pLayoutInfo backOnly;
    backOnly.rectoVerso = true;
    backOnly.withBack = true;
    Bytes body = bodyOf(backOnly);
    EXPECT_EQ(Bytes(body.end() - 3, body.end()), hex("01 01 00"));

    pLayoutInfo prepared;
    prepared.pagesBySheet = 2;
    prepared.withCover = true;
    auto paper = paperInfo::make();
    paper->width = 1056;
    paper->height = 816;
    prepared.preparePage(paper);
    prepared.whichSheetsToPrint = 2;  // not stored
    // Two pages share the 1056 wide paper, 528 each; less the margins 120 and 72 that leaves 336
    // for the page width. The full height is 816 - 72 - 96 = 648. The shorter heights fit three,
    // two, one and no quarters of what remains after the gap, 648 - 24 = 624: 468, 312, 156 and 0.
    EXPECT_EQ(bodyOf(prepared), concat({doubles({96, 1, 24, 120, 72, 72, 96, 648, 468, 312, 156, 0, 336, 528, 816}),
                                        hex("02 00 00 01")}));
    EXPECT_EQ(prepared.serializTYP(), 102);
    EXPECT_EQ(prepared.serializeDUMP(), "<LAYOUT INFO>");
    EXPECT_EQ(prepared.serializeVALUE(), 0);
}

TEST(LayoutRecord, ABodyReadsBackAsWritten) {
    pLayoutInfo stored;
    stored.margHoriz = {100, 50};
    stored.pagesBySheet = 3;  // read unchanged, clamped at the next preparation
    stored.rectoVerso = true;
    stored.withCover = true;
    // Five different heights, so that an element read into the wrong place changes the rewritten
    // body.
    stored.pageHeight = {1, 2, 3, 4, 5};
    auto back = readBack<pLayoutInfo>(bodyOf(stored));
    EXPECT_EQ(bodyOf(*back), bodyOf(stored));
    EXPECT_EQ(back->pagesBySheet, 3);
    EXPECT_DOUBLE_EQ(back->margHoriz[1], 50);
    EXPECT_TRUE(back->rectoVerso && back->withCover && !back->withBack);
}

struct DamagedCase {
    const char* name;
    size_t offset;  // of the double replaced
    double value;
    const char* field;
};

// Each case replaces one double of the default body by a value that is not finite, negative, or
// zero for the resolution, and puts a valid 500 beside it. Reading must restore the default of the
// damaged field alone: a reader that dropped the whole record would lose the 500.
TEST(LayoutRecord, DamagedValuesReadAsTheirDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const DamagedCase cases[] = {
        {"editingRes NaN", 0, nan, "editingRes"},
        {"editingRes 0", 0, 0, "editingRes"},
        {"editingRes negative", 0, -96, "editingRes"},
        {"fontScale infinite", 8, inf, "fontScale"},
        {"gap negative", 16, -1, "margBetween"},
        {"binding margin negative", 24, -120, "margHoriz0"},
        {"outer margin NaN", 32, nan, "margHoriz1"},
        {"top margin negative", 40, -0.5, "margVerti0"},
        {"bottom margin infinite", 48, inf, "margVerti1"},
        {"page height NaN", 64, nan, "pageHeight1"},
        {"page width infinite", 96, -inf, "pageWidth"},
        {"paper height NaN", 112, nan, "paperPageHeight"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes body = kDefaultBody;
        Bytes v = be(c.value);
        std::copy(v.begin(), v.end(), body.begin() + long(c.offset));
        // The other fields of the body are read as stored.
        Bytes other = be(500);
        // The valid value goes to another slot than the damaged one, or it would overwrite the
        // damage and the case would test nothing.
        const size_t otherOffset = c.offset == 104 ? 96 : 104;
        std::copy(other.begin(), other.end(), body.begin() + long(otherOffset));
        auto back = readBack<pLayoutInfo>(body);
        // The expected body starts from the defaults without the damage, so the bad field has to
        // come back as its default. Comparing bytes also avoids comparing doubles, where NaN is
        // unequal even to itself.
        Bytes expected = kDefaultBody;
        std::copy(other.begin(), other.end(), expected.begin() + long(otherOffset));
        EXPECT_EQ(bodyOf(*back), expected) << c.field;
        EXPECT_TRUE(std::isfinite(back->editingRes) && back->editingRes > 0);
    }
}

TEST(LayoutRecord, AShortBodyFailsAndLeavesTheDefaults) {
    // Nothing at all, a cut inside the first double, all the doubles without the four closing
    // bytes, and one byte short of the full 124.
    for (size_t n : {size_t(0), size_t(7), size_t(120), size_t(123)}) {
        // Every field differs from its default, so a value kept from a partial read shows up in
        // the comparison after the throw. With 123 bytes all fields but the last could have been
        // read, and still none may be kept.
        Bytes body = concat({doubles({300, 2, 50, 10, 10, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1}), hex("02 01 01 01")});
        body.resize(n);
        auto v = pLayoutInfo::make();
        ddMemoryStream s(body);
        EXPECT_THROW(v->serializeREAD(nullptr, int32_t(n), &s), ddStreamError) << n;
        EXPECT_EQ(bodyOf(*v), kDefaultBody) << n;
    }
}

TEST(LayoutRecord, AReopenedStoryHoldsTheRecordButNotTheFacesToPrint) {
    booklayoutValues::registerAll();
    ddDepotRef dd = ddDepot::make();
    auto view = ddStuff::make();
    view->setGather(dd->asID("layout view"));
    auto info = pLayoutInfo::make();
    // With nothing stored under the key, at() hands back the very object given as default and
    // keeps it: the fields changed below, after this call, are the ones that reach the written
    // bytes.
    EXPECT_EQ(view->at("LAYOUTINFO", plat::Variant(std::static_pointer_cast<plat::Object>(info)))
                  .objectAs<pLayoutInfo>(),
              info);
    info->rectoVerso = true;
    info->pagesBySheet = 2;
    info->whichSheetsToPrint = 1;
    WriteResult written = writeToMemory(dd);
    ASSERT_GT(written.count, 0);

    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, written.bytes).failed);
    auto again = ddStuff::make();
    again->setGather(back->toID(plat::Variant("layout view")));
    // A fresh default is offered again. Had the record not been found, at() would return this
    // object, which the EXPECT_NE below rules out.
    auto dflt = pLayoutInfo::make();
    auto read = again->at("LAYOUTINFO", plat::Variant(std::static_pointer_cast<plat::Object>(dflt)))
                    .objectAs<pLayoutInfo>();
    ASSERT_TRUE(read);
    EXPECT_NE(read, dflt);
    EXPECT_TRUE(read->rectoVerso);
    EXPECT_EQ(read->pagesBySheet, 2);
    // It was 1 when written, but has no place in the body, so the reopened record starts at 0, the
    // choice of all sheets.
    EXPECT_EQ(read->whichSheetsToPrint, 0);
    EXPECT_EQ(valueFactory::ddCreateInstanceFrom(nullptr, 102)->serializTYP(), 102);
}

}  // namespace
