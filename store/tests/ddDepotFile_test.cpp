// The store file: golden files, round trips, the identifier rules of the
// reader, foreign and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "StoreFileTestSupport.h"
#include "StoreTestSupport.h"
#include "store/ddArray.h"
#include "store/ddIndiRef.h"
#include "store/ddRef.h"
#include "store/ddUtils.h"

namespace {

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override { registerTestValues(); }
    ddDepotRef dd = ddDepot::make();
};

// ---- Golden files

TEST_F(StoreFile, EmptyStoreIsTheTwentyOneByteGoldenFile) {
    WriteResult w = writeToMemory(dd);
    EXPECT_FALSE(w.failed);
    EXPECT_EQ(w.bytes, readDataFile("empty_store.dd"));
    EXPECT_EQ(w.bytes.size(), 21u);
    EXPECT_EQ(w.count, 2);

    ddDepotRef back = ddDepot::make();
    back->asID("leftover");
    ReadResult r = readFromMemory(back, w.bytes);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(back->lastIndex(), 0);
    EXPECT_EQ(back->nameCount(), 0u);
}

TEST_F(StoreFile, TwoRecordExampleIsTheNinetyTwoByteGoldenFileBigEndian) {
    ddIDRef a = dd->asID("A");
    ddIDRef cls = dd->asIDsystem("CLASS");
    auto list = ddArray::make();
    list->append(7);
    list->append(9);
    dd->directAdd(a, cls, plat::Variant(list));
    dd->directAdd(a, cls, plat::Variant(a));
    WriteResult w = writeToMemory(dd);
    EXPECT_FALSE(w.failed);
    EXPECT_EQ(w.bytes, readDataFile("two_records.dd"));
    EXPECT_EQ(w.count, 16);  // 2 + 2 per identifier + 5 per record
}

TEST_F(StoreFile, TwoRecordGoldenFileReadsBack) {
    ReadResult r = readFromMemory(dd, readDataFile("two_records.dd"));
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_EQ(r.count, 16);
    ASSERT_EQ(dd->lastIndex(), 2);
    EXPECT_EQ(dd->getO(1)->nm(), "A");
    EXPECT_EQ(dd->getP(1)->no(), -1);
    EXPECT_EQ(dd->getP(1)->name(), "CLASS");
    auto list = dd->getV(1).objectAs<ddArray>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->a, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(dd->getT(1), 1);
    // The identifier value is the store's own identifier object.
    EXPECT_EQ(dd->getV(2).objectAs<ddID>(), dd->toID(plat::Variant(1)));
    EXPECT_EQ(dd->nextID(), 1);
    EXPECT_EQ(dd->nextSYSID(), -1);
    EXPECT_EQ(dd->nextNO(), 2);
    // Every record read carries the one mark of the read, which is the last mark.
    EXPECT_EQ(dd->getC(1), dd->lastMrk());
    EXPECT_EQ(dd->getC(2), dd->lastMrk());
}

// A store of every kind of record, large enough to cross the file buffer:
// its bytes are fixed. Read back, it writes the same bytes again.
ddDepotRef mixedStore() {
    ddDepotRef dd = ddDepot::make();
    std::vector<ddIDRef> objects, properties;
    for (int p = 0; p < 7; ++p) properties.push_back(dd->asIDsystem("P" + std::to_string(p)));
    for (int o = 0; o < 150; ++o) objects.push_back(dd->asID(o % 3 ? "obj " + std::to_string(o) : "Élément " + std::to_string(o)));
    for (int o = 0; o < 150; ++o)
        for (int p = 0; p < 7; ++p) {
            plat::Variant v;
            switch ((o + p) % 7) {
                case 0: v = plat::Variant(objects[size_t((o * 7 + p) % 150)]); break;
                case 1: v = plat::Variant(std::make_shared<TestText>(std::string(size_t(o * 6 + p), char('a' + p)) + "é")); break;
                case 2: {
                    auto list = ddArray::make();
                    for (int k = 0; k < o % 9; ++k) list->append(objects[size_t((o + k) % 150)]);
                    v = plat::Variant(list);
                    break;
                }
                case 3: v = plat::Variant(std::make_shared<ddIndiRef>(dd, 1 + (o * 7 + p) % 1000)); break;
                case 4: v = plat::Variant(properties[size_t(p)]); break;
                case 5: v = plat::Variant(std::make_shared<TestLazy>()); break;
                default: v = plat::Variant(o * 100 + p); break;
            }
            dd->directAdd(objects[size_t(o)], properties[size_t(p)], v);
        }
    for (int32_t i = 5; i <= dd->lastIndex(); i += 37) dd->directDelete(i);
    for (int32_t i = 11; i <= dd->lastIndex(); i += 53) dd->setDead(i, true);
    dd->directAdd(objects[0], properties[0], plat::Variant(dd->asIDsystem(plat::Variant())));
    return dd;
}

