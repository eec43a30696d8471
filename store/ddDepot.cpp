/*
 * Keeps records of object, property and value in memory, and interns the identifiers they name. An
 * edit checks its arguments and the busy state first, then turns identifiers into counted slots,
 * writes the record head and the value column, and brings the lookups by object and by number into
 * step. A slot is held before the one it replaces is released, and an identifier's entry in the
 * object lookup is taken out before its slot goes. Lookups by number start out as plain indexing
 * and fall back to a sorted table, built on demand, once a number differs from its index.
 */
#include "store/ddDepot.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/ddIndiRef.h"
#include "store/ddPagesAhead.h"
#include "store/ddUtils.h"
#include "store/ddValuePool.h"

// getO and getP answer by reference, so an index outside the records needs a null identifier that
// outlives the call.
const ddIDRef ddDepot::nilID_;

namespace {

// "•" (U+2022) in UTF-8: the mark in front of a system identifier's name.
const std::string kSystemMark = "\xE2\x80\xA2";

// A value as a name: an identifier by its text form, anything else by the
// framework's conversion to text.
std::string nameOf(const plat::Variant& v) {
    // An object of another class falls through to the general conversion below.
    if (v.isObject())
        if (auto id = v.objectAs<ddID>()) return id->operator_convert();
    return v.stringValue();
}

}  // namespace

std::string ddDepot::nameKey(const std::string& storedName) { return plat::CaseFold(storedName); }

// The second lookup builds the same key as asIDsystem, the mark before the folded name. An empty
// list answers false.
bool ddDepot::namesAnyOf(const std::vector<std::string>& names) const {
    for (const std::string& name : names)
        if (nm2id_.find(nameKey(name)) || nm2id_.find(kSystemMark + nameKey(name))) return true;
    return false;
}

// Must give the same key as nameKey, or names stored through one would be missed through the
// other. "LiDB-ID" is lowered in place to "lidb-id"; a single byte from 0x80 up sends the whole
// name through the full folding. The loop reads unsigned char because a plain char may be signed,
// and such bytes would then compare as negative.
void ddDepot::nameKeyInto(std::string& key, std::string_view storedName) {
    for (unsigned char c : storedName)
        if (c >= 0x80) {
            key = plat::CaseFold(storedName);
            return;
        }
    // ASCII: folding is lowering A to Z.
    key.assign(storedName);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
}

// Slot 0 must exist before any identifier comes, so that the first one gets slot 1 and 0 can mean
// none. The dummy record takes index 0 with number 0, so the first directAdd gets number 1 at
// index 1 and numbers can serve as indices.
ddDepot::ddDepot(Private) {
    slotID_.emplace_back();
    slotUse_.push_back(0);
    appendRecord(0, nullptr, nullptr, {}, 0, 0);
}

ddDepot::~ddDepot() {
    // The values go first, in record order, each fetched a few records ahead:
    // they lie all over memory, and freeing one reads its shared count.
    constexpr size_t kAhead = 8;
    const size_t n = vlu_.size();
    for (size_t k = 0; k < n; ++k) {
        if (k + kAhead < n)
            if (const plat::Object* ahead = vlu_[k + kAhead].get()) __builtin_prefetch(ahead);
        vlu_[k].reset();
    }
}

// The slot comes back with a use count of 0, and the caller must hold it. A slot taken from the
// free list needs no reset, since releaseSlot put it there when its count reached 0.
int32_t ddDepot::newSlot(const ddIDRef& id) {
    int32_t s;
    if (!freeSlots_.empty()) {
        s = freeSlots_.back();
        freeSlots_.pop_back();
        slotID_[size_t(s)] = id;
    } else {
        // Only a store of a billion identifiers reaches it (far more than memory holds).
        if (slotID_.size() >= kMostSlots) throw plat::OutOfBoundsException("ddDepot: no identifier slot left");
        s = int32_t(slotID_.size());
        slotID_.push_back(id);
        slotUse_.push_back(0);
    }
    id->slot_ = s;
    return s;
}

