// Fuzz target of the store file reader: any bytes must be read or refused
// cleanly; a store that was read must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StoreBytes.h"
#include "platform/core/Object.h"
#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/fieldCodecs.h"

namespace {

// A value whose body is the field codecs: a text, a colour and a byte list.
class FuzzValue : public plat::Object, public ddSerializable {
public:
    std::string serializeDUMP() override { return text; }
    int32_t serializTYP() const override { return 200; }
    void serializeREAD(ddDepot*, int32_t, ddStream* s) override {
        text = fileUtils::readUTF8(*s);
        colour = fileUtils::readColor(*s);
        fileUtils::readIntegerArray(*s, list, 1);
    }
    void serializeWRITE(ddDepot*, ddStream& s) override {
        fileUtils::writeUTF8(s, text);
        fileUtils::writeColor(s, colour);
        fileUtils::writeIntegerArray(s, list, 1);
    }
    int32_t serializeVALUE() const override { return 0; }
    std::string text;
    plat::Color colour;
    std::vector<int32_t> list;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool registered =
        valueFactory::registerFactory(200, [](ddDepot*) { return std::make_shared<FuzzValue>(); });
    (void)registered;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ddDepotRef dd = ddDepot::make();
    if (!fuzzSupport::readStore(dd, bytes)) {
        if (dd->lastIndex() != 0 || dd->nameCount() != 0) std::abort();  // a refusal leaves the store empty
        return 0;
    }
    const std::optional<std::string> once = fuzzSupport::writeStore(dd);
    if (!once) return 0;  // refused (a name too long cannot come from a file, but stay safe)
    ddDepotRef back = ddDepot::make();
    if (!fuzzSupport::readStore(back, *once)) std::abort();
    if (fuzzSupport::writeStore(back) != once) std::abort();
    return 0;
}
