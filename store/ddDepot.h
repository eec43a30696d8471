#pragma once
// The in-memory object store of one document: records saying that an object
// has a property with a value, (record number, object, property, value, stored
// type code, change mark, dead flag), and the identifiers it interns.
//
// A record is addressed by its record index (its position in the record
// array; index 0 is a dummy slot that is never removed) and keeps a
// record number, a second, stable name saved in the file. Records are only
// ever appended; deleting one empties it in place, so indices held by result
// sets stay valid until the store is emptied or read again.
//
// Identifier names compare without regard to case (Unicode case folding), as
// every text key of the program does: "LiDB-ID" and "liDB-ID" are one name.
//
// Stores are made with ddDepot::make(): identifiers, record references and
// result sets refer back to the store through its shared pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Variant.h"
#include "store/ddID.h"
#include "store/ddIDTable.h"
#include "store/ddObjectIndex.h"
#include "store/ddValuePool.h"
#include "store/ddAskedAhead.h"

class BinaryFile;
using BinaryFileRef = std::shared_ptr<BinaryFile>;

class ddRef;
using ddRefRef = std::shared_ptr<ddRef>;

class ddDepot;
using ddDepotRef = std::shared_ptr<ddDepot>;

class ddDepot final : public std::enable_shared_from_this<ddDepot> {
    struct Private {};

public:
    // The record number a deleted record carries.
    static constexpr int32_t kDeletedNo = -999;
    // directAdd's answer when an identifier belongs to another store.
    static constexpr int32_t kRefused = -9999;

    explicit ddDepot(Private);
    ~ddDepot();
    ddDepot(const ddDepot&) = delete;
    ddDepot& operator=(const ddDepot&) = delete;
    // A store with only the dummy slot 0, empty tables and every counter at 0.
    static ddDepotRef make() { return std::make_shared<ddDepot>(Private{}); }

    // ---- Records. The accessors take a record index; outside 0 .. lastIndex
    // they answer nothing (nil, 0, dead) instead of failing.
    int32_t lastIndex() const { return int32_t(rec_.size()) - 1; }
    bool isIndex(int32_t index) const { return index >= 0 && index < int32_t(rec_.size()); }
    // An identifier value of this store is kept in a slot, not in the value
    // column: it is handed out as a new variant holding that identifier.
    plat::Variant getV(int32_t index) const {
        if (!isIndex(index)) return {};
        const size_t i = size_t(index);
        if (const int32_t s = rec_[i].idv) return plat::Variant(slotID_[size_t(s)]);
        if (rec_[i].boxed) return static_cast<const Boxed&>(*vlu_[i]).value;
        return plat::Variant(vlu_[i]);
    }
    const ddIDRef& getO(int32_t index) const { return isIndex(index) ? slotID_[size_t(rec_[size_t(index)].obj)] : nilID_; }
    const ddIDRef& getP(int32_t index) const { return isIndex(index) ? slotID_[size_t(rec_[size_t(index)].prp)] : nilID_; }
    int32_t getN(int32_t index) const { return isIndex(index) ? rec_[size_t(index)].no : 0; }
    int32_t getT(int32_t index) const { return isIndex(index) ? rec_[size_t(index)].typ : 0; }
    int32_t getC(int32_t index) const { return isIndex(index) ? rec_[size_t(index)].chg : 0; }
    bool isDead(int32_t index) const { return isIndex(index) ? rec_[size_t(index)].dead != 0 : true; }
    // Deleted by directDelete and not brought back since: the record holds
    // nothing any more, and result sets never reach it.
    bool isDeleted(int32_t index) const {
        return !isIndex(index) || (rec_[size_t(index)].dead && rec_[size_t(index)].no == kDeletedNo);
    }
    // Sets the dead flag only: no change mark, nothing else of the record changes.
    // Result sets withdraw their records with it. Ignored outside the records.
    void setDead(int32_t index, bool dead) {
        if (index >= 1 && isIndex(index) && !refusedWhileBusy("setDead")) rec_[size_t(index)].dead = dead;
    }

