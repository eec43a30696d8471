#pragma once
// The book geometry as a stored value (type code 102, "<LAYOUT INFO>"): a
// 124-byte body of 15 doubles (editingRes, fontScale, margBetween, the two
// horizontal and two vertical margins, the five page heights, pageWidth,
// paperPageWidth, paperPageHeight), pagesBySheet as one byte, then
// rectoVerso, withBack and withCover as one byte each. whichSheetsToPrint is
// not stored.
//
// A story file is outside input, and these values divide and size pages:
// a double that is not finite, a negative margin or gap, or an editingRes
// that is not positive reads as the default of a new record (96 units per
// inch). A short body fails the read and leaves the defaults.
#include <memory>
#include <string>

#include "booklayout/layoutInfo.h"
#include "platform/core/Object.h"
#include "store/ddSerializable.h"

class pLayoutInfo;
using pLayoutInfoRef = std::shared_ptr<pLayoutInfo>;

class pLayoutInfo : public layoutInfo, public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 102;
    static constexpr int32_t kBodyLength = 124;
    static constexpr int32_t kEditingRes = 96;

    explicit pLayoutInfo(int32_t res = kEditingRes) : layoutInfo(res) {}
    static pLayoutInfoRef make(int32_t res = kEditingRes) { return std::make_shared<pLayoutInfo>(res); }

    int32_t serializTYP() const override { return kTypeCode; }
    std::string serializeDUMP() override { return "<LAYOUT INFO>"; }
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }
};

namespace booklayoutValues {

// Registers the factory of type 102 with the store (start-up and tests);
// calling it again changes nothing.
void registerAll();

}  // namespace booklayoutValues
