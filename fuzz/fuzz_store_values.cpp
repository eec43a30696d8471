// Fuzz target of the store file reader with every value reader of a story
// registered (texts, styles, pictures, curves, the book's layout), as the
// program reads a story: any bytes are read or refused cleanly (a refusal
// leaves the store empty); a store that was read writes a file that reads
// back, and writes again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzApplication.h"
#include "booklayout/pLayoutInfo.h"
#include "platform/io/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/storeValues.h"
#include "store/textValues.h"

namespace {

std::string write(const ddDepotRef& dd, bool& ok) {
    auto mem = std::make_shared<plat::MemoryBinaryStream>();
    auto file = BinaryFile::make();
    file->openStream(mem, BinaryFile::kWriting);
    dd->fileWriteBin(file);
    ok = !file->failed();
    return mem->data();
}

bool read(const ddDepotRef& dd, const std::string& bytes) {
    auto file = BinaryFile::make();
    file->openStream(std::make_shared<plat::MemoryBinaryStream>(bytes), BinaryFile::kReading);
    dd->fileReadBin(file);
    return !file->failed();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzSupport::startApplication(argc, argv);
    storeValues::registerAll();
    textValues::registerAll();
    booklayoutValues::registerAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ddDepotRef dd = ddDepot::make();
    if (!read(dd, bytes)) {
        if (dd->lastIndex() != 0 || dd->nameCount() != 0) std::abort();  // a refusal leaves the store empty
        return 0;
    }
    bool ok = false;
    const std::string once = write(dd, ok);
    if (!ok) return 0;  // refused whole (a text too long for its field), nothing half written
    ddDepotRef back = ddDepot::make();
    if (!read(back, once)) std::abort();  // what the writer wrote must read back
    const std::string twice = write(back, ok);
    if (!ok) std::abort();
    ddDepotRef again = ddDepot::make();
    if (!read(again, twice)) std::abort();
    if (write(again, ok) != twice) std::abort();  // and, once written, it stays as it is
    return 0;
}