void ddDepot::releaseSlot(int32_t slot) {
    // Slot 0 is tested first and so is never counted.
    if (!slot || --slotUse_[size_t(slot)] > 0) return;
    freeSlots_.push_back(slot);
    // Last: the identifier may go with it.
    slotID_[size_t(slot)].reset();
}

int32_t ddDepot::appendRecord(int32_t number, const ddIDRef& object, const ddIDRef& property, plat::Variant value,
                              int32_t type, int32_t mark) {
    const int32_t objectSlot = slotOf(object);
    holdSlot(objectSlot);
    const int32_t propertySlot = slotOf(property);
    holdSlot(propertySlot);
    const int32_t valueSlot = valueSlotOf(value);
    holdSlot(valueSlot);
    // The held slot now keeps the identifier, and the value column gets no second reference to it.
    if (valueSlot) value = plat::Variant();
    int32_t index = appendHeld(number, objectSlot, propertySlot, std::move(value), valueSlot, type, mark);
    indexObject(index, object);
    return index;
}

int32_t ddDepot::valueSlotOf(const plat::Variant& value) {
    const plat::Object* o = value.objectPointer();
    // Only the identifier class itself: its exact type is one comparison.
    if (!o || typeid(*o) != typeid(ddID)) return 0;
    const ddID* id = static_cast<const ddID*>(o);
    if (!id->belongsTo(this)) return 0;
    const int32_t s = id->slot_;
    // The slot number remembered in the identifier may be out of date, as its slot may have been
    // released, given to another identifier, or cut off by emptyAll. It counts only while that
    // slot still points back at this very object; otherwise a new slot is made.
    if (s > 0 && size_t(s) < slotID_.size() && slotID_[size_t(s)].get() == id) return s;
    return newSlot(std::static_pointer_cast<ddID>(value.objectValue()));
}

void ddDepot::putValue(size_t i, const plat::Variant& value) {
    // The new slot is held before the old one is let go: they may be the same.
    const int32_t slot = valueSlotOf(value);
    holdSlot(slot);
    releaseSlot(rec_[i].idv);
    rec_[i].idv = slot;
    bool boxed = false;
    // A value lives in one place: with a slot the column entry is null, without one idv is 0. getV
    // and valueEquals look at idv first and rely on this.
    vlu_[i] = slot ? nullptr : columnEntry(value, boxed);
    rec_[i].boxed = boxed ? 1 : 0;
}

// A null entry stands for nil, an object is shared as it is, and a text or number is wrapped in a
// Boxed. The caller must store the boxed flag with the entry, because getV and valueEquals cast to
// Boxed on the strength of that flag alone.
plat::ObjectRef ddDepot::columnEntry(const plat::Variant& value, bool& boxed) {
    boxed = false;
    if (value.isNil()) return nullptr;
    if (value.isObject()) return value.objectValue();
    boxed = true;
    return std::make_shared<Boxed>(value);
}

// Stricter than sameV for identifiers: here the pointers must match, while sameV asks
// operator_compare, so two identifier objects may differ here and be equal there.
bool ddDepot::valueEquals(size_t i, const plat::Variant& pattern) const {
    // An identifier against a variant: the framework compares objects by identity.
    if (const int32_t s = rec_[i].idv) return pattern.objectPointer() == static_cast<const plat::Object*>(slotID_[size_t(s)].get());
    if (rec_[i].boxed) return static_cast<const Boxed&>(*vlu_[i]).value == pattern;
    if (pattern.isObject()) return pattern.objectPointer() == vlu_[i].get();
    return plat::Variant(vlu_[i]) == pattern;
}

