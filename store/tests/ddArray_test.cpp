// Identifier lists, record references and the value factory: list operations,
// the list body and its owner, damaged bodies, and the factory table.
#include <gtest/gtest.h>

#include <vector>

#include "StoreFileTestSupport.h"
#include "StoreTestSupport.h"
#include "platform/core/Exceptions.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/ddIndiRef.h"
#include "store/ddStream.h"

namespace {

// Exercises identifier lists, record references, the value factory and the memory stream they are
// written to. Two helpers turn numbers into a stream and a stream back into numbers, so that
// bodies can be compared as plain 32-bit words. The list tests go from single operations through
// the body format to whole store files, then to damaged bodies and to an owner that refills its
// list before writing. The factory test registers a type code in a table shared beyond the test
// and removes it again at the end.
std::vector<int32_t> wordsWritten(const ddMemoryStream& s) {
    std::vector<int32_t> out;
    // Reading a copy leaves the position of the caller's stream where it was.
    ddMemoryStream copy(s.bytes());
    while (!copy.atEnd()) out.push_back(copy.readInt32());
    return out;
}

ddMemoryStream streamOf(const std::vector<int32_t>& numbers) {
    ddMemoryStream s;
    for (int32_t n : numbers) s.writeInt32(n);
    // Writing leaves the position behind the last number, so without the rewind a reader would
    // start at the end.
    s.setPosition(0);
    return s;
}

TEST(ddArrayList, Operations) {
    ddArray list;
    EXPECT_EQ(list.uBound(), -1);
    EXPECT_FALSE(list.isNotEmpty());
    EXPECT_EQ(list.toStr(), "ddArray[<empty>]");
    list.append(3);
    // A null identifier is stored as number 0, which is why the text below shows 3,0,12.
    list.append(ddIDRef());
    list.append(12);
    EXPECT_EQ(list.toStr(), "ddArray[3,0,12]");
    EXPECT_EQ(list.uBound(), 2);
    EXPECT_EQ(list.get(2), 12);
    EXPECT_THROW(list.get(3), plat::OutOfBoundsException);
    EXPECT_THROW(list.get(-1), plat::OutOfBoundsException);
    ddArray l2;
    for (int32_t v : {4, 5, 6}) l2.append(v);
    l2.remove(0);
    EXPECT_EQ(l2.a, (std::vector<int32_t>{5, 6}));
    // Removing index 0 moved the others down: {4,5,6} became {5,6}, so index 2 no longer exists.
    EXPECT_THROW(l2.remove(2), plat::OutOfBoundsException);
    l2.empty();
    EXPECT_EQ(l2.uBound(), -1);
    EXPECT_EQ(list.serializTYP(), 1);
    EXPECT_EQ(list.serializeVALUE(), 0);
}

TEST(ddArrayList, IdentifiersThroughTheStore) {
    auto dd = ddDepot::make();
    auto hero = dd->asID("Hero");
    ddArray list;
    list.append(hero);
    list.append(ddIDRef());
    list.append(77);
    // The list holds bare numbers: the new store gave its first identifier 1, and null became 0.
    // The store is needed to turn a number back into an identifier.
    EXPECT_EQ(list.a, (std::vector<int32_t>{1, 0, 77}));
    EXPECT_EQ(list.get(dd.get(), 0), hero);
    EXPECT_EQ(list.get(dd.get(), 1), nullptr);
    EXPECT_EQ(list.get(dd.get(), 2), nullptr);  // looked up, never made
    EXPECT_EQ(dd->numberCount(), 1u);
}

// The first word is the last index, not the count: {7, 9} is written as 1, 7, 9, and an empty list
// as the single word -1.
TEST(ddArrayBody, WrittenAsLastIndexThenElements) {
    struct Case {
        std::vector<int32_t> elements;
        std::vector<int32_t> body;
    } cases[] = {
        {{}, {-1}},
        {{7, 9}, {1, 7, 9}},
        {{-5, 0, 2147483647}, {2, -5, 0, 2147483647}},
    };
    for (const auto& c : cases) {
        ddArray list;
        list.a = c.elements;
        ddMemoryStream s;
        list.serializeWRITE(nullptr, s);
        EXPECT_EQ(wordsWritten(s), c.body);
        // Each word takes four bytes, the leading index included, so {7, 9} takes 12.
        EXPECT_EQ(s.length(), int64_t(4 * c.body.size()));
        ddArray back;
        s.setPosition(0);
        back.serializeREAD(nullptr, int32_t(s.length()), &s);
        EXPECT_EQ(back.a, c.elements);
    }
    // Big-endian bytes.
    ddArray one;
    // Four different bytes make the byte order visible; the four zero bytes before them in the
    // expected body are the last index 0.
    one.append(0x01020304);
    ddMemoryStream s;
    one.serializeWRITE(nullptr, s);
    EXPECT_EQ(s.bytes(), (std::vector<uint8_t>{0, 0, 0, 0, 1, 2, 3, 4}));
}

// Lists go a run of numbers at a time: lengths around the run's size and
// lists longer than the store file's buffer come back whole, through a memory
// stream (number by number) and through the store file (in place, and across
// the buffer's end).
TEST(ddArrayBody, LongListsComeBackWhole) {
    // The values differ at every position and include negative ones: -50000 first, then -42081,
    // and positive from i = 7. A lost, repeated or shifted run therefore shows up in the
    // comparison.
    auto numbersOf = [](int32_t n) {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < n; ++i) v.push_back(i * 7919 - 50000);
        return v;
    };
    // The short list after the one of 40000 shows that a long body leaves the file reader at the
    // right place for the next record.
    const std::vector<int32_t> lengths = {0, 1, 63, 64, 65, 129, 40000, 3, 20000};
    auto dd = ddDepot::make();
    auto o = dd->asID("o");
    auto p = dd->asIDsystem("P");
    for (int32_t n : lengths) {
        ddArray list;
        list.a = numbersOf(n);
        ddMemoryStream s;
        list.serializeWRITE(nullptr, s);
        EXPECT_EQ(s.bytes().size(), 4 * size_t(n + 1)) << n;
        s.setPosition(0);
        ddArray back;
        back.serializeREAD(nullptr, int32_t(s.length()), &s);
        EXPECT_EQ(back.a, list.a) << n;
        auto stored = ddArray::make();
        stored->a = list.a;
        dd->directAdd(o, p, plat::Variant(stored));
    }
    WriteResult w = writeToMemory(dd);
    ASSERT_FALSE(w.failed);
    auto again = ddDepot::make();
    ASSERT_FALSE(readFromMemory(again, w.bytes).failed);
    ASSERT_EQ(again->lastIndex(), int32_t(lengths.size()));
    for (size_t i = 0; i < lengths.size(); ++i) {
        // Records are numbered from 1, so the list of lengths[0] is in record 1.
        auto list = again->getV(int32_t(i + 1)).objectAs<ddArray>();
        ASSERT_TRUE(list) << lengths[i];
        EXPECT_EQ(list->a, numbersOf(lengths[i])) << lengths[i];
    }
    EXPECT_EQ(writeToMemory(again).bytes, w.bytes);
}

