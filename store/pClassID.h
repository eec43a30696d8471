#pragma once
// The four-character class code every stored object keeps under "CLASS"
// (type code 5). The body is four bytes: the first byte of each of the first
// four characters, 0 where the code is shorter.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "store/ddSerializable.h"

class pClassID;
using pClassIDRef = std::shared_ptr<pClassID>;

class pClassID : public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 5;

    std::string k4;  // the code; four characters in every code the program makes

    pClassID() = default;  // an empty code
    // The first four characters of the text (the whole text when shorter).
    explicit pClassID(const std::string& text);
    static pClassIDRef make(const std::string& text = {}) { return std::make_shared<pClassID>(text); }

    // 0 for the same object or the same code (exact characters), -1 for
    // another code or none. Codes have no order: never 1.
    int32_t operator_compare(const pClassIDRef& other) const;
    bool operator==(const pClassID& other) const { return k4 == other.k4; }

    int32_t serializTYP() const override { return kTypeCode; }
    // "[k4]"
    std::string serializeDUMP() override { return "[" + k4 + "]"; }
    // Four bytes, each one character of the code; zero bytes stay in it.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }
};

// The class codes of the program, each kept under "CLASS" by the objects of its class.
namespace classCodes {
inline constexpr const char* kObject = "vOBJ";        // kivObject, the default
inline constexpr const char* kPage = "mPAG";          // drelPage
inline constexpr const char* kNote = "mNOT";          // drelNote
inline constexpr const char* kElasticker = "mELS";    // drelElasticker
inline constexpr const char* kStack = "mSTK";         // kivStack
inline constexpr const char* kRecord = "mREC";        // kivRecord
inline constexpr const char* kFieldText = "mFDT";     // kivFldText
inline constexpr const char* kFieldTextOld = "mFLD";  // also read as kivFldText
inline constexpr const char* kFieldImage = "mFDI";    // kivFldImage
inline constexpr const char* kFieldChoice = "mFDC";   // kivFldChoice
inline constexpr const char* kPlan = "mPLA";          // drelPlan
inline constexpr const char* kElastiPlan = "mELP";    // drelElastiPlan
inline constexpr const char* kLayoutPage = "layP";    // layoutPage
}  // namespace classCodes