int32_t ddDepot::appendHeld(int32_t number, int32_t objectSlot, int32_t propertySlot, plat::Variant&& value,
                            int32_t valueSlot, int32_t type, int32_t mark) {
    bool boxed = false;
    plat::ObjectRef entry = valueSlot ? nullptr : columnEntry(value, boxed);
    return appendColumn(number, objectSlot, propertySlot, std::move(entry), boxed, valueSlot, type, mark);
}

// The slots must already be held for this record, since no count is raised here. Both columns grow
// by one entry together, as one index serves both.
int32_t ddDepot::appendColumn(int32_t number, int32_t objectSlot, int32_t propertySlot, plat::ObjectRef&& entry,
                              bool boxed, int32_t valueSlot, int32_t type, int32_t mark) {
    int32_t index = int32_t(rec_.size());
    if (rec_.size() >= columnsReady_) prefaultColumns();
    rec_.push_back({number, objectSlot, propertySlot, uint32_t(valueSlot), 0, boxed ? 1u : 0u, type, mark});
    vlu_.push_back(std::move(entry));
    // A deleted record is left out of the number lookup and does not end direct indexing: if index
    // 3 carries kDeletedNo and index 4 carries 4, number 4 is still found directly and number 3
    // gives -1. Indices rise with appends, so the first one seen is the lowest.
    if (number == kDeletedNo) {
        if (firstDeleted_ < 0) firstDeleted_ = index;
        return index;
    }
    if (numbersAreIndices_) {
        if (number == index) return index;
        // The first record whose number is not its index (a store read from a
        // file): from now on the numbers go through the lookup.
        numbersAreIndices_ = false;
        byNumberMade_ = false;
        return index;
    }
    if (!byNumberMade_) return index;
    // A number above all (a new record's) keeps the lookup sorted; any
    // other makes it again at the next lookup.
    if (byNumber_.empty() || number >= byNumber_.back().first)
        byNumber_.emplace_back(number, index);
    else
        byNumberMade_ = false;
    return index;
}

// Sorting pairs puts the lowest index first among equal numbers, which getRECORD relies on. The
// old room is offered back before the new is reserved, so that a large store need not hold both at
// once.
void ddDepot::makeByNumber() const {
    byNumber_.clear();
    byNumber_.shrink_to_fit();
    byNumber_.reserve(rec_.size());
    for (size_t i = 0; i < rec_.size(); ++i)
        if (rec_[i].no != kDeletedNo) byNumber_.emplace_back(rec_[i].no, int32_t(i));
    std::sort(byNumber_.begin(), byNumber_.end());
    byNumberMade_ = true;
    byNumberGone_ = 0;
}

void ddDepot::indexObject(int32_t index, const ddIDRef& object) {
    if (!object) return;
    // Records come object by object (a file is read so): the last entry is kept.
    const int32_t no = object->no();
    // The remembered entry goes by number, not by identifier object, so an identifier that took
    // another number in a merge does not hit the old entry.
    if (lastObjectAt_ == SIZE_MAX || lastObjectNo_ != no) {
        lastObjectAt_ = byObject_.positionOf(no);
        lastObjectNo_ = no;
    }
    byObject_.atPosition(lastObjectAt_).add(index);
}

void ddDepot::unindexObject(int32_t index, const ddIDRef& object) {
    if (!object) return;
    if (ddObjectIndex::Records* records = byObject_.find(object->no())) records->remove(index);
}

void ddDepot::indexObjectRun(int32_t objectNo, int32_t first, int32_t last) {
    // An empty run must not create an entry for the object.
    if (first > last) return;
    lastObjectAt_ = byObject_.positionOf(objectNo);
    lastObjectNo_ = objectNo;
    byObject_.atPosition(lastObjectAt_).addRun(first, last);
}

void ddDepot::forgetNumber(int32_t, int32_t) {
    // The entry stays, passed over by the lookup; once they are many, the
    // lookup is made again.
    if (numbersAreIndices_ || !byNumberMade_) return;
    // With 10000 entries the limit is 10000 / 2 + 1024 = 6024, so the 6025th deletion drops the
    // table. The fixed part keeps a small store from sorting again after a handful of deletions.
    if (++byNumberGone_ > byNumber_.size() / 2 + 1024) byNumberMade_ = false;
}