    // Appends a record (object, property, value) with the next record number
    // and a new change mark; answers its index, or kRefused when an identifier
    // belongs to another store. Both identifiers are required.
    int32_t directAdd(const ddIDRef& object, const ddIDRef& property, const plat::Variant& value);
    // Writes the parts that are given (not nil), clears the dead flag and takes
    // a change mark. False, and nothing changes, for an index outside 1 ..
    // lastIndex or a given identifier of another store. The record number is
    // kept (a deleted record keeps kDeletedNo).
    bool directUpdate(int32_t index, const ddIDRef& object, const ddIDRef& property, const plat::Variant& value);
    // Writes the value (nil included), takes a change mark and clears the dead
    // flag; the store's last change mark stays. Ignored outside 1 .. lastIndex.
    void setV(int32_t index, const plat::Variant& value);
    // Empties the record in place (dead, number kDeletedNo, no object,
    // property or value, type 0) and takes a change mark. False outside 1 .. lastIndex.
    bool directDelete(int32_t index);
    // Back to the dummy slot and empty tables; counters to 0; the last change
    // mark stays. Identifiers held elsewhere keep their number and name.
    void directEmptyAll();
    // Whether the record's value equals value: identifiers and record
    // references by identity or number, other stored value objects by
    // identity, everything else by the framework's comparison.
    bool sameV(int32_t index, const plat::Variant& value) const;

    // ---- Identifiers.
    // Looks up without creating: an identifier object itself (of any store),
    // a stored name (text) or a number; nil for anything else or unknown.
    ddIDRef toID(const plat::Variant& value) const;
    // The user identifier of a name (the value as text), made when new; nil for nil.
    // When every number is used up (only after a damaged file) the two makers
    // throw OutOfBoundsException rather than hand out a number twice.
    ddIDRef asID(const plat::Variant& value);
    ddIDRef asIDuser(const plat::Variant& value) { return asID(value); }
    // The system identifier of a name, stored as "•" + name, made when new;
    // for nil, a fresh anonymous one every call.
    ddIDRef asIDsystem(const plat::Variant& value);
    ddIDRef asSYSID(const plat::Variant& value) { return asIDsystem(value); }
    // Renames a user identifier of this store, or merges it into the
    // identifier that already has the new name (it then carries that one's
    // number and name; its old number is gone). False, and nothing changes,
    // for a system identifier, one of another store, or one whose number the
    // store does not know. No change mark. The identifier is required.
    bool directChangeID(const std::string& newName, const ddIDRef& id);
    // The identifier's stored name when the number table knows its number, else "".
    // The identifier is required.
    std::string toNAME(const ddIDRef& id) const;
    // True for every negative number; otherwise whether the number table holds it.
    bool isValidNo(int32_t number) const;
    // Whether the name table holds this stored name ("•" first for a system identifier).
    bool isValidName(const std::string& storedName) const;

    // ---- Record numbers (constant time, never a scan of the store).
    // False for 0; otherwise whether some record carries the number.
    bool isValidRecord(int32_t number) const;
    // The lowest record index carrying the number, -1 when none
    // (0 gives the dummy slot, kDeletedNo the first deleted record).
    int32_t getRECORD(int32_t number) const;

    // ---- Search (pattern of up to three terms), see ddDepot_search.cpp.
    // Finds the live records matching the terms, over the whole store (in
    // ascending index) or over the record indices an incoming set holds (in the
    // set's order), hands each to out->populate and answers how many matched.
    int32_t search(const ddRefRef& in, const ddRefRef& out, const plat::Variant& objPattern, int32_t op1,
                   const plat::Variant& prpPattern, int32_t op2, const plat::Variant& valuePattern);

    // ---- Change marks and counters.
    int32_t lastMrk() const { return lastCHANGED_; }
    int32_t nextID() const { return nextID_; }
    int32_t nextNO() const { return nextNO_; }
    int32_t nextSYSID() const { return nextSYSID_; }
    size_t nameCount() const { return nm2id_.size(); }
    size_t numberCount() const { return id2nm_.size(); }

    // ---- Store file (ddDepotFile.cpp). Both take a file open for writing
    // (reading), run the whole write (read), close the file and answer its
    // count of writes (reads). A write that fails, or a file that is damaged,
    // marks the file failed (BinaryFile::failed): a damaged file leaves the
    // store empty, never half read. The file is required.
    int32_t fileWriteBin(const BinaryFileRef& file);
    int32_t fileReadBin(const BinaryFileRef& file);
    // The read of a file that must hold a store of one kind (a story): its
    // identifier table names at least one of these (compared as the store
    // compares names), else no record could give the store what that kind
    // needs, and the file is refused as not a store file as soon as the
    // table is read, before any record. Empty: any store file.
    std::vector<std::string> namesOneMustHold;
    // Whether the identifier table holds one of the names, as an identifier's
    // or a system identifier's (asIDsystem of the name).
    bool namesAnyOf(const std::vector<std::string>& names) const;
    // The identifier for an entry of a file's identifier table, or nil.
    ddIDRef fileReadUniqID(int32_t number, const std::string& name);
    // The identifier for the object or property number of a record read, or nil.
    ddIDRef fileReadColumnReference(int32_t number);
    // True while the store is being written to or read from its file. The
    // loops yield to the event loop; meanwhile every edit (adding, updating,
    // setting, deleting, marking dead, emptying, renaming) is refused with a
    // trace line, a second write or read is refused, and while reading, making
    // an identifier throws IOException.
    bool isBusy() const { return busy_ != Busy::No; }

