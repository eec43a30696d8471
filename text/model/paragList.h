#pragma once
// The paragraphs of a text: read as a vector, changed only through calls
// that count the change, so that nothing a text keeps about its paragraphs
// (their lengths, their layout) is trusted after the list was changed
// behind its back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/model/paragObj.h"

class paragList {
public:
    using value_type = paragObjRef;
    using const_iterator = std::vector<paragObjRef>::const_iterator;
    using iterator = const_iterator;

    paragList() = default;
    paragList(std::vector<paragObjRef> items) : items_(std::move(items)) {}
    paragList& operator=(std::vector<paragObjRef> items) {
        items_ = std::move(items);
        ++changes_;
        return *this;
    }
    // A copy starts from the other's paragraphs; its count of changes goes on
    // from its own, so that a text given another's list sees the change.
    paragList(const paragList& other) : items_(other.items_) {}
    paragList& operator=(const paragList& other) {
        if (this != &other) *this = other.items_;
        return *this;
    }

    // ---- reading ----
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const paragObjRef& operator[](size_t i) const { return items_[i]; }
    const paragObjRef& at(size_t i) const { return items_.at(i); }
    const paragObjRef& front() const { return items_.front(); }
    const paragObjRef& back() const { return items_.back(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<paragObjRef>& items() const { return items_; }
    // Moves on at every change of the list (not of the paragraphs in it).
    uint64_t changes() const { return changes_; }

    // ---- changing ----
    void clear() { changed().clear(); }
    void push_back(paragObjRef p) { changed().push_back(std::move(p)); }
    void pop_back() { changed().pop_back(); }
    void set(size_t i, paragObjRef p) { changed().at(i) = std::move(p); }
    // The `removed` paragraphs from `first` replaced by `added`.
    void replace(size_t first, size_t removed, const std::vector<paragObjRef>& added) {
        std::vector<paragObjRef>& v = changed();
        const auto at = v.begin() + long(first);
        const size_t kept = removed < added.size() ? removed : added.size();
        std::copy(added.begin(), added.begin() + long(kept), at);
        if (kept < added.size()) v.insert(at + long(kept), added.begin() + long(kept), added.end());
        else v.erase(at + long(kept), at + long(removed));
    }

private:
    std::vector<paragObjRef>& changed() {
        ++changes_;
        return items_;
    }
    std::vector<paragObjRef> items_;
    uint64_t changes_ = 0;
};
