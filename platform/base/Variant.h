#pragma once
// The framework's variant: nil, a whole number, a double, a Boolean, a text,
// a colour or an object reference. Conversions follow the framework's rules.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace plat {

class Variant {
public:
    enum class Type { Nil, Integer, Double, Boolean, String, Color, Object };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(int v) : v_(int64_t(v)) {}
    Variant(long v) : v_(int64_t(v)) {}
    Variant(long long v) : v_(int64_t(v)) {}
    Variant(unsigned v) : v_(int64_t(v)) {}
    Variant(double v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(std::string_view v) : v_(std::string(v)) {}
    Variant(Color c) : v_(c) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> o) {
        if (o) v_ = std::static_pointer_cast<Object>(std::move(o));
    }

    Type type() const { return Type(v_.index()); }
    bool isNil() const { return v_.index() == 0; }
    bool isObject() const { return type() == Type::Object; }
    bool isNumeric() const { return type() == Type::Integer || type() == Type::Double; }

    // Conversions. Text gives its leading number; true is 1; nil is 0 / "" / false.
    int64_t int64Value() const;
    int32_t intValue() const;
    double doubleValue() const;
    // Nonzero numbers are true; a text is true when it reads "true" (any case)
    // or a nonzero number; objects are true.
    bool boolValue() const;
    // Whole numbers in decimal, doubles by Str, Booleans "True"/"False",
    // colours "&h00RRGGBB", objects "" (callers show "<Object>" themselves).
    std::string stringValue() const;
    Color colorValue() const;
    ObjectRef objectValue() const;
    // The object without taking a reference to it (no count goes up or down),
    // for hot loops that only look at it while the variant holds it; null
    // for a variant that holds no object.
    Object* objectPointer() const {
        const ObjectRef* o = std::get_if<ObjectRef>(&v_);
        return o ? o->get() : nullptr;
    }
    template <class T>
    std::shared_ptr<T> objectAs() const {
        return std::dynamic_pointer_cast<T>(objectValue());
    }

    // Same type and value; numbers compare numerically across Integer/Double,
    // texts compare ignoring case (the framework's comparison), objects by identity.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, int64_t, double, bool, std::string, Color, ObjectRef> v_;
};

}  // namespace plat
