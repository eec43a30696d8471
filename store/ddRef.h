#pragma once
// A result set: an ordered list of references to records of object stores
// (store, record index), with a cursor. Searches fill it; a search can also be
// restricted to the records of an earlier set. Every entry after the first goes
// in at the insertion position (0 unless a property view moves it), so a set
// lists its entries newest first.
//
// An entry whose record was deleted stays in the set (until the set is searched
// again) but reaches nothing: reading it gives nothing, and marking the set
// dead or alive leaves that record alone.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/base/Variant.h"
#include "store/ddDepot.h"

class ddRef;
using ddRefRef = std::shared_ptr<ddRef>;

class ddRef {
public:
    ddRef() = default;
    virtual ~ddRef() = default;
    static ddRefRef make() { return std::make_shared<ddRef>(); }

    // ---- Entries.
    int32_t count() const { return int32_t(entries_.size()); }
    // The store and the record index of the entry at pos (null / -1 outside).
    const ddDepotRef& storeAt(int32_t pos) const;
    int32_t subsetAt(int32_t pos) const;
    int32_t current() const { return current_; }
    int32_t others() const { return others_; }
    int32_t lastUpdate() const { return lastUpdate_; }

    // ---- Reading under the cursor. With the cursor off the entries, or on an
    // entry whose record is gone, they give "", "", nil and null.
    // The stored name of the record's object identifier ("" when the store does
    // not know its number).
    virtual std::string obj() const;
    virtual std::string prp() const;
    virtual plat::Variant vlu() const;
    virtual ddIDRef objID() const;

    // ---- The cursor.
    virtual void rewind() { current_ = 0; }
    // Moves the cursor one on, then answers whether it has passed the last entry.
    virtual bool noMore();

    // ---- Building and clearing.
    // Empties the entries and sets the cursor and the insertion position to 0;
    // lastUpdate stays.
    virtual void empty();
    // Adds an entry for that record (at the insertion position once the set
    // is not empty) and takes its change mark as lastUpdate. Nothing for no store.
    virtual void populate(const ddDepotRef& store, int32_t index, int32_t mark);
    // Adds the record (object, property, value) to the object identifier's
    // store and an entry for it; nothing when the store refuses it. Both
    // identifiers are required.
    virtual void recordInsert(const ddIDRef& object, const ddIDRef& property, const plat::Variant& value);

    // ---- Deleting and marking.
    // Deletes the record behind the entry at pos and drops the entry; the
    // cursor stays. False, and nothing changes, outside the entries, for an
    // entry whose record is already deleted, or when the store cannot delete it.
    virtual bool recordDelete(int32_t pos);
    // Sets the dead flag of the records behind the entries (only the first
    // `others` entries when it is above 0). All those entries must belong to the
    // store of the first one; otherwise the set traces the fault, dumps itself
    // and changes nothing.
    virtual void markDead(bool dead);

    // Writes the set to the trace log.
    virtual void dump() const;

protected:
    struct Entry {
        ddDepotRef dd;
        int32_t index;
    };
    // Whether the entry at pos reaches a record that its store still holds.
    bool reaches(int32_t pos) const;
    // Inserts an entry at pos (clamped to 0 .. count) without touching lastUpdate.
    void insertEntry(int32_t pos, const ddDepotRef& store, int32_t index);

    std::deque<Entry> entries_;
    int32_t current_ = 0;
    int32_t others_ = 0;
    int32_t lastUpdate_ = 0;
};