// Records withdrawn by setDead are still among the answers, since that sets the flag without
// touching this lookup; callers must test the flag themselves. The answer is a copy and does not
// follow later edits.
std::vector<int32_t> ddDepot::candidatesOfObject(const ddID& object) const {
    const ddObjectIndex::Records* records = byObject_.find(object.no());
    return records ? records->indices() : std::vector<int32_t>{};
}

// ---- Records

bool ddDepot::refusedWhileBusy(const char* what) const {
    if (busy_ == Busy::No) return false;
    trace::put(std::string("ddDepot.") + what + ": refused, the store is being " +
               (busy_ == Busy::Writing ? "saved" : "read"));
    return true;
}

// All refusals come before the counter moves, so a refused call uses up no record number. kRefused
// also answers a busy store and a store whose record numbers are used up.
int32_t ddDepot::directAdd(const ddIDRef& object, const ddIDRef& property, const plat::Variant& value) {
    plat::require(object, "ddDepot.directAdd: no object identifier");
    plat::require(property, "ddDepot.directAdd: no property identifier");
    if (refusedWhileBusy("directAdd")) return kRefused;
    if (!object->belongsTo(this) || !property->belongsTo(this)) return kRefused;
    if (nextNO_ == std::numeric_limits<int32_t>::max()) return kRefused;
    ++nextNO_;
    lastCHANGED_ = ddUtils::markChg();
    return appendRecord(nextNO_, object, property, value, 0, lastCHANGED_);
}

bool ddDepot::directUpdate(int32_t index, const ddIDRef& object, const ddIDRef& property,
                           const plat::Variant& value) {
    if (object && !object->belongsTo(this)) return false;
    if (property && !property->belongsTo(this)) return false;
    if (index < 1 || index > lastIndex()) return false;
    if (refusedWhileBusy("directUpdate")) return false;
    size_t i = size_t(index);
    if (object) {
        // The old entry is found through the old identifier's number, so this must come before the
        // slot is released, which may let that identifier go.
        unindexObject(index, slotID_[size_t(rec_[i].obj)]);
        const int32_t slot = slotOf(object);
        holdSlot(slot);
        releaseSlot(rec_[i].obj);
        rec_[i].obj = slot;
        indexObject(index, object);
    }
    if (property) {
        const int32_t slot = slotOf(property);
        holdSlot(slot);
        releaseSlot(rec_[i].prp);
        rec_[i].prp = slot;
    }
    // A nil value means "leave as it is" here; clearing a value takes setV.
    if (!value.isNil()) putValue(i, value);
    // A deleted record comes back to life this way but keeps kDeletedNo, so its former number does
    // not find it again.
    rec_[i].dead = 0;
    lastCHANGED_ = ddUtils::markChg();
    rec_[i].chg = lastCHANGED_;
    return true;
}

void ddDepot::setV(int32_t index, const plat::Variant& value) {
    if (index < 1 || index > lastIndex()) return;
    if (refusedWhileBusy("setV")) return;
    size_t i = size_t(index);
    putValue(i, value);
    rec_[i].chg = ddUtils::markChg();
    rec_[i].dead = 0;
}

