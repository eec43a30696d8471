#pragma once
// Helpers of the stored value tests: bodies as bytes, bytes from hex text,
// and a value read back from bytes the way the store file reads it.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "store/ddSerializable.h"
#include "store/ddStream.h"

namespace valueTest {

using Bytes = std::vector<uint8_t>;

// "3F F0 00" -> {0x3F, 0xF0, 0x00}
inline Bytes hex(const std::string& text) {
    std::istringstream in(text);
    Bytes out;
    std::string b;
    while (in >> b) out.push_back(uint8_t(std::stoul(b, nullptr, 16)));
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes bodyOf(ddSerializable& value) {
    ddMemoryStream s;
    value.serializeWRITE(nullptr, s);
    return s.bytes();
}

// A fresh T filled from the bytes, the body's length framed as the store
// file does (or -999 when unframed, as the styled text stream reads).
template <class T>
std::shared_ptr<T> readBack(const Bytes& body, bool framed = true, int64_t* consumed = nullptr) {
    auto v = std::make_shared<T>();
    ddMemoryStream s(body);
    v->serializeREAD(nullptr, framed ? int32_t(body.size()) : -999, &s);
    if (consumed) *consumed = s.position();
    return v;
}

}  // namespace valueTest
