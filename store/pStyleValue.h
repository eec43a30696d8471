#pragma once
// The common part of a style kept as a stored value of its own: the style
// itself and its value type; the body (the style as the styled text stream
// writes it) is the subclass's.
#include <cstdint>
#include <memory>
#include <string>

#include "store/ddSerializable.h"

template <class Style, int32_t TypeCode>
class pStyleValue : public Style, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = TypeCode;

    std::string serializeDUMP() override { return this->toStr(); }
    int32_t serializTYP() const override { return kTypeCode; }
    int32_t serializeVALUE() const override { return 0; }

protected:
    // This style for the stream functions, without taking a share of it (it
    // may not be held by a shared_ptr).
    std::shared_ptr<Style> self() { return std::shared_ptr<Style>(std::shared_ptr<Style>(), this); }
};
