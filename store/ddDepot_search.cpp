// The pattern search of the store: up to three terms (object, property, value)
// joined by two operators (0 or, anything else and).
#include "platform/loop/EventLoop.h"
#include "store/ddDepot.h"
#include "store/ddRef.h"
#include "store/ddUtils.h"

namespace {

// Which rule decides a record, from the terms present and the operators.
enum class Rule { Never, O, P, V, OorP, OandP, OorV, OandV, PorV, PandV, OorPorV, OandPandV, OorP_andV, O_and_PorV, P_and_OorV };

Rule ruleOf(bool o, bool p, bool v, int32_t op1, int32_t op2) {
    if (o && p && v) {
        if (op1 == 0 && op2 == 0) return Rule::OorPorV;
        if (op1 >= 1 && op2 >= 1) return Rule::OandPandV;
        if (op1 == 0 && op2 >= 1) return Rule::OorP_andV;
        if (op1 == 1 && op2 == 0) return Rule::O_and_PorV;
        if (op1 == 2 && op2 == 0) return Rule::P_and_OorV;
        return Rule::Never;
    }
    if (o && p) return op1 == 0 ? Rule::OorP : Rule::OandP;
    if (o && v) return op1 == 0 ? Rule::OorV : Rule::OandV;
    if (p && v) return op2 == 0 ? Rule::PorV : Rule::PandV;
    if (o) return Rule::O;
    if (p) return Rule::P;
    if (v) return Rule::V;
    return Rule::Never;
}

}  // namespace

int32_t ddDepot::search(const ddRefRef& in, const ddRefRef& out, const plat::Variant& objPattern, int32_t op1,
                        const plat::Variant& prpPattern, int32_t op2, const plat::Variant& valuePattern) {
    // Terms are resolved once, before the scan.
    const ddIDRef O = toID(objPattern);
    const ddIDRef P = toID(prpPattern);
    const bool hasV = !valuePattern.isNil();
    const Rule rule = ruleOf(bool(O), bool(P), hasV, op1, op2);
    if (rule == Rule::Never) return 0;

    const ddID* o = O.get();
    const ddID* p = P.get();
    auto objectTest = [&](size_t i) { return o->sameAs(slotID_[size_t(rec_[i].obj)].get()); };
    auto propertyTest = [&](size_t i) { return p->sameAs(slotID_[size_t(rec_[i].prp)].get()); };
    auto valueTest = [&](size_t i) { return sameV(int32_t(i), valuePattern); };

    auto matches = [&](size_t i) -> bool {
        switch (rule) {
            case Rule::O: return objectTest(i);
            case Rule::P: return propertyTest(i);
            case Rule::V: return valueEquals(i, valuePattern);  // the plain comparison
            case Rule::OorP: return objectTest(i) || propertyTest(i);
            case Rule::OandP: return objectTest(i) && propertyTest(i);
            case Rule::OorV: return objectTest(i) || valueTest(i);
            case Rule::OandV: return objectTest(i) && valueTest(i);
            case Rule::PorV: return propertyTest(i) || valueTest(i);
            case Rule::PandV: return propertyTest(i) && valueTest(i);
            case Rule::OorPorV: return objectTest(i) || propertyTest(i) || valueTest(i);
            case Rule::OandPandV: return objectTest(i) && propertyTest(i) && valueTest(i);
            case Rule::OorP_andV: return (objectTest(i) || propertyTest(i)) && valueTest(i);
            case Rule::O_and_PorV: return objectTest(i) && (propertyTest(i) || valueTest(i));
            case Rule::P_and_OorV: return propertyTest(i) && (objectTest(i) || valueTest(i));
            case Rule::Never: return false;
        }
        return false;
    };

    ddDepotRef self = weak_from_this().lock();
    int32_t count = 0;
    // A search of a large story keeps the window painted; the yield delivers
    // no input, so nothing changes the store meanwhile.
    plat::CancelScope cancelScope;
    auto visit = [&](int32_t index) {
        ddUtils::yield();
        // An index this store does not hold (a set kept across an emptying) never matches.
        if (index < 1 || index > lastIndex()) return;
        size_t i = size_t(index);
        if (rec_[i].dead || !matches(i)) return;
        if (out) out->populate(self, index, rec_[i].chg);
        ++count;
    };

    if (in && in == out) {
        // Refining a set into itself: walk the indices it held before the search.
        std::vector<int32_t> held;
        held.reserve(size_t(in->count()));
        for (int32_t pos = 0; pos < in->count(); ++pos) held.push_back(in->subsetAt(pos));
        for (int32_t index : held) visit(index);
    } else if (in) {
        const int32_t last = in->count() - 1;
        for (int32_t pos = 0; pos <= last; ++pos) visit(in->subsetAt(pos));
    } else if (rule == Rule::O) {
        // Only the records of that object can match: the object lookup gives
        // them in ascending index, as the full scan would.
        for (int32_t index : candidatesOfObject(*o)) visit(index);
    } else {
        const int32_t last = lastIndex();
        for (int32_t index = 1; index <= last; ++index) visit(index);
    }
    return count;
}
