#pragma once
// A paragraph style as a stored value of its own (type code 16). Its body
// is the paragraph style of the styled text stream at version 101, with
// nothing before or after it.
#include <memory>

#include "store/pStyleValue.h"
#include "text/model/paragStyle.h"

class pParagStyle;
using pParagStyleRef = std::shared_ptr<pParagStyle>;

class pParagStyle : public pStyleValue<paragStyle, 16> {
public:
    pParagStyle() = default;
    static pParagStyleRef make() { return std::make_shared<pParagStyle>(); }

    // The length is not used: the body is read field by field.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
};
