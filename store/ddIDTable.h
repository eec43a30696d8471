#pragma once
// One of the store's two identifier tables: key to identifier, constant-time
// lookup, enumerated in the order the keys were first entered (the store file
// writes its identifier table in that order). Setting a key that is present
// replaces its identifier in place, as the platform dictionary does.
//
// The entries lie in one array in their order; the lookup is an open-address
// table of entry positions beside it (each entry keeps its hash), so entering
// a key costs no allocation of its own and the table frees in two blocks. A
// text key can be looked up as a string_view, without making a string.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/ddID.h"

template <class Key>
class ddIDTable {
public:
    struct Entry {
        Key key;
        ddIDRef id;
    };
    // What a lookup takes: the key itself, or a view of a text key.
    using Probe = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const ddIDRef* find(const Probe& key) const {
        const size_t at = position(key, hashOf(key));
        return at == kNone ? nullptr : &entries_[at].id;
    }
    bool contains(const Probe& key) const { return find(key) != nullptr; }

    void set(const Key& key, ddIDRef id) {
        const uint32_t h = hashOf(Probe(key));
        const size_t at = position(Probe(key), h);
        if (at != kNone) {
            entries_[at].id = std::move(id);
            return;
        }
        append(Key(key), std::move(id), h);
    }
    // For a key known to be absent (the caller has just looked it up).
    void add(Key&& key, ddIDRef id) {
        const uint32_t h = hashOf(Probe(key));
        append(std::move(key), std::move(id), h);
    }

    // Rare (renaming and merging): linear in the table's size.
    void remove(const Probe& key) {
        const size_t at = position(key, hashOf(key));
        if (at == kNone) return;
        entries_.erase(entries_.begin() + std::ptrdiff_t(at));
        hashes_.erase(hashes_.begin() + std::ptrdiff_t(at));
        rebuild(slots_.size());
    }

    void reserve(size_t n) {
        entries_.reserve(n);
        hashes_.reserve(n);
        if (n * 2 > slots_.size()) rebuild(roomFor(n));
    }

    void clear() {
        entries_.clear();
        hashes_.clear();
        slots_.clear();
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    static constexpr size_t kNone = SIZE_MAX;

    static uint32_t hashOf(std::string_view s) {
        const uint64_t h = std::hash<std::string_view>{}(s);
        return uint32_t(h ^ (h >> 32));
    }
    // Numbers that follow each other (identifiers are numbered so) keep
    // together in blocks of sixteen, and the blocks are spread: a store's
    // identifiers, met in their order, are found without a cache miss each.
    static uint32_t hashOf(int32_t n) {
        const uint32_t u = uint32_t(n);
        return (uint32_t((uint64_t(u >> 4) * 0x9E3779B97F4A7C15ull) >> 32) << 4) | (u & 15u);
    }

    // The slot count that keeps n entries at most half full (a power of two).
    static size_t roomFor(size_t n) {
        size_t size = 16;
        while (size < n * 2) size *= 2;
        return size;
    }

    size_t position(const Probe& key, uint32_t h) const {
        if (slots_.empty()) return kNone;
        const size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const uint32_t s = slots_[i];
            if (s == 0) return kNone;
            const size_t e = s - 1;
            if (hashes_[e] == h && Probe(entries_[e].key) == key) return e;
        }
    }

    void place(size_t entry) {
        const size_t mask = slots_.size() - 1;
        size_t i = hashes_[entry] & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = uint32_t(entry + 1);
    }

    void rebuild(size_t size) {
        slots_.assign(size, 0);
        for (size_t e = 0; e < entries_.size(); ++e) place(e);
    }

    void append(Key&& key, ddIDRef id, uint32_t h) {
        if ((entries_.size() + 1) * 2 > slots_.size()) rebuild(roomFor(entries_.size() + 1));
        entries_.push_back({std::move(key), std::move(id)});
        hashes_.push_back(h);
        place(entries_.size() - 1);
    }

    std::vector<Entry> entries_;
    std::vector<uint32_t> hashes_;  // the hash of each entry, in the entries' order
    std::vector<uint32_t> slots_;   // 0 for none, else an entry's position + 1
};