    // ---- Trace dumps.
    void dump() const;
    void dumpLine(int32_t index) const;
    // "stored name(number)", or "(number)" when the number is unknown.
    std::string toDUMP(int32_t number) const;
    void dumpDict() const;

private:
    // Tests append records as the store file reader does.
    friend struct ddDepotTestAccess;

    // Appends a whole record and keeps the lookups in step (also for the
    // store file reader, which gives the number, type and mark read).
    int32_t appendRecord(int32_t number, const ddIDRef& object, const ddIDRef& property, plat::Variant value,
                         int32_t type, int32_t mark);
    // The same with the identifiers' slots already held for the record, and
    // without the object lookup (the reader fills it a run of records at a time).
    // valueSlot is the held slot of an identifier value (then value is nil), or 0.
    int32_t appendHeld(int32_t number, int32_t objectSlot, int32_t propertySlot, plat::Variant&& value,
                       int32_t valueSlot, int32_t type, int32_t mark);
    // The same for a value that is an object (or none), as the reader makes them.
    int32_t appendHeld(int32_t number, int32_t objectSlot, int32_t propertySlot, plat::ObjectRef&& object,
                       int32_t valueSlot, int32_t type, int32_t mark) {
        return appendColumn(number, objectSlot, propertySlot, std::move(object), false, valueSlot, type, mark);
    }
    int32_t appendColumn(int32_t number, int32_t objectSlot, int32_t propertySlot, plat::ObjectRef&& entry,
                         bool boxed, int32_t valueSlot, int32_t type, int32_t mark);
    // The slot of a value that is an identifier of this store (made when it
    // has none), or 0 for any other value, which the value column keeps.
    int32_t valueSlotOf(const plat::Variant& value);
    // Replaces the record's value, slot or variant.
    void putValue(size_t index, const plat::Variant& value);
    // Whether the record's value is the same as the pattern by the framework's comparison.
    bool valueEquals(size_t index, const plat::Variant& pattern) const;
    void indexObject(int32_t index, const ddIDRef& object);
    void unindexObject(int32_t index, const ddIDRef& object);
    // The records from first to last (ascending, all of one object, none of
    // them indexed yet) into the object lookup.
    void indexObjectRun(int32_t objectNo, int32_t first, int32_t last);

    // The slot of an identifier, made when it has none in this store (0 for none).
    int32_t slotOf(const ddIDRef& id) {
        if (!id) return 0;
        const int32_t s = id->slot_;
        if (s > 0 && size_t(s) < slotID_.size() && slotID_[size_t(s)].get() == id.get()) return s;
        return newSlot(id);
    }
    int32_t newSlot(const ddIDRef& id);
    // One record more (less) names the slot's identifier; a slot no record
    // names any more lets its identifier go and is used again.
    void holdSlot(int32_t slot) {
        if (slot) ++slotUse_[size_t(slot)];
    }
    void releaseSlot(int32_t slot);
    void forgetNumber(int32_t index, int32_t number);
    std::vector<int32_t> candidatesOfObject(const ddID& object) const;
    std::string valueDumpText(const plat::Variant& v) const;
    // The name table's key of a stored name: its Unicode case folding.
    static std::string nameKey(const std::string& storedName);
    // The same into key, reusing its memory (an ASCII name is folded in place).
    static void nameKeyInto(std::string& key, std::string_view storedName);
    // fileReadUniqID with the caller's buffer for the key.
    ddIDRef fileIdentifier(int32_t number, std::string&& name, std::string& key);

