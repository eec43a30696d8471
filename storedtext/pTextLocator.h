#pragma once
// A caret position in a text as a stored value (type code 103): a text
// locator whose body holds ch, pgiNo, wrapLine, h, x, y and inactive
// (37 bytes). The laid-out text, the styles and pleaseRefresh are not
// stored: a position read back asks to have its location computed again
// from ch (pleaseRefresh 1).
#include <memory>
#include <string>

#include "store/ddSerializable.h"
#include "text/layout/textLocator.h"

class pTextLocator;
using pTextLocatorRef = std::shared_ptr<pTextLocator>;

class pTextLocator : public textLocator, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 103;

    pTextLocator() = default;
    static pTextLocatorRef make() { return std::make_shared<pTextLocator>(); }

    // Sets src (nothing else changes).
    virtual void linkToText(const textPresenterRef& text) { src = text; }

    int32_t serializTYP() const override { return kTypeCode; }
    int32_t serializeVALUE() const override { return 0; }
    std::string serializeDUMP() override { return toStr(); }
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
};
