#pragma once
// A paragraph style as a stored value of its own (type code 16). Its body
// is the paragraph style of the styled text stream at version 101, with
// nothing before or after it.
#include <memory>
#include <string>

#include "store/ddSerializable.h"
#include "text/model/paragStyle.h"

class pParagStyle;
using pParagStyleRef = std::shared_ptr<pParagStyle>;

class pParagStyle : public paragStyle, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 16;

    pParagStyle() = default;
    static pParagStyleRef make() { return std::make_shared<pParagStyle>(); }

    std::string serializeDUMP() override { return toStr(); }
    int32_t serializTYP() const override { return kTypeCode; }
    // The length is not used: the body is read field by field.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }

private:
    paragStyleRef self();
};