TEST_F(StoreFile, MixedStoreIsItsGoldenFileAndReadsBackToTheSameBytes) {
    WriteResult w = writeToMemory(mixedStore());
    ASSERT_FALSE(w.failed);
    const std::string golden = readDataFile("mixed_store.dd");
    ASSERT_GT(golden.size(), 70000u);
    EXPECT_TRUE(w.bytes == golden) << "the written bytes differ from the golden file";
    ReadResult r = readFromMemory(dd, golden);
    ASSERT_FALSE(r.failed) << r.failure;
    WriteResult again = writeToMemory(dd);
    EXPECT_TRUE(again.bytes == golden) << "the store read back writes other bytes";
}

// ---- Round trip

TEST_F(StoreFile, RoundTripKeepsNumbersDropsDeadRecordsAndKeepsUnknownBodies) {
    ddIDRef page = dd->asID("page");
    ddIDRef title = dd->asIDsystem("TITLE");
    ddIDRef link = dd->asIDsystem("LINK");
    // Record 1 refers forward to record 5.
    dd->directAdd(page, link, plat::Variant(std::make_shared<ddIndiRef>(dd, 5)));
    dd->directAdd(page, title, plat::Variant(std::make_shared<TestText>("deleted")));
    dd->directAdd(page, title, plat::Variant(std::make_shared<TestText>("withdrawn")));
    dd->directAdd(page, title, plat::Variant(std::make_shared<TestText>("Le château")));
    dd->directAdd(page, link, plat::Variant(std::make_shared<TestLazy>()));
    dd->directAdd(page, title, plat::Variant(42));  // not a stored value: only its type code is kept
    dd->directDelete(2);
    dd->setDead(3, true);

    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    EXPECT_EQ(w.count, 2 + 2 * 3 + 5 * 4);

    // A record of an unknown type code 77 with a three-byte body, appended by hand.
    std::string file = w.bytes + be32(9) + be32(page->no()) + be32(title->no()) + be32(77) + be32(3) + "xyz" +
                       be32(10) + be32(page->no()) + be32(title->no()) + be32(-1) + be32(page->no());

    ddDepotRef back = ddDepot::make();
    TraceCapture traces;
    ReadResult r = readFromMemory(back, file);
    ASSERT_FALSE(r.failed) << r.failure;
    ASSERT_EQ(back->lastIndex(), 6);
    std::vector<int32_t> numbers;
    for (int32_t i = 1; i <= 6; ++i) numbers.push_back(back->getN(i));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 4, 5, 6, 9, 10}));
    EXPECT_EQ(back->nextNO(), 10);
    // The forward reference traced once when read, and still names record 5.
    EXPECT_EQ(back->getV(1).objectAs<ddIndiRef>()->rec(), 5);
    EXPECT_EQ(std::count_if(traces.lines.begin(), traces.lines.end(),
                            [](const std::string& l) { return l.find("ddIndiRef") != std::string::npos; }),
              1);
    EXPECT_EQ(back->getV(2).objectAs<TestText>()->text, "Le château");
    // A class that read too little of its body does not put the next records out of step.
    EXPECT_TRUE(back->getV(3).objectAs<TestLazy>());
    EXPECT_EQ(back->getV(4).stringValue(), "");
    EXPECT_EQ(back->getT(4), 0);
    EXPECT_EQ(back->getV(5).stringValue(), "xyz");
    EXPECT_EQ(back->getT(5), 77);
    EXPECT_EQ(back->getV(6).objectAs<ddID>()->nm(), "page");

    // Written again, the unknown body goes out unchanged.
    WriteResult again = writeToMemory(back);
    EXPECT_NE(again.bytes.find(be32(77) + be32(3) + "xyz"), std::string::npos);
}

