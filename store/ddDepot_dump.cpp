// Trace dumps of the store and its identifier tables.
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "store/ddDepot.h"
#include "store/ddUtils.h"

namespace {
std::string idText(const ddIDRef& id) { return id ? id->operator_convert() : "--nil--"; }
}  // namespace

// Tries the identifier first, then the serial form from serialOf, and falls back to a fixed word,
// so that an object of neither kind still gives a text.
std::string ddDepot::valueDumpText(const plat::Variant& v) const {
    if (v.isObject()) {
        if (auto id = v.objectAs<ddID>()) return id->operator_convert();
        if (auto s = serialOf(v)) return s->serializeDUMP();
        return "<Object>";
    }
    return v.stringValue();
}

void ddDepot::dump() const {
    trace::put("DUMP--ddDepot TOT=" + plat::Str(int64_t(lastIndex())));
    // Records are numbered from 1. The bound is read again on each pass, since yield runs in
    // between.
    for (int32_t i = 1; i <= lastIndex(); ++i) {
        dumpLine(i);
        ddUtils::yield();
    }
    trace::put("END Dump-----");
}

void ddDepot::dumpLine(int32_t index) const {
    if (!isIndex(index)) return;
    size_t i = size_t(index);
    const std::string sep = "  |  ";
    // obj and prp hold slot numbers, turned into identifiers through slotID_. A dead record is
    // printed too, only marked.
    trace::put(plat::Str(int64_t(index)) + "  ---  " + plat::Str(int64_t(rec_[i].no)) + sep + idText(slotID_[size_t(rec_[i].obj)]) + sep +
               idText(slotID_[size_t(rec_[i].prp)]) + sep + valueDumpText(getV(index)) + sep + plat::Str(int64_t(rec_[i].typ)) + sep +
               (rec_[i].dead ? "DEAD!" : "(live)"));
}

// Number 7 named title gives "title(7)"; a number with no entry, or with a null identifier, gives
// just "(7)".
std::string ddDepot::toDUMP(int32_t number) const {
    const ddIDRef* id = id2nm_.find(number);
    std::string s = id && *id ? (*id)->nm() : std::string();
    s += '(';
    s += plat::Str(int64_t(number));
    s += ')';
    return s;
}

void ddDepot::dumpDict() const {
    trace::put("[id2nm]");
    for (const auto& e : id2nm_.entries()) {
        trace::put("     " + idText(e.id));
        ddUtils::yield();
    }
    trace::put("**");
    trace::put("[nm2id]");
    for (const auto& e : nm2id_.entries()) {
        trace::put("     " + idText(e.id));
        ddUtils::yield();
    }
    trace::put("**");
}
