#pragma once
// The framework's dictionary: variant keys to variant values, in insertion
// order. Text keys compare without regard to case (Unicode case folding);
// whole numbers and doubles of the same value are the same key.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Variant.h"

namespace plat {

class Dictionary : public Object {
public:
    Dictionary() = default;
    virtual ~Dictionary() = default;

    int Count() const { return int(entries_.size()); }
    bool HasKey(const Variant& key) const;
    // The value under key; throws KeyNotFoundException when absent.
    Variant Value(const Variant& key) const;
    void setValue(const Variant& key, const Variant& value);
    // The value under key, or the default when absent.
    Variant Lookup(const Variant& key, const Variant& dflt) const;
    void Remove(const Variant& key);
    void Clear();
    // Key and value by 0-based index in insertion order.
    const Variant& Key(int index) const;
    const Variant& ValueAt(int index) const;
    std::vector<Variant> Keys() const;
    std::vector<Variant> Values() const;

private:
    static std::string normalise(const Variant& key);
    struct Entry {
        Variant key;
        Variant value;
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

class KeyNotFoundException : public std::runtime_error {
public:
    explicit KeyNotFoundException(const std::string& key)
        : std::runtime_error("KeyNotFoundException: " + key) {}
};

}  // namespace plat