    enum class Busy { No, Writing, Reading };
    // True (with a trace line) when an edit must be refused because the file is being written or read.
    bool refusedWhileBusy(const char* what) const;
    // Empties everything (also while reading, which is the one caller then).
    void emptyAll();
    // Room for n more records (the reader's estimate from the file's size).
    void reserveRecords(size_t n);
    // Room for n more identifier slots (the reader's count of identifiers).
    void reserveSlots(size_t n);

    ddIDTable<std::string> nm2id_;  // case-folded stored name -> identifier
    ddIDTable<int32_t> id2nm_;      // number -> identifier

    // The identifiers the records name, each kept once in a slot: a record
    // holds the slots of its object and property, so adding, reading and
    // freeing records changes no reference count (each change of a shared
    // count is an atomic operation, the largest cost of a large store).
    // Slot 0 is none; slotUse_ counts the records naming each slot.
    std::vector<ddIDRef> slotID_;
    std::vector<int32_t> slotUse_;
    std::vector<int32_t> freeSlots_;

    // A record's head: its number, the slots of its object, property and
    // identifier value, its type code, change mark and dead flag. The heads
    // lie in one array (a record appended or read is one entry), the values
    // beside it (a search scans heads without reaching past them). A head
    // takes 24 bytes: the two flags share a word with the identifier value's
    // slot, so slots stop below kMostSlots.
    struct Record {
        int32_t no;
        int32_t obj;  // slot
        int32_t prp;  // slot
        // The slot of an identifier value of this store (counted in slotUse_
        // as the object and property are), or 0 when the value is in vlu_:
        // identifier values are a quarter of a story's records, and each in
        // a variant would cost two changes of its shared count.
        uint32_t idv : 30;
        uint32_t dead : 1;
        // 1 when vlu_ holds the value in a Boxed.
        uint32_t boxed : 1;
        int32_t typ;
        int32_t chg;
    };
    static_assert(sizeof(Record) == 24);
    // One more than the highest slot a record can name.
    static constexpr size_t kMostSlots = size_t(1) << 30;
    std::vector<Record, ddLargePageAllocator<Record>> rec_;
    // A value that is not an object (a text, a number), kept in the value
    // column as an object of its own.
    struct Boxed final : plat::Object {
        explicit Boxed(plat::Variant v) : value(std::move(v)) {}
        plat::Variant value;
    };
    // Each record's value other than an identifier of this store: the object
    // itself (null for none), or the Boxed of a value that is not an object.
    // Nearly every stored value is an object, and one shared pointer per
    // record takes 16 bytes where a variant takes 40: less memory to fill
    // and to fault in when a large story is read.
    std::vector<plat::ObjectRef, ddLargePageAllocator<plat::ObjectRef>> vlu_;
    // The records up to which the room of both columns is backed with pages
    // (ddPrefault): the room reserved for a file's records is made ready a
    // stretch at a time as they are appended, not one fault per page.
    size_t columnsReady_ = 0;
    // While a thread backs pages ahead (ddPagesAhead): the records up to
    // which the columns' room was asked of it (or made ready here).
    ddAskedAhead<size_t> columnsAsked_;
    void prefaultColumns();
    // The column's entry for a value that is not an identifier of this store.
    static plat::ObjectRef columnEntry(const plat::Variant& value, bool& boxed);

    int32_t nextID_ = 0;
    int32_t nextNO_ = 0;
    int32_t nextSYSID_ = 0;
    int32_t lastCHANGED_ = 0;
    Busy busy_ = Busy::No;

    // While every record's number is its index (a store filled in memory),
    // a number is looked up directly; otherwise through byNumber_: (number,
    // index) of the records, sorted by number then index, made when a number
    // is first looked up (never while a file is read: a file of millions of
    // records takes no memory for it then) and kept by appends of higher
    // numbers. An entry whose record no longer carries its number (deleted)
    // is passed over; the lowest index still carrying it is the answer.
    bool numbersAreIndices_ = true;
    mutable std::vector<std::pair<int32_t, int32_t>> byNumber_;
    mutable bool byNumberMade_ = false;
    // Entries of byNumber_ whose record was deleted since it was made.
    mutable size_t byNumberGone_ = 0;
    void makeByNumber() const;
    int32_t firstDeleted_ = -1;
    // Object identifier number -> indices of the records with that object, ascending.
    ddObjectIndex byObject_;
    // The entry indexObject used last (entries keep their position until the lookup is cleared).
    size_t lastObjectAt_ = SIZE_MAX;
    int32_t lastObjectNo_ = 0;

    static const ddIDRef nilID_;
};
