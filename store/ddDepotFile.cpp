// The store file: header token, identifier table, then the live records, each
// with its value in a frame (type code, then the value word: an identifier or
// record number, or the byte length of the body that follows).
//
// Reading trusts nothing of the file: every count and length is checked
// against the bytes left before anything is allocated, a value class reads
// through a window that ends with its body, and a damaged file leaves the
// store empty instead of half read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>

#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/BinaryFile.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddIndiRef.h"
#include "store/ddPagesAhead.h"
#include "store/valueFactory.h"
#include "store/ddSerializable.h"
#include "store/ddUtils.h"
#include "store/ddValuePool.h"

namespace {

const std::string kToken = "TOLVEKddFile 0.3";
constexpr double kReportEvery = 500000.0;  // microseconds
constexpr int64_t kRecordHead = 20;        // record number, object, property, type code, value word
constexpr int64_t kSmallestEntry = 5;      // a name length byte and the number
constexpr size_t kAhead = 8;               // records between a value's prefetch and its write
constexpr int64_t kValueBytesPerFileByte = 3;  // the value pool's room for a read, per byte of records
constexpr int64_t kMostRecordsReserved = int64_t(1) << 28;  // records reserved for a read, at most (a 5 GB file's)
// The bytes of records from which a read has its pages backed ahead by a
// thread: below, the read takes a few milliseconds, and the thread's start
// and end would be a good part of them.
constexpr int64_t kPagesAheadFrom = int64_t(1) << 20;

void yieldNow() {
    if (ddUtils::yieldHook) ddUtils::yieldHook();
}

void progressTotal(double total) {
    if (ddUtils::progressTotalHook) ddUtils::progressTotalHook(total);
}

// Reports at most every half second.
class Progress {
public:
    Progress() : due_(plat::Microseconds() + kReportEvery) {}
    void at(int64_t count) {
        if (!ddUtils::progressRunHook) return;
        double now = plat::Microseconds();
        if (now < due_) return;
        ddUtils::progressRunHook(int32_t(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
        due_ = now + kReportEvery;
    }

private:
    double due_;
};

class Refused : public std::runtime_error {
public:
    explicit Refused(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace

// The body of one value, as the value class sees it: it starts at 0 and ends
// with the body, so a class cannot read the records after it. While the
// file's read-ahead copy holds the bytes, the body is read in place there.
class ddBodyStream : public ddStream {
public:
    // The body starts at the file's position.
    ddBodyStream(ddStream& file, int64_t length) : file_(file), length_(length) {
        report_ = file.report_;
        if (file.rp_) {
            base_ = file.rp_;
            rp_ = base_;
            re_ = base_ + std::min<int64_t>(length, file.re_ - file.rp_);
        } else {
            start_ = file.position();
        }
    }
    int64_t position() const override { return base_ ? rp_ - base_ : file_.position() - start_; }
    void setPosition(int64_t pos) override {
        leaveWindow();
        file_.setPosition(start_ + std::clamp<int64_t>(pos, 0, length_));
    }
    int64_t length() const override { return length_; }
    void writeBytes(const void*, size_t) override { throw ddStreamError("a value body is read only"); }
    size_t readBytes(void* data, size_t n) override {
        if (base_ && size_t(re_ - rp_) >= n) {
            std::memcpy(data, rp_, n);
            rp_ += n;
            return n;
        }
        leaveWindow();
        int64_t left = std::max<int64_t>(0, length_ - position());
        return file_.readBytes(data, size_t(std::min<int64_t>(int64_t(n), left)));
    }
    // Moves the file to the end of the body, whatever the class read of it.
    void finish() {
        if (base_ && file_.re_ - base_ >= length_) {
            // The file has not moved while the body was read in place.
            file_.rp_ = base_ + length_;
            return;
        }
        leaveWindow();
        file_.setPosition(start_ + length_);
    }

private:
    // Back to reading through the file, at the body's position. While the
    // body was read in place, the file stayed at its start.
    void leaveWindow() {
        if (!base_) return;
        const int64_t at = rp_ - base_;
        start_ = file_.position();
        base_ = nullptr;
        rp_ = re_ = nullptr;
        file_.setPosition(start_ + at);
    }
    ddStream& file_;
    int64_t start_ = 0, length_;
    const uint8_t* base_ = nullptr;
};

namespace {

// A cross cast between two bases of the stored values (plat::Object and
// ddSerializable), done once per class: the place of one base inside an
// object depends only on the object's class. Classes are told apart by the
// address of their type information, which costs no name comparison (a
// class seen under two addresses only takes two places).
template <class From, class To>
class CrossCast {
public:
    To* operator()(From* p) {
        if (!p) return nullptr;
        const std::type_info* t = &typeid(*p);
        for (size_t i = 0; i < used_; ++i)
            if (known_[i].type == t)
                return known_[i].offset == kNone ? nullptr
                                                 : reinterpret_cast<To*>(reinterpret_cast<char*>(p) + known_[i].offset);
        To* q = dynamic_cast<To*>(p);
        if (used_ < kKnown)
            known_[used_++] = {t, q ? reinterpret_cast<const char*>(q) - reinterpret_cast<const char*>(p) : kNone};
        return q;
    }

private:
    static constexpr ptrdiff_t kNone = PTRDIFF_MIN;
    static constexpr size_t kKnown = 16;
    struct Known {
        const std::type_info* type;
        ptrdiff_t offset;
    };
    Known known_[kKnown];
    size_t used_ = 0;
};

// The stored value object a value holds, or null.
using SerialCast = CrossCast<plat::Object, ddSerializable>;

// The reverse: a value object made by a factory, as a plat::Object sharing
// its ownership; null when it is none.
class ObjectCast {
public:
    plat::ObjectRef operator()(ddSerializableRef s) {
        plat::Object* o = cast_(s.get());
        if (!o) return {};
        return plat::ObjectRef(std::move(s), o);
    }

private:
    CrossCast<ddSerializable, plat::Object> cast_;
};

// The store's slot of each identifier number a read has met, kept by number
// in two dense tables (the numbers a file uses are small: user identifiers
// count up from 1, system ones down from -1), so that a record's columns
// cost no lookup in the store's tables once their numbers have been met; a
// number outside them goes to the store's table every time. The reader adds
// records only: a slot, once known, stays the identifier's.
class NumberCache {
public:
    NumberCache(int64_t highest, int64_t lowest, size_t limit)
        : upSlot_(size_t(std::clamp<int64_t>(highest + 1, 0, int64_t(limit)))),
          downSlot_(size_t(std::clamp<int64_t>(-lowest + 1, 0, int64_t(limit)))) {}
    // Where the slot of the number's identifier is kept (0 until known), or
    // null for a number outside the tables.
    int32_t* slotOf(int32_t number) {
        if (number > 0 && size_t(number) < upSlot_.size()) return &upSlot_[size_t(number)];
        if (number < 0 && -int64_t(number) < int64_t(downSlot_.size())) return &downSlot_[size_t(-int64_t(number))];
        return nullptr;
    }

private:
    std::vector<int32_t> upSlot_, downSlot_;
};

// The value factory of each type code a read meets, looked up in the
// registry once per code instead of once per record (the registry does not
// change while a store is read: nothing runs but the value classes' readers).
class FactoryCache {
public:
    ddSerializableRef make(ddDepot* store, int32_t typeCode) {
        if (typeCode == -2 || typeCode == -1 || typeCode == 1 || typeCode == 3)
            return valueFactory::ddCreateInstanceFrom(store, typeCode);
        for (size_t i = 0; i < used_; ++i)
            if (known_[i].code == typeCode) return known_[i].factory ? (*known_[i].factory)(store) : nullptr;
        auto it = valueFactory::ddSerialFactories.find(typeCode);
        const valueFactory::ddSerialFactory* f = it == valueFactory::ddSerialFactories.end() ? nullptr : &it->second;
        if (used_ < kKnown) known_[used_++] = {typeCode, f};
        return f ? (*f)(store) : nullptr;
    }

private:
    static constexpr size_t kKnown = 16;
    struct Known {
        int32_t code;
        const valueFactory::ddSerialFactory* factory;
    };
    Known known_[kKnown];
    size_t used_ = 0;
};

}  // namespace

// ---- Writing

int32_t ddDepot::fileWriteBin(const BinaryFileRef& file) {
    plat::require(file, "ddDepot.fileWriteBin: no file");
    if (file->opened != BinaryFile::kWriting) {
        file->fail("the file is not open for writing");
        file->close();
        return file->writes;
    }
    if (busy_ != Busy::No) {
        trace::put("ddDepot.fileWriteBin: refused, the store is already being saved or read");
        file->fail("the store is already being saved or read", false, "fileWhyInUse");
        file->close();
        return file->writes;
    }
    ddDepotRef keep = shared_from_this();
    plat::CancelScope cancelScope;  // the save is one long operation
    busy_ = Busy::Writing;
    // The record heads' writes, counted here and added to the file's count at the end.
    int32_t counted = 0;
    try {
        Progress progress;
        SerialCast serialPointer;
        ddFileStream& s = file->fileStream();
        file->writeToken(kToken, 1);

        // Every name is checked first: a name past 255 bytes cannot be framed
        // by its length byte, and writing it would make the file unreadable.
        const auto& names = nm2id_.entries();
        size_t n = names.size();
        for (size_t i = 0; i < n; ++i)
            if (names[i].id->nm().size() > 255) {
                const std::string why = "the identifier name \"" + plat::Left(names[i].id->nm(), 40) + "...\" is " +
                                        plat::Str(int64_t(names[i].id->nm().size())) + " bytes long (255 at most)";
                file->fail(why, false, "fileWhyTextTooLong");
                throw Refused(why);
            }
        file->writeNumber(int32_t(n), 4);
        for (size_t i = 0; i < n && !file->failed(); ++i) {
            const ddIDRef& id = names[i].id;
            file->writeToken(id->nm(), 1);
            file->writeNumber(id->no(), 4);
            yieldNow();
        }

        int32_t last = lastIndex();
        progressTotal(double(last));
        // The number of each slot's identifier, in one array: a record's
        // object, property and identifier value are found there rather than
        // in the identifier objects, which lie all over memory. Nothing can
        // renumber an identifier while the store is being saved.
        std::vector<int32_t> slotNo(slotID_.size(), 0);
        for (size_t k = 1; k < slotID_.size(); ++k)
            if (slotID_[k]) slotNo[k] = slotID_[k]->no();
        for (int32_t i = 1; i <= last && !file->failed(); ++i) {
            progress.at(i);
            size_t k = size_t(i);
            // The value objects lie all over memory: the one a few records on
            // is fetched while this one is written.
            if (k + kAhead < vlu_.size())
                if (const plat::Object* ahead = vlu_[k + kAhead].get()) __builtin_prefetch(ahead);
            const Record& r = rec_[k];
            if (r.dead || r.no <= kDeletedNo) continue;
            // The head's numbers go straight to the stream; each counts as a
            // write. A record without object or property (only a damaged file
            // makes one) is written with 0, which reads back as none.
            if (r.idv) {
                const int32_t head[5] = {r.no, slotNo[size_t(r.obj)], slotNo[size_t(r.prp)], -1,
                                         slotNo[size_t(r.idv)]};
                s.writeInt32s(head, 5);
                counted += 5;
                yieldNow();
                continue;
            }
            const int32_t head[3] = {r.no, slotNo[size_t(r.obj)], slotNo[size_t(r.prp)]};
            s.writeInt32s(head, 3);
            counted += 3;
            // A boxed value is a text or a number: never a stored value object.
            if (ddSerializable* value = r.boxed ? nullptr : serialPointer(vlu_[k].get())) {
                int32_t t = value->serializTYP();
                if (t < 0) {
                    const int32_t word[2] = {t, value->serializeVALUE()};
                    s.writeInt32s(word, 2);
                } else {
                    s.writeInt32(t);
                    const int64_t p0 = s.position();
                    s.writeInt32(0);
                    const int64_t p1 = p0 + 4;
                    value->serializeWRITE(this, s);
                    const int64_t p2 = s.position();
                    if (p2 < p1) throw Refused("a value moved back before the start of its body");
                    if (p2 - p1 > std::numeric_limits<int32_t>::max()) throw Refused("a value body is longer than 2 GB");
                    s.patchInt32(p0, int32_t(p2 - p1));
                }
                counted += 2;
            } else if (const plat::Variant* v = r.boxed ? &static_cast<const Boxed&>(*vlu_[k]).value : nullptr;
                       v && r.typ != 0 && v->type() == plat::Variant::Type::String &&
                       !valueFactory::ddCreateInstanceFrom(this, r.typ)) {
                // The body of a type this program does not know, kept as it
                // was read: written back unchanged so that it is not lost.
                file->writeNumber(r.typ, 4);
                file->writeToken(v->stringValue(), 4);
            } else {
                file->writeNumber(r.typ, 4);
                file->writeToken(std::string(), 4);
            }
            yieldNow();
        }
    } catch (const std::exception& e) {
        trace::put(std::string("ddDepot.fileWriteBin: FAILED: ") + e.what());
        file->fail(e.what());
    } catch (...) {
        trace::put("ddDepot.fileWriteBin: FAILED");
        file->fail("the store could not be written");
    }
    file->writes += counted;
    busy_ = Busy::No;
    file->close();
    return file->writes;
}

// ---- Reading

int32_t ddDepot::fileReadBin(const BinaryFileRef& file) {
    plat::require(file, "ddDepot.fileReadBin: no file");
    if (busy_ != Busy::No) {
        trace::put("ddDepot.fileReadBin: refused, the store is already being saved or read");
        file->fail("the store is already being saved or read", false, "fileWhyInUse");
        file->close();
        return file->reads;
    }
    ddDepotRef keep = shared_from_this();
    emptyAll();
    lastCHANGED_ = ddUtils::markChg();
    int32_t mark = lastCHANGED_;
    if (file->opened != BinaryFile::kReading) {
        file->fail("the file is not open for reading");
        file->close();
        return file->reads;
    }
    plat::CancelScope cancelScope;  // the read is one long operation
    busy_ = Busy::Reading;
    try {
        Progress progress;
        ddStream& s = file->stream();
        progressTotal(double(s.length()));
        auto check = [&](const char* what) {
            if (file->failed()) throw Refused(std::string(what) + ": " + file->failure());
        };

        std::string token = file->readToken(1);
        if (token != kToken) {
            trace::put("SORRY: too old file versions... v=" + token);
            file->fail("not a store file", true);
            busy_ = Busy::No;
            file->close();
            return file->reads;
        }

        int32_t n = file->readNumber(4);
        check("identifier count");
        if (n < 0 || int64_t(n) * kSmallestEntry > s.bytesLeft())
            throw Refused("identifier count " + plat::Str(int64_t(n)) + " does not fit in the " +
                              plat::Str(s.bytesLeft()) + " bytes left");
        int32_t highest = 0, lowest = 0;
        // Everything the read fills is sized before it starts, from the
        // identifier count and the bytes left, so nothing grows (and is
        // copied) on the way: the tables and slots by the count (the records
        // name mostly the table's identifiers), the record columns and the
        // value objects by the bytes left.
        nm2id_.reserve(size_t(n));
        id2nm_.reserve(size_t(n));
        byObject_.reserve(size_t(n));
        reserveSlots(size_t(n) + 1);
        std::string key;
        for (int32_t i = 1; i <= n; ++i) {
            std::string name = file->readToken(1);
            int32_t number = file->readNumber(4);
            check("identifier table");
            highest = std::max(highest, number);
            lowest = std::min(lowest, number);
            // Only number 0 gives no identifier.
            if (number != 0)
                fileIdentifier(number, std::move(name), key);
            else
                trace::put("ERREUR id=nil AT i:" + plat::Str(int64_t(i)) + "  nm=" + name +
                           "  no=" + plat::Str(int64_t(number)));
            yieldNow();
        }

        // A file that cannot hold the kind of store asked for: refused now,
        // before its records take any memory.
        if (!namesOneMustHold.empty()) {
            if (!namesAnyOf(namesOneMustHold)) {
                trace::put("ddDepot.fileReadBin: the identifier table names none of what the store must hold");
                emptyAll();
                file->fail("not a store file", true);
                busy_ = Busy::No;
                file->close();
                return file->reads;
            }
        }

        // A large file's records and values are backed with pages by a thread
        // of its own, ahead of the reader (see ddPagesAhead.h); it ends with
        // this block, before a damaged file's records are let go.
        std::optional<ddPagesAhead> pagesAhead;
        if (s.bytesLeft() >= kPagesAheadFrom) pagesAhead.emplace();
        // At most one record per 20 bytes left: room for every record the
        // file can hold, so that the columns never grow on the way (a column
        // that grows holds its old and its new room at once, and a file of
        // millions of small records would take five times its size). The
        // room is only address space until records are put in it.
        reserveRecords(size_t(std::min<int64_t>(s.bytesLeft() / kRecordHead, kMostRecordsReserved)));
        // A value object takes a few times the bytes of its frame and body in
        // the file (its class's fields, its shared count); the room is only
        // address space until a value is made in it.
        ddValuePool::reserve(size_t(std::min<int64_t>(s.bytesLeft() * kValueBytesPerFileByte, int64_t(1) << 30)));
        // The record columns and identifier values mostly name the identifiers
        // of the table just read: kept by number (a few more than the table
        // holds, for the anonymous system identifiers a record may bring).
        NumberCache numbers(highest, int64_t(lowest) - 64, size_t(n) * 2 + 64);
        // The slot of a record's object or property (0 for none): held once
        // per record, with no reference count changed.
        auto column = [&](int32_t number) -> int32_t {
            int32_t* cached = numbers.slotOf(number);
            if (cached && *cached) return *cached;
            const ddIDRef* known = id2nm_.find(number);
            const int32_t slot = known ? slotOf(*known) : slotOf(fileReadColumnReference(number));
            if (cached && known) *cached = slot;
            return slot;
        };
        // The same for an identifier value; a number the table does not know
        // gets an identifier of its own.
        auto identifierValue = [&](int32_t number) -> int32_t {
            int32_t* cached = numbers.slotOf(number);
            if (cached && *cached) return *cached;
            const ddIDRef* known = id2nm_.find(number);
            const int32_t slot = known ? slotOf(*known) : slotOf(fileReadUniqID(number, number < 0 ? "" : "<corrupted>"));
            if (cached && known) *cached = slot;
            return slot;
        };
        // Records come object by object: each run of one object goes into the
        // object lookup at once, when the next object starts.
        int32_t runSlot = 0, runFirst = 0;
        auto endRun = [&](int32_t nextFirst) {
            if (runSlot) indexObjectRun(slotID_[size_t(runSlot)]->no(), runFirst, nextFirst - 1);
            runSlot = 0;
        };
        ObjectCast asObject;
        FactoryCache factories;
        while (s.hasBytes(1)) {
            if (ddUtils::progressRunHook) progress.at(s.position());
            if (!s.hasBytes(kRecordHead))
                throw Refused("a record is cut short at byte " + plat::Str(s.position()));
            // The head's four numbers are there: read straight from the stream.
            int32_t no = s.readInt32();
            if (no > nextNO_) nextNO_ = no;
            const int32_t object = column(s.readInt32());
            // Every record the writer makes belongs to an object: one that
            // names none is damage, and the read ends there rather than keep
            // records nobody can reach (a file of zero bytes is all such).
            if (object == 0)
                throw Refused("the record ending at byte " + plat::Str(s.position()) + " names no object");
            holdSlot(object);
            const int32_t property = column(s.readInt32());
            holdSlot(property);
            if (object != runSlot) {
                endRun(lastIndex() + 1);
                runSlot = object;
                runFirst = lastIndex() + 1;
            }
            int32_t t = s.readInt32();
            file->reads += 4;
            if (t == -1) {
                // An identifier: the value word is its number. It is kept in
                // its slot, as the columns are.
                int32_t w = s.readInt32();
                ++file->reads;
                const int32_t slot = w == 0 ? 0 : identifierValue(w);
                holdSlot(slot);
                appendHeld(no, object, property, plat::ObjectRef(), slot, t, mark);
                yieldNow();
                continue;
            }
            ddSerializableRef made = t == 0 ? nullptr : factories.make(this, t);
            if (!made) {
                // Text, or the body of a type this program does not know, kept as bytes.
                plat::Variant text(file->readToken(4));
                check("record body");
                appendHeld(no, object, property, std::move(text), 0, t, mark);
                yieldNow();
                continue;
            }
            plat::ObjectRef value;
            bool emptyText = false;
            int32_t w = s.readInt32();
            ++file->reads;
            if (t < 0) {
                made->serializeREAD(this, w, nullptr);
                value = asObject(std::move(made));
            } else {
                if (w < 0 || !s.hasBytes(w))
                    throw Refused("a value body of " + plat::Str(int64_t(w)) + " bytes does not fit in the " +
                                      plat::Str(s.bytesLeft()) + " bytes left");
                ddBodyStream body(s, w);
                try {
                    made->serializeREAD(this, w, &body);
                    value = asObject(std::move(made));
                } catch (const ddStreamError&) {
                    // An empty body is what the writer leaves for a value
                    // that was not saved: empty text, as for code 0. Any
                    // other body that its class cannot read is damage.
                    if (w != 0) throw;
                    emptyText = true;
                }
                body.finish();
            }
            if (emptyText)
                appendHeld(no, object, property, plat::Variant(std::string()), 0, t, mark);
            else
                appendHeld(no, object, property, std::move(value), 0, t, mark);
            yieldNow();
        }
        endRun(lastIndex() + 1);
        if (file->failed()) throw Refused(file->failure());
    } catch (const std::exception& e) {
        trace::put(std::string("ddDepot.fileReadBin: damaged file refused: ") + e.what());
        file->fail(std::string("damaged file: ") + e.what());
        emptyAll();
    } catch (...) {
        trace::put("ddDepot.fileReadBin: damaged file refused");
        file->fail("damaged file");
        emptyAll();
    }
    busy_ = Busy::No;
    file->close();
    return file->reads;
}

// ---- Identifiers of a file

ddIDRef ddDepot::fileReadUniqID(int32_t number, const std::string& name) {
    std::string key;
    return fileIdentifier(number, std::string(name), key);
}

ddIDRef ddDepot::fileIdentifier(int32_t number, std::string&& name, std::string& key) {
    if (number == 0) return nullptr;
    if (name.empty() && number > 0) return fileIdentifier(number, "N/A", key);
    auto counters = [this](int32_t no) {
        if (no < 0 && no < nextSYSID_) nextSYSID_ = no;
        if (no > 0 && no > nextID_) nextID_ = no;
    };
    if (name.empty()) {
        if (const ddIDRef* known = id2nm_.find(number)) return *known;
        auto id = ddID::make(this, number);
        id2nm_.set(number, id);
        counters(number);
        return id;
    }
    nameKeyInto(key, name);
    if (const ddIDRef* known = nm2id_.find(key)) return *known;
    auto id = ddID::make(this, number, std::move(name));
    nm2id_.add(std::string(key), id);
    id2nm_.set(number, id);
    counters(number);
    return id;
}

ddIDRef ddDepot::fileReadColumnReference(int32_t number) {
    if (const ddIDRef* known = id2nm_.find(number)) return *known;
    if (number >= 0) return nullptr;
    auto id = ddID::make(this, number);
    id2nm_.set(number, id);
    if (number < nextSYSID_) nextSYSID_ = number;
    return id;
}