TEST_F(StoreFile, ValueNotSavedUnderAKnownCodeReadsBackAsEmptyText) {
    // A record read as a text value whose value was then set to a plain number:
    // written with its code 200 and an empty body, which TestText cannot read.
    std::string file = kHeader + be32(1) + std::string(1, '\x01') + "A" + be32(1) + be32(1) + be32(1) + be32(1) +
                       be32(TestText::kType) + be32(4) + be32(0);
    ASSERT_FALSE(readFromMemory(dd, file).failed);
    dd->setV(1, 42);
    std::string saved = writeToMemory(dd).bytes;
    EXPECT_NE(saved.find(be32(TestText::kType) + be32(0)), std::string::npos);
    ddDepotRef back = ddDepot::make();
    ReadResult r = readFromMemory(back, saved);
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_EQ(back->getT(1), TestText::kType);
    EXPECT_EQ(back->getV(1).stringValue(), "");
}

TEST_F(StoreFile, WritingChangesNothingInTheStore) {
    ddIDRef page = dd->asID("page");
    dd->directAdd(page, page, 1);
    dd->setDead(1, true);
    int32_t mark = dd->lastMrk();
    writeToMemory(dd);
    EXPECT_TRUE(dd->isDead(1));
    EXPECT_EQ(dd->lastMrk(), mark);
    EXPECT_FALSE(dd->isBusy());
}

TEST_F(StoreFile, AnonymousSystemIdentifierKeepsItsNumberAcrossSaveAndRead) {
    ddIDRef view = dd->asID("view");
    ddIDRef anonymous = dd->asIDsystem(plat::Variant());
    dd->directAdd(view, dd->asIDsystem("ID"), plat::Variant(anonymous));
    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, writeToMemory(dd).bytes).failed);
    auto id = back->getV(1).objectAs<ddID>();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->no(), anonymous->no());
    EXPECT_EQ(back->toID(plat::Variant(anonymous->no())), id);
}

// ---- Identifier rules of the reader

TEST_F(StoreFile, IdentifierEntriesResolveByTheReadersRules) {
    struct Row {
        const char* what;
        std::string table;
        int32_t entries;
        int32_t number;          // looked up after the read
        const char* storedName;  // its expected stored name, or nullptr for none
    };
    auto entry = [](const std::string& name, int32_t no) { return std::string(1, char(name.size())) + name + be32(no); };
    const Row rows[] = {
        {"empty name, positive number", entry("", 4), 1, 4, "N/A"},
        {"a second empty name maps to the first", entry("", 4) + entry("", 8), 2, 4, "N/A"},
        {"empty name, negative number", entry("", -5), 1, -5, ""},
        {"number 0 is ignored", entry("zero", 0), 1, 0, nullptr},
        {"a repeated name keeps the first number", entry("A", 1) + entry("a", 2), 2, 2, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ddDepotRef back = ddDepot::make();
        TraceCapture traces;
        ReadResult r = readFromMemory(back, kHeader + be32(row.entries) + row.table);
        ASSERT_FALSE(r.failed) << r.failure;
        ddIDRef id = back->toID(plat::Variant(row.number));
        if (row.storedName) {
            ASSERT_TRUE(id);
            EXPECT_EQ(id->nm(), row.storedName);
        } else {
            EXPECT_FALSE(id);
        }
    }
}

TEST_F(StoreFile, SecondEmptyNameEntryGivesTheSameIdentifier) {
    auto entry = [](int32_t no) { return std::string(1, '\0') + be32(no); };
    ASSERT_FALSE(readFromMemory(dd, kHeader + be32(2) + entry(4) + entry(8)).failed);
    EXPECT_EQ(dd->nameCount(), 1u);
    EXPECT_EQ(dd->toID(plat::Variant("N/A"))->no(), 4);
    EXPECT_EQ(dd->nextID(), 4);
}

TEST_F(StoreFile, RecordColumnsAndIdentifierValuesResolve) {
    const std::string table = be32(1) + std::string(1, '\x03') + "obj" + be32(7);
    std::string records = be32(1) + be32(7) + be32(-9) + be32(-1) + be32(3) +   // value 3 undeclared: corrupted
                          be32(2) + be32(-6) + be32(-9) + be32(-1) + be32(5) +  // nameless object; another corrupted
                          be32(3) + be32(7) + be32(-9) + be32(-1) + be32(-4) +  // negative: nameless system identifier
                          be32(4) + be32(7) + be32(-9) + be32(-1) + be32(0);    // 0: no value
    ASSERT_FALSE(readFromMemory(dd, kHeader + table + records).failed);
    ASSERT_EQ(dd->lastIndex(), 4);
    EXPECT_EQ(dd->getO(1)->no(), 7);
    EXPECT_EQ(dd->getO(2)->no(), -6);
    EXPECT_EQ(dd->getP(1)->no(), -9);
    auto c1 = dd->getV(1).objectAs<ddID>(), c2 = dd->getV(2).objectAs<ddID>();
    ASSERT_TRUE(c1 && c2);
    EXPECT_EQ(c1->nm(), "<corrupted>");
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(dd->getV(3).objectAs<ddID>()->no(), -4);
    EXPECT_TRUE(dd->getV(4).isNil());
    EXPECT_EQ(dd->nextSYSID(), -9);

    // Written and read back the same.
    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, writeToMemory(dd).bytes).failed);
    EXPECT_EQ(back->lastIndex(), 4);
    EXPECT_EQ(back->getO(2)->no(), -6);
}