TEST(ddArrayBody, ReadingAppendsToWhatTheListHolds) {
    ddArray list;
    list.append(1);
    auto s = streamOf({1, 7, 9});
    list.serializeREAD(nullptr, 12, &s);
    // The leading 1 is the element the list held before; the 1 in the stream is the last index and
    // is used up by the reading.
    EXPECT_EQ(list.a, (std::vector<int32_t>{1, 7, 9}));
}

// A refused body must leave the list as it was, so the 42 put in beforehand has to be the sole
// element afterwards. The rows separate the limits: {5, 1, 2} claims six elements and a matching
// length of 28 but the stream has 12 bytes, while {2, 1, 2, 3} is complete in the stream but needs
// 16 bytes where the length allows 8. For 2147483647, last index plus one does not fit in an
// int32_t.
TEST(ddArrayBody, DamagedBodiesAreRefused) {
    struct Case {
        const char* what;
        std::vector<int32_t> numbers;
        int32_t length;
    } cases[] = {
        {"last index below -1", {-2}, 4},
        {"more elements than the stream holds", {5, 1, 2}, 28},
        {"more elements than the body length", {2, 1, 2, 3}, 8},
        {"huge last index", {2147483647}, 4},
        {"nothing at all", {}, 0},
    };
    for (const auto& c : cases) {
        ddArray list;
        list.append(42);
        auto s = streamOf(c.numbers);
        EXPECT_THROW(list.serializeREAD(nullptr, c.length, &s), ddStreamError) << c.what;
        EXPECT_EQ(list.a, (std::vector<int32_t>{42})) << c.what;
    }
    ddArray list;
    EXPECT_THROW(list.serializeREAD(nullptr, 4, nullptr), ddStreamError);
}

