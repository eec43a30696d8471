/*
 * Converts the held value to the type a caller asks for, and compares two variants. Where a type
 * has no reading as the wanted one, the result is a neutral value such as 0, false, empty text or
 * null, and nothing is raised for it. A caller that must tell nil from zero therefore has to look
 * at the type first. Numbers in text are read by Val, so text without a leading number counts as
 * 0.
 */
#include "platform/base/Variant.h"

#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

namespace plat {

int64_t Variant::int64Value() const {
    // type() is the index of the held alternative cast to the enum, so the enum's order must match
    // the order of types in v_. Otherwise std::get would throw here.
    switch (type()) {
        case Type::Integer: return std::get<int64_t>(v_);
        case Type::Double: return toInt64(std::get<double>(v_));
        case Type::Boolean: return std::get<bool>(v_) ? 1 : 0;
        case Type::String: return toInt64(Val(std::get<std::string>(v_)));
        case Type::Color: return int64_t(std::get<Color>(v_).toInt());
        default: return 0;
    }
}

int32_t Variant::intValue() const {
    // Doubles go straight to toInt32. The other types pass through int64Value and are clamped
    // below: the integer 3000000000 gives 2147483647.
    if (type() == Type::Double) return toInt32(std::get<double>(v_));
    int64_t v = int64Value();
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

double Variant::doubleValue() const {
    switch (type()) {
        case Type::Integer: return double(std::get<int64_t>(v_));
        case Type::Double: return std::get<double>(v_);
        case Type::Boolean: return std::get<bool>(v_) ? 1.0 : 0.0;
        case Type::String: return Val(std::get<std::string>(v_));
        case Type::Color: return double(std::get<Color>(v_).toInt());
        default: return 0.0;
    }
}

bool Variant::boolValue() const {
    switch (type()) {
        case Type::Integer: return std::get<int64_t>(v_) != 0;
        case Type::Double: return std::get<double>(v_) != 0.0;
        case Type::Boolean: return std::get<bool>(v_);
        case Type::String: {
            const std::string& s = std::get<std::string>(v_);
            // Blanks around the word are ignored, so " TRUE " is true. Other text counts by its
            // number: "2" is true, while "yes" reads as 0 and is false.
            if (EqualsText(Trim(s), "true")) return true;
            return Val(s) != 0.0;
        }
        case Type::Color: return true;
        case Type::Object: return true;
        default: return false;
    }
}

std::string Variant::stringValue() const {
    switch (type()) {
        case Type::Integer: return Str(std::get<int64_t>(v_));
        case Type::Double: return Str(std::get<double>(v_));
        case Type::Boolean: return std::get<bool>(v_) ? "True" : "False";
        case Type::String: return std::get<std::string>(v_);
        case Type::Color: return std::get<Color>(v_).toString();
        default: return {};
    }
}

Color Variant::colorValue() const {
    if (type() == Type::Color) return std::get<Color>(v_);
    // Keeps the low 24 bits, so -1 gives 0xFFFFFF. Only Integer and Double come this way; text and
    // Booleans get the default colour.
    if (isNumeric()) return Color::fromInt(uint32_t(int64Value() & 0xFFFFFF));
    return Color();
}

ObjectRef Variant::objectValue() const {
    if (type() == Type::Object) return std::get<ObjectRef>(v_);
    return nullptr;
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.isNumeric() && b.isNumeric()) {
        // Two integers are compared as integers, because a double can't tell 9007199254740992 from
        // 9007199254740993.
        if (a.type() == Variant::Type::Integer && b.type() == Variant::Type::Integer)
            return std::get<int64_t>(a.v_) == std::get<int64_t>(b.v_);
        return a.doubleValue() == b.doubleValue();
    }
    // Only the two number types compare across types: the text "1" does not equal 1, and neither
    // does true.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Variant::Type::Nil: return true;
        case Variant::Type::Boolean: return std::get<bool>(a.v_) == std::get<bool>(b.v_);
        case Variant::Type::String: return EqualsText(std::get<std::string>(a.v_), std::get<std::string>(b.v_));
        case Variant::Type::Color: return std::get<Color>(a.v_) == std::get<Color>(b.v_);
        case Variant::Type::Object: return std::get<ObjectRef>(a.v_) == std::get<ObjectRef>(b.v_);
        default: return false;
    }
}

}  // namespace plat
