#pragma once
// A character style as a stored value of its own (type code 15). Its body
// is the character style of the styled text stream at version 101, with
// nothing before or after it.
#include <memory>

#include "store/pStyleValue.h"
#include "text/model/textStyle.h"

class pTextStyle;
using pTextStyleRef = std::shared_ptr<pTextStyle>;

class pTextStyle : public pStyleValue<textStyle, 15> {
public:
    pTextStyle() = default;
    static pTextStyleRef make() { return std::make_shared<pTextStyle>(); }

    // The length is not used: the body is read field by field.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
};
