/*
 * Keeps the entries in a vector, in insertion order, beside a hash index from a normalised key
 * string to the entry's position in that vector. Access by key builds the string first and goes
 * through the index, while access by number reads the vector directly. The index holds positions,
 * so both containers must change together, and any shift in the vector has to be carried into the
 * index.
 */
#include "platform/base/Dictionary.h"

#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

namespace plat {

// The leading letter keeps the types apart: text "1" gives "s1", the number 1 gives "i1" and true
// gives "bT", so they are three different keys.
std::string Dictionary::normalise(const Variant& key) {
    switch (key.type()) {
        case Variant::Type::Nil: return "n";
        case Variant::Type::String: return "s" + CaseFold(key.stringValue());
        case Variant::Type::Integer:
        case Variant::Type::Double: {
            double d = key.doubleValue();
            // A double that equals its whole-number form shares the integer's key: 2 and 2.0 both
            // give "i2", while 2.5 gives "d2.5".
            if (d == double(key.int64Value())) return "i" + std::to_string(key.int64Value());
            return "d" + Str(d);
        }
        case Variant::Type::Boolean: return key.boolValue() ? "bT" : "bF";
        case Variant::Type::Color: return "c" + key.stringValue();
        case Variant::Type::Object: {
            char buf[32];
            // Objects are keyed by address, that is by identity. The stored entry holds a
            // reference to its key object, so the address can't pass to another object while the
            // entry exists.
            std::snprintf(buf, sizeof buf, "o%p", static_cast<void*>(key.objectValue().get()));
            return buf;
        }
    }
    return "?";
}

bool Dictionary::HasKey(const Variant& key) const { return index_.count(normalise(key)) != 0; }

Variant Dictionary::Value(const Variant& key) const {
    auto it = index_.find(normalise(key));
    if (it == index_.end()) throw KeyNotFoundException(key.stringValue());
    return entries_[it->second].value;
}

void Dictionary::setValue(const Variant& key, const Variant& value) {
    std::string k = normalise(key);
    auto it = index_.find(k);
    if (it != index_.end()) {
        // Only the value changes. The entry keeps its position and the first spelling of its key:
        // after "Name" and then "NAME", Key still gives "Name".
        entries_[it->second].value = value;
        return;
    }
    // The size is read before the push, so it is the position the new entry is about to take.
    index_.emplace(std::move(k), entries_.size());
    entries_.push_back({key, value});
}

Variant Dictionary::Lookup(const Variant& key, const Variant& dflt) const {
    auto it = index_.find(normalise(key));
    return it == index_.end() ? dflt : entries_[it->second].value;
}

void Dictionary::Remove(const Variant& key) {
    auto it = index_.find(normalise(key));
    if (it == index_.end()) throw KeyNotFoundException(key.stringValue());
    // The position is copied out because erasing the index element invalidates the iterator.
    size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + std::ptrdiff_t(at));
    // Entries behind the gap moved down by one: after position 1 of 4 is removed, 2 and 3 become 1
    // and 2. This visits the whole index, so removal takes time linear in the number of entries.
    for (auto& [k, i] : index_)
        if (i > at) --i;
}

void Dictionary::Clear() {
    entries_.clear();
    index_.clear();
}

// The reference points into the vector, so don't hold it across setValue, Remove or Clear.
const Variant& Dictionary::Key(int index) const {
    if (index < 0 || size_t(index) >= entries_.size()) throw OutOfBoundsException("Dictionary.Key");
    return entries_[size_t(index)].key;
}

const Variant& Dictionary::ValueAt(int index) const {
    if (index < 0 || size_t(index) >= entries_.size()) throw OutOfBoundsException("Dictionary.ValueAt");
    return entries_[size_t(index)].value;
}

std::vector<Variant> Dictionary::Keys() const {
    std::vector<Variant> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.key);
    return out;
}

std::vector<Variant> Dictionary::Values() const {
    std::vector<Variant> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.value);
    return out;
}

}  // namespace plat
