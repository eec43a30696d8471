// Fuzz target of the store file reader with every value reader of a story
// registered (texts, styles, pictures, curves, the book's layout), as the
// program reads a story: any bytes are read or refused cleanly (a refusal
// leaves the store empty); a store that was read writes a file that reads
// back, and writes again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "FuzzApplication.h"
#include "StoreBytes.h"
#include "booklayout/pLayoutInfo.h"
#include "store/ddDepot.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"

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
    if (!fuzzSupport::readStore(dd, bytes)) {
        if (dd->lastIndex() != 0 || dd->nameCount() != 0) std::abort();  // a refusal leaves the store empty
        return 0;
    }
    const std::optional<std::string> once = fuzzSupport::writeStore(dd);
    if (!once) return 0;  // refused whole (a text too long for its field), nothing half written
    ddDepotRef back = ddDepot::make();
    if (!fuzzSupport::readStore(back, *once)) std::abort();  // what the writer wrote must read back
    const std::optional<std::string> twice = fuzzSupport::writeStore(back);
    if (!twice) std::abort();
    ddDepotRef again = ddDepot::make();
    if (!fuzzSupport::readStore(again, *twice)) std::abort();
    if (fuzzSupport::writeStore(again) != twice) std::abort();  // and, once written, it stays as it is
    return 0;
}