// A record that names no object (0, or a number the table does not declare)
// is damage: the read stops at it and keeps nothing, however many follow
// (a valid header, no identifiers, then zero bytes: every 20 bytes would
// otherwise be one more empty record).
TEST_F(StoreFile, ARecordNamingNoObjectEndsTheRead) {
    const std::string table = be32(1) + std::string(1, '\x03') + "obj" + be32(7);
    const std::string good = be32(1) + be32(7) + be32(-9) + be32(-1) + be32(0);
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"object 0 after a good record", kHeader + table + good + be32(2) + be32(0) + be32(-9) + be32(0) + be32(0)},
        {"an undeclared object", kHeader + table + be32(1) + be32(8) + be32(-9) + be32(-1) + be32(0) + good},
        {"zero bytes after an empty table", kHeader + be32(0) + std::string(20 * 100000, '\0')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ddDepotRef back = ddDepot::make();
        ReadResult r = readFromMemory(back, row.bytes);
        EXPECT_TRUE(r.failed);
        EXPECT_NE(r.failure.find("names no object"), std::string::npos) << r.failure;
        EXPECT_EQ(back->lastIndex(), 0);
        // Stopped at the first one: a few reads, not one per record.
        EXPECT_LT(r.count, 20);
    }
}

// ---- Foreign and damaged files

TEST_F(StoreFile, OtherHeaderGivesAnEmptyStoreAndOneTraceLine) {
    ddIDRef page = dd->asID("page");
    dd->directAdd(page, page, 1);
    TraceCapture traces;
    ReadResult r = readFromMemory(dd, std::string(1, '\x10') + "TOLVEKddFile 0.2" + be32(0));
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.failure, "not a store file");
    EXPECT_EQ(dd->lastIndex(), 0);
    EXPECT_EQ(dd->nameCount(), 0u);
    ASSERT_EQ(traces.lines.size(), 1u);
    EXPECT_EQ(traces.lines[0], "SORRY: too old file versions... v=TOLVEKddFile 0.2");
}

