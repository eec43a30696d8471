#pragma once
// One of the store's two identifier tables: key to identifier, constant-time
// lookup, enumerated in the order the keys were first entered (the store file
// writes its identifier table in that order). Setting a key that is present
// replaces its identifier in place, as the platform dictionary does.
#include <cstddef>
#include <unordered_map>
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

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const ddIDRef* find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].id;
    }
    bool contains(const Key& key) const { return index_.count(key) != 0; }

    void set(const Key& key, ddIDRef id) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].id = std::move(id);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.push_back({key, std::move(id)});
    }

    // Rare (renaming and merging): linear in the table's size.
    void remove(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + std::ptrdiff_t(pos));
        for (auto& [k, p] : index_)
            if (p > pos) --p;
    }

    void reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t> index_;
};
