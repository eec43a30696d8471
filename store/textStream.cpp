/*
 * Writes and reads styled text from the outside in: a paragraph handles its runs, a run its
 * character style, and a character style its attached value, whose body may lead back into these
 * functions. No tags separate the fields, so the writer and the reader of an element must keep the
 * same field order and test the version the same way. Each reader collects into locals and assigns
 * to its element only after its last read from the stream. One nesting count is shared by reading
 * and writing.
 */
#include "store/textStream.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/valueFactory.h"
#include "store/ddSerializable.h"
#include "store/fieldCodecs.h"
#include "store/pFields.h"
#include "text/model/textUtils.h"

namespace textUtils {

namespace {

// Attached values nest through the readers and writers themselves; the
// depth is counted so that a hostile chain cannot exhaust the stack.
int nesting = 0;

// Counts one open level for as long as the guard lives. The test comes before the increment: a
// constructor that throws gets no destructor call, so counting first would leave the level open
// for good. With 16 levels open, the next guard throws.
class NestingGuard {
public:
    NestingGuard() {
        if (nesting >= kMaxNesting) throw ddStreamError("damaged data: attached values nested too deep");
        ++nesting;
    }
    ~NestingGuard() { --nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// Keeps the low 16 bits and puts the high byte first whatever the machine's byte order: 300 goes
// out as the bytes 1 and 44.
void writeInt16(ddStream& s, int32_t v) {
    uint16_t u = uint16_t(v);
    uint8_t b[2] = {uint8_t(u >> 8), uint8_t(u)};
    s.writeBytes(b, 2);
}

int16_t readInt16(ddStream& s) {
    uint8_t b[2];
    if (s.bytesLeft() < 2 || s.readBytes(b, 2) != 2) throw ddStreamError("damaged data: a number runs past the end");
    // The bytes are joined unsigned and only then taken as signed, so 255 and 254 give 65534,
    // which is -2.
    return int16_t(uint16_t((b[0] << 8) | b[1]));
}

// Every run is at least its text's count and its style flag.
constexpr int64_t kMinRunBytes = 5;

}  // namespace

int64_t countFromLastIndex(ddStream& stream, int32_t lastIndex, int64_t minBytes, const char* what) {
    if (lastIndex < -1)
        throw ddStreamError(std::string("damaged data: a negative count of ") + what + " (" +
                            plat::Str(int64_t(lastIndex)) + ")");
    // Widened before adding 1, because the largest Int32 index would overflow; the product below
    // is 64-bit for the same reason.
    int64_t count = int64_t(lastIndex) + 1;
    // A last index of 9 at 5 bytes each needs 50 bytes; with 40 left it is refused here, before
    // the caller reserves memory for the count.
    if (count * minBytes > stream.bytesLeft())
        throw ddStreamError(std::string("damaged data: ") + plat::Str(count) + " " + what + " announced, " +
                            plat::Str(stream.bytesLeft()) + " bytes left");
    return count;
}

// ---- character style

void writeTextStyle(ddDepot* store, ddStream& stream, const textStyleRef& style, int32_t version) {
    plat::require(style, "textUtils.writeTextStyle: no style");
    fileUtils::writeUTF8(stream, style->tFont);
    writeInt16(stream, style->tSize);
    fileUtils::writeColor(stream, style->tColor);
    pFields::writeBool(stream, style->tBold);
    pFields::writeBool(stream, style->tItalic);
    pFields::writeBool(stream, style->tUnderline);
    // The form of 100 ends after the three flags. The reader tests the same constant; if the two
    // disagreed, it would take the bytes of the next element for a number and a type code.
    if (version != kStreamVersion) return;
    stream.writeInt32(style->ID);
    // A value of negative type has no body of its own, so it cannot travel
    // here; it is written as no value, like anything that is not a stored value.
    ddSerializableRef special = serialOf(style->tSpecial);
    if (!special || special->serializTYP() <= 0) {
        stream.writeInt32(0);
        return;
    }
    // Held until the attached value has written its whole body, so a style inside that body counts
    // as one level deeper.
    NestingGuard guard;
    stream.writeInt32(special->serializTYP());
    special->serializeWRITE(store, stream);
}

void readTextStyle(ddDepot* store, ddStream& stream, const textStyleRef& style, int32_t version) {
    plat::require(style, "textUtils.readTextStyle: no style");
    std::string font = fileUtils::readUTF8(stream);
    int32_t size = readInt16(stream);
    plat::Color colour = fileUtils::readColor(stream);
    bool bold = pFields::readBool(stream);
    bool italic = pFields::readBool(stream);
    bool underline = pFields::readBool(stream);
    int32_t id = 0;
    plat::Variant special;
    if (version == kStreamVersion) {
        id = stream.readInt32();
        int32_t code = stream.readInt32();
        if (code > 0) {
            // Taken before the value is made and released once its body is read; values attached
            // side by side therefore never add up, only those inside one another.
            NestingGuard guard;
            if (ddSerializableRef made = valueFactory::ddCreateInstanceFrom(store, code)) {
                // The attached value's body carries no length of its own.
                made->serializeREAD(store, -999, &stream);
                // Wrapped only after its body has been read: if that read throws, the half-filled
                // value is dropped and the style never sees it.
                special = serialAsVariant(made);
            }
        }
    }
    style->tFont = std::move(font);
    style->tSize = size;
    style->tColor = colour;
    style->tBold = bold;
    style->tItalic = italic;
    style->tUnderline = underline;
    style->ID = id;
    style->tSpecial = std::move(special);
}

// ---- paragraph style

void writeParagStyle(ddDepot*, ddStream& stream, const paragStyleRef& style, int32_t version) {
    plat::require(style, "textUtils.writeParagStyle: no style");
    fileUtils::writeUTF8(stream, style->name);
    pFields::writeBool(stream, style->pageFeed);
    stream.writeInt32(style->align);
    // This order is the format: the reader takes the six values back by position, d[0] to d[5].
    for (double d : {style->dxFirst, style->dxLeft, style->dxRight, style->dyBefore, style->dyAfter, style->dyLine})
        pFields::writeDouble(stream, d);
    fileUtils::writeIntegerArray(stream, style->tabsI, 1);
    fileUtils::writeIntegerArray(stream, style->tabsX, 4);
    if (version == kStreamVersion) stream.writeInt32(style->ID);
}

void readParagStyle(ddDepot*, ddStream& stream, const paragStyleRef& style, int32_t version) {
    plat::require(style, "textUtils.readParagStyle: no style");
    std::string name = fileUtils::readUTF8(stream);
    bool pageFeed = pFields::readBool(stream);
    int32_t align = stream.readInt32();
    double d[6];
    for (double& v : d) v = pFields::readDouble(stream);
    std::vector<int32_t> tabsI, tabsX;
    fileUtils::readIntegerArray(stream, tabsI, 1);
    fileUtils::readIntegerArray(stream, tabsX, 4);
    // The style's present number is the fallback here, unlike in readTextStyle, where the number
    // starts from 0.
    int32_t id = version == kStreamVersion ? stream.readInt32() : style->ID;
    style->name = std::move(name);
    style->pageFeed = pageFeed;
    style->align = align;
    style->dxFirst = d[0];
    style->dxLeft = d[1];
    style->dxRight = d[2];
    style->dyBefore = d[3];
    style->dyAfter = d[4];
    style->dyLine = d[5];
    // The lists keep their identity and take the elements read.
    style->tabsI.swap(tabsI);
    style->tabsX.swap(tabsX);
    style->ID = id;
}

// ---- run

void writeTextString(ddDepot* store, ddStream& stream, const textStringRef& run, int32_t version) {
    plat::require(run, "textUtils.writeTextString: no run");
    fileUtils::writeUTF8(stream, run->tData);
    pFields::writeBool(stream, run->tStyle != nullptr);
    if (run->tStyle) writeTextStyle(store, stream, run->tStyle, version);
}

void readTextString(ddDepot* store, ddStream& stream, const textStringRef& run, int32_t version) {
    plat::require(run, "textUtils.readTextString: no run");
    std::string text = fileUtils::readUTF8(stream);
    textStyleRef style;
    if (pFields::readBool(stream)) {
        style = textStyle::make();
        readTextStyle(store, stream, style, version);
    }
    run->tData = std::move(text);
    // The style object is made by this read alone, so runs read one after the other share none,
    // even when their styles are equal.
    if (style) run->tStyle = std::move(style);
}

// ---- paragraph

void writeParagObj(ddDepot* store, ddStream& stream, const paragObjRef& paragraph, int32_t version) {
    plat::require(paragraph, "textUtils.writeParagObj: no paragraph");
    // The copy ties the announced count to the runs written: a change to the paragraph's list
    // during yield() cannot make the two differ.
    const std::vector<textStringRef> runs = paragraph->tString;  // taken once
    // Three runs are announced as 2, and no runs as -1.
    stream.writeInt32(int32_t(runs.size()) - 1);
    for (const textStringRef& run : runs) {
        writeTextString(store, stream, run, version);
        yield();
    }
    pFields::writeBool(stream, paragraph->pStyle != nullptr);
    if (paragraph->pStyle) writeParagStyle(store, stream, paragraph->pStyle, version);
}

void readParagObj(ddDepot* store, ddStream& stream, const paragObjRef& paragraph, int32_t version) {
    plat::require(paragraph, "textUtils.readParagObj: no paragraph");
    // The index is checked before reserve and the loop use it. The smallest run is an empty text's
    // four-byte count and its one-byte style flag, hence 5 bytes.
    int64_t count = countFromLastIndex(stream, stream.readInt32(), kMinRunBytes, "runs");
    std::vector<textStringRef> runs;
    runs.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        textStringRef run = textString::make();
        readTextString(store, stream, run, version);
        runs.push_back(std::move(run));
        yield();
    }
    paragStyleRef style;
    if (pFields::readBool(stream)) {
        style = paragStyle::make();
        readParagStyle(store, stream, style, version);
    }
    if (count > 0) {
        paragraph->tString = std::move(runs);
        // Its layout described the runs it had.
        paragraph->dirtyAt = 1;
    }
    if (style) paragraph->pStyle = std::move(style);
}

}  // namespace textUtils
