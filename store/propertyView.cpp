/*
 * Presents an owner's records as named values. A name is turned into a property identifier, find
 * looks for its first entry, and the value is then read or written in the depot, to which each
 * entry points by depot and record index. Binding relies on the depot's search calling back into
 * populate, which keeps the owner's entries ahead of the others. Loops and scans share one index,
 * so starting either disturbs the other.
 */
#include "store/propertyView.h"

#include <algorithm>

ddDepotRef ddStuff::store() const { return owner_ ? owner_->dd() : nullptr; }

ddIDRef ddStuff::propertyOf(const std::string& name) const {
    ddDepotRef dd = store();
    return dd ? dd->asSYSID(name) : nullptr;
}

int32_t ddStuff::find(const ddIDRef& property, int32_t from, const plat::Variant* value) const {
    if (!property) return -1;
    for (int32_t pos = std::max(from, 0); pos < count(); ++pos) {
        if (!reaches(pos)) continue;
        const Entry& e = entries_[size_t(pos)];
        const ddIDRef& p = e.dd->getP(e.index);
        // Properties are matched by number, not by pointer.
        if (!p || p->no() != property->no()) continue;
        if (value && !e.dd->sameV(e.index, *value)) continue;
        return pos;
    }
    return -1;
}

// ---- Binding

void ddStuff::setGather(const ddIDRef& owner) {
    owner_ = owner;
    gather();
}

void ddStuff::gather() {
    // Emptying comes before the store test, so that binding to a null owner leaves no old entries.
    empty();
    ddDepotRef dd = store();
    if (!dd) return;
    // The search fills this view; a non-owning pointer, as the call returns before the view can go.
    ddRefRef self(ddRefRef(), this);
    dd->search(nullptr, self, plat::Variant(owner_), 0, plat::Variant(), 0, plat::Variant());
}

// ---- Properties

plat::Variant ddStuff::at(const std::string& name) {
    if (!store()) return {};
    int32_t pos = find(propertyOf(name), 0, nullptr);
    if (pos < 0) return {};
    const Entry& e = entries_[size_t(pos)];
    return e.dd->getV(e.index);
}

void ddStuff::setAt(const std::string& name, const plat::Variant& value) {
    ddDepotRef dd = store();
    if (!dd) return;
    ddIDRef property = propertyOf(name);
    int32_t pos = find(property, 0, nullptr);
    if (pos >= 0) {
        const Entry& e = entries_[size_t(pos)];
        e.dd->setV(e.index, value);
        // Taking over the record's mark keeps isUpToDate from reporting this view's own write.
        lastUpdate_ = e.dd->getC(e.index);
        return;
    }
    int32_t index = dd->directAdd(owner_, property, value);
    if (index > 0) ddRef::populate(dd, index, dd->getC(index));
}

plat::Variant ddStuff::at(const std::string& name, const plat::Variant& dflt) {
    if (!store()) return dflt;
    plat::Variant r = at(name);
    // A record that holds nil looks the same as no record; setAt then overwrites it with the
    // default.
    if (r.isNil() && !dflt.isNil()) {
        setAt(name, dflt);
        r = dflt;
    }
    return r;
}

void ddStuff::insert(const std::string& name, const plat::Variant& value) {
    if (!store()) return;
    recordInsert(owner_, propertyOf(name), value);
}

plat::Variant ddStuff::remove(const std::string& name) {
    if (!store()) return {};
    int32_t pos = find(propertyOf(name), 0, nullptr);
    if (pos < 0) return {};
    const Entry& e = entries_[size_t(pos)];
    plat::Variant v = e.dd->getV(e.index);
    // Entries behind pos move down one. With loopIndex_ 3 and pos 1, the entry due next moves from
    // 3 to 2, and without the step back the loop would skip it.
    if (recordDelete(pos) && pos < loopIndex_) --loopIndex_;
    return v;
}

void ddStuff::remove(const std::string& name, const plat::Variant& value) {
    if (!store()) return;
    int32_t pos = find(propertyOf(name), 0, &value);
    if (pos >= 0 && recordDelete(pos) && pos < loopIndex_) --loopIndex_;
}

ddIDRef ddStuff::asIDat(const std::string& name) {
    ddDepotRef dd = store();
    if (!dd) return nullptr;
    plat::Variant v = at(name);
    if (v.isNil()) {
        ddIDRef id = dd->asIDsystem(plat::Variant());
        setAt(name, plat::Variant(id));
        return id;
    }
    return v.objectAs<ddID>();
}

// ---- Loops and scans

void ddStuff::loopStart(const std::string& name) {
    if (!store()) return;
    loopTag_ = propertyOf(name);
    loopIndex_ = 0;
}

plat::Variant ddStuff::loopNext() {
    if (!loopTag_) return {};
    int32_t pos = loopIndex_ >= count() ? -1 : find(loopTag_, loopIndex_, nullptr);
    if (pos < 0) {
        // Without its tag the loop stays ended until loopStart. A stored nil is answered like the
        // end, but leaves the tag set.
        loopTag_.reset();
        return {};
    }
    loopIndex_ = pos + 1;
    const Entry& e = entries_[size_t(pos)];
    return e.dd->getV(e.index);
}

void ddStuff::scanStart() {
    if (!store()) return;
    loopIndex_ = 0;
}

plat::Variant ddStuff::scanNext() {
    if (loopIndex_ < 0) return {};
    while (loopIndex_ < count() && !reaches(loopIndex_)) ++loopIndex_;
    if (loopIndex_ >= count()) return {};
    const Entry& e = entries_[size_t(loopIndex_)];
    ++loopIndex_;
    return e.dd->getV(e.index);
}

ddIDRef ddStuff::scanWhatProp() {
    int32_t pos = loopIndex_ - 1;
    if (loopIndex_ == kScanEnd || pos < 0) return nullptr;
    if (pos >= count()) {
        // Reached when the list has shrunk below the scan position; the negative mark makes
        // scanNext answer nil until a new start.
        loopIndex_ = kScanEnd;
        return nullptr;
    }
    if (!reaches(pos)) return nullptr;
    const Entry& e = entries_[size_t(pos)];
    return e.dd->getP(e.index);
}

// ---- Changes

bool ddStuff::isUpToDate() {
    int32_t newest = 0;
    for (const Entry& e : entries_)
        if (e.dd) newest = std::max(newest, e.dd->getC(e.index));
    if (lastUpdate_ < newest) {
        // With lastUpdate_ 5 and marks 4 and 7, this call stores 7 and answers false; the next
        // answers true.
        lastUpdate_ = newest;
        return false;
    }
    return true;
}

void ddStuff::populate(const ddIDRef& id, int32_t index, int32_t mark) {
    if (!id) return;
    ddDepotRef dd = id->dd();
    if (!dd) return;
    if (owner_ && id->operator_compare(owner_) == 0) {
        // others_ is the position behind the owner's entries. When it is 2, another identifier's
        // record goes in at 2, while an owner's record goes in at 0 and moves the border to 3.
        insertEntry(0, dd, index);
        ++others_;
    } else {
        insertEntry(others_, dd, index);
    }
    lastUpdate_ = mark;
}
