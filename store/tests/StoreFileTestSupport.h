#pragma once
// Shared helpers of the store file tests: writing and reading a store in
// memory, golden files, and a small stored value class for bodies.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/io/BinaryStream.h"
#include "platform/core/Object.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/ddFile.h"
#include "store/ddSerializable.h"
#include "store/fieldCodecs.h"
#include "store/fileBox.h"
#include "testkit/DesktopAnswers.h"

// A text value with a body (count, bytes), standing in for the real values.
class TestText : public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kType = 200;
    TestText() = default;
    explicit TestText(std::string t) : text(std::move(t)) {}
    std::string serializeDUMP() override { return text; }
    int32_t serializTYP() const override { return kType; }
    void serializeREAD(ddDepot*, int32_t, ddStream* stream) override { text = fileUtils::readUTF8(*stream); }
    void serializeWRITE(ddDepot*, ddStream& stream) override { fileUtils::writeUTF8(stream, text); }
    int32_t serializeVALUE() const override { return 0; }
    std::string text;
};

// A value class that reads nothing of its body.
class TestLazy : public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kType = 201;
    std::string serializeDUMP() override { return "lazy"; }
    int32_t serializTYP() const override { return kType; }
    void serializeREAD(ddDepot*, int32_t, ddStream*) override {}
    void serializeWRITE(ddDepot*, ddStream& stream) override { stream.writeInt32(0x01020304); }
    int32_t serializeVALUE() const override { return 0; }
};

inline void registerTestValues() {
    ddFIleUtils::registerFactory(TestText::kType, [](ddDepot*) { return std::make_shared<TestText>(); });
    ddFIleUtils::registerFactory(TestLazy::kType, [](ddDepot*) { return std::make_shared<TestLazy>(); });
}

struct WriteResult {
    std::string bytes;
    int32_t count = 0;
    bool failed = false;
};

inline WriteResult writeToMemory(const ddDepotRef& dd) {
    auto mem = std::make_shared<plat::MemoryBinaryStream>();
    auto file = BinaryFile::make();
    file->openStream(mem, BinaryFile::kWriting);
    WriteResult r;
    r.count = dd->fileWriteBin(file);
    r.failed = file->failed();
    r.bytes = mem->data();
    return r;
}

struct ReadResult {
    int32_t count = 0;
    bool failed = false;
    std::string failure;
};

inline ReadResult readFromMemory(const ddDepotRef& dd, const std::string& bytes) {
    auto file = BinaryFile::make();
    file->openStream(std::make_shared<plat::MemoryBinaryStream>(bytes), BinaryFile::kReading);
    ReadResult r;
    r.count = dd->fileReadBin(file);
    r.failed = file->failed();
    r.failure = file->failure();
    return r;
}

inline std::string readDataFile(const std::string& name) {
    std::ifstream in(std::string(JUX_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Big-endian Int32 bytes.
inline std::string be32(int32_t v) {
    uint32_t u = uint32_t(v);
    return std::string{char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
}

inline const std::string kHeader = std::string(1, '\x10') + "TOLVEKddFile 0.3";

// The box a store operation gives back, shown through the tests' box handler
// (recorded and answered there) as the program shows it (fileMessages::show,
// fileboxes/, above the store). The answer: the index of the button chosen.
inline int showFileBox(const FileBox& box) {
    if (box.empty()) return 0;
    plat::MessageBoxRequest r;
    r.icon = box.caution ? plat::MessageBoxIcon::Caution : plat::MessageBoxIcon::None;
    r.text = box.text;
    r.explanation = box.explanation;
    r.buttons = box.buttons;
    r.defaultButton = box.defaultButton;
    r.cancelButton = box.cancelButton;
    return plat::ShowMessageBox(r);
}

// A write of the binding as the document's file binding makes it: the owner
// question asked through the box handler, the failure box shown.
inline int32_t writeShown(ddFile& file, bool* conflicted = nullptr) {
    const int32_t count = file.write(conflicted, [](const FileBox& question) { return showFileBox(question) == 0; });
    showFileBox(file.writeFailure());
    return count;
}

// A read of the binding with the box it gives shown.
inline ddReadReport readShown(ddFile& file) {
    ddReadReport report = file.read();
    showFileBox(report.box);
    return report;
}