bool ddDepot::directDelete(int32_t index) {
    if (index < 1 || index > lastIndex()) return false;
    if (refusedWhileBusy("directDelete")) return false;
    size_t i = size_t(index);
    // Deleting a record twice must not count its number as gone twice. The second call finds the
    // slots at 0 and changes little but the change mark.
    if (rec_[i].no != kDeletedNo) forgetNumber(index, rec_[i].no);
    unindexObject(index, slotID_[size_t(rec_[i].obj)]);
    rec_[i].dead = 1;
    rec_[i].no = kDeletedNo;
    releaseSlot(rec_[i].obj);
    rec_[i].obj = 0;
    releaseSlot(rec_[i].prp);
    rec_[i].prp = 0;
    vlu_[i].reset();
    rec_[i].boxed = 0;
    releaseSlot(rec_[i].idv);
    rec_[i].idv = 0;
    rec_[i].typ = 0;
    // Keeps the lowest index: deleting 9, then 4, then 6 leaves 4. Reviving a record needs no
    // correction here, because it goes on carrying kDeletedNo.
    if (firstDeleted_ < 0 || index < firstDeleted_) firstDeleted_ = index;
    lastCHANGED_ = ddUtils::markChg();
    rec_[i].chg = lastCHANGED_;
    return true;
}

void ddDepot::directEmptyAll() {
    if (refusedWhileBusy("directEmptyAll")) return;
    emptyAll();
}

void ddDepot::reserveRecords(size_t n) {
    n += rec_.size();
    rec_.reserve(n);
    vlu_.reserve(n);
}

// Called when an append reaches columnsReady_. With room for 100000 records, 1 in use and no
// helping thread, records 1 to 8192 are backed here and the next call comes at 8193. With a newly
// met thread, the same stretch is backed here and the thread is asked for the stretch from 8193 up
// to 24577. The call at 8193 then finds its pages already asked for, and asks on up to 40961.
void ddDepot::prefaultColumns() {
    constexpr size_t kAheadRecords = 8192;
    // With a thread backing pages ahead: asked of it this many at a time,
    // at least this far ahead of the records being appended.
    constexpr size_t kAskedRecords = 16384;
    const size_t n = rec_.size();
    const size_t room = std::min(rec_.capacity(), vlu_.capacity());
    const size_t ready = std::min(n + kAheadRecords, room);
    ddPagesAhead* ahead = columnsAsked_.current(n);
    if (ready > n && (!ahead || columnsAsked_.end() < ready)) {
        ddPrefault(rec_.data() + n, (ready - n) * sizeof(Record));
        ddPrefault(vlu_.data() + n, (ready - n) * sizeof(plat::ObjectRef));
    }
    // Must come before end is read below: it makes asked at least ready, so the unsigned
    // difference asked - ready cannot wrap round.
    columnsAsked_.reach(ready);
    if (ahead) {
        const size_t asked = columnsAsked_.end();
        if (asked < room && asked - ready < kAskedRecords) {
            const size_t to = std::min(asked + kAskedRecords, room);
            ahead->ask(rec_.data() + asked, (to - asked) * sizeof(Record));
            ahead->ask(vlu_.data() + asked, (to - asked) * sizeof(plat::ObjectRef));
            columnsAsked_.reach(to);
        }
        // A full column grows at the next append and frees its room: nothing
        // asked of it may still be in progress then.
        if (n == room) ahead->settle();
    }
    // A full column grows at the next append: its new room is made ready then.
    columnsReady_ = std::max(ready, n + 1);
}

void ddDepot::reserveSlots(size_t n) {
    n += slotID_.size();
    slotID_.reserve(n);
    slotUse_.reserve(n);
}

// The state that appendRecord reads must be reset before the dummy record is appended, or that
// record would not get index 0 with direct numbering. The free list has to go with the slots,
// since its numbers would point past the shortened arrays. The remembered object entry must be
// forgotten as well, because clearing the lookup ends the positions in it.
void ddDepot::emptyAll() {
    slotID_.resize(1);
    slotUse_.resize(1);
    freeSlots_.clear();
    rec_.clear();
    vlu_.clear();
    columnsReady_ = 0;
    columnsAsked_ = {};
    byNumber_.clear();
    byNumber_.shrink_to_fit();
    byNumberMade_ = false;
    byNumberGone_ = 0;
    byObject_.clear();
    lastObjectAt_ = SIZE_MAX;
    numbersAreIndices_ = true;
    firstDeleted_ = -1;
    appendRecord(0, nullptr, nullptr, {}, 0, 0);
    id2nm_.clear();
    nm2id_.clear();
    nextID_ = 0;
    nextSYSID_ = 0;
    nextNO_ = 0;
}

