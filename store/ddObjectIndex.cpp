/*
 * Finds an object's records by linear probing in a power-of-two table whose slots lead to the
 * entries. Lookups go through position(); positionOf() adds a missing entry, growing the table
 * first when needed. An entry's records have one form at a time: the run first_ .. last_ while
 * list_ is empty, else list_ with the run reset to empty. A list that loses its last index
 * therefore reads as an empty run again.
 */
#include "store/ddObjectIndex.h"

#include <algorithm>
#include <utility>

void ddObjectIndex::Records::toList() {
    if (!list_.empty() || last_ < first_) return;
    // One more than the run holds, for the index add() inserts right after.
    list_.reserve(size_t(last_ - first_) + 2);
    for (int32_t i = first_; i <= last_; ++i) list_.push_back(i);
    // A run left standing would come back as the records once remove() had emptied list_.
    first_ = 0;
    last_ = -1;
}

void ddObjectIndex::Records::add(int32_t index) {
    if (list_.empty()) {
        if (last_ < first_) {
            first_ = last_ = index;
            return;
        }
        // With the run 5 .. 8, index 9 extends it and 6 changes nothing, while 4 or 12 turns it
        // into a list.
        if (index == last_ + 1) {
            last_ = index;
            return;
        }
        if (index >= first_ && index <= last_) return;
        toList();
    }
    if (list_.back() < index) {
        list_.push_back(index);
        return;
    }
    auto pos = std::lower_bound(list_.begin(), list_.end(), index);
    if (pos == list_.end() || *pos != index) list_.insert(pos, index);
}

void ddObjectIndex::Records::addRun(int32_t first, int32_t last) {
    if (empty()) {
        list_.clear();
        first_ = first;
        last_ = last;
        return;
    }
    for (int32_t i = first; i <= last; ++i) add(i);
}

void ddObjectIndex::Records::remove(int32_t index) {
    if (list_.empty()) {
        if (index < first_ || index > last_) return;
        if (index == first_) {
            ++first_;
            return;
        }
        if (index == last_) {
            --last_;
            return;
        }
        // An index strictly inside splits the run: 6 out of 5 .. 8 leaves the list 5, 7, 8.
        toList();
    }
    auto pos = std::lower_bound(list_.begin(), list_.end(), index);
    if (pos != list_.end() && *pos == index) list_.erase(pos);
}

std::vector<int32_t> ddObjectIndex::Records::indices() const {
    if (!list_.empty()) return list_;
    std::vector<int32_t> out;
    if (last_ < first_) return out;
    out.reserve(size_t(last_ - first_) + 1);
    for (int32_t i = first_; i <= last_; ++i) out.push_back(i);
    return out;
}

void ddObjectIndex::Records::assign(std::vector<int32_t> indices) {
    first_ = 0;
    last_ = -1;
    list_ = std::move(indices);
}

size_t ddObjectIndex::position(int32_t objectNo) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    // The table is at most half full, so the probe meets an empty slot and ends.
    for (size_t i = hashOf(objectNo) & mask;; i = (i + 1) & mask) {
        const uint32_t s = slots_[i];
        if (s == 0) return kNone;
        if (entries_[s - 1].objectNo == objectNo) return s - 1;
    }
}

ddObjectIndex::Records* ddObjectIndex::find(int32_t objectNo) {
    const size_t at = position(objectNo);
    return at == kNone ? nullptr : &entries_[at].records;
}

const ddObjectIndex::Records* ddObjectIndex::find(int32_t objectNo) const {
    const size_t at = position(objectNo);
    return at == kNone ? nullptr : &entries_[at].records;
}

size_t ddObjectIndex::positionOf(int32_t objectNo) {
    if (const size_t at = position(objectNo); at != kNone) return at;
    // Must come before the entry is appended: rebuild() places each entry present, and the new one
    // would get two slots. The ninth entry needs 18 slots, more than 16, so the table grows to 32.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        size_t size = 16;
        while (size < (entries_.size() + 1) * 2) size *= 2;
        rebuild(size);
    }
    entries_.push_back({objectNo, {}});
    const size_t mask = slots_.size() - 1;
    size_t i = hashOf(objectNo) & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = uint32_t(entries_.size());
    return entries_.size() - 1;
}

void ddObjectIndex::rebuild(size_t size) {
    slots_.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t e = 0; e < entries_.size(); ++e) {
        size_t i = hashOf(entries_[e].objectNo) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = uint32_t(e + 1);
    }
}

void ddObjectIndex::reserve(size_t n) {
    entries_.reserve(n);
    size_t size = 16;
    while (size < n * 2) size *= 2;
    // Only ever grows: room for 100 objects means 256 slots, and a smaller request leaves the
    // table alone.
    if (size > slots_.size()) rebuild(size);
}

void ddObjectIndex::clear() {
    entries_.clear();
    slots_.clear();
}
