#pragma once
// A property view: the records of one object (its owner) as that object's
// named properties. Binding gathers the owner's live records, newest first;
// a property name stands for the system identifier "•" + name of the owner's
// store (made on first use, also when only read). Among several records of a
// property the newest stands first and is the one every lookup finds.
//
// The view keeps the value it is given as it is: only stored value objects
// survive a save (wrap text in the string value, and so on).
//
// An entry whose record was deleted (by remove, or elsewhere) is never
// reached: lookups, loops and scans pass over it, and remove drops the
// entry of the record it deletes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Variant.h"
#include "store/ddRef.h"

class ddStuff;
using ddStuffRef = std::shared_ptr<ddStuff>;

class ddStuff : public ddRef {
public:
    static constexpr int32_t kScanEnd = -999;

    ddStuff() = default;
    static ddStuffRef make() { return std::make_shared<ddStuff>(); }

    const ddIDRef& owner() const { return owner_; }
    const ddIDRef& loopTag() const { return loopTag_; }
    int32_t loopIndex() const { return loopIndex_; }

    // ---- Binding. setGather makes the identifier the owner (none unbinds)
    // and gathers; the loop state stays.
    void setGather(const ddIDRef& owner);
    // Empties the view and, when bound, fills it with the owner's live records.
    void gather();

    // ---- Properties. Unbound: at and remove answer nil, the others do nothing.
    plat::Variant at(const std::string& name);
    // Replaces the value of the property's first record, or adds a record.
    void setAt(const std::string& name, const plat::Variant& value);
    // Get-or-create: the stored value, else the default is stored (unless nil)
    // and answered. Unbound: the default, nothing stored.
    plat::Variant at(const std::string& name, const plat::Variant& dflt);
    // One more record for the property, in front of all entries.
    void insert(const std::string& name, const plat::Variant& value);
    // Deletes the property's first record and answers its value.
    plat::Variant remove(const std::string& name);
    // Deletes the first record of the property whose value equals value
    // (identifiers by number, other stored value objects by identity, the
    // rest by the framework's comparison, texts without regard to case).
    void remove(const std::string& name, const plat::Variant& value);
    // The identifier stored under the name; a new anonymous system identifier
    // is made and stored when nothing is. Nil when unbound, and when the value
    // stored under the name is not an identifier.
    ddIDRef asIDat(const std::string& name);

    // ---- Loops over one property, newest first, and scans of every entry.
    void loopStart(const std::string& name);
    plat::Variant loopNext();
    void scanStart();
    plat::Variant scanNext();
    // The property of the value scanNext answered last; nil before any.
    ddIDRef scanWhatProp();

    // True when no record of the view carries a change mark newer than
    // lastUpdate; otherwise takes the newest mark and answers false (once).
    bool isUpToDate();

    // Adds an entry for a record of the identifier's store: the owner's
    // records go in front of all entries, others behind the owner's.
    void populate(const ddIDRef& id, int32_t index, int32_t mark);
    using ddRef::populate;

private:
    ddDepotRef store() const;
    // The system identifier of the name in the owner's store (made when new).
    ddIDRef propertyOf(const std::string& name) const;
    // The first position from `from` on whose record is reached and holds the
    // property (and the value, when given); -1 when none.
    int32_t find(const ddIDRef& property, int32_t from, const plat::Variant* value) const;

    ddIDRef owner_;
    ddIDRef loopTag_;
    int32_t loopIndex_ = 0;
};