TEST_F(StoreFile, DamagedFilesAreRefusedCleanly) {
    std::string good = readDataFile("two_records.dd");
    std::string idTable = be32(1) + std::string(1, '\x01') + "A" + be32(1);
    auto record = [](int32_t type, int32_t word) { return be32(1) + be32(1) + be32(1) + be32(type) + be32(word); };
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"empty file", ""},
        {"header only, no count", kHeader},
        {"negative identifier count", kHeader + be32(-1)},
        {"huge identifier count", kHeader + be32(0x7FFFFFFF)},
        {"name longer than the bytes left", kHeader + be32(1) + std::string(1, '\xFF') + "abc"},
        {"identifier entry without its number", kHeader + be32(1) + std::string(1, '\x01') + "A" + "\x00\x00"},
        {"record cut short", kHeader + be32(0) + be32(1) + be32(1)},
        {"truncated golden file", good.substr(0, good.size() - 3)},
        {"list body cut short", good.substr(0, 78)},
        {"negative body length", kHeader + idTable + record(TestText::kType, -20)},
        {"huge body length", kHeader + idTable + record(TestText::kType, 0x7FFFFFFF)},
        {"negative text length", kHeader + idTable + record(0, -4)},
        {"huge text length", kHeader + idTable + record(77, 0x7FFFFFF0)},
        {"list whose last index runs past its body", kHeader + idTable + record(1, 8) + be32(0x7FFFFFFE) + be32(1)},
        {"list whose last index is below -1", kHeader + idTable + record(1, 4) + be32(-7)},
        {"text value whose count runs past its body", kHeader + idTable + record(TestText::kType, 8) + be32(100) + "abcd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ddDepotRef back = ddDepot::make();
        back->asID("old content");
        ReadResult r = readFromMemory(back, row.bytes);
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(back->lastIndex(), 0);
        EXPECT_EQ(back->nameCount(), 0u);
        EXPECT_FALSE(back->isBusy());
        // The store is usable after the refusal.
        EXPECT_GT(back->directAdd(back->asID("x"), back->asID("y"), 1), 0);
    }
}

// The fuzzer's seeds and every input it ever found crashing: each is read or
// refused cleanly, and what was read saves and reads back to the same bytes.
TEST_F(StoreFile, FuzzInputsAreReadOrRefusedCleanly) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(JUX_TEST_DATA_DIR) + "/fuzz")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++inputs;
        std::string bytes = readDataFile("fuzz/" + entry.path().filename().string());
        ddDepotRef back = ddDepot::make();
        if (readFromMemory(back, bytes).failed) {
            EXPECT_EQ(back->lastIndex(), 0);
            continue;
        }
        WriteResult once = writeToMemory(back);
        ASSERT_FALSE(once.failed);
        ddDepotRef again = ddDepot::make();
        ASSERT_FALSE(readFromMemory(again, once.bytes).failed);
        EXPECT_EQ(writeToMemory(again).bytes, once.bytes);
    }
    EXPECT_GE(inputs, 3);
}

}  // namespace

namespace {

// The file's buffer is far smaller than a story: bodies that straddle its
// end, bodies larger than it, and the record heads between them must come
// back byte for byte, through the in-place paths and the slow ones.
TEST(StoreFileBuffer, BodiesAcrossAndBeyondTheBufferReadBack) {
    registerTestValues();
    ddDepotRef dd = ddDepot::make();
    ddIDRef page = dd->asID("page");
    ddIDRef text = dd->asIDsystem("TEXT");
    std::vector<std::string> texts;
    for (int i = 0; i < 600; ++i) {
        // Sizes that walk across the buffer's end in uneven steps, then two
        // bodies larger than the whole buffer.
        size_t size = (i == 300 || i == 301) ? 200000 + size_t(i) : size_t((i * 977) % 1500);
        texts.push_back(std::string(size, char('a' + i % 26)));
        dd->directAdd(page, text, plat::Variant(std::make_shared<TestText>(texts.back())));
    }
    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    ddDepotRef back = ddDepot::make();
    ReadResult r = readFromMemory(back, w.bytes);
    ASSERT_FALSE(r.failed) << r.failure;
    ASSERT_EQ(back->lastIndex(), 600);
    for (int i = 1; i <= 600; ++i) {
        auto t = back->getV(i).objectAs<TestText>();
        ASSERT_TRUE(t) << i;
        EXPECT_EQ(t->text, texts[size_t(i - 1)]) << i;
    }
    EXPECT_EQ(writeToMemory(back).bytes, w.bytes);
}

// A store read back names the same identifiers as the one written, and its
// identifiers go with the last record once the tables no longer hold them.
TEST(StoreFileIdentifiers, ReadRecordsNameTheTableIdentifiers) {
    auto dd = ddDepot::make();
    ddIDRef o1 = dd->asID("one"), o2 = dd->asID("two"), p = dd->asIDsystem("P");
    for (int i = 0; i < 3; ++i) dd->directAdd(i == 1 ? o2 : o1, p, i);
    dd->directAdd(o1, p, plat::Variant(o2));
    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    auto back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, w.bytes).failed);
    ASSERT_EQ(back->lastIndex(), 4);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(back->getO(i), back->toID(i == 2 ? "two" : "one")) << i;
        EXPECT_EQ(back->getP(i), back->toID("\xE2\x80\xA2P")) << i;
    }
    // The object "one" comes in two runs of records: its lookup holds both, in
    // order (a set lists the last found first).
    auto set = ddRef::make();
    EXPECT_EQ(back->search(nullptr, set, "one", 0, {}, 0, {}), 3);
    std::vector<int32_t> found;
    for (int32_t pos = 0; pos < set->count(); ++pos) found.push_back(set->subsetAt(pos));
    EXPECT_EQ(found, (std::vector<int32_t>{4, 3, 1}));
    std::weak_ptr<ddID> two = back->toID("two");
    back->directEmptyAll();
    EXPECT_TRUE(two.expired());
}