// An owner that refills its list with its current objects.
class Owner : public ddSerialNoticable {
public:
    void prepareSerialize(ddArray* list) override {
        ++calls;
        ASSERT_TRUE(list);
        // Without emptying first, the owner's objects would be added behind the old ones, and the
        // 99 put in by the test would be written too.
        list->empty();
        for (int32_t v : current) list->append(v);
    }
    int calls = 0;
    std::vector<int32_t> current = {4, 2};
};

TEST(ddArrayOwner, RefillsBeforeWritingAndDumping) {
    auto owner = std::make_shared<Owner>();
    auto list = ddArray::make();
    list->append(99);
    list->setOups(owner);
    ddMemoryStream s;
    list->serializeWRITE(nullptr, s);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(wordsWritten(s), (std::vector<int32_t>{1, 4, 2}));
    owner->current = {8};
    EXPECT_EQ(list->serializeDUMP(), "ddArray[8]");
    EXPECT_EQ(owner->calls, 2);
    // toStr alone does not ask the owner.
    EXPECT_EQ(list->toStr(), "ddArray[8]");
    EXPECT_EQ(owner->calls, 2);
    // The list does not keep its owner alive.
    owner.reset();
    // With the owner gone, the dump prints the list as it stands: the 8 from the last refill and
    // the 5 added here.
    list->append(5);
    EXPECT_EQ(list->serializeDUMP(), "ddArray[8,5]");
}

// A record reference has no body: its record number travels in the word that gives other values
// their body length. Writing therefore leaves the stream empty, and reading takes the number from
// the length argument and works with a null stream.
TEST(ddIndiRefValue, ContractAndUnknownRecords) {
    auto dd = ddDepot::make();
    auto o = dd->asID("o");
    dd->directAdd(o, o, 1);
    ddIndiRef r(dd, 42);
    EXPECT_EQ(r.serializeDUMP(), "42");
    EXPECT_EQ(r.serializTYP(), -2);
    EXPECT_EQ(r.serializeVALUE(), 42);
    ddMemoryStream s;
    r.serializeWRITE(dd.get(), s);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(r.dd(), dd);

    TraceCapture trace;
    ddIndiRef known;
    known.serializeREAD(dd.get(), 1, nullptr);
    EXPECT_EQ(known.rec(), 1);
    EXPECT_TRUE(trace.lines.empty());
    ddIndiRef unknown;
    // A record the store does not hold is traced but not refused, and the number is kept.
    unknown.serializeREAD(dd.get(), 42, nullptr);
    EXPECT_EQ(unknown.rec(), 42);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"ERREUR: ddIndiRef.fromStr(42) record inexistant?"}));
    EXPECT_EQ(known.operator_compare(std::make_shared<ddIndiRef>(dd, 1)), 0);
    EXPECT_EQ(known.operator_compare(std::make_shared<ddIndiRef>(dd, 2)), -1);
    EXPECT_EQ(known.operator_compare(nullptr), -1);
}