bool ddDepot::sameV(int32_t index, const plat::Variant& value) const {
    const plat::Variant stored = getV(index);
    if (stored.isObject() && value.isObject()) {
        plat::ObjectRef a = stored.objectValue(), b = value.objectValue();
        // Two objects of different kinds, such as an identifier and a record reference, fall
        // through to the comparison of pointers.
        if (auto ia = std::dynamic_pointer_cast<ddID>(a))
            if (auto ib = std::dynamic_pointer_cast<ddID>(b)) return ia->operator_compare(ib) == 0;
        if (auto ra = std::dynamic_pointer_cast<ddIndiRef>(a))
            if (auto rb = std::dynamic_pointer_cast<ddIndiRef>(b)) return ra->operator_compare(rb) == 0;
        // Other stored value objects (and any other objects): the same object only.
        return a == b;
    }
    return stored == value;
}

// ---- Identifiers

ddIDRef ddDepot::toID(const plat::Variant& value) const {
    switch (value.type()) {
        case plat::Variant::Type::Object: return value.objectAs<ddID>();
        case plat::Variant::Type::String: {
            const ddIDRef* id = nm2id_.find(nameKey(value.stringValue()));
            return id ? *id : nullptr;
        }
        case plat::Variant::Type::Integer: {
            int64_t n = value.int64Value();
            // A number too large for 32 bits is unknown rather than cut down: 4294967297 would
            // otherwise become 1 and find a stranger.
            if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return nullptr;
            const ddIDRef* id = id2nm_.find(int32_t(n));
            return id ? *id : nullptr;
        }
        default: return nullptr;
    }
}

// A number is taken by its text as a name here, whereas toID looks it up as an identifier number.
// The first spelling is kept: after "Title", asking for "TITLE" gives the same identifier, still
// named "Title". A known name is answered even while the store is being read; making a new one
// throws before any counter or table changes.
ddIDRef ddDepot::asID(const plat::Variant& value) {
    if (value.isNil()) return nullptr;
    std::string name = nameOf(value);
    std::string key = nameKey(name);
    if (const ddIDRef* found = nm2id_.find(key)) return *found;
    if (busy_ == Busy::Reading) throw plat::IOException("ddDepot.asID: the store is being read");
    if (nextID_ == std::numeric_limits<int32_t>::max())
        throw plat::OutOfBoundsException("ddDepot.asID: no identifier number left");
    ++nextID_;
    auto id = ddID::make(this, nextID_, std::move(name));
    nm2id_.set(key, id);
    id2nm_.set(nextID_, id);
    return id;
}

ddIDRef ddDepot::asIDsystem(const plat::Variant& value) {
    // System identifiers count down from -1 while user identifiers count up from 1, so the sign
    // tells them apart; directChangeID and isValidNo depend on it.
    auto takeNumber = [this] {
        if (busy_ == Busy::Reading) throw plat::IOException("ddDepot.asIDsystem: the store is being read");
        if (nextSYSID_ == std::numeric_limits<int32_t>::min())
            throw plat::OutOfBoundsException("ddDepot.asIDsystem: no identifier number left");
        return --nextSYSID_;
    };
    if (value.isNil()) {
        takeNumber();
        auto id = ddID::make(this, nextSYSID_);
        // An anonymous identifier goes into the number table alone, so no name leads to it.
        id2nm_.set(nextSYSID_, id);
        return id;
    }
    const std::string name = nameOf(value);
    // The mark folds to itself and folding goes character by character, so
    // the key is the mark before the folded name: an ASCII name then folds
    // without leaving ASCII (every field binding comes here).
    std::string key = kSystemMark + nameKey(name);
    if (const ddIDRef* found = nm2id_.find(key)) return *found;
    takeNumber();
    auto id = ddID::make(this, nextSYSID_, kSystemMark + name);
    nm2id_.set(key, id);
    id2nm_.set(nextSYSID_, id);
    return id;
}

