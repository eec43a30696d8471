#pragma once
// The store's object lookup: object identifier number -> the indices of the
// records with that object, ascending.
//
// A story read from its file holds each object's records one after the
// other, so an object's records are kept as a run (first .. last) and become
// a list only when an edit breaks the run (a record added far after the
// others, one deleted in the middle). The entries lie in one array with an
// open-address table of their positions beside it, sized once from the
// identifier count: reading a story makes no allocation per object.
//
// Entries are never taken out (an object whose records are all gone keeps an
// empty entry until the lookup is cleared), so a position stays valid.
#include <cstddef>
#include <cstdint>
#include <vector>

class ddObjectIndex {
public:
    // The records of one object.
    class Records {
    public:
        bool empty() const { return list_.empty() && last_ < first_; }
        // Appends index (placed in order when it is not the highest).
        void add(int32_t index);
        // Appends the run first .. last (first <= last), all above the records held.
        void addRun(int32_t first, int32_t last);
        // Takes index out; nothing when it is not there.
        void remove(int32_t index);
        // The indices, ascending.
        std::vector<int32_t> indices() const;
        // Replaces the records by these indices (ascending).
        void assign(std::vector<int32_t> indices);
        // Whether the records are held as a run (for the tests: a read keeps runs).
        bool isRun() const { return list_.empty(); }

    private:
        // Breaks the run into the list.
        void toList();
        // The run, while list_ is empty: empty when last_ < first_.
        int32_t first_ = 0, last_ = -1;
        std::vector<int32_t> list_;
    };

    // The object's records, or null when it has no entry.
    Records* find(int32_t objectNo);
    const Records* find(int32_t objectNo) const;
    // The object's records, an empty entry made when it has none; the
    // reference stays valid until the next entry is made.
    Records& at(int32_t objectNo) { return entries_[positionOf(objectNo)].records; }
    // The position of the object's entry (made when it has none): stays the
    // entry's until the lookup is cleared.
    size_t positionOf(int32_t objectNo);
    Records& atPosition(size_t position) { return entries_[position].records; }
    // Room for n objects.
    void reserve(size_t n);
    void clear();

private:
    struct Entry {
        int32_t objectNo;
        Records records;
    };
    // Numbers that follow each other (identifiers are numbered so) keep
    // together in blocks of sixteen, and the blocks are spread: the objects
    // of a story, met in their order, are found without a cache miss each.
    static uint32_t hashOf(int32_t n) {
        const uint32_t u = uint32_t(n);
        return (uint32_t((uint64_t(u >> 4) * 0x9E3779B97F4A7C15ull) >> 32) << 4) | (u & 15u);
    }
    static constexpr size_t kNone = SIZE_MAX;
    size_t position(int32_t objectNo) const;
    void rebuild(size_t slots);

    std::vector<Entry> entries_;
    std::vector<uint32_t> slots_;  // 0 for none, else an entry's position + 1
};
