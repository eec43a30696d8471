/*
 * Works on a deque of store and index pairs with two positions: the cursor, which the readers use,
 * and others_, which places new entries and limits markDead. The readers and recordDelete go
 * through reaches() first, so a position outside the set or a deleted record stops there. An
 * addition runs from recordInsert through populate to insertEntry. The records themselves stay in
 * their stores, which answer for names, values and deletions.
 */
#include "store/ddRef.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

namespace {
// storeAt returns a reference, so its answer for a position outside the set must outlive the call.
const ddDepotRef kNoStore;
}  // namespace

const ddDepotRef& ddRef::storeAt(int32_t pos) const {
    return pos >= 0 && pos < count() ? entries_[size_t(pos)].dd : kNoStore;
}

int32_t ddRef::subsetAt(int32_t pos) const { return pos >= 0 && pos < count() ? entries_[size_t(pos)].index : -1; }

bool ddRef::reaches(int32_t pos) const {
    if (pos < 0 || pos >= count()) return false;
    const Entry& e = entries_[size_t(pos)];
    return e.dd && !e.dd->isDeleted(e.index);
}

std::string ddRef::obj() const {
    if (!reaches(current_)) return {};
    const Entry& e = entries_[size_t(current_)];
    const ddIDRef& id = e.dd->getO(e.index);
    return id ? e.dd->toNAME(id) : std::string();
}

std::string ddRef::prp() const {
    if (!reaches(current_)) return {};
    const Entry& e = entries_[size_t(current_)];
    const ddIDRef& id = e.dd->getP(e.index);
    return id ? e.dd->toNAME(id) : std::string();
}

plat::Variant ddRef::vlu() const {
    if (!reaches(current_)) return {};
    const Entry& e = entries_[size_t(current_)];
    return e.dd->getV(e.index);
}

ddIDRef ddRef::objID() const {
    if (!reaches(current_)) return nullptr;
    const Entry& e = entries_[size_t(current_)];
    return e.dd->getO(e.index);
}

// The cursor stops at count() + 1. After rewind() on two entries the calls answer false, then
// true, so a loop must read the entry before it calls this.
bool ddRef::noMore() {
    if (current_ <= count()) ++current_;
    return current_ >= count();
}

void ddRef::empty() {
    entries_.clear();
    current_ = 0;
    others_ = 0;
}

void ddRef::insertEntry(int32_t pos, const ddDepotRef& store, int32_t index) {
    pos = std::clamp(pos, 0, count());
    if (pos == 0)
        entries_.push_front({store, index});
    else if (pos == count())
        entries_.push_back({store, index});
    else
        entries_.insert(entries_.begin() + pos, Entry{store, index});
}

void ddRef::populate(const ddDepotRef& store, int32_t index, int32_t mark) {
    if (!store) return;
    // With others_ at 2, a new entry in [a, b, c] gives [a, b, new, c]; others_ itself does not
    // move.
    insertEntry(entries_.empty() ? 0 : others_, store, index);
    lastUpdate_ = mark;
}

void ddRef::recordInsert(const ddIDRef& object, const ddIDRef& property, const plat::Variant& value) {
    plat::require(object, "ddRef.recordInsert: no object identifier");
    plat::require(property, "ddRef.recordInsert: no property identifier");
    ddDepotRef store = object->dd();
    if (!store) return;
    int32_t index = store->directAdd(object, property, value);
    // Only an index above 0 counts as added; the mark is read back from the new record.
    if (index > 0) populate(store, index, store->getC(index));
}

bool ddRef::recordDelete(int32_t pos) {
    // An entry whose record is already gone has nothing left to delete.
    if (!reaches(pos)) return false;
    Entry& e = entries_[size_t(pos)];
    if (!e.dd->directDelete(e.index)) return false;
    // Keeps the boundary on the same entry: with others_ at 3, deleting position 1 leaves 2. This
    // comes after the store has agreed, so a refusal changes nothing.
    if (pos < others_) others_ = std::max(0, others_ - 1);
    entries_.erase(entries_.begin() + pos);
    return true;
}

void ddRef::markDead(bool dead) {
    if (entries_.empty()) return;
    // others_ can exceed the entries, for instance after empty() and new settings by a subclass,
    // hence the smaller of the two.
    int32_t range = others_ > 0 ? std::min(others_, count()) : count();
    const ddDepot* first = entries_[0].dd.get();
    for (int32_t pos = 0; pos < range; ++pos)
        if (entries_[size_t(pos)].dd.get() != first) {
            // Checked before anything changes, so an object is never left half withdrawn.
            trace::put("ddREF erreur majeure : bad seq OTHERS vs SELF data");
            dump();
            return;
        }
    for (int32_t pos = 0; pos < range; ++pos) {
        const Entry& e = entries_[size_t(pos)];
        if (e.dd && !e.dd->isDeleted(e.index)) e.dd->setDead(e.index, dead);
    }
}

void ddRef::dump() const {
    trace::put("RESULT SET---------");
    for (const Entry& e : entries_) {
        if (!e.dd) continue;
        auto idDump = [&](const ddIDRef& id) { return id ? e.dd->toDUMP(id->no()) : std::string("--nil--"); };
        const plat::Variant& v = e.dd->getV(e.index);
        std::string value;
        // An identifier is tried first, then a stored value; other objects have no text of their
        // own here.
        if (v.isObject()) {
            if (auto id = v.objectAs<ddID>())
                value = id->operator_convert();
            else if (auto s = serialOf(v))
                value = s->serializeDUMP();
            else
                value = "<Object>";
        } else {
            value = v.stringValue();
        }
        trace::put("   " + plat::Str(int64_t(e.dd->getN(e.index))) + " | " + idDump(e.dd->getO(e.index)) + " | " +
                   idDump(e.dd->getP(e.index)) + " | " + value);
    }
    trace::put("-------------------");
}
