#pragma once
// A character style as a stored value of its own (type code 15). Its body
// is the character style of the styled text stream at version 101, with
// nothing before or after it.
#include <memory>
#include <string>

#include "store/ddSerializable.h"
#include "text/model/textStyle.h"

class pTextStyle;
using pTextStyleRef = std::shared_ptr<pTextStyle>;

class pTextStyle : public textStyle, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 15;

    pTextStyle() = default;
    static pTextStyleRef make() { return std::make_shared<pTextStyle>(); }

    std::string serializeDUMP() override { return toStr(); }
    int32_t serializTYP() const override { return kTypeCode; }
    // The length is not used: the body is read field by field.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }

private:
    textStyleRef self();
};