bool ddDepot::directChangeID(const std::string& newName, const ddIDRef& id) {
    plat::require(id, "ddDepot.directChangeID: no identifier");
    if (refusedWhileBusy("directChangeID")) return false;
    if (!id->belongsTo(this) || id->no() < 0 || !id2nm_.contains(id->no())) return false;
    // The old key goes first, so a change of case alone, "title" to "Title", does not find the
    // identifier itself and is handled as a rename.
    nm2id_.remove(nameKey(id->nm()));
    std::string key = nameKey(newName);
    if (const ddIDRef* found = nm2id_.find(key)) {
        ddIDRef target = *found;
        int32_t oldNo = id->no();
        id2nm_.remove(oldNo);
        // The records whose object is this very identifier object move to the
        // other number in the object lookup.
        if (ddObjectIndex::Records* from = byObject_.find(oldNo); from && oldNo != target->no()) {
            std::vector<int32_t> moving, staying;
            // An entry goes by number, and after an earlier merge several identifier objects can
            // share one. Records whose slot holds a different object therefore stay under the old
            // number.
            for (int32_t i : from->indices()) (slotID_[size_t(rec_[size_t(i)].obj)].get() == id.get() ? moving : staying).push_back(i);
            from->assign(std::move(staying));
            if (!moving.empty()) {
                // Last: making the target's entry may move the entries.
                ddObjectIndex::Records& dest = byObject_.at(target->no());
                const std::vector<int32_t> held = dest.indices();
                std::vector<int32_t> merged;
                merged.reserve(held.size() + moving.size());
                // Both lists are ascending and the result must be too: {2, 9} and {4} give {2, 4,
                // 9}.
                std::merge(held.begin(), held.end(), moving.begin(), moving.end(), std::back_inserter(merged));
                dest.assign(std::move(merged));
            }
        }
        // The records keep their slots, which hold this same object, so they show the new number
        // and name without being rewritten.
        id->becomes(target);
    } else {
        id->nm_ = newName;
        nm2id_.set(key, id);
    }
    return true;
}

std::string ddDepot::toNAME(const ddIDRef& id) const {
    plat::require(id, "ddDepot.toNAME: no identifier");
    return id2nm_.contains(id->no()) ? id->nm() : std::string();
}

bool ddDepot::isValidNo(int32_t number) const { return number < 0 || id2nm_.contains(number); }

bool ddDepot::isValidName(const std::string& storedName) const { return nm2id_.contains(nameKey(storedName)); }

// ---- Record numbers

bool ddDepot::isValidRecord(int32_t number) const {
    // The dummy record carries 0 and getRECORD finds it, but it does not count as a record.
    if (number == 0) return false;
    if (number == kDeletedNo) return firstDeleted_ > 0;
    return getRECORD(number) >= 0;
}

int32_t ddDepot::getRECORD(int32_t number) const {
    if (number == kDeletedNo) return firstDeleted_;
    // The record at that index must still carry the number, since a deleted one no longer does.
    if (numbersAreIndices_) return (isIndex(number) && rec_[size_t(number)].no == number) ? number : -1;
    if (!byNumberMade_) makeByNumber();
    // The smallest possible index makes the search land on the first entry of the number. From (7,
    // 3) and (7, 9), with record 3 deleted, the loop passes over the first and answers 9.
    auto it = std::lower_bound(byNumber_.begin(), byNumber_.end(), std::pair<int32_t, int32_t>(number, INT32_MIN));
    for (; it != byNumber_.end() && it->first == number; ++it)
        if (rec_[size_t(it->second)].no == number) return it->second;
    return -1;
}
