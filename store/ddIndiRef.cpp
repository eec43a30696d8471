/*
 * Binds a record number to its store through a weak pointer, so that a reference never keeps the
 * store alive.
 */
#include "store/ddIndiRef.h"

#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "store/ddDepot.h"

ddIndiRef::ddIndiRef(ddDepot* store, int32_t recordNumber) : rec_(recordNumber) { setStore(store); }

void ddIndiRef::setStore(ddDepot* store) {
    dd_ = store ? store->weak_from_this() : std::weak_ptr<ddDepot>();
}

std::string ddIndiRef::serializeDUMP() { return plat::Str(int64_t(rec_)); }

void ddIndiRef::serializeREAD(ddDepot* store, int32_t value, ddStream*) {
    setStore(store);
    rec_ = value;
    // A null store is traced as well; testing it first keeps isValidRecord() from being called
    // through null.
    if (!store || !store->isValidRecord(value))
        trace::put("ERREUR: ddIndiRef.fromStr(" + plat::Str(int64_t(value)) + ") record inexistant?");
}
