/*
 * Adds to the dictionary a memory of the last lookup: itHas leaves its find in itis, and def and
 * thisAsBoolean answer from there. Since each lookup overwrites itis, read it before the next one.
 */
#include "foundation/someParams.h"

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"

using plat::Variant;

someParams::someParams(std::initializer_list<Variant> pairs) { fill(pairs.begin(), pairs.size()); }

someParams::someParams(const std::vector<Variant>& pairs) { fill(pairs.data(), pairs.size()); }

// Of five items, indexes 0 to 3 make two pairs and the fifth is dropped, as 2 * 2 + 1 is not below
// 5.
void someParams::fill(const Variant* begin, size_t count) {
    // A trailing key without a value is ignored.
    for (size_t i = 0; 2 * i + 1 < count; ++i) setValue(begin[2 * i], begin[2 * i + 1]);
}

bool someParams::itHas(const Variant& key) {
    if (HasKey(key)) {
        itis = Value(key);
        return true;
    }
    itis = Variant();
    return false;
}

// A nil default is answered but not stored, so the key stays absent. Any other default makes later
// lookups succeed.
Variant someParams::def(const Variant& key, const Variant& dflt) {
    if (itHas(key)) return itis;
    if (!dflt.isNil()) setValue(key, dflt);
    itis = dflt;
    return dflt;
}

void someParams::merge(const someParams& other) {
    for (int i = 0; i < other.Count(); ++i) setValue(other.Key(i), other.ValueAt(i));
}

void someParams::merge(const someParamsRef& other) { merge(*plat::require(other)); }

// The key is turned into text before the lookup.
bool someParams::thisAsBoolean(const Variant& key) {
    if (itHas(Variant(key.stringValue()))) return itis.boolValue();
    return false;
}

void someParams::dump() const {
    trace::put("[dump bPARAM]");
    for (int i = 0; i < Count(); ++i) {
        const Variant& v = ValueAt(i);
        std::string k = Key(i).stringValue();
        if (v.isObject()) trace::put("     [" + k + "] : <Object>");
        else trace::put("     [" + k + "] : " + v.stringValue());
    }
    trace::put("**");
}