// A stored value class of another folder, registered with the factory.
class Sample : public plat::Object, public ddSerializable {
public:
    std::string serializeDUMP() override { return "sample"; }
    int32_t serializTYP() const override { return 77; }
    void serializeREAD(ddDepot*, int32_t, ddStream*) override {}
    void serializeWRITE(ddDepot*, ddStream&) override {}
    int32_t serializeVALUE() const override { return 0; }
};

// Built-in codes give an identifier, a record reference or a list; a code nobody registered gives
// null. Registration is refused for the built-in codes and for 0 and 3, although the factory makes
// nothing for those two.
TEST(ValueFactory, TypeCodes) {
    auto dd = ddDepot::make();
    auto id = ddFIleUtils::ddCreateInstanceFrom(dd.get(), -1);
    ASSERT_TRUE(std::dynamic_pointer_cast<ddID>(id));
    EXPECT_EQ(std::dynamic_pointer_cast<ddID>(id)->no(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<ddIndiRef>(ddFIleUtils::ddCreateInstanceFrom(dd.get(), -2)));
    auto list = std::dynamic_pointer_cast<ddArray>(ddFIleUtils::ddCreateInstanceFrom(dd.get(), 1));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->uBound(), -1);
    EXPECT_EQ(list->oups.lock(), nullptr);
    // Each call gives a fresh object.
    EXPECT_NE(ddFIleUtils::ddCreateInstanceFrom(dd.get(), 1), ddFIleUtils::ddCreateInstanceFrom(dd.get(), 1));
    for (int32_t code : {0, 3, 77, -3, 7, 13})
        EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(dd.get(), code), nullptr) << code;

    // The hook for the stored value classes of other folders.
    for (int32_t code : {-2, -1, 0, 1, 3})
        EXPECT_FALSE(ddFIleUtils::registerFactory(code, [](ddDepot*) { return std::make_shared<Sample>(); }));
    EXPECT_FALSE(ddFIleUtils::registerFactory(77, nullptr));
    // Succeeds after the null factory was refused for the same code, so a refusal does not occupy
    // the code.
    ASSERT_TRUE(ddFIleUtils::registerFactory(77, [](ddDepot*) { return std::make_shared<Sample>(); }));
    auto sample = ddFIleUtils::ddCreateInstanceFrom(dd.get(), 77);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->serializTYP(), 77);
    plat::Variant v = serialAsVariant(sample);
    EXPECT_TRUE(v.isObject());
    EXPECT_EQ(serialOf(v), sample);
    EXPECT_EQ(serialOf(plat::Variant(5)), nullptr);
    // The table outlives this test, so the entry is taken out; if it stayed, a repeated run in the
    // same process would fail the check above that 77 gives null.
    ddFIleUtils::ddSerialFactories.erase(77);
    EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(dd.get(), 77), nullptr);
}

// A read that needs more bytes than are left throws, while a position outside the stream is moved
// to the nearest end: 99 becomes 3 and -4 becomes 0.
TEST(MemoryStream, ReadsStopAtTheEnd) {
    ddMemoryStream s({0, 0, 1});
    EXPECT_THROW(s.readInt32(), ddStreamError);
    s.setPosition(99);
    EXPECT_EQ(s.position(), 3);
    s.setPosition(-4);
    EXPECT_EQ(s.position(), 0);
    // Writing at position 0 overwrites the three old bytes and extends the stream to four.
    s.writeInt32(-1);
    EXPECT_EQ(s.bytes(), (std::vector<uint8_t>{255, 255, 255, 255}));
    s.setPosition(0);
    EXPECT_EQ(s.readInt32(), -1);
    EXPECT_TRUE(s.atEnd());
}

}  // namespace