// After a read, each object's records are found through the object lookup;
// every edit that reaches into an object's records (at its first, a middle
// or its last record, a record added later, one moved to another object, a
// rename that merges two objects) keeps that answer the same as a walk over
// every record.
TEST(StoreFileIdentifiers, TheObjectLookupOfAReadStoreFollowsEveryEdit) {
    using Edit = std::function<void(ddDepot&)>;
    auto id = [](ddDepot& d, const char* name) { return d.toID(plat::Variant(std::string(name))); };
    const struct {
        const char* what;
        Edit edit;
    } edits[] = {
        {"nothing", [](ddDepot&) {}},
        {"the first record deleted", [](ddDepot& d) { d.directDelete(1); }},
        {"a middle record deleted", [](ddDepot& d) { d.directDelete(3); }},
        {"the last record deleted", [](ddDepot& d) { d.directDelete(5); }},
        {"every record of an object deleted",
         [](ddDepot& d) {
             for (int32_t i = 1; i <= 5; ++i) d.directDelete(i);
         }},
        {"a record added after the others",
         [&](ddDepot& d) { d.directAdd(id(d, "a"), id(d, "\xE2\x80\xA2P"), plat::Variant(int64_t(9))); }},
        {"a middle record moved to the next object",
         [&](ddDepot& d) { d.directUpdate(3, id(d, "b"), nullptr, plat::Variant()); }},
        {"a record moved in between",
         [&](ddDepot& d) { d.directUpdate(7, id(d, "a"), nullptr, plat::Variant()); }},
        {"a deleted record brought back", [&](ddDepot& d) {
             d.directDelete(2);
             d.directUpdate(2, id(d, "a"), id(d, "\xE2\x80\xA2P"), plat::Variant(int64_t(1)));
         }},
        {"an object renamed into another", [](ddDepot& d) { d.directChangeID("c", d.toID(plat::Variant(std::string("a")))); }},
    };
    // Five records of "a", then four of "b", then three of "c".
    auto dd = ddDepot::make();
    const ddIDRef p = dd->asIDsystem("P");
    for (const auto& [name, count] : {std::pair{"a", 5}, std::pair{"b", 4}, std::pair{"c", 3}})
        for (int k = 0; k < count; ++k) dd->directAdd(dd->asID(name), p, plat::Variant(int64_t(k)));
    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    for (const auto& e : edits) {
        auto back = ddDepot::make();
        ASSERT_FALSE(readFromMemory(back, w.bytes).failed) << e.what;
        e.edit(*back);
        // Every live record, in a set: a search within it walks the set, not the lookup.
        auto all = ddRef::make();
        back->search(nullptr, all, {}, 0, back->toID(plat::Variant(std::string("\xE2\x80\xA2P"))), 0, {});
        for (const char* name : {"a", "b", "c"}) {
            const ddIDRef object = back->toID(plat::Variant(std::string(name)));
            if (!object) continue;  // renamed away
            auto fromLookup = ddRef::make(), fromWalk = ddRef::make();
            back->search(nullptr, fromLookup, object, 0, {}, 0, {});
            back->search(all, fromWalk, object, 0, {}, 0, {});
            std::vector<int32_t> a, b;
            for (int32_t pos = 0; pos < fromLookup->count(); ++pos) a.push_back(fromLookup->subsetAt(pos));
            for (int32_t pos = 0; pos < fromWalk->count(); ++pos) b.push_back(fromWalk->subsetAt(pos));
            std::sort(b.begin(), b.end(), std::greater<>());
            EXPECT_EQ(a, b) << e.what << ": object " << name;
        }
    }
}

}  // namespace
